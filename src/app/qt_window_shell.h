#pragma once
// The shell the capture dispatcher and the switch commands move: the workbench, the controller
// standing in for the icon, the message popup, the message boxes and Qt's message loop.
#include "capture/window_shell.h"

namespace grabwell {

class TTray1;
class TMain1;
class TInfo1;

class QtWindowShell : public WindowShell {
public:
    QtWindowShell(TTray1& controller, TMain1& workbench, TInfo1& popup)
        : controller_(controller), workbench_(workbench), popup_(popup) {}

    bool WorkbenchVisible() const override;
    void ShowWorkbench() override;
    void HideWorkbench() override;
    void RepaintWorkbench() override;
    void SetIconHidden(bool hidden) override;
    void ShowMessagePopup(const std::string& text, int seconds) override;
    void ShowErrorBox(const std::string& text) override;
    void Wait(int milliseconds) override;
    void ProcessMessages() override;

private:
    TTray1& controller_;
    TMain1& workbench_;
    TInfo1& popup_;
};

}  // namespace grabwell
