#include "app/base/interface_language.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include "config/hotkey_rules.h"

namespace grabwell {

namespace {

// The catalogues are built into the program (resource folder :/translations).
constexpr const char* kCatalogueFolder = ":/translations";
constexpr const char* kCoreContext = "CoreTexts";
// The language of the source texts, which the windows show when no catalogue is installed.
constexpr const char* kSourceLanguage = "zh_CN";

std::unique_ptr<QTranslator>& installedCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

// Qt's own catalogue: the texts of its colour, file and folder dialogs and its message boxes' buttons.
std::unique_ptr<QTranslator>& installedQtCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

// Qt's dialogs speak the language the windows around them show: the installed catalogue's, or
// the source texts' (so a locale without a catalogue gets neither English nor its own language
// in Chinese windows). Qt's catalogues come with Qt (Debian: qt6-translations-l10n).
void installQtCatalogue(QCoreApplication& app) {
    const QString language =
        installedCatalogue() ? installedCatalogue()->language() : QString::fromLatin1(kSourceLanguage);
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    app.installTranslator(catalogue.get());
    installedQtCatalogue() = std::move(catalogue);
}

QString catalogueText(const QString& source) {
    const QByteArray key = source.toUtf8();
    return QCoreApplication::translate(kCoreContext, key.constData());
}

// "%1 X %2" -> ^(.*) X (.*)$, the fixed words matched literally.
QRegularExpression patternOf(const QString& source) {
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// How a composed text's parts are shown: as they stand, or as a core text themselves, or as the
// list "101 label, 104 label" of hotkey actions.
enum class Part { AsIs, CoreText, HotkeyActions };

// Texts the core composes from fixed words and values; %1, %2, ... stand for the values.
struct ComposedText {
    const char* source;
    std::vector<Part> parts;
    QRegularExpression pattern = patternOf(QString::fromUtf8(source));  // made once: the status bar asks at every paint
};

const std::vector<ComposedText>& composedTexts() {
    static const std::vector<ComposedText> texts = {
        // The workbench's status bar (StatusText); %4 is the colour count (ColorText).
        {QT_TRANSLATE_NOOP("CoreTexts",
                           "  图片大小：  %1 X %2  =  %3 KB  以  %4   /    总共内存    = %5 KB    空闲内存  = %6 KB"),
         {Part::AsIs, Part::AsIs, Part::AsIs, Part::CoreText, Part::AsIs, Part::AsIs}},
        // The popup after stored keys were refused at start (RefusedHotkeysText).
        {QT_TRANSLATE_NOOP("CoreTexts", "这些功能没有热键 ( 已被其他程序占用 ),\r用 \"定义热键\" 改变它们:\r%1"),
         {Part::HotkeyActions}},
    };
    return texts;
}

// Puts the values into a translated text in one pass, so a value holding "%2" stays as it is.
QString fill(const QString& translation, const QStringList& values) {
    QString out;
    for (qsizetype i = 0; i < translation.size(); ++i) {
        const QChar c = translation[i];
        if (c == u'%' && i + 1 < translation.size() && translation[i + 1].isDigit()) {
            const int n = translation[i + 1].digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// "101 获得桌面, 104 获得活动窗口": each action's label as the hotkey dialog shows it.
QString hotkeyActions(const QString& list) {
    QStringList items = list.split(QStringLiteral(", "));
    for (QString& item : items) {
        const qsizetype space = item.indexOf(u' ');
        if (space < 0) continue;
        const QString label = item.mid(space + 1);
        for (const HotkeyRow& row : HotkeyRows) {
            if (QString::fromUtf8(row.label).trimmed() == label) {
                item = item.left(space + 1) + Translated(row.label).trimmed();
                break;
            }
        }
    }
    return items.join(QStringLiteral(", "));
}

QString shownPart(const QString& value, Part part) {
    switch (part) {
    case Part::CoreText: return Translated(value.toStdString());
    case Part::HotkeyActions: return hotkeyActions(value);
    case Part::AsIs: break;
    }
    return value;
}

}  // namespace

bool InstallInterfaceLanguage(QCoreApplication& app, const QLocale& locale) {
    RemoveInterfaceLanguage(app);
    auto catalogue = std::make_unique<QTranslator>();
    // QTranslator tries each of the locale's UI languages in turn ("en-US", "en", ...).
    const bool found =
        catalogue->load(locale, QStringLiteral("grabwell"), QStringLiteral("_"), QString::fromLatin1(kCatalogueFolder));
    if (found) {
        app.installTranslator(catalogue.get());
        installedCatalogue() = std::move(catalogue);
    }
    installQtCatalogue(app);
    return found;
}

void RemoveInterfaceLanguage(QCoreApplication& app) {
    for (std::unique_ptr<QTranslator>* catalogue : {&installedCatalogue(), &installedQtCatalogue()}) {
        if (!*catalogue) continue;
        app.removeTranslator(catalogue->get());
        catalogue->reset();
    }
}

QString Translated(const std::string& coreText) {
    const QString source = QString::fromStdString(coreText);
    if (!installedCatalogue()) return source;
    const QString whole = catalogueText(source);
    if (whole != source) return whole;
    for (const ComposedText& composed : composedTexts()) {
        const QRegularExpressionMatch m = composed.pattern.match(source);
        if (!m.hasMatch()) continue;
        QStringList values;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            values << shownPart(m.captured(i), composed.parts.at(std::size_t(i - 1)));
        return fill(catalogueText(QString::fromUtf8(composed.source)), values);
    }
    return source;
}

}  // namespace grabwell
