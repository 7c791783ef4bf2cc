#include "print/system_info.h"

#include <gtest/gtest.h>

#include <map>

namespace grabwell {
namespace {

TEST(SystemInfo, ArchitectureAndProcessorTables) {
    struct Case { std::uint32_t arch, type; const char* architecture; const char* processor; };
    const Case cases[] = {
        {0, 386, "Intel Processor Architecture", "80386"},
        {0, 486, "Intel Processor Architecture", "80486"},
        {0, 586, "Intel Processor Architecture", "Pentium"},
        {0, 686, "Intel Processor Architecture", "Unknown"},
        {1, 586, "MIPS Processor Architecture", "Unknown"},
        {2, 0, "DEC ALPHA Processor Architecture", "Unknown"},
        {3, 0, "PPC Processor Architecture", "Unknown"},
        {0xFFFF, 0, "Unknown Processor Architecture", "Unknown"},
        {6, 586, "", "Unknown"},
        {9, 8664, "", "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArchitectureText(c.arch), c.architecture) << c.arch;
        EXPECT_EQ(ProcessorTypeText(c.arch, c.type), c.processor) << c.arch << "/" << c.type;
    }
}

TEST(SystemInfo, MachineNamesMapOntoArchitectureCodes) {
    struct Case { const char* machine; std::uint32_t arch, type; };
    const Case cases[] = {{"i386", 0, 386}, {"i486", 0, 486}, {"i686", 0, 586}, {"x86_64", 9, 8664},
                          {"aarch64", 12, 0}, {"armv7l", 5, 0}, {"mips64", 1, 4000},
                          {"ppc64le", 3, 601}, {"riscv64", 0xFFFF, 0}, {"", 0xFFFF, 0}};
    for (const auto& c : cases) {
        const auto f = ProcessorFactsFromMachine(c.machine, 4);
        EXPECT_EQ(f.architecture, c.arch) << c.machine;
        EXPECT_EQ(f.processorType, c.type) << c.machine;
        EXPECT_EQ(f.count, 4);
    }
}

TEST(SystemInfo, KernelReleaseNumbers) {
    struct Case { const char* release; const char* major; const char* minor; const char* build; };
    const Case cases[] = {
        {"6.1.0-18-amd64", "6", "1", "0"},
        {"5.15.90.1-microsoft-standard-WSL2", "5", "15", "90"},
        {"4.19", "4", "19", "Unknown"},
        {"06.010.3", "6", "10", "3"},
        {"", "Unknown", "Unknown", "Unknown"},
        {"x.1.2", "Unknown", "Unknown", "Unknown"},
        {"4294967295.4294967296.1", "4294967295", "Unknown", "Unknown"},
    };
    for (const auto& c : cases) {
        const auto v = VersionFromRelease(c.release);
        EXPECT_EQ(v.major, c.major) << c.release;
        EXPECT_EQ(v.minor, c.minor) << c.release;
        EXPECT_EQ(v.build, c.build) << c.release;
    }
}

TEST(SystemInfo, MeminfoFigures) {
    auto m = ParseMeminfo(
        "MemTotal:         262144 kB\n"
        "MemFree:           10000 kB\n"
        "MemAvailable:     120000 kB\n"
        "Buffers:            1234 kB\n"
        "SwapTotal:       2097148 kB\n"
        "SwapFree:        2000000 kB\n");
    EXPECT_EQ(m.totalPhys, 262144);  // 256 MB
    EXPECT_EQ(m.availPhys, 120000);
    EXPECT_EQ(m.totalSwap, 2097148);
    EXPECT_EQ(m.availSwap, 2000000);

    m = ParseMeminfo("MemTotal: 9999999999999 kB\nMemFree: 512 kB\n");  // no MemAvailable, no swap
    EXPECT_EQ(m.totalPhys, 2147483647);
    EXPECT_EQ(m.availPhys, 512);
    EXPECT_EQ(m.totalSwap, 0);
    EXPECT_EQ(m.availSwap, 0);

    m = ParseMeminfo("garbage\nMemTotal: lots kB\n");
    EXPECT_EQ(m.totalPhys, 0);
}

SystemSources silentSources() {
    SystemSources s;
    s.uname = [] { return std::optional<UnameFacts>(); };
    s.meminfo = [] { return std::optional<std::string>(); };
    s.env = [](const std::string&) { return std::optional<std::string>(); };
    s.loginName = [] { return std::optional<std::string>(); };
    s.hostName = [] { return std::optional<std::string>(""); };
    s.processors = [] { return ProcessorFactsFromMachine("weird", 1); };
    s.registeredValue = [](const std::string&) { return std::optional<std::string>(); };
    return s;
}

TEST(SystemInfo, FallbacksWhenNothingAnswers) {
    const TSystemInfo info(silentSources());
    EXPECT_EQ(info.NetworkUserName(), "Unknown");
    EXPECT_EQ(info.ComputerName(), "Unknown");
    EXPECT_EQ(info.Platform(), "Unknown");
    EXPECT_EQ(info.MajorVersion(), "Unknown");
    EXPECT_EQ(info.MinorVersion(), "Unknown");
    EXPECT_EQ(info.BuildNumber(), "Unknown");
    EXPECT_EQ(info.RegUserName(), "None");
    EXPECT_EQ(info.RegCompanyName(), "None");
    EXPECT_EQ(info.TempDirectory(), "/tmp/");
    EXPECT_EQ(info.TotalPhysMemory(), 0);
    EXPECT_EQ(info.AvailPhysMemory(), 0);
    EXPECT_EQ(info.Architecture(), "Unknown Processor Architecture");
    EXPECT_EQ(info.ProcessorType(), "Unknown");

    TSystemInfo empty{SystemSources{}};  // no sources at all: same answers, no crash
    EXPECT_EQ(empty.NetworkUserName(), "Unknown");
    EXPECT_EQ(empty.TempDirectory(), "/tmp/");
}

TEST(SystemInfo, FactsFromTheSources) {
    SystemSources s = silentSources();
    int meminfoReads = 0;
    std::map<std::string, std::string> env{{"TMPDIR", "/var/tmp"}};
    s.uname = [] { return std::optional<UnameFacts>(UnameFacts{"Linux", "6.1.0-18-amd64", "i686"}); };
    s.meminfo = [&] {
        ++meminfoReads;
        return std::optional<std::string>("MemTotal: " + std::to_string(1000 * meminfoReads) + " kB\n");
    };
    s.env = [&](const std::string& name) {
        auto it = env.find(name);
        return it == env.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    };
    s.loginName = [] { return std::optional<std::string>("alice"); };
    s.hostName = [] { return std::optional<std::string>("a-rather-long-host-name.example.org"); };
    s.processors = [] { return ProcessorFactsFromMachine("i686", 2); };
    s.registeredValue = [](const std::string& name) {
        return name == "DefName" ? std::optional<std::string>("Alice") : std::optional<std::string>();
    };
    const TSystemInfo info(s);
    EXPECT_EQ(info.Platform(), "Linux");
    EXPECT_EQ(info.MajorVersion(), "6");
    EXPECT_EQ(info.MinorVersion(), "1");
    EXPECT_EQ(info.BuildNumber(), "0");
    EXPECT_EQ(info.NetworkUserName(), "alice");
    EXPECT_EQ(info.ComputerName(), "a-rather-long-host-name.example.org");
    EXPECT_EQ(info.RegUserName(), "Alice");
    EXPECT_EQ(info.RegCompanyName(), "None");
    EXPECT_EQ(info.NumberOfProcessors(), 2);
    EXPECT_EQ(info.Architecture(), "Intel Processor Architecture");
    EXPECT_EQ(info.ProcessorType(), "Pentium");
    EXPECT_EQ(info.TempDirectory(), "/var/tmp/");
    env["TMPDIR"] = "/scratch/";
    EXPECT_EQ(info.TempDirectory(), "/scratch/");
    env["TMPDIR"] = "";
    EXPECT_EQ(info.TempDirectory(), "/tmp/");
    // Memory is asked afresh at every read.
    EXPECT_EQ(info.TotalPhysMemory(), 1000);
    EXPECT_EQ(info.TotalPhysMemory(), 2000);
}

TEST(SystemInfo, ThisMachineAnswers) {
    const TSystemInfo info;
    EXPECT_EQ(info.Platform(), "Linux");
    EXPECT_NE(info.MajorVersion(), "Unknown");
    EXPECT_GT(info.TotalPhysMemory(), 0);
    EXPECT_GE(info.TotalPhysMemory(), info.AvailPhysMemory());
    EXPECT_GE(info.NumberOfProcessors(), 1);
    EXPECT_EQ(info.TempDirectory().back(), '/');
    EXPECT_FALSE(info.ComputerName().empty());
}

}  // namespace
}  // namespace grabwell
