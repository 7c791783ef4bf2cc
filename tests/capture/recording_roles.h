#pragma once
// Fakes of the roles the dispatcher and the switch commands talk to. They write every call into
// one shared log in order, so tests follow whole sequences across the roles; hooks let a test act
// inside a call, the way a nested message loop lets another message in.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "capture/hotkey_registration.h"
#include "capture/picture_exporter.h"
#include "capture/screen_source.h"
#include "capture/switches.h"
#include "capture/window_shell.h"

namespace grabwell::testing {

class CallLog {
public:
    std::vector<std::string> entries;
    std::map<std::string, std::function<void()>> during;  // runs inside the named call

    void note(const std::string& entry) {
        entries.push_back(entry);
        // Hooks are matched on the entry, and run once.
        auto it = during.find(entry);
        if (it != during.end()) {
            auto hook = std::move(it->second);
            during.erase(it);
            hook();
        }
    }
    // Takes the log so far, leaving it empty.
    std::vector<std::string> take() { return std::exchange(entries, {}); }
};

class FakeScreen : public ScreenSource {
public:
    explicit FakeScreen(CallLog& log) : log_(log) {}
    Size sourceSize{300, 200};
    Point pointer{500, 400};
    Point windowOrigin{100, 50};
    Point areaOrigin{0, 0};  // of the desktop, rectangle and object grabs
    bool overlayCancelled = false;
    Rect desktop{0, 0, 640, 480};

    void PlayCaptureSound() override { log_.note("sound"); }
    Point ReadPointer() override {
        log_.note("pointer");
        return pointer;
    }
    Point GrabDesktop() override {
        log_.note("grab desktop");
        return areaOrigin;
    }
    Point GrabForegroundWindow(bool clientAreaOnly) override {
        log_.note(clientAreaOnly ? "grab client area" : "grab window");
        return windowOrigin;
    }
    std::optional<Point> GrabRectangle() override {
        log_.note("grab rectangle");
        return overlayCancelled ? std::nullopt : std::optional(areaOrigin);
    }
    std::optional<Point> GrabObject() override {
        log_.note("grab object");
        return overlayCancelled ? std::nullopt : std::optional(areaOrigin);
    }
    void DrawPointer(Point at) override {
        log_.note("draw pointer " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    Size SourcePictureSize() const override { return sourceSize; }
    void ResetCaptureBoundsToDesktop() override { log_.note("bounds desktop"); }
    std::unique_ptr<DesktopSnapshot> TakeDesktopSnapshot(std::uintptr_t) override {
        log_.note("snapshot");
        return std::make_unique<HeldSnapshot>(Bitmap(desktop.width(), desktop.height()));
    }
    Rect VirtualDesktop() const override { return desktop; }
    Rect ObjectRectAt(Point) override {
        log_.note("object at");
        return {};
    }

private:
    CallLog& log_;
};

class FakeExporter : public PictureExporter {
public:
    explicit FakeExporter(CallLog& log) : log_(log) {}
    int rotation = 0;

    int RotationPosition() const override { return rotation; }
    void RenderPicture(bool explicitSize, int w, int h) override {
        log_.note(std::string("render ") + (explicitSize ? "explicit " : "") + std::to_string(w) + "x" +
                  std::to_string(h));
    }
    void SaveNextNumberedFile() override { log_.note("save numbered"); }
    void CopyToClipboard(bool onlyIfAutoCopy) override { log_.note(onlyIfAutoCopy ? "copy if auto" : "copy"); }
    void Print() override { log_.note("print"); }

private:
    CallLog& log_;
};

class FakeShell : public WindowShell {
public:
    explicit FakeShell(CallLog& log) : log_(log) {}
    bool workbenchVisible = false;

    bool WorkbenchVisible() const override { return workbenchVisible; }
    void ShowWorkbench() override {
        workbenchVisible = true;
        log_.note("show workbench");
    }
    void HideWorkbench() override {
        workbenchVisible = false;
        log_.note("hide workbench");
    }
    void RepaintWorkbench() override { log_.note("repaint"); }
    void SetIconHidden(bool hidden) override { log_.note(hidden ? "icon hidden" : "icon shown"); }
    void ShowMessagePopup(const std::string& text, int seconds) override {
        log_.note("popup " + std::to_string(seconds) + " " + text);
    }
    void ShowErrorBox(const std::string& text) override { log_.note("error box " + text); }
    void Wait(int ms) override { log_.note("wait " + std::to_string(ms)); }
    void ProcessMessages() override { log_.note("messages"); }

private:
    CallLog& log_;
};

// Holds the ticks itself; a twin is one entry here, as the real switches keep both marks equal.
class FakeSwitches : public Switches {
public:
    explicit FakeSwitches(CallLog& log) : log_(log) {}
    std::map<Switch, bool> ticks{{Switch::Sound, true}};
    bool autoSaveMarked = true;

    bool Ticked(Switch s) const override {
        auto it = ticks.find(s);
        return it != ticks.end() && it->second;
    }
    void SetTicked(Switch s, bool t) override {
        ticks[s] = t;
        log_.note("tick " + name(s) + (t ? " on" : " off"));
    }
    bool AutoSaveButtonMarked() const override { return autoSaveMarked; }
    void SetAutoSaveButton(bool marked, const std::string& caption) override {
        autoSaveMarked = marked;
        log_.note("button " + std::string(marked ? "marked " : "unmarked ") + caption);
    }
    void StartAutoSaveTimer(int ms) override { log_.note("timer on " + std::to_string(ms)); }
    void StopAutoSaveTimer() override { log_.note("timer off"); }
    void SaveSettings() override { log_.note("save settings"); }

private:
    static std::string name(Switch s) {
        switch (s) {
            case Switch::Sound: return "Sound";
            case Switch::IncludeCursor: return "IncludeCursor";
            case Switch::ClientAreaOnly: return "ClientAreaOnly";
            case Switch::Suspend: return "Suspend";
            case Switch::DirectPrint: return "DirectPrint";
            case Switch::HideIcon: return "HideIcon";
            case Switch::AutoSave: return "AutoSave";
        }
        return "?";
    }
    CallLog& log_;
};

class FakeHotkeys : public HotkeyRegistration {
public:
    explicit FakeHotkeys(CallLog& log) : log_(log) {}

    bool RegisterHotkey(int id, int modifier, int key) override {
        log_.note("register " + std::to_string(id) + " " + std::to_string(modifier) + " " + std::to_string(key));
        return true;
    }
    void UnregisterHotkey(int id) override { log_.note("unregister " + std::to_string(id)); }

private:
    CallLog& log_;
};

// One fake of each role over one log.
struct RecordingRoles {
    CallLog log;
    FakeScreen screen{log};
    FakeExporter pictures{log};
    FakeShell shell{log};
    FakeSwitches switches{log};
    FakeHotkeys hotkeys{log};

    std::vector<std::string> take() { return log.take(); }
};

}  // namespace grabwell::testing
