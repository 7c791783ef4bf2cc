#pragma once
// The application's hints: at most 204 pixels wide (longer texts wrap), shown 200 ms after the
// pointer comes to rest, and kept up for as long as the pointer stays on the control. Only the
// rectangle overlay ("Rectangle1") lets its hint go after the normal hide pause.
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace grabwell {

class HintHandler : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxWidth = 204;
    static constexpr int HintPause = 200;       // ms before the first hint
    static constexpr int HintShortPause = 100;  // ms before a hint while another was just shown
    static constexpr int HintHidePause = 2500;  // ms a hint stays up where it may go away

    explicit HintHandler(QObject* parent = nullptr);
    ~HintHandler() override;

    // Installs the handler on the application (hint timing through the style, the filter for the
    // hint events).
    void install();

    QLabel* hintWindow() const { return window_; }
    QWidget* hintControl() const { return control_; }
    const QTimer& hideTimer() const { return hideTimer_; }
    void hideHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint(QWidget* control, const QPoint& globalPos);
    // Sizes the hint window to its text: one line per line of the text up to MaxWidth, wrapped
    // at MaxWidth beyond.
    void fitToText();

    QLabel* window_ = nullptr;
    QPointer<QWidget> control_;
    QTimer hideTimer_;
};

}  // namespace grabwell
