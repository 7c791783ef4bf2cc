#pragma once
// The switches that exist in both the tray menu and the workbench: whichever side is clicked,
// both check marks end equal; only a click on the tray side saves the settings at once (the
// workbench side is saved when the workbench closes). Suspend, which also moves the capture
// flags, lives in CaptureDispatcher.
#include "capture/capture_host.h"

namespace grabwell {

enum class MenuSide { Tray, Workbench };

class SwitchCommands {
public:
    explicit SwitchCommands(CaptureHost& host) : host_(host) {}

    // " 隐藏系统栏的图标": icon off and the small controller window shown, or the reverse.
    void HideIcononSystemTray1Click(MenuSide side);
    // " 直接拷贝 ( 无对话 )" / " 直接打印 ( 没有对话 )".
    void DirectPrintNoDialog1Click(MenuSide side);

    // The ToolButton7 button: its marked state means auto-save off. Reverses the mark, then
    // "OFF" with the timer stopped, or "ON" with the timer at timerDelaySeconds. A delay of
    // 0 or below has no usable interval and counts as off.
    void ToolButton7Click(int timerDelaySeconds);
    // Tray " 自动保存 ( 计时器 )": the timer ends up on exactly when the new tick is set.
    void StopTimer1Click(int timerDelaySeconds);
    // Start-up: the button follows the stored tick, and the timer starts if it was on.
    void RestoreAutoSave(int timerDelaySeconds);

private:
    void applyAutoSaveButton(bool marked, int timerDelaySeconds);

    CaptureHost& host_;
};

}  // namespace grabwell
