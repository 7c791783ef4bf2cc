#include "config/settings_state.h"

namespace grabwell {

SettingsState designedSettings(const WorkbenchDesign& design, const std::string& tempFolder) {
    SettingsState s;
    s.Width = design.windowWidth;
    s.Height = design.windowHeight;
    // Centred on the primary screen; the division cuts toward zero.
    s.PosX = (design.screenWidth - design.windowWidth) / 2;
    s.PosY = (design.screenHeight - design.windowHeight) / 2;
    s.LoadFolder = tempFolder;
    s.SaveFolder = tempFolder;
    return s;
}

void setRadio(std::initializer_list<bool*> group, bool& item, bool on) {
    if (on)
        for (bool* sibling : group) *sibling = false;
    item = on;
}

void setMonitorItem(SettingsState& s, int item, bool on) {
    if (on) s.Monitor.fill(false);
    s.Monitor[std::size_t(item)] = on;
}

}  // namespace grabwell
