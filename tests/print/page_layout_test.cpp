#include "print/page_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "print/layout_arithmetic.h"

namespace grabwell {
namespace {

// Halves to even like the other half-even rounding (tests/base), but a value the layout cannot
// use is an error rather than a wrapped number.
TEST(LayoutArithmetic, RoundLayoutValue) {
    EXPECT_EQ(RoundLayoutValue(2.5), 2);
    EXPECT_EQ(RoundLayoutValue(3.5), 4);
    EXPECT_EQ(RoundLayoutValue(-2.5), -2);
    EXPECT_EQ(RoundLayoutValue(7.5), 8);
    EXPECT_EQ(RoundLayoutValue(2.4999), 2);
    EXPECT_THROW(RoundLayoutValue(1.0 / 0.0), std::domain_error);
    EXPECT_THROW(RoundLayoutValue(3e9), std::domain_error);
    EXPECT_THROW(RoundLayoutValue(-1e300), std::domain_error);
    EXPECT_EQ(RoundLayoutValue(-2147483648.4), -2147483647 - 1);
}

struct FactorCase { int printer, screen, factor; };

TEST(PageLayout, ScaleFactorIsRoundedRatioPlusOne) {
    const FactorCase cases[] = {
        {300, 96, 4}, {360, 96, 5}, {600, 96, 7}, {720, 96, 9},  // 7.5 rounds to even 8
        {1200, 96, 13},                                          // 12.5 rounds to even 12
        {600, 120, 6}, {96, 96, 2}, {144, 96, 3},                // 1.5 rounds to 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFactor(c.printer, c.screen), c.factor) << c.printer << "/" << c.screen;
    EXPECT_THROW(ScaleFactor(600, 0), std::invalid_argument);
}

PageLayoutInput workedPage() {
    PageLayoutInput in;
    in.pictureWidth = 800;
    in.pictureHeight = 600;
    in.Rx = in.Ry = 600;
    in.Sx = in.Sy = 96;
    in.PW = 4800;
    in.PH = 6600;
    in.TH = 100;
    in.footer = {true, false, false};
    return in;
}

TEST(PageLayout, WorkedPage) {
    const PageLayout out = ComputePageLayout(workedPage());
    EXPECT_EQ(out.fx, 7);
    EXPECT_EQ(out.fy, 7);
    EXPECT_EQ(out.m, 2);
    EXPECT_EQ(out.PA, 6400);
    EXPECT_EQ(out.W, 4800);
    EXPECT_EQ(out.H, 3600);
    EXPECT_EQ(out.L, 0);
    EXPECT_EQ(out.T, 1400);
    ASSERT_EQ(out.footerLines.size(), 1u);
    EXPECT_EQ(out.footerLines[0], (FooterLinePlacement{FooterLine::DateTime, 50, 6450}));
}

TEST(PageLayout, PicturePercentThenFit) {
    PageLayoutInput in = workedPage();
    in.picturePercent = 50;  // 5600 x 4200 -> 2800 x 2100, fits
    PageLayout out = ComputePageLayout(in);
    EXPECT_EQ(out.W, 2800);
    EXPECT_EQ(out.H, 2100);
    EXPECT_EQ(out.L, 1000);
    EXPECT_EQ(out.T, 2150);

    in.pictureWidth = 300;  // tall: 2100 x 4200 at 200 % -> 4200 x 8400, height decides
    in.picturePercent = 200;
    out = ComputePageLayout(in);
    EXPECT_EQ(out.H, 6400);
    EXPECT_EQ(out.W, 3200);
}

TEST(PageLayout, FitWithoutProportionSqueezesEachDirection) {
    PageLayoutInput in = workedPage();
    in.keepProportion = false;
    in.pictureHeight = 1000;  // 5600 x 7000
    const PageLayout out = ComputePageLayout(in);
    EXPECT_EQ(out.W, 4800);
    EXPECT_EQ(out.H, 6400);
}

TEST(PageLayout, WidthEqualToPageGoesThroughTheRatioStep) {
    std::int32_t W = 4800, H = 3333;
    FitToPage(W, H, 4800, 6400, true);
    EXPECT_EQ(W, 4800);
    EXPECT_EQ(H, 3333);
    W = 4801; H = 3;  // 3 / (4801/4800) = 2.99937..., rounds back to 3
    FitToPage(W, H, 4800, 6400, true);
    EXPECT_EQ(W, 4800);
    EXPECT_EQ(H, 3);
    EXPECT_THROW(FitToPage(W, H, 4800, 0, true), std::invalid_argument);
}

TEST(PageLayout, PagePercentAppliesAfterTheFitAndIgnoresPicturePercent) {
    PageLayoutInput in = workedPage();
    in.sizing = SizingMode::PagePercent;
    in.pagePercent = 50;
    in.picturePercent = 400;  // not used in this mode
    in.pictureWidth = 300;    // 2100 x 2800 at factor 7: smaller than the page
    in.pictureHeight = 400;
    PageLayout out = ComputePageLayout(in);
    EXPECT_EQ(out.W, 1050);
    EXPECT_EQ(out.H, 1400);

    in = workedPage();
    in.sizing = SizingMode::PagePercent;
    in.pagePercent = 55;  // the fitted 4800 x 3600 at 55 %
    out = ComputePageLayout(in);
    EXPECT_EQ(out.W, 2640);
    EXPECT_EQ(out.H, 1980);
}

TEST(PageLayout, Placements) {
    struct Case { int alignment, L, T; };
    // PW 1000, PA 800, picture 400 x 300
    const Case cases[] = {{0, 300, 250}, {1, 0, 0}, {2, 600, 0}, {3, 0, 500}, {4, 600, 500},
                          {7, 300, 250}};
    for (const auto& c : cases) {
        std::int32_t L = -1, T = -1;
        PlacePicture(c.alignment, 1000, 800, 400, 300, L, T);
        EXPECT_EQ(L, c.L) << c.alignment;
        EXPECT_EQ(T, c.T) << c.alignment;
    }
    std::int32_t L = 0, T = 0;
    PlacePicture(0, 1101, 800, 1000, 800, L, T);  // odd space: 101 div 2
    EXPECT_EQ(L, 50);
    EXPECT_EQ(T, 0);
}

TEST(PageLayout, FooterLinesCloseUpOverLinesThatAreOff) {
    EXPECT_EQ(FooterLineCount({false, false, false}), 1);
    EXPECT_EQ(FooterLineCount({true, true, true}), 4);
    EXPECT_TRUE(PlaceFooterLines({false, false, false}, 6000, 101).empty());

    const auto lines = PlaceFooterLines({true, false, true}, 6000, 101);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (FooterLinePlacement{FooterLine::DateTime, 50, 6050}));
    EXPECT_EQ(lines[1], (FooterLinePlacement{FooterLine::FooterText, 50, 6151}));

    const auto all = PlaceFooterLines({true, true, true}, 6000, 80);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (FooterLinePlacement{FooterLine::UserInfo, 40, 6120}));
    EXPECT_EQ(all[2], (FooterLinePlacement{FooterLine::FooterText, 40, 6200}));
}

}  // namespace
}  // namespace grabwell
