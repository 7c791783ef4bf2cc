#include "config/hotkey_rules.h"

namespace grabwell {

const std::array<HotkeyKeyItem, HotkeyKeyCount> HotkeyKeyList = {{
    {"无  ", 0},
    {"PrintScrn", 44},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"Num0", 96},
    {"Num1", 97},
    {"Num2", 98},
    {"Num3", 99},
    {"Num4", 100},
    {"Num5", 101},
    {"Num6", 102},
    {"Num7", 103},
    {"Num8", 104},
    {"Num9", 105},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"Y", 89},
    {"Z", 90},
    {"Page-Up", 33},
    {"Page-Down", 34},
    {"End", 35},
    {"Home", 36},
    {"Multiply", 106},
    {"Add", 107},
    {"subtract", 109},
    {"Divide", 111},
}};

const std::array<HotkeyModifierItem, HotkeyModifierCount> HotkeyModifierList = {{
    {"无  ", 0},
    {"ALT", ModAlt},
    {"CTRL", ModControl},
    {"SHIFT", ModShift},
    {"ALT+CTRL", ModAlt | ModControl},
    {"ALT+SHIFT", ModAlt | ModShift},
    {"ALT+CTRL+SHIFT", ModAlt | ModControl | ModShift},
    {"CTRL+SHIFT", ModControl | ModShift},
}};

const std::array<HotkeyRow, HotkeyCount> HotkeyRows = {{
    HotkeyRow{101, " 获得桌面", "获得整个桌面", "ComboBox3", "ComboBox12"},
    HotkeyRow{102, " 获得桌面 + 保存", "获得整个桌面并保存为图片", "ComboBox4", "ComboBox13"},
    HotkeyRow{103, " 复制桌面到剪贴板", "获得整个桌面并复制到剪贴板", "ComboBox5", "ComboBox14"},
    HotkeyRow{104, " 获得活动窗口", "获得活动窗口", "ComboBox6", "ComboBox15"},
    HotkeyRow{105, " 获得活动窗口 + 保存", "获得活动窗口并保存为图片", "ComboBox7", "ComboBox16"},
    HotkeyRow{106, " 复制活动窗口到剪贴板 ", "复制活动窗口并复制到剪贴板", "ComboBox8", "ComboBox17"},
    HotkeyRow{107, " 获得矩形区域", "获得一个桌面的矩形区域", "ComboBox9", "ComboBox18"},
    HotkeyRow{108, " 获得矩形区域 + 保存", "获得一个桌面的矩形区域并保存为图片", "ComboBox10", "ComboBox19"},
    HotkeyRow{109, " 复制矩形区域到剪贴板", "获得一个桌面的矩形区域并复制到剪贴板", "ComboBox11", "ComboBox20"},
    HotkeyRow{110, " 获得对象", "从桌面获得一个对象", "ComboBox21", "ComboBox24"},
    HotkeyRow{111, " 获得对象 + 保存", "从桌面获得一个对象并保存为图片", "ComboBox22", "ComboBox25"},
    HotkeyRow{112, " 复制对象到剪贴板", "从桌面获得一个对象并复制到剪贴板", "ComboBox23", "ComboBox26"},
}};

const char* const ModifiersNotAllowedText = "Modifiers not allowed !!";
const char* const DuplicateHotkeyText = "Duplicate Hotkey definition found !!\r\nchange Hotkey or modifier";

bool NoDuplicateHotkeys(const HotkeyTable& table) {
    int duplicates = 0;
    for (std::size_t j = 0; j < table.size(); ++j)
        for (std::size_t k = 0; k < table.size(); ++k)
            if (j != k && table[k].IndexH != 0 && table[j].IndexH == table[k].IndexH &&
                table[j].IndexM == table[k].IndexM)
                ++duplicates;
    return duplicates == 0;
}

void HotkeyDialogModel::KeyChosen(int row, int position) {
    if (row < 0 || row >= HotkeyCount || position < -1 || position >= HotkeyKeyCount) return;
    HotkeyEntry& e = table_[std::size_t(row)];
    e.IndexH = position;
    if (position >= 0) e.HotKey = HotkeyKeyList[std::size_t(position)].code;
}

bool HotkeyDialogModel::ModifierChosen(int row, int position) {
    if (row < 0 || row >= HotkeyCount || position < -1 || position >= HotkeyModifierCount) return false;
    HotkeyEntry& e = table_[std::size_t(row)];
    // Print Screen is taken alone or with Alt only.
    if (e.HotKey == VkPrintScreen && position > 1) {
        host_.warningBeep();
        host_.showWarning(ModifiersNotAllowedText);
        host_.selectModifier(row, e.IndexM);
        return false;
    }
    e.IndexM = position;
    if (position >= 0) e.Modifier = HotkeyModifierList[std::size_t(position)].flags;
    return true;
}

bool HotkeyDialogModel::FormCloseQuery() {
    if (NoDuplicateHotkeys(table_)) {
        host_.saveSettings();
        host_.registerHotkeys();
        return true;
    }
    host_.warningBeep();
    host_.showWarning(DuplicateHotkeyText);
    return false;
}

}  // namespace grabwell
