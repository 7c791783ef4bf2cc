#include "cli/capture_args.h"

#include "files/picture_formats.h"
#include "files/picture_names.h"

namespace grabwell::cli {
namespace {

// The extensions the writer has a format for, as " .gif .jpg ...".
std::string writtenExtensions() {
    std::string list;
    for (const PictureFormat& f : PictureFormats())
        if (f.write) list += std::string(" ") + f.extension;
    return list;
}

void requireWrittenFormat(const std::string& output) {
    const std::string x = LowerAscii(ExtensionOf(output));
    const PictureFormat* format = PictureFormatOf(x);
    if (!format || !format->write) throw UsageError(output + ": the name must end in one of" + writtenExtensions());
}

}  // namespace

CaptureArgs parseCaptureArgs(const std::vector<std::string>& args) {
    CaptureArgs c;
    std::vector<std::string> files;
    std::string areaOption, formatOption;
    auto setArea = [&](const std::string& option, CaptureArea area) {
        if (!areaOption.empty()) throw UsageError(option + ": only one area may be given (" + areaOption + " was)");
        areaOption = option;
        c.area = area;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (parsePictureOption(args, i, c)) continue;
        if (a == "--desktop") {
            setArea(a, CaptureArea::Desktop);
        } else if (a == "--window") {
            setArea(a, CaptureArea::Window);
        } else if (a == "--client") {
            setArea(a, CaptureArea::Client);
        } else if (a == "--monitor") {
            setArea(a, CaptureArea::Monitor);
            c.monitor = rangedValue(a, optionValue(args, i, a), kMonitorRange);
        } else if (a == "--rectangle") {
            setArea(a, CaptureArea::Rectangle);
            const int x = rangedValue(a, optionValue(args, i, a), kCoordinateRange);
            const int y = rangedValue(a, optionValue(args, i, a), kCoordinateRange);
            const int w = rangedValue(a, optionValue(args, i, a), kSideRange);
            const int h = rangedValue(a, optionValue(args, i, a), kSideRange);
            c.rectangle = Rect::FromSize(x, y, w, h);
        } else if (a == "--pointer") {
            c.pointer = true;
        } else if (a == "--delay") {
            c.delayMs = rangedValue(a, optionValue(args, i, a), kDelayRange);
        } else if (a == "--format") {
            formatOption = LowerAscii(optionValue(args, i, a));
            if (formatOption != "png" && formatOption != "bmp")
                throw UsageError("--format: '" + formatOption + "' is neither png nor bmp");
            c.format = "." + formatOption;
        } else if (a.size() > 1 && a[0] == '-') {
            throw UsageError("unknown option: " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 1) throw UsageError("capture needs one output file (or - for standard output)");
    c.output = files[0];
    if (c.toStandardOutput()) return c;
    if (!formatOption.empty()) throw UsageError("--format goes only with - (a file's format follows its extension)");
    requireWrittenFormat(c.output);
    return c;
}

}  // namespace grabwell::cli
