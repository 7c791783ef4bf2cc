#pragma once
// The session's autostart entry for the resident program: a desktop entry in
// $XDG_CONFIG_HOME/autostart that the desktop runs at login. Switching it touches that one file.
#include <filesystem>
#include <string>

namespace grabwell {

// <configFolder>/autostart/grabwell.desktop
std::filesystem::path AutostartEntryFile(const std::filesystem::path& configFolder);

// One argument of an Exec line as the desktop entry format wants it: quoted when it holds a
// reserved character, '%' doubled, and escaped again as a string value. Throws
// std::invalid_argument for control characters, which the format cannot carry in Exec.
std::string DesktopExecArgument(const std::string& argument);

// The entry's text: starts `program` (the resident program's absolute path).
std::string AutostartEntryText(const std::string& program);

// Writes the entry through a temporary file renamed into place, making the autostart folder
// when it is missing; throws FileWriteError (or std::invalid_argument for an unusable path).
void WriteAutostartEntry(const std::filesystem::path& file, const std::string& program);

// Removes the entry (a symbolic link there is removed, not what it points to); false when there
// was none. Throws FileWriteError when it cannot be removed or is not a file.
bool RemoveAutostartEntry(const std::filesystem::path& file);

}  // namespace grabwell
