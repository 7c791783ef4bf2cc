#pragma once
// TTray1: the hidden controller window. It owns the notification-area icon and the tray menu,
// the picture of the last grab and the area a desktop grab copies, and is the capture's screen
// source. It becomes visible only as a small stand-in for the icon while the icon is hidden.
#include <functional>
#include <memory>

#include <QWidget>

#include "app/forms/switch_items.h"
#include "base/geometry.h"
#include "capture/rectangle_selection.h"
#include "capture/screen_source.h"
#include "platform/bitmap.h"

namespace Ui { class TTray1; }
class QAction;

namespace grabwell {

struct ProgramState;
class NotifyShell;
class TTrayIcon;

class TTray1 : public QWidget, public ScreenSource, public SwitchItems {
    Q_OBJECT
public:
    // The shell is the notification area (tests pass a fake one).
    explicit TTray1(ProgramState& program, NotifyShell* shell = nullptr, QWidget* parent = nullptr);
    ~TTray1() override;

    // The last grabbed, pasted or loaded picture, and the area a desktop grab copies.
    const Bitmap& SourcePicture() const { return sourcePicture_; }
    // A loaded or pasted picture becomes the source picture.
    void SetSourcePicture(Bitmap picture) { sourcePicture_ = std::move(picture); }
    const Rect& CaptureBounds() const { return captureBounds_; }
    // The capture area: a monitor by its index in the monitor list, or the whole virtual
    // desktop for -1; an index beyond the list changes nothing.
    void SelectMonitor(int index);

    // Shows the controller in place of the icon, or hides it and brings the icon back.
    void ShowInPlaceOfIcon(bool iconHidden);
    // The controller is shown while the icon is hidden, and while the desktop has no
    // notification area for the icon.
    void ShowStandIn();
    // The icon leaves the notification area, the controller staying hidden.
    void RemoveIcon();

    // --- the screen source ---
    void PlayCaptureSound() override;
    Point ReadPointer() override;
    Point GrabDesktop() override;
    Point GrabForegroundWindow(bool clientAreaOnly) override;
    std::optional<Point> GrabRectangle() override;
    std::optional<Point> GrabObject() override;
    void DrawPointer(Point at) override;
    Size SourcePictureSize() const override;
    void ResetCaptureBoundsToDesktop() override;
    std::unique_ptr<DesktopSnapshot> TakeDesktopSnapshot(std::uintptr_t shownIn) override;
    Rect VirtualDesktop() const override;
    Rect ObjectRectAt(Point point) override;

signals:
    // The tray items that are the workbench's commands; the workbench answers them.
    void AboutRequested();
    void CleanupRequested();
    // Exit: the workbench closes first (its close saves the settings), then the controller.
    void ExitRequested();
    // The controller closed: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QAction* SwitchItem(Switch s) const override;

private:
    void FormCreate();
    void FormDestroy();
    void ConnectCommands();
    void TrayIcon1DblClick();
    void Open1Click();
    void Suspend1Click();
    void PrinttheDesktop1Click();
    void StopTimer1Click();
    void HideIcononSystemTray1Click();
    void DirectPrintNoDialog1Click();
    void Exit1Click();

    ProgramState& program_;
    std::unique_ptr<Ui::TTray1> ui_;
    TTrayIcon* TrayIcon1 = nullptr;
    Bitmap sourcePicture_;
    Rect captureBounds_;
    bool iconHidden_ = false;
    // The rectangle overlay's selection and fixed size, kept from one overlay to the next.
    RectangleMemory rectangleMemory_;
};

// Connects a check item whose command reverses the tick itself: the item's own reversal on the
// click is taken back first, so the command sees the tick as it was.
void ConnectSwitchCommand(QAction* item, QObject* context, std::function<void()> command);

}  // namespace grabwell
