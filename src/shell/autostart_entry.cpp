#include "shell/autostart_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

#include "files/replace_file.h"

namespace grabwell {
namespace fs = std::filesystem;

namespace {

// Characters that make the desktop entry format quote an Exec argument.
constexpr const char* kReserved = " \t\"'\\><~|&;$*?#()`";

std::string errnoText(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

}  // namespace

fs::path AutostartEntryFile(const fs::path& configFolder) { return configFolder / "autostart" / "grabwell.desktop"; }

std::string DesktopExecArgument(const std::string& argument) {
    for (unsigned char c : argument)
        if (c < 0x20 || c == 0x7f) throw std::invalid_argument("A program path with control characters: " + argument);
    const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    std::string exec;
    if (quoted) exec += '"';
    for (char c : argument) {
        if (c == '%') {
            exec += "%%";
            continue;
        }
        // Inside quotes these four take a backslash.
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) exec += '\\';
        exec += c;
    }
    if (quoted) exec += '"';
    // The value itself is a string, in which every backslash is written twice.
    std::string value;
    for (char c : exec) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

std::string AutostartEntryText(const std::string& program) {
    const std::string exec = "Exec=" + DesktopExecArgument(program) + "\n";
    return "[Desktop Entry]\nType=Application\nName=Grabwell\n" + exec +
           "Icon=grabwell\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

void WriteAutostartEntry(const fs::path& file, const std::string& program) {
    const std::string text = AutostartEntryText(program);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw FileWriteError("Can not make the folder " + file.parent_path().string() + ": " + ec.message());
    WriteFileReplacing(file.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool RemoveAutostartEntry(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw FileWriteError(errnoText("Can not look at", file, errno));
    }
    if (S_ISDIR(st.st_mode)) throw FileWriteError("Will not remove " + file.string() + ": it is a folder");
    if (::unlink(file.c_str()) != 0) throw FileWriteError(errnoText("Can not remove", file, errno));
    return true;
}

}  // namespace grabwell
