#pragma once
// TTray1: the hidden controller window. It owns the notification-area icon and the tray menu,
// the picture of the last grab and the area a desktop grab copies. It becomes visible only as a
// small stand-in for the icon while the icon is hidden.
#include <functional>
#include <memory>

#include <QWidget>

#include "app/platform_services.h"
#include "app/tray_icon.h"
#include "platform/bitmap.h"

namespace Ui { class TTray1; }
class QAction;

namespace grabwell {

struct TProgram;

class TTray1 : public QWidget {
    Q_OBJECT
public:
    // The shell is the notification area (tests pass a fake one).
    explicit TTray1(TProgram& program, TNotifyShell* shell = nullptr, QWidget* parent = nullptr);
    ~TTray1() override;

    Ui::TTray1* ui() const { return ui_.get(); }
    TTrayIcon* TrayIcon1 = nullptr;

    // The last grabbed, pasted or loaded picture, and the area a desktop grab copies.
    Bitmap SourcePicture;
    TCaptureRect CaptureBounds;

    // Shows the controller in place of the icon, or hides it and brings the icon back.
    void ShowInPlaceOfIcon(bool iconHidden);

signals:
    // The controller closed: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void ConnectCommands();
    void Exit1Click();

    TProgram& program_;
    std::unique_ptr<Ui::TTray1> ui_;
};

// Connects a check item whose command reverses the tick itself: the item's own reversal on the
// click is taken back first, so the command sees the tick as it was.
void ConnectSwitchCommand(QAction* item, QObject* context, std::function<void()> command);

}  // namespace grabwell
