#pragma once
// The capture dispatcher's host: the tray menu, the workbench, the popup and the window-system
// services behind the one interface the dispatcher and the twin switches talk to.
#include "capture/capture_host.h"

class QAction;

namespace grabwell {

struct TProgram;

class TQtCaptureHost : public CaptureHost {
public:
    explicit TQtCaptureHost(TProgram& program) : p_(program) {}

    bool Ticked(Switch s) const override;
    void SetTicked(Switch s, bool ticked) override;
    int RotationPosition() const override;
    bool WorkbenchVisible() const override;
    PixelSize SourcePictureSize() const override;

    void RegisterHotkey(int id, int modifier, int key) override;
    void UnregisterHotkey(int id) override;

    void PlayCaptureSound() override;
    ScreenPoint ReadPointer() override;
    void GrabDesktop() override;
    ScreenPoint GrabForegroundWindow(bool clientAreaOnly) override;
    void GrabRectangle() override;
    void GrabObject() override;
    void DrawPointer(ScreenPoint at) override;
    void RenderPicture(bool explicitSize, int width, int height) override;
    void RepaintWorkbench() override;

    void SaveNextNumberedFile() override;
    void CopyToClipboard(bool onlyIfAutoCopy) override;
    void Print() override;
    void ShowWorkbench() override;
    void HideWorkbench() override;
    void ShowMessagePopup(const std::string& text, int seconds) override;
    void ShowErrorBox(const std::string& text) override;

    void Wait(int milliseconds) override;
    void ProcessMessages() override;
    void SaveSettings() override;
    void ResetCaptureBoundsToDesktop() override;
    void SetIconHidden(bool hidden) override;
    bool AutoSaveButtonMarked() const override;
    void SetAutoSaveButton(bool marked, const std::string& caption) override;
    void StartAutoSaveTimer(int intervalMs) override;
    void StopAutoSaveTimer() override;

private:
    // The menu items of a switch: the side the dispatcher reads first, its twin second.
    std::pair<QAction*, QAction*> items(Switch s) const;

    TProgram& p_;
};

}  // namespace grabwell
