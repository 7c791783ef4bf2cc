#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>

#include "app/controls/hint_handler.h"

namespace grabwell {
namespace {

struct HintHandlerTest : ::testing::Test {
    HintHandler hints;
    QWidget control;
    void SetUp() override {
        hints.install();
        control.resize(100, 30);
        control.show();
    }
    void hover(QWidget& w) {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w, &help);
    }
};

TEST_F(HintHandlerTest, HintPausesComeFromTheStyle) {
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 100);
}

TEST_F(HintHandlerTest, LongHintsWrapAt204PixelsAndStayUp) {
    control.setToolTip(QString(40, QLatin1Char('w')) + QStringLiteral(" ") + QString(40, QLatin1Char('w')) +
                       QStringLiteral(" end of a long hint text that must wrap"));
    hover(control);
    QLabel* window = hints.hintWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_LE(window->width(), HintHandler::MaxWidth);
    EXPECT_GT(window->height(), window->fontMetrics().height() * 2) << "the text wraps onto several lines";
    EXPECT_FALSE(hints.hideTimer().isActive()) << "the hint stays while the pointer rests";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HintHandlerTest, AControlThatGoesAwayTakesItsHintWithIt) {
    auto* child = new QWidget(&control);
    child->setToolTip(QStringLiteral("short-lived"));
    hover(*child);
    EXPECT_TRUE(hints.hintWindow()->isVisible());
    delete child;
    EXPECT_FALSE(hints.hintWindow()->isVisible());
    EXPECT_EQ(hints.hintControl(), nullptr);
}

TEST_F(HintHandlerTest, LineBreaksOfHintsAreKept) {
    control.setToolTip(QStringLiteral("Print the Picture to\r\nTESTPDF"));
    hover(control);
    EXPECT_EQ(hints.hintWindow()->text(), QStringLiteral("Print the Picture to\nTESTPDF"));
    EXPECT_EQ(hints.hintControl(), &control);
}

TEST_F(HintHandlerTest, TheRectangleOverlaysHintGoesAfterTheHidePause) {
    QWidget overlay;
    overlay.setObjectName(QStringLiteral("Rectangle1"));
    overlay.setToolTip(QStringLiteral("右击定义矩形"));
    hover(overlay);
    EXPECT_TRUE(hints.hintWindow()->isVisible());
    EXPECT_TRUE(hints.hideTimer().isActive());
    EXPECT_EQ(hints.hideTimer().interval(), HintHandler::HintHidePause);
}

TEST_F(HintHandlerTest, ControlsWithoutHintLeaveTheEventToTheirParent) {
    QWidget child(&control);
    control.setToolTip(QStringLiteral("parent hint"));
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&child, &help);
    EXPECT_EQ(hints.hintControl(), &control);
    EXPECT_EQ(hints.hintWindow()->text(), QStringLiteral("parent hint"));
}

}  // namespace
}  // namespace grabwell
