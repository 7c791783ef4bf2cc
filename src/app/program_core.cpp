#include "app/program_core.h"

#include "app/main1.h"
#include "app/program.h"
#include "app/tray1.h"

namespace grabwell {

ProgramCore::ProgramCore(ProgramState& program, TTray1& controller, TMain1& workbench, TInfo1& popup)
    : Shell(controller, workbench, popup),
      Menus(controller, workbench),
      Dispatcher(controller, workbench, Shell, Menus, *program.Platform, program.Settings.Hotkeys),
      Toggles(Menus, Shell) {}

}  // namespace grabwell
