#include "cli/help_text.h"

namespace grabwell::cli {

std::string HelpText() {
    return "Usage: grabwell-cli render IN OUT [OPTION]...\n"
           "  or:  grabwell-cli sample OUT [W H]\n"
           "  or:  grabwell-cli --help | --version\n"
           "Render a picture through Grabwell's picture pipeline, exactly as the workbench does,\n"
           "or write a generated screenshot-like picture (sample; default 1920 x 1080).\n"
           "\n"
           "IN is any picture the workbench loads (.bmp .gif .jpg .jpeg .ico .emf .wmf .png); OUT is\n"
           "written by its extension as the workbench saves it. Without options OUT equals IN\n"
           "pixel for pixel. Each option is one control of the picture options panel:\n"
           "\n"
           "      --brightness N, --contrast N, --saturate N, --red N, --green N, --blue N\n"
           "                          tone and colour, -255..255\n"
           "      --frame N           frame width, 0..20\n"
           "      --frame-color C     frame colour, 0xBBGGRR\n"
           "      --rotation N        degrees, -180..180; a snapped angle prints 'rotation N'\n"
           "      --resize N          percent, 10..400\n"
           "      --flip-v, --flip-h  mirror top to bottom, left to right\n"
           "      --emboss, --swap, --substitute, --sharpen, --gray, --invert\n"
           "                          the effects of the same names\n"
           "      --color1 C, --color2 C  the colours of --substitute, 0xBBGGRR\n"
           "      --colors N          colour depth: 0 default, 1 black and white, 2 16 colours,\n"
           "                          3 256 colours, 4 15 bits, 5 16 bits, 6 24 bits, 7 32 bits\n"
           "      --size W H          picture area, 16..1280 by 16..1024\n"
           "      --exchange          render at the source size with width and height swapped\n"
           "      --transparent       make white transparent in a GIF\n"
           "      --help              display this help and exit\n"
           "      --version           output version information and exit\n"
           "\n"
           "Exit status:\n"
           " 0  if OK,\n"
           " 1  if there is not enough memory or another failure,\n"
           " 2  if the command line is wrong or a file cannot be read or written,\n"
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
