#pragma once
// The arguments of `grabwell-cli capture OUT [area] [--pointer] [--delay MS] [--format F]
// [picture options]`.
#include <string>
#include <vector>

#include "base/geometry.h"
#include "cli/picture_args.h"

namespace grabwell::cli {

enum class CaptureArea { Desktop, Monitor, Window, Client, Rectangle };

struct CaptureArgs : PictureArgs {
    std::string output;           // a file, or "-" for standard output
    std::string format = ".png";  // the format written to standard output (--format)
    CaptureArea area = CaptureArea::Desktop;
    int monitor = 0;       // --monitor N: 1 for the first monitor of the system's list
    Rect rectangle;        // --rectangle X Y W H, in screen coordinates
    bool pointer = false;  // --pointer: the arrow drawn where the pointer is
    int delayMs = 0;       // --delay MS: waited before the grab
    bool toStandardOutput() const { return output == "-"; }
};

constexpr ValueRange kMonitorRange{1, 64};
constexpr ValueRange kCoordinateRange{-32768, 32767};  // the X protocol's coordinates
constexpr ValueRange kSideRange{1, 32767};
constexpr ValueRange kDelayRange{0, 3600000};  // one hour

// Parses the arguments after "capture"; throws UsageError with a one-line message. OUT must
// name a format the picture writer writes; --format (png or bmp) goes only with "-".
CaptureArgs parseCaptureArgs(const std::vector<std::string>& args);

}  // namespace grabwell::cli
