// Windows, monitors and the pointer on a real (virtual) X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/x11/desktop.h"
#include "platform/x11/grab_region.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/test_desktop.h"
#include "platform/x11/x11_test_client.h"

using namespace grabwell;
using namespace grabwell::x11;
using grabwell::testing::createWindow;
using grabwell::testing::mapAndWait;
using grabwell::testing::runCommand;
using grabwell::testing::TestDesktop;

namespace {

constexpr TColor kClient = rgbToColor(0, 128, 255);
constexpr std::chrono::milliseconds kNoPause{0};

// Starts a desktop with the options of the fixture and connects to it.
template <const char* Options>
class OnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = TestDesktop::start(Options, whyNot_, missing_);
        GRABWELL_REQUIRE_DESKTOP(desktop_, whyNot_, missing_);
        x_ = X11Connection::open();
        ASSERT_TRUE(x_);
        screen_ = std::make_unique<X11Desktop>(*x_);
        grabber_ = std::make_unique<X11ScreenGrabber>(*x_);
        setDeviceFormat(grabber_->deviceFormat());
    }
    int xwininfo(xcb_window_t window, const char* field) {
        const std::string out = runCommand("xwininfo -id " + std::to_string(window));
        std::smatch m;
        const std::regex pattern(std::string(field) + ":\\s+(-?\\d+)");
        return std::regex_search(out, m, pattern) ? std::stoi(m[1]) : -99999;
    }
    std::unique_ptr<TestDesktop> desktop_;
    std::string whyNot_;
    bool missing_ = false;
    std::unique_ptr<X11Connection> x_;
    std::unique_ptr<X11Desktop> screen_;
    std::unique_ptr<X11ScreenGrabber> grabber_;
};

constexpr char kWithWindowManager[] = "--no-cups --no-tray";
constexpr char kBare[] = "--bare";
constexpr char kTwoMonitors[] = "--bare --geometry 3840x1080x24 --monitors 2";

using WithWindowManager = OnDesktop<kWithWindowManager>;
using WithoutWindowManager = OnDesktop<kBare>;
using TwoMonitors = OnDesktop<kTwoMonitors>;

}  // namespace

TEST_F(WithWindowManager, ActiveWindowWithFrameAndClientAreaAgreeWithXwininfo) {
    const xcb_window_t window = createWindow(*x_, x_->root(), {300, 200, 620, 440}, kClient, true);
    ASSERT_TRUE(mapAndWait(*x_, window, true));
    ASSERT_EQ(std::system(("xdotool windowactivate --sync " + std::to_string(window)).c_str()), 0);
    ASSERT_TRUE(grabwell::testing::waitFor([&] { return screen_->activeWindow() == window; }));

    const Rect expectedClient{xwininfo(window, "Absolute upper-left X"), xwininfo(window, "Absolute upper-left Y"),
                                    0, 0};
    auto client = screen_->clientRect(window);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->left, expectedClient.left);
    EXPECT_EQ(client->top, expectedClient.top);
    EXPECT_EQ(client->width(), 320);
    EXPECT_EQ(client->height(), 240);

    // The frame as the window manager announces it: left, right, top, bottom.
    const std::string extents = runCommand("xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(extents, m, std::regex("= (\\d+), (\\d+), (\\d+), (\\d+)"))) << extents;
    const int left = std::stoi(m[1]), right = std::stoi(m[2]), top = std::stoi(m[3]), bottom = std::stoi(m[4]);
    EXPECT_GT(top, 0);  // openbox draws a caption
    auto frame = screen_->windowRect(window);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (Rect{client->left - left, client->top - top, client->right + right,
                            client->bottom + bottom}));

    EXPECT_EQ(screen_->foregroundRect(true, {}), *client);
    EXPECT_EQ(screen_->foregroundRect(false, {}), *frame);

    // The client area's picture is the window's colour to every edge; the frame's is not.
    Bitmap picture;
    GrabRegion(*client, *grabber_, {}, picture, kNoPause);
    ASSERT_EQ(picture.width(), 320);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{319, 0}, std::pair{0, 239}, std::pair{319, 239}})
        EXPECT_EQ(picture.pixel(x, y), kClient) << x << "," << y;
    GrabRegion(*frame, *grabber_, {}, picture, kNoPause);
    EXPECT_EQ(picture.width(), frame->width());
    EXPECT_NE(picture.pixel(frame->width() / 2, top / 2), kClient);
    EXPECT_EQ(picture.pixel(left + 1, top + 1), kClient);
}

TEST_F(WithWindowManager, WindowUnderAPointIsTheDeepestAndThePointerIsWhereItWasMoved) {
    const xcb_window_t window = createWindow(*x_, x_->root(), {100, 100, 300, 250}, kClient, false);
    const xcb_window_t inner = createWindow(*x_, window, {20, 30, 70, 60}, rgbToColor(9, 9, 9), false);
    xcb_map_window(x_->connection(), inner);
    ASSERT_TRUE(mapAndWait(*x_, window, false));
    EXPECT_EQ(screen_->windowAt({125, 135}), inner);
    EXPECT_EQ(screen_->windowAt({119, 135}), window);
    EXPECT_EQ(screen_->windowAt({299, 249}), window);
    EXPECT_EQ(screen_->windowAt({300, 249}), x_->root());
    EXPECT_EQ(screen_->windowGeometry(inner), (Rect{120, 130, 170, 160}));

    ASSERT_EQ(std::system("xdotool mousemove 123 45"), 0);
    EXPECT_EQ(screen_->pointerPosition(), (Point{123, 45}));
    EXPECT_EQ(screen_->virtualDesktop(), (Rect{0, 0, 1920, 1080}));
}

TEST_F(WithoutWindowManager, NoActiveWindowFallsBackToTheGivenBounds) {
    const Rect bounds{1920, 0, 3840, 1080};
    EXPECT_FALSE(screen_->activeWindow());
    EXPECT_EQ(screen_->foregroundRect(false, bounds), bounds);
    EXPECT_EQ(screen_->foregroundRect(true, bounds), bounds);

    // A window named active that has gone since.
    const xcb_window_t gone = createWindow(*x_, x_->root(), {10, 10, 50, 50}, kClient, false);
    xcb_destroy_window(x_->connection(), gone);
    grabwell::testing::setProperty32(*x_, x_->root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {gone});
    EXPECT_FALSE(screen_->activeWindow());
    EXPECT_EQ(screen_->foregroundRect(false, bounds), bounds);
}

TEST_F(WithoutWindowManager, FrameFromExtentsAndTheFocusedTopLevelWindow) {
    const xcb_window_t window = createWindow(*x_, x_->root(), {200, 150, 400, 300}, kClient, false);
    const xcb_window_t inner = createWindow(*x_, window, {5, 5, 25, 25}, kClient, false);
    xcb_map_window(x_->connection(), inner);
    ASSERT_TRUE(mapAndWait(*x_, window, false));

    // No manager names the active window: the top-level window of the input focus is it, and
    // without WM_STATE anywhere the window itself is the client.
    xcb_set_input_focus(x_->connection(), XCB_INPUT_FOCUS_PARENT, inner, XCB_CURRENT_TIME);
    xcb_flush(x_->connection());
    EXPECT_EQ(screen_->activeWindow(), window);
    EXPECT_EQ(screen_->clientRect(window), (Rect{200, 150, 400, 300}));
    EXPECT_EQ(screen_->windowRect(window), (Rect{200, 150, 400, 300}));

    // A manager that draws frames without a window of its own announces their extents.
    grabwell::testing::setProperty32(*x_, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {4, 6, 22, 8});
    grabwell::testing::setProperty32(*x_, x_->root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {window});
    EXPECT_EQ(screen_->activeWindow(), window);
    EXPECT_EQ(screen_->windowRect(window), (Rect{196, 128, 406, 308}));
    EXPECT_EQ(screen_->foregroundRect(true, {}), (Rect{200, 150, 400, 300}));
}

TEST_F(WithoutWindowManager, TheClientIsTheWindowCarryingWmStateInsideAFrame) {
    // A frame window with the application's window inside, as a reparenting manager makes them.
    const xcb_window_t frame = createWindow(*x_, x_->root(), {50, 60, 270, 290}, rgbToColor(1, 2, 3), false);
    const xcb_window_t client = createWindow(*x_, frame, {10, 25, 210, 225}, kClient, false);
    grabwell::testing::setProperty32(*x_, client, "WM_STATE", x_->atom("WM_STATE"), {1, 0});
    xcb_map_window(x_->connection(), client);
    ASSERT_TRUE(mapAndWait(*x_, frame, false));
    EXPECT_EQ(screen_->windowRect(client), (Rect{50, 60, 270, 290}));
    EXPECT_EQ(screen_->clientRect(client), (Rect{60, 85, 260, 285}));
    EXPECT_EQ(screen_->clientRect(frame), (Rect{60, 85, 260, 285}));
}

TEST_F(TwoMonitors, ListsBothPrimaryFirstAndGrabsTheSecondAlone) {
    EXPECT_EQ(screen_->virtualDesktop(), (Rect{0, 0, 3840, 1080}));
    auto monitors = screen_->monitors();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].bounds, (Rect{0, 0, 1920, 1080}));
    EXPECT_TRUE(monitors[0].primary);
    EXPECT_EQ(monitors[0].name, "L");
    EXPECT_EQ(monitors[1].bounds, (Rect{1920, 0, 3840, 1080}));
    EXPECT_FALSE(monitors[1].primary);

    // The right one's picture: its size, its content.
    ASSERT_EQ(std::system("xsetroot -solid '#000080'"), 0);
    const xcb_window_t window = createWindow(*x_, x_->root(), {1900, 0, 1940, 30}, kClient, false);
    ASSERT_TRUE(mapAndWait(*x_, window, false));
    Bitmap picture;
    GrabRegion(monitors[1].bounds, *grabber_, monitors[1].bounds, picture, kNoPause);
    ASSERT_EQ(picture.width(), 1920);
    ASSERT_EQ(picture.height(), 1080);
    EXPECT_EQ(picture.pixel(0, 0), kClient);
    EXPECT_EQ(picture.pixel(19, 29), kClient);
    EXPECT_EQ(picture.pixel(20, 0), rgbToColor(0, 0, 0x80));
    EXPECT_EQ(picture.pixel(1919, 1079), rgbToColor(0, 0, 0x80));

    // The primary moved to the right: it comes first.
    ASSERT_EQ(std::system("xrandr --delmonitor R && xrandr --setmonitor '*R' 1920/508x1080/286+1920+0 none"), 0);
    monitors = screen_->monitors();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].name, "R");
    EXPECT_TRUE(monitors[0].primary);
    EXPECT_FALSE(monitors[1].primary);
}

TEST_F(WithWindowManager, AnObjectIsAWindowOfItsOwnInsideTheApplicationElseTheWholeFramedWindow) {
    const xcb_window_t window = createWindow(*x_, x_->root(), {300, 200, 620, 440}, kClient, true);
    const xcb_window_t inner = createWindow(*x_, window, {20, 30, 70, 60}, rgbToColor(9, 9, 9), false);
    xcb_map_window(x_->connection(), inner);
    ASSERT_TRUE(mapAndWait(*x_, window, true));
    auto client = screen_->clientRect(window);
    auto frame = screen_->windowRect(window);
    ASSERT_TRUE(client && frame);
    ASSERT_GT(client->top, frame->top);

    EXPECT_EQ(screen_->objectRect({client->left + 25, client->top + 35}),
              (Rect{client->left + 20, client->top + 30, client->left + 70, client->top + 60}));
    EXPECT_EQ(screen_->objectRect({client->left + 200, client->top + 200}), *frame);
    EXPECT_EQ(screen_->objectRect({client->left + 100, frame->top + 2}), *frame) << "the caption";
    EXPECT_EQ(screen_->objectRect({1800, 50}), (Rect{0, 0, 1920, 1080})) << "the bare desktop";
}

TEST_F(WithoutWindowManager, AnObjectWithoutAManagerIsTheInnerWindowOrTheTopLevelOne) {
    const xcb_window_t window = createWindow(*x_, x_->root(), {200, 150, 400, 300}, kClient, false);
    const xcb_window_t inner = createWindow(*x_, window, {5, 5, 25, 25}, kClient, false);
    xcb_map_window(x_->connection(), inner);
    ASSERT_TRUE(mapAndWait(*x_, window, false));
    EXPECT_EQ(screen_->objectRect({210, 160}), (Rect{205, 155, 225, 175}));
    EXPECT_EQ(screen_->objectRect({300, 200}), (Rect{200, 150, 400, 300}));
}
