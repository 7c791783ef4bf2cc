#pragma once
// What the message popup says, and for how long, for each of its callers.
#include <string>

namespace grabwell {

inline constexpr const char* kPopupCaption = "从 Grabwell 来的信息消息";

// Capture to the clipboard: three lines with an empty one after the first (CR only).
inline constexpr const char* kClipboardPopupText =
    "Picture Copied to the ClipBoard\r\ruse Paste from any Application\rto get the Picture into it";
inline constexpr int kClipboardPopupSeconds = 1;

// A picture file written (two spaces before the name).
std::string SavedPopupText(const std::string& fileName);
inline constexpr int kSavedPopupSeconds = 1;

// Each printed copy.
std::string PrintedPopupText(const std::string& printer, int copyNumber);
inline constexpr int kPrintedPopupSeconds = 2;

}  // namespace grabwell
