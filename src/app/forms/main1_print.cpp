// The printer options tab and the print command: the printer list, the copies box with its
// up-down, the percent boxes, the footer text, the printer setup and the print job itself.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <cstdint>
#include <functional>

#include "app/base/bitmap_image.h"
#include "app/base/busy_cursor.h"
#include "app/base/command_guard.h"
#include "app/base/qt_conversions.h"
#include "app/controls/capitals_edit.h"
#include "app/controls/up_down.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/print/print_page.h"
#include "app/print/print_service.h"
#include "app/print/print_thread.h"
#include "print/print_job.h"
#include "shell/footer_texts.h"
#include "shell/popup_texts.h"
#include "shell/printer_tab.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

// Runs a handler for events a control receives; the handler says whether the event is consumed.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> handler) : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};

// A left-button click that ends over the control.
bool isClick(QWidget* control, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint());
}

// The printer setup dialog follows the selection after this pause.
constexpr int kSetupPauseMs = 100;

}  // namespace

void TMain1::ConnectPrinterOptions() {
    ui_->UpDown6->SetAssociate(ui_->Edit8);
    ui_->UpDown1->SetAssociate(ui_->Edit3);
    ui_->UpDown5->SetAssociate(ui_->Edit7);

    // Only a chosen entry counts: text typed into the list's box is ignored.
    connect(ui_->ComboBox2, &QComboBox::activated, this,
            [this](int index) { RunGuarded([this, index] { ComboBox2Change(index); }); });
    // The copies box takes its text in capitals; Enter and leaving the box read it.
    TypeInCapitals(ui_->Edit8);
    new EventHook(ui_->Edit8, [this](QEvent* event) {
        // Leaving the box for another control reads it; another window coming to the front
        // (the error box among them) does not.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                RunGuarded([this] { Edit8Exit(); });
        }
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        RunGuarded([this] { Edit8Exit(); });
        return true;  // the key is swallowed
    });
    const auto onClick = [this](QWidget* control, void (TMain1::*handler)()) {
        new EventHook(control, [this, control, handler](QEvent* event) {
            if (isClick(control, event)) RunGuarded([this, handler] { (this->*handler)(); });
            return false;
        });
    };
    onClick(ui_->Label8, &TMain1::Label8Click);
    onClick(ui_->Edit3, &TMain1::Edit3Click);
    onClick(ui_->Edit7, &TMain1::Edit7Click);

    connect(ui_->BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(ui_->PrintthePicture1, &QAction::triggered, this, Guarded([this] { PrintthePicture1Click(); }));
    connect(ui_->ToolButton8, &QToolButton::clicked, this, Guarded([this] { ToolButton8Click(); }));
    connect(ui_->DefineFooterText1, &QAction::triggered, this, Guarded([this] { DefineFooterText1Click(); }));
    // Closeafterprinting1 flips its own check mark; the print command reads it.
}

// ---- the tab's events ---------------------------------------------------------------------------------

void TMain1::ComboBox2Change(int index) {
    program_.Settings.SelectedPrinter = ToStdString(ui_->ComboBox2->itemText(index));
    update();
}

void TMain1::Edit8Exit() { ui_->UpDown6->setValue(CopiesFromText(ToStdString(ui_->Edit8->text()))); }

void TMain1::Label8Click() { ui_->UpDown6->setValue(1); }

void TMain1::Edit3Click() { ui_->UpDown1->setValue(100); }

void TMain1::Edit7Click() { ui_->UpDown5->setValue(100); }

// ---- the printer list, the footer's hints and text ------------------------------------------------------

void TMain1::EnsurePrinterList() {
    if (!printerListFilled_) FillPrinterList();
}

void TMain1::FillPrinterList() {
    printerListFilled_ = true;
    const QSignalBlocker quiet(ui_->ComboBox2);
    ui_->ComboBox2->clear();
    for (const std::string& entry : PrinterListEntries(program_.Printing->PrinterNames()))
        ui_->ComboBox2->addItem(ToQString(entry));
    SelectPrinterEntry();
}

void TMain1::SelectPrinterEntry() {
    std::vector<std::string> entries;
    for (int i = 0; i < ui_->ComboBox2->count(); ++i) entries.push_back(ToStdString(ui_->ComboBox2->itemText(i)));
    const int selected = PrinterEntryToSelect(entries, program_.Settings.SelectedPrinter);
    const QSignalBlocker quiet(ui_->ComboBox2);
    ui_->ComboBox2->setCurrentIndex(selected);
    program_.Settings.SelectedPrinter = ToStdString(ui_->ComboBox2->itemText(selected));
}

void TMain1::SetFooterHints() {
    ui_->CheckBox7->setToolTip(ToQString(FooterDateTimeNow()));
    UserInfoText = ComposeUserInfoText(program_.SystemInfo);
    ui_->CheckBox8->setToolTip(ToQString(UserInfoText));
    ui_->CheckBox9->setToolTip(ToQString(program_.Settings.FooterText));
}

void TMain1::DefineFooterText1Click() {
    const QString proposed = ToQString(program_.Settings.FooterText);
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(isVisible() ? this : nullptr, QString::fromUtf8(kFooterInputCaption),
                              QString::fromUtf8(kFooterInputPrompt), QLineEdit::Normal, proposed, &accepted);
    // Cancelling gives the proposed text back.
    program_.Settings.FooterText = CutFooterText(ToStdString(accepted ? answer : proposed));
    ui_->CheckBox9->setToolTip(ToQString(program_.Settings.FooterText));
}

// ---- the printer ----------------------------------------------------------------------------------------

std::string TMain1::SelectPrinterForJob() {
    EnsurePrinterList();  // a direct print may come before any show
    // The selected entry, whatever text was typed over it.
    const int index = ui_->ComboBox2->currentIndex();
    const std::string entry = index >= 0 ? ToStdString(ui_->ComboBox2->itemText(index)) : kDefaultPrinterEntry;
    const std::string printer = entry == kDefaultPrinterEntry ? program_.Printing->DefaultPrinterName() : entry;
    program_.Printing->SelectPrinter(printer);
    return printer;
}

void TMain1::ToolButton8Click() {
    SelectPrinterForJob();
    program_.Core->Shell.Wait(kSetupPauseMs);
    // Nothing is read back into the options: the dialog's choices stay on the printer object.
    QPageSetupDialog PrinterSetupDialog1(&program_.Printing->Printer(), isVisible() ? this : nullptr);
    PrinterSetupDialog1.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    PrinterSetupDialog1.exec();
}

// ---- the print command ----------------------------------------------------------------------------------

void TMain1::Print() {
    RunGuarded([this] { BitBtn1Click(); });
}

void TMain1::PrintthePicture1Click() { BitBtn1Click(); }

void TMain1::BitBtn1Click() {
    // While a page is being sent, events flow: another print (the tray's) must wait its turn.
    if (printing_) throw std::runtime_error("A picture is still being sent to the printer");
    printing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{printing_};
    {
        // The hourglass and the disabled window until the command ends, however it ends; an
        // error then goes on to the error box, and the window stays open.
        BusyCursor busy;
        setEnabled(false);
        struct Enable {
            TMain1* w;
            ~Enable() { w->setEnabled(true); }
        } enable{this};
        const std::string printer = SelectPrinterForJob();
        const int copies = std::int16_t(ui_->UpDown6->value());
        for (int k = 1; k <= copies; ++k) PrintCopy(printer, k);
    }
    if (ui_->Closeafterprinting1->isChecked()) close();
}

PageOptions TMain1::CollectPageOptions() const {
    PageOptions o;
    o.footer = {ui_->CheckBox7->isChecked(), ui_->CheckBox8->isChecked(), ui_->CheckBox9->isChecked()};
    o.keepProportion = ui_->CheckBox6->isChecked();
    o.sizing = ui_->RadioButton8->isChecked() ? SizingMode::PicturePercent : SizingMode::PagePercent;
    o.picturePercent = ui_->UpDown1->value();
    o.pagePercent = ui_->UpDown5->value();
    o.alignment = ui_->ComboBox3->currentIndex();
    o.footerPoints = FooterPointSize(ui_->RadioButton3->isChecked(), ui_->RadioButton4->isChecked());
    return o;
}

void TMain1::PrintCopy(const std::string& printerName, int copyNumber) {
    PrintService& service = *program_.Printing;
    QPrinter& printer = service.Printer();
    printer.setPageOrientation(ui_->RadioButton1->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setCopyCount(1);
    printer.setDocName(ToQString(PrintDocumentName(program_.SystemInfo.NetworkUserName())));

    // Everything that can fail is worked out before the job starts: a job once started goes to
    // the printer when its painter ends.
    const PageOptions options = CollectPageOptions();
    const QImage picture = BitmapToImage(DisplayedPicture());
    const PageLayout layout = LayoutPage(printer, picture.size(), ScreenDpi(), options);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shown = InScreenFormat(picture, screen ? screen->depth() : 32);
    const FooterTexts texts{FooterDateTimeNow(), UserInfoText, program_.Settings.FooterText};
    const QFont font = FooterFont(options.footerPoints);

    // The page is written (its picture compressed) and sent on a thread of its own, the window
    // repainting meanwhile; the job's answer is read on that thread too, where it was asked.
    service.StartJob();
    RunWhileEventsFlow([&] {
        QPainter painter;
        if (!painter.begin(&printer))
            throw std::runtime_error("The printer \"" + printerName + "\" cannot start a job");
        DrawPicture(painter, layout, shown);
        DrawFooter(painter, layout, font, texts);
        painter.end();
        service.FinishJob();
    });
    WindowShell& shell = program_.Core->Shell;
    shell.ProcessMessages();
    shell.ShowMessagePopup(PrintedPopupText(printerName, copyNumber), kPrintedPopupSeconds);
    shell.ProcessMessages();
}

}  // namespace grabwell
