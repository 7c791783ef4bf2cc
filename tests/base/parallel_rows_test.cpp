#include "base/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace grabwell {
namespace {

class ParallelRowsTest : public ::testing::Test {
protected:
    void TearDown() override { SetParallelThreads(0); }
};

TEST_F(ParallelRowsTest, EveryItemIsDoneOnceInPiecesOfAtLeastTheMinimum) {
    for (const int threads : {1, 2, 4}) {
        SetParallelThreads(threads);
        for (const std::int64_t count : {std::int64_t(1), std::int64_t(7), std::int64_t(1000), std::int64_t(4321)}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << count << " items");
            std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count));
            std::atomic<bool> shortPiece{false};
            ParallelRows(count, 10, [&](std::int64_t first, std::int64_t last) {
                if (last - first < 10 && last != count) shortPiece = true;
                for (std::int64_t i = first; i < last; ++i) ++seen[std::size_t(i)];
            });
            for (const auto& s : seen) ASSERT_EQ(s.load(), 1);
            EXPECT_FALSE(shortPiece.load());
        }
    }
    ParallelRows(0, 1, [](std::int64_t, std::int64_t) { FAIL() << "nothing to do"; });
}

TEST_F(ParallelRowsTest, PiecesRunBesideTheCallerAndLoopsWithinAPieceStayOnItsThread) {
    SetParallelThreads(2);
    if (ParallelThreads() < 2) GTEST_SKIP() << "one core";
    std::mutex m;
    std::set<std::thread::id> threads;
    bool nestedStayed = true;
    ParallelRows(64, 1, [&](std::int64_t, std::int64_t) {
        const auto self = std::this_thread::get_id();
        ParallelRows(100, 1, [&](std::int64_t first, std::int64_t last) {
            const std::lock_guard lock(m);
            nestedStayed = nestedStayed && std::this_thread::get_id() == self && first == 0 && last == 100;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard lock(m);
        threads.insert(self);
    });
    EXPECT_TRUE(nestedStayed);
    EXPECT_GE(threads.size(), 2u);
}

TEST_F(ParallelRowsTest, AnExceptionInAPieceReachesTheCallerAfterTheOthersEnd) {
    SetParallelThreads(4);
    std::atomic<std::int64_t> ended{0}, failed{0};
    EXPECT_THROW(ParallelRows(40, 1,
                              [&](std::int64_t first, std::int64_t last) {
                                  if (first <= 5 && 5 < last) {
                                      failed = last - first;
                                      throw std::runtime_error("piece failed");
                                  }
                                  ended += last - first;
                              }),
                 std::runtime_error);
    // Every other piece still ran: the loop is never left half done behind the caller's back.
    EXPECT_EQ(ended.load() + failed.load(), 40);
}

}  // namespace
}  // namespace grabwell

namespace grabwell {
namespace {

// The second task may wait for the first's progress: with a pool thread or without one, both run
// to the end, and an error in either reaches the caller once both have ended.
TEST_F(ParallelRowsTest, SideBySideLetsTheSecondWaitForTheFirst) {
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        SetParallelThreads(threads);
        std::atomic<int> progress{0};
        int seen = 0;
        RunSideBySide(
            [&] {
                for (int i = 1; i <= 1000; ++i) {
                    progress.store(i);
                    progress.notify_all();
                }
            },
            [&] {
                for (int wanted = 1; wanted <= 1000; ++wanted) {
                    for (int now = progress.load(); now < wanted; now = progress.load()) progress.wait(now);
                    ++seen;
                }
            });
        EXPECT_EQ(seen, 1000);

        bool firstEnded = false;
        EXPECT_THROW(RunSideBySide([&] { firstEnded = true; }, [] { throw std::runtime_error("second"); }),
                     std::runtime_error);
        EXPECT_TRUE(firstEnded);
    }
}

}  // namespace
}  // namespace grabwell
