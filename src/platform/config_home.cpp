#include "platform/config_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace grabwell {
namespace fs = std::filesystem;

fs::path UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".config";
    return {};
}

}  // namespace grabwell
