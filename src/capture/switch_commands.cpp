#include "capture/switch_commands.h"

#include <cstdint>
#include <limits>

namespace grabwell {

void SwitchCommands::ToggleHideIcon(MenuSide side) {
    const bool ticked = !switches_.Ticked(Switch::HideIcon);
    switches_.SetTicked(Switch::HideIcon, ticked);
    shell_.SetIconHidden(ticked);
    if (side == MenuSide::Tray) switches_.SaveSettings();
}

void SwitchCommands::ToggleDirectPrint(MenuSide side) {
    switches_.SetTicked(Switch::DirectPrint, !switches_.Ticked(Switch::DirectPrint));
    if (side == MenuSide::Tray) switches_.SaveSettings();
}

void SwitchCommands::applyAutoSaveButton(bool marked, int timerDelaySeconds) {
    if (!marked && timerDelaySeconds <= 0) marked = true;
    if (marked) {
        switches_.SetAutoSaveButton(true, "OFF");
        switches_.StopAutoSaveTimer();
        switches_.SetTicked(Switch::AutoSave, false);
    } else {
        const std::int64_t ms = std::int64_t(timerDelaySeconds) * 1000;
        switches_.SetAutoSaveButton(false, "ON");
        switches_.StartAutoSaveTimer(ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                           : int(ms));
        switches_.SetTicked(Switch::AutoSave, true);
    }
}

void SwitchCommands::ToggleAutoSave(MenuSide side, int timerDelaySeconds) {
    if (side == MenuSide::Workbench) {
        applyAutoSaveButton(!switches_.AutoSaveButtonMarked(), timerDelaySeconds);
        return;
    }
    const bool ticked = !switches_.Ticked(Switch::AutoSave);
    switches_.SetTicked(Switch::AutoSave, ticked);
    // The button is marked with the new tick, and its own click reverses that mark.
    applyAutoSaveButton(!ticked, timerDelaySeconds);
    switches_.SaveSettings();
}

void SwitchCommands::RestoreAutoSave(int timerDelaySeconds) {
    applyAutoSaveButton(!switches_.Ticked(Switch::AutoSave), timerDelaySeconds);
}

}  // namespace grabwell
