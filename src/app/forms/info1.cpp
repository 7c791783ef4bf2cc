#include "app/forms/info1.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/base/screen_centre.h"
#include "app/platform/window_frame.h"
#include "ui_info1.h"

namespace grabwell {

TInfo1::TInfo1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TInfo1>()) {
    ui_->setupUi(this);
    // A fixed dialog frame with only the system menu and the close icon, above other windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DeclareFrame(*this);
    ui_->Image1->setPixmap(QIcon(QStringLiteral(":/icons/grabwell.svg")).pixmap(32, 32));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(false);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TInfo1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TInfo1::Timer2Timer);
}

TInfo1::~TInfo1() = default;

QString TInfo1::Text() const { return ui_->Label1->text(); }

void TInfo1::ShowMessagePopup(const QString& text, int seconds) {
    // The label breaks lines at carriage returns.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ui_->Label1->setText(shown);
    ShowOnceNoMenuIsOpen(seconds);
}

void TInfo1::ShowOnceNoMenuIsOpen(int seconds) {
    if (QWidget* menu = QApplication::activePopupWidget(); menu && !isVisible()) {
        if (waitingFor_ != menu) {
            if (waitingFor_) waitingFor_->removeEventFilter(this);
            waitingFor_ = menu;
            menu->installEventFilter(this);
        }
        waitingSeconds_ = seconds;
        return;
    }
    Show(seconds);
}

bool TInfo1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == waitingFor_ && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
        waitingFor_->removeEventFilter(this);
        waitingFor_ = nullptr;
        // Looked at again once the menu has gone: the menu it opened from may still be open.
        QTimer::singleShot(0, this, [this, seconds = waitingSeconds_] { ShowOnceNoMenuIsOpen(seconds); });
    }
    return QWidget::eventFilter(watched, event);
}

void TInfo1::Show(int seconds) {
    // Restarting the timer gives a new message its full time.
    Timer1->start(seconds * 1000);
    Timer2->start();
    if (!isVisible()) {
        CentreOnScreen(*this);
        show();
    }
    BringToFront();
}

void TInfo1::Timer1Timer() {
    Timer1->stop();
    Timer2->stop();
    hide();
}

void TInfo1::Timer2Timer() { BringToFront(); }

void TInfo1::FormActivate() { BringToFront(); }

void TInfo1::BringToFront() {
    if (isVisible()) raise();
}

bool TInfo1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TInfo1::keyPressEvent(QKeyEvent* event) {
    // Esc closes (hides) the popup; the timers run on until Timer1 fires.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace grabwell
