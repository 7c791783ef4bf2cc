// Fuzz target: any bytes as grabwell-cli's arguments (separated by NUL bytes; the first picks
// render or capture). A usage error or parsed arguments, never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "cli/capture_args.h"
#include "cli/render_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += char(data[i]);
    }
    const bool capture = !args.front().empty() && (args.front()[0] & 1);
    args.erase(args.begin());
    try {
        if (capture) grabwell::cli::parseCaptureArgs(args);
        else grabwell::cli::parseRenderArgs(args);
    } catch (const grabwell::cli::UsageError&) {
    }
    return 0;
}
