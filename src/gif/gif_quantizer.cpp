#include "gif/gif_quantizer.h"

#include <algorithm>

#include "gif/gif_pixel_runs.h"

namespace grabwell {

namespace {
// The depth whose nodes the cell cache holds: the top 5 bits of each component select it.
constexpr int kCellDepth = 5;
constexpr std::uint32_t kNoColour = 1u << 24;
// A cell entry: epoch (16 bits), a flag for "the node is a leaf" (1 bit), the node (15 bits).
constexpr std::uint32_t kNodeBits = 16, kLeafFlag = 1u << 15, kNodeMask = kLeafFlag - 1, kEpochLimit = 1u << 16;

inline int cellOf(int r, int g, int b) { return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); }

// Slots of the leaf cache: small enough to stay in the first-level cache.
constexpr int kLeafSlotBits = 11;
inline std::size_t leafSlotOf(std::uint32_t colour) { return (colour * 0x9E3779B1u) >> (32 - kLeafSlotBits); }
}  // namespace

TColorQuantizer::TColorQuantizer(int maxColors, int colorBits)
    : maxColors_(maxColors), colorBits_(colorBits), cells_(1u << 15),
      leaves_(std::size_t(1) << kLeafSlotBits, LeafEntry{kNoColour, 0, 0}) {
    nodes_.reserve(4096);
    root_ = NewNode(0);
}

std::int32_t TColorQuantizer::NewNode(int level) {
    std::int32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
        const std::uint32_t generation = nodes_[std::size_t(index)].Generation;
        nodes_[std::size_t(index)] = TOctreeNode{};
        nodes_[std::size_t(index)].Generation = generation;
    } else {
        index = std::int32_t(nodes_.size());
        nodes_.emplace_back();
    }
    TOctreeNode& node = nodes_[std::size_t(index)];
    node.Level = std::uint8_t(level);
    if (level == colorBits_) {
        node.Leaf = true;
        ++leafCount_;
    } else {
        // New inner nodes go to the head of their level's reducible list.
        node.Next = reducible_[std::size_t(level)];
        reducible_[std::size_t(level)] = index;
    }
    return index;
}

void TColorQuantizer::FreeNode(std::int32_t index) {
    ++nodes_[std::size_t(index)].Generation;
    free_.push_back(index);
}

void TColorQuantizer::NextEpoch() {
    if (++epoch_ == kEpochLimit) {
        std::fill(cells_.begin(), cells_.end(), 0u);
        epoch_ = 1;
    }
}

std::int32_t TColorQuantizer::Descend(std::int32_t node, int r, int g, int b, std::int32_t* cellNode) {
    for (;;) {
        const TOctreeNode& n = nodes_[std::size_t(node)];
        if (n.Level == kCellDepth && cellNode) *cellNode = node;
        if (n.Leaf) {
            if (n.Level < kCellDepth && cellNode) *cellNode = node;
            return node;
        }
        const int shift = 7 - n.Level;
        const int child = (((r >> shift) & 1) << 2) | (((g >> shift) & 1) << 1) | ((b >> shift) & 1);
        std::int32_t next = n.Child[std::size_t(child)];
        if (next < 0) {
            const int level = n.Level + 1;
            next = NewNode(level);  // may move the node array
            nodes_[std::size_t(node)].Child[std::size_t(child)] = next;
        }
        node = next;
    }
}

void TColorQuantizer::ReduceTree() {
    // The deepest level below the leaves with a reducible node; level 0 if all above are empty.
    int level = colorBits_ - 1;
    while (level > 0 && reducible_[std::size_t(level)] < 0) --level;
    const std::int32_t index = reducible_[std::size_t(level)];
    if (index < 0) return;
    TOctreeNode& node = nodes_[std::size_t(index)];
    reducible_[std::size_t(level)] = node.Next;
    int children = 0;
    for (auto& c : node.Child) {
        if (c < 0) continue;
        const TOctreeNode& child = nodes_[std::size_t(c)];
        node.Count += child.Count;
        node.Red += child.Red;
        node.Green += child.Green;
        node.Blue += child.Blue;
        FreeNode(c);
        c = -1;
        ++children;
    }
    node.Leaf = true;
    leafCount_ -= children - 1;
    // The cache holds nodes of the cell depth and leaves above it: only a reduction above the cell
    // depth removes such a node. Below it a cached node stays, and a walk from it that finds it
    // turned into a leaf stops there.
    if (level < kCellDepth) NextEpoch();
}

void TColorQuantizer::Add(std::int32_t leaf, int r, int g, int b, std::uint64_t n) {
    TOctreeNode& node = nodes_[std::size_t(leaf)];
    node.Count += n;
    node.Red += std::uint64_t(r) * n;
    node.Green += std::uint64_t(g) * n;
    node.Blue += std::uint64_t(b) * n;
}

void TColorQuantizer::AddColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Add(Descend(root_, r, g, b, nullptr), r, g, b, 1);
    while (leafCount_ > maxColors_) ReduceTree();
}

void TColorQuantizer::AddBitmap24(const Bitmap& bitmap) { AddRows<3>(bitmap); }

void TColorQuantizer::AddBitmap32(const Bitmap& bitmap) { AddRows<4>(bitmap); }

template <int kBytesPerPixel>
void TColorQuantizer::AddRows(const Bitmap& bitmap) {
    // Exactly AddColor for every pixel in row order. Three shortcuts keep it cheap: a run of one
    // colour goes to the same leaf while the tree keeps its shape (only new leaves change it), a
    // colour seen lately goes to its cached leaf while that leaf lives, and the cell cache starts
    // each other walk at the cell's node (or is the leaf) while no reduction has happened above
    // the cell depth since.
    std::uint32_t lastColour = kNoColour;
    std::int32_t lastLeaf = -1;
    std::uint64_t run = 0;
    int lr = 0, lg = 0, lb = 0;
    const int width = bitmap.width();
    // The leaf cache pays where colours come back (a screenshot); in a photograph almost every
    // colour is new and it only costs. It is used while it finds more colours than it misses in a
    // row, and tried again every kLeafRetryRows rows after a row where it did not.
    constexpr int kLeafRetryRows = 16, kLeafSample = 16;
    bool useLeaves = true;
    int rowsWithout = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        int found = 0, missed = 0;
        const std::uint8_t* p = bitmap.row(y);
        for (int x = 0; x < width; ++x, p += kBytesPerPixel) {
            const int b = p[0], g = p[1], r = p[2];
            const std::uint32_t colour = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
            if (colour == lastColour) {
                // This pixel and those after it in the row that repeat it.
                const std::size_t rest = std::size_t(width - x - 1);
                const int repeats = int(kBytesPerPixel == 3 ? repeatsOfPixel24(p, rest) : repeatsOfPixel32(p, rest));
                run += std::uint64_t(repeats) + 1;
                x += repeats;
                p += kBytesPerPixel * repeats;
                continue;
            }
            if (run) Add(lastLeaf, lr, lg, lb, run);
            run = 0;
            LeafEntry* const known = useLeaves ? &leaves_[leafSlotOf(colour)] : nullptr;
            std::int32_t leaf;
            if (known && known->colour == colour && nodes_[std::size_t(known->leaf)].Generation == known->generation) {
                leaf = known->leaf;
                ++found;
            } else {
                std::uint32_t& cell = cells_[std::size_t(cellOf(r, g, b))];
                if ((cell >> kNodeBits) == epoch_) {
                    const std::int32_t start = std::int32_t(cell & kNodeMask);
                    leaf = (cell & kLeafFlag) ? start : Descend(start, r, g, b, nullptr);
                } else {
                    std::int32_t cellNode = -1;
                    leaf = Descend(root_, r, g, b, &cellNode);
                    if (std::uint32_t(cellNode) <= kNodeMask)
                        cell = (epoch_ << kNodeBits) | (nodes_[std::size_t(cellNode)].Leaf ? kLeafFlag : 0) |
                               std::uint32_t(cellNode);
                }
                if (known) {
                    *known = {colour, leaf, nodes_[std::size_t(leaf)].Generation};
                    ++missed;
                }
            }
            Add(leaf, r, g, b, 1);
            if (leafCount_ > maxColors_) {
                while (leafCount_ > maxColors_) ReduceTree();
                lastColour = kNoColour;  // the leaf may be gone
                continue;
            }
            lastColour = colour;
            lastLeaf = leaf;
            lr = r;
            lg = g;
            lb = b;
        }
        if (useLeaves) {
            // A row of a few runs says little: it leaves the choice as it was.
            if (found + missed >= kLeafSample) useLeaves = found > missed;
            rowsWithout = 0;
        } else if (++rowsWithout == kLeafRetryRows) {
            useLeaves = true;
        }
    }
    if (run) Add(lastLeaf, lr, lg, lb, run);
}

void TColorQuantizer::CollectColors(std::int32_t index, std::vector<Rgb>& out) const {
    const TOctreeNode& node = nodes_[std::size_t(index)];
    if (node.Leaf) {
        if (node.Count == 0) {
            out.push_back(Rgb{});
        } else {
            out.push_back(Rgb{std::uint8_t(node.Red / node.Count), std::uint8_t(node.Green / node.Count),
                              std::uint8_t(node.Blue / node.Count)});
        }
        return;
    }
    for (const auto c : node.Child)
        if (c >= 0) CollectColors(c, out);
}

std::vector<Rgb> TColorQuantizer::ColorTable() const {
    std::vector<Rgb> colours;
    CollectColors(root_, colours);
    return colours;
}

}  // namespace grabwell
