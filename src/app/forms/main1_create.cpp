// The workbench window's own events: creation, showing, closing and painting.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "app/base/command_guard.h"
#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/controls/color_panel.h"
#include "app/controls/picture_view.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "shell/status_text.h"
#include "shell/workbench_texts.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

// Where the anchored controls sit in the designed client area (626 x 418 with a 19-pixel status
// bar): the picture grows with the window, the options keep their size at the right edge.
constexpr int kDesignWidth = 626, kDesignHeight = 418, kDesignStatusHeight = 19;
constexpr int kScrollBoxLeft = 4, kScrollBoxTop = 64;
constexpr int kScrollBoxRightGap = kDesignWidth - (4 + 381);
constexpr int kScrollBoxBottomGap = kDesignHeight - kDesignStatusHeight - (64 + 329);
constexpr int kPageControlRightGap = kDesignWidth - 394;
// The width the hidden options give to the picture, beyond their own.
constexpr int kOptionsGap = 8;

}  // namespace

void TMain1::FormCreate() {
    // 2. The picture view at the top-left of the scroll box, with its hint; a white box.
    ui_->Image1->move(0, 0);
    ui_->Image1->setToolTip(Translated(PictureViewHint()));
    QPalette white = ui_->ScrollBox1->viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_->ScrollBox1->viewport()->setPalette(white);
    ui_->ScrollBox1->viewport()->setAutoFillBackground(true);
    SetPanelColor(ui_->Panel2, clBlack);
    SetPanelColor(ui_->Panel3, clWhite);
    SetPanelColor(ui_->Panel4, clBlack);
    centralWidget()->installEventFilter(this);

    // 3. Esc closes (hides) the window.
    ui_->Minimize1->setShortcut(QKeySequence(Qt::Key_Escape));

    // 4. The hotkey defaults, which the settings then replace.
    SetDefaultHotkeys(program_.Settings.Hotkeys);

    // 5.-6. The designed client area centred on the primary screen; it is also the minimum size.
    resize(kDesignWidth, kDesignHeight - kDesignStatusHeight + ui_->StatusBar1->sizeHint().height() +
                             ui_->MainMenu1->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const Rect b = CentreOnScreen(Rect::FromSize(x(), y(), width(), height()), screen->geometry().width(),
                                      screen->geometry().height());
        move(b.left, b.top);
    }
    setMinimumSize(size());
    layout()->activate();

    // 7. The first placement on the page and colour depth.
    ui_->ComboBox3->setCurrentIndex(0);
    ui_->ComboBox1->setCurrentIndex(0);

    // 8.-9. The settings (the dialogs start in the temporary folder), then the hotkeys they define.
    LoadSettings();
    program_.Core->Dispatcher.RegisterHotkeys();

    // 10.-11. The footer boxes' hints with the user line. The printer list is filled when it is
    // first needed (the first show or print): asking the print service loads its libraries, which
    // a resident program that never prints would otherwise carry for the whole run.
    SetFooterHints();

    // 12. The border is sizeable: system menu and maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // 13. Auto-save starts when it was on.
    program_.Core->Toggles.RestoreAutoSave(program_.Settings.TimerDelay);

    // 14. The tray's direct-print item shows this menu's tick.
    program_.Core->Menus.SetTicked(Switch::DirectPrint, ui_->DirectPrintNoDialog1->isChecked());

    // 15. The monitor menu on systems with several monitors (at most four can be chosen).
    const int monitors = int(program_.Platform->Monitors().size());
    if (monitors > 1) {
        ui_->Monitors1->setEnabled(true);
        if (monitors <= 4) {
            QAction* items[] = {ui_->Monitor1, ui_->Monitor2, ui_->Monitor3, ui_->Monitor4};
            for (int i = 0; i < monitors; ++i) items[i]->setEnabled(true);
        }
    }

    // 16. A hidden icon is stood in for by the small controller window.
    if (ui_->HideIcononSystemTray1->isChecked()) {
        program_.Core->Menus.SetTicked(Switch::HideIcon, true);
        program_.Core->Shell.SetIconHidden(true);
    }
    PlaceAnchored();
}

void TMain1::FormShow() {
    // 1. A window beyond the desktop, or larger than it, covers the primary screen at 0, 0.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect desktop = primary->virtualGeometry();
        const QRect screen = primary->geometry();
        const Rect now = Rect::FromSize(x(), y(), width(), height());
        const Rect b = FormShowBounds(now, desktop.width(), desktop.height(), screen.width(), screen.height());
        if (!(b == now)) {
            move(b.left, b.top);
            resize(b.width(), b.height());
        }
    }
    // 2. The printer entry is selected again.
    EnsurePrinterList();
    SelectPrinterEntry();
    // 3. To the foreground.
    raise();
    activateWindow();
}

void TMain1::FormClose() { program_.Core->Dispatcher.WorkbenchClosed(); }

QString TMain1::ComposeStatusText() const {
    const Bitmap& picture = ui_->Image1->Picture();
    return Translated(grabwell::StatusText(picture.width(), picture.height(), ColorDepthOf(picture.pixelFormat()),
                                           program_.SystemInfo.TotalPhysMemory(), program_.SystemInfo.AvailPhysMemory()));
}

void TMain1::FormPaint() {
    // Only changed texts are set: setting one repaints its control, not this window.
    const auto set = [](auto* control, const QString& text, auto getter, auto setter) {
        if ((control->*getter)() != text) (control->*setter)(text);
    };
    set(statusText_, ComposeStatusText(), &QLabel::text, &QLabel::setText);
    // Qt paints this window also behind every child that repaints (a button pressed, a key typed
    // into the boxes), so the size boxes are written only at the paints that follow a render or
    // a show: what the user types into them stays until the resize button reads it.
    if (sizeBoxesStale_) {
        sizeBoxesStale_ = false;
        set(ui_->Edit1, QString::number(ui_->Image1->width()), &QLineEdit::text, &QLineEdit::setText);
        set(ui_->Edit2, QString::number(ui_->Image1->height()), &QLineEdit::text, &QLineEdit::setText);
    }
    set(ui_->BitBtn1, Translated(PrintButtonHint(program_.Settings.SelectedPrinter)), &QWidget::toolTip, &QWidget::setToolTip);
    set(ui_->ToolButton5, Translated(EditorButtonHint(program_.Settings.Editor)), &QWidget::toolTip, &QWidget::setToolTip);
}

void TMain1::PlaceAnchored() {
    const int cw = centralWidget()->width(), ch = centralWidget()->height();
    ui_->ToolBar1->setGeometry(0, 0, cw, ui_->ToolBar1->height());
    ui_->PageControl1->move(cw - kPageControlRightGap, kScrollBoxTop);
    int boxWidth = cw - kScrollBoxLeft - kScrollBoxRightGap;
    if (ui_->PageControl1->isHidden()) boxWidth += ui_->PageControl1->width() + kOptionsGap;
    ui_->ScrollBox1->setGeometry(kScrollBoxLeft, kScrollBoxTop, boxWidth, ch - kScrollBoxTop - kScrollBoxBottomGap);
}

bool TMain1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) PlaceAnchored();
    else PictureOptionsEvent(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void TMain1::showEvent(QShowEvent* event) {
    sizeBoxesStale_ = true;
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void TMain1::closeEvent(QCloseEvent* event) {
    RunGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TMain1::paintEvent(QPaintEvent* event) {
    RunGuarded([this] { FormPaint(); });
    QMainWindow::paintEvent(event);
}

}  // namespace grabwell
