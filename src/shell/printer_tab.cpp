#include "shell/printer_tab.h"

#include <charconv>
#include <stdexcept>

namespace grabwell {

std::vector<std::string> PrinterListEntries(const std::vector<std::string>& printerNames) {
    std::vector<std::string> entries = printerNames;
    entries.emplace_back(kDefaultPrinterEntry);
    return entries;
}

int PrinterEntryToSelect(const std::vector<std::string>& entries, const std::string& selectedPrinter) {
    int selected = int(entries.size()) - 1;
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[std::size_t(i)] == selectedPrinter) selected = i;
    return selected;
}

int CopiesFromText(std::string_view text) {
    std::string_view number = text;
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Digits only, and a value that fits: from_chars takes no sign of its own here.
    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || number.front() == '-' || error != std::errc() || stop != end)
        throw std::invalid_argument("'" + std::string(text) + "' is not a whole number");
    return negative ? -value : value;
}

}  // namespace grabwell
