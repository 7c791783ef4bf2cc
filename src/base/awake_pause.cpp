#include "base/awake_pause.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace grabwell {

void AwakePause(std::chrono::milliseconds pause) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + pause;
    const std::chrono::milliseconds asleep = std::max(pause - kAwakeEnd, std::chrono::milliseconds(0));
    if (asleep.count() > 0) std::this_thread::sleep_for(asleep);
    while (Clock::now() < end) sched_yield();
}

}  // namespace grabwell
