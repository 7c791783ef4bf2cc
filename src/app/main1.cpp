#include "app/main1.h"

#include <QActionGroup>
#include <QApplication>
#include <QTimer>

#include "app/about_box1.h"
#include "app/app_identity.h"
#include "app/command_guard.h"
#include "app/control_values.h"
#include "app/info1.h"
#include "app/picture_view.h"
#include "app/program.h"
#include "app/tray1.h"
#include "config/settings_store.h"
#include "config/stored_controls.h"
#include "files/picture_names.h"
#include "files/picture_writer.h"
#include "render/render_picture.h"
#include "shell/popup_texts.h"
#include "ui_main1.h"
#include "ui_tray1.h"

namespace grabwell {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The hourglass while a command works; the default cursor again however it ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The clean-up command's questions and messages as message boxes.
class TCleanupBoxes : public CleanupHost {
public:
    TCleanupBoxes(QWidget* parent, TTray1* controller) : parent_(parent), controller_(controller) {}
    void questionBeep() override { QApplication::beep(); }
    bool confirm(const std::string& text) override { return AskYesNo(parent_, qs(text)); }
    void inform(const std::string& text) override { ShowBox(BoxKind::Information, parent_, qs(text)); }
    void closeController() override { controller_->close(); }

private:
    QWidget* parent_;
    TTray1* controller_;
};

}  // namespace

TMain1::TMain1(TProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program), ui_(std::make_unique<Ui::TMain1>()) {
    program_.Main1 = this;
    ui_->setupUi(this);
    statusText_ = new QLabel(ui_->StatusBar1);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    ui_->StatusBar1->addWidget(statusText_, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    ConnectCommands();
    FormCreate();
}

TMain1::~TMain1() { program_.Main1 = nullptr; }

TPictureView* TMain1::Image1() const { return ui_->Image1; }

void TMain1::ConnectCommands() {
    TProgram& p = program_;
    auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, Guarded(std::move(command)));
    };
    on(ui_->About1, [this] { About1Click(); });
    on(ui_->Refresh1, [this] { Refresh1Click(); });
    // Closing only hides the window; its close handler saves and clears the flags.
    on(ui_->Minimize1, [this] { close(); });
    on(ui_->CleanupRegistryfromoldVersions1, [this] { CleanupRegistryfromoldVersions1Click(); });
    on(ui_->Exit1, [this, &p] {
        close();
        p.Tray1->close();
    });
    on(ui_->GetPicturefromGrabwell1, [&p] { p.Dispatcher.GetPicturefromGrabwell1Click(); });
    ConnectSwitchCommand(ui_->suspend1, this, [&p] { p.Dispatcher.suspend1Click(); });
    ConnectSwitchCommand(ui_->HideIcononSystemTray1, this,
                         [&p] { p.Switches.HideIcononSystemTray1Click(MenuSide::Workbench); });
    ConnectSwitchCommand(ui_->DirectPrintNoDialog1, this,
                         [&p] { p.Switches.DirectPrintNoDialog1Click(MenuSide::Workbench); });
    connect(ui_->ToolButton7, &QToolButton::clicked, this,
            Guarded([&p] { p.Switches.ToolButton7Click(p.Settings.TimerDelay); }));
    connect(Timer1, &QTimer::timeout, this, Guarded([&p] { p.Dispatcher.Timer1Timer(); }));

    // Radio menus: every item carries its value; a click on the ticked item unticks it and the
    // value still applies.
    const int delayTags[] = {1000, 2000, 3000, 4000, 5000, 10000};
    const int timerTags[] = {10, 20, 30, 60, 300, 600, 1800};
    for (QActionGroup* g : {ui_->DefineDelay1Group, ui_->AutoCaptureDelay1Group, ui_->Monitors1Group})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    int i = 0;
    for (QAction* a : ui_->DefineDelay1Group->actions()) {
        const int tag = delayTags[i++];
        on(a, [&p, tag] { p.Settings.CaptureDelay = tag; });
    }
    i = 0;
    for (QAction* a : ui_->AutoCaptureDelay1Group->actions()) {
        const int tag = timerTags[i++];
        on(a, [&p, tag] { p.Settings.TimerDelay = tag; });
    }
    i = -1;
    for (QAction* a : ui_->Monitors1Group->actions()) {
        const int index = i++;
        on(a, [this, index] { SelectMonitor(index); });
    }
    connect(ui_->Image1, &TPictureView::MouseReleased, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint pos) {
                RunGuarded([&] { Image1MouseUp(b, m, pos); });
            });
}

// ---- rendering and writing -------------------------------------------------------------------

PictureOptions TMain1::CollectPictureOptions() const {
    PictureOptions o;
    for (const StoredControl& c : StoredControls())
        if (c.picture.set)
            if (const auto value = ReadControlValue(*this, c)) c.picture.set(o, *value);
    return o;
}

void TMain1::RenderPicture(bool explicitSize, int width, int height) {
    // The print button is off and the hourglass up while the picture is made; both come back
    // whatever happens, and a failed render keeps the previous picture.
    ui_->BitBtn1->setEnabled(false);
    struct Restore {
        TMain1* w;
        ~Restore() {
            w->ui_->BitBtn1->setEnabled(true);
            w->update();
        }
    } restore{this};
    {
        BusyCursor busy;
        const RenderResult result = grabwell::RenderPicture(program_.Tray1->SourcePicture, CollectPictureOptions(),
                                                            explicitSize, width, height, ui_->Image1->Picture());
        ui_->Image1->PictureChanged();
        if (result.rotation != ui_->ScrollBar9->value()) {
            // The snapped angle only updates the bar (and its hint); it does not render again.
            const QSignalBlocker quiet(ui_->ScrollBar9);
            ui_->ScrollBar9->setValue(result.rotation);
            ui_->ScrollBar9->setToolTip(QString::number(result.rotation));
        }
    }
    program_.Host.CopyToClipboard(true);
}

void TMain1::WritePicture(const std::string& name) {
    QCoreApplication::processEvents();
    PictureWriteResult result;
    {
        BusyCursor busy;
        result = WritePictureFile(name, ui_->Image1->Picture(), program_.Settings.Transparent);
        // A device picture saved as a bitmap file is itself turned into 24 bits.
        ui_->Image1->PictureChanged();
    }
    if (!result.ok) {
        ShowBox(BoxKind::Warning, isVisible() ? this : nullptr, qs(result.message));
        return;
    }
    QCoreApplication::processEvents();
    program_.Settings.SaveFolder = FolderOf(result.fileName);
    QCoreApplication::processEvents();
    program_.Host.ShowMessagePopup(SavedPopupText(result.fileName), kSavedPopupSeconds);
}

// ---- commands --------------------------------------------------------------------------------

void TMain1::About1Click() {
    TAboutBox1 box(this);
    box.exec();
}

void TMain1::Refresh1Click() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->update();
    repaint();
}

void TMain1::SetToolButton7Marked(bool marked) {
    toolButton7Marked_ = marked;
    ui_->ToolButton7->setDown(marked);
}

void TMain1::CleanupRegistryfromoldVersions1Click() {
    TCleanupBoxes boxes(isVisible() ? this : nullptr, program_.Tray1);
    grabwell::CleanupRegistryfromoldVersions1Click(*program_.Store, boxes);
}

void TMain1::SelectMonitor(int index) {
    if (index < 0) {
        program_.Tray1->CaptureBounds = program_.Platform->VirtualDesktop();
        return;
    }
    const std::vector<TCaptureRect> monitors = program_.Platform->Monitors();
    if (index < int(monitors.size())) program_.Tray1->CaptureBounds = monitors[std::size_t(index)];
}

void TMain1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl and Shift clicks pick colours; they join with the picture options.
    if (held == Qt::ControlModifier || held == Qt::ShiftModifier) return;
    const bool hide = ui_->PageControl1->isVisible();
    ui_->PageControl1->setVisible(!hide);
    PlaceAnchored();
    const QString first = hide ? QStringLiteral("点击显示选项         ") : QStringLiteral("点击隐藏选项         ");
    ui_->Image1->setToolTip(first + QStringLiteral("\r\nCtrl + 点击挑选交换颜色         \r\nShift + 点击挑选框架颜色         "));
}

}  // namespace grabwell
