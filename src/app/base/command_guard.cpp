#include "app/base/command_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/base/app_identity.h"

namespace grabwell {

namespace {
BoxRecorder& recorder() {
    static BoxRecorder r;
    return r;
}
QuestionAnswerer& answerer() {
    static QuestionAnswerer a;
    return a;
}

QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning: return QMessageBox::Warning;
    case BoxKind::Information: return QMessageBox::Information;
    case BoxKind::Plain: return QMessageBox::NoIcon;
    case BoxKind::ErrorReport:
    case BoxKind::Error: break;
    }
    return QMessageBox::Critical;
}
}  // namespace

void SetBoxRecorder(BoxRecorder r) { recorder() = std::move(r); }
void SetQuestionAnswerer(QuestionAnswerer a) { answerer() = std::move(a); }

void ShowBox(BoxKind kind, QWidget* parent, const QString& text) {
    if (kind == BoxKind::Warning || kind == BoxKind::Error) QApplication::beep();
    if (recorder()) {
        recorder()(kind, text);
        return;
    }
    QMessageBox box(iconOf(kind), ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    if (answerer()) return answerer()(text);
    return QMessageBox::question(parent, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void ShowErrorReport(const QString& text) { ShowBox(BoxKind::ErrorReport, QApplication::activeWindow(), text); }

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
