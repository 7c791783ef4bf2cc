#include "config/settings_state.h"

#include "shell/workbench_texts.h"

namespace grabwell {

SettingsState designedSettings(const WorkbenchDesign& design, const std::string& tempFolder) {
    SettingsState s;
    const Rect centred = CentreOnScreen(Rect::FromSize(0, 0, design.windowWidth, design.windowHeight),
                                        design.screenWidth, design.screenHeight);
    s.PosX = centred.left;
    s.PosY = centred.top;
    s.Width = centred.width();
    s.Height = centred.height();
    s.LoadFolder = tempFolder;
    s.SaveFolder = tempFolder;
    return s;
}

}  // namespace grabwell
