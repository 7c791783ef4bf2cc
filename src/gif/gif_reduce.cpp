#include "gif/gif_reduce.h"

#include <new>

#include "gif/gif_color_lookup.h"
#include "gif/gif_exception.h"
#include "gif/gif_quantizer.h"
#include "platform/palettes.h"

namespace grabwell {

namespace {
constexpr int kOctreeColors = 236;
constexpr int kPaletteSize = 256;

// Walks the pixels of a 24-bit bitmap and stores the lookup's index for each, without passing
// on any error. Rows alternate direction: the first left to right, the next right to left. The
// order matters: the fast lookup's cells keep the answer of the first colour that reached them.
class TDitherEngine {
public:
    template <class TLookup>
    static void Walk(const Bitmap& source, TDIBWriter& target, TLookup& lookup) {
        const int width = source.width();
        for (int y = 0; y < source.height(); ++y) {
            const std::uint8_t* src = source.row(y);
            std::uint8_t* dst = target.Row(y);
            if ((y & 1) == 0) {
                for (int x = 0; x < width; ++x) dst[x] = lookup.LookupInline(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            } else {
                for (int x = width - 1; x >= 0; --x)
                    dst[x] = lookup.LookupInline(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            }
        }
    }
};
}  // namespace

TDIBWriter::TDIBWriter(int width, int height, PixelFormat format) {
    if (format != PixelFormat::Bits8 && format != PixelFormat::Bits24) throw GIFException("Unsupported PixelFormat");
    if (width <= 0 || height <= 0) throw GIFException("Invalid image dimensions");
    rowBytes_ = std::size_t(width) * (format == PixelFormat::Bits8 ? 1 : 3);
    try {
        bitmap_.Pixels.resizeForOverwrite(rowBytes_ * std::size_t(height));  // the walk writes every row
    } catch (const std::bad_alloc&) {
        throw GIFOutOfMemory();
    }
    if (bitmap_.Pixels.data() == nullptr) throw GIFException("Image has no DIB");
    bitmap_.Width = width;
    bitmap_.Height = height;
}

ReducedBitmap TDIBWriter::Finish(std::vector<Rgb> colorTable) {
    colorTable.resize(kPaletteSize);  // the rest of the table is zero
    bitmap_.ColorTable = std::move(colorTable);
    return std::move(bitmap_);
}

std::vector<Rgb> octreeSystemPalette(const Bitmap& source24) {
    TColorQuantizer quantizer(kOctreeColors, 8);
    quantizer.AddBitmap24(source24);
    const std::vector<Rgb> colours = quantizer.ColorTable();
    const auto& system = systemDefaultPalette();
    std::vector<Rgb> palette(kPaletteSize);
    for (int i = 0; i < 10; ++i) palette[std::size_t(i)] = system[std::size_t(i)];
    for (int i = 0; i < kOctreeColors; ++i)
        palette[std::size_t(10 + i)] = std::size_t(i) < colours.size() ? colours[std::size_t(i)] : palette[0];
    for (int i = 10; i < 20; ++i) palette[std::size_t(236 + i)] = system[std::size_t(i)];
    return palette;
}

ReducedBitmap reduceColors(Bitmap& source, int paletteMode, int diffusionMode) {
    if (paletteMode != 6 && paletteMode != 8) throw GIFException("Unsupported palette mode");
    if (diffusionMode != 0) throw GIFException("Unsupported diffusion mode");
    source.setPixelFormat(PixelFormat::Bits24);
    const std::vector<Rgb> palette = paletteMode == 8 ? octreeSystemPalette(source) : webCubePalette();
    if (palette.empty()) return {};
    TDIBWriter writer(source.width(), source.height(), PixelFormat::Bits8);
    if (paletteMode == 8) {
        TFastColorLookup lookup(palette);
        TDitherEngine::Walk(source, writer, lookup);
    } else {
        CubeColorLookup lookup;
        TDitherEngine::Walk(source, writer, lookup);
    }
    return writer.Finish(palette);
}

}  // namespace grabwell
