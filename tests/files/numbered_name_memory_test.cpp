// The memory the numbered-name search uses does not grow with the pictures in the folder: a timed
// save fills it for weeks, and what the search allocates at its peak stays resident.
// A program of its own: it counts every allocation through a replaced operator new.
#include <malloc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "files/numbered_name.h"
#include "files_test_util.h"

namespace {
std::atomic<std::size_t> liveBytes{0}, peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t now = liveBytes += ::malloc_usable_size(p);
    std::size_t peak = peakBytes;
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {}
    return p;
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes -= ::malloc_usable_size(p);
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace grabwell {
namespace {

// The most the search holds at once beyond what was live before it.
std::size_t peakOf(const std::string& folder, std::string& name) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    name = NextNumberedName(folder, "MyPicture", ".GIF");
    return peakBytes - before;
}

TEST(NumberedNameMemory, TheSearchDoesNotGrowWithThePicturesInTheFolder) {
    test::ScratchFolder dir;
    const std::string folder = dir.str().substr(0, dir.str().size() - 1);
    std::string name;
    const std::size_t few = peakOf(folder, name);
    EXPECT_EQ(name, folder + "/MyPicture1.GIF");
    for (int k = 1; k <= 20000; ++k) std::ofstream(dir / ("MyPicture" + std::to_string(k) + ".gif"));
    const std::size_t many = peakOf(folder, name);
    EXPECT_EQ(name, folder + "/MyPicture20001.GIF");
    // 20,000 names kept as strings would be about 2 MB; one bit a number is 2.5 KB.
    EXPECT_LT(many, few + 16 * 1024) << "peak " << few << " bytes for an empty folder, " << many << " for 20,000";
}

}  // namespace
}  // namespace grabwell
