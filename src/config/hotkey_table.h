#pragma once
// The twelve capture hotkeys: entry n belongs to action 101 + n.
#include <array>
#include <cstdint>

namespace grabwell {

constexpr int FirstCaptureAction = 101;
constexpr int HotkeyCount = 12;

// Modifier flags exactly as the hotkey registration takes them.
constexpr std::int32_t ModAlt = 1;
constexpr std::int32_t ModControl = 2;
constexpr std::int32_t ModShift = 4;

constexpr std::int32_t VkPrintScreen = 44;

struct HotkeyEntry {
    std::int32_t HotKey = 0;    // virtual-key code; 0 = no key
    std::int32_t Modifier = 0;  // 1 Alt, 2 Control, 4 Shift, summed
    std::int32_t IndexH = 0;    // position in the dialog's key list
    std::int32_t IndexM = 0;    // position in the dialog's modifier list
    friend constexpr bool operator==(const HotkeyEntry&, const HotkeyEntry&) = default;
};

using HotkeyTable = std::array<HotkeyEntry, HotkeyCount>;

constexpr int hotkeyActionOf(int entry) { return FirstCaptureAction + entry; }

// Print Screen alone for 101, Alt + Print Screen for 104, all others empty.
inline void SetDefaultHotkeys(HotkeyTable& table) {
    table.fill(HotkeyEntry{});
    table[0] = HotkeyEntry{VkPrintScreen, 0, 1, 0};
    table[3] = HotkeyEntry{VkPrintScreen, ModAlt, 1, 1};
}

inline HotkeyTable defaultHotkeyTable() {
    HotkeyTable table;
    SetDefaultHotkeys(table);
    return table;
}

}  // namespace grabwell
