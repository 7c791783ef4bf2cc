// The per-user registry file: written whole and renamed into place, damaged files kept aside,
// a save killed half-way leaves the old file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/settings_store.h"
#include "platform/registry_file.h"
#include "platform/registry_text.h"
#include "temp_folder.h"

namespace grabwell {
namespace {
namespace fs = std::filesystem;

constexpr const char* FullKey = "HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10";

int countWithInfix(const fs::path& dir, const std::string& infix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(infix) != std::string::npos) ++n;
    return n;
}

TEST(RegistryFile, FirstSaveCreatesTheFolderAndAPrivateFile) {
    TempFolder tmp;
    fs::path file = tmp.path() / "cfg" / "grabwell" / "registry.reg";
    {
        FileRegistryStore store(file);
        EXPECT_EQ(store.status().kind, RegistryFileStatus::Missing);
        store.setValue(FullKey, "Footer", RegValue::string("页脚 Grabwell"));
        store.setValue(FullKey, "HotKey0", RegValue::integer(44));
        store.flush();
    }
    EXPECT_EQ(readWholeFile(file),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10]\n"
              "\"Footer\"=\"页脚 Grabwell\"\n"
              "\"HotKey0\"=dword:0000002c\n\n");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    FileRegistryStore again(file);
    EXPECT_EQ(again.status().kind, RegistryFileStatus::Loaded);
    EXPECT_EQ(*again.findValue(FullKey, "Footer"), RegValue::string("页脚 Grabwell"));

    // Nothing changed: the file is left as it is.
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    ino_t before = st.st_ino;
    again.flush();
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, before);
}

TEST(RegistryFile, DamagedFileIsKeptAsideAndTheDefaultsAreWritten) {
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

TEST(RegistryFile, UnreadableFileIsKeptAside) {
    TempFolder tmp;
    fs::path file = tmp.path() / "registry.reg";
    fs::create_directory(file);  // open succeeds, reading fails
    FileRegistryStore store(file);
    EXPECT_EQ(store.status().kind, RegistryFileStatus::SetAside) << store.status().problem;
    EXPECT_TRUE(fs::is_directory(store.status().setAsidePath));
    store.setValue(FullKey, "A", RegValue::integer(1));
    EXPECT_NO_THROW(store.flush());
    EXPECT_TRUE(fs::is_regular_file(file));
}

// When the damaged file cannot be renamed (here: its new name would be too long), it stays
// where it is and no save may overwrite it.
TEST(RegistryFile, DamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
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
    stored.Hist[0] = "/home/u/a b.gif";
    stored.Hist[1] = "/home/u/line\nbreak.gif";  // goes out as a wrapped hex(1) list
    SaveSettings(full, stored);
    return formatRegistryText(full.data());
}

// Every cut of a settings file is either refused as damaged or read as a smaller key, and the
// load then always ends with a whole key.
TEST(RegistryFile, EveryCutOfTheTextLoadsWithoutACrash) {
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

TEST(RegistryFile, CutFilesStartWithoutACrash) {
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

struct KillCase {
    FileRegistryStore::SaveStage stage;
    const char* name;
    friend void PrintTo(const KillCase& k, std::ostream* os) { *os << k.name; }
};

class RegistryFileKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(RegistryFileKill, OldFileSurvivesAKilledSave) {
    TempFolder tmp;
    fs::path file = tmp.path() / "registry.reg";
    {
        FileRegistryStore store(file);
        store.setValue(FullKey, "Footer", RegValue::string("old footer"));
        store.flush();
    }
    const std::string before = readWholeFile(file);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileRegistryStore store(file);
        store.setValue(FullKey, "Footer", RegValue::string(std::string(5000, 'n')));
        auto stage = GetParam().stage;
        store.setSaveHook([stage](FileRegistryStore::SaveStage s) {
            if (s == stage) ::raise(SIGKILL);
        });
        store.flush();
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(readWholeFile(file), before);
    EXPECT_EQ(countWithInfix(tmp.path(), ".tmp-"), 1) << "the killed save left its temporary file";

    FileRegistryStore after(file);
    EXPECT_EQ(after.status().kind, RegistryFileStatus::Loaded);
    EXPECT_EQ(*after.findValue(FullKey, "Footer"), RegValue::string("old footer"));
    EXPECT_EQ(countWithInfix(tmp.path(), ".tmp-"), 0) << "the next start clears it away";
}

INSTANTIATE_TEST_SUITE_P(Stages, RegistryFileKill,
                         ::testing::Values(KillCase{FileRegistryStore::SaveStage::HalfWritten, "HalfWritten"},
                                           KillCase{FileRegistryStore::SaveStage::BeforeRename, "BeforeRename"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RegistryFile, LivesInTheUsersConfigFolder) {
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/cfg");
        EXPECT_EQ(defaultRegistryFile(), fs::path("/srv/cfg/grabwell/registry.reg"));
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/cfg"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(defaultRegistryFile(), fs::path("/home/someone/.config/grabwell/registry.reg"));
    }
}

}  // namespace
}  // namespace grabwell
