// Refreshing the desktop on a real (virtual) X server: another program's window is asked to
// repaint, its pixels stay as they were, and nothing is left behind.
#include "platform/x11/refresh_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/x11/grab_region.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/test_desktop.h"
#include "platform/x11/x11_test_client.h"

using namespace grabwell;
using namespace grabwell::x11;
using grabwell::testing::createWindow;
using grabwell::testing::mapAndWait;
using grabwell::testing::TestDesktop;
using grabwell::testing::waitFor;

namespace {

int rootChildren(const X11Connection& x) {
    auto* tree = xcb_query_tree_reply(x.connection(), xcb_query_tree(x.connection(), x.root()), nullptr);
    const int n = tree ? xcb_query_tree_children_length(tree) : -1;
    std::free(tree);
    return n;
}

// True once an Expose event for the window has arrived; other events are dropped.
bool exposed(const X11Connection& x, xcb_window_t window) {
    bool seen = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(x.connection())) {
        if ((e->response_type & 0x7F) == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(e)->window == window)
            seen = true;
        std::free(e);
    }
    return seen;
}

TEST(RefreshDesktop, EveryWindowRepaintsAndTheScreenStaysAsItWas) {
    std::string whyNot;
    bool missing = false;
    const auto desktop = TestDesktop::start("--bare", whyNot, missing);
    if (!desktop && missing) GTEST_SKIP() << whyNot;
    ASSERT_TRUE(desktop) << whyNot;

    // Another program's window, listening for repaint requests.
    const auto other = X11Connection::open();
    ASSERT_TRUE(other);
    constexpr TColor kColour = rgbToColor(30, 160, 90);
    const xcb_window_t window = createWindow(*other, other->root(), Rect{40, 30, 240, 130}, kColour, false);
    const std::uint32_t mask[] = {XCB_EVENT_MASK_EXPOSURE};
    xcb_change_window_attributes(other->connection(), window, XCB_CW_EVENT_MASK, mask);
    ASSERT_TRUE(mapAndWait(*other, window, false));
    ASSERT_TRUE(waitFor([&] { return exposed(*other, window); })) << "the first paint";

    const auto ours = X11Connection::open();
    ASSERT_TRUE(ours);
    const int children = rootChildren(*ours);
    X11ScreenGrabber grabber(*ours);
    setDeviceFormat(grabber.deviceFormat());
    Bitmap before, after;
    GrabRegion(Rect{0, 0, 300, 200}, grabber, Rect{0, 0, 300, 200}, before, std::chrono::milliseconds{0});

    RefreshDesktop(*ours);
    EXPECT_TRUE(waitFor([&] { return exposed(*other, window); })) << "no repaint request";
    EXPECT_EQ(rootChildren(*ours), children) << "the covering window is gone";
    GrabRegion(Rect{0, 0, 300, 200}, grabber, Rect{0, 0, 300, 200}, after, std::chrono::milliseconds{0});
    ASSERT_EQ(after.width(), before.width());
    EXPECT_EQ(after.pixel(100, 80), kColour);
    EXPECT_EQ(after.pixel(100, 80), before.pixel(100, 80));
    EXPECT_EQ(after.pixel(5, 5), before.pixel(5, 5));
}

}  // namespace
