#pragma once
// The core of the resident program over the roles its windows play: the controller is the
// screen source, the workbench the picture exporter, and two small objects stand for the shell
// (the windows shown and hidden) and the menu switches (the twins kept equal). Made once the
// three windows exist, by the wiring, which owns the shell's and the switches' real sides; the
// windows' handlers forward to it.
#include "capture/capture_dispatcher.h"
#include "capture/switch_commands.h"
#include "capture/switches.h"
#include "capture/window_shell.h"

namespace grabwell {

struct ProgramState;
class TTray1;
class TMain1;

struct ProgramCore {
    ProgramCore(ProgramState& program, TTray1& controller, TMain1& workbench, WindowShell& shell, Switches& menus);
    ProgramCore(const ProgramCore&) = delete;
    ProgramCore& operator=(const ProgramCore&) = delete;

    WindowShell& Shell;
    Switches& Menus;
    CaptureDispatcher Dispatcher;
    SwitchCommands Toggles;
};

}  // namespace grabwell
