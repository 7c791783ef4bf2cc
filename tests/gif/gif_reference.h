#pragma once
// Plain, literal versions of the writer's algorithms: the optimised code must give the same
// results bit for bit (octree, string table, fast lookup).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/color.h"

namespace grabwell::giftest::reference {

// Octree: every pixel walks from the root; reductions take the head of the deepest list.
class Octree {
public:
    Octree(int maxColors) : maxColors_(maxColors) { root_ = NewNode(0); }

    void Add(int r, int g, int b) {
        Node* node = root_;
        while (!node->leaf) {
            const int shift = 7 - node->level;
            const int i = (((r >> shift) & 1) << 2) | (((g >> shift) & 1) << 1) | ((b >> shift) & 1);
            if (!node->child[i]) node->child[i] = NewNode(node->level + 1);
            node = node->child[i];
        }
        node->count++;
        node->r += r;
        node->g += g;
        node->b += b;
        while (leaves_ > maxColors_) Reduce();
    }

    std::vector<Rgb> Colors() const {
        std::vector<Rgb> out;
        Collect(root_, out);
        return out;
    }

private:
    struct Node {
        int level = 0;
        bool leaf = false;
        std::uint64_t count = 0, r = 0, g = 0, b = 0;
        Node* child[8] = {};
        Node* next = nullptr;
    };
    Node* NewNode(int level) {
        pool_.push_back(std::make_unique<Node>());
        Node* n = pool_.back().get();
        n->level = level;
        if (level == 8) {
            n->leaf = true;
            ++leaves_;
        } else {
            n->next = lists_[std::size_t(level)];
            lists_[std::size_t(level)] = n;
        }
        return n;
    }
    void Reduce() {
        int level = 7;
        while (level > 0 && !lists_[std::size_t(level)]) --level;
        Node* n = lists_[std::size_t(level)];
        lists_[std::size_t(level)] = n->next;
        int children = 0;
        for (auto& c : n->child) {
            if (!c) continue;
            n->count += c->count;
            n->r += c->r;
            n->g += c->g;
            n->b += c->b;
            c = nullptr;
            ++children;
        }
        n->leaf = true;
        leaves_ -= children - 1;
    }
    static void Collect(const Node* n, std::vector<Rgb>& out) {
        if (n->leaf) {
            out.push_back(n->count ? Rgb{std::uint8_t(n->r / n->count), std::uint8_t(n->g / n->count),
                                         std::uint8_t(n->b / n->count)}
                                   : Rgb{});
            return;
        }
        for (const Node* c : n->child)
            if (c) Collect(c, out);
    }
    int maxColors_;
    int leaves_ = 0;
    Node* root_;
    std::array<Node*, 9> lists_{};
    std::vector<std::unique_ptr<Node>> pool_;
};

// LZW with the 8009-slot hash table; returns the packed code bytes (before sub-blocks).
inline std::vector<std::uint8_t> lzw(const std::vector<std::uint8_t>& pixels, int m) {
    constexpr int kSlots = 8009;
    std::vector<std::uint32_t> table(kSlots, 0xFFFFFFFFu);
    auto find = [&](std::uint32_t key) -> int {
        int slot = int((key ^ (key >> 4)) % kSlots);
        while (table[std::size_t(slot)] != 0xFFFFFFFFu) {
            if ((table[std::size_t(slot)] >> 12) == key) return int(table[std::size_t(slot)] & 0xFFF);
            slot = slot == 0 ? kSlots - 1 : slot - (kSlots - slot);
            if (slot < 0) slot += kSlots;
        }
        return -(slot + 1);
    };
    std::vector<std::uint8_t> out;
    std::uint32_t acc = 0;
    int bits = 0;
    const int clear = 1 << m, eoi = clear + 1;
    int width = m + 1, next = clear + 2;
    auto put = [&](int code) {
        acc |= std::uint32_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            out.push_back(std::uint8_t(acc));
            acc >>= 8;
            bits -= 8;
        }
        if (next > (1 << width) - 1 && width < 12) ++width;
    };
    put(clear);
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const std::uint32_t key = std::uint32_t(prefix) * 256 + pixels[i];
        const int found = find(key);
        if (found >= 0) {
            prefix = found;
            continue;
        }
        put(prefix);
        if (next >= 4095) {
            put(clear);
            std::fill(table.begin(), table.end(), 0xFFFFFFFFu);
            next = clear + 2;
            width = m + 1;
        } else {
            table[std::size_t(-found - 1)] = key * 4096 + std::uint32_t(next++);
        }
        prefix = pixels[i];
    }
    put(prefix);
    put(eoi);
    if (bits) out.push_back(std::uint8_t(acc));
    return out;
}

}  // namespace grabwell::giftest::reference
