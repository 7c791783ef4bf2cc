#include "render/fx_colors.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grabwell {

namespace {

// Pixels of a few exact colours are rare in a picture, so rows are searched for them sixteen
// pixels at a time and only the groups that hold one are looked at pixel by pixel.
constexpr std::int32_t kGroup = 16;

#if defined(__SSE2__)
// One colour repeated over a group's 48 bytes, in the three phases its 16-byte blocks start in.
class GroupPattern {
public:
    GroupPattern() = default;
    explicit GroupPattern(TPixelBGR c) {
        std::uint8_t bytes[48];
        for (int i = 0; i < 48; i += 3) std::memcpy(bytes + i, &c, 3);
        for (int k = 0; k < 3; ++k) blocks_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
    }
    // Bit 3j of the answer is set where pixel j of the group has this colour.
    std::uint64_t matches(const __m128i (&group)[3]) const {
        std::uint64_t m = 0;
        for (int k = 0; k < 3; ++k)
            m |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(group[k], blocks_[k])))) << (16 * k);
        return m & (m >> 1) & (m >> 2) & 0x249249249249ULL;  // all three bytes of the pixel
    }

private:
    __m128i blocks_[3] = {};
};

inline void loadGroup(const TPixelBGR* p, __m128i (&group)[3]) {
    for (int k = 0; k < 3; ++k)
        group[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reinterpret_cast<const std::uint8_t*>(p) + 16 * k));
}
#endif

// change(pixel) for every pixel of the buffer that may be one of the colours; the others are
// certainly none of them.
template <std::size_t N, class Change>
void changeColours(TFastBMP& buffer, const TPixelBGR (&colours)[N], const Change& change) {
#if defined(__SSE2__)
    GroupPattern patterns[N];
    for (std::size_t i = 0; i < N; ++i) patterns[i] = GroupPattern(colours[i]);
#endif
    for (std::int32_t y = 0; y < buffer.Height; ++y) {
        TPixelBGR* p = buffer.Rows[std::size_t(y)];
        std::int32_t x = 0;
#if defined(__SSE2__)
        for (; x + kGroup <= buffer.Width; x += kGroup) {
            __m128i group[3];
            loadGroup(p + x, group);
            std::uint64_t any = 0;
            for (const GroupPattern& pattern : patterns) any |= pattern.matches(group);
            if (any == 0) continue;
            for (std::int32_t i = x; i < x + kGroup; ++i) change(p[i]);
        }
#endif
        for (; x < buffer.Width; ++x) change(p[x]);
    }
}

}  // namespace

void SwapColors(TFastBMP& buffer, TColor color1, TColor color2) {
    if (buffer.Empty()) return;
    const TPixelBGR c1 = ColorToPixel(color1), c2 = ColorToPixel(color2);
    changeColours(buffer, {c1, c2}, [&](TPixelBGR& p) {
        if (p == c1) p = c2;
        else if (p == c2) p = c1;
    });
}

void ReplaceColor(TFastBMP& buffer, TColor oldColor, TColor newColor) {
    if (buffer.Empty()) return;
    const TPixelBGR from = ColorToPixel(oldColor), to = ColorToPixel(newColor);
    changeColours(buffer, {from}, [&](TPixelBGR& p) {
        if (p == from) p = to;
    });
}

}  // namespace grabwell
