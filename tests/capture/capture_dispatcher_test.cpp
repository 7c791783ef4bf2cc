#include "capture/capture_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "capture/recording_host.h"
#include "render/rotation_snap.h"

namespace grabwell {
namespace {

using testing::RecordingHost;
using Log = std::vector<std::string>;

const std::string kClipboardPopup =
    "popup 1 Picture Copied to the ClipBoard\r\ruse Paste from any Application\rto get the Picture into it";

struct DispatcherTest : ::testing::Test {
    HotkeyTable table = defaultHotkeyTable();
    RecordingHost host;
    CaptureDispatcher d{host, table};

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
        EXPECT_EQ(host.take(), c.log) << c.id;
        expectFlags(c.busyAfter, false);
        if (c.busyAfter) {
            d.FormClose();  // the workbench is closed again
            EXPECT_EQ(host.take(), Log{"save settings"});
            host.workbenchVisible = false;
            expectFlags(false, false);
        }
    }
}

TEST_F(DispatcherTest, ShownPictureBlocksEveryEntryUntilTheWorkbenchCloses) {
    d.OnHotkey(101);
    host.take();
    d.OnHotkey(101);
    d.OnHotkey(103);
    d.TrayIcon1DblClick();
    d.Open1Click();
    d.Timer1Timer();
    EXPECT_TRUE(host.take().empty());
    expectFlags(true, false);

    d.FormClose();
    expectFlags(false, false);
    d.OnHotkey(101);
    // Still visible in this fake, so it is not shown a second time.
    EXPECT_EQ(host.take(), (Log{"save settings", "sound", "grab desktop", "render 300x200"}));
}

TEST_F(DispatcherTest, ClipboardActionFreesTheHotkeysAtOnce) {
    d.OnHotkey(103);
    d.OnHotkey(106);
    EXPECT_EQ(host.take(), (Log{"sound", "grab desktop", "render 300x200", "copy", kClipboardPopup,
                                "sound", "grab window", "render 300x200", "copy", kClipboardPopup}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, HotkeyDuringAModalOverlayIsDropped) {
    host.during["grab rectangle"] = [&] { d.OnHotkey(101); d.TrayIcon1DblClick(); };
    d.OnHotkey(108);
    EXPECT_EQ(host.take(), (Log{"sound", "grab rectangle", "render 300x200", "save numbered"}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, DirectPrintPrintsFromHotkeysButTheTrayShowsTheWorkbench) {
    host.ticks[Switch::DirectPrint] = true;
    d.OnHotkey(101);
    EXPECT_EQ(host.take(), (Log{"sound", "grab desktop", "render 300x200", "print"}));
    expectFlags(false, false);
    d.OnHotkey(104);
    EXPECT_EQ(host.take(), (Log{"sound", "grab window", "render 300x200", "print"}));

    d.TrayIcon1DblClick();
    EXPECT_EQ(host.take(), (Log{"sound", "grab desktop", "render 300x200", "show workbench"}));
    expectFlags(true, true);
    d.OnHotkey(101);
    EXPECT_TRUE(host.take().empty());
    d.FormClose();
    expectFlags(false, false);
}

TEST_F(DispatcherTest, TrayDoubleClickGrabsTheDesktopWithSoundAndPointer) {
    host.ticks[Switch::IncludeCursor] = true;
    d.Open1Click();
    EXPECT_EQ(host.take(), (Log{"sound", "pointer", "grab desktop", "draw pointer 500,400",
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
        host.rotation = c.rotation;
        d.OnHotkey(102);
        EXPECT_EQ(host.take()[2], c.exchanged ? "render 200x300" : "render 300x200") << c.rotation;
    }
}

TEST_F(DispatcherTest, PointerIsDrawnRelativeToTheGrabbedWindow) {
    host.ticks[Switch::IncludeCursor] = true;
    d.OnHotkey(105);
    EXPECT_EQ(host.take(), (Log{"sound", "pointer", "grab window", "draw pointer 400,350",
                                "render 300x200", "save numbered"}));

    host.ticks[Switch::ClientAreaOnly] = true;
    host.windowOrigin = {108, 80};
    d.OnHotkey(106);
    const Log log = host.take();
    EXPECT_EQ(log[2], "grab client area");
    EXPECT_EQ(log[3], "draw pointer 392,320");

    d.OnHotkey(111);  // object grabs keep the screen position
    EXPECT_EQ(host.take()[3], "draw pointer 500,400");
}

TEST_F(DispatcherTest, SoundAndPointerFollowTheirTicks) {
    host.ticks[Switch::Sound] = false;
    d.OnHotkey(102);
    EXPECT_EQ(host.take(), (Log{"grab desktop", "render 300x200", "save numbered"}));
}

TEST_F(DispatcherTest, SaveNumberedClearsTheFlagsAfterAFailureAndWhileSuspended) {
    host.during["save numbered"] = [] { throw std::runtime_error("disk gone"); };
    d.OnHotkey(102);
    EXPECT_EQ(host.take(), (Log{"sound", "grab desktop", "render 300x200", "save numbered",
                                "error box The Picture could not be saved !"}));
    expectFlags(false, false);

    // Suspended from the tray while the rectangle overlay is up: nothing is written, and the
    // save's end clears the flags all the same.
    host.during["grab rectangle"] = [&] { d.Suspend1Click(); };
    d.OnHotkey(108);
    const Log log = host.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "save numbered"), 0);
    EXPECT_EQ(log.back(), "render 300x200");
    EXPECT_TRUE(host.Ticked(Switch::Suspend));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, AFailedCaptureDoesNotLeaveTheHotkeysBlocked) {
    host.during["grab desktop"] = [] { throw std::runtime_error("no display"); };
    EXPECT_THROW(d.OnHotkey(101), std::runtime_error);
    expectFlags(false, false);

    host.ticks[Switch::DirectPrint] = true;
    host.during["print"] = [] { throw std::runtime_error("no printer"); };
    EXPECT_THROW(d.OnHotkey(104), std::runtime_error);
    expectFlags(false, false);

    // With the workbench open its close still clears the flags, so they stay.
    host.ticks[Switch::DirectPrint] = false;
    host.during["show workbench"] = [] { throw std::runtime_error("late failure"); };
    EXPECT_THROW(d.OnHotkey(101), std::runtime_error);
    expectFlags(true, false);
}

TEST_F(DispatcherTest, UnknownIdsAreIgnoredByTheHandler) {
    d.OnHotkey(100);
    d.OnHotkey(113);
    EXPECT_TRUE(host.take().empty());
    expectFlags(false, false);
}

TEST_F(DispatcherTest, SuspendFromTheTray) {
    d.Suspend1Click();
    Log expected{"tick Suspend on"};
    for (int id = 101; id <= 112; ++id) expected.push_back("unregister " + std::to_string(id));
    EXPECT_EQ(host.take(), expected);
    expectFlags(true, false);

    d.OnHotkey(101);
    d.TrayIcon1DblClick();
    d.Timer1Timer();
    EXPECT_TRUE(host.take().empty());

    table[5] = HotkeyEntry{65, ModControl | ModShift, 0, 0};
    d.Suspend1Click();
    expected = {"tick Suspend off"};
    for (int id = 101; id <= 112; ++id) expected.push_back("unregister " + std::to_string(id));
    const char* registered[] = {"register 101 0 44", "register 102 0 0", "register 103 0 0",
                                "register 104 1 44", "register 105 0 0", "register 106 6 65",
                                "register 107 0 0",  "register 108 0 0", "register 109 0 0",
                                "register 110 0 0",  "register 111 0 0", "register 112 0 0"};
    for (const char* r : registered) expected.push_back(r);
    EXPECT_EQ(host.take(), expected);
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_FALSE(host.take().empty());
}

TEST_F(DispatcherTest, SuspendFromTheWorkbenchLeavesTheFlagsToItsClose) {
    d.TrayIcon1DblClick();
    host.take();
    d.suspend1Click();
    EXPECT_TRUE(host.Ticked(Switch::Suspend));
    expectFlags(true, true);
    d.suspend1Click();
    EXPECT_FALSE(host.Ticked(Switch::Suspend));
    expectFlags(true, true);  // unchanged: the workbench is still open
    EXPECT_EQ(host.take().back(), "register 112 0 0");
    d.FormClose();
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_FALSE(host.take().empty());
}

TEST_F(DispatcherTest, SuspendWinsOverAnIdleFlag) {
    // Suspended from the workbench, which then closes: the flag is clear, the tick still holds
    // the hotkeys off.
    d.OnHotkey(101);
    d.suspend1Click();
    d.FormClose();
    host.take();
    expectFlags(false, false);
    d.OnHotkey(101);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(DispatcherTest, AutoSaveTickSavesOnlyWhenIdleAndNeverSetsTheFlag) {
    host.rotation = 90;  // the tick does not exchange the sides
    host.during["messages"] = [&] { EXPECT_FALSE(d.CaptureBusy()); };
    d.Timer1Timer();
    EXPECT_EQ(host.take(), (Log{"grab desktop", "render 300x200", "messages", "save numbered"}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, WorkbenchGrabOfItsOwnWindowLeavesTheFlags) {
    d.TrayIcon1DblClick();
    host.take();
    host.ticks[Switch::ClientAreaOnly] = true;
    host.ticks[Switch::IncludeCursor] = true;
    host.rotation = 90;
    d.GetPicturefromGrabwell1Click();
    EXPECT_EQ(host.take(), (Log{"wait 200", "grab window", "copy if auto", "render 300x200", "repaint"}));
    expectFlags(true, true);
}

TEST_F(DispatcherTest, DesktopPrintCommand) {
    host.rotation = 90;
    d.PrinttheDesktop1Click();
    EXPECT_EQ(host.take(), (Log{"bounds desktop", "grab desktop", "render 300x200", "print"}));
    expectFlags(false, false);
}

TEST_F(DispatcherTest, WorkbenchOverlayCommands) {
    d.TrayIcon1DblClick();
    host.take();
    d.OverlayCommand(OverlayKind::Rectangle, 1000);
    EXPECT_EQ(host.take(), (Log{"hide workbench", "messages", "wait 200", "grab rectangle",
                                "render 300x200", "show workbench"}));
    d.OverlayCommand(OverlayKind::Object, 5000);
    EXPECT_EQ(host.take()[2], "wait 4200");
    d.OverlayCommand(OverlayKind::Object, 300);
    EXPECT_EQ(host.take()[2], "wait 0");
    expectFlags(true, true);

    host.during["grab object"] = [] { throw std::runtime_error("gone"); };
    EXPECT_THROW(d.OverlayCommand(OverlayKind::Object, 1000), std::runtime_error);
    EXPECT_EQ(host.take().back(), "show workbench");
    EXPECT_TRUE(host.workbenchVisible);
}

TEST_F(DispatcherTest, FormCloseClearsTheFlagsEvenWhenSavingFails) {
    d.TrayIcon1DblClick();
    host.during["save settings"] = [] { throw std::runtime_error("read-only"); };
    EXPECT_THROW(d.FormClose(), std::runtime_error);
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
