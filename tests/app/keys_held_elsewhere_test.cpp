// A start whose stored keys another program holds says so once, in the message popup.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/app_fixture.h"
#include "config/settings_store.h"

namespace grabwell {
namespace {

using testing::Find;

// The program started over a window system where another program holds some keys, with the
// settings given.
struct StartWithKeysHeld {
    testing::AppParts parts;
    std::unique_ptr<GrabwellApp> app;

    explicit StartWithKeysHeld(std::set<int> heldKeys, std::function<void(HotkeyTable&)> stored = {}) {
        parts.platform->refusedKeys = std::move(heldKeys);
        if (stored) {
            SettingsState s;
            s.Hotkeys = defaultHotkeyTable();
            stored(s.Hotkeys);
            SaveSettings(*parts.store, s);
        }
        app = std::make_unique<GrabwellApp>(parts.take());
    }
    TInfo1& popup() const { return *app->Info1(); }
};

TEST(KeysHeldElsewhere, ThePopupNamesTheActionsLeftWithoutAKey) {
    StartWithKeysHeld start({44});  // Print Screen: 101 alone and 104 with Alt
    EXPECT_TRUE(start.popup().isVisible());
    EXPECT_EQ(start.popup().Text(), QStringLiteral("这些功能没有热键 ( 已被其他程序占用 ),\n用 \"定义热键\" 改变它们:\n"
                                                   "101 获得桌面, 104 获得活动窗口"));
    EXPECT_EQ(Find<QTimer>(start.popup(), "Timer1")->interval(), 10000);
}

TEST(KeysHeldElsewhere, OnlyTheStoredKeysThatAreHeldCount) {
    StartWithKeysHeld start({120}, [](HotkeyTable& t) { t[6] = HotkeyEntry{120, 0, 10, 0}; });  // F9 for 107
    EXPECT_TRUE(start.popup().Text().endsWith(QStringLiteral(":\n107 获得矩形区域")))
        << start.popup().Text().toStdString();
    EXPECT_EQ(start.parts.platform->hotkeys.count(101), 1u) << "the other keys are held as usual";
}

TEST(KeysHeldElsewhere, NoPopupWhenEveryKeyIsHeld) {
    StartWithKeysHeld start({});
    EXPECT_FALSE(start.popup().isVisible());
}

}  // namespace
}  // namespace grabwell
