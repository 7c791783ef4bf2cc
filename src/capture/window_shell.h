#pragma once
// The windows as the capture dispatcher and the switches move them: the workbench shown and
// hidden, the icon or its stand-in, the message popup and boxes, and the message loop. Every call
// happens on the user-interface thread; a call that runs a modal overlay, a dialog or the print
// job may run a nested message loop and so re-enter the dispatcher, which is why the dispatcher
// sets its flags before making such a call.
#include <string>

namespace grabwell {

class WindowShell {
public:
    virtual bool WorkbenchVisible() const = 0;
    virtual void ShowWorkbench() = 0;  // not modal
    virtual void HideWorkbench() = 0;  // make it invisible, without closing it
    virtual void RepaintWorkbench() = 0;
    virtual void SetIconHidden(bool hidden) = 0;  // icon off and controller window shown, or back
    virtual void ShowMessagePopup(const std::string& text, int seconds) = 0;
    virtual void ShowErrorBox(const std::string& text) = 0;  // warning beep, then modal box, OK
    // Waits with the windows still painting; what the user does meanwhile waits until after.
    virtual void Wait(int milliseconds) = 0;
    virtual void ProcessMessages() = 0;

protected:
    ~WindowShell() = default;
};

}  // namespace grabwell
