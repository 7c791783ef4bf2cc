#include "app/menu_switches.h"

#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/forms/main1.h"
#include "app/forms/tray1.h"

namespace grabwell {

// A twin is read on the tray side; a switch only one menu holds, there.
bool MenuSwitches::Ticked(Switch s) const {
    if (controller_.HoldsSwitch(s)) return controller_.SwitchTicked(s);
    return workbench_.SwitchTicked(s);
}

// Every item that shows the switch takes the tick: the tray's first, then the workbench's.
void MenuSwitches::SetTicked(Switch s, bool ticked) {
    controller_.SetSwitchTicked(s, ticked);
    workbench_.SetSwitchTicked(s, ticked);
}

bool MenuSwitches::AutoSaveButtonMarked() const { return workbench_.ToolButton7Marked(); }

void MenuSwitches::SetAutoSaveButton(bool marked, const std::string& caption) {
    workbench_.SetToolButton7(marked, Translated(caption));
}

void MenuSwitches::StartAutoSaveTimer(int intervalMs) { workbench_.StartAutoSaveTimer(intervalMs); }

void MenuSwitches::StopAutoSaveTimer() { workbench_.StopAutoSaveTimer(); }

void MenuSwitches::SaveSettings() { workbench_.SaveSettings(); }

}  // namespace grabwell
