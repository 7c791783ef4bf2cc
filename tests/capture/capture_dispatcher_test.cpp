#include "capture/capture_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "capture/recording_roles.h"
#include "render/rotation_snap.h"

namespace grabwell {
namespace {

using testing::RecordingRoles;
using Log = std::vector<std::string>;

const std::string kClipboardPopup =
    "popup 1 Picture Copied to the ClipBoard\r\ruse Paste from any Application\rto get the Picture into it";

struct DispatcherTest : ::testing::Test {
    HotkeyTable table = defaultHotkeyTable();
    RecordingRoles roles;
    CaptureDispatcher d{roles.screen, roles.pictures, roles.shell, roles.switches, roles.hotkeys, table};

    void expectFlags(bool busy, bool open) {
        EXPECT_EQ(d.CaptureBusy(), busy);
        EXPECT_EQ(d.OpenRequested(), open);
    }
};

// Every action once, from idle, with the default ticks (sound on, nothing else).
struct ActionCase {
    int id;
    Log log;
    bool busyAfter;
};

TEST_F(DispatcherTest, EachActionInItsOrder) {
    const ActionCase cases[] = {
        {101, {"sound", "grab desktop", "render 300x200", "show workbench"}, true},
        {102, {"sound", "grab desktop", "render 300x200", "save numbered"}, false},
        {103, {"sound", "grab desktop", "render 300x200", "copy", kClipboardPopup}, false},
        {104, {"sound", "grab window", "render 300x200", "show workbench"}, true},
        {105, {"sound", "grab window", "render 300x200", "save numbered"}, false},
        {106, {"sound", "grab window", "render 300x200", "copy", kClipboardPopup}, false},
        {107, {"sound", "grab rectangle", "render 300x200", "show workbench"}, true},
        {108, {"sound", "grab rectangle", "render 300x200", "save numbered"}, false},
        {109, {"sound", "grab rectangle", "render 300x200", "copy", kClipboardPopup}, false},
        {110, {"sound", "grab object", "render 300x200", "show workbench"}, true},
        {111, {"sound", "grab object", "render 300x200", "save numbered"}, false},
        {112, {"sound", "grab object", "render 300x200", "copy", kClipboardPopup}, false},
    };
    for (const auto& c : cases) {
        d.OnHotkey(c.id);
        EXPECT_EQ(roles.take(), c.log) << c.id;
        expectFlags(c.busyAfter, false);
        if (c.busyAfter) {
            d.WorkbenchClosed();  // the workbench is closed again
            EXPECT_EQ(roles.take(), Log{"save settings"});
            roles.shell.workbenchVisible = false;
            expectFlags(false, false);
        }
    }
}

TEST_F(DispatcherTest, ShownPictureBlocksEveryEntryUntilTheWorkbenchCloses) {
    d.OnHotkey(101);
    roles.take();
    d.OnHotkey(101);
    d.OnHotkey(103);
    d.OpenWorkbenchWithDesktop();
    d.AutoSaveTick();
    EXPECT_TRUE(roles.take().empty());
    expectFlags(true, false);

    d.WorkbenchClosed();
    expectFlags(false, false);
    d.OnHotkey(101);
    // Still visible in this fake, so it is not shown a second time.
    EXPECT_EQ(roles.take(), (Log{"save settings", "sound", "grab desktop", "render 300x200"}));
}

TEST_F(DispatcherTest, ClipboardActionFreesTheHotkeysAtOnce) {
    d.OnHotkey(103);
    d.OnHotkey(106);
    EXPECT_EQ(roles.take(), (Log{"sound", "grab desktop", "render 300x200", "copy", kClipboardPopup,
                                "sound", "grab window", "render 300x200", "copy", kClipboardPopup}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, HotkeyDuringAModalOverlayIsDropped) {
    roles.log.during["grab rectangle"] = [&] { d.OnHotkey(101); d.OpenWorkbenchWithDesktop(); };
    d.OnHotkey(108);
    EXPECT_EQ(roles.take(), (Log{"sound", "grab rectangle", "render 300x200", "save numbered"}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, DirectPrintPrintsFromHotkeysButTheTrayShowsTheWorkbench) {
    roles.switches.ticks[Switch::DirectPrint] = true;
    d.OnHotkey(101);
    EXPECT_EQ(roles.take(), (Log{"sound", "grab desktop", "render 300x200", "print"}));
    expectFlags(false, false);
    d.OnHotkey(104);
    EXPECT_EQ(roles.take(), (Log{"sound", "grab window", "render 300x200", "print"}));

    d.OpenWorkbenchWithDesktop();
    EXPECT_EQ(roles.take(), (Log{"sound", "grab desktop", "render 300x200", "show workbench"}));
    expectFlags(true, true);
    d.OnHotkey(101);
    EXPECT_TRUE(roles.take().empty());
    d.WorkbenchClosed();
    expectFlags(false, false);
}

TEST_F(DispatcherTest, TrayDoubleClickGrabsTheDesktopWithSoundAndPointer) {
    roles.switches.ticks[Switch::IncludeCursor] = true;
    d.OpenWorkbenchWithDesktop();
    EXPECT_EQ(roles.take(), (Log{"sound", "pointer", "grab desktop", "draw pointer 500,400",
                                "render 300x200", "show workbench"}));
    expectFlags(true, true);
}

TEST_F(DispatcherTest, RotationNearAQuarterTurnExchangesTheSides) {
    struct Case { int rotation; bool exchanged; };
    const Case cases[] = {{90, true},  {-90, true}, {80, true},  {100, true},  {-80, true},
                          {-100, true}, {79, false}, {101, false}, {-79, false}, {-101, false},
                          {45, false}, {0, false},  {180, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExchangesSides(c.rotation), c.exchanged) << c.rotation;
        roles.pictures.rotation = c.rotation;
        d.OnHotkey(102);
        EXPECT_EQ(roles.take()[2], c.exchanged ? "render 200x300" : "render 300x200") << c.rotation;
    }
}

TEST_F(DispatcherTest, PointerIsDrawnRelativeToTheGrabbedWindow) {
    roles.switches.ticks[Switch::IncludeCursor] = true;
    d.OnHotkey(105);
    EXPECT_EQ(roles.take(), (Log{"sound", "pointer", "grab window", "draw pointer 400,350",
                                "render 300x200", "save numbered"}));

    roles.switches.ticks[Switch::ClientAreaOnly] = true;
    roles.screen.windowOrigin = {108, 80};
    d.OnHotkey(106);
    const Log log = roles.take();
    EXPECT_EQ(log[2], "grab client area");
    EXPECT_EQ(log[3], "draw pointer 392,320");

}

// The desktop (one monitor chosen), rectangle and object grabs place the arrow relative to their
// area too; an overlay that grabbed nothing leaves the position as read.
TEST_F(DispatcherTest, PointerIsDrawnRelativeToEveryGrabbedArea) {
    roles.switches.ticks[Switch::IncludeCursor] = true;
    roles.screen.pointer = {2000, 400};
    roles.screen.areaOrigin = {1920, 0};
    struct Case { int id; bool cancelled; const char* drawn; };
    const Case cases[] = {
        {102, false, "draw pointer 80,400"},
        {108, false, "draw pointer 80,400"},
        {111, false, "draw pointer 80,400"},
        {111, true, "draw pointer 2000,400"},
    };
    for (const Case& c : cases) {
        roles.screen.overlayCancelled = c.cancelled;
        d.OnHotkey(c.id);
        EXPECT_EQ(roles.take()[3], c.drawn) << c.id;
    }
}

TEST_F(DispatcherTest, SoundAndPointerFollowTheirTicks) {
    roles.switches.ticks[Switch::Sound] = false;
    d.OnHotkey(102);
    EXPECT_EQ(roles.take(), (Log{"grab desktop", "render 300x200", "save numbered"}));
}

TEST_F(DispatcherTest, SaveNumberedClearsTheFlagsAfterAFailureAndWhileSuspended) {
    roles.log.during["save numbered"] = [] { throw std::runtime_error("disk gone"); };
    d.OnHotkey(102);
    EXPECT_EQ(roles.take(), (Log{"sound", "grab desktop", "render 300x200", "save numbered",
                                "error box The Picture could not be saved !"}));
    expectFlags(false, false);

    // Suspended from the tray while the rectangle overlay is up: nothing is written, and the
    // save's end clears the flags all the same.
    roles.log.during["grab rectangle"] = [&] { d.ToggleSuspend(MenuSide::Tray); };
    d.OnHotkey(108);
    const Log log = roles.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "save numbered"), 0);
    EXPECT_EQ(log.back(), "render 300x200");
    EXPECT_TRUE(roles.switches.Ticked(Switch::Suspend));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, AFailedCaptureDoesNotLeaveTheHotkeysBlocked) {
    roles.log.during["grab desktop"] = [] { throw std::runtime_error("no display"); };
    EXPECT_THROW(d.OnHotkey(101), std::runtime_error);
    expectFlags(false, false);

    roles.switches.ticks[Switch::DirectPrint] = true;
    roles.log.during["print"] = [] { throw std::runtime_error("no printer"); };
    EXPECT_THROW(d.OnHotkey(104), std::runtime_error);
    expectFlags(false, false);

    // With the workbench open its close still clears the flags, so they stay.
    roles.switches.ticks[Switch::DirectPrint] = false;
    roles.log.during["show workbench"] = [] { throw std::runtime_error("late failure"); };
    EXPECT_THROW(d.OnHotkey(101), std::runtime_error);
    expectFlags(true, false);
}

TEST_F(DispatcherTest, UnknownIdsAreIgnoredByTheHandler) {
    d.OnHotkey(100);
    d.OnHotkey(113);
    EXPECT_TRUE(roles.take().empty());
    expectFlags(false, false);
}

TEST_F(DispatcherTest, SuspendFromTheTray) {
    d.ToggleSuspend(MenuSide::Tray);
    Log expected{"tick Suspend on"};
    for (int id = 101; id <= 112; ++id) expected.push_back("unregister " + std::to_string(id));
    EXPECT_EQ(roles.take(), expected);
    expectFlags(true, false);

    d.OnHotkey(101);
    d.OpenWorkbenchWithDesktop();
    d.AutoSaveTick();
    EXPECT_TRUE(roles.take().empty());

    table[5] = HotkeyEntry{65, ModControl | ModShift, 0, 0};
    d.ToggleSuspend(MenuSide::Tray);
    expected = {"tick Suspend off"};
    for (int id = 101; id <= 112; ++id) expected.push_back("unregister " + std::to_string(id));
    const char* registered[] = {"register 101 0 44", "register 102 0 0", "register 103 0 0",
                                "register 104 1 44", "register 105 0 0", "register 106 6 65",
                                "register 107 0 0",  "register 108 0 0", "register 109 0 0",
                                "register 110 0 0",  "register 111 0 0", "register 112 0 0"};
    for (const char* r : registered) expected.push_back(r);
    EXPECT_EQ(roles.take(), expected);
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_FALSE(roles.take().empty());
}

TEST_F(DispatcherTest, SuspendFromTheWorkbenchLeavesTheFlagsToItsClose) {
    d.OpenWorkbenchWithDesktop();
    roles.take();
    d.ToggleSuspend(MenuSide::Workbench);
    EXPECT_TRUE(roles.switches.Ticked(Switch::Suspend));
    expectFlags(true, true);
    d.ToggleSuspend(MenuSide::Workbench);
    EXPECT_FALSE(roles.switches.Ticked(Switch::Suspend));
    expectFlags(true, true);  // unchanged: the workbench is still open
    EXPECT_EQ(roles.take().back(), "register 112 0 0");
    d.WorkbenchClosed();
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_FALSE(roles.take().empty());
}

TEST_F(DispatcherTest, SuspendWinsOverAnIdleFlag) {
    // Suspended from the workbench, which then closes: the flag is clear, the tick still holds
    // the hotkeys off.
    d.OnHotkey(101);
    d.ToggleSuspend(MenuSide::Workbench);
    d.WorkbenchClosed();
    roles.take();
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_TRUE(roles.take().empty());
}

TEST_F(DispatcherTest, AutoSaveTickSavesOnlyWhenIdleAndNeverSetsTheFlag) {
    roles.pictures.rotation = 90;  // the tick does not exchange the sides
    roles.log.during["messages"] = [&] { EXPECT_FALSE(d.CaptureBusy()); };
    d.AutoSaveTick();
    EXPECT_EQ(roles.take(), (Log{"grab desktop", "render 300x200", "messages", "save numbered"}));
    expectFlags(false, false);
}

// A user's request handled while the tick lets messages through waits until the tick has saved:
// a capture inside the tick would take its picture or its numbered name, and a dropped one would
// leave the user's click or key without an answer. The first request runs; the others are
// dropped as while a capture runs, and so is a tick inside the tick.
TEST_F(DispatcherTest, ARequestDuringAnAutoSaveTickRunsOnceTheTickHasSaved) {
    const Log tick{"grab desktop", "render 300x200", "messages", "save numbered"};
    struct Case {
        const char* name;
        std::function<void(CaptureDispatcher&)> requests;
        Log after;
        bool busyAfter, openAfter;
    };
    const Case cases[] = {
        {"a key",
         [](CaptureDispatcher& d) {
             d.OnHotkey(102);
             d.OnHotkey(101);
             d.AutoSaveTick();
         },
         {"sound", "grab desktop", "render 300x200", "save numbered"},
         false,
         false},
        {"the tray's open",
         [](CaptureDispatcher& d) {
             d.OpenWorkbenchWithDesktop();
             d.OnHotkey(103);
         },
         {"sound", "grab desktop", "render 300x200", "show workbench"},
         true,
         true},
        {"a key not ours", [](CaptureDispatcher& d) { d.OnHotkey(7); }, {}, false, false},
    };
    for (const Case& c : cases) {
        roles.log.during["messages"] = [&] { c.requests(d); };
        d.AutoSaveTick();
        roles.log.during.clear();
        Log expected = tick;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(roles.take(), expected) << c.name;
        expectFlags(c.busyAfter, c.openAfter);
        if (c.busyAfter) {
            d.WorkbenchClosed();
            roles.take();
            roles.shell.workbenchVisible = false;
        }
    }
}

// A tick that fails leaves nothing behind to run after a later tick.
TEST_F(DispatcherTest, ARequestWaitingForAFailedTickIsDropped) {
    roles.log.during["messages"] = [&] {
        d.OnHotkey(102);
        throw std::runtime_error("a command in the message loop failed");
    };
    EXPECT_THROW(d.AutoSaveTick(), std::runtime_error);
    roles.log.during.clear();
    roles.take();
    d.AutoSaveTick();
    EXPECT_EQ(roles.take(), (Log{"grab desktop", "render 300x200", "messages", "save numbered"}));
}

TEST_F(DispatcherTest, WorkbenchGrabOfItsOwnWindowLeavesTheFlags) {
    d.OpenWorkbenchWithDesktop();
    roles.take();
    roles.switches.ticks[Switch::ClientAreaOnly] = true;
    roles.switches.ticks[Switch::IncludeCursor] = true;
    roles.pictures.rotation = 90;
    d.CaptureForegroundWindow();
    EXPECT_EQ(roles.take(), (Log{"wait 200", "grab window", "copy if auto", "render 300x200", "repaint"}));
    expectFlags(true, true);
}

TEST_F(DispatcherTest, DesktopPrintCommand) {
    roles.pictures.rotation = 90;
    d.PrintDesktop();
    EXPECT_EQ(roles.take(), (Log{"bounds desktop", "grab desktop", "render 300x200", "print"}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, WorkbenchOverlayCommands) {
    d.OpenWorkbenchWithDesktop();
    roles.take();
    d.OverlayCommand(OverlayKind::Rectangle, 1000);
    EXPECT_EQ(roles.take(), (Log{"hide workbench", "messages", "wait 200", "grab rectangle",
                                "render 300x200", "show workbench"}));
    d.OverlayCommand(OverlayKind::Object, 5000);
    EXPECT_EQ(roles.take()[2], "wait 4200");
    d.OverlayCommand(OverlayKind::Object, 300);
    EXPECT_EQ(roles.take()[2], "wait 0");
    expectFlags(true, true);

    roles.log.during["grab object"] = [] { throw std::runtime_error("gone"); };
    EXPECT_THROW(d.OverlayCommand(OverlayKind::Object, 1000), std::runtime_error);
    EXPECT_EQ(roles.take().back(), "show workbench");
    EXPECT_TRUE(roles.shell.workbenchVisible);
}

TEST_F(DispatcherTest, FormCloseClearsTheFlagsEvenWhenSavingFails) {
    d.OpenWorkbenchWithDesktop();
    roles.log.during["save settings"] = [] { throw std::runtime_error("read-only"); };
    EXPECT_THROW(d.WorkbenchClosed(), std::runtime_error);
    expectFlags(false, false);
}

TEST(CaptureActions, RegionAndAfterCapture) {
    EXPECT_EQ(RegionOf(101), CaptureRegion::Desktop);
    EXPECT_EQ(RegionOf(106), CaptureRegion::ActiveWindow);
    EXPECT_EQ(RegionOf(107), CaptureRegion::Rectangle);
    EXPECT_EQ(RegionOf(112), CaptureRegion::Object);
    EXPECT_EQ(RegionOf(113), CaptureRegion::None);
    EXPECT_EQ(AfterCaptureOf(110), AfterCapture::ShowOrPrint);
    EXPECT_EQ(AfterCaptureOf(111), AfterCapture::SaveNumbered);
    EXPECT_EQ(AfterCaptureOf(103), AfterCapture::Clipboard);
    EXPECT_EQ(AfterCaptureOf(100), AfterCapture::Nothing);
}

}  // namespace
}  // namespace grabwell
