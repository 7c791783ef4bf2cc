#include "platform/x11/hotkeys.h"

#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/x11/virtual_keys.h"
#include "platform/x11/xcb_reply.h"

#define XK_MISCELLANY
#include <X11/keysymdef.h>

namespace grabwell::x11 {
namespace {

constexpr std::uint16_t kHotkeyModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

}  // namespace

X11Hotkeys::X11Hotkeys(xcb_connection_t* conn, xcb_window_t root) : conn_(conn), root_(root) {}

X11Hotkeys::~X11Hotkeys() { unregisterAll(); }

std::optional<xcb_keycode_t> X11Hotkeys::keycodeOf(std::uint32_t keysym) const {
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(conn_), &xcb_key_symbols_free);
    if (!symbols) return std::nullopt;
    std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    if (!codes || codes.get()[0] == XCB_NO_SYMBOL) return std::nullopt;
    return codes.get()[0];
}

// Num Lock sits on whichever of Mod1…Mod5 the keyboard map puts it; ask the server.
std::uint16_t X11Hotkeys::numLockMask() const {
    auto numLock = keycodeOf(XK_Num_Lock);
    if (!numLock) return 0;
    auto map = takeReply(xcb_get_modifier_mapping_reply, conn_, xcb_get_modifier_mapping(conn_));
    if (!map) return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int k = 0; k < perModifier; ++k)
            if (codes[mod * perModifier + k] == *numLock) return std::uint16_t(1u << mod);
    return 0;
}

std::vector<std::uint16_t> X11Hotkeys::lockVariants() const {
    const std::uint16_t num = numLockMask();
    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK, num, std::uint16_t(XCB_MOD_MASK_LOCK | num)};
    std::sort(variants.begin(), variants.end());
    variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
    return variants;
}

std::optional<X11Hotkeys::Grab> X11Hotkeys::combinationOf(int id, int virtualKey, int modifierFlags) const {
    auto keysym = keysymForVirtualKey(virtualKey);
    auto modifiers = modifierMaskForFlags(modifierFlags);
    if (!keysym || !modifiers) return std::nullopt;
    auto keycode = keycodeOf(*keysym);
    if (!keycode) return std::nullopt;
    return Grab{id, *keycode, *modifiers, {}};
}

bool X11Hotkeys::heldByUs(const Grab& grab) const {
    return std::any_of(grabs_.begin(), grabs_.end(), [&](const Grab& held) {
        return held.keycode == grab.keycode && held.modifiers == grab.modifiers;
    });
}

// Every variant is checked: the server refuses (BadAccess) a combination another client holds.
bool X11Hotkeys::grabAllVariants(Grab& grab) {
    for (std::uint16_t lock : lockVariants()) {
        const std::uint16_t mask = grab.modifiers | lock;
        std::unique_ptr<xcb_generic_error_t, FreeDeleter> error(xcb_request_check(
            conn_, xcb_grab_key_checked(conn_, 0, root_, mask, grab.keycode, XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC)));
        if (error) {
            ungrab(grab);
            grab.masks.clear();
            xcb_flush(conn_);
            return false;
        }
        grab.masks.push_back(mask);
    }
    return true;
}

bool X11Hotkeys::registerHotkey(const HotkeyRequest& request) {
    auto grab = combinationOf(request.id, request.virtualKey, request.modifiers);
    if (!grab || heldByUs(*grab) || !grabAllVariants(*grab)) return false;
    grabs_.push_back(std::move(*grab));
    return true;
}

bool X11Hotkeys::heldElsewhere(int virtualKey, int modifiers) {
    auto grab = combinationOf(0, virtualKey, modifiers);
    if (!grab || heldByUs(*grab)) return false;
    if (!grabAllVariants(*grab)) return true;
    ungrab(*grab);
    xcb_flush(conn_);
    return false;
}

std::vector<bool> X11Hotkeys::registerHotkeys(const std::vector<HotkeyRequest>& requests) {
    std::vector<bool> held;
    held.reserve(requests.size());
    for (const HotkeyRequest& request : requests) held.push_back(registerHotkey(request));
    return held;
}

void X11Hotkeys::ungrab(const Grab& grab) {
    for (std::uint16_t mask : grab.masks) xcb_ungrab_key(conn_, grab.keycode, root_, mask);
}

void X11Hotkeys::unregisterHotkey(int id) {
    auto it = std::remove_if(grabs_.begin(), grabs_.end(), [&](const Grab& g) {
        if (g.id != id) return false;
        ungrab(g);
        return true;
    });
    grabs_.erase(it, grabs_.end());
    xcb_flush(conn_);
}

void X11Hotkeys::unregisterAll() {
    for (const Grab& g : grabs_) ungrab(g);
    grabs_.clear();
    xcb_flush(conn_);
}

std::optional<int> X11Hotkeys::match(std::uint8_t keycode, std::uint16_t state) const {
    const std::uint16_t modifiers = state & kHotkeyModifiers;
    for (const Grab& g : grabs_)
        if (g.keycode == keycode && g.modifiers == modifiers) return g.id;
    return std::nullopt;
}

}  // namespace grabwell::x11
