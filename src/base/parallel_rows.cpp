#include "base/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace grabwell {

namespace {

// The machine's cores, a few at most: the pictures are memory-bound beyond that.
constexpr int kMostThreads = 8;

// The machine's cores, or fewer where GRABWELL_THREADS says so (benchmarks compare one thread
// with one thread).
int machineThreads() {
    static const int threads = [] {
        const unsigned n = std::thread::hardware_concurrency();
        int t = std::clamp(int(n == 0 ? 1 : n), 1, kMostThreads);
        if (const char* env = std::getenv("GRABWELL_THREADS")) {
            const int wanted = std::atoi(env);
            if (wanted > 0) t = std::min(t, wanted);
        }
        return t;
    }();
    return threads;
}

std::atomic<int> g_threads{0};  // 0: the machine's
thread_local bool t_inPiece = false;

// One loop being run: pieces handed out by an atomic counter.
struct Loop {
    std::int64_t count = 0, pieceSize = 0, pieces = 0;
    const std::function<void(std::int64_t, std::int64_t)>* part = nullptr;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::mutex errorMutex;
    std::exception_ptr error;

    // Takes pieces until none are left.
    void work() {
        t_inPiece = true;
        for (std::int64_t i; (i = next.fetch_add(1)) < pieces;) {
            try {
                const std::int64_t first = i * pieceSize;
                (*part)(first, std::min(count, first + pieceSize));
            } catch (...) {
                const std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
            }
            done.fetch_add(1);
        }
        t_inPiece = false;
    }
};

class Pool {
public:
    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i)
            threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            for (auto& t : threads_) t.request_stop();
        }
        wake_.notify_all();
    }

    int helpers() const { return int(threads_.size()); }

    // One loop at a time; the calling thread works on it too.
    void run(Loop& loop, int helpersWanted) {
        const std::lock_guard one(running_);
        {
            const std::lock_guard lock(mutex_);
            loop_ = &loop;
            seats_ = helpersWanted;
            ++generation_;
        }
        wake_.notify_all();
        loop.work();
        // Pieces taken by helpers may still run: wait for them, then for the helpers to leave.
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return loop.done.load() == loop.pieces && busy_ == 0; });
        loop_ = nullptr;
    }

private:
    void serve(std::stop_token stop) {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stop.stop_requested() || (loop_ && generation_ != seen && seats_ > 0); });
            if (stop.stop_requested()) return;
            seen = generation_;
            --seats_;
            ++busy_;
            Loop* loop = loop_;
            lock.unlock();
            loop->work();
            lock.lock();
            --busy_;
            finished_.notify_all();
        }
    }

    std::mutex running_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    Loop* loop_ = nullptr;
    int seats_ = 0, busy_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::jthread> threads_;
};

Pool& pool() {
    // Never destroyed: a loop may run while static objects are being destroyed.
    static auto* p = new Pool(machineThreads() - 1);
    return *p;
}

}  // namespace

int ParallelThreads() {
    const int set = g_threads.load();
    return set > 0 ? std::min(set, machineThreads()) : machineThreads();
}

void SetParallelThreads(int threads) { g_threads.store(std::max(threads, 0)); }

void ParallelRows(std::int64_t count, std::int64_t minPerPart,
                  const std::function<void(std::int64_t first, std::int64_t last)>& part) {
    if (count <= 0) return;
    minPerPart = std::max<std::int64_t>(minPerPart, 1);
    const int threads = t_inPiece ? 1 : ParallelThreads();
    if (threads <= 1 || count < 2 * minPerPart) {
        part(0, count);
        return;
    }
    // A few pieces per thread even out threads that the machine runs slower than others.
    const std::int64_t wanted = std::int64_t(threads) * 4;
    Loop loop;
    loop.count = count;
    loop.pieceSize = std::max(minPerPart, (count + wanted - 1) / wanted);
    loop.pieces = (count + loop.pieceSize - 1) / loop.pieceSize;
    loop.part = &part;
    pool().run(loop, std::min<int>(threads - 1, pool().helpers()));
    if (loop.error) std::rethrow_exception(loop.error);
}

void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second) {
    ParallelRows(2, 1, [&](std::int64_t from, std::int64_t to) {
        for (std::int64_t i = from; i < to; ++i) (i == 0 ? first : second)();
    });
}

}  // namespace grabwell
