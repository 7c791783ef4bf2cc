#include "render/render_picture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/parallel_rows.h"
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

// Options under which the picture area is the source at its own size and every step either
// changes each pixel by itself alone (the tone and colour steps) or moves whole rows and columns
// (the flips): no turn, no emboss, no sharpen. Each pixel's steps then give the same colour in
// any order with the moves, so the picture can be made a band of rows at a time, straight from
// the source into the displayed picture: the same bytes without picture-sized work buffers.
bool worksBandByBand(const PictureOptions& o, const Bitmap& source, const DisplayedSize& size) {
    return !source.empty() && size.width - 2 * size.frame == source.width() &&
           size.height - 2 * size.frame == source.height() && o.rotation == 0 && !o.emboss && !o.sharpen;
}

// Row by row only where drawing rows into a picture stored in pf needs no colour matching set up
// per call.
bool drawsRowsDirectly(PixelFormat pf) {
    return pf == PixelFormat::Bits32 || pf == PixelFormat::Bits24 || pf == PixelFormat::Bits16 || pf == PixelFormat::Bits15;
}

// The steps that change each pixel by itself, in the pipeline's order, with the saturation
// table worked out once for all bands. Where the picture turns, embosses or sharpens, those steps
// stand between three runs of them: the tones, the colour swaps, and grey with inversion.
class PixelSteps {
public:
    enum class Run { Tones, Swaps, GreyAndInvert };

    explicit PixelSteps(const PictureOptions& o) : o_(o) {
        if (o.brightness != 0 || o.contrast != 0) tones_.emplace(o.brightness, o.contrast);
        if (o.saturation != 0) saturation_.emplace(o.saturation + 255);
    }
    // A step of the run is asked for.
    static bool asked(const PictureOptions& o, Run run) {
        switch (run) {
            case Run::Tones:
                return o.brightness != 0 || o.contrast != 0 || o.saturation != 0 || o.red != 0 || o.green != 0 ||
                       o.blue != 0;
            case Run::Swaps: return o.swapColors || o.substituteColor;
            case Run::GreyAndInvert: return o.grayScale || o.invert;
        }
        return false;
    }
    bool asks(Run run) const { return asked(o_, run); }
    // None of the steps is asked for.
    static bool none(const PictureOptions& o) {
        return !asked(o, Run::Tones) && !asked(o, Run::Swaps) && !asked(o, Run::GreyAndInvert);
    }
    void apply(TFastBMP& b, Run run) const {
        switch (run) {
            case Run::Tones:
                if (tones_) tones_->Apply(b);
                if (saturation_) saturation_->Apply(b);
                if (o_.red != 0 || o_.green != 0 || o_.blue != 0) ShiftColors(b, o_.red, o_.green, o_.blue);
                break;
            case Run::Swaps:
                if (o_.swapColors) SwapColors(b, o_.color1, o_.color2);
                if (o_.substituteColor) ReplaceColor(b, o_.color1, o_.color2);
                break;
            case Run::GreyAndInvert:
                if (o_.grayScale) GrayScale(b, o_.invert);
                else if (o_.invert) Invert(b);
                break;
        }
    }
    void apply(TFastBMP& b) const {
        apply(b, Run::Tones);
        apply(b, Run::Swaps);
        apply(b, Run::GreyAndInvert);
    }

private:
    const PictureOptions& o_;
    std::optional<ToneTable> tones_;
    std::optional<SaturationTable> saturation_;
};

// No step changes or moves a pixel: the picture area is the source as it is.
bool leavesPixelsAlone(const PictureOptions& o) { return PixelSteps::none(o) && !o.flipHorizontal && !o.flipVertical; }

// Bands small enough to stay in the cache between the steps.
constexpr std::int32_t kBandRows = 16;

// each(band, y0, rows) for the bands of rows [0, height), split over the cores; the bands of
// one part of the loop share one band buffer. Only for bands that are independent of each other.
template <class Each>
void forEachBand(std::int32_t height, const Each& each) {
    const std::int64_t bands = (std::int64_t(height) + kBandRows - 1) / kBandRows;
    ParallelRows(bands, 8, [&](std::int64_t firstBand, std::int64_t lastBand) {
        TFastBMP band;
        for (std::int64_t b = firstBand; b < lastBand; ++b) {
            const std::int32_t y0 = std::int32_t(b * kBandRows);
            each(band, y0, std::min(kBandRows, height - y0));
        }
    });
}

// One run of the steps over a whole work buffer in place, a band of rows at a time so that each
// step finds the band in the cache.
void applyInBands(TFastBMP& work, const PixelSteps& steps, PixelSteps::Run run) {
    if (!steps.asks(run)) return;
    forEachBand(work.Height, [&](TFastBMP& band, std::int32_t y0, std::int32_t rows) {
        band.ShowRowsOf(work, y0, rows);
        steps.apply(band, run);
    });
}

void renderBandByBand(const Bitmap& source, const PictureOptions& o, int f, Bitmap& next) {
    const int w = source.width(), h = source.height();
    const PixelSteps steps(o);
    // Each band reads its own source rows and writes its own rows of the displayed picture.
    forEachBand(h, [&](TFastBMP& band, int y0, int rows) {
        band.SetSizeUncleared(w, rows);  // every pixel is read in below
        requireSize(band, w, rows);
        for (int k = 0; k < rows; ++k) source.readRowBgr24(y0 + k, band.Bits + std::size_t(k) * band.RowSize);
        steps.apply(band);
        if (o.flipHorizontal) FlipHorizontal(band);
        if (o.flipVertical) {
            for (int k = 0; k < rows; ++k)
                next.drawBgr24(f, f + h - 1 - (y0 + k), band.Bits + std::size_t(k) * band.RowSize, w, 1, band.RowSize);
        } else {
            next.drawBgr24(f, f + y0, band.Bits, w, rows, band.RowSize);
        }
    });
}

// The format the picture ends in when drawing into it straight gives the very bytes that drawing
// into the device format and converting afterwards gives: the device format holds every colour
// exactly (24 or 32 bits) and the colour depth asks for one without a colour table. Otherwise
// Device, and the conversion follows the drawing.
PixelFormat drawnFormat(int colorDepth) {
    const PixelFormat device = concreteFormat(PixelFormat::Device);
    const PixelFormat target = colourDepthFormat(colorDepth);
    const bool exactDevice = device == PixelFormat::Bits24 || device == PixelFormat::Bits32;
    const bool direct = target == PixelFormat::Bits15 || target == PixelFormat::Bits16 ||
                        target == PixelFormat::Bits24 || target == PixelFormat::Bits32;
    return exactDevice && direct ? target : PixelFormat::Device;
}

// The bilinear resampling writes every pixel of its target except from a one-column source
// enlarged, which takes the nearest-pixel path.
bool resamplingCoversEveryPixel(const TFastBMP& from, const TFastBMP& to) {
    return !from.Empty() && (from.Width > 1 || (from.Width == to.Width && from.Height == to.Height));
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

namespace {

// The render itself. doneWith is the source again when the caller needs it no more: its pixels
// may then become the work buffer.
RenderResult render(const Bitmap& source, Bitmap* doneWith, const PictureOptions& options, bool explicitSize,
                    int width, int height, Bitmap& displayed) {
    RenderResult result;
    const DisplayedSize size = displayedSizeFor(source, options, explicitSize, width, height);
    const int W = size.width, H = size.height, f = size.frame;
    const int areaW = W - 2 * f, areaH = H - 2 * f;

    // The new picture is built aside and replaces the displayed one only when every step has
    // worked, so a failed render leaves the previous picture. Every pixel of it is drawn (the
    // frame outlines cover the border up to the picture area, the picture area is drawn whole
    // over them), so its pixels need no first value. It is made when its pixels are due, after
    // the steps: it can then take the memory of a work buffer they let go.
    const PixelFormat drawn = drawnFormat(options.colorDepth);
    Bitmap next;
    const auto makeNext = [&] {
        next = Bitmap(W, H, drawn, Bitmap::Uninitialised{});
        if (drawn == PixelFormat::Device) prepareForRendering(next);
        next.setTransparent(displayed.transparent());
        next.setTransparentColor(displayed.transparentColor());
        for (int i = 0; i <= f; ++i) next.frameRect(i, i, W - i, H - i, options.frameColor);
    };

    result.rotation = options.rotation;
    if (worksBandByBand(options, source, size) && drawsRowsDirectly(concreteFormat(drawn))) {
        if (doneWith && doneWith != &displayed && f == 0 && leavesPixelsAlone(options) &&
            source.copiesWholeInto(W, H, drawn)) {
            // A capture with the options untouched whose caller is done with it: its rows would
            // be copied as they are into a new picture of its own size, which takes its memory
            // instead. No block is mapped and faulted in, and nothing is copied.
            next = std::move(*doneWith);
            next.setPixelFormat(drawn);  // the same storage: the flag only
            next.clearFourthBytes();
            next.setTransparent(displayed.transparent());
            next.setTransparentColor(displayed.transparentColor());
        } else {
            makeNext();
            // A capture with the options untouched: its rows are copied as they are where it can be.
            if (!leavesPixelsAlone(options) || !next.drawSameLayout(f, f, source))
                renderBandByBand(source, options, f, next);
        }
    } else {
        const TPixelBGR white = ColorToPixel(clWhite);
        const int sourceW = source.width(), sourceH = source.height();
        // Held through pointers so that the rotated picture can take the work buffer's place
        // without a copy: the same pixels, padding included, with one buffer less alive.
        auto work = std::make_unique<TFastBMP>();
        if (doneWith) work->LoadFromHandle(std::move(*doneWith));
        else work->LoadFromHandle(source);
        requireSize(*work, sourceW, sourceH);

        const PixelSteps steps(options);
        applyInBands(*work, steps, PixelSteps::Run::Tones);

        if (options.rotation != 0) {
            result.rotation = SnapRotation(options.rotation);
            const long double angle = result.rotation;
            auto rotation = std::make_unique<TFastBMP>();
            SizeForRotation(*work, *rotation, angle, false);  // filled white next
            if (rotation->Empty() && !work->Empty()) throw std::bad_alloc();
            FillRect(*rotation, 0, 0, rotation->Width, rotation->Height, white);
            // The flips that follow the turn are made as it writes: the corners are all white.
            Rotate(*work, *rotation, rotation->Width / 2, rotation->Height / 2, angle,
                   {.horizontal = options.flipHorizontal, .vertical = options.flipVertical});
            work = std::move(rotation);  // frees the unrotated buffer
        } else if (options.flipVertical && options.flipHorizontal) {
            FlipBoth(*work);
        } else if (options.flipVertical) {
            FlipVertical(*work);
        } else if (options.flipHorizontal) {
            FlipHorizontal(*work);
        }
        if (options.emboss) Emboss(*work);
        applyInBands(*work, steps, PixelSteps::Run::Swaps);
        if (options.sharpen) Convolve3x3(*work, SharpenKernel);
        applyInBands(*work, steps, PixelSteps::Run::GreyAndInvert);

        makeNext();
        if (!work->Empty() && work->Width == areaW && work->Height == areaH) {
            // Resampling to the same size is a copy: the work buffer is drawn itself.
            work->Draw(next, f, f);
        } else if (!work->ResizeBilinearInto(next, f, f, areaW, areaH)) {
            TFastBMP output;
            output.SetSizeUncleared(areaW, areaH);
            requireSize(output, areaW, areaH);
            // White shows where nothing is resampled (an empty picture).
            if (!resamplingCoversEveryPixel(*work, output)) FillRect(output, 0, 0, areaW, areaH, white);
            work->ResizeBilinearTo(output);
            output.Draw(next, f, f);
        }
    }

    // A source the caller is done with goes before the picture is used: what is written next
    // (a file's conversion, an encoder's buffers) can have its memory instead of fresh pages.
    if (doneWith && doneWith != &displayed) *doneWith = Bitmap();
    if (drawn == PixelFormat::Device) reduceColourDepth(next, options.colorDepth);
    displayed = std::move(next);
    return result;
}

}  // namespace

RenderResult RenderPicture(const Bitmap& source, const PictureOptions& options, bool explicitSize, int width,
                           int height, Bitmap& displayed) {
    return render(source, nullptr, options, explicitSize, width, height, displayed);
}

RenderResult RenderPicture(Bitmap&& source, const PictureOptions& options, bool explicitSize, int width, int height,
                           Bitmap& displayed) {
    return render(source, &source, options, explicitSize, width, height, displayed);
}

}  // namespace grabwell
