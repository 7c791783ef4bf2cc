#include "app/base/app_identity.h"

#include <QApplication>
#include <QIcon>

namespace grabwell {

void PrepareApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("grabwell"));
    app.setApplicationVersion(QStringLiteral("5.10"));
    app.setDesktopFileName(QStringLiteral("grabwell"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/grabwell.svg")));
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace grabwell
