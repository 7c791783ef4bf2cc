// Every hint the windows carry, as the program's hint handler shows it: one line for each line of
// its text while the widest fits in 204 pixels, wrapped at 204 pixels beyond.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

#include "app/app_fixture.h"
#include "app/controls/hint_handler.h"
#include "app/controls/tray_icon.h"
#include "app/forms/about_box1.h"
#include "app/forms/choose1.h"
#include "app/forms/keys1.h"
#include "app/forms/rectangle1.h"
#include "shell/footer_texts.h"

namespace grabwell {
namespace {

struct HintWidthsTest : testing::AppFixture {
    // The controls that carry a hint, in these windows and their children.
    static std::vector<QWidget*> controlsWithHints(std::initializer_list<QWidget*> windows) {
        std::vector<QWidget*> found;
        for (QWidget* window : windows) {
            if (!window->toolTip().isEmpty()) found.push_back(window);
            for (QWidget* w : window->findChildren<QWidget*>())
                if (!w->toolTip().isEmpty()) found.push_back(w);
        }
        return found;
    }
    static void hover(QWidget& w) {
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&w, &help);
    }
    // The hint window's text on its own lines: a label like it that never wraps.
    static QSize oneLineSize(const QLabel& hint) {
        QLabel unwrapped;
        unwrapped.setFont(hint.font());
        unwrapped.setFrameStyle(hint.frameStyle());
        unwrapped.setMargin(hint.margin());
        unwrapped.setTextFormat(Qt::PlainText);
        unwrapped.setText(hint.text());
        return unwrapped.sizeHint();
    }
};

TEST_F(HintWidthsTest, EveryHintOfTheWindowsWrapsOnlyPast204Pixels) {
    TKeys1 keys(program, main);
    TChoose1 choose(program);
    TAboutBox1 about;
    RectangleMemory memory;
    TRectangle1 overlay(tray, memory, program.Settings, platform->VirtualDesktop());
    // The notification area shows the icon's tip over a window of Qt's own; this one stands in.
    QWidget trayIcon;
    trayIcon.setObjectName(QStringLiteral("TrayIcon1"));
    trayIcon.setToolTip(testing::Find<TTrayIcon>(tray, "TrayIcon1")->ToolTip());

    const std::vector<QWidget*> controls =
        controlsWithHints({&tray, &main, &info, &keys, &choose, &about, &overlay, &trayIcon});
    QStringList texts;
    for (QWidget* control : controls) texts << control->toolTip();
    // The hints a user meets first, short and long, are among them.
    for (const QString& text :
         {QStringLiteral("获得矩形区域"), QStringLiteral("Grabwell  v5.10 ( 完整版 )"), QStringLiteral("右击定义矩形"),
          QString::fromStdString(ComposeUserInfoText(program.SystemInfo))})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();

    QLabel* hint = app->Hints()->hintWindow();
    int wrapped = 0;
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString() + " \"" + control->toolTip().toStdString() + "\"");
        hover(*control);
        ASSERT_TRUE(hint->isVisible());
        ASSERT_EQ(app->Hints()->hintControl(), control);
        const QSize oneLine = oneLineSize(*hint);
        if (oneLine.width() <= HintHandler::MaxWidth) {
            // A hint that fits keeps its lines whole.
            EXPECT_EQ(hint->width(), oneLine.width());
            EXPECT_EQ(hint->height(), oneLine.height());
        } else {
            ++wrapped;
            EXPECT_EQ(hint->width(), HintHandler::MaxWidth);
            EXPECT_GT(hint->height(), oneLine.height()) << "a longer hint wraps onto more lines";
        }
        app->Hints()->hideHint();
    }
    EXPECT_GT(wrapped, 0) << "the table holds hints on both sides of the limit";
}

}  // namespace
}  // namespace grabwell
