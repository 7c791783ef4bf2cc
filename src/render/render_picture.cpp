#include "render/render_picture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/rounding.h"
#include "render/colour_depth.h"
#include "render/fast_bmp.h"
#include "render/fast_draw.h"
#include "render/fast_rgb.h"
#include "render/fx_colors.h"
#include "render/fx_filters.h"
#include "render/fx_geometry.h"
#include "render/fx_tone.h"

namespace grabwell {

namespace {

// A buffer whose memory could not be had comes back empty; carrying on would show a blank or
// half-drawn picture, so the render fails instead and the previous picture stays.
void requireSize(const TFastBMP& buffer, long long width, long long height) {
    if (width > 0 && height > 0 && (buffer.Width != width || buffer.Height != height)) throw std::bad_alloc();
}

// Options under which every pixel comes through as it is: no effect, no turn, no frame and the
// source's own size.
bool keepsEveryPixel(const PictureOptions& o, const Bitmap& source, const DisplayedSize& size) {
    return size.frame == 0 && size.width == source.width() && size.height == source.height() && !source.empty() &&
           o.brightness == 0 && o.contrast == 0 && o.saturation == 0 && o.red == 0 && o.green == 0 && o.blue == 0 &&
           o.rotation == 0 && !o.flipVertical && !o.flipHorizontal && !o.emboss && !o.swapColors &&
           !o.substituteColor && !o.sharpen && !o.grayScale && !o.invert;
}

// What the work buffers would do for such options (load as 24-bit rows, copy at the same size,
// draw at the origin, covering the white fill and the outline), one row at a time: the same
// bytes without two picture-sized buffers, the bulk of a plain capture on a large screen.
void copyRowByRow(const Bitmap& source, Bitmap& next) {
    std::vector<std::uint8_t> line(std::size_t(source.width()) * 3);
    for (int y = 0; y < source.height(); ++y) {
        source.readRowBgr24(y, line.data());
        next.drawBgr24(0, y, line.data(), source.width(), 1, source.width() * 3);
    }
}

// Row by row only where drawing a row needs no colour matching set up per call.
bool drawsRowsDirectly(const Bitmap& next) {
    const PixelFormat pf = next.storageFormat();
    return pf == PixelFormat::Bits32 || pf == PixelFormat::Bits24 || pf == PixelFormat::Bits16 || pf == PixelFormat::Bits15;
}

}  // namespace

DisplayedSize displayedSizeFor(const Bitmap& source, const PictureOptions& options, bool explicitSize, int width,
                               int height) {
    // The frame scroll bar cannot leave its range; anything else is a caller's mistake that would
    // otherwise ask for absurd sizes.
    if (!kFrameRange.contains(options.frame)) throw std::invalid_argument("frame width outside 0..20");
    const long long f = options.frame;
    long long w, h;
    if (explicitSize) {
        w = width;
        h = height;
    } else {
        const long double percent = options.resize;
        w = RoundHalfEvenExtended((static_cast<long double>(width) / 100) * percent);
        h = RoundHalfEvenExtended((static_cast<long double>(height) / 100) * percent);
    }
    // A negative size has no picture to show.
    w = std::max(w, 0LL) + 2 * f;
    h = std::max(h, 0LL) + 2 * f;
    // The product is taken in 64 bits: a 32-bit one wraps for huge sizes and would let them past.
    if (w > INT_MAX || h > INT_MAX || w * h > kDisplayedPixelLimit) {
        w = source.width() + 2 * f;
        h = source.height() + 2 * f;
        if (w > INT_MAX || h > INT_MAX) throw std::length_error("the picture is too large to show");
    }
    return {int(w), int(h), int(f)};
}

RenderResult RenderPicture(const Bitmap& source, const PictureOptions& options, bool explicitSize, int width,
                           int height, Bitmap& displayed) {
    RenderResult result;
    const DisplayedSize size = displayedSizeFor(source, options, explicitSize, width, height);
    const int W = size.width, H = size.height, f = size.frame;

    // The new picture is built aside and replaces the displayed one only when every step has
    // worked, so a failed render leaves the previous picture. Every pixel of it is drawn below
    // (the frame outlines cover the border up to the picture area, the picture area is drawn
    // whole), so its pixels need no first value.
    Bitmap next(W, H, PixelFormat::Device, Bitmap::Uninitialised{});
    prepareForRendering(next);
    next.setTransparent(displayed.transparent());
    next.setTransparentColor(displayed.transparentColor());

    if (keepsEveryPixel(options, source, size) && drawsRowsDirectly(next)) {
        copyRowByRow(source, next);
        result.rotation = 0;
    } else {
        for (int i = 0; i <= f; ++i) next.frameRect(i, i, W - i, H - i, options.frameColor);

        const TPixelBGR white = ColorToPixel(clWhite);
        // Held through pointers so that the rotated picture can take the work buffer's place
        // without a copy: the same pixels, padding included, with one buffer less alive.
        auto work = std::make_unique<TFastBMP>();
        TFastBMP output;
        output.SetSize(W - 2 * f, H - 2 * f);
        requireSize(output, W - 2 * f, H - 2 * f);
        FillRect(output, 0, 0, W - 2 * f, H - 2 * f, white);
        work->LoadFromHandle(source);
        requireSize(*work, source.width(), source.height());

        if (options.brightness != 0) Brightness(*work, options.brightness);
        if (options.contrast != 0) Contrast(*work, options.contrast);
        if (options.saturation != 0) Saturation(*work, options.saturation + 255);
        if (options.red != 0 || options.green != 0 || options.blue != 0)
            ShiftColors(*work, options.red, options.green, options.blue);

        result.rotation = options.rotation;
        if (options.rotation != 0) {
            result.rotation = SnapRotation(options.rotation);
            const long double angle = result.rotation;
            auto rotation = std::make_unique<TFastBMP>();
            SizeForRotation(*work, *rotation, angle);
            if (rotation->Empty() && !work->Empty()) throw std::bad_alloc();
            FillRect(*rotation, 0, 0, rotation->Width, rotation->Height, white);
            Rotate(*work, *rotation, rotation->Width / 2, rotation->Height / 2, angle);
            work = std::move(rotation);  // frees the unrotated buffer
        }

        if (options.flipVertical) FlipVertical(*work);
        if (options.flipHorizontal) FlipHorizontal(*work);
        if (options.emboss) Emboss(*work);
        if (options.swapColors) SwapColors(*work, options.color1, options.color2);
        if (options.substituteColor) ReplaceColor(*work, options.color1, options.color2);
        if (options.sharpen) Convolve3x3(*work, SharpenKernel);
        if (options.grayScale) GrayScale(*work);
        if (options.invert) Invert(*work);

        work->ResizeBilinearTo(output);
        output.Draw(next, f, f);
    }

    reduceColourDepth(next, options.colorDepth);
    displayed = std::move(next);
    return result;
}

}  // namespace grabwell
