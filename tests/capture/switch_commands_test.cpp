#include "capture/switch_commands.h"

#include <gtest/gtest.h>

#include "capture/recording_roles.h"

namespace grabwell {
namespace {

using testing::RecordingRoles;
using Log = std::vector<std::string>;

struct SwitchCommandsTest : ::testing::Test {
    RecordingRoles roles;
    SwitchCommands s{roles.switches, roles.shell};
};

TEST_F(SwitchCommandsTest, TraySideSavesAtOnceWorkbenchSideDoesNot) {
    s.ToggleHideIcon(MenuSide::Workbench);
    EXPECT_EQ(roles.take(), (Log{"tick HideIcon on", "icon hidden"}));
    s.ToggleHideIcon(MenuSide::Tray);
    EXPECT_EQ(roles.take(), (Log{"tick HideIcon off", "icon shown", "save settings"}));

    s.ToggleDirectPrint(MenuSide::Workbench);
    EXPECT_EQ(roles.take(), (Log{"tick DirectPrint on"}));
    s.ToggleDirectPrint(MenuSide::Tray);
    EXPECT_EQ(roles.take(), (Log{"tick DirectPrint off", "save settings"}));
}

TEST_F(SwitchCommandsTest, AutoSaveFromTheTrayEndsOnExactlyWhenTicked) {
    s.ToggleAutoSave(MenuSide::Tray, 10);
    EXPECT_EQ(roles.take(), (Log{"tick AutoSave on", "button unmarked ON", "timer on 10000",
                                 "tick AutoSave on", "save settings"}));
    s.ToggleAutoSave(MenuSide::Tray, 10);
    EXPECT_EQ(roles.take(), (Log{"tick AutoSave off", "button marked OFF", "timer off",
                                 "tick AutoSave off", "save settings"}));
}

TEST_F(SwitchCommandsTest, AutoSaveButtonAndIntervals) {
    s.ToggleAutoSave(MenuSide::Workbench, 1800);  // marked (off) at first
    EXPECT_EQ(roles.take(), (Log{"button unmarked ON", "timer on 1800000", "tick AutoSave on"}));
    s.ToggleAutoSave(MenuSide::Workbench, 1800);
    EXPECT_EQ(roles.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));

    s.ToggleAutoSave(MenuSide::Workbench, 0);  // no usable interval: stays off
    EXPECT_EQ(roles.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));
    s.ToggleAutoSave(MenuSide::Workbench, 5000000);  // beyond an int of milliseconds
    EXPECT_EQ(roles.take()[1], "timer on 2147483647");
}

TEST_F(SwitchCommandsTest, StartUpFollowsTheStoredTick) {
    roles.switches.ticks[Switch::AutoSave] = true;
    s.RestoreAutoSave(30);
    EXPECT_EQ(roles.take(), (Log{"button unmarked ON", "timer on 30000", "tick AutoSave on"}));
    roles.switches.ticks[Switch::AutoSave] = false;
    s.RestoreAutoSave(30);
    EXPECT_EQ(roles.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));
}

}  // namespace
}  // namespace grabwell
