#pragma once
// The switches as the two menus hold them: the one place where a twin (suspend, direct print,
// hide icon) is read from the tray side and set on both sides. The auto-save button and timer
// and the settings are the workbench's.
#include "capture/switches.h"

namespace grabwell {

class TTray1;
class TMain1;

class MenuSwitches : public Switches {
public:
    MenuSwitches(TTray1& controller, TMain1& workbench) : controller_(controller), workbench_(workbench) {}

    bool Ticked(Switch s) const override;
    void SetTicked(Switch s, bool ticked) override;
    bool AutoSaveButtonMarked() const override;
    void SetAutoSaveButton(bool marked, const std::string& caption) override;
    void StartAutoSaveTimer(int intervalMs) override;
    void StopAutoSaveTimer() override;
    void SaveSettings() override;

private:
    TTray1& controller_;
    TMain1& workbench_;
};

}  // namespace grabwell
