#pragma once
// Image data encoders: variable-length-code LZW, cut into data sub-blocks.
#include <cstdint>
#include <memory>
#include <vector>

#include "gif/gif_pixels_ready.h"

namespace grabwell {

// Data cut into sub-blocks of at most 255 bytes followed by the terminator.
class TGIFWriter {
public:
    static void WriteSubBlocks(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size);
};

// The encoder's string table: the code of (prefix code, pixel), if entered. Any exact dictionary
// gives the same codes. Here prefixes whose code is below 256 (the single pixels at 8 bits, the
// first strings too at fewer bits) find their extensions in a direct table of 256 × 256 codes;
// the others in an open-addressed hash of 16384 slots (at most 4094 entries, a quarter full),
// each slot holding key × 4096 + code, all ones when empty, with each prefix's last extension
// remembered in front of it: that answers most steps inside runs of one colour.
class THashTable {  // large: make it on the heap
public:
    static constexpr unsigned kSlots = 16384;
    THashTable();
    // The code of (prefix, pixel); when it is not entered, enters it as `newCode` (unless
    // `newCode` is 0) and answers 0.
    unsigned FindOrInsert(unsigned prefix, unsigned pixel, unsigned newCode) {
        if (prefix < 256) {
            const unsigned key = (prefix << 8) | pixel;
            const unsigned code = single_[key];
            if (code == 0 && newCode != 0) {
                single_[key] = std::uint16_t(newCode);
                singleUsed_.push_back(std::uint16_t(key));
            }
            return code;
        }
        const std::uint32_t last = lastChild_[prefix];
        if ((last >> 12) == pixel && last != 0) return last & 0xFFF;
        const std::uint32_t key = (prefix << 8) | pixel;
        unsigned slot = (key * 2654435761u) >> (32 - 14);
        for (;; slot = (slot + 1) & (kSlots - 1)) {
            const std::uint32_t entry = slots_[slot];
            if (entry == kEmpty) break;
            if ((entry >> 12) == key) {
                lastChild_[prefix] = (pixel << 12) | (entry & 0xFFF);
                return entry & 0xFFF;
            }
        }
        if (newCode != 0) {
            slots_[slot] = (key << 12) | newCode;
            lastChild_[prefix] = (pixel << 12) | newCode;
        }
        return 0;
    }
    void Clear();

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    std::uint16_t single_[256 * 256];      // 0 = none (no code below 6 is ever entered)
    std::vector<std::uint16_t> singleUsed_;  // the filled slots, emptied by Clear
    std::uint32_t slots_[kSlots];
    std::uint32_t lastChild_[4096];  // pixel × 4096 + code of the last extension; 0 = none
};

class TGIFEncoder {
public:
    virtual ~TGIFEncoder() = default;
    // Appends the minimum code size byte, the data sub-blocks and the terminator.
    // "Color not in color table" for a pixel not below colorCount. With `ready`, the pixels are
    // still being written: each is read only once `ready` has published it.
    virtual void Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count,
                        int colorCount, int minCodeSize, const PixelsReady* ready = nullptr) = 0;
};

class TLZWEncoder : public TGIFEncoder {
public:
    void Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count, int colorCount,
                int minCodeSize, const PixelsReady* ready = nullptr) override;
};

}  // namespace grabwell
