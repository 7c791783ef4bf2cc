#include "platform/x11/grab_region.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace grabwell;
using namespace grabwell::x11;

namespace {

// Records where the grab asked to copy from and paints a marker.
struct RecordingSource : GrabSource {
    int left = -1, top = -1, width = -1, height = -1, calls = 0;
    void copyTo(int l, int t, Bitmap& into) override {
        left = l, top = t, width = into.width(), height = into.height();
        ++calls;
        into.fill(0x123456);
    }
};

constexpr Rect kBounds{1920, 0, 3840, 1080};  // the second monitor chosen
constexpr std::chrono::milliseconds kNoPause{0};

}  // namespace

TEST(GrabRegion, EmptySidesTakeTheirEdgesFromCaptureBoundsEachAxisOnItsOwn) {
    struct Case { Rect rect; Rect expected; };
    const Case cases[] = {
        {{10, 20, 110, 70}, {10, 20, 110, 70}},           // as given
        {{0, 0, 0, 0}, kBounds},                            // empty: the bounds
        {{50, 20, 50, 70}, {1920, 20, 3840, 70}},           // no width: left and right from the bounds
        {{10, 90, 110, 40}, {10, 0, 110, 1080}},            // negative height: top and bottom
        {{-30, -40, 20, 10}, {-30, -40, 20, 10}},           // off the screen stays as asked
        {{5, 5, 6, 6}, {5, 5, 6, 6}},                        // one pixel
    };
    for (const Case& c : cases) {
        RecordingSource source;
        Bitmap picture(3, 3);
        GrabRegion(c.rect, source, kBounds, picture, kNoPause);
        EXPECT_EQ(source.calls, 1);
        EXPECT_EQ(source.left, c.expected.left) << c.rect.left;
        EXPECT_EQ(source.top, c.expected.top) << c.rect.top;
        EXPECT_EQ(picture.width(), c.expected.width()) << c.rect.left;
        EXPECT_EQ(picture.height(), c.expected.height()) << c.rect.top;
        EXPECT_EQ(picture.pixelFormat(), PixelFormat::Device);
        EXPECT_EQ(picture.pixel(0, 0), 0x123456u);
    }
}

TEST(GrabRegion, EmptyBoundsGiveAnEmptyPictureWithoutCopying) {
    RecordingSource source;
    Bitmap picture(4, 4);
    GrabRegion({0, 0, 0, 0}, source, {0, 0, 0, 0}, picture, kNoPause);
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(source.calls, 0);
}

TEST(GrabRegion, WaitsItsPauseBeforeCopying) {
    RecordingSource source;
    Bitmap picture;
    const auto start = std::chrono::steady_clock::now();
    GrabRegion({0, 0, 8, 8}, source, kBounds, picture);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kGrabPause);
    EXPECT_EQ(kGrabPause, std::chrono::milliseconds(50));
}

TEST(BitmapGrabSource, CopiesFromTheSnapshotAndBlackWhereItHasNoPixels) {
    for (PixelFormat snapshotFormat : {PixelFormat::Device, PixelFormat::Bits24}) {
        Bitmap snapshot(10, 8, snapshotFormat);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) snapshot.setPixel(x, y, rgbToColor(std::uint8_t(x * 20), std::uint8_t(y * 30), 7));
        BitmapGrabSource source(snapshot);
        Bitmap picture;
        GrabRegion({7, -2, 13, 3}, source, {0, 0, 10, 8}, picture, kNoPause);
        ASSERT_EQ(picture.width(), 6);
        ASSERT_EQ(picture.height(), 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const int sx = 7 + x, sy = -2 + y;
                const TColor expected = sx < 10 && sy >= 0 ? snapshot.pixel(sx, sy) : clBlack;
                EXPECT_EQ(picture.pixel(x, y), expected) << x << "," << y;
            }
    }
}
