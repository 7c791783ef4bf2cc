#include "platform/x11/arrow_cursor.h"

namespace grabwell::x11 {
namespace {

// 'B' black outline, 'W' white fill, ' ' transparent (the mask).
constexpr const char* kArrow[kArrowHeight] = {
    "B           ",
    "BB          ",
    "BWB         ",
    "BWWB        ",
    "BWWWB       ",
    "BWWWWB      ",
    "BWWWWWB     ",
    "BWWWWWWB    ",
    "BWWWWWWWB   ",
    "BWWWWWWWWB  ",
    "BWWWWWWWWWB ",
    "BWWWWWWBBBBB",
    "BWWWBWWB    ",
    "BWWBBWWB    ",
    "BWB  BWWB   ",
    "BB   BWWB   ",
    "B     BWWB  ",
    "      BWWB  ",
    "       BB   ",
};

}  // namespace

void DrawArrowCursor(Bitmap& picture, int x, int y) {
    for (int row = 0; row < kArrowHeight; ++row)
        for (int col = 0; col < kArrowWidth; ++col) {
            const char c = kArrow[row][col];
            if (c != ' ') picture.setPixel(x + col, y + row, c == 'B' ? clBlack : clWhite);
        }
}

}  // namespace grabwell::x11
