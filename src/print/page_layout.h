#pragma once
// Where one printed copy puts the picture and the footer lines: pure arithmetic over the
// printer's and the screen's numbers, all in printer dots unless said otherwise.
#include <cstdint>
#include <vector>

namespace grabwell {

enum class SizingMode { PicturePercent, PagePercent };  // RadioButton8 / RadioButton6
enum class FooterLine { DateTime, UserInfo, FooterText };

// The three footer boxes: CheckBox7, CheckBox8, CheckBox9.
struct FooterSwitches {
    bool dateTime = true;
    bool userInfo = false;
    bool footerText = false;
};

struct PageLayoutInput {
    std::int32_t pictureWidth = 0, pictureHeight = 0;  // displayed picture, screen pixels
    std::int32_t Rx = 0, Ry = 0;                      // printer dots per inch
    std::int32_t Sx = 0, Sy = 0;                      // screen pixels per inch
    std::int32_t PW = 0, PH = 0;                      // printable area of the page
    std::int32_t TH = 0;                              // height of "X" in the footer font
    FooterSwitches footer;
    bool keepProportion = true;                       // CheckBox6
    SizingMode sizing = SizingMode::PicturePercent;
    std::int32_t picturePercent = 100;                // UpDown1, 10..400
    std::int32_t pagePercent = 100;                   // UpDown5, 10..100
    std::int32_t alignment = 0;                       // ComboBox3 index 0..4
};

struct FooterLinePlacement {
    FooterLine line;
    std::int32_t left;
    std::int32_t top;
    friend bool operator==(const FooterLinePlacement&, const FooterLinePlacement&) = default;
};

struct PageLayout {
    std::int32_t fx = 0, fy = 0;  // printer dots per screen pixel
    std::int32_t m = 0;           // footer lines reserved, 1..4
    std::int32_t PA = 0;          // height left for the picture
    std::int32_t W = 0, H = 0;    // picture size on paper
    std::int32_t L = 0, T = 0;    // picture's left and top edge
    std::vector<FooterLinePlacement> footerLines;  // only the lines that are on, in order
};

// Rounded ratio plus one: 600 dpi over a 96 dpi screen gives 7, not 6. A screen resolution
// that is not positive has no ratio and is an error (std::invalid_argument).
std::int32_t ScaleFactor(std::int32_t printerDpi, std::int32_t screenDpi);

// One line is always reserved, plus one per footer line that is on.
std::int32_t FooterLineCount(const FooterSwitches& footer);

// Shrinks W x H into PW x PA: keeping proportion, first the width, then (with the new values)
// the height; otherwise each direction on its own.
void FitToPage(std::int32_t& W, std::int32_t& H, std::int32_t PW, std::int32_t PA, bool keepProportion);

// Left and top edge for an alignment index: 0 centred, 1 top left, 2 top right,
// 3 bottom left, 4 bottom right (bottom meaning the top of the footer band).
void PlacePicture(std::int32_t alignment, std::int32_t PW, std::int32_t PA, std::int32_t W,
                  std::int32_t H, std::int32_t& L, std::int32_t& T);

// Footer lines at left TH div 2; the first at PA + TH div 2, each further one TH lower.
// Lines that are off leave no gap.
std::vector<FooterLinePlacement> PlaceFooterLines(const FooterSwitches& footer, std::int32_t PA,
                                                  std::int32_t TH);

// The whole layout of one copy. Errors (std::invalid_argument, std::domain_error) end the
// print command with their message.
PageLayout ComputePageLayout(const PageLayoutInput& in);

}  // namespace grabwell
