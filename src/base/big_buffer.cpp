#include "base/big_buffer.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/parallel_rows.h"

namespace grabwell {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

// Enough for the temporary buffers of a render of a 3840 x 2160 capture with every option on
// (work, output and turned buffers): the next capture of that screen faults nothing in again.
constexpr std::size_t kDefaultKeepLimit = std::size_t(160) << 20;

std::size_t roundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

bool readHugePagesOffered() {
    // "always [madvise] never": the bracket marks the kernel's setting.
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

std::atomic<FreshPages> freshPages{FreshPages::Huge};

// Asks the kernel to fault the whole block in now, on every core at once; kernels before 5.14 do
// not know the advice, and the pages are then faulted in as they are first touched.
void populate(std::uint8_t* block, std::size_t capacity) {
    constexpr std::int64_t kMinChunksPerPart = 4;  // 8 MiB
    ParallelRows(std::int64_t(capacity / kHugePage), kMinChunksPerPart, [&](std::int64_t first, std::int64_t last) {
        ::madvise(block + std::size_t(first) * kHugePage, std::size_t(last - first) * kHugePage, MADV_POPULATE_WRITE);
    });
}

// A fresh block of capacity bytes (a multiple of 2 MiB) starting on a 2 MiB boundary; its bytes
// are zero. nullptr when the kernel refuses.
std::uint8_t* mapBlock(std::size_t capacity) {
    const std::size_t span = capacity + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* start = static_cast<std::uint8_t*>(raw);
    auto* aligned = reinterpret_cast<std::uint8_t*>(roundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
    // Hand back the unaligned head and the rest of the tail.
    if (aligned > start) ::munmap(start, std::size_t(aligned - start));
    const std::size_t tail = span - std::size_t(aligned - start) - capacity;
    if (tail > 0) ::munmap(aligned + capacity, tail);
    if (freshPages.load(std::memory_order_relaxed) == FreshPages::SmallPopulated) {
        populate(aligned, capacity);
        return aligned;
    }
    // Only a hint: where huge pages are not offered, the block works with small pages.
    if (HugePagesOffered()) ::madvise(aligned, capacity, MADV_HUGEPAGE);
    return aligned;
}

struct KeptBlock {
    std::uint8_t* data;
    std::size_t capacity;
    int passedBy = 0;  // fresh blocks mapped while this one waited
};

// A kept block that this many fresh blocks passed by unused is of a size no longer asked for
// (a region of another size, a picture since closed): it is handed back.
constexpr int kStaleAfter = 4;

// Large blocks let go, the longest unused first.
class KeptBlocks {
public:
    // A kept block for size bytes, or nullptr. The smallest that fits, and only one that wastes
    // at most a quarter of itself: a large block is not spent on a much smaller picture.
    KeptBlock take(std::size_t size) {
        std::vector<KeptBlock> dropped;
        KeptBlock found{nullptr, 0};
        {
            const std::lock_guard lock(mutex_);
            std::size_t best = blocks_.size();
            for (std::size_t i = 0; i < blocks_.size(); ++i) {
                const std::size_t c = blocks_[i].capacity;
                if (c >= size && c - size <= c / 4 + kHugePage &&
                    (best == blocks_.size() || c < blocks_[best].capacity))
                    best = i;
            }
            if (best < blocks_.size()) {
                found = blocks_[best];
                blocks_.erase(blocks_.begin() + std::ptrdiff_t(best));
                bytes_ -= found.capacity;
            } else {
                // A fresh block will be mapped: every kept one is passed by once more.
                for (std::size_t i = 0; i < blocks_.size();) {
                    if (++blocks_[i].passedBy < kStaleAfter) {
                        ++i;
                        continue;
                    }
                    dropped.push_back(blocks_[i]);
                    bytes_ -= blocks_[i].capacity;
                    blocks_.erase(blocks_.begin() + std::ptrdiff_t(i));
                }
            }
        }
        for (const KeptBlock& d : dropped) ::munmap(d.data, d.capacity);
        return found;
    }

    void give(KeptBlock b) {
        std::vector<KeptBlock> dropped;
        {
            const std::lock_guard lock(mutex_);
            if (b.capacity > limit_) {
                dropped.push_back(b);
            } else {
                b.passedBy = 0;
                blocks_.push_back(b);
                bytes_ += b.capacity;
                trim(dropped);
            }
        }
        for (const KeptBlock& d : dropped) ::munmap(d.data, d.capacity);
    }

    void setLimit(std::size_t bytes) {
        std::vector<KeptBlock> dropped;
        {
            const std::lock_guard lock(mutex_);
            limit_ = bytes;
            trim(dropped);
        }
        for (const KeptBlock& d : dropped) ::munmap(d.data, d.capacity);
    }

    std::size_t limit() {
        const std::lock_guard lock(mutex_);
        return limit_;
    }

    std::size_t bytes() {
        const std::lock_guard lock(mutex_);
        return bytes_;
    }

private:
    void trim(std::vector<KeptBlock>& dropped) {
        while (bytes_ > limit_) {
            dropped.push_back(blocks_.front());
            bytes_ -= blocks_.front().capacity;
            blocks_.erase(blocks_.begin());
        }
    }

    std::mutex mutex_;
    std::vector<KeptBlock> blocks_;
    std::size_t bytes_ = 0;
    std::size_t limit_ = kDefaultKeepLimit;
};

KeptBlocks& keptBlocks() {
    // Never destroyed: buffers in static objects may be let go after it would be.
    static auto* blocks = new KeptBlocks;
    return *blocks;
}

}  // namespace

void SetFreshPages(FreshPages pages) { freshPages.store(pages, std::memory_order_relaxed); }

bool HugePagesOffered() {
    static const bool offered = readHugePagesOffered();
    return offered;
}

BigBuffer::BigBuffer(std::size_t size, bool zeroed) {
    if (size == 0) return;
    if (size < kBigBlockBytes) {
        data_ = static_cast<std::uint8_t*>(zeroed ? std::calloc(size, 1) : std::malloc(size));
        if (!data_) throw std::bad_alloc();
        size_ = size;
        return;
    }
    const std::size_t capacity = roundUp(size, kHugePage);
    if (capacity < size) throw std::bad_alloc();  // the rounding wrapped
    KeptBlock b = keptBlocks().take(capacity);
    if (b.data) {
        if (zeroed) std::memset(b.data, 0, size);
    } else {
        b = {mapBlock(capacity), capacity, 0};  // fresh pages are zero
        if (!b.data) throw std::bad_alloc();
    }
    data_ = b.data;
    capacity_ = b.capacity;
    size_ = size;
}

BigBuffer::BigBuffer(const BigBuffer& other) : BigBuffer(other.size_, false) {
    if (size_ > 0) std::memcpy(data_, other.data_, size_);
}

BigBuffer& BigBuffer::operator=(const BigBuffer& other) {
    if (this != &other) *this = BigBuffer(other);
    return *this;
}

BigBuffer::BigBuffer(BigBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
    if (this != &other) {
        reset();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

BigBuffer::~BigBuffer() { reset(); }

void BigBuffer::reset() {
    if (capacity_ > 0) keptBlocks().give({data_, capacity_});
    else std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

void SetBigBufferKeepLimit(std::size_t bytes) { keptBlocks().setLimit(bytes); }
std::size_t BigBufferKeepLimit() { return keptBlocks().limit(); }
std::size_t BigBufferKeptBytes() { return keptBlocks().bytes(); }
void ReleaseKeptBigBuffers() {
    const std::size_t limit = BigBufferKeepLimit();
    SetBigBufferKeepLimit(0);
    SetBigBufferKeepLimit(limit);
}

}  // namespace grabwell
