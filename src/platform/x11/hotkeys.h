#pragma once
// System-wide hotkeys: passive key grabs on the root window. Each key is grabbed four times, with
// Caps Lock and Num Lock on or off, so that a lock key does not switch the hotkeys off. A grab the
// server refuses (another client holds the combination) makes that hotkey unavailable.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace grabwell::x11 {

struct HotkeyRequest {
    int id = 0;          // the capture action, 101 … 112
    int virtualKey = 0;  // as stored in the settings; 0 = none
    int modifiers = 0;   // 1 Alt, 2 Control, 4 Shift, summed
};

class X11Hotkeys {
public:
    X11Hotkeys(xcb_connection_t* conn, xcb_window_t root);
    ~X11Hotkeys();  // releases every grab
    X11Hotkeys(const X11Hotkeys&) = delete;
    X11Hotkeys& operator=(const X11Hotkeys&) = delete;

    // Grabs the key; false when it has no key, is not in the key list, or when any of its grabs
    // is refused (the grabs already made for it are undone then). A combination that another of
    // our ids holds counts as taken.
    bool registerHotkey(const HotkeyRequest& request);
    // Registers each in turn; the result tells per request (same order) whether it is held.
    std::vector<bool> registerHotkeys(const std::vector<HotkeyRequest>& requests);
    void unregisterHotkey(int id);
    void unregisterAll();
    // True when another client holds the key with these modifiers in any lock-key variant, so
    // that registering it would be refused. Tried by grabbing it for a moment; a combination one
    // of our ids holds is ours, and a key the keyboard lacks is held by no one.
    bool heldElsewhere(int virtualKey, int modifiers);

    // The id of a key press on the root window, whatever the state of the lock keys.
    std::optional<int> match(std::uint8_t keycode, std::uint16_t state) const;
    xcb_window_t root() const { return root_; }

private:
    struct Grab {
        int id;
        xcb_keycode_t keycode;
        std::uint16_t modifiers;            // without lock keys
        std::vector<std::uint16_t> masks;   // the variants grabbed
    };
    std::uint16_t numLockMask() const;
    std::optional<xcb_keycode_t> keycodeOf(std::uint32_t keysym) const;
    std::vector<std::uint16_t> lockVariants() const;
    void ungrab(const Grab& grab);
    // The keycode and modifier mask of a hotkey; nullopt when it has no key or the keyboard lacks it.
    std::optional<Grab> combinationOf(int id, int virtualKey, int modifierFlags) const;
    bool heldByUs(const Grab& grab) const;
    // Grabs every lock-key variant; on a refusal undoes those made and returns false.
    bool grabAllVariants(Grab& grab);

    xcb_connection_t* conn_;
    xcb_window_t root_;
    std::vector<Grab> grabs_;
};

}  // namespace grabwell::x11
