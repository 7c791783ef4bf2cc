#include "capture/switch_commands.h"

#include <gtest/gtest.h>

#include "capture/recording_host.h"

namespace grabwell {
namespace {

using testing::RecordingHost;
using Log = std::vector<std::string>;

TEST(SwitchCommands, TraySideSavesAtOnceWorkbenchSideDoesNot) {
    RecordingHost host;
    SwitchCommands s(host);
    s.HideIcononSystemTray1Click(MenuSide::Workbench);
    EXPECT_EQ(host.take(), (Log{"tick HideIcon on", "icon hidden"}));
    s.HideIcononSystemTray1Click(MenuSide::Tray);
    EXPECT_EQ(host.take(), (Log{"tick HideIcon off", "icon shown", "save settings"}));

    s.DirectPrintNoDialog1Click(MenuSide::Workbench);
    EXPECT_EQ(host.take(), (Log{"tick DirectPrint on"}));
    s.DirectPrintNoDialog1Click(MenuSide::Tray);
    EXPECT_EQ(host.take(), (Log{"tick DirectPrint off", "save settings"}));
}

TEST(SwitchCommands, AutoSaveFromTheTrayEndsOnExactlyWhenTicked) {
    RecordingHost host;
    SwitchCommands s(host);
    s.StopTimer1Click(10);
    EXPECT_EQ(host.take(), (Log{"tick AutoSave on", "button unmarked ON", "timer on 10000",
                                "tick AutoSave on", "save settings"}));
    s.StopTimer1Click(10);
    EXPECT_EQ(host.take(), (Log{"tick AutoSave off", "button marked OFF", "timer off",
                                "tick AutoSave off", "save settings"}));
}

TEST(SwitchCommands, AutoSaveButtonAndIntervals) {
    RecordingHost host;
    SwitchCommands s(host);
    s.ToolButton7Click(1800);  // marked (off) at first
    EXPECT_EQ(host.take(), (Log{"button unmarked ON", "timer on 1800000", "tick AutoSave on"}));
    s.ToolButton7Click(1800);
    EXPECT_EQ(host.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));

    s.ToolButton7Click(0);  // no usable interval: stays off
    EXPECT_EQ(host.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));
    s.ToolButton7Click(5000000);  // beyond an int of milliseconds
    EXPECT_EQ(host.take()[1], "timer on 2147483647");
}

TEST(SwitchCommands, StartUpFollowsTheStoredTick) {
    RecordingHost host;
    host.ticks[Switch::AutoSave] = true;
    SwitchCommands(host).RestoreAutoSave(30);
    EXPECT_EQ(host.take(), (Log{"button unmarked ON", "timer on 30000", "tick AutoSave on"}));
    host.ticks[Switch::AutoSave] = false;
    SwitchCommands(host).RestoreAutoSave(30);
    EXPECT_EQ(host.take(), (Log{"button marked OFF", "timer off", "tick AutoSave off"}));
}

}  // namespace
}  // namespace grabwell
