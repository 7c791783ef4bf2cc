#include "app/forms/main1.h"

#include <QActionGroup>
#include <QApplication>
#include <QTimer>

#include "app/base/busy_cursor.h"
#include "app/base/command_guard.h"
#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/controls/picture_view.h"
#include "app/forms/about_box1.h"
#include "app/forms/choose1.h"
#include "app/forms/control_values.h"
#include "app/forms/keys1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "config/settings_store.h"
#include "config/stored_controls.h"
#include "files/numbered_name.h"
#include "files/picture_names.h"
#include "files/picture_writer.h"
#include "render/render_picture.h"
#include "shell/popup_texts.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

// The clean-up command's questions and messages as message boxes.
class CleanupBoxes : public CleanupHost {
public:
    CleanupBoxes(QWidget* parent, TTray1& controller) : parent_(parent), controller_(controller) {}
    void questionBeep() override { QApplication::beep(); }
    bool confirm(const std::string& text) override { return AskYesNo(parent_, Translated(text)); }
    void inform(const std::string& text) override { ShowBox(BoxKind::Information, parent_, Translated(text)); }
    void closeController() override { controller_.close(); }

private:
    QWidget* parent_;
    TTray1& controller_;
};

}  // namespace

TMain1::TMain1(ProgramState& program, TTray1& controller, QWidget* parent)
    : QMainWindow(parent), program_(program), controller_(controller), ui_(std::make_unique<Ui::TMain1>()) {
    ui_->setupUi(this);
    statusText_ = new QLabel(ui_->StatusBar1);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    ui_->StatusBar1->addWidget(statusText_, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    ConnectCommands();
}

TMain1::~TMain1() = default;

const Bitmap& TMain1::DisplayedPicture() const { return ui_->Image1->Picture(); }

void TMain1::ConnectCommands() {
    ProgramState& p = program_;
    auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, Guarded(std::move(command)));
    };
    on(ui_->About1, [this] { About1Click(); });
    on(ui_->Refresh1, [this] { Refresh1Click(); });
    // Closing only hides the window; its close handler saves and clears the flags.
    on(ui_->Minimize1, [this] { close(); });
    on(ui_->CleanupRegistryfromoldVersions1, [this] { CleanupRegistryfromoldVersions1Click(); });
    on(ui_->Exit1, [this] { Exit1Click(); });
    on(ui_->GetPicturefromGrabwell1, [this] { GetPicturefromGrabwell1Click(); });
    on(ui_->DefineHotkeys1, [this] { DefineHotkeys1Click(); });
    on(ui_->DefaultSaveFolder1, [this] { DefaultSaveFolder1Click(); });
    ConnectPictureOptions();
    ConnectFileCommands();
    ConnectPrinterOptions();
    ConnectSwitchCommand(ui_->suspend1, this, [this] { suspend1Click(); });
    ConnectSwitchCommand(ui_->HideIcononSystemTray1, this, [this] { HideIcononSystemTray1Click(); });
    ConnectSwitchCommand(ui_->DirectPrintNoDialog1, this, [this] { DirectPrintNoDialog1Click(); });
    connect(ui_->ToolButton7, &QToolButton::clicked, this, Guarded([this] { ToolButton7Click(); }));
    // The clipboard and the external editor.
    on(ui_->CopyPicturetoClipboard1, [this] { CopyToClipboard(false); });
    connect(ui_->ToolButton4, &QToolButton::clicked, this, Guarded([this] { CopyToClipboard(false); }));
    on(ui_->PastePicturefromClipboard1, [this] { PasteFromClipboard(); });
    connect(ui_->ToolButton3, &QToolButton::clicked, this, Guarded([this] { PasteFromClipboard(); }));
    on(ui_->EditthePicture1, [this] { ToolButton5Click(); });
    connect(ui_->ToolButton5, &QToolButton::clicked, this, Guarded([this] { ToolButton5Click(); }));
    on(ui_->DefinetheBmpEditor1, [this] { DefinetheBmpEditor1Click(); });
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    on(ui_->GetRectangularArea1, [this] { GetRectangularArea1Click(); });
    on(ui_->GetObject1, [this] { GetObject1Click(); });
    connect(ui_->ToolButton6, &QToolButton::clicked, this, Guarded([this] { ToolButton6Click(); }));
    connect(ui_->ToolButton9, &QToolButton::clicked, this, Guarded([this] { ToolButton9Click(); }));

    // The tray items that are this window's commands.
    connect(&controller_, &TTray1::AboutRequested, this, Guarded([this] { About1Click(); }));
    connect(&controller_, &TTray1::CleanupRequested, this, Guarded([this] { CleanupRegistryfromoldVersions1Click(); }));
    connect(&controller_, &TTray1::ExitRequested, this, Guarded([this] { close(); }));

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
    connect(ui_->Image1, &PictureView::MouseReleased, this,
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
            w->sizeBoxesStale_ = true;
            w->update();
        }
    } restore{this};
    {
        BusyCursor busy;
        const RenderResult result = grabwell::RenderPicture(controller_.SourcePicture(), CollectPictureOptions(),
                                                            explicitSize, width, height, ui_->Image1->Picture());
        ui_->Image1->PictureChanged();
        if (result.rotation != ui_->ScrollBar9->value()) {
            // The snapped angle only updates the bar (and its hint); it does not render again.
            const QSignalBlocker quiet(ui_->ScrollBar9);
            ui_->ScrollBar9->setValue(result.rotation);
            ui_->ScrollBar9->setToolTip(QString::number(result.rotation));
        }
    }
    CopyToClipboard(true);
}

int TMain1::RotationPosition() const { return ui_->ScrollBar9->value(); }

void TMain1::SaveNextNumberedFile() {
    const SettingsState& s = program_.Settings;
    WritePicture(NextNumberedName(s.AutoFolder, s.DefaultFile, s.DefaultExt));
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
        ShowBox(BoxKind::Warning, isVisible() ? this : nullptr, Translated(result.message));
        return;
    }
    QCoreApplication::processEvents();
    program_.Settings.SaveFolder = FolderOf(result.fileName);
    QCoreApplication::processEvents();
    program_.Core->Shell.ShowMessagePopup(SavedPopupText(result.fileName), kSavedPopupSeconds);
}

// ---- commands --------------------------------------------------------------------------------

void TMain1::About1Click() {
    TAboutBox1 box(this);
    box.exec();
}

void TMain1::DefineHotkeys1Click() {
    TKeys1 dialog(program_, *this, this);
    dialog.exec();
}

void TMain1::DefaultSaveFolder1Click() {
    TChoose1 dialog(program_, this);
    dialog.exec();
}

void TMain1::Exit1Click() {
    close();
    controller_.close();
}

void TMain1::CleanupRegistryfromoldVersions1Click() {
    CleanupBoxes boxes(isVisible() ? this : nullptr, controller_);
    grabwell::CleanupRegistryfromoldVersions1Click(*program_.Store, boxes);
}

void TMain1::SelectMonitor(int index) { controller_.SelectMonitor(index); }

// ---- the workbench's commands, forwarded to the core ---------------------------------------------

void TMain1::GetPicturefromGrabwell1Click() { program_.Core->Dispatcher.CaptureForegroundWindow(); }

void TMain1::suspend1Click() { program_.Core->Dispatcher.ToggleSuspend(MenuSide::Workbench); }

void TMain1::HideIcononSystemTray1Click() { program_.Core->Toggles.ToggleHideIcon(MenuSide::Workbench); }

void TMain1::DirectPrintNoDialog1Click() { program_.Core->Toggles.ToggleDirectPrint(MenuSide::Workbench); }

void TMain1::ToolButton7Click() {
    program_.Core->Toggles.ToggleAutoSave(MenuSide::Workbench, program_.Settings.TimerDelay);
}

void TMain1::Timer1Timer() { program_.Core->Dispatcher.AutoSaveTick(); }

// ---- the auto-save switch and the menu's ticks ------------------------------------------------------

void TMain1::SetToolButton7(bool marked, const QString& caption) {
    toolButton7Marked_ = marked;
    ui_->ToolButton7->setDown(marked);
    ui_->ToolButton7->setText(caption);
}

void TMain1::StartAutoSaveTimer(int intervalMs) { Timer1->start(intervalMs); }

void TMain1::StopAutoSaveTimer() { Timer1->stop(); }

QAction* TMain1::SwitchItem(Switch s) const {
    switch (s) {
    case Switch::Sound: return ui_->Sound1;
    case Switch::IncludeCursor: return ui_->IncludeCursor1;
    case Switch::ClientAreaOnly: return ui_->ClientAreaonly1;
    case Switch::Suspend: return ui_->suspend1;
    case Switch::DirectPrint: return ui_->DirectPrintNoDialog1;
    case Switch::HideIcon: return ui_->HideIcononSystemTray1;
    case Switch::AutoSave: break;
    }
    return nullptr;
}

}  // namespace grabwell
