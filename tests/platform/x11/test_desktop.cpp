#include "platform/x11/test_desktop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace grabwell::testing {

std::string runCommand(const std::string& command, bool* ok) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (ok) *ok = false;
        return out;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    if (ok) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

std::unique_ptr<TestDesktop> TestDesktop::start(const std::string& options, std::string& whyNot, bool& missing) {
    missing = false;
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        missing = true;
        whyNot = "Xvfb is not installed";
        return nullptr;
    }
    const std::string command = std::string(GRABWELL_SOURCE_DIR) + "/scripts/test-desktop start --owner " +
                                std::to_string(getpid()) + " " + options + " 2>&1";
    bool ok = false;
    const std::string out = runCommand(command, &ok);
    if (!ok) {
        whyNot = out;
        return nullptr;
    }
    std::unique_ptr<TestDesktop> desktop(new TestDesktop);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        setenv(name.c_str(), value.c_str(), 1);
        if (name == "DISPLAY") desktop->display_ = value;
        if (name == "TEST_DESKTOP_DIR") desktop->folder_ = value;
    }
    if (desktop->display_.empty() || desktop->folder_.empty()) {
        whyNot = "unexpected output: " + out;
        return nullptr;
    }
    return desktop;
}

TestDesktop::~TestDesktop() {
    runCommand(std::string(GRABWELL_SOURCE_DIR) + "/scripts/test-desktop stop '" + folder_ + "' 2>&1");
}

}  // namespace grabwell::testing
