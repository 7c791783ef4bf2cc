#pragma once
// The program's name as the user sees it, and our own addresses shown in the About box.
#include <QString>

namespace grabwell {

// The title of the application (its task-bar entry and the caption of error reports).
inline QString ApplicationTitle() { return QStringLiteral("Grabwell v5.10"); }

// The project's own contact and home page (the About box opens them through the desktop).
inline QString AuthorEmail() { return QStringLiteral("grabwell@example.org"); }
inline QString HomePage() { return QStringLiteral("https://grabwell.example.org/"); }

}  // namespace grabwell
