#pragma once
// The hotkey dialog's rules: its key and modifier lists, what a choice in them does to the hotkey
// table, the duplicate check, and what closing the dialog does. The dialog window only shows
// the lists and forwards the clicks here.
#include <array>
#include <cstdint>
#include <string>

#include "config/hotkey_table.h"

namespace grabwell {

struct HotkeyKeyItem {
    const char* text;
    std::int32_t code;  // virtual-key code
};
struct HotkeyModifierItem {
    const char* text;
    std::int32_t flags;  // 1 Alt, 2 Control, 4 Shift, summed
};
struct HotkeyRow {
    int action;
    const char* label;
    const char* hint;
    const char* keyList;       // the row's key list control
    const char* modifierList;  // the row's modifier list control
};

constexpr int HotkeyKeyCount = 58;
constexpr int HotkeyModifierCount = 8;
extern const std::array<HotkeyKeyItem, HotkeyKeyCount> HotkeyKeyList;
extern const std::array<HotkeyModifierItem, HotkeyModifierCount> HotkeyModifierList;
extern const std::array<HotkeyRow, HotkeyCount> HotkeyRows;

extern const char* const ModifiersNotAllowedText;  // "Modifiers not allowed !!"
extern const char* const DuplicateHotkeyText;      // two lines joined by CR LF

// Passes when no two rows with a key share both list positions.
bool NoDuplicateHotkeys(const HotkeyTable& table);

// What the dialog needs from its window and from the program.
class HotkeyDialogHost {
public:
    virtual ~HotkeyDialogHost() = default;
    virtual void warningBeep() = 0;
    virtual void showWarning(const std::string& text) = 0;         // warning box with OK
    virtual void selectModifier(int row, int position) = 0;        // show this list entry again
    virtual void saveSettings() = 0;
    virtual void registerHotkeys() = 0;
};

// Edits the table in place: every choice takes effect at once; there is no cancel.
class HotkeyDialogModel {
public:
    HotkeyDialogModel(HotkeyTable& table, HotkeyDialogHost& host) : table_(table), host_(host) {}

    // A key list's click with the chosen position (-1: no selection).
    void KeyChosen(int row, int position);
    // A modifier list's click; false when refused (Print Screen takes only none or Alt).
    bool ModifierChosen(int row, int position);
    // The default button: the default table (the window repaints to show it).
    void DefaultsClicked() { SetDefaultHotkeys(table_); }
    // Every close, with the OK button or the close box: true when the window may close.
    bool FormCloseQuery();

    // What the row's lists show on every repaint.
    int keyShown(int row) const { return table_[std::size_t(row)].IndexH; }
    int modifierShown(int row) const { return table_[std::size_t(row)].IndexM; }

private:
    HotkeyTable& table_;
    HotkeyDialogHost& host_;
};

}  // namespace grabwell
