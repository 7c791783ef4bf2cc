// Grabbing the screen of a real (virtual) X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/x11/grab_region.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/screen_pixmap.h"
#include "platform/x11/test_desktop.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_test_client.h"

using namespace grabwell;
using namespace grabwell::x11;
using grabwell::testing::TestDesktop;

namespace {

// Exact in 5-6-5 as well.
constexpr TColor kRoot = rgbToColor(0x42, 0x41, 0x63);
constexpr TColor kRed = rgbToColor(255, 0, 0), kGreen = rgbToColor(0, 255, 0), kBlue = rgbToColor(0, 0, 255);

class Screen : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        desktop_ = TestDesktop::start(GetParam(), whyNot_, missing_);
        GRABWELL_REQUIRE_DESKTOP(desktop_, whyNot_, missing_);
        x_ = X11Connection::open();
        ASSERT_TRUE(x_);
        grabber_ = std::make_unique<X11ScreenGrabber>(*x_);
        setDeviceFormat(grabber_->deviceFormat());
        ASSERT_EQ(std::system("xsetroot -solid '#424163'"), 0);
        // Three windows side by side at (200, 100), each 100 x 50.
        int left = 200;
        for (TColor c : {kRed, kGreen, kBlue}) {
            const xcb_window_t w = grabwell::testing::createWindow(*x_, x_->root(), {left, 100, left + 100, 150}, c, false);
            ASSERT_TRUE(grabwell::testing::mapAndWait(*x_, w, false));
            left += 100;
        }
    }
    void TearDown() override { setDeviceFormat(PixelFormat::Bits32); }

    Bitmap grab(const Rect& rect) {
        Bitmap picture;
        GrabRegion(rect, *grabber_, {0, 0, 0, 0}, picture, std::chrono::milliseconds(0));
        return picture;
    }

    std::unique_ptr<TestDesktop> desktop_;
    std::string whyNot_;
    bool missing_ = false;
    std::unique_ptr<X11Connection> x_;
    std::unique_ptr<X11ScreenGrabber> grabber_;
};

}  // namespace

TEST_P(Screen, GrabsAKnownPictureAlikeThroughSharedMemoryAndGetImage) {
    const Rect rect{150, 80, 550, 170};
    ASSERT_TRUE(grabber_->sharedMemoryAvailable());
    const Bitmap shm = grab(rect);
    grabber_->setUseSharedMemory(false);
    const Bitmap plain = grab(rect);
    for (const Bitmap* picture : {&shm, &plain}) {
        ASSERT_EQ(picture->width(), 400);
        ASSERT_EQ(picture->height(), 90);
        EXPECT_EQ(picture->pixelFormat(), PixelFormat::Device);
        EXPECT_EQ(picture->storageFormat(), grabber_->deviceFormat());
        EXPECT_EQ(picture->pixel(0, 0), kRoot);
        EXPECT_EQ(picture->pixel(49, 19), kRoot);     // just outside the red window
        EXPECT_EQ(picture->pixel(50, 20), kRed);       // its top-left corner
        EXPECT_EQ(picture->pixel(149, 69), kRed);
        EXPECT_EQ(picture->pixel(150, 20), kGreen);
        EXPECT_EQ(picture->pixel(349, 69), kBlue);
        EXPECT_EQ(picture->pixel(350, 69), kRoot);
        EXPECT_EQ(picture->pixel(349, 70), kRoot);
    }
    ASSERT_EQ(shm.byteSize(), plain.byteSize());
    for (int y = 0; y < shm.height(); ++y)
        ASSERT_EQ(std::memcmp(shm.row(y), plain.row(y), std::size_t(shm.width() * shm.bitsPerPixel() / 8)), 0) << y;
}

TEST_P(Screen, PartsOutsideTheScreenComeOutBlackAtFullSize) {
    const Rect desktop{0, 0, 0, 0};
    auto geometry = xcb_get_geometry_reply(x_->connection(), xcb_get_geometry(x_->connection(), x_->root()), nullptr);
    ASSERT_TRUE(geometry);
    const int width = geometry->width, height = geometry->height;
    std::free(geometry);
    for (bool shm : {true, false}) {
        grabber_->setUseSharedMemory(shm);
        const Bitmap topLeft = grab({-20, -10, 230, 110});  // reaches into the red window
        ASSERT_EQ(topLeft.width(), 250);
        ASSERT_EQ(topLeft.height(), 120);
        EXPECT_EQ(topLeft.pixel(0, 0), clBlack);
        EXPECT_EQ(topLeft.pixel(19, 50), clBlack);
        EXPECT_EQ(topLeft.pixel(20, 9), clBlack);
        EXPECT_EQ(topLeft.pixel(20, 10), kRoot);
        EXPECT_EQ(topLeft.pixel(220, 110), kRed);
        const Bitmap bottomRight = grab({width - 5, height - 5, width + 5, height + 5});
        EXPECT_EQ(bottomRight.pixel(4, 4), kRoot);
        EXPECT_EQ(bottomRight.pixel(5, 4), clBlack);
        EXPECT_EQ(bottomRight.pixel(4, 5), clBlack);
        const Bitmap nowhere = grab({-300, 20, -100, 40});
        EXPECT_EQ(nowhere.width(), 200);
        EXPECT_EQ(nowhere.pixel(100, 10), clBlack);
    }
    // The empty rectangle: the bounds it falls back to.
    Bitmap picture;
    GrabRegion(desktop, *grabber_, {200, 100, 300, 150}, picture, std::chrono::milliseconds(0));
    ASSERT_EQ(picture.width(), 100);
    EXPECT_EQ(picture.pixel(0, 0), kRed);
    EXPECT_EQ(picture.pixel(99, 49), kRed);
}

TEST_P(Screen, ReportsTheDeviceFormatOfTheServersDepth) {
    const std::string options = GetParam();
    const bool depth16 = options.find("x16") != std::string::npos;
    EXPECT_EQ(grabber_->layout().depth, depth16 ? 16 : 24);
    EXPECT_EQ(grabber_->deviceFormat(), depth16 ? PixelFormat::Bits16 : PixelFormat::Bits32);
    const Bitmap red = grab({210, 110, 212, 111});
    ASSERT_EQ(red.storageFormat(), grabber_->deviceFormat());
    if (depth16) {
        EXPECT_EQ(red.row(0)[0] | red.row(0)[1] << 8, 0xF800);  // 5-6-5, little-endian
    } else {
        EXPECT_EQ(red.row(0)[0], 0);  // B, G, R, X
        EXPECT_EQ(red.row(0)[1], 0);
        EXPECT_EQ(red.row(0)[2], 255);
    }
}

TEST_P(Screen, APictureInAnotherFormatIsConverted) {
    // The core may hold a different idea of the device format; the grab still gives the colours.
    setDeviceFormat(grabber_->deviceFormat() == PixelFormat::Bits32 ? PixelFormat::Bits16 : PixelFormat::Bits32);
    for (bool shm : {true, false}) {
        grabber_->setUseSharedMemory(shm);
        const Bitmap picture = grab({190, 100, 410, 101});
        EXPECT_EQ(picture.storageFormat(), deviceFormat());
        EXPECT_EQ(picture.pixel(5, 0), kRoot);
        EXPECT_EQ(picture.pixel(10, 0), kRed);
        EXPECT_EQ(picture.pixel(110, 0), kGreen);
        EXPECT_EQ(picture.pixel(210, 0), kBlue);
    }
}

// The overlays' snapshot held on the server: a window shows it with nothing drawn by the program,
// and its pixels are the screen of the moment it was taken, however the screen changes after.
TEST_P(Screen, ASnapshotOnTheServerIsTheWindowsBackgroundAndStaysStill) {
    ScreenPixmap pixmaps(*x_, *grabber_);
    const Rect area{150, 80, 550, 170};
    const Bitmap before = grab(area);
    const xcb_window_t shown = grabwell::testing::createWindow(*x_, x_->root(), {0, 300, 400, 390}, clWhite, false);
    auto snapshot = pixmaps.take(area, shown);
    ASSERT_TRUE(snapshot);
    EXPECT_FALSE(pixmaps.take(area, shown)) << "one snapshot at a time";
    ASSERT_TRUE(grabwell::testing::mapAndWait(*x_, shown, false));
    ASSERT_EQ(std::system("xsetroot -solid '#00FF00'"), 0);

    const Bitmap onScreen = grab({0, 300, 400, 390});
    const Bitmap& pixels = snapshot->pixels();
    for (const Bitmap* picture : {&onScreen, &pixels}) {
        ASSERT_EQ(picture->width(), 400);
        ASSERT_EQ(picture->height(), 90);
        ASSERT_EQ(picture->storageFormat(), before.storageFormat());
        for (int y = 0; y < 90; ++y)
            ASSERT_EQ(std::memcmp(picture->row(y), before.row(y), std::size_t(400 * before.bitsPerPixel() / 8)), 0)
                << y;
    }

    // The next snapshot, in the same pixmap, is the screen as it is then; beyond the screen black.
    xcb_destroy_window(x_->connection(), shown);
    snapshot.reset();
    const xcb_window_t next = grabwell::testing::createWindow(*x_, x_->root(), {0, 300, 250, 420}, clWhite, false);
    snapshot = pixmaps.take({-20, -10, 230, 110}, next);
    ASSERT_TRUE(snapshot);
    const Bitmap& again = snapshot->pixels();
    ASSERT_EQ(again.width(), 250);
    EXPECT_EQ(again.pixel(0, 0), clBlack);
    EXPECT_EQ(again.pixel(19, 50), clBlack);
    EXPECT_EQ(again.pixel(20, 10), rgbToColor(0, 255, 0));
    EXPECT_EQ(again.pixel(220, 110), kRed);
}

TEST_P(Screen, NoSnapshotOnTheServerForAWindowThatCannotShowIt) {
    ScreenPixmap pixmaps(*x_, *grabber_);
    xcb_connection_t* c = x_->connection();
    const xcb_window_t inputOnly = xcb_generate_id(c);
    xcb_create_window(c, 0, inputOnly, x_->root(), 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      0, nullptr);
    EXPECT_FALSE(pixmaps.take({0, 0, 100, 100}, inputOnly));
    xcb_destroy_window(c, inputOnly);
    EXPECT_FALSE(pixmaps.take({0, 0, 100, 100}, inputOnly)) << "a window that is gone";
}

INSTANTIATE_TEST_SUITE_P(Depths, Screen, ::testing::Values("--bare", "--bare --geometry 640x480x16"),
                         [](const auto& info) { return info.index == 0 ? std::string("Depth24") : std::string("Depth16"); });
