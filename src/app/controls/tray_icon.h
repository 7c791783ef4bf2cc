#pragma once
// TTrayIcon: one icon in the notification area, with its tooltip, click events and popup menu.
// The notification area itself is reached through a NotifyShell (Qt's tray icon in the program,
// a recording fake in tests).
#include <functional>
#include <memory>

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace grabwell {

// Mouse messages the shell reports for the icon.
enum class TrayMouse { LeftUp, LeftDoubleClick, RightUp, Other };

// Which parts of the icon an update hands to the shell.
enum TrayUpdate { NifMessage = 1, NifIcon = 2, NifTip = 4 };

class NotifyShell : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool Add(const QIcon& icon, const QString& tip) = 0;
    virtual bool Modify(int update, const QIcon& icon, const QString& tip) = 0;
    virtual bool Delete() = 0;
    // Whether the desktop has a notification area to show the icon in.
    virtual bool HostPresent() const { return true; }
signals:
    void MouseMessage(grabwell::TrayMouse message);
    // A notification area appeared or went away.
    void HostPresenceChanged(bool present);
};

// The notification area of the desktop through QSystemTrayIcon. An icon shown while the desktop
// has no notification area enters one as soon as one appears; whether one is there is looked at
// every second.
class QtNotifyShell : public NotifyShell {
    Q_OBJECT
public:
    static constexpr int HostCheckIntervalMs = 1000;

    explicit QtNotifyShell(QObject* parent = nullptr);
    bool Add(const QIcon& icon, const QString& tip) override;
    bool Modify(int update, const QIcon& icon, const QString& tip) override;
    bool Delete() override;
    bool HostPresent() const override { return hostPresent_; }
    QSystemTrayIcon* trayIcon() const { return tray_; }

private:
    void CheckHost();

    QSystemTrayIcon* tray_;
    bool hostPresent_;
};

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxTipBytes = 62;

    // Without a shell the component talks to the desktop's notification area.
    explicit TTrayIcon(QObject* owner = nullptr, NotifyShell* shell = nullptr);
    ~TTrayIcon() override;

    bool Active() const { return active_; }
    void SetActive(bool value);
    const QIcon& Icon() const { return icon_; }
    void SetIcon(const QIcon& value);
    const QString& ToolTip() const { return toolTip_; }
    void SetToolTip(const QString& value);

    // Plain fields, as the owner binds them.
    std::function<void(QObject* sender)> OnClick;
    std::function<void(QObject* sender)> OnDblClick;
    std::function<void(QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnRightClick;
    QMenu* PopupMenu = nullptr;

    NotifyShell* shell() const { return shell_; }
    // Whether the desktop has a notification area for the icon.
    bool HostPresent() const { return shell_->HostPresent(); }

    // The first bytes of a text in UTF-8 that fit, never cutting a character in two.
    static QString CutToBytes(const QString& text, int maxBytes);

    // A mouse message from the shell (also the entry for tests).
    void MouseMessage(TrayMouse message);

signals:
    // A notification area appeared or went away.
    void HostPresenceChanged(bool present);

private:
    bool Add();
    bool Modify(int update);
    bool Delete();
    void RightClick();

    NotifyShell* shell_;
    bool active_ = false;
    QIcon icon_;
    QString toolTip_;
};

}  // namespace grabwell
