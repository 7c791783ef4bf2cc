#pragma once
// TRectangle1: the rectangle overlay. Over the frozen desktop the user drags a dotted band with
// the left button, or right-clicks for a rectangle of fixed size that follows the pointer; the
// first release ends it (accepted) and leaves the selection in the run's memory. The rules are
// RectangleSelection's; the window draws and forwards.
#include <optional>

#include "app/forms/frozen_desktop.h"
#include "capture/rectangle_selection.h"

class QAction;
class QLabel;
class QMenu;

namespace grabwell {

struct SettingsState;

class TRectangle1 : public FrozenDesktop {
    Q_OBJECT
public:
    // `settings` holds the custom size, read for the menu and set by its custom size dialog; the
    // capture area bounds that dialog's answers.
    TRectangle1(ScreenSource& screen, RectangleMemory& memory, SettingsState& settings, const Rect& captureBounds,
                QWidget* parent = nullptr);
    ~TRectangle1() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormMouseDown(Qt::MouseButton button, Point at, const QPoint& onScreen);
    void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, Point at);
    void FormMouseUp();
    void R1Click();
    void R2Click();
    void R3Click();
    void R4Click();
    // The screen follows the selection: the band drawn where it now is, the label placed.
    void ShowSelection();

    RectangleMemory& memory_;
    SettingsState& settings_;
    Rect captureBounds_;
    RectangleSelection selection_;
    std::optional<Rect> drawnBand_;
    QLabel* StaticText1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* R1 = nullptr;
    QAction* R2 = nullptr;
    QAction* R3 = nullptr;
    QAction* R4 = nullptr;
    QAction* ticked_ = nullptr;  // the item ticked before R3's dialog
    bool asking_ = false;        // R3's queries are open
};

}  // namespace grabwell
