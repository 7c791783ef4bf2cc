#pragma once
// The settings file follows the user's changes within moments, even when the program never gets
// to end in order (killed, or its display gone): any key, click or wheel turn in one of the
// program's windows counts as a possible change, and once they have stopped for a quiet spell
// the settings are written. What a change is stays broad on purpose (a control, a menu switch, a
// dialog): the write itself stores nothing when no value differs from the file.
#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

#include "config/save_debounce.h"

namespace grabwell {

class SettingsAutosave : public QObject {
public:
    // Watches the whole application's input from now on.
    SettingsAutosave(std::chrono::milliseconds quiet, std::function<void()> save, QObject* parent = nullptr);
    ~SettingsAutosave() override;

    // Writes a waiting change at once; true when there was one.
    bool Flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();
    void tick();

    SaveDebounce debounce_;
    QTimer timer_;
};

}  // namespace grabwell
