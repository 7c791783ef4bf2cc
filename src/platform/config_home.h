#pragma once
// The user's configuration folder, where the settings and the session's autostart entries live.
#include <filesystem>

namespace grabwell {

// $XDG_CONFIG_HOME, or ~/.config when that variable is unset, empty or not an absolute path (the
// home folder from $HOME, else from the password database). Empty when there is no home folder.
std::filesystem::path UserConfigFolder();

}  // namespace grabwell
