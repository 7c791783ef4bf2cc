#pragma once
// A notification area that records what it was asked to do.
#include <QStringList>

#include "app/controls/tray_icon.h"

namespace grabwell::testing {

class FakeNotifyShell : public NotifyShell {
public:
    QStringList calls;  // "add:<tip>", "modify:<update>:<tip>", "delete"
    bool present = false;
    QString tip;

    bool Add(const QIcon&, const QString& t) override {
        calls << QStringLiteral("add:") + t;
        present = true;
        tip = t;
        return true;
    }
    bool Modify(int update, const QIcon&, const QString& t) override {
        calls << QStringLiteral("modify:%1:%2").arg(update).arg(t);
        if (update & NifTip) tip = t;
        return true;
    }
    bool Delete() override {
        calls << QStringLiteral("delete");
        present = false;
        return true;
    }
    void Mouse(TrayMouse m) { emit MouseMessage(m); }

    // Whether the desktop has a notification area; SetHost tells the icon it changed.
    bool host = true;
    bool HostPresent() const override { return host; }
    void SetHost(bool present) {
        host = present;
        emit HostPresenceChanged(present);
    }
};

}  // namespace grabwell::testing
