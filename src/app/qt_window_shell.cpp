#include "app/qt_window_shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "app/base/command_guard.h"
#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/forms/info1.h"
#include "app/forms/main1.h"
#include "app/forms/tray1.h"

namespace grabwell {

bool QtWindowShell::WorkbenchVisible() const { return workbench_.isVisible(); }

void QtWindowShell::ShowWorkbench() { workbench_.show(); }

void QtWindowShell::HideWorkbench() { workbench_.hide(); }

void QtWindowShell::RepaintWorkbench() { workbench_.repaint(); }

void QtWindowShell::SetIconHidden(bool hidden) { controller_.ShowInPlaceOfIcon(hidden); }

void QtWindowShell::ShowMessagePopup(const std::string& text, int seconds) {
    popup_.ShowMessagePopup(Translated(text), seconds);
}

void QtWindowShell::ShowErrorBox(const std::string& text) {
    ShowBox(BoxKind::Error, workbench_.isVisible() ? &workbench_ : nullptr, Translated(text));
}

void QtWindowShell::Wait(int milliseconds) {
    if (milliseconds <= 0) return;
    // The windows keep painting meanwhile; what the user does meanwhile waits until after.
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWindowShell::ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace grabwell
