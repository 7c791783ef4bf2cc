#pragma once
// Points, sizes and rectangles in pixels, shared by the picture code, the window system and the
// windows. Screen coordinates are those of the root window (the whole virtual desktop).
#include <cstdint>

namespace grabwell {

struct Point {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left, top, right, bottom; right and bottom exclusive, so width is right - left.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect FromSize(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
        return {left, top, left + width, top + height};
    }
    constexpr std::int32_t width() const { return right - left; }
    constexpr std::int32_t height() const { return bottom - top; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Size size() const { return {width(), height()}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace grabwell
