#include "app/tray1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "app/command_guard.h"
#include "app/main1.h"
#include "app/program.h"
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

TTray1::TTray1(TProgram& program, TNotifyShell* shell, QWidget* parent)
    : QWidget(parent), program_(program), ui_(std::make_unique<Ui::TTray1>()) {
    program_.Tray1 = this;
    ui_->setupUi(this);
    // A small tool window without border icons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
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
    TrayIcon1->SetToolTip(QStringLiteral("Grabwell  v5.10 ( 完整版 )"));
    TrayIcon1->SetActive(true);
    TrayIcon1->OnDblClick = [this](QObject*) { RunGuarded([this] { program_.Dispatcher.TrayIcon1DblClick(); }); };
    TrayIcon1->PopupMenu = ui_->PopupMenu1;

    // A right-click on the visible controller opens the same menu.
    for (QWidget* w : {static_cast<QWidget*>(ui_->Image1), static_cast<QWidget*>(ui_->Label1)})
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { ui_->PopupMenu1->popup(w->mapToGlobal(p)); });

    ConnectCommands();
    FormCreate();
}

TTray1::~TTray1() {
    FormDestroy();
    program_.Tray1 = nullptr;
}

void TTray1::ConnectCommands() {
    TProgram& p = program_;
    connect(ui_->About1, &QAction::triggered, this, Guarded([&p] { p.Main1->About1Click(); }));
    connect(ui_->Open1, &QAction::triggered, this, Guarded([&p] { p.Dispatcher.Open1Click(); }));
    ConnectSwitchCommand(ui_->Suspend1, this, [&p] { p.Dispatcher.Suspend1Click(); });
    ConnectSwitchCommand(ui_->StopTimer1, this, [&p] { p.Switches.StopTimer1Click(p.Settings.TimerDelay); });
    ConnectSwitchCommand(ui_->HideIcononSystemTray1, this,
                         [&p] { p.Switches.HideIcononSystemTray1Click(MenuSide::Tray); });
    ConnectSwitchCommand(ui_->DirectPrintNoDialog1, this,
                         [&p] { p.Switches.DirectPrintNoDialog1Click(MenuSide::Tray); });
    connect(ui_->CleanupRegistryandresetconfiguartion1, &QAction::triggered, this,
            Guarded([&p] { p.Main1->CleanupRegistryfromoldVersions1Click(); }));
    connect(ui_->Exit1, &QAction::triggered, this, Guarded([this] { Exit1Click(); }));
    // PrinttheDesktop1 joins with printing.
}

void TTray1::FormCreate() {
    SourcePicture = Bitmap();
    CaptureBounds = program_.Platform->VirtualDesktop();
}

void TTray1::FormDestroy() {
    program_.Dispatcher.UnregisterHotkeys();
    SourcePicture = Bitmap();
}

void TTray1::showEvent(QShowEvent* event) {
    // Placed at the centre of the screen whenever it appears.
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    QWidget::showEvent(event);
}

void TTray1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

void TTray1::ShowInPlaceOfIcon(bool iconHidden) {
    TrayIcon1->SetActive(!iconHidden);
    if (iconHidden)
        show();
    else
        hide();
}

void TTray1::Exit1Click() {
    // The workbench's close saves the settings, also when it was not visible.
    if (program_.Main1) program_.Main1->close();
    close();
}

}  // namespace grabwell
