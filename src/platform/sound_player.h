#pragma once
// Plays a WAVE sound without holding up the caller: a worker thread hands it to ALSA. When the
// sound cannot play (no sound device, the device busy, a damaged sound), the fallback runs
// instead, on the worker thread: it must be safe to call from there (the X bell is).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace grabwell {

class SoundPlayer {
public:
    SoundPlayer(std::vector<std::uint8_t> wave, std::function<void()> fallback, std::string device = "default");
    ~SoundPlayer();  // stops a sound still playing
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Returns at once. A sound asked for while one plays follows it; asks in between merge.
    void play();

    // For tests and shutdown: waits until nothing is playing or pending; false on timeout.
    bool waitUntilIdle(std::chrono::milliseconds timeout);
    int playedCount() const { return played_; }
    int fallbackCount() const { return fellBack_; }

private:
    void run();
    bool playOnce();

    const std::vector<std::uint8_t> wave_;
    const std::function<void()> fallback_;
    const std::string device_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool pending_ = false, busy_ = false, stopping_ = false;
    std::atomic<int> played_{0}, fellBack_{0};
    std::thread worker_;
};

}  // namespace grabwell
