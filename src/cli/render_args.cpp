#include "cli/render_args.h"

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <map>

namespace grabwell::cli {

const char* const kRenderUsage =
    "usage: grabwell-cli render IN OUT [--brightness N] [--contrast N] [--saturate N] [--red N]\n"
    "         [--green N] [--blue N]            (-255..255)\n"
    "         [--frame N (0..20)] [--frame-color 0xBBGGRR] [--rotation N (-180..180)]\n"
    "         [--resize N (10..400)] [--flip-v] [--flip-h] [--emboss] [--swap] [--substitute]\n"
    "         [--sharpen] [--gray] [--invert] [--color1 0xBBGGRR] [--color2 0xBBGGRR]\n"
    "         [--colors N (0..7)] [--size W H (16..1280, 16..1024)] [--exchange] [--transparent]\n"
    "       grabwell-cli sample OUT [W H]\n";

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

namespace {

int rangedValue(const std::string& option, const std::string& text, ValueRange range) {
    long long v = 0;
    if (!parseInteger(text, v)) throw UsageError(option + ": not a number: '" + text + "'");
    if (v < range.min || v > range.max)
        throw UsageError(option + ": " + text + " is outside " + std::to_string(range.min) + ".." +
                         std::to_string(range.max));
    return int(v);
}

TColor colourValue(const std::string& option, const std::string& text) {
    long long v = 0;
    if (!parseInteger(text, v)) throw UsageError(option + ": not a colour: '" + text + "'");
    if (v < kColourRange.min || v > kColourRange.max)
        throw UsageError(option + ": " + text + " is outside 0x000000..0xFFFFFF");
    return TColor(v);
}

}  // namespace

RenderArgs parseRenderArgs(const std::vector<std::string>& args) {
    RenderArgs r;
    PictureOptions& o = r.options;
    const std::map<std::string, bool*> switches = {
        {"--flip-v", &o.flipVertical}, {"--flip-h", &o.flipHorizontal}, {"--emboss", &o.emboss},
        {"--swap", &o.swapColors},     {"--substitute", &o.substituteColor}, {"--sharpen", &o.sharpen},
        {"--gray", &o.grayScale},      {"--invert", &o.invert},          {"--exchange", &r.exchange},
        {"--transparent", &r.transparent},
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

    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const std::string& option) -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(option + ": a value is missing");
            return args[++i];
        };
        if (auto s = switches.find(a); s != switches.end()) {
            *s->second = true;
        } else if (auto n = numbers.find(a); n != numbers.end()) {
            *n->second.first = rangedValue(a, value(a), n->second.second);
        } else if (auto c = colours.find(a); c != colours.end()) {
            *c->second = colourValue(a, value(a));
        } else if (a == "--size") {
            r.width = rangedValue(a, value(a), kExplicitWidthRange);
            r.height = rangedValue(a, value(a), kExplicitHeightRange);
            r.explicitSize = true;
        } else if (a.size() > 1 && a[0] == '-') {
            throw UsageError("unknown option: " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) throw UsageError("render needs an input and an output file");
    r.input = files[0];
    r.output = files[1];
    return r;
}

}  // namespace grabwell::cli
