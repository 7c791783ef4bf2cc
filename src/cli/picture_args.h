#pragma once
// What render and capture share on the command line: one option per picture control, the size
// request and the transparent mark, and the number reading behind them.
#include <cstddef>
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

struct PictureArgs {
    PictureOptions options;
    bool explicitSize = false;  // --size W H: the wanted size of the picture area
    int width = 0, height = 0;
    bool transparent = false;  // --transparent: write the transparent mark where the format has one
};

// The sizes --size accepts: those the resize button's edits accept.
constexpr ValueRange kExplicitWidthRange{16, 1280};
constexpr ValueRange kExplicitHeightRange{16, 1024};

// When args[i] is a picture option, stores it (and its values, moving i past them) and returns
// true; false for any other argument. Throws UsageError for a missing or bad value.
bool parsePictureOption(const std::vector<std::string>& args, std::size_t& i, PictureArgs& into);

// The next value of `option` (args[i] or an earlier argument), moving i to it; throws
// UsageError when there is none.
const std::string& optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& option);

// A number within the range, or UsageError naming the option.
int rangedValue(const std::string& option, const std::string& text, ValueRange range);

// Parses a decimal integer (optional sign) or a 0x-prefixed hexadecimal one; false when the
// whole text is not such a number or it does not fit into 32 bits.
bool parseInteger(const std::string& text, long long& value);

}  // namespace grabwell::cli
