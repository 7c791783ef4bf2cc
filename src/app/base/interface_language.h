#pragma once
// The interface's language. The system's own texts are the source texts; a catalogue built from
// translations/grabwell_<language>.ts replaces them for a user whose locale asks for that
// language (QLocale's UI languages: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
#include <string>

#include <QString>

class QCoreApplication;
class QLocale;

namespace grabwell {

// Installs the catalogue for `locale`, when there is one; true when one was installed. Windows
// created afterwards show its texts. Qt's own catalogue for the language shown (the catalogue's,
// else the source texts') is installed with it, when Qt has one. A second call replaces both.
bool InstallInterfaceLanguage(QCoreApplication& app, const QLocale& locale);

// Back to the source texts, and Qt's dialogs to their built-in texts, for windows created afterwards.
void RemoveInterfaceLanguage(QCoreApplication& app);

// The one place where a text from the core (UTF-8) becomes a shown text: the catalogue's
// translation of the whole text, or of the composed text it follows, or the text itself.
// Only for texts shown to the user: never for names, paths or anything stored or compared.
QString Translated(const std::string& coreText);

}  // namespace grabwell
