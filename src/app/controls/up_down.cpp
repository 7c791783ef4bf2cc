#include "app/controls/up_down.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace grabwell {

namespace {
// A held button steps again after the first pause, then at the repeat rate.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
}  // namespace

UpDown::UpDown(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->hide();
    setFocusPolicy(Qt::NoFocus);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    repeat_ = new QTimer(this);
    connect(repeat_, &QTimer::timeout, this, [this] {
        repeat_->setInterval(kRepeatMs);
        if (pressed_) stepBy(pressed_);
    });
}

QString UpDown::textFromValue(int v) const {
    const QString text = QSpinBox::textFromValue(v);
    // Sizes are measured with other values; only the position itself is shown.
    if (associate_ && v == value() && associate_->text() != text) associate_->setText(text);
    return text;
}

void UpDown::SetOrientation(Qt::Orientation orientation) {
    orientation_ = orientation;
    updateGeometry();
    update();
}

void UpDown::SetAssociate(QLineEdit* edit) {
    associate_ = edit;
    if (associate_) associate_->setText(QString::number(value()));
}

QSize UpDown::sizeHint() const { return orientation_ == Qt::Horizontal ? QSize(33, 17) : QSize(17, 21); }

QRect UpDown::ButtonRect(int direction) const {
    const QRect r = rect();
    if (orientation_ == Qt::Horizontal) {
        const int half = r.width() / 2;
        return direction > 0 ? QRect(half, 0, r.width() - half, r.height()) : QRect(0, 0, half, r.height());
    }
    const int half = r.height() / 2;
    return direction > 0 ? QRect(0, 0, r.width(), half) : QRect(0, half, r.width(), r.height() - half);
}

int UpDown::ButtonAt(QPoint pos) const {
    if (ButtonRect(+1).contains(pos)) return +1;
    if (ButtonRect(-1).contains(pos)) return -1;
    return 0;
}

void UpDown::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (const int direction : {+1, -1}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = ButtonRect(direction);
        if (pressed_ == direction)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        painter.drawControl(QStyle::CE_PushButtonBevel, button);
        QStyleOption arrow = button;
        arrow.rect = button.rect.adjusted(3, 3, -3, -3);
        const bool horizontal = orientation_ == Qt::Horizontal;
        const QStyle::PrimitiveElement element =
            direction > 0 ? (horizontal ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowUp)
                          : (horizontal ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowDown);
        painter.drawPrimitive(element, arrow);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return event->ignore();
    pressed_ = ButtonAt(event->position().toPoint());
    if (!pressed_) return;
    stepBy(pressed_);
    repeat_->start(kFirstRepeatMs);
    update();
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
    // Leaving the pressed button stops the repeat; coming back resumes it.
    if (!pressed_ && !repeat_->isActive()) return;
    const bool over = ButtonAt(event->position().toPoint()) == pressed_;
    if (!over && repeat_->isActive()) repeat_->stop();
    if (over && !repeat_->isActive()) repeat_->start(kRepeatMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    repeat_->stop();
    pressed_ = 0;
    update();
}

}  // namespace grabwell
