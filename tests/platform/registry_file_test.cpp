// The per-user registry file: written whole and renamed into place, damaged files kept aside,
// a save killed half-way leaves the old file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry_file.h"
#include "platform/registry_text.h"
#include "platform/temp_folder.h"

namespace grabwell {
namespace {
namespace fs = std::filesystem;

constexpr const char* FullKey = "HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10";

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
