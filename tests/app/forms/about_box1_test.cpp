#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/base/app_identity.h"
#include "app/find_control.h"
#include "app/forms/about_box1.h"

namespace grabwell {
namespace {

using testing::Find;

struct AboutBoxTest : ::testing::Test {
    TAboutBox1 box;
    QList<QUrl> opened;
    QStringList failures;
    bool openWorks = true;
    void SetUp() override {
        box.OpenUrl = [this](const QUrl& u) { opened << u; return openWorks; };
        box.ShowFailure = [this](const QString& t) { failures << t; };
    }
};

TEST_F(AboutBoxTest, FormAsDescribed) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("关于 Grabwell v5.10"));
    EXPECT_EQ(box.size(), QSize(395, 332));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Find<QLabel>(box, "ProductName")->text(), QStringLiteral("Grabwell"));
    EXPECT_EQ(Find<QLabel>(box, "Version")->text(), QStringLiteral("版本 5.10 完整汉化版"));
    EXPECT_EQ(Find<QLabel>(box, "Label1")->text(), QStringLiteral("E-Mail "));
    EXPECT_EQ(Find<QLabel>(box, "Label2")->text(), QStringLiteral("主页"));
    EXPECT_EQ(Find<QLabel>(box, "Label7")->toolTip(), QStringLiteral("给我发个电子邮件"));
    EXPECT_EQ(Find<QLabel>(box, "Label12")->toolTip(), QStringLiteral("访问我的主页"));
    EXPECT_EQ(Find<QLabel>(box, "Label7")->text(), AuthorEmail());
    EXPECT_EQ(Find<QLabel>(box, "Label12")->text(), HomePage());
    for (const char* empty : {"Label3", "Label4", "Label8"})
        EXPECT_TRUE(Find<QLabel>(box, empty)->text().isEmpty()) << empty;
    EXPECT_EQ(Find<QPushButton>(box, "OKButton")->text(), QStringLiteral("确定"));
    EXPECT_TRUE(Find<QPushButton>(box, "OKButton")->isDefault());
    EXPECT_EQ(Find<QLabel>(box, "ProgramIcon")->size(), QSize(109, 129));
}

TEST_F(AboutBoxTest, LinksOpenThroughTheDesktop) {
    QTest::mouseClick(Find<QLabel>(box, "Label7"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>(box, "Label12"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:") + AuthorEmail()));
    EXPECT_EQ(opened[1], QUrl(HomePage()));
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(AboutBoxTest, FailuresGiveTheirMessagesAndTheBoxStaysOpen) {
    openWorks = false;
    box.show();
    box.Label7Click();
    box.Label12Click();
    EXPECT_EQ(failures, (QStringList{"Could not Send E-Mail", "Could not find the URL"}));
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, EnterClosesTheBox) {
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// The tray's item opens the box with the workbench hidden, the workbench's own item with it shown:
// centred on the screen either way, not on the workbench. The frame's top-left is placed before
// the window manager draws the frame, so the centre may be off by the frame's thickness.
using AboutBoxPlacement = testing::AppFixture;

TEST_F(AboutBoxPlacement, CentredOnTheScreenFromTheTrayAndFromTheWorkbench) {
    struct Case {
        const char* opener;
        QAction* item;
        bool workbenchShown;
    };
    const std::vector<Case> cases = {{"tray", trayItem("About1"), false}, {"workbench", mainItem("About1"), true}};
    // The workbench elsewhere than the screen's centre, as a user may have moved it.
    main.move(0, 0);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QList<QRect> frames;
    for (const Case& c : cases) {
        main.setVisible(c.workbenchShown);
        QRect frame, client;
        QTimer::singleShot(0, [&frame, &client] {
            if (auto* box = qobject_cast<TAboutBox1*>(QApplication::activeModalWidget())) {
                frame = box->frameGeometry();
                client = box->geometry();
                box->reject();
            }
        });
        c.item->trigger();
        ASSERT_FALSE(frame.isNull()) << c.opener << ": no About box";
        const QPoint off = frame.center() - screenCentre;
        EXPECT_LE(std::abs(off.x()), frame.width() - client.width()) << c.opener << " frame " << off.x();
        EXPECT_LE(std::abs(off.y()), frame.height() - client.height()) << c.opener << " frame " << off.y();
        frames << frame;
    }
    EXPECT_EQ(frames.first(), frames.last()) << "the same place from either menu";
    main.hide();
}

}  // namespace
}  // namespace grabwell
