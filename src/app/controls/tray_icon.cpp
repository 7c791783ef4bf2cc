#include "app/controls/tray_icon.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

#include "base/utf8.h"

namespace grabwell {

QtNotifyShell::QtNotifyShell(QObject* parent)
    : NotifyShell(parent), tray_(new QSystemTrayIcon(this)), hostPresent_(QSystemTrayIcon::isSystemTrayAvailable()) {
    auto* hostCheck = new QTimer(this);
    connect(hostCheck, &QTimer::timeout, this, &QtNotifyShell::CheckHost);
    hostCheck->start(HostCheckIntervalMs);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger: emit MouseMessage(TrayMouse::LeftUp); break;
        case QSystemTrayIcon::DoubleClick: emit MouseMessage(TrayMouse::LeftDoubleClick); break;
        case QSystemTrayIcon::Context: emit MouseMessage(TrayMouse::RightUp); break;
        default: emit MouseMessage(TrayMouse::Other); break;
        }
    });
}

void QtNotifyShell::CheckHost() {
    const bool present = QSystemTrayIcon::isSystemTrayAvailable();
    if (present == hostPresent_) return;
    hostPresent_ = present;
    emit HostPresenceChanged(present);
}

bool QtNotifyShell::Add(const QIcon& icon, const QString& tip) {
    tray_->setIcon(icon);
    tray_->setToolTip(tip);
    tray_->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotifyShell::Modify(int update, const QIcon& icon, const QString& tip) {
    if (update & NifIcon) tray_->setIcon(icon);
    if (update & NifTip) tray_->setToolTip(tip);
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotifyShell::Delete() {
    tray_->hide();
    return true;
}

TTrayIcon::TTrayIcon(QObject* owner, NotifyShell* shell)
    : QObject(owner), shell_(shell ? shell : new QtNotifyShell(this)) {
    if (shell_->parent() == nullptr) shell_->setParent(this);
    connect(shell_, &NotifyShell::MouseMessage, this, &TTrayIcon::MouseMessage);
    connect(shell_, &NotifyShell::HostPresenceChanged, this, &TTrayIcon::HostPresenceChanged);
}

TTrayIcon::~TTrayIcon() {
    // The icon never outlives the component.
    if (active_) Delete();
}

QString TTrayIcon::CutToBytes(const QString& text, int maxBytes) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes) return text;
    const std::string_view whole =
        firstWholeBytes({utf8.constData(), std::size_t(utf8.size())}, std::size_t(std::max(maxBytes, 0)));
    return QString::fromUtf8(whole.data(), qsizetype(whole.size()));
}

bool TTrayIcon::Add() {
    const bool ok = shell_->Add(icon_, toolTip_);
    // A tooltip given while the owner is still being built reaches the shell afterwards.
    if (toolTip_.isEmpty())
        QTimer::singleShot(0, this, [this] { SetToolTip(toolTip_); });
    return ok;
}

bool TTrayIcon::Modify(int update) {
    if (!active_) return true;
    return shell_->Modify(update, icon_, toolTip_);
}

bool TTrayIcon::Delete() { return shell_->Delete(); }

void TTrayIcon::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    if (value)
        Add();
    else
        Delete();
}

void TTrayIcon::SetIcon(const QIcon& value) {
    if (&value == &icon_) return;
    icon_ = value;
    Modify(NifIcon);
}

void TTrayIcon::SetToolTip(const QString& value) {
    toolTip_ = CutToBytes(value, MaxTipBytes);
    Modify(NifIcon | NifTip);
}

void TTrayIcon::MouseMessage(TrayMouse message) {
    switch (message) {
    case TrayMouse::LeftUp:
        if (OnClick) OnClick(this);
        break;
    case TrayMouse::LeftDoubleClick:
        if (OnDblClick) OnDblClick(this);
        break;
    case TrayMouse::RightUp:
        RightClick();
        break;
    case TrayMouse::Other:
        break;
    }
}

void TTrayIcon::RightClick() {
    const QPoint pos = QCursor::pos();
    if (PopupMenu) PopupMenu->popup(pos);
    if (OnRightClick) OnRightClick(this, Qt::RightButton, Qt::NoModifier, pos);
}

}  // namespace grabwell
