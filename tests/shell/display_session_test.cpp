#include "shell/display_session.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(DisplaySession, FromTheEnvironment) {
    struct Case {
        const char* display;
        const char* wayland;
        DisplaySession session;
    };
    const Case cases[] = {
        {":0", nullptr, DisplaySession::X11},          {":0", "", DisplaySession::X11},
        {":0", "wayland-0", DisplaySession::XWayland}, {nullptr, "wayland-0", DisplaySession::None},
        {"", "wayland-0", DisplaySession::None},       {nullptr, nullptr, DisplaySession::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectDisplaySession(c.display, c.wayland), c.session)
            << (c.display ? c.display : "(unset)") << " " << (c.wayland ? c.wayland : "(unset)");
}

}  // namespace
}  // namespace grabwell
