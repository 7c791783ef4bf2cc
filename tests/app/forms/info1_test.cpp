#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/find_control.h"
#include "app/forms/info1.h"
#include "shell/popup_texts.h"

namespace grabwell {
namespace {

using testing::Find;

TEST(Info1, FormAsDescribed) {
    TInfo1 info;
    EXPECT_EQ(info.objectName(), QStringLiteral("Info1"));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("从 Grabwell 来的信息消息"));
    EXPECT_TRUE(info.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(info.size(), QSize(296, 80));
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(Find<QLabel>(info, "Label2")->text(), QStringLiteral("ESC"));
    EXPECT_TRUE(Find<QLabel>(info, "Label2")->font().bold());
    EXPECT_EQ(Find<QLabel>(info, "Label1")->geometry(), QRect(8, 8, 225, 53));
    EXPECT_EQ(Find<QLabel>(info, "Label1")->parentWidget(), Find<QFrame>(info, "Panel1"));
    EXPECT_FALSE(Find<QTimer>(info, "Timer1")->isActive());
    EXPECT_FALSE(Find<QTimer>(info, "Timer2")->isActive());
    EXPECT_EQ(Find<QTimer>(info, "Timer2")->interval(), 300);
}

TEST(Info1, ShowsTheMessageForItsSeconds) {
    TInfo1 info;
    info.ShowMessagePopup(QString::fromUtf8(kClipboardPopupText), kClipboardPopupSeconds);
    EXPECT_TRUE(info.isVisible());
    // Carriage returns break the lines; two in a row leave an empty line.
    EXPECT_EQ(info.Text(), QStringLiteral(
        "Picture Copied to the ClipBoard\n\nuse Paste from any Application\nto get the Picture into it"));
    EXPECT_TRUE(Find<QTimer>(info, "Timer1")->isActive());
    EXPECT_EQ(Find<QTimer>(info, "Timer1")->interval(), 1000);
    EXPECT_TRUE(Find<QTimer>(info, "Timer2")->isActive());
    // A second message replaces the text and gets its full time.
    info.ShowMessagePopup(QString::fromStdString(PrintedPopupText("P", 2)), kPrintedPopupSeconds);
    EXPECT_EQ(info.Text(), QStringLiteral("Picture Sent to P Copy Number 2"));
    EXPECT_EQ(Find<QTimer>(info, "Timer1")->interval(), 2000);
    EXPECT_GT(Find<QTimer>(info, "Timer1")->remainingTime(), 1500);
    info.Timer1Timer();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(Find<QTimer>(info, "Timer1")->isActive());
    EXPECT_FALSE(Find<QTimer>(info, "Timer2")->isActive());
}

TEST(Info1, ClosesByItselfAfterOneSecond) {
    TInfo1 info;
    info.ShowMessagePopup(QStringLiteral("x"), 1);
    QSignalSpy fired(Find<QTimer>(info, "Timer1"), &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !info.isVisible(); }, 3000));
    EXPECT_EQ(fired.count(), 1);
}

TEST(Info1, EscClosesAtOnceAndTheTimersRunOut) {
    TInfo1 info;
    info.ShowMessagePopup(QStringLiteral("x"), 1);
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(Find<QTimer>(info, "Timer1")->isActive());
    // A new message afterwards shows the popup normally.
    info.ShowMessagePopup(QStringLiteral("y"), 1);
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.Text(), QStringLiteral("y"));
    info.Timer1Timer();
}

// Showing a window closes the open menus, so a message that comes while the tray's menu is open
// (an auto-save tick ending) waits until the menu has closed instead of closing it.
TEST(Info1, WaitsForAnOpenMenuToClose) {
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 3000));
    TInfo1 info;
    info.ShowMessagePopup(QStringLiteral("x"), 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(info.isVisible());
    menu.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return info.isVisible(); }, 3000));
    EXPECT_EQ(info.Text(), QStringLiteral("x"));
    EXPECT_TRUE(Find<QTimer>(info, "Timer1")->isActive());
    info.Timer1Timer();
}

}  // namespace
}  // namespace grabwell
