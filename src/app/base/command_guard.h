#pragma once
// The application's default error report: every command runs inside RunGuarded, so an error that
// the command does not handle ends that command only. Its text is shown in a message box and the
// program goes on. The program's other message boxes that need no answer go through here too,
// so that tests can read them instead of facing a modal box.
#include <functional>
#include <QString>

class QWidget;

namespace grabwell {

// Runs the command; an exception escaping it is reported with ShowErrorReport.
void RunGuarded(const std::function<void()>& command);

// Shows an error's text in a modal message box.
void ShowErrorReport(const QString& text);

// A modal box with OK. A warning or an error (the failure of a user command) comes after the
// warning beep.
enum class BoxKind { ErrorReport, Warning, Error, Information, Plain };
void ShowBox(BoxKind kind, QWidget* parent, const QString& text);

// A confirmation box with Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

// Where the boxes go: by default on screen; tests record them and answer the questions
// instead (nullptr restores).
using BoxRecorder = std::function<void(BoxKind kind, const QString& text)>;
void SetBoxRecorder(BoxRecorder recorder);
using QuestionAnswerer = std::function<bool(const QString& text)>;
void SetQuestionAnswerer(QuestionAnswerer answerer);

// Wraps a handler for a signal connection: connect(a, &QAction::triggered, Guarded([this]{ ... })).
template <class F>
auto Guarded(F handler) {
    return [handler = std::move(handler)](auto&&...) { RunGuarded(handler); };
}

}  // namespace grabwell
