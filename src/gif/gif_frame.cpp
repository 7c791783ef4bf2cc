#include "gif/gif_frame.h"

#include <array>
#include <utility>

#include "gif/gif_exception.h"
#include "gif/gif_image.h"
#include "gif/gif_render.h"
#include "platform/pixel_format.h"

namespace grabwell {

namespace {
struct UseCount {
    std::uint64_t Count;
    int Index;
};

// Largest count first. The order of equal counts follows from this exact quicksort.
void sortByUse(std::vector<UseCount>& pairs, int lo, int hi) {
    int i;
    do {
        i = lo;
        int j = hi;
        const std::uint64_t pivot = pairs[std::size_t((lo + hi) / 2)].Count;
        do {
            while (pairs[std::size_t(i)].Count > pivot) ++i;
            while (pairs[std::size_t(j)].Count < pivot) --j;
            if (i <= j) {
                std::swap(pairs[std::size_t(i)], pairs[std::size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j) sortByUse(pairs, lo, j);
        lo = i;
    } while (i < hi);
}
}  // namespace

void TGIFHeader::Clear() { *this = TGIFHeader(Image()); }

void TGIFSubImage::SetTransparent(bool on, std::uint8_t index) {
    transparent_ = on;
    transparentIndex_ = index;
}

void TGIFSubImage::AddExtension(std::unique_ptr<TGIFExtension> extension) {
    if (auto* gce = dynamic_cast<TGIFGraphicControlExtension*>(extension.get())) {
        if (!gce_) gce_ = gce;
        if (gce->Transparent()) SetTransparent(true, gce->TransparentColorIndex());
    }
    Extensions.push_back(std::move(extension));
}

const TGIFColorMap& TGIFSubImage::ActiveColorMap() const {
    if (!ColorMap.Empty()) return ColorMap;
    if (Image() && !Image()->Header().ColorMap.Empty()) return Image()->Header().ColorMap;
    throw GIFException("No global or local color table defined");
}

void TGIFSubImage::CompactColorMapByUse() {
    const int n = ColorMap.Count();
    if (n < 2) return;
    ColorMap.SetSorted(true);
    std::array<std::uint64_t, 256> uses{};
    for (const auto p : Data) ++uses[p];
    std::vector<UseCount> pairs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pairs[std::size_t(i)] = {uses[std::size_t(i)], i};
    sortByUse(pairs, 0, n - 1);

    bool unchanged = true;
    for (int i = 0; i < n; ++i) unchanged = unchanged && pairs[std::size_t(i)].Index == i;
    if (unchanged) return;

    std::array<std::uint8_t, 256> newIndex;
    for (int i = 0; i < 256; ++i) newIndex[std::size_t(i)] = std::uint8_t(i);  // pixels beyond the map stay
    for (int i = 0; i < n; ++i) newIndex[std::size_t(pairs[std::size_t(i)].Index)] = std::uint8_t(i);
    for (auto& p : Data) p = newIndex[p];
    if (gce_) gce_->SetTransparentColorIndex(newIndex[gce_->TransparentColorIndex()]);
    if (transparent_) transparentIndex_ = newIndex[transparentIndex_];

    std::vector<Rgb> old(ColorMap.Colors().begin(), ColorMap.Colors().end());
    int used = n;
    for (int i = 0; i < n; ++i) {
        ColorMap.SetColor(i, old[std::size_t(pairs[std::size_t(i)].Index)]);
        if (used == n && pairs[std::size_t(i)].Count == 0) used = i;
    }
    ColorMap.Truncate(used);
}

void TGIFSubImage::ApplyTransparencyMask(const Bitmap& mask) {
    CompactColorMapByUse();
    const int n = ColorMap.Count();
    if (n < 1 || n > 255) return;
    const int transparentIndex = ColorMap.Add(Rgb{0, 0, 0});
    bool any = false;
    const int width = std::min(Width(), mask.width()), height = std::min(Height(), mask.height());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* bits = mask.row(y);
        std::uint8_t* row = Data.data() + std::size_t(y) * std::size_t(Width());
        for (int x = 0; x < width; ++x) {
            if (bits[x >> 3] & (0x80 >> (x & 7))) {
                row[x] = std::uint8_t(transparentIndex);
                any = true;
            }
        }
    }
    if (!any) {
        ColorMap.Delete(transparentIndex);
        return;
    }
    auto gce = std::make_unique<TGIFGraphicControlExtension>(Image());
    gce->SetTransparent(true);
    gce->SetTransparentColorIndex(std::uint8_t(transparentIndex));
    AddExtension(std::move(gce));
}

Bitmap TGIFSubImage::MakeBitmap() const {
    if (Empty()) return {};
    const TGIFColorMap& map = ActiveColorMap();
    // Bits 9 and 10 of the render flags together ask for dithering on screens of 8 bits or fewer.
    const std::uint16_t flags = Image() ? Image()->RenderFlags() : TGIFImage::kDefaultRenderFlags;
    const bool dither = screenBitsPerPixel() <= 8 && (flags & 0x0600) == 0x0600;
    return dither ? cubeDitheredBitmap(Data.data(), Width(), Height(), map.Colors())
                  : indexedBitmap(Data.data(), Width(), Height(), map.Colors());
}

Bitmap TGIFSubImage::GetMask() const {
    Bitmap mask(Width(), Height(), PixelFormat::Bits1);
    mask.fill(clBlack);
    if (!transparent_ || Empty()) return mask;
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* row = Data.data() + std::size_t(y) * std::size_t(Width());
        std::uint8_t* bits = mask.row(y);
        for (int x = 0; x < Width(); ++x)
            if (row[x] == transparentIndex_) bits[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
    }
    return mask;
}

}  // namespace grabwell
