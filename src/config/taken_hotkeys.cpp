#include "config/taken_hotkeys.h"

#include "config/hotkey_rules.h"

namespace grabwell {

const char* const KeyHeldElsewhereHint = "此热键已被其他程序占用 ( 请选择另一个 )";

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string RefusedHotkeysText(const std::vector<int>& rows) {
    std::string list;
    for (int row : rows) {
        if (row < 0 || row >= HotkeyCount) continue;
        const HotkeyRow& r = HotkeyRows[std::size_t(row)];
        if (!list.empty()) list += ", ";
        list += std::to_string(r.action) + " " + trimmed(r.label);
    }
    if (list.empty()) return {};
    return "这些功能没有热键 ( 已被其他程序占用 ),\r用 \"定义热键\" 改变它们:\r" + list;
}

}  // namespace grabwell
