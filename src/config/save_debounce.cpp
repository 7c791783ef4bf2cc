#include "config/save_debounce.h"

namespace grabwell {

SaveDebounce::SaveDebounce(std::chrono::milliseconds quiet, std::function<void()> save)
    : quiet_(quiet), save_(std::move(save)) {}

void SaveDebounce::Changed(Clock::time_point now) {
    pending_ = true;
    due_ = now + quiet_;
}

std::chrono::milliseconds SaveDebounce::Remaining(Clock::time_point now) const {
    if (!pending_ || now >= due_) return std::chrono::milliseconds(0);
    // Rounded up: a timer started for this long never wakes before the save is due.
    return std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
}

bool SaveDebounce::Poll(Clock::time_point now) { return pending_ && now >= due_ && saveNow(); }

bool SaveDebounce::Flush() { return pending_ && saveNow(); }

// The change counts as saved before the save runs: a save that fails is not tried again and
// again on every tick, and a change made while it runs waits for a spell of its own.
bool SaveDebounce::saveNow() {
    pending_ = false;
    save_();
    return true;
}

}  // namespace grabwell
