#pragma once
// The global hotkeys as the window system holds them for the program.
namespace grabwell {

class HotkeyRegistration {
public:
    // A key the window system refuses (another program holds it) is silently unavailable: false.
    virtual bool RegisterHotkey(int id, int modifier, int virtualKey) = 0;
    virtual void UnregisterHotkey(int id) = 0;

protected:
    ~HotkeyRegistration() = default;
};

}  // namespace grabwell
