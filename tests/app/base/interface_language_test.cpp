// The interface's language: the English catalogue replaces the source texts of the windows and
// of the core's texts they show; without it (a Chinese locale, or none of the catalogue's
// languages) the source texts stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>

#include "app/app_fixture.h"
#include "app/base/file_dialog_filter.h"
#include "app/base/interface_language.h"
#include "config/hotkey_rules.h"
#include "config/settings_store.h"
#include "config/taken_hotkeys.h"
#include "files/picture_names.h"
#include "shell/footer_texts.h"
#include "shell/popup_texts.h"
#include "shell/status_text.h"
#include "shell/workbench_texts.h"

namespace grabwell {
namespace {

using testing::AppFixture;
using testing::Find;

// Installs the catalogue for a locale before the windows exist, and removes it afterwards.
struct InLocale {
    bool installed;
    explicit InLocale(const QLocale& locale) : installed(InstallInterfaceLanguage(*qApp, locale)) {}
    ~InLocale() { RemoveInterfaceLanguage(*qApp); }
};

QString menuTitle(const TMain1& main, const char* name) { return Find<QMenu>(main, name)->title(); }

TEST(InterfaceLanguage, EnglishWorkbenchMenusTrayMenuAndHotkeyDialog) {
    InLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(english.installed);
    testing::AppParts parts;
    GrabwellApp app(parts.take());
    const TMain1& main = *app.Main1();
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("Grabwell   ( v5.10 Full Version )")));
    EXPECT_EQ(menuTitle(main, "File1"), QStringLiteral("&File"));
    EXPECT_EQ(menuTitle(main, "Options1"), QStringLiteral("&Options"));
    EXPECT_EQ(menuTitle(main, "DefineDelay1"), QStringLiteral(" Delay for the &Rectangle Capture"));
    EXPECT_EQ(Find<QAction>(main, "Refresh1")->text(), QStringLiteral(" &Refresh"));
    EXPECT_EQ(Find<QAction>(main, "DefineHotkeys1")->text(), QStringLiteral(" Define &Hotkeys ..."));
    EXPECT_EQ(Find<QAction>(main, "ADelay4")->text(), QStringLiteral("1 Min"));
    // Shortcuts stay what they are.
    EXPECT_EQ(Find<QAction>(main, "SavethePicture1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    const TTray1& tray = *app.Tray1();
    EXPECT_EQ(Find<QAction>(tray, "About1")->text(), QStringLiteral(" &About"));
    EXPECT_EQ(Find<QAction>(tray, "Exit1")->text(), QStringLiteral(" &Exit"));
    // A core text shown by a window: the picture view's hint and the status bar.
    EXPECT_EQ(Find<QWidget>(main, "Image1")->toolTip(), Translated(PictureViewHint()));
    EXPECT_TRUE(main.ComposeStatusText().startsWith(QStringLiteral("  Picture size:  ")));
    EXPECT_EQ(app.Info1()->windowTitle(), QStringLiteral("Information Message from Grabwell"));
}

TEST(InterfaceLanguage, ChineseLocaleKeepsTheSourceTexts) {
    InLocale chinese(QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_FALSE(chinese.installed);
    testing::AppParts parts;
    GrabwellApp app(parts.take());
    EXPECT_EQ(menuTitle(*app.Main1(), "File1"), QStringLiteral("文件(&F)"));
    EXPECT_EQ(Find<QAction>(*app.Tray1(), "About1")->text(), QStringLiteral(" 关于(&A)"));
    EXPECT_EQ(Translated(PictureViewHint()), QString::fromStdString(PictureViewHint()));
}

TEST(InterfaceLanguage, CatalogueByLocaleAsQtChoosesIt) {
    struct Case {
        QLocale locale;
        bool english;
    };
    const std::vector<Case> cases = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), true},
        {QLocale(QLocale::English), true},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), false},
        {QLocale(QLocale::German, QLocale::Germany), false},
        {QLocale::c(), false},
    };
    for (const Case& c : cases) {
        InLocale in(c.locale);
        EXPECT_EQ(in.installed, c.english) << c.locale.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("TMain1", "文件(&F)"),
                  c.english ? QStringLiteral("&File") : QStringLiteral("文件(&F)"));
    }
    // Removed: the source texts again.
    EXPECT_EQ(QCoreApplication::translate("TMain1", "文件(&F)"), QStringLiteral("文件(&F)"));
}

// Qt's own dialogs speak the language the windows show: the source texts' (Chinese) for a Chinese
// locale and for one without a catalogue of ours, English with the English catalogue, and Qt's
// built-in texts once the interface's language is removed.
TEST(InterfaceLanguage, QtDialogsSpeakTheLanguageOfTheWindows) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The package is one of the program's dependencies: its absence is a set-up fault, not a skip.
    ASSERT_TRUE(QDir(folder).exists(QStringLiteral("qtbase_zh_CN.qm")))
        << "Qt's Chinese catalogue is not in " << folder.toStdString()
        << " (Debian: qt6-translations-l10n, installed by scripts/install-deps)";
    struct Case {
        QLocale locale;
        QString colourTitle, lookIn;
    };
    const QString english = QStringLiteral("Select Color"), chinese = QStringLiteral("选择颜色");
    const std::vector<Case> cases = {
        {QLocale(QLocale::Chinese, QLocale::China), chinese, QStringLiteral("查找范围：")},
        {QLocale(QLocale::German, QLocale::Germany), chinese, QStringLiteral("查找范围：")},
        {QLocale(QLocale::English, QLocale::UnitedStates), english, QStringLiteral("Look in:")},
    };
    for (const Case& c : cases) {
        InLocale in(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(QColorDialog().windowTitle().toStdString(), c.colourTitle.toStdString());
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.lookIn.toStdString());
    }
    EXPECT_EQ(QColorDialog().windowTitle().toStdString(), english.toStdString());
}

// The core's texts as they reach the windows: whole texts, and composed texts whose values stay.
TEST(InterfaceLanguage, CoreTextsThroughTheOneTranslationPoint) {
    InLocale english(QLocale(QLocale::English));
    ASSERT_TRUE(english.installed);
    struct Case {
        std::string core;
        QString shown;
    };
    const std::vector<Case> cases = {
        {ColorText(24), QStringLiteral("16M Colors    ")},
        {CleanupDoneText,
         QStringLiteral("Registry successfully cleaned up!             \r\n\r\nPlease start Grabwell again!  ")},
        {HotkeyRows[3].label, QStringLiteral(" Get Window")},
        {HotkeyKeyList[0].text, QStringLiteral("None  ")},
        {StatusText(1000, 700, 24, 2048, 1024),
         QStringLiteral("  Picture size:  1000 X 700  =  2051 KB  in  16M Colors       /    Total memory    = 2048 KB"
                        "    Free memory  = 1024 KB")},
        {RefusedHotkeysText({0, 5}),
         QStringLiteral(
             "Without hotkey ( taken elsewhere ),\rchange with \"Define Hotkeys\":\r101 Get Desktop, 106 Window to Clipboard")},
        // English source texts, names and values stand as they are.
        {kClipboardPopupText, QString::fromUtf8(kClipboardPopupText)},
        {SavedPopupText("/tmp/所有 %2.bmp"), QStringLiteral("Picture Sucessfully Saved as  /tmp/所有 %2.bmp")},
        {"F5", QStringLiteral("F5")},
    };
    for (const Case& c : cases) EXPECT_EQ(Translated(c.core), c.shown) << c.core;
    // The file dialogs' filter names, patterns unchanged.
    const QStringList filters = QtNameFilters(LoadFilterText());
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.front().startsWith(QStringLiteral("All (*.gif"))) << filters.front().toStdString();
    EXPECT_TRUE(filters.contains(QStringLiteral("Bitmaps (*.bmp)")));
}

// Every source-language text the core gives the windows has its English text in the catalogue,
// so a changed core text shows up here rather than as Chinese in the English interface.
TEST(InterfaceLanguage, EveryChineseCoreTextHasItsEnglishText) {
    InLocale english(QLocale(QLocale::English));
    ASSERT_TRUE(english.installed);
    std::vector<std::string> texts = {PictureViewHint(),       kStatusBarHint,
                                      CleanupQuestionText,     CleanupDoneText,
                                      kPopupCaption,           kFooterInputCaption,
                                      kFooterInputPrompt,      KeyHeldElsewhereHint,
                                      RefusedHotkeysText({0}), StatusText(16, 16, 8, 1, 1)};
    for (int bits : {1, 4, 8, 15, 16, 24, 32}) texts.push_back(ColorText(bits));
    for (const HotkeyRow& row : HotkeyRows) {
        texts.push_back(row.label);
        texts.push_back(row.hint);
    }
    for (const auto& item : HotkeyKeyList) texts.push_back(item.text);
    for (const auto& item : HotkeyModifierList) texts.push_back(item.text);
    std::vector<QString> shown;
    for (const std::string& text : texts) shown.push_back(Translated(text));
    for (const QString& filter : QtNameFilters(LoadFilterText())) shown.push_back(filter);
    // No Han character is left (U+4E00..U+9FFF), nor full-width punctuation (U+3000..U+303F, U+FF00..U+FFEF).
    const auto chinese = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
    };
    for (const QString& text : shown)
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), chinese)) << text.toStdString();
}

// The catalogue the program picks from the locale variables of its environment (LANGUAGE before
// LC_ALL, LC_MESSAGES and LANG, as Qt reads them); CTest runs this with chosen variables and the
// File menu's caption they must give.
TEST(SystemLocale, WorkbenchFollowsTheLocaleVariables) {
    const char* expected = std::getenv("GRABWELL_EXPECTED_FILE_MENU");
    if (!expected) GTEST_SKIP() << "run by CTest with LANGUAGE and GRABWELL_EXPECTED_FILE_MENU set";
    InLocale system(QLocale::system());
    testing::AppParts parts;
    GrabwellApp app(parts.take());
    EXPECT_EQ(menuTitle(*app.Main1(), "File1").toStdString(), expected);
}

}  // namespace
}  // namespace grabwell
