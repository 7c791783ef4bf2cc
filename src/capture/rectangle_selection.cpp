#include "capture/rectangle_selection.h"

#include <algorithm>

namespace grabwell {
namespace {

// The label sits this far above the start point, and this far in from its corner.
constexpr int kLabelAbove = 22;
constexpr int kLabelInset = 2;
constexpr int kSmallestSide = 16;

// Both corner pixels included.
Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

}  // namespace

void RectangleSelection::PressLeft(Point at) {
    start_ = current_ = at;
    bandShown_ = true;
    if (!fixedSizeMode_) updateLabel();
}

void RectangleSelection::PressOther(Point at) {
    start_ = current_ = at;
    bandShown_ = false;
}

void RectangleSelection::DragTo(Point at) {
    if (!bandShown_) return;
    moved_ = true;
    current_ = at;
    if (fixedSizeMode_) {
        start_ = {at.x - memory_.FixedWidth + 1, at.y - memory_.FixedHeight + 1};
        return;
    }
    updateLabel();
}

void RectangleSelection::Release() {
    bandShown_ = false;
    if (!moved_) return;
    memory_.SelectionRect = spanning(start_, current_);
    moved_ = false;
}

std::optional<Rect> RectangleSelection::Band() const {
    if (!bandShown_) return std::nullopt;
    return spanning(start_, current_);
}

std::optional<SizeLabel> RectangleSelection::Label() const { return label_; }

// Above the start point, or at it when the band reaches above the start; the size is the band's,
// which is what a release grabs.
void RectangleSelection::updateLabel() {
    const Rect band = spanning(start_, current_);
    SizeLabel label;
    label.text = std::to_string(band.width()) + " x " + std::to_string(band.height());
    const bool upwards = start_.y > current_.y + 1;
    label.position = {start_.x + kLabelInset, (upwards ? start_.y : start_.y - kLabelAbove) + kLabelInset};
    label_ = std::move(label);
}

std::vector<Point> BandDots(const Rect& band) {
    std::vector<Point> outline;
    if (band.width() <= 0 || band.height() <= 0) return outline;
    const int l = band.left, t = band.top, r = band.right - 1, b = band.bottom - 1;
    // Clockwise from the top-left corner, every pixel of the outline once.
    for (int x = l; x <= r; ++x) outline.push_back({x, t});
    for (int y = t + 1; y <= b; ++y) outline.push_back({r, y});
    if (b > t)
        for (int x = r - 1; x >= l; --x) outline.push_back({x, b});
    if (r > l)
        for (int y = b - 1; y > t; --y) outline.push_back({l, y});
    std::vector<Point> dots;
    dots.reserve(outline.size() / 2 + 1);
    for (std::size_t i = 0; i < outline.size(); i += 2) dots.push_back(outline[i]);
    return dots;
}

Rect RectangleToGrab(const Rect& selection, Size snapshot) {
    if (selection.right > selection.left + kSmallestSide - 1 && selection.bottom > selection.top + kSmallestSide - 1)
        return selection;
    return {0, 0, snapshot.width, snapshot.height};
}

std::string LastDefinedCaption(int customWidth, int customHeight) {
    return "Last Defined = " + std::to_string(customWidth) + " x " + std::to_string(customHeight);
}

}  // namespace grabwell
