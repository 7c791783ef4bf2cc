// The hotkey dialog's rules: list codes, the Print Screen rule, duplicates, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/hotkey_rules.h"

namespace grabwell {
namespace {

class FakeHotkeyHost : public HotkeyDialogHost {
public:
    void warningBeep() override { log.push_back("beep"); }
    void showWarning(const std::string& text) override { log.push_back("warn:" + text); }
    void selectModifier(int row, int position) override {
        log.push_back("select:" + std::to_string(row) + "=" + std::to_string(position));
    }
    void saveSettings() override { log.push_back("save"); }
    void registerHotkeys() override { log.push_back("register"); }
    std::vector<std::string> log;
};

struct Dialog {
    HotkeyTable table = defaultHotkeyTable();
    FakeHotkeyHost host;
    HotkeyDialogModel model{table, host};
};

int keyPosition(const char* text) {
    for (int p = 0; p < HotkeyKeyCount; ++p)
        if (std::string(HotkeyKeyList[std::size_t(p)].text) == text) return p;
    return -1;
}

TEST(HotkeyLists, KeysGiveTheirVirtualKeyCodes) {
    struct Case {
        const char* text;
        int position;
        std::int32_t code;
    };
    const Case cases[] = {
        {"无  ", 0, 0},      {"PrintScrn", 1, 44}, {"F1", 2, 112},      {"F5", 6, 116},
        {"F12", 13, 123},    {"Num0", 14, 96},     {"Num5", 19, 101},   {"Num9", 23, 105},
        {"A", 24, 65},       {"Z", 49, 90},        {"Page-Up", 50, 33}, {"Page-Down", 51, 34},
        {"End", 52, 35},     {"Home", 53, 36},     {"Multiply", 54, 106}, {"Add", 55, 107},
        {"subtract", 56, 109}, {"Divide", 57, 111},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyPosition(c.text), c.position) << c.text;
        Dialog d;
        d.model.KeyChosen(5, c.position);
        EXPECT_EQ(d.table[5].IndexH, c.position);
        EXPECT_EQ(d.table[5].HotKey, c.code) << c.text;
    }
    for (int p = 24; p <= 49; ++p) EXPECT_EQ(HotkeyKeyList[std::size_t(p)].code, 65 + (p - 24));
}

TEST(HotkeyLists, ModifiersGiveTheirFlags) {
    const std::pair<const char*, std::int32_t> expected[HotkeyModifierCount] = {
        {"无  ", 0}, {"ALT", 1}, {"CTRL", 2}, {"SHIFT", 4},
        {"ALT+CTRL", 3}, {"ALT+SHIFT", 5}, {"ALT+CTRL+SHIFT", 7}, {"CTRL+SHIFT", 6}};
    for (int p = 0; p < HotkeyModifierCount; ++p) {
        EXPECT_STREQ(HotkeyModifierList[std::size_t(p)].text, expected[p].first);
        Dialog d;
        d.table[5].HotKey = 65;
        EXPECT_TRUE(d.model.ModifierChosen(5, p));
        EXPECT_EQ(d.table[5].IndexM, p);
        EXPECT_EQ(d.table[5].Modifier, expected[p].second);
    }
}

TEST(HotkeyLists, NoSelectionKeepsTheCode) {
    Dialog d;
    d.model.KeyChosen(0, -1);
    EXPECT_EQ(d.table[0].IndexH, -1);
    EXPECT_EQ(d.table[0].HotKey, 44);
}

TEST(HotkeyRules, PrintScreenTakesOnlyNoneOrAlt) {
    for (int p = 0; p < HotkeyModifierCount; ++p) {
        Dialog d;  // row 0: Print Screen alone
        bool accepted = d.model.ModifierChosen(0, p);
        EXPECT_EQ(accepted, p <= 1) << p;
        if (accepted) {
            EXPECT_TRUE(d.host.log.empty());
            EXPECT_EQ(d.table[0].IndexM, p);
        } else {
            EXPECT_EQ(d.host.log, (std::vector<std::string>{"beep", "warn:Modifiers not allowed !!", "select:0=0"}));
            EXPECT_EQ(d.table[0], defaultHotkeyTable()[0]) << "nothing is stored";
        }
    }
}

TEST(HotkeyRules, PrintScreenChosenAfterAModifierIsAccepted) {
    Dialog d;
    d.model.KeyChosen(1, keyPosition("A"));
    ASSERT_TRUE(d.model.ModifierChosen(1, 2));  // CTRL
    d.model.KeyChosen(1, keyPosition("PrintScrn"));
    EXPECT_EQ(d.table[1], (HotkeyEntry{44, 2, 1, 2}));
    EXPECT_TRUE(d.host.log.empty());
}

TEST(HotkeyRules, DuplicatesKeepTheDialogOpen) {
    Dialog d;
    d.model.KeyChosen(1, keyPosition("F5"));
    d.model.KeyChosen(7, keyPosition("F5"));
    EXPECT_FALSE(NoDuplicateHotkeys(d.table));
    EXPECT_FALSE(d.model.FormCloseQuery());
    EXPECT_EQ(d.host.log, (std::vector<std::string>{
                              "beep", "warn:Duplicate Hotkey definition found !!\r\nchange Hotkey or modifier"}));

    d.host.log.clear();
    ASSERT_TRUE(d.model.ModifierChosen(7, 3));  // SHIFT
    EXPECT_TRUE(d.model.FormCloseQuery());
    EXPECT_EQ(d.host.log, (std::vector<std::string>{"save", "register"})) << "saved first, then registered";
}

TEST(HotkeyRules, DuplicatesCompareListPositions) {
    struct Case {
        HotkeyEntry a, b;
        bool passes;
    };
    const Case cases[] = {
        {{0, 2, 0, 2}, {0, 2, 0, 2}, true},       // no key: never a duplicate
        {{44, 0, 1, 0}, {44, 0, 1, 0}, false},    // same key and modifier
        {{44, 0, 1, 0}, {44, 1, 1, 1}, true},     // same key, other modifier
        {{65, 1, 24, 1}, {65, 1, 25, 1}, true},   // positions decide, not codes
        {{0, 0, -1, 0}, {0, 0, -1, 0}, false},    // no selection counts as a key position
    };
    for (const Case& c : cases) {
        HotkeyTable t{};
        t[2] = c.a;
        t[9] = c.b;
        EXPECT_EQ(NoDuplicateHotkeys(t), c.passes) << c.a.IndexH << "/" << c.b.IndexH;
    }
}

TEST(HotkeyRules, DefaultButtonRestoresTheDefaults) {
    Dialog d;
    for (int row = 0; row < HotkeyCount; ++row) {
        d.model.KeyChosen(row, 24 + row);
        d.model.ModifierChosen(row, 3);
    }
    d.model.DefaultsClicked();
    EXPECT_EQ(d.table[0], (HotkeyEntry{44, 0, 1, 0}));
    EXPECT_EQ(d.table[3], (HotkeyEntry{44, 1, 1, 1}));
    for (int row : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(d.table[std::size_t(row)], HotkeyEntry{});
    EXPECT_EQ(d.model.keyShown(3), 1);
    EXPECT_EQ(d.model.modifierShown(3), 1);
}

TEST(HotkeyRows, ActionsAndListsInOrder) {
    EXPECT_EQ(HotkeyRows[0].action, 101);
    EXPECT_STREQ(HotkeyRows[0].label, " 获得桌面");
    EXPECT_STREQ(HotkeyRows[5].label, " 复制活动窗口到剪贴板 ");
    EXPECT_STREQ(HotkeyRows[9].keyList, "ComboBox21");
    EXPECT_STREQ(HotkeyRows[11].modifierList, "ComboBox26");
    for (int n = 0; n < HotkeyCount; ++n) EXPECT_EQ(HotkeyRows[std::size_t(n)].action, 101 + n);
}

}  // namespace
}  // namespace grabwell
