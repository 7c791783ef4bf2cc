#pragma once
// The program's name as the user sees it, its icon, and our own addresses shown in the About box.
#include <QString>

class QApplication;

namespace grabwell {

// The title of the application (its task-bar entry and the caption of error reports).
inline QString ApplicationTitle() { return QStringLiteral("Grabwell v5.10"); }

// The project's own contact and home page (the About box opens them through the desktop).
inline QString AuthorEmail() { return QStringLiteral("grabwell@example.org"); }
inline QString HomePage() { return QStringLiteral("https://grabwell.example.org/"); }

// Application-wide settings made before any window: the names, the icon, and no quitting when
// the last visible window hides (the program ends only through the controller).
void PrepareApplication(QApplication& app);

}  // namespace grabwell
