#pragma once
// The capture actions 101..112 and every other way a capture starts, with the two flags that
// keep a capture from starting inside another one:
//   CaptureBusy    1 while a capture runs, while the workbench is open for one, and while
//                  suspended; every entry but the workbench's own commands tests it first.
//   OpenRequested  1 when the tray icon asked for the capture: show the workbench even when
//                  direct printing is on.
#include <cstdint>
#include <functional>
#include <optional>

#include "base/geometry.h"
#include "capture/hotkey_registration.h"
#include "capture/picture_exporter.h"
#include "capture/screen_source.h"
#include "capture/switches.h"
#include "capture/window_shell.h"
#include "config/hotkey_table.h"

namespace grabwell {

// What a capture action grabs, and what it does with the picture afterwards.
enum class CaptureRegion { Desktop, ActiveWindow, Rectangle, Object, None };
enum class AfterCapture { ShowOrPrint, SaveNumbered, Clipboard, Nothing };
CaptureRegion RegionOf(int actionId);
AfterCapture AfterCaptureOf(int actionId);

enum class OverlayKind { Rectangle, Object };

class CaptureDispatcher {
public:
    // The hotkey table is read whenever the hotkeys are registered; it and the roles outlive
    // the dispatcher.
    CaptureDispatcher(ScreenSource& screen, PictureExporter& pictures, WindowShell& shell, Switches& switches,
                      HotkeyRegistration& hotkeys, const HotkeyTable& table);

    bool CaptureBusy() const { return captureBusy_; }
    bool OpenRequested() const { return openRequested_; }
    Point CursorPoint() const { return cursorPoint_; }

    // Unregisters 101..112, then registers each entry in order (results are not tested).
    void RegisterHotkeys();
    void UnregisterHotkeys();

    // The hotkey message: dropped while busy or suspended, else the capture runs; one that comes
    // while an auto-save tick lets messages through runs once the tick has saved.
    void OnHotkey(int id);
    // The dispatcher proper, in its fixed order: sound, pointer, grab, pointer drawing,
    // render, save or copy, show or print, announce.
    void RunCapture(int id);
    // Double-click on the tray icon, and the tray item " 打开(&O)": a fresh desktop in the
    // workbench, also when direct printing is on; during an auto-save tick, once it has saved.
    void OpenWorkbenchWithDesktop();
    // Workbench Ctrl+G: grab the foreground window (normally the workbench). No flags.
    void CaptureForegroundWindow();
    // The end of every numbered save: nothing is saved while suspended, and the flags are
    // cleared in every case, also after a failure.
    void SaveNumbered();
    // The workbench closes: settings saved, flags cleared.
    void WorkbenchClosed();

    // Suspend from either menu: the tick, the keys and the busy flag switch over. Resuming
    // from the tray clears the flags; from the workbench, the workbench's closing does.
    void ToggleSuspend(MenuSide side);

    // The auto-save timer's tick: skipped while busy; it never sets the flags itself. The first
    // user request that came while it ran (a key, the tray's open) runs after it.
    void AutoSaveTick();
    // Tray " 拷贝桌面(&P)": the whole virtual desktop, printed at once. No flags.
    void PrintDesktop();
    // Workbench rectangle and object commands: hide, wait, overlay, render, show. No flags.
    void OverlayCommand(OverlayKind kind, int captureDelayMs);

private:
    void clearFlags() {
        captureBusy_ = false;
        openRequested_ = false;
    }
    void runCaptureSteps(int id);
    void renderSourcePicture(bool exchangeForRotation);
    void pointerRelativeTo(std::optional<Point> origin);
    // Keeps the first request that arrives during a tick; later ones are dropped as while busy.
    void deferUntilTickEnds(std::function<void()> request) {
        if (!deferred_) deferred_ = std::move(request);
    }

    ScreenSource& screen_;
    PictureExporter& pictures_;
    WindowShell& shell_;
    Switches& switches_;
    HotkeyRegistration& hotkeys_;
    const HotkeyTable& table_;
    bool captureBusy_ = false;
    bool openRequested_ = false;
    bool tickRunning_ = false;        // an auto-save tick is under way
    std::function<void()> deferred_;  // a user's request that came during the tick
    Point cursorPoint_;
};

}  // namespace grabwell
