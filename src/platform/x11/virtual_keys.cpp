#include "platform/x11/virtual_keys.h"

#include <xcb/xcb.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

namespace grabwell::x11 {

std::optional<std::uint32_t> keysymForVirtualKey(int vk) {
    if (vk == 44) return XK_Print;
    if (vk >= 112 && vk <= 123) return XK_F1 + std::uint32_t(vk - 112);
    // Numpad digits: the keysyms of the keypad keys with Num Lock on; the grab is by keycode,
    // so the key is caught with Num Lock off too.
    if (vk >= 96 && vk <= 105) return XK_KP_0 + std::uint32_t(vk - 96);
    // Letters: the unshifted keysym names the key.
    if (vk >= 65 && vk <= 90) return XK_a + std::uint32_t(vk - 65);
    switch (vk) {
    case 33: return XK_Prior;
    case 34: return XK_Next;
    case 35: return XK_End;
    case 36: return XK_Home;
    case 106: return XK_KP_Multiply;
    case 107: return XK_KP_Add;
    case 109: return XK_KP_Subtract;
    case 111: return XK_KP_Divide;
    default: return std::nullopt;
    }
}

std::optional<std::uint16_t> modifierMaskForFlags(int flags) {
    if (flags & ~7) return std::nullopt;
    std::uint16_t mask = 0;
    if (flags & 1) mask |= XCB_MOD_MASK_1;
    if (flags & 2) mask |= XCB_MOD_MASK_CONTROL;
    if (flags & 4) mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

}  // namespace grabwell::x11
