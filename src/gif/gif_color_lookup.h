#pragma once
// Mapping of RGB colours to palette indices.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"

namespace grabwell {

class TColorLookup {
public:
    virtual ~TColorLookup() = default;
    virtual std::uint8_t Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
};

// One cell per combination of the top five bits of blue, green and red. A cell holds the lowest
// palette index whose colour falls in it; an empty cell is filled by the first colour that reaches
// it with the nearest entry (smallest |dr| + |dg| + |db|, the first one on ties), and keeps that
// answer for every later colour of the cell.
class TFastColorLookup : public TColorLookup {
public:
    explicit TFastColorLookup(std::span<const Rgb> palette);
    std::uint8_t Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) override { return LookupInline(r, g, b); }

    std::uint8_t LookupInline(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const int cell = CellOf(r, g, b);
        const std::int16_t hit = cells_[std::size_t(cell)];
        if (hit >= 0) return std::uint8_t(hit);
        return Search(cell, r, g, b);
    }

private:
    static int CellOf(int r, int g, int b) { return ((b >> 3) << 10) | ((g >> 3) << 5) | (r >> 3); }
    std::uint8_t Search(int cell, int r, int g, int b);
    int NearestEntry(int r, int g, int b) const;
    std::vector<Rgb> palette_;
    std::vector<std::int16_t> cells_;
    // The palette's components apart, 256 of each (entries beyond the palette far from every
    // colour): the search measures all entries eight at a time.
    std::vector<std::int16_t> reds_, greens_, blues_;
};

// The 216-colour cube: entry 36r + 6g + b is (51r, 51g, 51b).
std::vector<Rgb> webCubePalette();

class CubeColorLookup : public TColorLookup {
public:
    std::uint8_t Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) override { return LookupInline(r, g, b); }
    static std::uint8_t LookupInline(int r, int g, int b) { return Index(Level(r), Level(g), Level(b)); }
    // The cube level 0..5 of a component 0..255, and the entry of three levels.
    static int Level(int c) { return (c + 3) / 51; }
    static std::uint8_t Index(int r, int g, int b) { return std::uint8_t(36 * r + 6 * g + b); }
};

}  // namespace grabwell
