#pragma once
// One row for every stored value that a control holds: the value's stored name, the control's
// name on its form, the kind of control, its range, its value as designed and the field of the
// settings (and of the picture options) that holds it. The settings store reads and writes these
// values through the rows, the workbench moves them between its controls and the settings through
// them, and gathers the picture options for a render through them.
#include <cstdint>
#include <span>
#include <string_view>

#include "config/settings_state.h"
#include "render/picture_options.h"

namespace grabwell {

// The kind of control decides how its value is shown, stored and loaded.
enum class ControlKind {
    ScrollBar,    // a position: a stored one outside the range is brought inside
    UpDown,       // a position, as a scroll bar's
    ComboBox,     // the selected item's index; an index outside the list selects nothing
    ColourPanel,  // a colour, 0x00BBGGRR
    CheckBox,     // a flag
    RadioButton,  // a flag, one of a radio group
    MenuItem,     // a check mark, a radio item when the row names a group
};

constexpr bool IsPosition(ControlKind k) { return k == ControlKind::ScrollBar || k == ControlKind::UpDown; }
// Flags are stored as flags, everything else as integers.
constexpr bool IsFlag(ControlKind k) {
    return k == ControlKind::CheckBox || k == ControlKind::RadioButton || k == ControlKind::MenuItem;
}

// Items of one group: checking one unchecks the others; unchecking one leaves them alone.
enum class RadioGroup { None, SizingMode, Orientation, FooterSize, Monitors };

// The window whose form holds the control.
enum class ControlForm { Main1, Tray1 };

constexpr ValueRange kFlagRange{0, 1};

// A field read and written as a 32-bit integer: a flag as 0 or 1, a colour as its bits, a
// 16-bit position sign-extended (and cut to 16 bits when written).
template <class Holder>
struct FieldAccess {
    std::int32_t (*get)(const Holder&) = nullptr;
    void (*set)(Holder&, std::int32_t) = nullptr;
};

struct StoredControl {
    const char* stored;                   // the value's name under the settings key
    const char* control;                  // the control's objectName
    ControlForm form;
    ControlKind kind;
    ValueRange range;                     // the positions, items, colours or flag values it shows
    std::int32_t designed;                // the control as designed, before any load
    RadioGroup radio;
    FieldAccess<SettingsState> setting;   // where the settings keep it
    FieldAccess<PictureOptions> picture;  // where the picture options keep it (their rows only)
};

// Every row, the picture options panel first, then the printer options tab, then the menus'
// check marks.
std::span<const StoredControl> StoredControls();

// The row of a stored name; throws std::out_of_range for a name without a row.
const StoredControl& StoredControlNamed(std::string_view stored);

// Puts a value read from the store into the settings as its control would take it: a position
// first takes its field's width, then its control's range; checking a radio item unchecks the
// others of its group.
void TakeStoredValue(SettingsState& s, const StoredControl& c, std::int32_t value);

}  // namespace grabwell
