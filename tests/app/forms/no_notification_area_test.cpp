// A desktop without a notification area: the small controller window stands in for the icon
// until one appears, and again whenever it goes.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/app_fixture.h"
#include "app/controls/tray_icon.h"

namespace grabwell {
namespace {

using testing::Find;

struct NoNotificationAreaTest : ::testing::Test {
    testing::AppParts parts = [] {
        testing::AppParts p;
        p.shell->host = false;
        return p;
    }();
    testing::FakeNotifyShell* shell = parts.shell;
    std::unique_ptr<GrabwellApp> app = std::make_unique<GrabwellApp>(parts.take());
    TTray1& tray = *app->Tray1();
    QAction* item(const char* name) const { return Find<QAction>(tray, name); }
};

TEST_F(NoNotificationAreaTest, TheControllerIsShownUntilTheIconHasAPlace) {
    EXPECT_TRUE(tray.isVisible());
    EXPECT_TRUE(Find<TTrayIcon>(tray, "TrayIcon1")->Active()) << "the icon waits for a notification area";
    EXPECT_FALSE(item("HideIcononSystemTray1")->isChecked()) << "the setting is not changed";
    shell->SetHost(true);
    EXPECT_FALSE(tray.isVisible());
    EXPECT_TRUE(shell->present);
    shell->SetHost(false);
    EXPECT_TRUE(tray.isVisible());
}

TEST_F(NoNotificationAreaTest, AHiddenIconKeepsTheControllerWhenAnAreaAppears) {
    item("HideIcononSystemTray1")->trigger();
    EXPECT_TRUE(tray.isVisible());
    shell->SetHost(true);
    EXPECT_TRUE(tray.isVisible());
    EXPECT_FALSE(shell->present);
    item("HideIcononSystemTray1")->trigger();
    EXPECT_FALSE(tray.isVisible());
    EXPECT_TRUE(shell->present);
}

TEST_F(NoNotificationAreaTest, ShowingTheIconAgainWithoutAnAreaKeepsTheController) {
    item("HideIcononSystemTray1")->trigger();
    item("HideIcononSystemTray1")->trigger();
    EXPECT_TRUE(tray.isVisible());
}

}  // namespace
}  // namespace grabwell
