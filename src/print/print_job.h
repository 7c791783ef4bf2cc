#pragma once
// What each printed copy is called in the print queue, and the size of its footer's letters.
#include <string>

namespace grabwell {

inline constexpr const char* kFooterFontFace = "Arial";

// "Printed from " and the user's name.
std::string PrintDocumentName(const std::string& userName);

// The footer size options name the letters' size in points, not characters per inch: "12 Cpi"
// (RadioButton3) gives 12 points, "10 Cpi" (RadioButton4) 10, "08 Cpi" (RadioButton5) 8.
int FooterPointSize(bool cpi12, bool cpi10);

}  // namespace grabwell
