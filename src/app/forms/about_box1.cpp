#include "app/forms/about_box1.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>

#include "app/base/app_identity.h"
#include "app/base/command_guard.h"
#include "app/base/screen_centre.h"
#include "app/platform/window_frame.h"
#include "ui_about_box1.h"

namespace grabwell {

TAboutBox1::TAboutBox1(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAboutBox1>()) {
    ui_->setupUi(this);
    // A fixed dialog border with the system menu only, above other windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DeclareFrame(*this);
    ui_->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/grabwell.svg")).pixmap(109, 129));
    ui_->Label7->setText(AuthorEmail());
    ui_->Label12->setText(HomePage());
    ui_->Label7->installEventFilter(this);
    ui_->Label12->installEventFilter(this);
    connect(ui_->OKButton, &QPushButton::clicked, this, &TAboutBox1::OKButtonClick);
    ui_->OKButton->setFocus();
    // Centred on the screen as the other windows are. Left to Qt, a dialog is centred on its
    // parent, the workbench, which is hidden (and may be anywhere) when the tray opens the box.
    CentreOnScreen(*this);

    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    ShowFailure = [this](const QString& text) { ShowBox(BoxKind::Plain, this, text); };
}

TAboutBox1::~TAboutBox1() = default;

bool TAboutBox1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui_->Label7) RunGuarded([this] { Label7Click(); });
        if (watched == ui_->Label12) RunGuarded([this] { Label12Click(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox1::OpenLink(const QUrl& url, const QString& failure) {
    if (OpenUrl(url)) return;
    QApplication::beep();  // the warning beep before the plain box
    ShowFailure(failure);
}

void TAboutBox1::Label7Click() {
    OpenLink(QUrl(QStringLiteral("mailto:") + AuthorEmail()), QStringLiteral("Could not Send E-Mail"));
}

void TAboutBox1::Label12Click() { OpenLink(QUrl(HomePage()), QStringLiteral("Could not find the URL")); }

void TAboutBox1::OKButtonClick() { done(QDialog::Accepted); }

}  // namespace grabwell
