#include "files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

// A process id that no process has any longer: a child that has ended and been reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Only the temporaries of ended writers go; the pictures, the temporaries of running processes
// and names of another shape (the settings store's own among them) stay.
TEST(RemoveStaleTemporaries, RemovesOnlyTheTemporariesOfEndedWriters) {
    ScratchFolder dir;
    const std::string ended = std::to_string(endedProcess());
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> stale = {".MyPicture3.bmp." + ended + ".0.tmp", ".a b.gif." + ended + ".17.tmp"};
    const std::vector<std::string> kept = {
        "MyPicture1.bmp",
        ".MyPicture2.bmp." + self + ".0.tmp",  // a save of this process, running
        ".MyPicture4.bmp.1.0.tmp",             // process 1 always runs
        "MyPicture5.bmp." + ended + ".0.tmp",  // no leading dot
        ".MyPicture6.bmp." + ended + ".x.tmp",
        "." + ended + ".0.tmp",  // no name
        "registry.reg.tmp-Ab12Cd",
    };
    for (const auto& name : stale) test::WriteBytes(dir / name, {'t'});
    for (const auto& name : kept) test::WriteBytes(dir / name, {'k'});
    RemoveStaleTemporaries(dir.str());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
}

// A running process with the writer's number but another start time is a later process that was
// given the number: the temporary is stale. Names of older versions carry the number alone.
TEST(RemoveStaleTemporaries, JudgesAWriterByItsNumberAndStartTime) {
    ScratchFolder dir;
    const std::string self = std::to_string(::getpid());
    const std::optional<std::uint64_t> start = ProcessStartTime(::getpid());
    ASSERT_TRUE(start);
    const std::string ended = std::to_string(endedProcess());
    struct Case {
        std::string name;
        bool kept;
    };
    const std::vector<Case> cases = {
        {".a.bmp." + self + "-" + std::to_string(*start) + ".0.tmp", true},       // this process
        {".b.bmp." + self + "-" + std::to_string(*start + 1) + ".0.tmp", false},  // its number, started later
        {".c.bmp." + self + "-" + std::to_string(*start - 1) + ".3.tmp", false},  // its number, started earlier
        {".d.bmp." + ended + "-" + std::to_string(*start) + ".0.tmp", false},     // no such process
        {".e.bmp." + self + ".0.tmp", true},                                      // an older name: the number alone
        {".f.bmp." + self + "-x.0.tmp", true},                                    // not a name of ours
        {".g.bmp." + self + "-.0.tmp", true},
    };
    for (const Case& c : cases) test::WriteBytes(dir / c.name, {'t'});
    RemoveStaleTemporaries(dir.str());
    for (const Case& c : cases) {
        const auto names = dir.names();
        EXPECT_EQ(std::find(names.begin(), names.end(), c.name) != names.end(), c.kept) << c.name;
    }
}

// The start time read from /proc: none for a process that has ended, and a child starts no
// sooner than its parent.
TEST(ProcessStartTime, ReadsTheKernelsStartTime) {
    EXPECT_FALSE(ProcessStartTime(endedProcess()));
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    const auto own = ProcessStartTime(::getpid());
    const auto childs = ProcessStartTime(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(own && childs);
    EXPECT_GE(*childs, *own);
}

// The name a write gives its temporary file is one the clean-up knows: a writer that ends before
// its rename (here a child stopped in its write by a file-size limit) leaves nothing behind it.
TEST(RemoveStaleTemporaries, KnowsTheNamesTheWriterGives) {
    ScratchFolder dir;
    const pid_t child = ::fork();
    if (child == 0) {
        // The child ends at its first write, the temporary file created and not renamed.
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit none {
            0, 0
        };
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &none);
        const std::vector<std::uint8_t> bytes(100, 'p');
        try {
            WriteFileReplacing(dir / "shot.bmp", bytes);
        } catch (...) {}
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    ASSERT_EQ(dir.names().size(), 1u);
    // Its number and its start time.
    EXPECT_EQ(dir.names()[0].rfind(".shot.bmp." + std::to_string(child) + "-", 0), 0u) << dir.names()[0];
    RemoveStaleTemporaries(dir.str());
    EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace grabwell
