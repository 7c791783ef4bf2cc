#include "files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
    EXPECT_EQ(dir.names()[0].rfind(".shot.bmp." + std::to_string(child) + ".", 0), 0u) << dir.names()[0];
    RemoveStaleTemporaries(dir.str());
    EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace grabwell
