#pragma once
// The printer options tab's rules that need no window: the printer list and its selection, and
// the copies box's text.
#include <string>
#include <string_view>
#include <vector>

namespace grabwell {

// The list's last entry, standing for the system's default printer (five spaces at its end).
inline constexpr const char* kDefaultPrinterEntry = "默认打印机     ";

// The printer service's names in its order, then the default entry.
std::vector<std::string> PrinterListEntries(const std::vector<std::string>& printerNames);

// The entry to select: the last one, unless entries equal the selected printer's name; then the
// last of those.
int PrinterEntryToSelect(const std::vector<std::string>& entries, const std::string& selectedPrinter);

// The copies box's text as a whole number (an optional sign, then decimal digits, blanks around
// them allowed); any other text is an error (std::invalid_argument) that names the text.
int CopiesFromText(std::string_view text);

}  // namespace grabwell
