// The pause lasts at least as long as asked, whether it fits in its busy end or not.
#include <gtest/gtest.h>

#include <chrono>

#include "base/awake_pause.h"

namespace grabwell {
namespace {

TEST(AwakePause, LastsAtLeastThePause) {
    using namespace std::chrono_literals;
    for (const std::chrono::milliseconds pause : {0ms, 5ms, kAwakeEnd, kAwakeEnd + 15ms}) {
        const auto start = std::chrono::steady_clock::now();
        AwakePause(pause);
        EXPECT_GE(std::chrono::steady_clock::now() - start, pause) << pause.count() << " ms";
    }
}

}  // namespace
}  // namespace grabwell
