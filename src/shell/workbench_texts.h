#pragma once
// Texts and bounds the workbench works out while it is shown and painted.
#include <cstdint>
#include <string>

#include "base/geometry.h"

namespace grabwell {

// BitBtn1's hint: which printer the print button will use.
std::string PrintButtonHint(const std::string& selectedPrinter);

// ToolButton5's hint: the chosen editor's file name, or the default editor.
std::string EditorButtonHint(const std::string& editor);

// The picture view's hint: three lines, each with nine trailing spaces, joined by CR LF. The first
// says what a click does: hide the options while they are shown, show them while hidden.
std::string PictureViewHint(bool optionsShown = true);

// On showing: a window whose left edge lies right of the desktop's width, whose top lies below
// its height, or which is wider or taller than the desktop, covers the primary screen at 0, 0.
// Equal values pass. The desktop spans all monitors.
Rect FormShowBounds(const Rect& window, std::int32_t desktopWidth, std::int32_t desktopHeight,
                    std::int32_t primaryWidth, std::int32_t primaryHeight);

// On creation: centred on the primary screen, halves cut toward zero.
Rect CentreOnScreen(const Rect& window, std::int32_t screenWidth, std::int32_t screenHeight);

}  // namespace grabwell
