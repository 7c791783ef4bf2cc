#pragma once
// Image data encoders: variable-length-code LZW, cut into data sub-blocks.
#include <cstdint>
#include <vector>

namespace grabwell {

// Cuts the encoder's bytes into data sub-blocks of at most 255 bytes and adds the terminator.
class TGIFWriter {
public:
    static void WriteSubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data);
};

// The encoder's string table: the code of (prefix code, pixel), if entered. Any exact dictionary
// gives the same codes; this one indexes a table of 4096 × 256 codes directly and on clearing
// empties only the slots it filled.
class THashTable {
public:
    THashTable();
    std::uint16_t Find(unsigned prefix, unsigned pixel) const { return slots_[(prefix << 8) | pixel]; }
    void Insert(unsigned prefix, unsigned pixel, std::uint16_t code) {
        const unsigned key = (prefix << 8) | pixel;
        slots_[key] = code;
        used_.push_back(key);
    }
    void Clear();

private:
    std::vector<std::uint16_t> slots_;  // 0 = empty (no code below 6 is ever entered)
    std::vector<std::uint32_t> used_;
};

class TGIFEncoder {
public:
    virtual ~TGIFEncoder() = default;
    // Appends the minimum code size byte, the data sub-blocks and the terminator.
    // "Color not in color table" for a pixel not below colorCount.
    virtual void Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count,
                        int colorCount, int minCodeSize) = 0;
};

class TLZWEncoder : public TGIFEncoder {
public:
    void Encode(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, std::size_t count, int colorCount,
                int minCodeSize) override;
};

}  // namespace grabwell
