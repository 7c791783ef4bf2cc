#pragma once
// The footer's texts: the date-and-time line, the user and system line, the user's own text.
#include <array>
#include <ctime>
#include <locale>
#include <string>

namespace grabwell {

class TSystemInfo;

inline constexpr const char* kInitialUserInfoText = "No System Information";
inline constexpr const char* kInitialFooterText = "Grabwell Version 5.10";
inline constexpr std::size_t kFooterTextLimit = 80;

// The footer text input box.
inline constexpr const char* kFooterInputCaption = "页脚文本        ";
inline constexpr const char* kFooterInputPrompt = "输入文本 (最大 80 个字符)   ";

// Weekday names (Sunday first) and abbreviated month names (January first).
struct DateNames {
    std::array<std::string, 7> longDayNames;
    std::array<std::string, 12> shortMonthNames;
};

// The names a locale gives. Names that are not UTF-8 (a locale in another code set) give way
// to the "C" locale's, so the footer never carries broken text.
DateNames DateNamesFromLocale(const std::locale& locale);

// The names of the user's regional settings (the environment's locale; "C" if it is unusable).
const DateNames& SystemDateNames();

// "dddd, mmm dd, yyyy  hh:mm AM/PM": "Saturday, Jan 05, 2002  12:30 AM".
// "AM" and "PM" are these letters whatever the locale.
std::string FormatFooterDateTime(const std::tm& time, const DateNames& names);

// The same for the current local time with the system's names.
std::string FooterDateTimeNow();

// "用户: " user "  计算机：  " computer "  Os: " platform "  版本：   " major "." minor
std::string ComposeUserInfoText(const std::string& user, const std::string& computer,
                                const std::string& platform, const std::string& major,
                                const std::string& minor);
std::string ComposeUserInfoText(const TSystemInfo& info);

// The answer of the footer text box: its first 255 characters, then its first 80.
std::string CutFooterText(const std::string& answer);

}  // namespace grabwell
