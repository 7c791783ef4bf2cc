#include "base/geometry.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(Geometry, RectFromSizeHasExclusiveRightAndBottom) {
    const Rect r = Rect::FromSize(-10, 20, 30, 40);
    EXPECT_EQ(r, (Rect{-10, 20, 20, 60}));
    EXPECT_EQ(r.width(), 30);
    EXPECT_EQ(r.height(), 40);
    EXPECT_EQ(r.topLeft(), (Point{-10, 20}));
    EXPECT_EQ(r.size(), (Size{30, 40}));
    EXPECT_NE(r, Rect::FromSize(-10, 20, 30, 41));
}

}  // namespace
}  // namespace grabwell
