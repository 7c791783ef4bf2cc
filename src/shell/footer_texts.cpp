#include "shell/footer_texts.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "base/utf8.h"
#include "print/system_info.h"

namespace grabwell {
namespace {

std::string timeField(const std::locale& locale, const std::tm& t, char format) {
    std::ostringstream out;
    out.imbue(locale);
    std::use_facet<std::time_put<char>>(locale).put(out, out, ' ', &t, format);
    return out.str();
}

DateNames namesOf(const std::locale& locale) {
    DateNames names;
    std::tm t{};
    t.tm_year = 100;
    t.tm_mday = 1;
    for (int d = 0; d < 7; ++d) {
        t.tm_wday = d;
        names.longDayNames[d] = timeField(locale, t, 'A');
    }
    t.tm_wday = 0;
    for (int m = 0; m < 12; ++m) {
        t.tm_mon = m;
        names.shortMonthNames[m] = timeField(locale, t, 'b');
    }
    return names;
}

bool allUtf8(const DateNames& names) {
    for (const auto& n : names.longDayNames)
        if (!isUtf8(n)) return false;
    for (const auto& n : names.shortMonthNames)
        if (!isUtf8(n)) return false;
    return true;
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

DateNames DateNamesFromLocale(const std::locale& locale) {
    DateNames names = namesOf(locale);
    return allUtf8(names) ? names : namesOf(std::locale::classic());
}

const DateNames& SystemDateNames() {
    static const DateNames names = [] {
        try {
            return DateNamesFromLocale(std::locale(""));
        } catch (const std::runtime_error&) {  // LANG names a locale that is not installed
            return DateNamesFromLocale(std::locale::classic());
        }
    }();
    return names;
}

std::string FormatFooterDateTime(const std::tm& t, const DateNames& names) {
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.tm_year + 1900);
    return names.longDayNames[std::size_t(t.tm_wday) % 7] + ", " +
           names.shortMonthNames[std::size_t(t.tm_mon) % 12] + " " + twoDigits(t.tm_mday) + ", " +
           year + "  " + twoDigits(hour12) + ":" + twoDigits(t.tm_min) + " " +
           (t.tm_hour < 12 ? "AM" : "PM");
}

std::string FooterDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatFooterDateTime(local, SystemDateNames());
}

std::string ComposeUserInfoText(const std::string& user, const std::string& computer,
                                const std::string& platform, const std::string& major,
                                const std::string& minor) {
    return "用户: " + user + "  计算机：  " + computer + "  Os: " + platform + "  版本：   " + major +
           "." + minor;
}

std::string ComposeUserInfoText(const TSystemInfo& info) {
    return ComposeUserInfoText(info.NetworkUserName(), info.ComputerName(), info.Platform(),
                               info.MajorVersion(), info.MinorVersion());
}

std::string CutFooterText(const std::string& answer) {
    return firstCharacters(answer, kFooterTextLimit);  // the 255 cut before it changes nothing
}

}  // namespace grabwell
