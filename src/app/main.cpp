// Grabwell: a resident screen-capture and picture-printing program for the X11 desktop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/base/app_identity.h"
#include "app/base/interface_language.h"
#include "app/exit_signals.h"
#include "app/forms/info1.h"
#include "app/grabwell_app.h"
#include "platform/config_home.h"
#include "platform/own_program.h"
#include "platform/single_instance.h"
#include "shell/autostart_entry.h"
#include "shell/display_session.h"
#include "shell/program_options.h"

namespace {

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "grabwell: %s\n", message.c_str());
    return status;
}

// This program's own file, for the autostart entry; its name alone when the kernel does not say.
std::string ownProgramFile() {
    const std::filesystem::path self = grabwell::OwnProgramFile();
    return self.empty() ? std::string("grabwell") : self.string();
}

int switchAutostart(bool on) {
    const std::filesystem::path config = grabwell::UserConfigFolder();
    if (config.empty()) return fail("no home folder for the autostart entry", grabwell::kExitFailure);
    const std::filesystem::path entry = grabwell::AutostartEntryFile(config);
    try {
        if (on)
            grabwell::WriteAutostartEntry(entry, ownProgramFile());
        else
            grabwell::RemoveAutostartEntry(entry);
    } catch (const std::exception& e) {
        return fail(e.what(), grabwell::kExitFailure);
    }
    return 0;
}

// The Wayland notice, once, when the popup is free: a message shown during start-up (keys another
// program holds) keeps its time and the notice follows it.
void announceWaylandSession(grabwell::TInfo1& popup) {
    auto* wait = new QTimer(&popup);
    wait->setInterval(300);
    QObject::connect(wait, &QTimer::timeout, &popup, [wait, &popup] {
        if (popup.isVisible()) return;
        wait->stop();
        wait->deleteLater();
        popup.ShowMessagePopup(grabwell::Translated(grabwell::kWaylandPopupText), grabwell::kWaylandPopupSeconds);
    });
    wait->start();
}

// A write beyond the file-size limit (RLIMIT_FSIZE) then fails with EFBIG and is reported like
// any failed save, instead of SIGXFSZ ending the program. A handler, not SIG_IGN: programs this
// one starts (the editor) get the default action back.
void failWritesBeyondTheSizeLimit() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

// How long the input must rest before a change reaches the settings file: the program's own
// pause, or GRABWELL_SETTINGS_QUIET_MS milliseconds (1 to 600000) where that is set, as the tests
// of the session's end set it to keep a change waiting.
void takeSettingsQuiet(grabwell::ProgramParts& parts) {
    const char* text = std::getenv("GRABWELL_SETTINGS_QUIET_MS");
    if (!text || !*text) return;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (*end == '\0' && ms >= 1 && ms <= 600000) parts.SettingsQuiet = std::chrono::milliseconds(ms);
}

}  // namespace

int main(int argc, char* argv[]) {
    using Action = grabwell::ProgramOptions::Action;
    const grabwell::ProgramOptions options = grabwell::ParseProgramOptions({argv + 1, argv + argc});
    switch (options.action) {
    case Action::BadUsage: return fail(options.problem, grabwell::kExitBadUsage);
    case Action::Help: std::fputs(grabwell::ProgramHelpText().c_str(), stdout); return 0;
    case Action::Version: std::fputs(grabwell::ProgramVersionText().c_str(), stdout); return 0;
    case Action::AutostartOn: return switchAutostart(true);
    case Action::AutostartOff: return switchAutostart(false);
    case Action::Run: break;
    }

    const grabwell::DisplaySession session =
        grabwell::DetectDisplaySession(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (session == grabwell::DisplaySession::None) return fail(grabwell::NoDisplayText(), grabwell::kExitFailure);
    // Hotkeys and grabs are X11's: in a Wayland session Qt must not pick its Wayland platform.
    if (session == grabwell::DisplaySession::XWayland) ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    // One copy per user: a second start ends at once, before any window or icon exists.
    grabwell::SingleInstanceLock lock;
    if (lock.acquire() == grabwell::SingleInstanceLock::Result::AlreadyRunning) return 0;

    failWritesBeyondTheSizeLimit();
    QApplication app(argc, argv);
    // The interface in the user's language where a catalogue has it (LANGUAGE, LANG, ...).
    grabwell::InstallInterfaceLanguage(app, QLocale());
    grabwell::PrepareApplication(app);
    grabwell::ProgramParts parts;
    takeSettingsQuiet(parts);
    grabwell::GrabwellApp program(std::move(parts));
    const grabwell::ExitSignals endSignals([&program] { program.Exit(); });
    if (session == grabwell::DisplaySession::XWayland) announceWaylandSession(*program.Info1());
    return program.Run();
}
