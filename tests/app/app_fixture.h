#pragma once
// The three windows as the program creates them, on a recording notification area, a fake
// window system and a registry in memory. Tests reach a window's controls by their names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAction>

#include "app/controls/fake_notify_shell.h"
#include "app/find_control.h"
#include "app/forms/info1.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "app/grabwell_app.h"
#include "app/platform/fake_platform.h"
#include "app/print/fake_print_service.h"

namespace grabwell::testing {

struct AppParts {
    FakeNotifyShell* shell = new FakeNotifyShell;
    FakePlatform* platform = new FakePlatform;
    MemoryRegistryStore* store = new MemoryRegistryStore;
    FakePrintService* printing = new FakePrintService;

    ProgramParts take() {
        ProgramParts parts;
        parts.Shell = shell;
        parts.Platform.reset(platform);
        parts.Store.reset(store);
        parts.Printing.reset(printing);
        return parts;
    }
};

struct AppFixture : ::testing::Test {
    AppParts parts;
    std::unique_ptr<GrabwellApp> app = std::make_unique<GrabwellApp>(parts.take());
    FakeNotifyShell* shell = parts.shell;
    FakePlatform* platform = parts.platform;
    MemoryRegistryStore* store = parts.store;
    FakePrintService* printing = parts.printing;
    ProgramState& program = app->Program();
    TTray1& tray = *app->Tray1();
    TMain1& main = *app->Main1();
    TInfo1& info = *app->Info1();
    const CaptureDispatcher& dispatcher = program.Core->Dispatcher;

    // A menu item of the tray menu or of the workbench.
    QAction* trayItem(const char* name) const { return Find<QAction>(tray, name); }
    QAction* mainItem(const char* name) const { return Find<QAction>(main, name); }

    // A stored value as the settings store wrote it.
    const RegValue* stored(const char* name) const {
        return store->findValue(std::string("HKEY_CURRENT_USER\\") + SettingsKey, name);
    }
};

}  // namespace grabwell::testing
