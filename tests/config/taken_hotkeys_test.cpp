// What the start-up says when stored keys were refused.
#include <gtest/gtest.h>

#include "config/taken_hotkeys.h"

namespace grabwell {
namespace {

TEST(RefusedHotkeys, NamesEachActionWithItsLabelAfterTheCommandThatChangesThem) {
    EXPECT_EQ(RefusedHotkeysText({0}),
              "这些功能没有热键 ( 已被其他程序占用 ),\r用 \"定义热键\" 改变它们:\r101 获得桌面");
    EXPECT_EQ(
        RefusedHotkeysText({0, 5}),
        "这些功能没有热键 ( 已被其他程序占用 ),\r用 \"定义热键\" 改变它们:\r101 获得桌面, 106 复制活动窗口到剪贴板");
}

TEST(RefusedHotkeys, NothingToSayWithoutRefusedRows) {
    EXPECT_EQ(RefusedHotkeysText({}), "");
    EXPECT_EQ(RefusedHotkeysText({-1, 12}), "");
}

}  // namespace
}  // namespace grabwell
