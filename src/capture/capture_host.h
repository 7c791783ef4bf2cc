#pragma once
// What the capture dispatcher asks of the windows and the platform. The Qt layer implements it
// once (controller, workbench, tray menu and X11 services behind one object); tests use a
// recording fake. Every call happens on the user-interface thread; a call that runs a modal
// overlay, a dialog or the print job may run a nested message loop and so re-enter the
// dispatcher, which is why the dispatcher sets its flags before making such a call.
#include <string>

namespace grabwell {

struct ScreenPoint {
    int x = 0, y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct PixelSize {
    int width = 0, height = 0;
};

// Menu switches the dispatcher reads or sets. The state lives in the menu items; a switch with
// a twin in the other menu (suspend, direct print, hide icon, auto-save) reads the tray side,
// and setting it sets both check marks.
enum class Switch {
    Sound,           // workbench Sound1
    IncludeCursor,   // workbench IncludeCursor1
    ClientAreaOnly,  // workbench ClientAreaonly1
    Suspend,         // tray Suspend1 / workbench suspend1
    DirectPrint,     // tray and workbench DirectPrintNoDialog1
    HideIcon,        // tray and workbench HideIcononSystemTray1
    AutoSave,        // tray StopTimer1 (its twin is the ToolButton7 button, see below)
};

class CaptureHost {
public:
    virtual ~CaptureHost() = default;

    // --- state the dispatcher reads ---
    virtual bool Ticked(Switch s) const = 0;
    virtual void SetTicked(Switch s, bool ticked) = 0;  // both twins
    virtual int RotationPosition() const = 0;            // ScrollBar9, -180..180
    virtual bool WorkbenchVisible() const = 0;
    virtual PixelSize SourcePictureSize() const = 0;

    // --- hotkeys on the controller window (a refused registration is silently absent) ---
    virtual void RegisterHotkey(int id, int modifier, int key) = 0;
    virtual void UnregisterHotkey(int id) = 0;

    // --- the capture's steps ---
    virtual void PlayCaptureSound() = 0;    // the sound, or the system beep when it cannot play
    virtual ScreenPoint ReadPointer() = 0;  // pointer position on the screen
    virtual void GrabDesktop() = 0;         // CaptureBounds into SourcePicture
    // Grabs the foreground window (its client area when asked) and returns the grabbed area's
    // top-left corner on the screen; the dispatcher makes the pointer relative to it. With no
    // foreground window the host grabs CaptureBounds and returns its corner.
    virtual ScreenPoint GrabForegroundWindow(bool clientAreaOnly) = 0;
    virtual void GrabRectangle() = 0;  // modal overlay; cancelled leaves SourcePicture as it was
    virtual void GrabObject() = 0;     // modal picker; likewise
    virtual void DrawPointer(ScreenPoint at) = 0;  // the standard arrow, top-left at `at`
    virtual void RenderPicture(bool explicitSize, int width, int height) = 0;
    virtual void RepaintWorkbench() = 0;

    // --- what happens to the picture ---
    // Finds the first free numbered name and writes the displayed picture there. The writer
    // reports its own failures; anything else it throws is reported by the dispatcher.
    virtual void SaveNextNumberedFile() = 0;
    virtual void CopyToClipboard(bool onlyIfAutoCopy) = 0;
    virtual void Print() = 0;  // the print command BitBtn1Click (never shows the workbench)
    virtual void ShowWorkbench() = 0;  // not modal
    virtual void HideWorkbench() = 0;  // make it invisible, without closing it
    virtual void ShowMessagePopup(const std::string& text, int seconds) = 0;
    virtual void ShowErrorBox(const std::string& text) = 0;  // warning beep, then modal box, OK

    // --- everything else ---
    virtual void Wait(int milliseconds) = 0;
    virtual void ProcessMessages() = 0;
    virtual void SaveSettings() = 0;
    virtual void ResetCaptureBoundsToDesktop() = 0;  // whole virtual desktop; monitor ticks stay
    virtual void SetIconHidden(bool hidden) = 0;      // icon off and controller window shown, or back
    virtual bool AutoSaveButtonMarked() const = 0;    // ToolButton7 marked = auto-save off
    virtual void SetAutoSaveButton(bool marked, const std::string& caption) = 0;
    virtual void StartAutoSaveTimer(int intervalMs) = 0;
    virtual void StopAutoSaveTimer() = 0;
};

}  // namespace grabwell
