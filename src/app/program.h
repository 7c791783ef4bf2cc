#pragma once
// What the three windows share for the life of the program: the window-system services, the
// settings store and the settings that no control holds, the system facts, and the capture
// dispatcher with the host through which it reaches the windows.
#include <memory>

#include "app/capture_host_qt.h"
#include "app/platform_services.h"
#include "capture/capture_dispatcher.h"
#include "capture/switch_commands.h"
#include "config/settings_state.h"
#include "platform/registry.h"
#include "print/system_info.h"

namespace grabwell {

class TTray1;
class TMain1;
class TInfo1;

struct TProgram {
    TProgram(std::unique_ptr<TPlatform> platform, std::unique_ptr<RegistryStore> store,
             SystemSources sources = SystemSources::Live())
        : Platform(std::move(platform)), Store(std::move(store)), SystemInfo(std::move(sources)) {}
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    std::unique_ptr<TPlatform> Platform;
    std::unique_ptr<RegistryStore> Store;
    TSystemInfo SystemInfo;
    // Every setting as last loaded or gathered; the controls hold the live values of theirs.
    SettingsState Settings;

    TQtCaptureHost Host{*this};
    CaptureDispatcher Dispatcher{Host, Settings.Hotkeys};
    SwitchCommands Switches{Host};

    // The windows, once created.
    TTray1* Tray1 = nullptr;
    TMain1* Main1 = nullptr;
    TInfo1* Info1 = nullptr;
};

}  // namespace grabwell
