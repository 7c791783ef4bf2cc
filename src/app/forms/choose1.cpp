#include "app/forms/choose1.h"

#include <algorithm>

#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>

#include "app/base/command_guard.h"
#include "app/base/qt_conversions.h"
#include "app/base/screen_centre.h"
#include "app/forms/program.h"
#include "app/platform/window_frame.h"
#include "ui_choose1.h"

namespace grabwell {

namespace {

// Typing stops at the limit; a longer name the settings hold is shown whole and can be
// shortened, but not lengthened.
void limitTyping(QLineEdit* edit, const QString& text) {
    edit->setMaxLength(std::max<int>(DefaultFileEditMaxLength, int(text.size())));
}

}  // namespace

QString TChoose1::FolderBrowserTitle() { return QCoreApplication::translate("TChoose1", "请选择一个目录           "); }

TChoose1::TChoose1(ProgramState& program, QWidget* parent)
    : QDialog(parent),
      program_(program),
      ui_(std::make_unique<Ui::TChoose1>()),
      model_(program.Settings, program.SystemInfo.TempDirectory()) {
    ui_->setupUi(this);
    // A fixed border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DeclareFrame(*this);
    connect(ui_->Edit1, &QLineEdit::textChanged, this, [this](const QString& text) { limitTyping(ui_->Edit1, text); });
    QRadioButton* radios[] = {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3,
                              ui_->RadioButton4, ui_->RadioButton5, ui_->RadioButton6};
    for (int i = 0; i < int(DefaultExtChoices.size()); ++i) {
        radios_[i] = radios[i];
        connect(radios[i], &QRadioButton::clicked, this, Guarded([this, i] { model_.ExtChosen(i); }));
    }
    connect(ui_->CheckBox1, &QCheckBox::clicked, this,
            [this](bool on) { RunGuarded([&] { model_.TransparentChosen(on); }); });
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ui_->BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(ui_->BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    CentreOnScreen(*this);
    FormCreate();
}

TChoose1::~TChoose1() = default;

void TChoose1::FormCreate() { ui_->Label1->setText(ToQString(program_.Settings.AutoFolder)); }

void TChoose1::ShowView(const SaveDefaultsView& view, bool withName) {
    ui_->CheckBox1->setChecked(view.transparent);
    if (withName) {
        const QString name = ToQString(view.nameEdit);
        limitTyping(ui_->Edit1, name);
        ui_->Edit1->setText(name);
    }
    // An extension that matches no button leaves the buttons as they are.
    if (view.extChoice) radios_[*view.extChoice]->setChecked(true);
}

// Opening shows the name the settings hold; coming back to the window (after the folder
// browser, say) keeps what the user has typed, which becomes the name only when it closes.
void TChoose1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RunGuarded([this] { ShowView(model_.FormActivate(), true); });
}

void TChoose1::FormActivate() { ShowView(model_.FormActivate(), false); }

bool TChoose1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

std::optional<std::string> TChoose1::BrowseForFolder() {
    QFileDialog browser(this, FolderBrowserTitle());
    browser.setObjectName(QStringLiteral("FolderBrowser"));
    browser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    browser.setFileMode(QFileDialog::Directory);
    browser.setDirectory(ToQString(program_.Settings.AutoFolder));
    if (browser.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = browser.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return ToStdString(chosen.front());
}

void TChoose1::Button1Click() {
    if (const auto folder = model_.FolderChosen(BrowseForFolder())) ui_->Label1->setText(ToQString(*folder));
}

void TChoose1::BitBtn1Click() { close(); }

void TChoose1::BitBtn2Click() {
    const SaveDefaultsView view = model_.DefaultsClicked();
    ShowView(view, true);
    ui_->Label1->setText(ToQString(view.folderLabel));
}

void TChoose1::FormClose() { model_.FormClose(ToStdString(ui_->Edit1->text())); }

void TChoose1::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

}  // namespace grabwell
