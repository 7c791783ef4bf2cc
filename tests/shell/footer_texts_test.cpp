#include "shell/footer_texts.h"

#include <gtest/gtest.h>

#include "print/system_info.h"

namespace grabwell {
namespace {

std::tm at(int year, int month, int day, int wday, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_wday = wday;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

TEST(FooterDateTime, TwelveHourClockWithFixedAmPm) {
    const DateNames names = DateNamesFromLocale(std::locale::classic());
    struct Case { std::tm time; const char* text; };
    const Case cases[] = {
        {at(2002, 1, 5, 6, 0, 30), "Saturday, Jan 05, 2002  12:30 AM"},
        {at(2002, 1, 5, 6, 12, 5), "Saturday, Jan 05, 2002  12:05 PM"},
        {at(1999, 12, 31, 5, 23, 59), "Friday, Dec 31, 1999  11:59 PM"},
        {at(2024, 7, 14, 0, 9, 0), "Sunday, Jul 14, 2024  09:00 AM"},
        {at(2024, 7, 14, 0, 11, 59), "Sunday, Jul 14, 2024  11:59 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFooterDateTime(c.time, names), c.text);
}

TEST(FooterDateTime, NamesComeFromTheLocaleButAmPmDoesNot) {
    DateNames names;
    names.longDayNames = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    names.shortMonthNames = {"1月", "2月", "3月", "4月", "5月", "6月",
                             "7月", "8月", "9月", "10月", "11月", "12月"};
    EXPECT_EQ(FormatFooterDateTime(at(2002, 3, 5, 2, 13, 7), names), "星期二, 3月 05, 2002  01:07 PM");
    // Whatever locale the machine has, its names are whole UTF-8 texts.
    const DateNames& system = SystemDateNames();
    EXPECT_FALSE(system.longDayNames[0].empty());
    EXPECT_FALSE(system.shortMonthNames[11].empty());
    EXPECT_FALSE(FooterDateTimeNow().empty());
}

TEST(FooterTexts, UserInfoLineAndInitialTexts) {
    EXPECT_EQ(ComposeUserInfoText("alice", "box", "Linux", "6", "1"),
              "用户: alice  计算机：  box  Os: Linux  版本：   6.1");
    SystemSources s;  // nothing answers
    s.uname = [] { return std::optional<UnameFacts>(UnameFacts{"Linux", "5.10.0", "x86_64"}); };
    EXPECT_EQ(ComposeUserInfoText(TSystemInfo(s)),
              "用户: Unknown  计算机：  Unknown  Os: Linux  版本：   5.10");
    EXPECT_STREQ(kInitialUserInfoText, "No System Information");
    EXPECT_STREQ(kInitialFooterText, "Grabwell Version 5.10");
}

TEST(FooterTexts, FooterTextIsCutToEightyCharacters) {
    EXPECT_EQ(CutFooterText(std::string(100, 'a')), std::string(80, 'a'));
    EXPECT_EQ(CutFooterText(""), "");
    EXPECT_EQ(CutFooterText("short"), "short");
    std::string chinese;
    for (int i = 0; i < 90; ++i) chinese += "页";
    const std::string cut = CutFooterText(chinese);
    EXPECT_EQ(cut.size(), 80u * 3u);  // 80 characters of three bytes each, none split
}

}  // namespace
}  // namespace grabwell
