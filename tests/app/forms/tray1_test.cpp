#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/controls/tray_icon.h"
#include "config/settings_store.h"

namespace grabwell {
namespace {

using testing::Find;

using Tray1Test = testing::AppFixture;

TEST_F(Tray1Test, StartsHiddenWithTheIconInTheTray) {
    EXPECT_FALSE(tray.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(Find<TTrayIcon>(tray, "TrayIcon1")->Active());
    EXPECT_TRUE(shell->present);
    QApplication::processEvents();
    EXPECT_EQ(shell->tip, QStringLiteral("Grabwell  v5.10 ( 完整版 )"));
    EXPECT_EQ(Find<TTrayIcon>(tray, "TrayIcon1")->PopupMenu, Find<QMenu>(tray, "PopupMenu1"));
    EXPECT_EQ(tray.CaptureBounds(), platform->VirtualDesktop());
    EXPECT_TRUE(tray.SourcePicture().empty());
    EXPECT_FALSE(dispatcher.CaptureBusy());
    EXPECT_FALSE(dispatcher.OpenRequested());
}

TEST_F(Tray1Test, ControllerFormAsDescribed) {
    EXPECT_EQ(tray.objectName(), QStringLiteral("Tray1"));
    EXPECT_EQ(tray.windowTitle(), QStringLiteral("Grabwell"));
    EXPECT_EQ(tray.size(), QSize(107, 43));
    EXPECT_EQ(tray.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(tray.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(tray.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<QLabel>(tray, "Image1")->geometry(), QRect(4, 4, 33, 33));
    EXPECT_EQ(Find<QLabel>(tray, "Image1")->toolTip(), QStringLiteral("Grabwell  V5.10 ( 完整版 )"));
    EXPECT_EQ(Find<QLabel>(tray, "Label1")->text(), QStringLiteral("右击获得选项"));
    EXPECT_EQ(Find<QLabel>(tray, "Label1")->geometry(), QRect(48, 8, 53, 29));
    EXPECT_TRUE(Find<QLabel>(tray, "Label1")->wordWrap());
}

TEST_F(Tray1Test, TrayMenuItemsInOrder) {
    const std::pair<const char*, const char*> items[] = {
        {"About1", " 关于(&A)"},
        {"Open1", " 打开(&O)"},
        {"Suspend1", " 暂停(&S)"},
        {"PrinttheDesktop1", " 拷贝桌面(&P)"},
        {"N2", "-"},
        {"StopTimer1", " 自动保存 ( 计时器 )"},
        {"HideIcononSystemTray1", " 隐藏系统栏的图标"},
        {"DirectPrintNoDialog1", " 直接拷贝 ( 无对话 )"},
        {"N1", "-"},
        {"CleanupRegistryandresetconfiguartion1", " 清除注册并且重新设定配置 ..."},
        {"N3", "-"},
        {"Exit1", " 退出(&E)"},
        {"N4", "-"},
    };
    const QList<QAction*> actions = Find<QMenu>(tray, "PopupMenu1")->actions();
    ASSERT_EQ(actions.size(), int(std::size(items)));
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(items[i].first);
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(items[i].first));
        if (QLatin1String(items[i].second) == QLatin1String("-"))
            EXPECT_TRUE(actions[i]->isSeparator());
        else
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].second));
    }
    EXPECT_EQ(trayItem("StopTimer1")->toolTip(), QStringLiteral("保存 ..."));
    for (const char* item : {"Suspend1", "StopTimer1", "HideIcononSystemTray1", "DirectPrintNoDialog1"})
        EXPECT_TRUE(trayItem(item)->isCheckable()) << item;
}

TEST_F(Tray1Test, SuspendFromEitherSideKeepsTheTwinsEqualAndReleasesTheKeys) {
    EXPECT_EQ(platform->hotkeys.size(), 2u);
    trayItem("Suspend1")->trigger();
    EXPECT_TRUE(trayItem("Suspend1")->isChecked());
    EXPECT_TRUE(mainItem("suspend1")->isChecked());
    EXPECT_TRUE(dispatcher.CaptureBusy());
    EXPECT_TRUE(platform->hotkeys.empty());
    trayItem("Suspend1")->trigger();
    EXPECT_FALSE(trayItem("Suspend1")->isChecked());
    EXPECT_FALSE(mainItem("suspend1")->isChecked());
    EXPECT_FALSE(dispatcher.CaptureBusy()) << "resuming from the tray clears the flags";
    EXPECT_EQ(platform->hotkeys.size(), 2u);

    mainItem("suspend1")->trigger();
    EXPECT_TRUE(trayItem("Suspend1")->isChecked());
    EXPECT_TRUE(platform->hotkeys.empty());
    mainItem("suspend1")->trigger();
    EXPECT_FALSE(trayItem("Suspend1")->isChecked());
    EXPECT_EQ(platform->hotkeys.size(), 2u);
    EXPECT_TRUE(dispatcher.CaptureBusy()) << "the workbench's close clears them";
    main.close();
    EXPECT_FALSE(dispatcher.CaptureBusy());
}

TEST_F(Tray1Test, HideIconShowsTheSmallControllerWindow) {
    trayItem("HideIcononSystemTray1")->trigger();
    ASSERT_NE(stored("Tray"), nullptr);
    EXPECT_EQ(stored("Tray")->dword, 1) << "the tray side saves at once";
    EXPECT_TRUE(trayItem("HideIcononSystemTray1")->isChecked());
    EXPECT_TRUE(mainItem("HideIcononSystemTray1")->isChecked());
    EXPECT_FALSE(Find<TTrayIcon>(tray, "TrayIcon1")->Active());
    EXPECT_FALSE(shell->present);
    EXPECT_TRUE(tray.isVisible());
    // From the workbench's side the icon comes back and the window goes.
    mainItem("HideIcononSystemTray1")->trigger();
    EXPECT_FALSE(trayItem("HideIcononSystemTray1")->isChecked());
    EXPECT_TRUE(Find<TTrayIcon>(tray, "TrayIcon1")->Active());
    EXPECT_TRUE(shell->present);
    EXPECT_FALSE(tray.isVisible());
}

TEST_F(Tray1Test, DirectPrintTwins) {
    trayItem("DirectPrintNoDialog1")->trigger();
    EXPECT_TRUE(trayItem("DirectPrintNoDialog1")->isChecked());
    EXPECT_TRUE(mainItem("DirectPrintNoDialog1")->isChecked());
    EXPECT_EQ(stored("Direct")->dword, 1);
    mainItem("DirectPrintNoDialog1")->trigger();
    EXPECT_FALSE(mainItem("DirectPrintNoDialog1")->isChecked());
    EXPECT_FALSE(trayItem("DirectPrintNoDialog1")->isChecked());
    EXPECT_EQ(stored("Direct")->dword, 1) << "the workbench side is saved when it closes";
}

TEST_F(Tray1Test, AutoSaveSwitchFollowsTheTrayTick) {
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton7")->text(), QStringLiteral("OFF"));
    trayItem("StopTimer1")->trigger();
    EXPECT_TRUE(trayItem("StopTimer1")->isChecked());
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton7")->text(), QStringLiteral("ON"));
    EXPECT_FALSE(main.ToolButton7Marked());
    EXPECT_TRUE(Find<QTimer>(main, "Timer1")->isActive());
    EXPECT_EQ(Find<QTimer>(main, "Timer1")->interval(), 30000);
    trayItem("StopTimer1")->trigger();
    EXPECT_FALSE(trayItem("StopTimer1")->isChecked());
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton7")->text(), QStringLiteral("OFF"));
    EXPECT_FALSE(Find<QTimer>(main, "Timer1")->isActive());
    // The workbench's button switches the tray's tick.
    Find<QToolButton>(main, "ToolButton7")->click();
    EXPECT_TRUE(trayItem("StopTimer1")->isChecked());
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton7")->text(), QStringLiteral("ON"));
}

TEST_F(Tray1Test, DoubleClickShowsAFreshDesktopOnceUntilTheWorkbenchCloses) {
    platform->screen.fill(rgbToColor(10, 20, 30));
    shell->Mouse(TrayMouse::LeftDoubleClick);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(dispatcher.CaptureBusy());
    EXPECT_TRUE(dispatcher.OpenRequested());
    EXPECT_EQ(tray.SourcePicture().width(), 640);
    EXPECT_EQ(main.DisplayedPicture().pixel(3, 3), rgbToColor(10, 20, 30));
    EXPECT_EQ(platform->sounds, 1);
    platform->screen.fill(clWhite);
    shell->Mouse(TrayMouse::LeftDoubleClick);
    EXPECT_EQ(main.DisplayedPicture().pixel(3, 3), rgbToColor(10, 20, 30)) << "ignored while open";
    main.close();
    EXPECT_FALSE(dispatcher.CaptureBusy());
    trayItem("Open1")->trigger();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.DisplayedPicture().pixel(3, 3), clWhite);
    main.close();
}

TEST_F(Tray1Test, ExitClosesTheWorkbenchThenTheController) {
    QSignalSpy closed(&tray, &TTray1::Closed);
    Find<QScrollBar>(main, "ScrollBar4")->setValue(7);
    trayItem("Exit1")->trigger();
    EXPECT_EQ(closed.count(), 1);
    ASSERT_NE(stored("Frame"), nullptr);
    EXPECT_EQ(stored("Frame")->dword, 7) << "the workbench's close handler saved although it was hidden";
}

TEST_F(Tray1Test, ExitFromTheWorkbench) {
    QSignalSpy closed(&tray, &TTray1::Closed);
    main.show();
    mainItem("Exit1")->trigger();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(Tray1Test, EndingTheProgramRemovesTheIcon) {
    QObject keeper;
    shell->setParent(&keeper);
    app.reset();
    EXPECT_FALSE(shell->present);
    EXPECT_EQ(shell->calls.last(), QStringLiteral("delete"));
}

}  // namespace
}  // namespace grabwell

namespace grabwell {
namespace {

using testing::Find;

using CleanupTest = testing::AppFixture;

TEST_F(CleanupTest, NoChangesNothingYesDeletesTheKeyAndEndsWithoutSaving) {
    QStringList questions, boxes;
    bool answer = false;
    SetQuestionAnswerer([&](const QString& t) { questions << t; return answer; });
    SetBoxRecorder([&](BoxKind k, const QString& t) {
        EXPECT_EQ(k, BoxKind::Information);
        boxes << t;
    });
    QSignalSpy closed(&tray, &TTray1::Closed);
    const std::string key = std::string("HKEY_CURRENT_USER\\") + SettingsKey;
    trayItem("CleanupRegistryandresetconfiguartion1")->trigger();
    EXPECT_EQ(questions, QStringList{QString::fromUtf8(CleanupQuestionText)});
    EXPECT_TRUE(store->keyExists(key));
    EXPECT_EQ(closed.count(), 0);

    answer = true;
    mainItem("CleanupRegistryfromoldVersions1")->trigger();
    EXPECT_FALSE(store->keyExists(key));
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8(CleanupDoneText)});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(store->keyExists(key)) << "closing the controller does not save";
    SetQuestionAnswerer(nullptr);
    SetBoxRecorder(nullptr);
}

}  // namespace
}  // namespace grabwell
