#pragma once
// The arguments of `grabwell-cli render IN OUT [options]`: one option per picture control.
#include <string>
#include <vector>

#include "cli/picture_args.h"

namespace grabwell::cli {

struct RenderArgs : PictureArgs {
    std::string input, output;
    bool exchange = false;  // --exchange: source width and height swapped, as for quarter turns
};

// Parses the arguments after "render"; throws UsageError with a one-line message.
RenderArgs parseRenderArgs(const std::vector<std::string>& args);

extern const char* const kRenderUsage;

}  // namespace grabwell::cli
