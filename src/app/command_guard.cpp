#include "app/command_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/app_identity.h"

namespace grabwell {

namespace {
BoxRecorder& recorder() {
    static BoxRecorder r;
    return r;
}
}  // namespace

void SetBoxRecorder(BoxRecorder r) { recorder() = std::move(r); }

void ShowFailureBox(BoxKind kind, QWidget* parent, const QString& text) {
    if (kind != BoxKind::ErrorReport && kind != BoxKind::Plain) QApplication::beep();
    if (recorder()) {
        recorder()(kind, text);
        return;
    }
    const QMessageBox::Icon icon = kind == BoxKind::Warning                               ? QMessageBox::Warning
                                   : kind == BoxKind::Plain                               ? QMessageBox::NoIcon
                                                                                          : QMessageBox::Critical;
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowErrorReport(const QString& text) {
    ShowFailureBox(BoxKind::ErrorReport, QApplication::activeWindow(), text);
}

void RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(QStringLiteral("Unknown error"));
    }
}

}  // namespace grabwell
