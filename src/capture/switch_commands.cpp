#include "capture/switch_commands.h"

#include <cstdint>
#include <limits>

namespace grabwell {

void SwitchCommands::HideIcononSystemTray1Click(MenuSide side) {
    const bool ticked = !host_.Ticked(Switch::HideIcon);
    host_.SetTicked(Switch::HideIcon, ticked);
    host_.SetIconHidden(ticked);
    if (side == MenuSide::Tray) host_.SaveSettings();
}

void SwitchCommands::DirectPrintNoDialog1Click(MenuSide side) {
    host_.SetTicked(Switch::DirectPrint, !host_.Ticked(Switch::DirectPrint));
    if (side == MenuSide::Tray) host_.SaveSettings();
}

void SwitchCommands::applyAutoSaveButton(bool marked, int timerDelaySeconds) {
    if (!marked && timerDelaySeconds <= 0) marked = true;
    if (marked) {
        host_.SetAutoSaveButton(true, "OFF");
        host_.StopAutoSaveTimer();
        host_.SetTicked(Switch::AutoSave, false);
    } else {
        const std::int64_t ms = std::int64_t(timerDelaySeconds) * 1000;
        host_.SetAutoSaveButton(false, "ON");
        host_.StartAutoSaveTimer(ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                       : int(ms));
        host_.SetTicked(Switch::AutoSave, true);
    }
}

void SwitchCommands::ToolButton7Click(int timerDelaySeconds) {
    applyAutoSaveButton(!host_.AutoSaveButtonMarked(), timerDelaySeconds);
}

void SwitchCommands::StopTimer1Click(int timerDelaySeconds) {
    const bool ticked = !host_.Ticked(Switch::AutoSave);
    host_.SetTicked(Switch::AutoSave, ticked);
    // The button is marked with the new tick, and its own click reverses that mark.
    applyAutoSaveButton(!ticked, timerDelaySeconds);
    host_.SaveSettings();
}

void SwitchCommands::RestoreAutoSave(int timerDelaySeconds) {
    applyAutoSaveButton(!host_.Ticked(Switch::AutoSave), timerDelaySeconds);
}

}  // namespace grabwell
