#include "capture/rectangle_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace grabwell {
namespace {

struct RectangleSelectionTest : ::testing::Test {
    RectangleMemory memory;
    RectangleSelection selection{memory};

    void drag(Point from, Point to) {
        selection.PressLeft(from);
        selection.DragTo(to);
        selection.Release();
    }
};

TEST_F(RectangleSelectionTest, ADragDownAndRightSelectsBothCornerPixelsWithTheLabelAboveTheStart) {
    selection.PressLeft({100, 100});
    EXPECT_EQ(selection.Band(), (Rect{100, 100, 101, 101})) << "the pixel under the pointer";
    EXPECT_EQ(selection.Label(), (SizeLabel{"1 x 1", {102, 80}}));
    selection.DragTo({299, 149});
    EXPECT_EQ(selection.Band(), (Rect{100, 100, 300, 150}));
    EXPECT_EQ(selection.Label(), (SizeLabel{"200 x 50", {102, 80}}));
    selection.Release();
    EXPECT_EQ(selection.Band(), std::nullopt) << "erased before the grab";
    EXPECT_EQ(memory.SelectionRect, (Rect{100, 100, 300, 150}));
}

TEST_F(RectangleSelectionTest, ADragUpAndLeftSelectsTheSameWithTheLabelAtTheStart) {
    selection.PressLeft({299, 149});
    selection.DragTo({100, 100});
    EXPECT_EQ(selection.Band(), (Rect{100, 100, 300, 150}));
    EXPECT_EQ(selection.Label(), (SizeLabel{"200 x 50", {301, 151}})) << "the size of what is grabbed";
    selection.Release();
    EXPECT_EQ(memory.SelectionRect, (Rect{100, 100, 300, 150}));

    drag({300, 150}, {100, 100});
    EXPECT_EQ(memory.SelectionRect, (Rect{100, 100, 301, 151}));
}

TEST_F(RectangleSelectionTest, TheLabelGoesBelowTheStartOnlyOnceTheBandReachesAboveIt) {
    struct Case {
        Point to;
        Point label;
    };
    const Case cases[] = {
        {{150, 99}, {102, 80}},   // one row up: still above
        {{150, 98}, {102, 102}},  // two rows up: at the start
        {{50, 300}, {102, 80}},   // left and down: above
    };
    for (const Case& c : cases) {
        selection.PressLeft({100, 100});
        selection.DragTo(c.to);
        EXPECT_EQ(selection.Label()->position, c.label) << c.to.x << "," << c.to.y;
        selection.Release();
    }
}

TEST_F(RectangleSelectionTest, AFixedSizeFollowsThePointerOnItsBottomRightPixelWithoutALabel) {
    memory.FixedWidth = memory.FixedHeight = 16;
    selection.EnterFixedSizeMode();
    selection.PressLeft({50, 50});
    EXPECT_EQ(selection.Label(), std::nullopt);
    selection.DragTo({200, 120});
    EXPECT_EQ(selection.Band(), (Rect{185, 105, 201, 121}));
    selection.DragTo({10, 5});
    EXPECT_EQ(selection.Band(), (Rect{-5, -10, 11, 6})) << "partly off the desktop";
    selection.DragTo({300, 200});
    EXPECT_EQ(selection.Label(), std::nullopt);
    selection.Release();
    EXPECT_EQ(memory.SelectionRect, (Rect{285, 185, 301, 201}));
}

TEST_F(RectangleSelectionTest, AClickWithoutAMoveKeepsThePreviousSelection) {
    selection.PressLeft({10, 10});
    selection.Release();
    EXPECT_EQ(memory.SelectionRect, Rect{}) << "nothing chosen yet";
    drag({10, 10}, {59, 39});
    RectangleSelection next{memory};
    next.PressLeft({500, 500});
    next.Release();
    EXPECT_EQ(memory.SelectionRect, (Rect{10, 10, 60, 40}));
}

TEST_F(RectangleSelectionTest, OnlyALeftPressStartsABandAndMovesAreIgnoredBeforeIt) {
    selection.DragTo({40, 40});
    EXPECT_EQ(selection.Band(), std::nullopt);
    selection.PressLeft({10, 10});
    selection.DragTo({40, 40});
    selection.PressOther({70, 70});
    EXPECT_EQ(selection.Band(), std::nullopt) << "the right button's menu comes instead";
    selection.DragTo({90, 90});
    EXPECT_EQ(selection.Band(), std::nullopt);
}

TEST(BandDots, EveryOtherOutlinePixelOnceSoThatTwoDrawingsCancel) {
    struct Case {
        Rect band;
        std::size_t dots;
    };
    const Case cases[] = {
        {{100, 100, 300, 150}, 248},                      // an outline of 496 pixels
        {{5, 5, 6, 6}, 1},           {{5, 5, 6, 10}, 3},  // one column of 5
        {{5, 5, 9, 6}, 2},                                // one row of 4
        {{0, 0, 2, 2}, 2},           {{3, 3, 3, 9}, 0},   // empty
    };
    for (const Case& c : cases) {
        const std::vector<Point> dots = BandDots(c.band);
        EXPECT_EQ(dots.size(), c.dots) << c.band.width() << "x" << c.band.height();
        std::set<std::pair<int, int>> unique;
        for (const Point& p : dots) {
            unique.insert({p.x, p.y});
            const bool onEdge =
                p.x == c.band.left || p.x == c.band.right - 1 || p.y == c.band.top || p.y == c.band.bottom - 1;
            EXPECT_TRUE(onEdge && p.x >= c.band.left && p.x < c.band.right && p.y >= c.band.top && p.y < c.band.bottom);
        }
        EXPECT_EQ(unique.size(), dots.size()) << "a pixel inverted twice would not change";
    }
    EXPECT_EQ(BandDots({100, 100, 300, 150}).front(), (Point{100, 100}));
}

TEST(RectangleToGrab, BothSidesOfSixteenOrMoreElseTheWholeSnapshot) {
    const Size snapshot{1920, 1080};
    struct Case {
        Rect selection;
        Rect grabbed;
    };
    const Case cases[] = {
        {{100, 100, 300, 150}, {100, 100, 300, 150}}, {{10, 10, 26, 26}, {10, 10, 26, 26}},  // 16 x 16
        {{10, 10, 25, 210}, {0, 0, 1920, 1080}},                                             // 15 wide
        {{10, 10, 210, 25}, {0, 0, 1920, 1080}},                                             // 15 high
        {{0, 0, 0, 0}, {0, 0, 1920, 1080}},    // nothing chosen in this run
        {{-5, -10, 11, 6}, {-5, -10, 11, 6}},  // partly off the desktop: black there
    };
    for (const Case& c : cases) EXPECT_EQ(RectangleToGrab(c.selection, snapshot), c.grabbed);
}

TEST(LastDefinedCaption, NamesTheCustomSize) { EXPECT_EQ(LastDefinedCaption(64, 48), "Last Defined = 64 x 48"); }

}  // namespace
}  // namespace grabwell
