#pragma once
// Starts the project's virtual desktop (scripts/test-desktop) for one test process and points
// DISPLAY (and the printer variables) at it; stops it again when dropped. The desktop also ends
// by itself when the test process dies.
#include <memory>
#include <string>

namespace grabwell::testing {

class TestDesktop {
public:
    // `options` as the script takes them, e.g. "--no-cups --geometry 3840x1080x24 --monitors 2".
    // nullptr with the reason in `whyNot`; `missing` tells that Xvfb is not installed.
    static std::unique_ptr<TestDesktop> start(const std::string& options, std::string& whyNot, bool& missing);
    ~TestDesktop();

    const std::string& display() const { return display_; }

private:
    std::string folder_;
    std::string display_;
};

// Runs a shell command; its standard output, or nullopt-like empty string with ok=false.
std::string runCommand(const std::string& command, bool* ok = nullptr);

}  // namespace grabwell::testing

// In a fixture's SetUp: skips when Xvfb is missing, fails when the desktop does not start.
#define GRABWELL_REQUIRE_DESKTOP(desktopPtr, whyNot, missing)          \
    do {                                                             \
        if (!(desktopPtr)) {                                         \
            if (missing) GTEST_SKIP() << (whyNot);                   \
            FAIL() << "test desktop: " << (whyNot);                  \
        }                                                            \
    } while (0)
