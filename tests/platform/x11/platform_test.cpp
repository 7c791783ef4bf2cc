// The services together on one connection: the device format reaches the core, and the capture
// sound falls back to the X bell where no sound device plays it.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/x11/x11_platform.h"
#include "platform/x11/test_desktop.h"
#include "platform/x11/x11_test_client.h"

using namespace grabwell;
using namespace grabwell::x11;
using grabwell::testing::TestDesktop;
namespace fs = std::filesystem;

TEST(X11Platform, SetsTheDeviceFormatAndRingsTheBellWhenTheSoundCannotPlay) {
    std::string whyNot;
    bool missing = false;
    auto desktop = TestDesktop::start("--bare --geometry 800x600x16", whyNot, missing);
    GRABWELL_REQUIRE_DESKTOP(desktop, whyNot, missing);
    // A sound device that is not there, whatever this machine has.
    const fs::path home = fs::temp_directory_path() / ("grabwell-bell-home-" + std::to_string(getpid()));
    fs::create_directories(home);
    std::ofstream(home / ".asoundrc") << "pcm.!default { type hw card 31 }\n";
    setenv("HOME", home.c_str(), 1);

    // Another client listens for bells.
    Display* listener = XOpenDisplay(nullptr);
    ASSERT_TRUE(listener);
    int xkbEvent = 0, xkbError = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    ASSERT_TRUE(XkbQueryExtension(listener, nullptr, &xkbEvent, &xkbError, &major, &minor));
    XkbSelectEvents(listener, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(listener, False);

    setDeviceFormat(PixelFormat::Bits32);
    {
        auto platform = X11Platform::open();
        ASSERT_TRUE(platform);
        EXPECT_EQ(deviceFormat(), PixelFormat::Bits16);
        platform->captureSound().play();
        ASSERT_TRUE(platform->captureSound().waitUntilIdle(std::chrono::seconds(5)));
        EXPECT_EQ(platform->captureSound().fallbackCount(), 1);
    }
    bool rang = grabwell::testing::waitFor([&] {
        while (XPending(listener)) {
            XEvent event;
            XNextEvent(listener, &event);
            if (event.type == xkbEvent && reinterpret_cast<XkbEvent&>(event).any.xkb_type == XkbBellNotify) return true;
        }
        return false;
    });
    EXPECT_TRUE(rang);
    XCloseDisplay(listener);
    setDeviceFormat(PixelFormat::Bits32);
    fs::remove_all(home);
}
