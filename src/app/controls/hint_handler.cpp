#include "app/controls/hint_handler.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QScreen>

namespace grabwell {

namespace {

// Qt takes the hint pauses from the style.
class HintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return HintHandler::HintPause;
        if (hint == SH_ToolTip_FallAsleepDelay) return HintHandler::HintShortPause;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

QString hintText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

HintHandler::HintHandler(QObject* parent) : QObject(parent) {
    window_ = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    window_->setObjectName(QStringLiteral("HintWindow"));
    window_->setForegroundRole(QPalette::ToolTipText);
    window_->setBackgroundRole(QPalette::ToolTipBase);
    window_->setAutoFillBackground(true);
    window_->setFrameStyle(QFrame::Box | QFrame::Plain);
    window_->setMargin(2);
    window_->setTextFormat(Qt::PlainText);
    window_->setMaximumWidth(MaxWidth);
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &HintHandler::hideHint);
}

HintHandler::~HintHandler() { delete window_; }

void HintHandler::install() {
    QApplication::setStyle(new HintTimingStyle(QApplication::style()->name()));
    qApp->installEventFilter(this);
}

void HintHandler::hideHint() {
    hideTimer_.stop();
    window_->hide();
    if (control_) disconnect(control_, &QObject::destroyed, this, &HintHandler::hideHint);
    control_ = nullptr;
}

void HintHandler::showHint(QWidget* control, const QPoint& globalPos) {
    if (control_ != control) {
        if (control_) disconnect(control_, &QObject::destroyed, this, &HintHandler::hideHint);
        // A control that goes away takes its hint with it.
        connect(control, &QObject::destroyed, this, &HintHandler::hideHint);
    }
    control_ = control;
    window_->setText(hintText(control->toolTip()));
    fitToText();
    QPoint pos = globalPos + QPoint(2, 16);
    if (QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->geometry();
        pos.setX(std::max(area.left(), std::min(pos.x(), area.right() - window_->width())));
        if (pos.y() + window_->height() > area.bottom()) pos.setY(globalPos.y() - window_->height() - 4);
    }
    window_->move(pos);
    window_->show();
    window_->raise();
    // Elsewhere the hint is re-shown each time it would hide, so it simply stays up.
    if (control->objectName() == QLatin1String("Rectangle1"))
        hideTimer_.start(HintHidePause);
    else
        hideTimer_.stop();
}

void HintHandler::fitToText() {
    // A word-wrapped label proposes a narrow width of its own (a half or a quarter of its maximum
    // for a short text, and Chinese text may break after any character), so the width is chosen
    // here: the text's own lines when the widest fits, else the maximum with the text wrapped.
    const QMargins frame = window_->contentsMargins();
    const int extra = frame.left() + frame.right() + 2 * window_->margin();
    const QRect oneLine = window_->fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                              Qt::AlignLeft, window_->text());
    const bool wraps = oneLine.width() + extra > MaxWidth;
    window_->setWordWrap(wraps);
    if (wraps)
        window_->resize(MaxWidth, window_->heightForWidth(MaxWidth));
    else
        window_->resize(window_->sizeHint());
}

bool HintHandler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->toolTip().isEmpty()) return false;  // the parent may have one
        showHint(control, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        if (control_ && watched == control_.data()) hideHint();
        break;
    case QEvent::ToolTipChange:
        if (control_ && watched == control_.data() && window_->isVisible()) {
            window_->setText(hintText(control_->toolTip()));
            fitToText();
        }
        break;
    default:
        break;
    }
    return false;
}

}  // namespace grabwell
