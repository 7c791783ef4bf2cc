#pragma once
// An up-down control: two arrow buttons, side by side when horizontal, one above the other when
// vertical, that step a position inside its range (a click steps once, a held button repeats).
// The position shows in the edit box associated with it, however it changes: by the arrows, the
// wheel or the program. Its own edit field stays hidden; it takes no keyboard focus.
#include <QSpinBox>

class QLineEdit;
class QTimer;

namespace grabwell {

class UpDown : public QSpinBox {
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ Orientation WRITE SetOrientation)
public:
    explicit UpDown(QWidget* parent = nullptr);

    Qt::Orientation Orientation() const { return orientation_; }
    void SetOrientation(Qt::Orientation orientation);

    // The edit box that shows the position from now on.
    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return associate_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Qt words the position for the hidden field at every change of it, also one made while the
    // control's signals are blocked (a stored value shown); the associate takes the same words.
    QString textFromValue(int value) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // +1 for the button that counts up (right or top), -1 for the other, 0 outside both.
    int ButtonAt(QPoint pos) const;
    QRect ButtonRect(int direction) const;

    Qt::Orientation orientation_ = Qt::Vertical;
    QLineEdit* associate_ = nullptr;
    QTimer* repeat_ = nullptr;
    int pressed_ = 0;
};

}  // namespace grabwell
