#include "gif/gif_reduce.h"

#include <cstring>
#include <new>

#include "base/parallel_rows.h"

#include "gif/gif_color_lookup.h"
#include "gif/gif_exception.h"
#include "gif/gif_pixel_runs.h"
#include "gif/gif_quantizer.h"
#include "platform/palettes.h"

namespace grabwell {

namespace {
constexpr int kOctreeColors = 236;
constexpr int kPaletteSize = 256;

// Walks the pixels of a 24-bit bitmap and stores the lookup's index for each, without passing
// on any error. Rows alternate direction: the first left to right, the next right to left. The
// order matters: the fast lookup's cells keep the answer of the first colour that reached them.
// A pixel that repeats the one before it in the walk gets its index without a lookup.
class TDitherEngine {
    // The 24-bit pixels at p and q have one colour.
    static bool same(const std::uint8_t* p, const std::uint8_t* q) { return p[0] == q[0] && p[1] == q[1] && p[2] == q[2]; }

public:
    // Rows of `width` indices at target; each finished row is published when `ready` is given
    // (every few rows, and the last).
    template <class TLookup>
    static void Walk(const Bitmap& source, std::uint8_t* target, TLookup& lookup, PixelsReady* ready) {
        const int width = source.width();
        for (int y = 0; y < source.height(); ++y) {
            if (ready && (y & 7) == 0 && y > 0) ready->Publish(std::size_t(y) * std::size_t(width));
            const std::uint8_t* src = source.row(y);
            std::uint8_t* dst = target + std::size_t(y) * std::size_t(width);
            if ((y & 1) == 0) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* p = src + 3 * x;
                    const std::uint8_t index = lookup.LookupInline(p[2], p[1], p[0]);
                    dst[x] = index;
                    if (x + 1 < width && same(p, p + 3)) {
                        const int n = int(repeatsOfPixel24(p, std::size_t(width - x - 1)));
                        std::memset(dst + x + 1, index, std::size_t(n));
                        x += n;
                    }
                }
            } else {
                for (int x = width - 1; x >= 0; --x) {
                    const std::uint8_t* p = src + 3 * x;
                    const std::uint8_t index = lookup.LookupInline(p[2], p[1], p[0]);
                    dst[x] = index;
                    if (x > 0 && same(p, p - 3)) {
                        const int n = int(repeatsOfPixel24Before(p, std::size_t(x)));
                        std::memset(dst + x - n, index, std::size_t(n));
                        x -= n;
                    }
                }
            }
        }
        if (ready) ready->Publish(std::size_t(source.height()) * std::size_t(width));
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

std::vector<Rgb> octreeSystemPalette(const Bitmap& source) {
    TColorQuantizer quantizer(kOctreeColors, 8);
    if (source.storageFormat() == PixelFormat::Bits32) quantizer.AddBitmap32(source);
    else quantizer.AddBitmap24(source);
    const std::vector<Rgb> colours = quantizer.ColorTable();
    const auto& system = systemDefaultPalette();
    std::vector<Rgb> palette(kPaletteSize);
    for (int i = 0; i < 10; ++i) palette[std::size_t(i)] = system[std::size_t(i)];
    for (int i = 0; i < kOctreeColors; ++i)
        palette[std::size_t(10 + i)] = std::size_t(i) < colours.size() ? colours[std::size_t(i)] : palette[0];
    for (int i = 10; i < 20; ++i) palette[std::size_t(236 + i)] = system[std::size_t(i)];
    return palette;
}

std::vector<Rgb> reductionPalette(Bitmap& source, int paletteMode, int diffusionMode) {
    if (paletteMode != 6 && paletteMode != 8) throw GIFException("Unsupported palette mode");
    if (diffusionMode != 0) throw GIFException("Unsupported diffusion mode");
    if (paletteMode == 8 && source.storageFormat() == PixelFormat::Bits32 &&
        std::int64_t(source.width()) * source.height() >= kSideBySidePixels && ParallelThreads() > 1) {
        // The octree reads the 32-bit pixels while their 24-bit copy is made beside it.
        Bitmap source24;
        std::vector<Rgb> palette;
        RunSideBySide([&] { palette = octreeSystemPalette(source); },
                      [&] { source24 = source.convertedTo(PixelFormat::Bits24); });
        source = std::move(source24);
        return palette;
    }
    source.setPixelFormat(PixelFormat::Bits24);
    return paletteMode == 8 ? octreeSystemPalette(source) : webCubePalette();
}

void mapToPalette(const Bitmap& source24, int paletteMode, const std::vector<Rgb>& palette, std::uint8_t* target,
                  PixelsReady* ready) {
    if (paletteMode == 8) {
        TFastColorLookup lookup(palette);
        TDitherEngine::Walk(source24, target, lookup, ready);
    } else {
        CubeColorLookup lookup;
        TDitherEngine::Walk(source24, target, lookup, ready);
    }
}

ReducedBitmap reduceColors(Bitmap& source, int paletteMode, int diffusionMode) {
    const std::vector<Rgb> palette = reductionPalette(source, paletteMode, diffusionMode);
    if (palette.empty()) return {};
    TDIBWriter writer(source.width(), source.height(), PixelFormat::Bits8);
    mapToPalette(source, paletteMode, palette, writer.Row(0));
    return writer.Finish(palette);
}

}  // namespace grabwell
