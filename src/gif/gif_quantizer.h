#pragma once
// Octree colour quantiser: pixels are added in row order, and whenever the tree holds more leaves
// than allowed the deepest reducible node is folded into a leaf.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"

namespace grabwell {

struct TOctreeNode {
    std::uint64_t Count = 0, Red = 0, Green = 0, Blue = 0;
    std::array<std::int32_t, 8> Child{-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t Next = -1;  // the next node in the reducible list of this level
    std::uint8_t Level = 0;
    bool Leaf = false;
    std::uint32_t Generation = 0;  // counted up whenever the node is freed; kept when it is reused
};

class TColorQuantizer {
public:
    explicit TColorQuantizer(int maxColors, int colorBits = 8);

    void AddColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // All pixels of a 24-bit bitmap, rows top to bottom, each left to right.
    void AddBitmap24(const Bitmap& bitmap);
    // The same for a 32-bit bitmap (blue, green, red and an unused byte): the same tree as its
    // 24-bit copy gives.
    void AddBitmap32(const Bitmap& bitmap);
    // The leaves' mean colours, depth first with the children in index order.
    std::vector<Rgb> ColorTable() const;
    int LeafCount() const { return leafCount_; }

private:
    std::int32_t NewNode(int level);
    void FreeNode(std::int32_t index);
    // Walks from node down the colour's path (creating nodes) to the leaf; `cellNode` gets the node
    // at the cell depth on the way (or the leaf above it).
    std::int32_t Descend(std::int32_t node, int r, int g, int b, std::int32_t* cellNode);
    void ReduceTree();
    void Add(std::int32_t leaf, int r, int g, int b, std::uint64_t n);
    void CollectColors(std::int32_t node, std::vector<Rgb>& out) const;
    template <int kBytesPerPixel>
    void AddRows(const Bitmap& bitmap);

    int maxColors_, colorBits_;
    int leafCount_ = 0;
    std::vector<TOctreeNode> nodes_;
    std::vector<std::int32_t> free_;
    std::array<std::int32_t, 9> reducible_{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t root_;

    // Cache of the node at the cell depth (or the leaf above it) for each 5-bit cell of red, green
    // and blue: the path of every colour of a cell runs through it, so a walk starts there. An entry
    // holds the shape epoch it was made in and the node; a reduction above the cell depth (the only
    // change that removes such nodes) starts a new epoch, which retires every entry at once.
    void NextEpoch();
    std::vector<std::uint32_t> cells_;
    std::uint32_t epoch_ = 1;

    // Cache of the leaf of recently added colours, a slot per colour hash. A leaf stays the
    // colour's leaf until it is freed (its parent folded), and every freeing of a node counts up
    // that node's generation: an entry made at another generation of its leaf is stale. (The
    // generation lies in the node, whose line the count update needs anyway.)
    struct LeafEntry {
        std::uint32_t colour;  // 0xRRGGBB, or no colour
        std::int32_t leaf;
        std::uint32_t generation;
    };
    std::vector<LeafEntry> leaves_;
};

}  // namespace grabwell
