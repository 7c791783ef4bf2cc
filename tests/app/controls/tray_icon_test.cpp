#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>

#include "app/controls/fake_notify_shell.h"
#include "app/controls/tray_icon.h"

namespace grabwell {
namespace {

using testing::FakeNotifyShell;

struct TrayIconTest : ::testing::Test {
    FakeNotifyShell* shell = new FakeNotifyShell;
    TTrayIcon icon{nullptr, shell};
};

TEST_F(TrayIconTest, ActiveAddsOnceAndRemoves) {
    icon.SetToolTip(QStringLiteral("tip"));
    EXPECT_TRUE(shell->calls.isEmpty()) << "an inactive icon calls no shell function";
    icon.SetActive(true);
    icon.SetActive(true);
    EXPECT_EQ(shell->calls, QStringList{QStringLiteral("add:tip")});
    icon.SetActive(false);
    EXPECT_EQ(shell->calls.last(), QStringLiteral("delete"));
    EXPECT_FALSE(shell->present);
    shell->calls.clear();
    icon.SetIcon(QIcon());
    icon.SetToolTip(QStringLiteral("other"));
    EXPECT_TRUE(shell->calls.isEmpty());
    EXPECT_EQ(icon.ToolTip(), QStringLiteral("other"));
}

TEST_F(TrayIconTest, ModifyWhileActiveHandsIconAndTip) {
    icon.SetToolTip(QStringLiteral("a"));
    icon.SetActive(true);
    icon.SetToolTip(QStringLiteral("b"));
    EXPECT_EQ(shell->calls.last(), QStringLiteral("modify:%1:b").arg(NifIcon | NifTip));
    icon.SetIcon(QIcon());
    EXPECT_EQ(shell->calls.last(), QStringLiteral("modify:%1:b").arg(NifIcon));
}

TEST_F(TrayIconTest, TipGivenAfterAddReachesTheShell) {
    // Active comes first while the owner is built; the tip follows.
    icon.SetActive(true);
    EXPECT_EQ(shell->calls.first(), QStringLiteral("add:"));
    icon.SetToolTip(QStringLiteral("later"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shell->tip, QStringLiteral("later"));
}

TEST(TrayIconTip, CutTo62Bytes) {
    const QString seventy(70, QLatin1Char('x'));
    EXPECT_EQ(TTrayIcon::CutToBytes(seventy, 62), QString(62, QLatin1Char('x')));
    EXPECT_EQ(TTrayIcon::CutToBytes(QStringLiteral("short"), 62), QStringLiteral("short"));
    // Three bytes per character here: a character is never cut in two.
    const QString chinese = QString(30, QChar(0x5B8C));
    EXPECT_EQ(TTrayIcon::CutToBytes(chinese, 62), QString(20, QChar(0x5B8C)));
    EXPECT_EQ(TTrayIcon::CutToBytes(QStringLiteral("ab") + chinese, 62),
              QStringLiteral("ab") + QString(20, QChar(0x5B8C)));
    FakeNotifyShell* shell = new FakeNotifyShell;
    TTrayIcon icon(nullptr, shell);
    icon.SetToolTip(seventy);
    EXPECT_EQ(icon.ToolTip().size(), 62);
}

TEST_F(TrayIconTest, MouseMessagesRaiseTheEvents) {
    QStringList events;
    icon.OnClick = [&](QObject* s) { events << QStringLiteral("click") ; EXPECT_EQ(s, &icon); };
    icon.OnDblClick = [&](QObject*) { events << QStringLiteral("dblclick"); };
    icon.OnRightClick = [&](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint) {
        events << QStringLiteral("right");
        EXPECT_EQ(b, Qt::RightButton);
        EXPECT_EQ(m, Qt::NoModifier);
    };
    shell->Mouse(TrayMouse::LeftUp);
    shell->Mouse(TrayMouse::LeftDoubleClick);
    shell->Mouse(TrayMouse::LeftUp);
    shell->Mouse(TrayMouse::Other);
    shell->Mouse(TrayMouse::RightUp);
    EXPECT_EQ(events, (QStringList{"click", "dblclick", "click", "right"}));
}

TEST_F(TrayIconTest, RightClickOpensThePopupMenu) {
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    icon.PopupMenu = &menu;
    shell->Mouse(TrayMouse::RightUp);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

TEST(TrayIconLifetime, DestroyingAnActiveIconRemovesIt) {
    QObject keeper;  // the shell outlives the icon here, so its record can be read afterwards
    auto* shell = new FakeNotifyShell;
    shell->setParent(&keeper);
    {
        TTrayIcon icon(nullptr, shell);
        icon.SetActive(true);
        EXPECT_TRUE(shell->present);
    }
    EXPECT_FALSE(shell->present);
    EXPECT_EQ(shell->calls.last(), QStringLiteral("delete"));
}

}  // namespace
}  // namespace grabwell
