#include "app/forms/tray1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>

#include "app/base/command_guard.h"
#include "app/base/screen_centre.h"
#include "app/controls/tray_icon.h"
#include "app/forms/capturecontrol1.h"
#include "app/forms/program.h"
#include "app/forms/rectangle1.h"
#include "app/platform/window_frame.h"
#include "capture/object_pick.h"
#include "platform/x11/grab_region.h"
#include "ui_tray1.h"

namespace grabwell {

namespace {
QIcon programIcon() { return QIcon(QStringLiteral(":/icons/grabwell.svg")); }
}  // namespace

void ConnectSwitchCommand(QAction* item, QObject* context, std::function<void()> command) {
    QObject::connect(item, &QAction::triggered, context, [item, command = std::move(command)] {
        {
            const QSignalBlocker quiet(item);
            item->setChecked(!item->isChecked());
        }
        RunGuarded(command);
    });
}

TTray1::TTray1(ProgramState& program, NotifyShell* shell, QWidget* parent)
    : QWidget(parent), program_(program), ui_(std::make_unique<Ui::TTray1>()) {
    ui_->setupUi(this);
    // A small tool window of fixed size without border icons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    DeclareFrame(*this);
    ui_->Image1->setPixmap(programIcon().pixmap(32, 32));
    // The separators keep the names they have in the menu's description.
    const char* separatorNames[] = {"N2", "N1", "N3", "N4"};
    int s = 0;
    for (QAction* a : ui_->PopupMenu1->actions())
        if (a->isSeparator() && s < 4) a->setObjectName(QLatin1String(separatorNames[s++]));

    // The icon component; its picture and tooltip are given before it enters the notification
    // area, which takes no icon without a picture.
    TrayIcon1 = new TTrayIcon(this, shell);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->SetIcon(programIcon());
    TrayIcon1->SetToolTip(QCoreApplication::translate("TTray1", "Grabwell  v5.10 ( 完整版 )"));
    TrayIcon1->SetActive(true);
    TrayIcon1->OnDblClick = [this](QObject*) { RunGuarded([this] { TrayIcon1DblClick(); }); };
    TrayIcon1->PopupMenu = ui_->PopupMenu1;
    // Without a notification area the program is reached through this window.
    connect(TrayIcon1, &TTrayIcon::HostPresenceChanged, this, [this] { ShowStandIn(); });
    ShowStandIn();

    // A right-click on the visible controller opens the same menu.
    for (QWidget* w : {static_cast<QWidget*>(ui_->Image1), static_cast<QWidget*>(ui_->Label1)})
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { ui_->PopupMenu1->popup(w->mapToGlobal(p)); });

    ConnectCommands();
    FormCreate();
}

TTray1::~TTray1() { FormDestroy(); }

void TTray1::ConnectCommands() {
    connect(ui_->About1, &QAction::triggered, this, &TTray1::AboutRequested);
    connect(ui_->Open1, &QAction::triggered, this, Guarded([this] { Open1Click(); }));
    ConnectSwitchCommand(ui_->Suspend1, this, [this] { Suspend1Click(); });
    ConnectSwitchCommand(ui_->StopTimer1, this, [this] { StopTimer1Click(); });
    ConnectSwitchCommand(ui_->HideIcononSystemTray1, this, [this] { HideIcononSystemTray1Click(); });
    ConnectSwitchCommand(ui_->DirectPrintNoDialog1, this, [this] { DirectPrintNoDialog1Click(); });
    connect(ui_->CleanupRegistryandresetconfiguartion1, &QAction::triggered, this, &TTray1::CleanupRequested);
    connect(ui_->Exit1, &QAction::triggered, this, Guarded([this] { Exit1Click(); }));
    connect(ui_->PrinttheDesktop1, &QAction::triggered, this, Guarded([this] { PrinttheDesktop1Click(); }));
}

// ---- the tray's commands, forwarded to the core -------------------------------------------------

void TTray1::TrayIcon1DblClick() { program_.Core->Dispatcher.OpenWorkbenchWithDesktop(); }

void TTray1::Open1Click() { program_.Core->Dispatcher.OpenWorkbenchWithDesktop(); }

void TTray1::PrinttheDesktop1Click() { program_.Core->Dispatcher.PrintDesktop(); }

void TTray1::Suspend1Click() { program_.Core->Dispatcher.ToggleSuspend(MenuSide::Tray); }

void TTray1::StopTimer1Click() { program_.Core->Toggles.ToggleAutoSave(MenuSide::Tray, program_.Settings.TimerDelay); }

void TTray1::HideIcononSystemTray1Click() { program_.Core->Toggles.ToggleHideIcon(MenuSide::Tray); }

void TTray1::DirectPrintNoDialog1Click() { program_.Core->Toggles.ToggleDirectPrint(MenuSide::Tray); }

void TTray1::Exit1Click() {
    emit ExitRequested();
    close();
}

// ---- the window --------------------------------------------------------------------------------

void TTray1::FormCreate() {
    sourcePicture_ = Bitmap();
    ResetCaptureBoundsToDesktop();
}

void TTray1::FormDestroy() {
    if (program_.Core) program_.Core->Dispatcher.UnregisterHotkeys();
    sourcePicture_ = Bitmap();
}

void TTray1::showEvent(QShowEvent* event) {
    // Placed at the centre of the screen whenever it appears.
    CentreOnScreen(*this);
    QWidget::showEvent(event);
}

void TTray1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

void TTray1::ShowInPlaceOfIcon(bool iconHidden) {
    iconHidden_ = iconHidden;
    TrayIcon1->SetActive(!iconHidden);
    ShowStandIn();
}

void TTray1::ShowStandIn() { setVisible(iconHidden_ || !TrayIcon1->HostPresent()); }

void TTray1::RemoveIcon() { TrayIcon1->SetActive(false); }

QAction* TTray1::SwitchItem(Switch s) const {
    switch (s) {
    case Switch::Suspend: return ui_->Suspend1;
    case Switch::DirectPrint: return ui_->DirectPrintNoDialog1;
    case Switch::HideIcon: return ui_->HideIcononSystemTray1;
    case Switch::AutoSave: return ui_->StopTimer1;
    case Switch::Sound:
    case Switch::IncludeCursor:
    case Switch::ClientAreaOnly: break;
    }
    return nullptr;
}

// ---- the screen source --------------------------------------------------------------------------

void TTray1::SelectMonitor(int index) {
    if (index < 0) {
        ResetCaptureBoundsToDesktop();
        return;
    }
    const std::vector<Rect> monitors = program_.Platform->Monitors();
    if (index < int(monitors.size())) captureBounds_ = monitors[std::size_t(index)];
}

void TTray1::ResetCaptureBoundsToDesktop() { captureBounds_ = program_.Platform->VirtualDesktop(); }

void TTray1::PlayCaptureSound() { program_.Platform->PlayCaptureSound(); }

Point TTray1::ReadPointer() { return program_.Platform->PointerPosition(); }

Point TTray1::GrabDesktop() {
    program_.Platform->GrabScreen(captureBounds_, captureBounds_, sourcePicture_);
    return captureBounds_.topLeft();
}

Point TTray1::GrabForegroundWindow(bool clientAreaOnly) {
    const Rect rect = program_.Platform->ForegroundRect(clientAreaOnly, captureBounds_);
    program_.Platform->GrabScreen(rect, captureBounds_, sourcePicture_);
    return rect.topLeft();
}

// The overlays are made for one capture each and run modally; one that ends without a choice
// (Esc, a close) leaves the picture as it was.
std::optional<Point> TTray1::GrabRectangle() {
    TRectangle1 overlay(*this, rectangleMemory_, program_.Settings, captureBounds_);
    if (overlay.exec() != QDialog::Accepted) return std::nullopt;
    const Bitmap& snapshot = overlay.Snapshot();
    const Rect area = RectangleToGrab(rectangleMemory_.SelectionRect, {snapshot.width(), snapshot.height()});
    x11::BitmapGrabSource source(snapshot);
    x11::GrabRegion(area, source, captureBounds_, sourcePicture_);
    const Rect& desktop = overlay.VirtualDesktop();
    return Point{area.left + desktop.left, area.top + desktop.top};
}

std::optional<Point> TTray1::GrabObject() {
    TCapturecontrol1 picker(*this);
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    // The picker is hidden by now: the object is the one below it.
    const Rect object = ObjectRectAt(picker.PickPoint());
    x11::BitmapGrabSource source(picker.Snapshot());
    x11::GrabRegion(ScreenToSnapshot(object, picker.VirtualDesktop()), source, captureBounds_, sourcePicture_);
    return object.topLeft();
}

void TTray1::DrawPointer(Point at) { program_.Platform->DrawArrow(sourcePicture_, at); }

std::unique_ptr<DesktopSnapshot> TTray1::TakeDesktopSnapshot(std::uintptr_t shownIn) {
    return program_.Platform->GrabDesktopSnapshot(shownIn);
}

Rect TTray1::VirtualDesktop() const { return program_.Platform->VirtualDesktop(); }

Rect TTray1::ObjectRectAt(Point point) { return program_.Platform->ObjectRectAt(point); }

Size TTray1::SourcePictureSize() const { return {sourcePicture_.width(), sourcePicture_.height()}; }

}  // namespace grabwell
