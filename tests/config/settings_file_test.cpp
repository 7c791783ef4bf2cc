// The settings over the per-user registry file: a damaged or cut file never stops the load, and
// the load always leaves a whole key.
#include <gtest/gtest.h>

#include <optional>

#include "config/settings_store.h"
#include "platform/registry_file.h"
#include "platform/registry_text.h"
#include "platform/temp_folder.h"

namespace grabwell {
namespace {
namespace fs = std::filesystem;

constexpr const char* FullKey = "HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10";

TEST(SettingsFile, DamagedFileIsKeptAsideAndTheDefaultsAreWritten) {
    TempFolder tmp;
    fs::path file = tmp.path() / "registry.reg";
    // A complete key as the program writes it, then cut in the middle of the "Footer" text.
    MemoryRegistryStore full;
    SaveSettings(full, SettingsState{});
    std::string text = formatRegistryText(full.data());
    std::string damaged = text.substr(0, text.find("\"Footer\"=") + 20);
    writeWholeFile(file, damaged);

    FileRegistryStore store(file);
    ASSERT_EQ(store.status().kind, RegistryFileStatus::SetAside) << store.status().problem;
    fs::path aside = store.status().setAsidePath;
    EXPECT_EQ(aside.parent_path(), tmp.path());
    EXPECT_EQ(aside.filename().string().rfind("registry.reg.damaged-", 0), 0u) << aside;
    EXPECT_EQ(readWholeFile(aside), damaged) << "the damaged file keeps its contents";
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(store.keyExists(FullKey));

    SettingsState s;
    LoadSettingsReport report = LoadSettings(store, s, "/tmp/", 1);
    EXPECT_EQ(report.outcome, LoadSettingsReport::Outcome::FirstRun);
    FileRegistryStore reread(file);
    EXPECT_EQ(reread.status().kind, RegistryFileStatus::Loaded);
    EXPECT_EQ(*reread.findValue(FullKey, "Footer"), RegValue::string("Grabwell Version 5.10"));
    EXPECT_TRUE(fs::exists(aside)) << "a new save never touches the damaged copy";
}

// When the damaged file cannot be renamed (here: its new name would be too long), it stays
// where it is and no save may overwrite it.
TEST(SettingsFile, DamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    TempFolder tmp;
    fs::path file = tmp.path() / std::string(250, 'r');
    writeWholeFile(file, "not a registry");
    FileRegistryStore store(file);
    EXPECT_EQ(store.status().kind, RegistryFileStatus::Unusable) << store.status().problem;
    SettingsState s;
    EXPECT_THROW(LoadSettings(store, s, "/tmp/", 1), RegistryError) << "the first-run write is refused";
    EXPECT_EQ(readWholeFile(file), "not a registry");
    EXPECT_EQ(countWithInfix(tmp.path(), ".tmp-"), 0);
}

std::string settingsText() {
    MemoryRegistryStore full;
    SettingsState stored;
    stored.FooterText = "页脚页脚";
    // The second goes out as a wrapped hex(1) list.
    stored.History.Restore({"/home/u/a b.gif", "/home/u/line\nbreak.gif"});
    SaveSettings(full, stored);
    return formatRegistryText(full.data());
}

// Every cut of a settings file is either refused as damaged or read as a smaller key, and the
// load then always ends with a whole key.
TEST(SettingsFile, EveryCutOfTheTextLoadsWithoutACrash) {
    std::string text = settingsText();
    int refused = 0;
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        RegistryData data;
        try {
            data = parseRegistryText(text.substr(0, cut));
        } catch (const RegistryFormatError&) {
            ++refused;
            continue;
        }
        MemoryRegistryStore store(data);
        SettingsState s;
        ASSERT_NO_THROW(LoadSettings(store, s, "/tmp/", 1)) << cut;
        EXPECT_EQ(store.data().findKey(FullKey)->values.size(), 127u) << cut;
    }
    EXPECT_GT(refused, int(text.size()) / 2) << "most cuts fall inside a line and are refused";
}

TEST(SettingsFile, CutFilesStartWithoutACrash) {
    TempFolder tmp;
    fs::path file = tmp.path() / "registry.reg";
    std::string text = settingsText();
    for (std::size_t cut = 0; cut < text.size(); cut += text.size() / 9) {
        writeWholeFile(file, text.substr(0, cut));
        std::optional<FileRegistryStore> store;
        ASSERT_NO_THROW(store.emplace(file)) << cut;
        SettingsState s;
        ASSERT_NO_THROW(LoadSettings(*store, s, "/tmp/", 1)) << cut;
        EXPECT_TRUE(fs::exists(file)) << "the load always leaves a whole key, cut " << cut;
        for (const auto& e : fs::directory_iterator(tmp.path()))
            if (e.path() != file) fs::remove_all(e.path());
    }
}

}  // namespace
}  // namespace grabwell
