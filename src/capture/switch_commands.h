#pragma once
// The switches that exist in both the tray menu and the workbench: whichever side is clicked,
// both check marks end equal; only a click on the tray side saves the settings at once (the
// workbench side is saved when the workbench closes). Suspend, which also moves the capture
// flags, lives in CaptureDispatcher.
#include "capture/switches.h"
#include "capture/window_shell.h"

namespace grabwell {

class SwitchCommands {
public:
    SwitchCommands(Switches& switches, WindowShell& shell) : switches_(switches), shell_(shell) {}

    // " 隐藏系统栏的图标": icon off and the small controller window shown, or the reverse.
    void ToggleHideIcon(MenuSide side);
    // " 直接拷贝 ( 无对话 )" / " 直接打印 ( 没有对话 )".
    void ToggleDirectPrint(MenuSide side);

    // Auto-save from either side; a delay of 0 or below has no usable interval and counts as off.
    //   Workbench (the ToolButton7 button, whose marked state means off): reverses the mark, then
    //     "OFF" with the timer stopped, or "ON" with the timer at timerDelaySeconds.
    //   Tray (" 自动保存 ( 计时器 )"): the timer ends up on exactly when the new tick is set.
    void ToggleAutoSave(MenuSide side, int timerDelaySeconds);
    // Start-up: the button follows the stored tick, and the timer starts if it was on.
    void RestoreAutoSave(int timerDelaySeconds);

private:
    void applyAutoSaveButton(bool marked, int timerDelaySeconds);

    Switches& switches_;
    WindowShell& shell_;
};

}  // namespace grabwell
