#include "app/forms/program_core.h"

#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"

namespace grabwell {

ProgramCore::ProgramCore(ProgramState& program, TTray1& controller, TMain1& workbench, WindowShell& shell,
                         Switches& menus)
    : Shell(shell),
      Menus(menus),
      Dispatcher(controller, workbench, Shell, Menus, *program.Platform, program.Settings.Hotkeys),
      Toggles(Menus, Shell) {}

}  // namespace grabwell
