#pragma once
// The core of the resident program over the roles its windows play: the controller is the
// screen source, the workbench the picture exporter, and two small objects stand for the shell
// (the windows shown and hidden) and the menu switches (the twins kept equal). Made once the
// three windows exist; the windows' handlers forward to it.
#include "app/menu_switches.h"
#include "app/qt_window_shell.h"
#include "capture/capture_dispatcher.h"
#include "capture/switch_commands.h"

namespace grabwell {

struct ProgramState;
class TTray1;
class TMain1;
class TInfo1;

struct ProgramCore {
    ProgramCore(ProgramState& program, TTray1& controller, TMain1& workbench, TInfo1& popup);
    ProgramCore(const ProgramCore&) = delete;
    ProgramCore& operator=(const ProgramCore&) = delete;

    QtWindowShell Shell;
    MenuSwitches Menus;
    CaptureDispatcher Dispatcher;
    SwitchCommands Toggles;
};

}  // namespace grabwell
