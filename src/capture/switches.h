#pragma once
// The menu switches the dispatcher and the switch commands read and set, the auto-save button and
// timer, and the settings they are stored with.
#include <string>

namespace grabwell {

// A switch with a twin in the other menu (suspend, direct print, hide icon) reads the tray side,
// and setting it sets both check marks.
enum class Switch {
    Sound,           // workbench Sound1
    IncludeCursor,   // workbench IncludeCursor1
    ClientAreaOnly,  // workbench ClientAreaonly1
    Suspend,         // tray Suspend1 / workbench suspend1
    DirectPrint,     // tray and workbench DirectPrintNoDialog1
    HideIcon,        // tray and workbench HideIcononSystemTray1
    AutoSave,        // tray StopTimer1 (its counterpart is the ToolButton7 button, below)
};

// Which menu a twin switch was clicked in.
enum class MenuSide { Tray, Workbench };

class Switches {
public:
    virtual bool Ticked(Switch s) const = 0;
    virtual void SetTicked(Switch s, bool ticked) = 0;  // both twins

    // The workbench's ToolButton7: marked means auto-save off.
    virtual bool AutoSaveButtonMarked() const = 0;
    virtual void SetAutoSaveButton(bool marked, const std::string& caption) = 0;
    virtual void StartAutoSaveTimer(int intervalMs) = 0;
    virtual void StopAutoSaveTimer() = 0;

    // Stores every setting now, the ticks as they stand among them.
    virtual void SaveSettings() = 0;

protected:
    ~Switches() = default;
};

}  // namespace grabwell
