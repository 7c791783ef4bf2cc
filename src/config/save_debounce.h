#pragma once
// When the settings file is written after the user changed something: once the changes have
// stopped for a quiet spell, so that a scroll bar dragged through a hundred steps, or a name
// typed letter by letter, writes the file once and not once a step. The clock is the caller's:
// the window side drives this with a timer, tests with made-up times.
#include <chrono>
#include <functional>

namespace grabwell {

class SaveDebounce {
public:
    using Clock = std::chrono::steady_clock;

    SaveDebounce(std::chrono::milliseconds quiet, std::function<void()> save);

    // A change: the save waits for a quiet spell from now.
    void Changed(Clock::time_point now);
    bool Pending() const { return pending_; }
    // How long from now until the save is due (zero when it is); meaningful while Pending.
    std::chrono::milliseconds Remaining(Clock::time_point now) const;
    // Saves when a change waits and its quiet spell is over; true when it saved.
    bool Poll(Clock::time_point now);
    // Saves at once when a change waits (the session ends); true when it saved.
    bool Flush();

private:
    bool saveNow();

    std::chrono::milliseconds quiet_;
    std::function<void()> save_;
    bool pending_ = false;
    Clock::time_point due_{};
};

}  // namespace grabwell
