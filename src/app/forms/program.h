#pragma once
// What the three windows share for the life of the program: the window-system services, the
// settings store and the settings that no control holds, the system facts, and the core over
// the windows' roles.
#include <memory>

#include "app/forms/program_core.h"
#include "app/platform/platform_services.h"
#include "app/print/print_service.h"
#include "config/settings_state.h"
#include "platform/registry.h"
#include "print/system_info.h"

namespace grabwell {

struct ProgramState {
    ProgramState(std::unique_ptr<PlatformServices> platform, std::unique_ptr<RegistryStore> store,
                 SystemSources sources = SystemSources::Live())
        : Platform(std::move(platform)), Store(std::move(store)), SystemInfo(std::move(sources)) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    std::unique_ptr<PlatformServices> Platform;
    std::unique_ptr<RegistryStore> Store;
    TSystemInfo SystemInfo;
    // Every setting as last loaded or gathered; the controls hold the live values of theirs.
    SettingsState Settings;

    // The printers and the printer object of the run.
    std::unique_ptr<PrintService> Printing;

    // Made by GrabwellApp once the windows exist, before any of their handlers can run.
    std::unique_ptr<ProgramCore> Core;
};

}  // namespace grabwell
