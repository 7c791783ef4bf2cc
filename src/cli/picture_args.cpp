#include "cli/picture_args.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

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

}  // namespace

bool parsePictureOption(const std::vector<std::string>& args, std::size_t& i, PictureArgs& into) {
    PictureOptions& o = into.options;
    const std::map<std::string, bool*> switches = {
        {"--flip-v", &o.flipVertical},
        {"--flip-h", &o.flipHorizontal},
        {"--emboss", &o.emboss},
        {"--swap", &o.swapColors},
        {"--substitute", &o.substituteColor},
        {"--sharpen", &o.sharpen},
        {"--gray", &o.grayScale},
        {"--invert", &o.invert},
        {"--transparent", &into.transparent},
    };
    const std::map<std::string, std::pair<int*, ValueRange>> numbers = {
        {"--brightness", {&o.brightness, kToneRange}}, {"--contrast", {&o.contrast, kToneRange}},
        {"--saturate", {&o.saturation, kToneRange}},   {"--red", {&o.red, kToneRange}},
        {"--green", {&o.green, kToneRange}},           {"--blue", {&o.blue, kToneRange}},
        {"--frame", {&o.frame, kFrameRange}},          {"--rotation", {&o.rotation, kRotationRange}},
        {"--resize", {&o.resize, kResizeRange}},       {"--colors", {&o.colorDepth, kDepthRange}},
    };
    const std::map<std::string, TColor*> colours = {
        {"--frame-color", &o.frameColor}, {"--color1", &o.color1}, {"--color2", &o.color2}};

    const std::string& a = args[i];
    if (auto s = switches.find(a); s != switches.end()) {
        *s->second = true;
    } else if (auto n = numbers.find(a); n != numbers.end()) {
        *n->second.first = rangedValue(a, optionValue(args, i, a), n->second.second);
    } else if (auto c = colours.find(a); c != colours.end()) {
        *c->second = colourValue(a, optionValue(args, i, a));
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
