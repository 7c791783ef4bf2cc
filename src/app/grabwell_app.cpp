#include "app/grabwell_app.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QSessionManager>

#include "app/base/command_guard.h"
#include "app/controls/hint_handler.h"
#include "app/forms/info1.h"
#include "app/forms/keys1.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "app/menu_switches.h"
#include "app/qt_window_shell.h"
#include "app/save_at_exit.h"
#include "app/settings_autosave.h"
#include "config/settings_state.h"
#include "config/taken_hotkeys.h"
#include "files/qt/qt_metafile_player.h"
#include "files/replace_file.h"
#include "platform/registry_file.h"

namespace grabwell {

namespace {

std::unique_ptr<RegistryStore> userRegistry() {
    try {
        return std::make_unique<FileRegistryStore>(defaultRegistryFile());
    } catch (const std::exception& e) {
        // No home folder: the settings live for this run only.
        ShowErrorReport(QString::fromUtf8(e.what()));
        return std::make_unique<MemoryRegistryStore>();
    }
}

// The stored keys that another program holds leave their actions without a key; the popup says
// which, and where to change them.
void ReportKeysHeldElsewhere(ProgramState& program) {
    const std::vector<int> rows = HotkeyRowsHeldElsewhere(program.Settings.Hotkeys, *program.Platform);
    if (!rows.empty()) program.Core->Shell.ShowMessagePopup(RefusedHotkeysText(rows), RefusedHotkeysPopupSeconds);
}

}  // namespace

GrabwellApp::GrabwellApp(ProgramParts parts) {
    // The loader draws EMF and WMF pictures through the player it is given; without one it refuses them.
    InstallQtMetafilePlayer();
    if (!parts.Platform) parts.Platform = CreatePlatform();
    if (!parts.Store) parts.Store = userRegistry();
    program_ = std::make_unique<ProgramState>(std::move(parts.Platform), std::move(parts.Store));
    program_->Printing = parts.Printing ? std::move(parts.Printing) : CreateCupsPrintService();
    hints_ = std::make_unique<HintHandler>();
    hints_->install();
    tray_ = std::make_unique<TTray1>(*program_, parts.Shell);
    main_ = std::make_unique<TMain1>(*program_, *tray_);
    info_ = std::make_unique<TInfo1>();
    shell_ = std::make_unique<QtWindowShell>(*tray_, *main_, *info_);
    menus_ = std::make_unique<MenuSwitches>(*tray_, *main_);
    program_->Core = std::make_unique<ProgramCore>(*program_, *tray_, *main_, *shell_, *menus_);
    main_->FormCreate();
    // A save cut short (the program killed during a write) left its temporary file beside the
    // picture; the folders the settings name are cleared of such files.
    RemoveStaleTemporaries(program_->Settings.AutoFolder);
    RemoveStaleTemporaries(program_->Settings.SaveFolder);
    // Once per start, after the workbench has registered the stored keys.
    ReportKeysHeldElsewhere(*program_);
    program_->Platform->OnHotkey = [p = program_.get()](int id) {
        RunGuarded([p, id] { p->Core->Dispatcher.OnHotkey(id); });
    };
    QObject::connect(tray_.get(), &TTray1::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // The session manager asks before it ends the session: the settings are written then.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, tray_.get(), [this] { SaveSettingsNow(); });
    QObject::connect(qApp, &QGuiApplication::saveStateRequest, tray_.get(), [this] { SaveSettingsNow(); });
    autosave_ = std::make_unique<SettingsAutosave>(parts.SettingsQuiet, [this] { SaveSettingsNow(); });
    // The display gone, the change the user made last is written if it still waits.
    saveAtExit_ = std::make_unique<SaveAtExit>([this] { autosave_->Flush(); });
}

GrabwellApp::~GrabwellApp() {
    saveAtExit_.reset();
    autosave_.reset();
    program_->Platform->OnHotkey = nullptr;
    info_.reset();
    main_.reset();
    // The controller's end releases the hotkeys and removes the icon.
    tray_.reset();
}

int GrabwellApp::Run() { return QApplication::exec(); }

void GrabwellApp::Exit() {
    if (auto* item = tray_->findChild<QAction*>(QStringLiteral("Exit1"))) item->trigger();
}

void GrabwellApp::SaveSettingsNow() {
    if (!Registry(*program_->Store).KeyExists(SettingsKey)) return;
    try {
        main_->SaveSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grabwell: the settings are not saved: %s\n", e.what());
    }
}

}  // namespace grabwell
