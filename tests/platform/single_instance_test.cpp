#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

using namespace grabwell;
namespace fs = std::filesystem;
using Result = SingleInstanceLock::Result;

extern char** environ;

namespace {

struct LockFolder : testing::Test {
    fs::path folder = fs::temp_directory_path() / ("grabwell-lock-" + std::to_string(getpid()));
    std::string path = (folder / "Grabwell_v5.lock").string();
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

// Runs `body` in a child process that reports on a pipe once it holds the lock, then waits to
// be told to exit (without releasing anything itself).
struct Holder {
    pid_t pid = -1;
    int toParent[2]{}, toChild[2]{};
    template <typename Body>
    explicit Holder(Body body) {
        if (pipe(toParent) != 0 || pipe(toChild) != 0) return;
        pid = fork();
        if (pid == 0) {
            char result = body();
            (void)!write(toParent[1], &result, 1);
            char go;
            (void)!read(toChild[0], &go, 1);
            _exit(0);
        }
    }
    char ready() {
        char result = 0;
        return read(toParent[0], &result, 1) == 1 ? result : 0;
    }
    void finish() {
        char go = 1;
        (void)!write(toChild[1], &go, 1);
        waitpid(pid, nullptr, 0);
        for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
    }
};

}  // namespace

TEST_F(LockFolder, SecondAcquireFailsWhileTheFirstHoldsIt) {
    SingleInstanceLock first, second;
    EXPECT_EQ(first.acquire(path), Result::Acquired);
    EXPECT_EQ(second.acquire(path), Result::AlreadyRunning);
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_EQ(second.acquire(path), Result::Acquired);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LockFolder, ReleasedWhenTheHoldingProcessEnds) {
    Holder holder([&] {
        static SingleInstanceLock lock;  // never released by the child itself
        return lock.acquire(path) == Result::Acquired ? 'y' : 'n';
    });
    ASSERT_EQ(holder.ready(), 'y');
    SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire(path), Result::AlreadyRunning);
    holder.finish();
    EXPECT_EQ(lock.acquire(path), Result::Acquired);
}

TEST_F(LockFolder, ProgramsStartedByTheHolderDoNotKeepTheLock) {
    pid_t started = -1;
    Holder holder([&] {
        static SingleInstanceLock lock;
        if (lock.acquire(path) != Result::Acquired) return 'n';
        char sleepName[] = "sleep", seconds[] = "30";
        char* argv[] = {sleepName, seconds, nullptr};
        pid_t child = -1;
        if (posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ) != 0) return 'n';
        // Tell the parent the grandchild's pid through the exit code's neighbour: a file.
        FILE* f = std::fopen((path + ".pid").c_str(), "w");
        std::fprintf(f, "%d\n", int(child));
        std::fclose(f);
        return 'y';
    });
    ASSERT_EQ(holder.ready(), 'y');
    holder.finish();  // the holder ends; the program it started goes on running
    FILE* f = std::fopen((path + ".pid").c_str(), "r");
    ASSERT_TRUE(f);
    ASSERT_EQ(std::fscanf(f, "%d", &started), 1);
    std::fclose(f);
    ASSERT_EQ(kill(started, 0), 0);
    SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire(path), Result::Acquired);
    kill(started, SIGTERM);
}

TEST_F(LockFolder, AFileWeCannotOpenLetsTheProgramRunWithoutTheLock) {
    fs::create_symlink(folder / "elsewhere", path);  // a link planted in a shared folder
    SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire(path), Result::Unavailable);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    EXPECT_EQ(lock.acquire((folder / "missing" / "x.lock").string()), Result::Unavailable);
}

TEST(SingleInstancePath, RuntimeFolderElsePerUserFileInTheTemporaryFolder) {
    const char* savedRuntime = std::getenv("XDG_RUNTIME_DIR");
    const char* savedTmp = std::getenv("TMPDIR");
    const std::string keepRuntime = savedRuntime ? savedRuntime : "", keepTmp = savedTmp ? savedTmp : "";
    const std::string uid = std::to_string(getuid());
    struct Case { const char* runtime; const char* tmp; std::string expected; };
    const Case cases[] = {
        {"/run/user/1000", nullptr, "/run/user/1000/Grabwell_v5.lock"},
        {"/run/user/1000/", "/var/tmp", "/run/user/1000/Grabwell_v5.lock"},
        {nullptr, nullptr, "/tmp/Grabwell_v5-" + uid + ".lock"},
        {"", "/var/tmp", "/var/tmp/Grabwell_v5-" + uid + ".lock"},
        {"relative/dir", "relative", "/tmp/Grabwell_v5-" + uid + ".lock"},
    };
    for (const Case& c : cases) {
        c.runtime ? setenv("XDG_RUNTIME_DIR", c.runtime, 1) : unsetenv("XDG_RUNTIME_DIR");
        c.tmp ? setenv("TMPDIR", c.tmp, 1) : unsetenv("TMPDIR");
        EXPECT_EQ(SingleInstanceLock::defaultPath(), c.expected);
    }
    savedRuntime ? setenv("XDG_RUNTIME_DIR", keepRuntime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    savedTmp ? setenv("TMPDIR", keepTmp.c_str(), 1) : unsetenv("TMPDIR");
}
