#include "shell/autostart_entry.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "files/replace_file.h"
#include "platform/temp_folder.h"

namespace grabwell {
namespace {

namespace fs = std::filesystem;

TEST(AutostartEntry, LivesInTheAutostartFolderOfTheConfigFolder) {
    EXPECT_EQ(AutostartEntryFile("/home/someone/.config"),
              fs::path("/home/someone/.config/autostart/grabwell.desktop"));
}

TEST(AutostartEntry, ExecArgumentsAreQuotedAsTheDesktopEntryFormatWants) {
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/grabwell", "/usr/bin/grabwell"},
        {"/opt/my tools/grabwell", R"("/opt/my tools/grabwell")"},
        // Inside quotes ", `, $ and \ take a backslash; the string value then doubles each backslash.
        {R"(/opt/a"b/grabwell)", R"("/opt/a\\"b/grabwell")"},
        {"/opt/$HOME/grabwell", R"("/opt/\\$HOME/grabwell")"},
        {R"(/opt/a\b/grabwell)", R"("/opt/a\\\\b/grabwell")"},
        {"/opt/a`b/grabwell", R"("/opt/a\\`b/grabwell")"},
        {"/opt/it's/grabwell", R"("/opt/it's/grabwell")"},
        // A field code would be expanded by the launcher: a percent sign is doubled.
        {"/opt/100%/grabwell", "/opt/100%%/grabwell"},
        {"/opt/übersetzt/grabwell", "/opt/übersetzt/grabwell"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopExecArgument(c.path), c.exec) << c.path;
    EXPECT_THROW(DesktopExecArgument("/opt/a\nb/grabwell"), std::invalid_argument);
    EXPECT_THROW(DesktopExecArgument("/opt/a\tb/grabwell"), std::invalid_argument);
}

TEST(AutostartEntry, TextStartsTheProgram) {
    EXPECT_EQ(AutostartEntryText("/usr/bin/grabwell"),
              "[Desktop Entry]\nType=Application\nName=Grabwell\nExec=/usr/bin/grabwell\nIcon=grabwell\n"
              "Terminal=false\nX-GNOME-Autostart-enabled=true\n");
}

TEST(AutostartEntry, WrittenWithItsFolderThenRemoved) {
    TempFolder dir;
    const fs::path entry = AutostartEntryFile(dir.path() / "config");
    WriteAutostartEntry(entry, "/usr/bin/grabwell");
    EXPECT_EQ(readWholeFile(entry), AutostartEntryText("/usr/bin/grabwell"));
    // Switching it on again rewrites the same entry, through a temporary file renamed into place.
    writeWholeFile(entry, "old");
    WriteAutostartEntry(entry, "/opt/grabwell");
    EXPECT_EQ(readWholeFile(entry), AutostartEntryText("/opt/grabwell"));
    EXPECT_EQ(countWithInfix(entry.parent_path(), ".tmp"), 0);
    EXPECT_TRUE(RemoveAutostartEntry(entry));
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_TRUE(fs::exists(entry.parent_path()));  // the folder is the desktop's, not ours
    EXPECT_FALSE(RemoveAutostartEntry(entry));
    EXPECT_FALSE(RemoveAutostartEntry(dir.path() / "nowhere" / "autostart" / "grabwell.desktop"));
}

TEST(AutostartEntry, OtherFilesOfTheFolderStayAsTheyWere) {
    TempFolder dir;
    const fs::path entry = AutostartEntryFile(dir.path());
    fs::create_directories(entry.parent_path());
    writeWholeFile(entry.parent_path() / "other.desktop", "[Desktop Entry]\n");
    WriteAutostartEntry(entry, "/usr/bin/grabwell");
    RemoveAutostartEntry(entry);
    EXPECT_EQ(readWholeFile(entry.parent_path() / "other.desktop"), "[Desktop Entry]\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator()), 1);
}

TEST(AutostartEntry, ASymbolicLinkIsRemovedNotWhatItNames) {
    TempFolder dir;
    const fs::path entry = AutostartEntryFile(dir.path());
    fs::create_directories(entry.parent_path());
    writeWholeFile(dir.path() / "kept.desktop", "kept");
    fs::create_symlink(dir.path() / "kept.desktop", entry);
    EXPECT_TRUE(RemoveAutostartEntry(entry));
    EXPECT_FALSE(fs::is_symlink(entry));
    EXPECT_EQ(readWholeFile(dir.path() / "kept.desktop"), "kept");
}

TEST(AutostartEntry, FailuresLeaveThingsAsTheyWere) {
    TempFolder dir;
    // A folder in the entry's place is neither replaced nor removed.
    const fs::path entry = AutostartEntryFile(dir.path());
    fs::create_directories(entry);
    EXPECT_THROW(WriteAutostartEntry(entry, "/usr/bin/grabwell"), FileWriteError);
    EXPECT_THROW(RemoveAutostartEntry(entry), FileWriteError);
    EXPECT_TRUE(fs::is_directory(entry));
    // The autostart folder cannot be made where a file stands.
    writeWholeFile(dir.path() / "file", "x");
    EXPECT_THROW(WriteAutostartEntry(AutostartEntryFile(dir.path() / "file"), "/usr/bin/grabwell"), FileWriteError);
    EXPECT_EQ(readWholeFile(dir.path() / "file"), "x");
}

}  // namespace
}  // namespace grabwell
