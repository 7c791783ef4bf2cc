#include "capture/capture_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "base/at_exit.h"
#include "render/rotation_snap.h"
#include "shell/popup_texts.h"

namespace grabwell {
namespace {

constexpr int kLastCaptureAction = FirstCaptureAction + HotkeyCount - 1;

bool isCaptureAction(int id) { return id >= FirstCaptureAction && id <= kLastCaptureAction; }

constexpr const char* kSaveFailedText = "The Picture could not be saved !";

}  // namespace

CaptureRegion RegionOf(int id) {
    if (!isCaptureAction(id)) return CaptureRegion::None;
    switch ((id - FirstCaptureAction) / 3) {
        case 0: return CaptureRegion::Desktop;
        case 1: return CaptureRegion::ActiveWindow;
        case 2: return CaptureRegion::Rectangle;
        default: return CaptureRegion::Object;
    }
}

AfterCapture AfterCaptureOf(int id) {
    if (!isCaptureAction(id)) return AfterCapture::Nothing;
    switch ((id - FirstCaptureAction) % 3) {
        case 0: return AfterCapture::ShowOrPrint;
        case 1: return AfterCapture::SaveNumbered;
        default: return AfterCapture::Clipboard;
    }
}

CaptureDispatcher::CaptureDispatcher(ScreenSource& screen, PictureExporter& pictures, WindowShell& shell,
                                     Switches& switches, HotkeyRegistration& hotkeys, const HotkeyTable& table)
    : screen_(screen), pictures_(pictures), shell_(shell), switches_(switches), hotkeys_(hotkeys), table_(table) {}

void CaptureDispatcher::UnregisterHotkeys() {
    for (int id = FirstCaptureAction; id <= kLastCaptureAction; ++id) hotkeys_.UnregisterHotkey(id);
}

void CaptureDispatcher::RegisterHotkeys() {
    UnregisterHotkeys();
    for (int n = 0; n < HotkeyCount; ++n)
        hotkeys_.RegisterHotkey(hotkeyActionOf(n), table_[std::size_t(n)].Modifier, table_[std::size_t(n)].HotKey);
}

void CaptureDispatcher::OnHotkey(int id) {
    // Only our own ids arrive; anything else would set the flag with nothing to clear it.
    if (captureBusy_ || switches_.Ticked(Switch::Suspend) || !isCaptureAction(id)) return;
    if (tickRunning_) return deferUntilTickEnds([this, id] { OnHotkey(id); });
    captureBusy_ = true;
    RunCapture(id);
}

void CaptureDispatcher::OpenWorkbenchWithDesktop() {
    if (captureBusy_) return;
    if (tickRunning_) return deferUntilTickEnds([this] { OpenWorkbenchWithDesktop(); });
    captureBusy_ = true;
    openRequested_ = true;
    RunCapture(FirstCaptureAction);
}

void CaptureDispatcher::RunCapture(int id) {
    try {
        runCaptureSteps(id);
    } catch (...) {
        // A failed grab, render or print would otherwise leave every capture entry blocked
        // for good; an open workbench still clears the flags when it closes.
        if (!shell_.WorkbenchVisible()) clearFlags();
        throw;
    }
}

void CaptureDispatcher::renderSourcePicture(bool exchangeForRotation) {
    const Size source = screen_.SourcePictureSize();
    const Size s = exchangeForRotation ? TurnAwareSize(pictures_.RotationPosition(), source) : source;
    pictures_.RenderPicture(false, s.width, s.height);
}

// Every grab makes the pointer relative to the area it grabbed, drawn or not: the arrow lands
// where the pointer was also when the area does not start at the screen's corner (a monitor, a
// rectangle, an object). An overlay that grabbed nothing leaves it as read.
void CaptureDispatcher::pointerRelativeTo(std::optional<Point> origin) {
    if (!origin) return;
    cursorPoint_.x -= origin->x;
    cursorPoint_.y -= origin->y;
}

void CaptureDispatcher::runCaptureSteps(int id) {
    if (switches_.Ticked(Switch::Sound)) screen_.PlayCaptureSound();

    if (switches_.Ticked(Switch::IncludeCursor)) cursorPoint_ = screen_.ReadPointer();

    switch (RegionOf(id)) {
        case CaptureRegion::Desktop: pointerRelativeTo(screen_.GrabDesktop()); break;
        case CaptureRegion::ActiveWindow:
            pointerRelativeTo(screen_.GrabForegroundWindow(switches_.Ticked(Switch::ClientAreaOnly)));
            break;
        case CaptureRegion::Rectangle: pointerRelativeTo(screen_.GrabRectangle()); break;
        case CaptureRegion::Object: pointerRelativeTo(screen_.GrabObject()); break;
        case CaptureRegion::None: break;
    }

    if (switches_.Ticked(Switch::IncludeCursor)) screen_.DrawPointer(cursorPoint_);

    renderSourcePicture(true);

    const AfterCapture after = AfterCaptureOf(id);
    if (after == AfterCapture::SaveNumbered) SaveNumbered();
    if (after == AfterCapture::Clipboard) pictures_.CopyToClipboard(false);

    if (after == AfterCapture::ShowOrPrint) {
        if (switches_.Ticked(Switch::DirectPrint) && !openRequested_) {
            pictures_.Print();
            clearFlags();
        } else if (!shell_.WorkbenchVisible()) {
            shell_.ShowWorkbench();  // the flags stay set until it closes
        }
    }

    if (after == AfterCapture::Clipboard) {
        shell_.ShowMessagePopup(kClipboardPopupText, kClipboardPopupSeconds);
        clearFlags();
    }
}

void CaptureDispatcher::SaveNumbered() {
    AtExit clear{[this] { clearFlags(); }};
    if (switches_.Ticked(Switch::Suspend)) return;
    try {
        pictures_.SaveNextNumberedFile();
    } catch (const std::exception&) {
        shell_.ShowErrorBox(kSaveFailedText);
    }
}

void CaptureDispatcher::WorkbenchClosed() {
    AtExit clear{[this] { clearFlags(); }};
    switches_.SaveSettings();
}

void CaptureDispatcher::CaptureForegroundWindow() {
    shell_.Wait(200);
    pointerRelativeTo(screen_.GrabForegroundWindow(false));
    pictures_.CopyToClipboard(true);
    renderSourcePicture(false);
    shell_.RepaintWorkbench();
}

void CaptureDispatcher::ToggleSuspend(MenuSide side) {
    const bool ticked = !switches_.Ticked(Switch::Suspend);
    switches_.SetTicked(Switch::Suspend, ticked);
    if (ticked) {
        captureBusy_ = true;
        UnregisterHotkeys();
    } else {
        RegisterHotkeys();
        // From the workbench the workbench is open: its closing clears the flags.
        if (side == MenuSide::Tray) clearFlags();
    }
}

void CaptureDispatcher::AutoSaveTick() {
    if (captureBusy_ || tickRunning_) return;
    // The tick leaves the capture flag alone, but a key handled while it lets messages through
    // must not capture inside it: that capture would take the tick's picture, or the tick's
    // numbered name before the tick has written it, and one of the two pictures would be lost.
    // The user's request waits for the tick instead; one left by a tick that failed is dropped.
    deferred_ = nullptr;
    {
        tickRunning_ = true;
        const AtExit tickEnd{[this] { tickRunning_ = false; }};
        screen_.GrabDesktop();
        renderSourcePicture(false);
        shell_.ProcessMessages();
        SaveNumbered();
    }
    if (const std::function<void()> request = std::exchange(deferred_, nullptr)) request();
}

void CaptureDispatcher::PrintDesktop() {
    screen_.ResetCaptureBoundsToDesktop();
    screen_.GrabDesktop();
    renderSourcePicture(false);
    pictures_.Print();
}

void CaptureDispatcher::OverlayCommand(OverlayKind kind, int captureDelayMs) {
    shell_.HideWorkbench();
    shell_.ProcessMessages();
    // A delay below 800 ms (only from an edited setting) waits not at all.
    const std::int64_t wait = std::clamp<std::int64_t>(std::int64_t(captureDelayMs) - 800, 0,
                                                       std::numeric_limits<int>::max());
    shell_.Wait(int(wait));
    try {
        if (kind == OverlayKind::Rectangle)
            screen_.GrabRectangle();
        else
            screen_.GrabObject();
        renderSourcePicture(false);
    } catch (...) {
        // A hidden workbench could not be closed, and its flags would never clear.
        shell_.ShowWorkbench();
        throw;
    }
    shell_.ShowWorkbench();
}

}  // namespace grabwell
