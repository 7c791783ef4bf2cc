#include "app/capture_host_qt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "app/app_identity.h"
#include "app/bitmap_image.h"
#include "app/command_guard.h"
#include "app/info1.h"
#include "app/main1.h"
#include "app/picture_view.h"
#include "app/program.h"
#include "app/tray1.h"
#include "files/numbered_name.h"
#include "files/picture_names.h"
#include "files/picture_writer.h"
#include "shell/popup_texts.h"
#include "ui_main1.h"
#include "ui_tray1.h"

namespace grabwell {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

std::pair<QAction*, QAction*> TQtCaptureHost::items(Switch s) const {
    Ui::TMain1& m = *p_.Main1->ui();
    Ui::TTray1& t = *p_.Tray1->ui();
    switch (s) {
    case Switch::Sound: return {m.Sound1, nullptr};
    case Switch::IncludeCursor: return {m.IncludeCursor1, nullptr};
    case Switch::ClientAreaOnly: return {m.ClientAreaonly1, nullptr};
    case Switch::Suspend: return {t.Suspend1, m.suspend1};
    case Switch::DirectPrint: return {t.DirectPrintNoDialog1, m.DirectPrintNoDialog1};
    case Switch::HideIcon: return {t.HideIcononSystemTray1, m.HideIcononSystemTray1};
    case Switch::AutoSave: return {t.StopTimer1, nullptr};
    }
    return {nullptr, nullptr};
}

bool TQtCaptureHost::Ticked(Switch s) const { return items(s).first->isChecked(); }

void TQtCaptureHost::SetTicked(Switch s, bool ticked) {
    auto [first, twin] = items(s);
    first->setChecked(ticked);
    if (twin) twin->setChecked(ticked);
}

int TQtCaptureHost::RotationPosition() const { return p_.Main1->ui()->ScrollBar9->value(); }

bool TQtCaptureHost::WorkbenchVisible() const { return p_.Main1->isVisible(); }

PixelSize TQtCaptureHost::SourcePictureSize() const {
    return {p_.Tray1->SourcePicture.width(), p_.Tray1->SourcePicture.height()};
}

void TQtCaptureHost::RegisterHotkey(int id, int modifier, int key) {
    p_.Platform->RegisterHotkey(id, modifier, key);
}

void TQtCaptureHost::UnregisterHotkey(int id) { p_.Platform->UnregisterHotkey(id); }

void TQtCaptureHost::PlayCaptureSound() { p_.Platform->PlayCaptureSound(); }

ScreenPoint TQtCaptureHost::ReadPointer() {
    const QPoint pos = p_.Platform->PointerPosition();
    return {pos.x(), pos.y()};
}

void TQtCaptureHost::GrabDesktop() {
    p_.Platform->GrabScreen(p_.Tray1->CaptureBounds, p_.Tray1->CaptureBounds, p_.Tray1->SourcePicture);
}

ScreenPoint TQtCaptureHost::GrabForegroundWindow(bool clientAreaOnly) {
    const TCaptureRect& bounds = p_.Tray1->CaptureBounds;
    const TCaptureRect rect = p_.Platform->ForegroundRect(clientAreaOnly, bounds);
    p_.Platform->GrabScreen(rect, bounds, p_.Tray1->SourcePicture);
    return {rect.Left, rect.Top};
}

// The overlays join here; until then a rectangle or object capture leaves the picture as it
// was, as a cancelled overlay does.
void TQtCaptureHost::GrabRectangle() {}
void TQtCaptureHost::GrabObject() {}

void TQtCaptureHost::DrawPointer(ScreenPoint at) { p_.Platform->DrawArrow(p_.Tray1->SourcePicture, at.x, at.y); }

void TQtCaptureHost::RenderPicture(bool explicitSize, int width, int height) {
    p_.Main1->RenderPicture(explicitSize, width, height);
}

void TQtCaptureHost::RepaintWorkbench() { p_.Main1->repaint(); }

void TQtCaptureHost::SaveNextNumberedFile() {
    const SettingsState& s = p_.Settings;
    const std::string name = NextNumberedName(s.AutoFolder, s.DefaultFile, s.DefaultExt);
    p_.Main1->WritePicture(name);
}

void TQtCaptureHost::CopyToClipboard(bool onlyIfAutoCopy) {
    if (onlyIfAutoCopy && !p_.Main1->ui()->AutocopytoClipboard1->isChecked()) return;
    QApplication::clipboard()->setImage(BitmapToImage(p_.Main1->Image1()->Picture()));
}

// The print command joins here with printing.
void TQtCaptureHost::Print() {}

void TQtCaptureHost::ShowWorkbench() { p_.Main1->show(); }

void TQtCaptureHost::HideWorkbench() { p_.Main1->hide(); }

void TQtCaptureHost::ShowMessagePopup(const std::string& text, int seconds) {
    p_.Info1->ShowMessagePopup(qs(text), seconds);
}

void TQtCaptureHost::ShowErrorBox(const std::string& text) {
    ShowBox(BoxKind::Error, p_.Main1->isVisible() ? p_.Main1 : nullptr, qs(text));
}

void TQtCaptureHost::Wait(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void TQtCaptureHost::ProcessMessages() { QCoreApplication::processEvents(); }

void TQtCaptureHost::SaveSettings() { p_.Main1->SaveSettings(); }

void TQtCaptureHost::ResetCaptureBoundsToDesktop() { p_.Tray1->CaptureBounds = p_.Platform->VirtualDesktop(); }

void TQtCaptureHost::SetIconHidden(bool hidden) { p_.Tray1->ShowInPlaceOfIcon(hidden); }

bool TQtCaptureHost::AutoSaveButtonMarked() const { return p_.Main1->ToolButton7Marked(); }

void TQtCaptureHost::SetAutoSaveButton(bool marked, const std::string& caption) {
    p_.Main1->SetToolButton7Marked(marked);
    p_.Main1->ui()->ToolButton7->setText(qs(caption));
}

void TQtCaptureHost::StartAutoSaveTimer(int intervalMs) { p_.Main1->Timer1->start(intervalMs); }

void TQtCaptureHost::StopAutoSaveTimer() { p_.Main1->Timer1->stop(); }

}  // namespace grabwell
