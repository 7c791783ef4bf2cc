#pragma once
// The stored values on a window's form: a row's control found by its objectName and read or
// written as the row's kind of control says.
#include <cstdint>
#include <optional>

#include "config/stored_controls.h"

class QObject;

namespace grabwell {

// The control's value; nothing when the form has no such control.
std::optional<std::int32_t> ReadControlValue(const QObject& form, const StoredControl& c);

// Shows the value on the control without a change signal of the widget firing (menu items answer
// only to clicks); a scroll bar also shows its new position as its hint. An item index outside
// the list selects nothing. False when the form has no such control.
bool WriteControlValue(QObject& form, const StoredControl& c, std::int32_t value);

}  // namespace grabwell
