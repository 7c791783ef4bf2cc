#include "platform/x11/virtual_keys.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

using namespace grabwell::x11;

// The 58 entries of the hotkey dialog's key list, each with the key X must grab.
TEST(VirtualKeys, EveryEntryOfTheKeyListHasItsKeysym) {
    struct Case { int vk; std::uint32_t keysym; };
    std::vector<Case> cases = {{44, XK_Print},     {33, XK_Prior},       {34, XK_Next},
                               {35, XK_End},       {36, XK_Home},        {106, XK_KP_Multiply},
                               {107, XK_KP_Add},   {109, XK_KP_Subtract}, {111, XK_KP_Divide}};
    for (int n = 0; n < 12; ++n) cases.push_back({112 + n, std::uint32_t(XK_F1 + n)});
    for (int n = 0; n < 10; ++n) cases.push_back({96 + n, std::uint32_t(XK_KP_0 + n)});
    for (int n = 0; n < 26; ++n) cases.push_back({65 + n, std::uint32_t(XK_a + n)});
    ASSERT_EQ(cases.size(), 57u);  // plus "none"
    for (const Case& c : cases) {
        auto keysym = keysymForVirtualKey(c.vk);
        ASSERT_TRUE(keysym) << c.vk;
        EXPECT_EQ(*keysym, c.keysym) << c.vk;
    }
    EXPECT_EQ(*keysymForVirtualKey(123), std::uint32_t(XK_F12));
    EXPECT_EQ(*keysymForVirtualKey(101), std::uint32_t(XK_KP_5));
    EXPECT_EQ(*keysymForVirtualKey(90), std::uint32_t(XK_z));
}

TEST(VirtualKeys, NoneAndCodesOutsideTheListHaveNoKey) {
    for (int vk : {0, -1, 13, 32, 37, 64, 91, 95, 108, 110, 124, 255, 1000})
        EXPECT_FALSE(keysymForVirtualKey(vk)) << vk;
}

TEST(VirtualKeys, ModifierFlagsBecomeXMasks) {
    struct Case { int flags; std::uint16_t mask; };
    for (auto c : {Case{0, 0}, Case{1, XCB_MOD_MASK_1}, Case{2, XCB_MOD_MASK_CONTROL}, Case{4, XCB_MOD_MASK_SHIFT},
                   Case{7, XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT},
                   Case{6, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT}}) {
        auto mask = modifierMaskForFlags(c.flags);
        ASSERT_TRUE(mask) << c.flags;
        EXPECT_EQ(*mask, c.mask) << c.flags;
    }
    EXPECT_FALSE(modifierMaskForFlags(8));   // the Windows key flag is not in the list
    EXPECT_FALSE(modifierMaskForFlags(-1));
}
