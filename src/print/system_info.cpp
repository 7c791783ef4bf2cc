#include "print/system_info.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace grabwell {
namespace {

constexpr const char* kUnknown = "Unknown";
constexpr const char* kNone = "None";

std::optional<UnameFacts> liveUname() {
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    return UnameFacts{u.sysname, u.release, u.machine};
}

std::optional<std::string> liveMeminfo() {
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> liveEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

std::optional<std::string> liveLoginName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name || !*found->pw_name)
        return std::nullopt;
    return std::string(found->pw_name);
}

std::optional<std::string> liveHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name) != 0) return std::nullopt;
    name[HOST_NAME_MAX] = '\0';
    if (!*name) return std::nullopt;
    return std::string(name);
}

ProcessorFacts liveProcessors() {
    // Read once per run, like the facts a program gathers at start.
    static const ProcessorFacts facts = [] {
        long n = ::sysconf(_SC_NPROCESSORS_ONLN);
        const auto u = liveUname();
        return ProcessorFactsFromMachine(u ? u->machine : std::string(),
                                         n > 0 && n <= INT_MAX ? std::int32_t(n) : 1);
    }();
    return facts;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Leading decimal digits of s from pos; the text of the number, or nothing when it is absent
// or beyond an unsigned 32-bit value.
std::optional<std::string> leadingNumber(const std::string& s, std::size_t& pos) {
    std::uint64_t value = 0;
    const std::size_t begin = pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        value = value * 10 + std::uint64_t(s[pos] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        ++pos;
    }
    if (pos == begin) return std::nullopt;
    return std::to_string(value);
}

std::int32_t clampKb(std::uint64_t kb) {
    return kb > std::uint64_t(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : std::int32_t(kb);
}

}  // namespace

SystemSources SystemSources::Live() {
    SystemSources s;
    s.uname = liveUname;
    s.meminfo = liveMeminfo;
    s.env = liveEnv;
    s.loginName = liveLoginName;
    s.hostName = liveHostName;
    s.processors = liveProcessors;
    s.registeredValue = [](const std::string&) { return std::optional<std::string>(); };
    return s;
}

std::string ArchitectureText(std::uint32_t architecture) {
    switch (architecture) {
        case 0: return "Intel Processor Architecture";
        case 1: return "MIPS Processor Architecture";
        case 2: return "DEC ALPHA Processor Architecture";
        case 3: return "PPC Processor Architecture";
        case 0xFFFF: return "Unknown Processor Architecture";
        default: return "";
    }
}

std::string ProcessorTypeText(std::uint32_t architecture, std::uint32_t processorType) {
    if (architecture != 0) return kUnknown;
    switch (processorType) {
        case 386: return "80386";
        case 486: return "80486";
        case 586: return "Pentium";
        default: return kUnknown;
    }
}

ProcessorFacts ProcessorFactsFromMachine(const std::string& machine, std::int32_t count) {
    // The codes a native program is given on each kind of machine.
    ProcessorFacts f;
    f.count = count;
    if (machine == "i386") f.architecture = 0, f.processorType = 386;
    else if (machine == "i486") f.architecture = 0, f.processorType = 486;
    else if (machine == "i586" || machine == "i686") f.architecture = 0, f.processorType = 586;
    else if (machine == "x86_64" || machine == "amd64") f.architecture = 9, f.processorType = 8664;
    else if (machine == "ia64") f.architecture = 6, f.processorType = 2200;
    else if (machine == "aarch64" || machine == "arm64") f.architecture = 12, f.processorType = 0;
    else if (startsWith(machine, "arm")) f.architecture = 5, f.processorType = 0;
    else if (startsWith(machine, "mips")) f.architecture = 1, f.processorType = 4000;
    else if (startsWith(machine, "alpha")) f.architecture = 2, f.processorType = 21064;
    else if (startsWith(machine, "ppc") || startsWith(machine, "powerpc")) f.architecture = 3, f.processorType = 601;
    else f.architecture = 0xFFFF, f.processorType = 0;
    return f;
}

VersionTexts VersionFromRelease(const std::string& release) {
    VersionTexts v;
    std::size_t pos = 0;
    std::string* fields[] = {&v.major, &v.minor, &v.build};
    for (std::string* field : fields) {
        auto number = leadingNumber(release, pos);
        if (!number) break;
        *field = *number;
        if (pos >= release.size() || release[pos] != '.') break;
        ++pos;
    }
    return v;
}

MemoryFigures ParseMeminfo(const std::string& text) {
    MemoryFigures m;
    std::optional<std::uint64_t> total, available, free, swapTotal, swapFree;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon);
        std::size_t pos = line.find_first_not_of(' ', colon + 1);
        if (pos == std::string::npos) continue;
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(line.data() + pos, line.data() + line.size(), value);
        if (ec != std::errc()) continue;
        if (key == "MemTotal") total = value;
        else if (key == "MemAvailable") available = value;
        else if (key == "MemFree") free = value;
        else if (key == "SwapTotal") swapTotal = value;
        else if (key == "SwapFree") swapFree = value;
    }
    m.totalPhys = clampKb(total.value_or(0));
    // What can be had without swapping; kernels before 3.14 only know the free figure.
    m.availPhys = clampKb(available ? *available : free.value_or(0));
    m.totalSwap = clampKb(swapTotal.value_or(0));
    m.availSwap = clampKb(swapFree.value_or(0));
    return m;
}

TSystemInfo::TSystemInfo(SystemSources sources) : sources_(std::move(sources)) {
    const auto u = sources_.uname ? sources_.uname() : std::nullopt;
    platform_ = u && !u->sysname.empty() ? u->sysname : kUnknown;
    if (u) version_ = VersionFromRelease(u->release);

    auto registered = [&](const char* name) {
        auto v = sources_.registeredValue ? sources_.registeredValue(name) : std::nullopt;
        return v ? *v : std::string(kNone);
    };
    regUserName_ = registered("DefName");
    regCompanyName_ = registered("DefCompany");

    processors_ = sources_.processors ? sources_.processors() : ProcessorFacts{};
    architecture_ = ArchitectureText(processors_.architecture);
    processorType_ = ProcessorTypeText(processors_.architecture, processors_.processorType);
}

MemoryFigures TSystemInfo::memory() const {
    auto text = sources_.meminfo ? sources_.meminfo() : std::nullopt;
    return text ? ParseMeminfo(*text) : MemoryFigures{};
}

std::string TSystemInfo::ComputerName() const {
    auto v = sources_.hostName ? sources_.hostName() : std::nullopt;
    return v && !v->empty() ? *v : kUnknown;
}

std::string TSystemInfo::NetworkUserName() const {
    auto v = sources_.loginName ? sources_.loginName() : std::nullopt;
    return v && !v->empty() ? *v : kUnknown;
}

std::string TSystemInfo::SystemDirectory() const { return "/usr/lib"; }

std::string TSystemInfo::WindowsDirectory() const { return "/usr"; }

std::string TSystemInfo::TempDirectory() const {
    auto dir = sources_.env ? sources_.env("TMPDIR") : std::nullopt;
    std::string path = dir && !dir->empty() ? *dir : std::string("/tmp");
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace grabwell
