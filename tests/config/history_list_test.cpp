#include "config/history_list.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

std::array<std::string, 13> stored(int filled) {
    std::array<std::string, 13> s;
    for (int i = 0; i < filled; ++i) s[i] = "/old/" + std::to_string(i + 1) + ".bmp";
    return s;
}

TEST(HistoryList, EmptyStartFillsTwelveThenWraps) {
    HistoryList h;
    h.Restore(stored(0));
    EXPECT_FALSE(h.ClearVisible());
    for (int i = 0; i < 12; ++i) {
        h.Add("/p/" + std::to_string(i) + ".bmp");
        EXPECT_EQ(h.Checked(), i);
        EXPECT_TRUE(h.ClearVisible());
    }
    EXPECT_EQ(h.HistoryCount(), 0);
    EXPECT_FALSE(h.Visible(12));  // history13 stays unused within a run
    h.Add("/p/thirteenth.bmp");
    EXPECT_EQ(h.Caption(0), "/p/thirteenth.bmp");
    EXPECT_EQ(h.Caption(1), "/p/1.bmp");
    EXPECT_EQ(h.Checked(), 0);
}

TEST(HistoryList, RestoredCountsDecideTheNextPosition) {
    struct Case {
        int restored;
        int firstPosition, secondPosition;
    };
    // Twelve restored: the thirteenth entry, then the first; thirteen restored: the first.
    for (const Case c : {Case{12, 12, 0}, Case{13, 0, 1}, Case{3, 3, 4}}) {
        HistoryList h;
        h.Restore(stored(c.restored));
        EXPECT_EQ(h.HistoryCount(), c.restored);
        EXPECT_TRUE(h.ClearVisible());
        h.Add("/new/a.gif");
        EXPECT_EQ(h.Caption(c.firstPosition), "/new/a.gif") << c.restored;
        h.Add("/new/b.gif");
        EXPECT_EQ(h.Caption(c.secondPosition), "/new/b.gif") << c.restored;
        EXPECT_EQ(h.Checked(), c.secondPosition);
    }
}

TEST(HistoryList, GapsCountOnlyFilledEntriesAndDuplicatesAreAddedAgain) {
    std::array<std::string, 13> s;
    s[0] = "/a.bmp", s[4] = "/b.bmp", s[8] = "/c.bmp";
    HistoryList h;
    h.Restore(s);
    EXPECT_EQ(h.HistoryCount(), 3);
    EXPECT_TRUE(h.Visible(4));
    EXPECT_FALSE(h.Visible(1));
    h.Add("/a.bmp");
    EXPECT_EQ(h.Caption(3), "/a.bmp");
    EXPECT_EQ(h.Caption(0), "/a.bmp");  // not moved
}

TEST(HistoryList, ClearEmptiesEverything) {
    HistoryList h;
    h.Restore(stored(5));
    h.Add("/x.bmp");
    h.Clear();
    EXPECT_EQ(h.HistoryCount(), 0);
    EXPECT_EQ(h.Checked(), -1);
    EXPECT_FALSE(h.ClearVisible());
    for (int i = 0; i < 13; ++i) EXPECT_FALSE(h.Visible(i));
    h.Add("/y.bmp");
    EXPECT_EQ(h.Caption(0), "/y.bmp");
}

}  // namespace
}  // namespace grabwell
