#include "cli/help_text.h"

namespace grabwell::cli {

std::string HelpText() {
    return "Usage: grabwell-cli render IN OUT [OPTION]...\n"
           "  or:  grabwell-cli capture OUT [AREA] [--pointer] [--delay MS] [OPTION]...\n"
           "  or:  grabwell-cli sample OUT [W H]\n"
           "  or:  grabwell-cli --help | --version\n"
           "Render a picture through Grabwell's picture pipeline, exactly as the workbench does,\n"
           "capture the X11 screen through the grab and the pipeline of the resident program, or\n"
           "write a generated screenshot-like picture (sample; default 1920 x 1080).\n"
           "\n"
           "IN is any picture the workbench loads (.bmp .gif .jpg .jpeg .ico .emf .wmf .png); OUT is\n"
           "written by its extension as the workbench saves it (.gif .jpg .jpeg .bmp .emf .wmf .png).\n"
           "For capture, OUT - writes a PNG to standard output, or a BMP with --format bmp.\n"
           "\n"
           "Capture takes one AREA (default --desktop):\n"
           "      --desktop           the whole desktop, every monitor\n"
           "      --monitor N         monitor N of the system's list, 1 the primary one\n"
           "      --window            the active window with its frame; the whole desktop when\n"
           "                          no window is active\n"
           "      --client            the active window's client area (no frame)\n"
           "      --rectangle X Y W H  W x H pixels from X, Y of the desktop; outside it, black\n"
           "  and further:\n"
           "      --pointer           draw the arrow pointer where the pointer is\n"
           "      --delay MS          wait MS milliseconds (0..3600000) before the grab\n"
           "      --format png|bmp    the format of OUT -; default png\n"
           "\n"
           "Without options a render's OUT equals IN, and a capture's OUT the screen, pixel for\n"
           "pixel. Each option is one control of the picture options panel; a capture turned by\n"
           "about a quarter has its sides exchanged, as the resident program renders it:\n"
           "\n"
           "      --brightness N, --contrast N, --saturate N, --red N, --green N, --blue N\n"
           "                          tone and colour, -255..255\n"
           "      --frame N           frame width, 0..20\n"
           "      --frame-color C     frame colour, 0xBBGGRR\n"
           "      --rotation N        degrees, -180..180; a snapped angle prints\n"
           "                          'rotation N' (render only)\n"
           "      --resize N          percent, 10..400\n"
           "      --flip-v, --flip-h  mirror top to bottom, left to right\n"
           "      --emboss, --swap, --substitute, --sharpen, --gray, --invert\n"
           "                          the effects of the same names\n"
           "      --color1 C, --color2 C  the colours of --substitute, 0xBBGGRR\n"
           "      --colors N          colour depth: 0 default, 1 black and white, 2 16 colours,\n"
           "                          3 256 colours, 4 15 bits, 5 16 bits, 6 24 bits, 7 32 bits\n"
           "      --size W H          picture area, 16..1280 by 16..1024\n"
           "      --exchange          render at the source size with width and height swapped\n"
           "                          (render only)\n"
           "      --transparent       make white transparent in a GIF\n"
           "      --help              display this help and exit\n"
           "      --version           output version information and exit\n"
           "\n"
           "Exit status:\n"
           " 0  if OK,\n"
           " 1  if there is not enough memory, the display cannot be opened, or another failure,\n"
           " 2  if the command line is wrong (a monitor the system lacks included) or a file\n"
           "    cannot be read or written,\n"
           " 3  if the GIF codec refuses a picture.\n"
           "\n"
           "The resident screen-capture program is grabwell(1).\n";
}

std::string VersionText() { return "grabwell-cli (Grabwell) " GRABWELL_VERSION "\n"; }

std::string InfoOptionText(const std::string& argument) {
    if (argument == "--help") return HelpText();
    if (argument == "--version") return VersionText();
    return {};
}

}  // namespace grabwell::cli
