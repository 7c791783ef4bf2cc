#pragma once
// How many leading bytes of a frame's pixels are final while another thread is still writing the
// rest: the writer publishes, the encoder waits. Release and acquire order the bytes with the count.
#include <atomic>
#include <cstddef>

namespace grabwell {

class PixelsReady {
public:
    void Publish(std::size_t bytes) {
        ready_.store(bytes, std::memory_order_release);
        ready_.notify_all();
    }
    // Returns once at least `bytes` are final; the count then final.
    std::size_t WaitFor(std::size_t bytes) const {
        std::size_t now = ready_.load(std::memory_order_acquire);
        while (now < bytes) {
            ready_.wait(now, std::memory_order_acquire);
            now = ready_.load(std::memory_order_acquire);
        }
        return now;
    }

private:
    std::atomic<std::size_t> ready_{0};
};

}  // namespace grabwell
