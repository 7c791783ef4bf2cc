#include "cli/render_args.h"

namespace grabwell::cli {

const char* const kRenderUsage =
    "usage: grabwell-cli render IN OUT [--brightness N] [--contrast N] [--saturate N] [--red N]\n"
    "         [--green N] [--blue N]            (-255..255)\n"
    "         [--frame N (0..20)] [--frame-color 0xBBGGRR] [--rotation N (-180..180)]\n"
    "         [--resize N (10..400)] [--flip-v] [--flip-h] [--emboss] [--swap] [--substitute]\n"
    "         [--sharpen] [--gray] [--invert] [--color1 0xBBGGRR] [--color2 0xBBGGRR]\n"
    "         [--colors N (0..7)] [--size W H (16..1280, 16..1024)] [--exchange] [--transparent]\n"
    "       grabwell-cli capture OUT [--desktop | --monitor N | --window | --client\n"
    "         | --rectangle X Y W H] [--pointer] [--delay MS] [--format png|bmp]\n"
    "         [the picture options of render but --exchange]\n"
    "       grabwell-cli sample OUT [W H]\n";

RenderArgs parseRenderArgs(const std::vector<std::string>& args) {
    RenderArgs r;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (parsePictureOption(args, i, r)) continue;
        if (a == "--exchange") {
            r.exchange = true;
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
