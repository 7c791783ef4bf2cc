#include "shell/printer_tab.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace grabwell {
namespace {

TEST(PrinterTab, EntriesEndWithTheDefaultEntry) {
    EXPECT_EQ(PrinterListEntries({"TESTPDF", "Laser"}),
              (std::vector<std::string>{"TESTPDF", "Laser", "默认打印机     "}));
    EXPECT_EQ(PrinterListEntries({}), (std::vector<std::string>{"默认打印机     "}));
}

TEST(PrinterTab, TheLastEqualEntryIsSelectedElseTheLast) {
    const std::vector<std::string> entries = {"A", "B", "A", kDefaultPrinterEntry};
    EXPECT_EQ(PrinterEntryToSelect(entries, "A"), 2);
    EXPECT_EQ(PrinterEntryToSelect(entries, "B"), 1);
    EXPECT_EQ(PrinterEntryToSelect(entries, "Default Printer"), 3) << "the value before any setting";
    EXPECT_EQ(PrinterEntryToSelect(entries, "默认打印机     "), 3);
    EXPECT_EQ(PrinterEntryToSelect(entries, "b"), 3) << "names compare exactly";
}

TEST(PrinterTab, CopiesText) {
    struct Case {
        const char* text;
        int copies;
    };
    for (const Case& c :
         {Case{"3", 3}, Case{"99", 99}, Case{" 7 ", 7}, Case{"+5", 5}, Case{"-1", -1}, Case{"0", 0}, Case{"007", 7}})
        EXPECT_EQ(CopiesFromText(c.text), c.copies) << c.text;
    for (const char* bad : {"", " ", "X", "1X", "$A", "+-1", "--1", "1 2", "99999999999"})
        EXPECT_THROW(CopiesFromText(bad), std::invalid_argument) << bad;
    try {
        CopiesFromText("AB");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'AB' is not a whole number");
    }
}

}  // namespace
}  // namespace grabwell
