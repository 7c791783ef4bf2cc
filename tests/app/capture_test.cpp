// Captures through the hotkeys on the fake window system: the dispatcher's steps as the
// windows carry them out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/controls/picture_view.h"
#include "shell/popup_texts.h"

namespace grabwell {
namespace {

using testing::Find;

struct CaptureTest : testing::AppFixture {
    QTemporaryDir folder;
    void SetUp() override {
        program.Settings.AutoFolder = folder.path().toStdString();
        platform->screen.fill(rgbToColor(200, 100, 50));
        platform->screen.setPixel(1, 2, rgbToColor(1, 2, 3));
    }
    void press(int id) { platform->OnHotkey(id); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(CaptureTest, DefaultHotkeysAreRegistered) {
    EXPECT_EQ(platform->hotkeys.size(), 2u);
    EXPECT_EQ(platform->hotkeys.at(101), std::make_pair(0, 44));
    EXPECT_EQ(platform->hotkeys.at(104), std::make_pair(1, 44));
}

TEST_F(CaptureTest, PrintScreenShowsTheDesktopOnceUntilTheWorkbenchCloses) {
    press(101);
    ASSERT_TRUE(main.isVisible());
    const Bitmap& shown = main.DisplayedPicture();
    EXPECT_EQ(shown.width(), 640);
    EXPECT_EQ(shown.height(), 480);
    EXPECT_EQ(shown.pixel(1, 2), rgbToColor(1, 2, 3));
    platform->screen.fill(clWhite);
    press(101);
    EXPECT_EQ(main.DisplayedPicture().pixel(1, 2), rgbToColor(1, 2, 3)) << "a second press does nothing";
    main.close();
    press(101);
    EXPECT_EQ(main.DisplayedPicture().pixel(1, 2), clWhite);
    main.close();
}

TEST_F(CaptureTest, SaveActionWritesTheNextNumberedFileFillingGapsFirst) {
    program.Settings.Hotkeys[1] = {45, 0, 0, 0};  // any key for 102
    program.Core->Dispatcher.RegisterHotkeys();
    press(102);
    press(102);
    EXPECT_EQ(files(), (QStringList{"MyPicture1.gif", "MyPicture2.gif"}));
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.Text(), QStringLiteral("Picture Sucessfully Saved as  ") +
                               QDir(folder.path()).filePath(QStringLiteral("MyPicture2.gif")));
    EXPECT_FALSE(dispatcher.CaptureBusy());
    EXPECT_FALSE(main.isVisible());
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("MyPicture1.gif")));
    press(102);
    press(102);
    EXPECT_EQ(files(), (QStringList{"MyPicture1.gif", "MyPicture2.gif", "MyPicture3.gif"}));
    info.Timer1Timer();
}

TEST_F(CaptureTest, AFailedSaveIsReportedAndTheHotkeysGoOn) {
    QStringList boxes;
    SetBoxRecorder([&](BoxKind, const QString& t) { boxes << t; });
    program.Settings.AutoFolder = (folder.path() + QStringLiteral("/missing")).toStdString();
    press(105);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Invalid Picture Type")});
    EXPECT_FALSE(dispatcher.CaptureBusy());
    EXPECT_FALSE(info.isVisible()) << "no success popup";
    program.Settings.AutoFolder = folder.path().toStdString();
    press(102);
    EXPECT_EQ(files(), QStringList{QStringLiteral("MyPicture1.gif")});
    SetBoxRecorder(nullptr);
    info.Timer1Timer();
}

TEST_F(CaptureTest, ClipboardActionCopiesAndSaysSo) {
    press(103);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(640, 480));
    EXPECT_EQ(copied.pixelColor(1, 2), QColor(1, 2, 3));
    EXPECT_EQ(info.Text(), QStringLiteral("Picture Copied to the ClipBoard\n\nuse Paste from any Application\nto get the Picture into it"));
    EXPECT_EQ(Find<QTimer>(info, "Timer1")->interval(), 1000);
    EXPECT_FALSE(dispatcher.CaptureBusy());
    info.Timer1Timer();
}

TEST_F(CaptureTest, WindowActionGrabsTheForegroundWindowWithThePointerRelativeToIt) {
    mainItem("IncludeCursor1")->trigger();
    platform->pointer = {30, 40};
    press(104);
    EXPECT_EQ(tray.SourcePicture().width(), 100);
    EXPECT_EQ(tray.SourcePicture().height(), 50);
    ASSERT_EQ(platform->arrows.size(), 1u);
    EXPECT_EQ(platform->arrows[0], (Point{20, 20}));
    main.close();
}

TEST_F(CaptureTest, SoundOnlyWhenTicked) {
    mainItem("Sound1")->trigger();
    press(101);
    EXPECT_EQ(platform->sounds, 0);
    main.close();
}

TEST_F(CaptureTest, SecondMonitorChosen) {
    platform->monitors = {{0, 0, 320, 480}, {320, 0, 640, 240}};
    main.SelectMonitor(1);
    press(101);
    EXPECT_EQ(tray.SourcePicture().width(), 320);
    EXPECT_EQ(tray.SourcePicture().height(), 240);
    main.close();
}

TEST_F(CaptureTest, ThePointerIsDrawnWhereItIsOnTheChosenMonitor) {
    platform->monitors = {{0, 0, 320, 480}, {320, 0, 640, 240}};
    main.SelectMonitor(1);
    mainItem("IncludeCursor1")->trigger();
    platform->pointer = {400, 100};
    press(101);
    ASSERT_EQ(platform->arrows.size(), 1u);
    EXPECT_EQ(platform->arrows[0], (Point{80, 100}));
    main.close();
}

TEST_F(CaptureTest, RotationNearAQuarterTurnExchangesTheSides) {
    Find<QScrollBar>(main, "ScrollBar9")->setValue(85);
    press(101);
    EXPECT_EQ(main.DisplayedPicture().width(), 480);
    EXPECT_EQ(main.DisplayedPicture().height(), 640);
    EXPECT_EQ(Find<QScrollBar>(main, "ScrollBar9")->value(), 90) << "the angle snaps to the quarter turn";
    main.close();
}

}  // namespace
}  // namespace grabwell
