#pragma once
// The resident program put together: the controller, the workbench and the popup, created hidden
// in this order over the shared program state, then the core over their roles with the real shell
// and menu switches.
#include <chrono>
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
class SaveAtExit;
class SettingsAutosave;

// What the program runs on; anything left empty is the real thing.
struct ProgramParts {
    NotifyShell* Shell = nullptr;                // the desktop's notification area
    std::unique_ptr<PlatformServices> Platform;  // CreatePlatform()
    std::unique_ptr<RegistryStore> Store;        // the per-user registry file
    std::unique_ptr<PrintService> Printing;      // CreateCupsPrintService()
    // How long the input must rest before a change reaches the settings file.
    std::chrono::milliseconds SettingsQuiet{1500};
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

    // Ends the program as the tray's Exit item does: the workbench closes (which saves the
    // settings), then the controller, and the message loop ends with status 0.
    void Exit();

    // Writes every setting that changed; nothing once the clean-up has deleted the settings (the
    // program is ending so that the next start writes the defaults). A failure goes to stderr:
    // the program goes on, and the end reports it as ever.
    void SaveSettingsNow();

private:
    std::unique_ptr<ProgramState> program_;
    std::unique_ptr<HintHandler> hints_;
    std::unique_ptr<TTray1> tray_;
    std::unique_ptr<TMain1> main_;
    std::unique_ptr<TInfo1> info_;
    // The real sides of the core's shell and switches, over the three windows.
    std::unique_ptr<QtWindowShell> shell_;
    std::unique_ptr<MenuSwitches> menus_;
    std::unique_ptr<SettingsAutosave> autosave_;
    std::unique_ptr<SaveAtExit> saveAtExit_;
};

}  // namespace grabwell
