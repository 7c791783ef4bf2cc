#include "print/page_layout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/rounding.h"
#include "print/layout_arithmetic.h"

namespace grabwell {
namespace {

std::int32_t checkedProduct(std::int32_t a, std::int32_t b) {
    const std::int64_t p = std::int64_t(a) * std::int64_t(b);
    if (p < std::numeric_limits<std::int32_t>::min() || p > std::numeric_limits<std::int32_t>::max())
        throw std::domain_error("The picture is too large to print");
    return std::int32_t(p);
}

}  // namespace

std::int32_t ScaleFactor(std::int32_t printerDpi, std::int32_t screenDpi) {
    if (screenDpi <= 0) throw std::invalid_argument("The screen resolution is not known");
    return RoundLayoutValue(double(printerDpi) / double(screenDpi)) + 1;
}

std::int32_t FooterLineCount(const FooterSwitches& footer) {
    return 1 + int(footer.dateTime) + int(footer.userInfo) + int(footer.footerText);
}

void FitToPage(std::int32_t& W, std::int32_t& H, std::int32_t PW, std::int32_t PA, bool keepProportion) {
    // An empty page would turn the ratios below into infinities or negative sizes.
    if (PW <= 0 || PA <= 0) throw std::invalid_argument("The page leaves no room for the picture");
    if (!keepProportion) {
        W = std::min(W, PW);
        H = std::min(H, PA);
        return;
    }
    if (W >= PW) {
        const double r = double(W) / double(PW);
        H = RoundLayoutValue(double(H) / r);
        W = PW;
    }
    if (H >= PA) {
        const double r = double(H) / double(PA);
        W = RoundLayoutValue(double(W) / r);
        H = PA;
    }
}

void PlacePicture(std::int32_t alignment, std::int32_t PW, std::int32_t PA, std::int32_t W,
                  std::int32_t H, std::int32_t& L, std::int32_t& T) {
    switch (alignment) {
        case 1: L = 0; T = 0; break;
        case 2: L = PW - W; T = 0; break;
        case 3: L = 0; T = PA - H; break;
        case 4: L = PW - W; T = PA - H; break;
        // 0, and any index a damaged setting could bring: centred, the list's default.
        default: L = (PW - W) / 2; T = (PA - H) / 2; break;
    }
}

std::vector<FooterLinePlacement> PlaceFooterLines(const FooterSwitches& footer, std::int32_t PA,
                                                  std::int32_t TH) {
    std::vector<FooterLinePlacement> lines;
    const std::int32_t left = TH / 2;
    std::int32_t y = PA + TH / 2;
    auto add = [&](bool on, FooterLine line) {
        if (!on) return;
        lines.push_back({line, left, y});
        y += TH;
    };
    add(footer.dateTime, FooterLine::DateTime);
    add(footer.userInfo, FooterLine::UserInfo);
    add(footer.footerText, FooterLine::FooterText);
    return lines;
}

PageLayout ComputePageLayout(const PageLayoutInput& in) {
    PageLayout out;
    out.fx = ScaleFactor(in.Rx, in.Sx);
    out.fy = ScaleFactor(in.Ry, in.Sy);
    out.W = checkedProduct(in.pictureWidth, out.fx);
    out.H = checkedProduct(in.pictureHeight, out.fy);
    out.m = FooterLineCount(in.footer);
    out.PA = in.PH - checkedProduct(out.m, in.TH);
    if (in.sizing == SizingMode::PicturePercent) {
        out.W = MulDiv(out.W, in.picturePercent, 100);
        out.H = MulDiv(out.H, in.picturePercent, 100);
    }
    FitToPage(out.W, out.H, in.PW, out.PA, in.keepProportion);
    if (in.sizing == SizingMode::PagePercent) {
        out.W = MulDiv(out.W, in.pagePercent, 100);
        out.H = MulDiv(out.H, in.pagePercent, 100);
    }
    PlacePicture(in.alignment, in.PW, out.PA, out.W, out.H, out.L, out.T);
    out.footerLines = PlaceFooterLines(in.footer, out.PA, in.TH);
    return out;
}

}  // namespace grabwell
