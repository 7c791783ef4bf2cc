#include "base/big_buffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace grabwell {
namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

bool allZero(const BigBuffer& b) {
    return std::all_of(b.data(), b.data() + b.size(), [](std::uint8_t v) { return v == 0; });
}

// Each test starts and ends with nothing kept and the usual limit.
class BigBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        limit_ = BigBufferKeepLimit();
        ReleaseKeptBigBuffers();
    }
    void TearDown() override {
        SetBigBufferKeepLimit(limit_);
        ReleaseKeptBigBuffers();
    }
    std::size_t limit_ = 0;
};

TEST_F(BigBufferTest, ClearedBuffersAreZeroAndLargeOnesStartOnAHugePageBoundary) {
    for (const std::size_t size : {std::size_t(1), std::size_t(4096), kBigBlockBytes - 1, kBigBlockBytes, 5 * kMiB + 3}) {
        SCOPED_TRACE(size);
        const BigBuffer b(size);
        ASSERT_EQ(b.size(), size);
        EXPECT_TRUE(allZero(b));
        if (size >= kBigBlockBytes) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.data()) % (2 * kMiB), 0u);
    }
    EXPECT_TRUE(BigBuffer().empty());
    EXPECT_TRUE(BigBuffer(0).empty());
}

// Pages of [data, data + size) that are in memory now.
std::size_t residentPages(const std::uint8_t* data, std::size_t size) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in((size + page - 1) / page);
    if (::mincore(const_cast<std::uint8_t*>(data), size, in.data()) != 0) return 0;
    return std::size_t(std::count_if(in.begin(), in.end(), [](unsigned char v) { return v & 1; }));
}

// A short-lived process's fresh blocks arrive with every page in memory and zero; a resident
// program's are faulted in as they are touched.
TEST_F(BigBufferTest, FreshBlocksArePopulatedAsMappedWhereAsked) {
    const std::size_t size = 6 * kMiB, pages = size / std::size_t(::sysconf(_SC_PAGESIZE));
    {
        const BigBuffer lazy(size, false);
        EXPECT_LT(residentPages(lazy.data(), size), pages);
    }
    ReleaseKeptBigBuffers();
    SetFreshPages(FreshPages::SmallPopulated);
    const BigBuffer populated(size, false);
    SetFreshPages(FreshPages::Huge);
    EXPECT_EQ(residentPages(populated.data(), size), pages);
    EXPECT_TRUE(allZero(populated));
}

TEST_F(BigBufferTest, CopiesCopyTheBytesAndMovesTakeTheBlock) {
    for (const std::size_t size : {std::size_t(100), 3 * kMiB}) {
        BigBuffer a(size, false);
        for (std::size_t i = 0; i < size; ++i) a.data()[i] = std::uint8_t(i * 7);
        const BigBuffer copy(a);
        ASSERT_EQ(copy.size(), size);
        EXPECT_NE(copy.data(), a.data());
        EXPECT_EQ(std::memcmp(copy.data(), a.data(), size), 0);
        const std::uint8_t* block = a.data();
        BigBuffer moved(std::move(a));
        EXPECT_EQ(moved.data(), block);
        EXPECT_TRUE(a.empty());
        BigBuffer assigned;
        assigned = copy;
        EXPECT_EQ(std::memcmp(assigned.data(), copy.data(), size), 0);
    }
}

TEST_F(BigBufferTest, ALargeBlockLetGoServesTheNextBufferOfItsSizeClearedWhenAskedFor) {
    const std::uint8_t* block = nullptr;
    {
        BigBuffer first(8 * kMiB, false);
        std::memset(first.data(), 0xAB, first.size());
        block = first.data();
    }
    EXPECT_EQ(BigBufferKeptBytes(), 8 * kMiB);
    const BigBuffer again(8 * kMiB - 100);
    EXPECT_EQ(again.data(), block);
    EXPECT_TRUE(allZero(again));
    EXPECT_EQ(BigBufferKeptBytes(), 0u);
}

TEST_F(BigBufferTest, AMuchLargerKeptBlockIsNotSpentOnASmallBuffer) {
    const std::uint8_t* block = BigBuffer(32 * kMiB).data();  // let go at once
    const BigBuffer small(4 * kMiB);
    EXPECT_NE(small.data(), block);
    EXPECT_EQ(BigBufferKeptBytes(), 32 * kMiB);
}

TEST_F(BigBufferTest, KeptBlocksStayWithinTheLimitTheLongestUnusedGoingFirst) {
    SetBigBufferKeepLimit(10 * kMiB);
    BigBuffer a(4 * kMiB), b(6 * kMiB), c(2 * kMiB), huge(12 * kMiB);
    const std::uint8_t* blockB = b.data();
    const std::uint8_t* blockC = c.data();
    huge.reset();  // larger than the limit: handed back
    EXPECT_EQ(BigBufferKeptBytes(), 0u);
    a.reset();
    b.reset();
    EXPECT_EQ(BigBufferKeptBytes(), 10 * kMiB);
    c.reset();  // a, the longest unused, makes room
    EXPECT_EQ(BigBufferKeptBytes(), 8 * kMiB);
    const BigBuffer b2(6 * kMiB), c2(2 * kMiB);
    EXPECT_EQ(b2.data(), blockB);
    EXPECT_EQ(c2.data(), blockC);
    SetBigBufferKeepLimit(0);
    EXPECT_EQ(BigBufferKeptBytes(), 0u);
}

TEST_F(BigBufferTest, AKeptBlockThatFreshBlocksKeepPassingByIsHandedBack) {
    BigBuffer(6 * kMiB).reset();
    EXPECT_EQ(BigBufferKeptBytes(), 6 * kMiB);
    std::vector<BigBuffer> others;
    for (int i = 0; i < 3; ++i) others.emplace_back(2 * kMiB);  // fresh: the kept block does not fit them
    EXPECT_EQ(BigBufferKeptBytes(), 6 * kMiB);
    others.emplace_back(2 * kMiB);
    EXPECT_EQ(BigBufferKeptBytes(), 0u);
}

}  // namespace
}  // namespace grabwell
