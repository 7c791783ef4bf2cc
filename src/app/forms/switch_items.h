#pragma once
// The check items a window's menu holds for the switches. Each window maps a switch to its own
// item; MenuSwitches asks both windows and keeps the twins equal.
#include <QAction>

#include "capture/switches.h"

namespace grabwell {

class SwitchItems {
public:
    bool HoldsSwitch(Switch s) const { return SwitchItem(s) != nullptr; }
    bool SwitchTicked(Switch s) const { return SwitchItem(s)->isChecked(); }
    void SetSwitchTicked(Switch s, bool ticked) {
        if (QAction* item = SwitchItem(s)) item->setChecked(ticked);
    }

protected:
    ~SwitchItems() = default;
    // The window's own item for the switch; nullptr when its menu has none.
    virtual QAction* SwitchItem(Switch s) const = 0;
};

}  // namespace grabwell
