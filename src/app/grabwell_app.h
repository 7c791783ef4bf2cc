#pragma once
// The resident program put together: the controller, the workbench and the popup, created hidden
// in this order over the shared program state, then the core over their roles with the real shell
// and menu switches.
#include <memory>

#include "app/platform/platform_services.h"
#include "app/print/print_service.h"
#include "platform/registry.h"

namespace grabwell {

struct ProgramState;
class TTray1;
class TMain1;
class TInfo1;
class HintHandler;
class NotifyShell;
class QtWindowShell;
class MenuSwitches;

// What the program runs on; anything left empty is the real thing.
struct ProgramParts {
    NotifyShell* Shell = nullptr;                // the desktop's notification area
    std::unique_ptr<PlatformServices> Platform;  // CreatePlatform()
    std::unique_ptr<RegistryStore> Store;        // the per-user registry file
    std::unique_ptr<PrintService> Printing;      // CreateCupsPrintService()
};

class GrabwellApp {
public:
    // Creates the three windows (all hidden unless the settings hide the tray icon) and the core,
    // then runs the workbench's creation, which loads the settings.
    explicit GrabwellApp(ProgramParts parts = {});
    ~GrabwellApp();

    ProgramState& Program() const { return *program_; }
    TTray1* Tray1() const { return tray_.get(); }
    TMain1* Main1() const { return main_.get(); }
    TInfo1* Info1() const { return info_.get(); }
    HintHandler* Hints() const { return hints_.get(); }

    // Runs the message loop until the controller closes.
    int Run();

private:
    std::unique_ptr<ProgramState> program_;
    std::unique_ptr<HintHandler> hints_;
    std::unique_ptr<TTray1> tray_;
    std::unique_ptr<TMain1> main_;
    std::unique_ptr<TInfo1> info_;
    // The real sides of the core's shell and switches, over the three windows.
    std::unique_ptr<QtWindowShell> shell_;
    std::unique_ptr<MenuSwitches> menus_;
};

}  // namespace grabwell
