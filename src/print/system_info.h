#pragma once
// Facts about the machine, the user and the operating system, as the workbench reads them
// (user and computer names for the footer, memory for the status bar, the temporary folder).
//
// Every fact comes through SystemSources, so tests can hand in a uname result, a meminfo text
// and an environment; SystemSources::Live() asks this Linux machine.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace grabwell {

struct UnameFacts {
    std::string sysname;  // "Linux"
    std::string release;  // "6.1.0-18-amd64"
    std::string machine;  // "x86_64"
};

// The processor facts in the numbering the architecture tables use.
struct ProcessorFacts {
    std::int32_t count = 0;
    std::uint32_t architecture = 0xFFFF;  // 0 Intel, 1 MIPS, 2 Alpha, 3 PPC, 0xFFFF unknown, ...
    std::uint32_t processorType = 0;      // 386, 486, 586, ...
};

struct SystemSources {
    std::function<std::optional<UnameFacts>()> uname;
    std::function<std::optional<std::string>()> meminfo;  // the text of /proc/meminfo
    std::function<std::optional<std::string>(const std::string&)> env;
    std::function<std::optional<std::string>()> loginName;
    std::function<std::optional<std::string>()> hostName;
    std::function<ProcessorFacts()> processors;
    // The registered owner's values ("DefName", "DefCompany"); Linux keeps no such record,
    // so the live source has none and the names read "None".
    std::function<std::optional<std::string>(const std::string&)> registeredValue;

    static SystemSources Live();
};

// Architecture code to text; codes outside the table give an empty text.
std::string ArchitectureText(std::uint32_t architecture);
// Processor type text: only the Intel architecture names its types.
std::string ProcessorTypeText(std::uint32_t architecture, std::uint32_t processorType);
// The architecture code and processor type this uname machine name stands for.
ProcessorFacts ProcessorFactsFromMachine(const std::string& machine, std::int32_t count);

// The first three numbers of a kernel release ("6.1.0-18-amd64" -> 6, 1, 0) as decimal texts;
// a number that is missing reads "Unknown".
struct VersionTexts {
    std::string major = "Unknown", minor = "Unknown", build = "Unknown";
};
VersionTexts VersionFromRelease(const std::string& release);

// The four memory figures in KB (a 32-bit integer; 0 when /proc/meminfo lacks the figure).
struct MemoryFigures {
    std::int32_t totalPhys = 0, availPhys = 0, totalSwap = 0, availSwap = 0;
};
MemoryFigures ParseMeminfo(const std::string& text);

class TSystemInfo {
public:
    explicit TSystemInfo(SystemSources sources = SystemSources::Live());

    // Taken when the program starts (processors) or when the component is created.
    std::int32_t NumberOfProcessors() const { return processors_.count; }
    const std::string& Architecture() const { return architecture_; }
    const std::string& ProcessorType() const { return processorType_; }
    const std::string& RegUserName() const { return regUserName_; }
    const std::string& RegCompanyName() const { return regCompanyName_; }
    const std::string& MajorVersion() const { return version_.major; }
    const std::string& MinorVersion() const { return version_.minor; }
    const std::string& BuildNumber() const { return version_.build; }
    const std::string& Platform() const { return platform_; }

    // Asked afresh at every read.
    std::int32_t TotalPhysMemory() const { return memory().totalPhys; }
    std::int32_t AvailPhysMemory() const { return memory().availPhys; }
    std::int32_t TotalSwapMemory() const { return memory().totalSwap; }
    std::int32_t AvailSwapMemory() const { return memory().availSwap; }
    std::string ComputerName() const;
    std::string NetworkUserName() const;
    std::string SystemDirectory() const;
    std::string WindowsDirectory() const;
    std::string TempDirectory() const;  // always ends with "/"

private:
    MemoryFigures memory() const;

    SystemSources sources_;
    ProcessorFacts processors_;
    std::string architecture_, processorType_;
    std::string regUserName_, regCompanyName_;
    VersionTexts version_;
    std::string platform_;
};

}  // namespace grabwell
