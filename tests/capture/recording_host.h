#pragma once
// A CaptureHost that writes down every call in order and holds the menu ticks, so tests can
// follow the dispatcher through whole sequences. Hooks let a test act inside a call, the way
// a nested message loop lets another message in.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "capture/capture_host.h"

namespace grabwell::testing {

class RecordingHost : public CaptureHost {
public:
    std::vector<std::string> log;
    std::map<Switch, bool> ticks{{Switch::Sound, true}};
    int rotation = 0;
    bool workbenchVisible = false;
    PixelSize sourceSize{300, 200};
    ScreenPoint pointer{500, 400};
    ScreenPoint windowOrigin{100, 50};
    bool autoSaveMarked = true;
    std::map<std::string, std::function<void()>> during;  // runs inside the named call

    bool Ticked(Switch s) const override {
        auto it = ticks.find(s);
        return it != ticks.end() && it->second;
    }
    void SetTicked(Switch s, bool t) override {
        ticks[s] = t;
        note("tick " + name(s) + (t ? " on" : " off"));
    }
    int RotationPosition() const override { return rotation; }
    bool WorkbenchVisible() const override { return workbenchVisible; }
    PixelSize SourcePictureSize() const override { return sourceSize; }
    void RegisterHotkey(int id, int modifier, int key) override {
        note("register " + std::to_string(id) + " " + std::to_string(modifier) + " " + std::to_string(key));
    }
    void UnregisterHotkey(int id) override { note("unregister " + std::to_string(id)); }
    void PlayCaptureSound() override { note("sound"); }
    ScreenPoint ReadPointer() override {
        note("pointer");
        return pointer;
    }
    void GrabDesktop() override { note("grab desktop"); }
    ScreenPoint GrabForegroundWindow(bool clientAreaOnly) override {
        note(clientAreaOnly ? "grab client area" : "grab window");
        return windowOrigin;
    }
    void GrabRectangle() override { note("grab rectangle"); }
    void GrabObject() override { note("grab object"); }
    void DrawPointer(ScreenPoint at) override {
        note("draw pointer " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    void RenderPicture(bool explicitSize, int w, int h) override {
        note(std::string("render ") + (explicitSize ? "explicit " : "") + std::to_string(w) + "x" +
             std::to_string(h));
    }
    void RepaintWorkbench() override { note("repaint"); }
    void SaveNextNumberedFile() override { note("save numbered"); }
    void CopyToClipboard(bool onlyIfAutoCopy) override {
        note(onlyIfAutoCopy ? "copy if auto" : "copy");
    }
    void Print() override { note("print"); }
    void ShowWorkbench() override {
        workbenchVisible = true;
        note("show workbench");
    }
    void HideWorkbench() override {
        workbenchVisible = false;
        note("hide workbench");
    }
    void ShowMessagePopup(const std::string& text, int seconds) override {
        note("popup " + std::to_string(seconds) + " " + text);
    }
    void ShowErrorBox(const std::string& text) override { note("error box " + text); }
    void Wait(int ms) override { note("wait " + std::to_string(ms)); }
    void ProcessMessages() override { note("messages"); }
    void SaveSettings() override { note("save settings"); }
    void ResetCaptureBoundsToDesktop() override { note("bounds desktop"); }
    void SetIconHidden(bool hidden) override { note(hidden ? "icon hidden" : "icon shown"); }
    bool AutoSaveButtonMarked() const override { return autoSaveMarked; }
    void SetAutoSaveButton(bool marked, const std::string& caption) override {
        autoSaveMarked = marked;
        note("button " + std::string(marked ? "marked " : "unmarked ") + caption);
    }
    void StartAutoSaveTimer(int ms) override { note("timer on " + std::to_string(ms)); }
    void StopAutoSaveTimer() override { note("timer off"); }

    // Takes the log so far, leaving it empty.
    std::vector<std::string> take() { return std::exchange(log, {}); }

private:
    void note(const std::string& entry) {
        log.push_back(entry);
        // Hooks are matched on the entry, and run once.
        auto it = during.find(entry);
        if (it != during.end()) {
            auto hook = std::move(it->second);
            during.erase(it);
            hook();
        }
    }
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
};

}  // namespace grabwell::testing
