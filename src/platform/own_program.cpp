#include "platform/own_program.h"

namespace grabwell {

std::filesystem::path OwnProgramFile() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace grabwell
