#include "cli/picture_args.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace grabwell::cli {

bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* start = text.c_str() + (hex ? 2 : 0);
    if (hex && (*start == '-' || *start == '+')) return false;
    if (*start == ' ' || *start == '\t') return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(start, &end, hex ? 16 : 10);
    if (errno != 0 || end == start || *end != '\0') return false;
    if (v < INT32_MIN || v > 0xFFFFFFFFLL) return false;
    value = v;
    return true;
}

int rangedValue(const std::string& option, const std::string& text, ValueRange range) {
    long long v = 0;
    if (!parseInteger(text, v)) throw UsageError(option + ": not a number: '" + text + "'");
    if (v < range.min || v > range.max)
        throw UsageError(option + ": " + text + " is outside " + std::to_string(range.min) + ".." +
                         std::to_string(range.max));
    return int(v);
}

const std::string& optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& option) {
    if (i + 1 >= args.size()) throw UsageError(option + ": a value is missing");
    return args[++i];
}

namespace {

TColor colourValue(const std::string& option, const std::string& text) {
    long long v = 0;
    if (!parseInteger(text, v)) throw UsageError(option + ": not a colour: '" + text + "'");
    if (v < kColourRange.min || v > kColourRange.max)
        throw UsageError(option + ": " + text + " is outside 0x000000..0xFFFFFF");
    return TColor(v);
}

// The option tables, each entry naming the field it sets: built once, not on every argument.
template <typename T>
struct Option {
    std::string_view name;
    T PictureOptions::*field;
};
constexpr Option<bool> kSwitches[] = {
    {"--flip-v", &PictureOptions::flipVertical},
    {"--flip-h", &PictureOptions::flipHorizontal},
    {"--emboss", &PictureOptions::emboss},
    {"--swap", &PictureOptions::swapColors},
    {"--substitute", &PictureOptions::substituteColor},
    {"--sharpen", &PictureOptions::sharpen},
    {"--gray", &PictureOptions::grayScale},
    {"--invert", &PictureOptions::invert},
};
struct Number : Option<int> {
    ValueRange range;
};
constexpr Number kNumbers[] = {
    {{"--brightness", &PictureOptions::brightness}, kToneRange},
    {{"--contrast", &PictureOptions::contrast}, kToneRange},
    {{"--saturate", &PictureOptions::saturation}, kToneRange},
    {{"--red", &PictureOptions::red}, kToneRange},
    {{"--green", &PictureOptions::green}, kToneRange},
    {{"--blue", &PictureOptions::blue}, kToneRange},
    {{"--frame", &PictureOptions::frame}, kFrameRange},
    {{"--rotation", &PictureOptions::rotation}, kRotationRange},
    {{"--resize", &PictureOptions::resize}, kResizeRange},
    {{"--colors", &PictureOptions::colorDepth}, kDepthRange},
};
constexpr Option<TColor> kColours[] = {{"--frame-color", &PictureOptions::frameColor},
                                       {"--color1", &PictureOptions::color1},
                                       {"--color2", &PictureOptions::color2}};

template <typename Entry, std::size_t N>
const Entry* find(const Entry (&table)[N], const std::string& option) {
    for (const Entry& e : table)
        if (e.name == option) return &e;
    return nullptr;
}

}  // namespace

bool parsePictureOption(const std::vector<std::string>& args, std::size_t& i, PictureArgs& into) {
    PictureOptions& o = into.options;
    const std::string& a = args[i];
    if (auto* s = find(kSwitches, a)) {
        o.*s->field = true;
    } else if (auto* n = find(kNumbers, a)) {
        o.*n->field = rangedValue(a, optionValue(args, i, a), n->range);
    } else if (auto* c = find(kColours, a)) {
        o.*c->field = colourValue(a, optionValue(args, i, a));
    } else if (a == "--transparent") {
        into.transparent = true;
    } else if (a == "--size") {
        into.width = rangedValue(a, optionValue(args, i, a), kExplicitWidthRange);
        into.height = rangedValue(a, optionValue(args, i, a), kExplicitHeightRange);
        into.explicitSize = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace grabwell::cli
