#pragma once
// Keys that another program holds: the hotkey dialog marks such a row, and a start whose stored
// keys were refused says which actions are left without a key.
#include <string>
#include <vector>

namespace grabwell {

// The hint of the mark on a row whose key another program holds.
extern const char* const KeyHeldElsewhereHint;

// The message popup's text when stored keys were refused at start-up: the actions without a key
// (rows of the hotkey table, 0 for action 101) and the command that changes them. The actions
// come last, so a popup too small for many of them cuts only the end of the list.
std::string RefusedHotkeysText(const std::vector<int>& rows);
constexpr int RefusedHotkeysPopupSeconds = 10;

}  // namespace grabwell
