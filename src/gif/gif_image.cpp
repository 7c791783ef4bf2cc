// TGIFImage: making a frame from a bitmap, and the bitmap of a loaded image.
#include "gif/gif_image.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "base/at_exit.h"
#include "base/parallel_rows.h"

#include "gif/gif_reduce.h"
#include "platform/pixel_format.h"

namespace grabwell {

namespace {
constexpr int kMaxGifSide = 65535;  // the descriptor holds 16-bit sizes

bool isIndexedFormat(PixelFormat pf) {
    return pf == PixelFormat::Bits1 || pf == PixelFormat::Bits4 || pf == PixelFormat::Bits8;
}

// Palette and pixels of a 1, 4 or 8-bit bitmap, taken as they are.
void importIndexed(TGIFSubImage& frame, const Bitmap& bitmap) {
    frame.ColorMap.Assign(bitmap.colorTable());
    const int width = bitmap.width(), bits = bitmap.bitsPerPixel();
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* src = bitmap.row(y);
        std::uint8_t* dst = frame.Data.data() + std::size_t(y) * std::size_t(width);
        if (bits == 8) {
            std::memcpy(dst, src, std::size_t(width));
        } else if (bits == 4) {
            for (int x = 0; x < width; ++x) dst[x] = std::uint8_t((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
        } else {
            for (int x = 0; x < width; ++x) dst[x] = std::uint8_t((src[x >> 3] >> (7 - (x & 7))) & 1);
        }
    }
}
}  // namespace

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

void TGIFImage::Warning(const std::string& message) const {
    if (onWarning_) onWarning_(message);
}

void TGIFImage::Clear() {
    images_.clear();
    header_.Clear();
}

std::unique_ptr<TGIFSubImage> TGIFImage::startFrame(const Bitmap& bitmap) {
    Clear();
    auto frame = std::make_unique<TGIFSubImage>(this);
    if (bitmap.empty()) return frame;
    if (bitmap.width() > kMaxGifSide || bitmap.height() > kMaxGifSide) throw GIFException("Invalid image dimensions");
    frame->Descriptor.Width = std::uint16_t(bitmap.width());
    frame->Descriptor.Height = std::uint16_t(bitmap.height());
    header_.Width = std::max(header_.Width, frame->Descriptor.Width);
    header_.Height = std::max(header_.Height, frame->Descriptor.Height);
    return frame;
}

void TGIFImage::Assign(Bitmap& bitmap) {
    auto frame = startFrame(bitmap);
    if (!bitmap.empty()) {
        if (isIndexedFormat(bitmap.pixelFormat())) {
            frame->Data.resizeForOverwrite(std::size_t(bitmap.width()) * std::size_t(bitmap.height()));
            importIndexed(*frame, bitmap);
        } else {
            ReducedBitmap reduced = reduceColors(bitmap, paletteMode_, diffusionMode_);
            if (!reduced.Empty()) {
                frame->ColorMap.Assign(reduced.ColorTable);
                frame->Data = std::move(reduced.Pixels);
            }
        }
        if (bitmap.transparent() && !frame->Data.empty()) frame->ApplyTransparencyMask(bitmap.mask());
    }
    images_.push_back(std::move(frame));
}

std::vector<std::uint8_t> TGIFImage::AssignAndSave(Bitmap& bitmap) {
    // Made one step after the other: an indexed picture is taken as it is, a transparent one is
    // marked after its mapping, and a small one or a machine of one core gains nothing.
    if (bitmap.empty() || isIndexedFormat(bitmap.pixelFormat()) || bitmap.transparent() ||
        std::int64_t(bitmap.width()) * bitmap.height() < kSideBySidePixels || ParallelThreads() < 2) {
        Assign(bitmap);
        return SaveToBytes();
    }
    auto frame = startFrame(bitmap);
    const std::vector<Rgb> palette = reductionPalette(bitmap, paletteMode_, diffusionMode_);
    if (palette.empty()) {
        images_.push_back(std::move(frame));
        return SaveToBytes();
    }
    try {
        frame->Data.resizeForOverwrite(std::size_t(bitmap.width()) * std::size_t(bitmap.height()));
    } catch (const std::bad_alloc&) {
        throw GIFOutOfMemory();
    }
    std::vector<Rgb> table = palette;
    table.resize(256);  // as a reduced bitmap's table: the rest is zero
    frame->ColorMap.Assign(table);
    std::uint8_t* const target = frame->Data.data();
    images_.push_back(std::move(frame));

    PixelsReady ready;
    std::vector<std::uint8_t> bytes;
    pendingPixels_ = &ready;
    const AtExit noLongerPending{[this] { pendingPixels_ = nullptr; }};
    RunSideBySide(
        [&] {
            try {
                mapToPalette(bitmap, paletteMode_, palette, target, &ready);
            } catch (...) {
                ready.Publish(std::numeric_limits<std::size_t>::max());  // the encoder must not wait for ever
                throw;
            }
        },
        [&] { bytes = SaveToBytes(); });
    return bytes;
}

Bitmap TGIFImage::GetBitmap() {
    if (images_.empty()) return {};
    TGIFSubImage& first = *images_.front();
    const int screenWidth = header_.Width, screenHeight = header_.Height;
    // A file without a logical screen size shows its first frame alone rather than nothing.
    if ((first.Width() == screenWidth && first.Height() == screenHeight) || screenWidth == 0 || screenHeight == 0)
        return first.MakeBitmap();

    if (std::uint64_t(screenWidth) * std::uint64_t(screenHeight) > limits_.MaxFramePixels)
        throw GIFException("GIF image too large (" + std::to_string(screenWidth) + " x " +
                           std::to_string(screenHeight) + " pixels)");
    const Bitmap frameBitmap = first.MakeBitmap();
    Bitmap screen(screenWidth, screenHeight, PixelFormat::Device);
    const TGIFColorMap& palette =
        header_.ColorMap.Empty() ? static_cast<const TGIFColorMap&>(first.ColorMap) : header_.ColorMap;
    if (screen.bitsPerPixel() <= 8 && !palette.Empty()) {
        std::vector<Rgb> table(palette.Colors().begin(), palette.Colors().end());
        table.resize(std::size_t(1) << screen.bitsPerPixel());
        screen.setColorTable(std::move(table));
    }
    screen.fill(clWhite);
    screen.draw(first.Descriptor.Left, first.Descriptor.Top, frameBitmap);
    return screen;
}

}  // namespace grabwell
