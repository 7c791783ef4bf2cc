#include "config/save_debounce.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

using namespace std::chrono_literals;
using Clock = SaveDebounce::Clock;

struct Counted {
    int saves = 0;
    SaveDebounce debounce{1500ms, [this] { ++saves; }};
};

// A scroll bar dragged for three seconds, a step every 20 ms: polled all along as a timer would
// be, the file is written once, a quiet spell after the last step.
TEST(SaveDebounce, ManyChangesGiveOneSave) {
    Counted c;
    const Clock::time_point start{};
    Clock::time_point now = start;
    for (int step = 0; step < 150; ++step, now += 20ms) {
        c.debounce.Changed(now);
        EXPECT_FALSE(c.debounce.Poll(now + 10ms));
    }
    const Clock::time_point last = now - 20ms;
    EXPECT_EQ(c.saves, 0);
    EXPECT_EQ(c.debounce.Remaining(last + 500ms), 1000ms);
    EXPECT_FALSE(c.debounce.Poll(last + 1499ms));
    EXPECT_TRUE(c.debounce.Poll(last + 1500ms));
    EXPECT_FALSE(c.debounce.Poll(last + 5s));
    EXPECT_EQ(c.saves, 1);
    EXPECT_FALSE(c.debounce.Pending());
}

// Changes apart by more than the quiet spell are saved one by one.
TEST(SaveDebounce, ChangesApartAreSavedEach) {
    Counted c;
    Clock::time_point now{};
    for (int i = 0; i < 3; ++i, now += 2s) {
        c.debounce.Changed(now);
        EXPECT_TRUE(c.debounce.Poll(now + 1500ms));
    }
    EXPECT_EQ(c.saves, 3);
}

// The end of the session saves a waiting change at once, and only one that waits.
TEST(SaveDebounce, FlushSavesOnlyAWaitingChange) {
    Counted c;
    EXPECT_FALSE(c.debounce.Flush());
    c.debounce.Changed(Clock::time_point{});
    EXPECT_TRUE(c.debounce.Flush());
    EXPECT_FALSE(c.debounce.Flush());
    EXPECT_FALSE(c.debounce.Poll(Clock::time_point{} + 10s));
    EXPECT_EQ(c.saves, 1);
}

// A save that throws has still taken the change: it is not tried again at every tick.
TEST(SaveDebounce, AFailedSaveIsNotRepeated) {
    int tries = 0;
    SaveDebounce debounce(100ms, [&] {
        ++tries;
        throw std::runtime_error("disk full");
    });
    debounce.Changed(Clock::time_point{});
    EXPECT_THROW(debounce.Poll(Clock::time_point{} + 100ms), std::runtime_error);
    EXPECT_FALSE(debounce.Poll(Clock::time_point{} + 1s));
    EXPECT_EQ(tries, 1);
}

}  // namespace
}  // namespace grabwell
