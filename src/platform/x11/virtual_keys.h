#pragma once
// The keys and modifiers the hotkey table can hold, translated for X: the settings keep the
// virtual-key codes of the original system (44 = Print Screen …); only grabbing needs keysyms.
#include <cstdint>
#include <optional>

namespace grabwell::x11 {

// Keysym of a virtual-key code from the hotkey dialog's key list; nullopt for 0 and any code
// outside the list.
std::optional<std::uint32_t> keysymForVirtualKey(int virtualKey);

// X modifier mask (Mod1 for Alt, Control, Shift) of the flags 1 Alt, 2 Control, 4 Shift;
// nullopt when other bits are set.
std::optional<std::uint16_t> modifierMaskForFlags(int flags);

}  // namespace grabwell::x11
