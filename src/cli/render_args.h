#pragma once
// The arguments of `grabwell-cli render IN OUT [options]`: one option per picture control.
#include <stdexcept>
#include <string>
#include <vector>

#include "render/picture_options.h"

namespace grabwell::cli {

// A bad command line: unknown option, missing or malformed value, value outside its range.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RenderArgs {
    std::string input, output;
    PictureOptions options;
    bool explicitSize = false;  // --size W H: the wanted size of the picture area
    int width = 0, height = 0;
    bool exchange = false;      // --exchange: source width and height swapped, as for quarter turns
    bool transparent = false;   // --transparent: write the transparent mark where the format has one
};

// The sizes --size accepts: those the resize button's edits accept.
constexpr ValueRange kExplicitWidthRange{16, 1280};
constexpr ValueRange kExplicitHeightRange{16, 1024};

// Parses the arguments after "render"; throws UsageError with a one-line message.
RenderArgs parseRenderArgs(const std::vector<std::string>& args);

// Parses a decimal integer (optional sign) or a 0x-prefixed hexadecimal one; false when the
// whole text is not such a number or it does not fit into 32 bits.
bool parseInteger(const std::string& text, long long& value);

extern const char* const kRenderUsage;

}  // namespace grabwell::cli
