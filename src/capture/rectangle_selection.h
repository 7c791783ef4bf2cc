#pragma once
// The rectangle overlay's rules without its window: the rubber band dragged with the left button,
// the rectangle of fixed size that follows the pointer after a right-click, the size label, and the
// selection a release leaves for the grab. Points are the overlay's pixels, which are the
// snapshot's pixels.
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace grabwell {

// Kept for the whole run, from one overlay to the next.
struct RectangleMemory {
    Rect SelectionRect;  // right and bottom exclusive; empty until a first selection
    int FixedWidth = 32, FixedHeight = 32;
};

// The size label: its text and its top-left corner.
struct SizeLabel {
    std::string text;
    Point position;
    friend bool operator==(const SizeLabel&, const SizeLabel&) = default;
};

class RectangleSelection {
public:
    explicit RectangleSelection(RectangleMemory& memory) : memory_(memory) {}

    // A right-click's menu has closed, an item chosen or not: from now on the left button
    // places a rectangle of the fixed size.
    void EnterFixedSizeMode() { fixedSizeMode_ = true; }
    bool FixedSizeMode() const { return fixedSizeMode_; }

    // A press of the left button starts the band on the pixel under the pointer; any other
    // button only moves the start there (a band drawn before goes).
    void PressLeft(Point at);
    void PressOther(Point at);
    // A move with the left button alone held, after a left press. With the fixed size, the
    // rectangle ends at the pointer, which sits on its bottom-right pixel.
    void DragTo(Point at);
    // Any release: the band goes; after a move the band becomes the selection, otherwise the
    // selection stays as the previous overlay left it.
    void Release();

    // The band as it is drawn now, both corner pixels included (right and bottom exclusive);
    // nullopt while none is drawn.
    std::optional<Rect> Band() const;
    // The size label; nullopt while it is hidden (until a left press without the fixed size).
    // With the fixed size it no longer follows.
    std::optional<SizeLabel> Label() const;

private:
    void updateLabel();

    RectangleMemory& memory_;
    bool fixedSizeMode_ = false;
    bool moved_ = false;
    bool bandShown_ = false;
    Point start_, current_;
    std::optional<SizeLabel> label_;
};

// The pixels the dotted band inverts: every other pixel along its outline, each pixel once, so
// that inverting them twice restores the picture.
std::vector<Point> BandDots(const Rect& band);

// What a rectangle capture grabs from the snapshot: the selection when both its sides are at least
// 16 pixels, else the whole snapshot.
Rect RectangleToGrab(const Rect& selection, Size snapshot);

// The caption of the menu item that brings back the last custom size.
std::string LastDefinedCaption(int customWidth, int customHeight);

}  // namespace grabwell
