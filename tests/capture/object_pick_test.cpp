#include "capture/object_pick.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(ObjectPick, TheLabelShowsTheScreenPositionBelowAndRightOfThePointer) {
    EXPECT_EQ(FirstPickerLabel(), (PickerLabel{"1024 x 1024", {24, 28}}));
    const Rect single{0, 0, 1920, 1080};
    EXPECT_EQ(PickerLabelAt({500, 300}, single), (PickerLabel{"500 , 300", {504, 326}}));
    EXPECT_EQ(PickPointAt({500, 300}, single), (Point{500, 300}));
}

TEST(ObjectPick, ADesktopStartingLeftOfThePrimaryMonitorShiftsThePointAndTheGrab) {
    const Rect desktop{-1280, 0, 1920, 1080};
    EXPECT_EQ(PickerLabelAt({1380, 40}, desktop).text, "100 , 40");
    EXPECT_EQ(PickPointAt({1380, 40}, desktop), (Point{100, 40}));
    EXPECT_EQ(ScreenToSnapshot({100, 40, 300, 140}, desktop), (Rect{1380, 40, 1580, 140}));
}

}  // namespace
}  // namespace grabwell
