#include "capture/capture_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "render/rotation_snap.h"
#include "shell/popup_texts.h"

namespace grabwell {
namespace {

constexpr int kLastCaptureAction = FirstCaptureAction + HotkeyCount - 1;

bool isCaptureAction(int id) { return id >= FirstCaptureAction && id <= kLastCaptureAction; }

constexpr const char* kSaveFailedText = "The Picture could not be saved !";

// Clears the flags when a scope ends, however it ends.
template <class F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <class F>
AtExit(F) -> AtExit<F>;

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

CaptureDispatcher::CaptureDispatcher(CaptureHost& host, const HotkeyTable& hotkeys)
    : host_(host), hotkeys_(hotkeys) {}

void CaptureDispatcher::UnregisterHotkeys() {
    for (int id = FirstCaptureAction; id <= kLastCaptureAction; ++id) host_.UnregisterHotkey(id);
}

void CaptureDispatcher::RegisterHotkeys() {
    UnregisterHotkeys();
    for (int n = 0; n < HotkeyCount; ++n)
        host_.RegisterHotkey(hotkeyActionOf(n), hotkeys_[std::size_t(n)].Modifier,
                             hotkeys_[std::size_t(n)].HotKey);
}

void CaptureDispatcher::OnHotkey(int id) {
    if (captureBusy_ || host_.Ticked(Switch::Suspend)) return;
    // Only our own ids arrive; anything else would set the flag with nothing to clear it.
    if (!isCaptureAction(id)) return;
    captureBusy_ = true;
    RunCapture(id);
}

void CaptureDispatcher::TrayIcon1DblClick() {
    if (captureBusy_) return;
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
        if (!host_.WorkbenchVisible()) clearFlags();
        throw;
    }
}

void CaptureDispatcher::renderSourcePicture(bool exchangeForRotation) {
    const PixelSize s = host_.SourcePictureSize();
    if (exchangeForRotation && ExchangesSides(host_.RotationPosition()))
        host_.RenderPicture(false, s.height, s.width);
    else
        host_.RenderPicture(false, s.width, s.height);
}

// The window grabs make the pointer relative to the grabbed area, drawn or not.
void CaptureDispatcher::grabForegroundWindow(bool clientAreaOnly) {
    const ScreenPoint origin = host_.GrabForegroundWindow(clientAreaOnly);
    cursorPoint_.x -= origin.x;
    cursorPoint_.y -= origin.y;
}

void CaptureDispatcher::runCaptureSteps(int id) {
    if (host_.Ticked(Switch::Sound)) host_.PlayCaptureSound();

    if (host_.Ticked(Switch::IncludeCursor)) cursorPoint_ = host_.ReadPointer();

    switch (RegionOf(id)) {
        case CaptureRegion::Desktop: host_.GrabDesktop(); break;
        case CaptureRegion::ActiveWindow: grabForegroundWindow(host_.Ticked(Switch::ClientAreaOnly)); break;
        case CaptureRegion::Rectangle: host_.GrabRectangle(); break;
        case CaptureRegion::Object: host_.GrabObject(); break;
        case CaptureRegion::None: break;
    }

    if (host_.Ticked(Switch::IncludeCursor)) host_.DrawPointer(cursorPoint_);

    renderSourcePicture(true);

    const AfterCapture after = AfterCaptureOf(id);
    if (after == AfterCapture::SaveNumbered) SaveNumbered();
    if (after == AfterCapture::Clipboard) host_.CopyToClipboard(false);

    if (after == AfterCapture::ShowOrPrint) {
        if (host_.Ticked(Switch::DirectPrint) && !openRequested_) {
            host_.Print();
            clearFlags();
        } else if (!host_.WorkbenchVisible()) {
            host_.ShowWorkbench();  // the flags stay set until it closes
        }
    }

    if (after == AfterCapture::Clipboard) {
        host_.ShowMessagePopup(kClipboardPopupText, kClipboardPopupSeconds);
        clearFlags();
    }
}

void CaptureDispatcher::SaveNumbered() {
    AtExit clear{[this] { clearFlags(); }};
    if (host_.Ticked(Switch::Suspend)) return;
    try {
        host_.SaveNextNumberedFile();
    } catch (const std::exception&) {
        host_.ShowErrorBox(kSaveFailedText);
    }
}

void CaptureDispatcher::FormClose() {
    AtExit clear{[this] { clearFlags(); }};
    host_.SaveSettings();
}

void CaptureDispatcher::GetPicturefromGrabwell1Click() {
    host_.Wait(200);
    grabForegroundWindow(false);
    host_.CopyToClipboard(true);
    renderSourcePicture(false);
    host_.RepaintWorkbench();
}

bool CaptureDispatcher::toggleSuspend() {
    const bool ticked = !host_.Ticked(Switch::Suspend);
    host_.SetTicked(Switch::Suspend, ticked);
    if (ticked) {
        captureBusy_ = true;
        UnregisterHotkeys();
    } else {
        RegisterHotkeys();
    }
    return ticked;
}

void CaptureDispatcher::Suspend1Click() {
    if (!toggleSuspend()) clearFlags();
}

void CaptureDispatcher::suspend1Click() {
    toggleSuspend();  // the workbench is open; its closing clears the flags
}

void CaptureDispatcher::Timer1Timer() {
    if (captureBusy_) return;
    host_.GrabDesktop();
    renderSourcePicture(false);
    host_.ProcessMessages();
    SaveNumbered();
}

void CaptureDispatcher::PrinttheDesktop1Click() {
    host_.ResetCaptureBoundsToDesktop();
    host_.GrabDesktop();
    renderSourcePicture(false);
    host_.Print();
}

void CaptureDispatcher::OverlayCommand(OverlayKind kind, int captureDelayMs) {
    host_.HideWorkbench();
    host_.ProcessMessages();
    // A delay below 800 ms (only from an edited setting) waits not at all.
    const std::int64_t wait = std::clamp<std::int64_t>(std::int64_t(captureDelayMs) - 800, 0,
                                                       std::numeric_limits<int>::max());
    host_.Wait(int(wait));
    try {
        if (kind == OverlayKind::Rectangle)
            host_.GrabRectangle();
        else
            host_.GrabObject();
        renderSourcePicture(false);
    } catch (...) {
        // A hidden workbench could not be closed, and its flags would never clear.
        host_.ShowWorkbench();
        throw;
    }
    host_.ShowWorkbench();
}

}  // namespace grabwell
