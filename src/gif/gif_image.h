#pragma once
// TGIFImage: the whole GIF, made from a bitmap and saved, or loaded and turned into a bitmap.
//
//   TGIFImage gif;                 // writing as the picture writer does
//   gif.SetPaletteMode(8);
//   bitmap.setTransparent(true); bitmap.setTransparentColor(clWhite);   // optional
//   gif.Assign(bitmap);            // may turn a bitmap of more than 8 bits into 24 bits
//   gif.SaveToFile(path);
//
//   TGIFImage gif;                 // reading
//   gif.LoadFromFile(path);        // GIFException on bad files
//   Bitmap picture = gif.GetBitmap();   // empty when the file has no frames
//
// Errors are GIFException (fixed English messages) and GIFOutOfMemory; a file that cannot be
// opened, created or written gives std::runtime_error naming it. Warnings about damaged but
// readable files go to the warning listener, which is silent unless one is set.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/picture_limits.h"
#include "gif/gif_exception.h"
#include "gif/gif_frame.h"
#include "gif/gif_pixels_ready.h"
#include "platform/bitmap.h"

namespace grabwell {

using GifWarningEvent = std::function<void(const std::string& message)>;

// What a load may hold in memory. A frame is width × height bytes, so a single frame of a file
// could claim up to 4 GiB: a frame (or a logical screen to draw on) beyond MaxFramePixels is the
// error "GIF image too large (W x H pixels)". Frames, extensions and their data together beyond
// MaxTotalBytes end the load with a warning, keeping the frames read so far.
struct GifReadLimits {
    std::uint64_t MaxFramePixels = std::uint64_t(kMaxPicturePixels);
    std::uint64_t MaxTotalBytes = std::uint64_t(1) << 30;  // all frames of an animation together
};

class TGIFImage {
public:
    // Colour reduction of bitmaps of more than 8 bits per pixel.
    static constexpr int kPaletteModeWebCube = 6;       // the 216-colour cube (the default)
    static constexpr int kPaletteModeOctreeSystem = 8;  // octree of 236 colours + the 20 system colours
    static constexpr std::uint16_t kDefaultRenderFlags = 0x060F;

    TGIFImage();
    ~TGIFImage();
    TGIFImage(const TGIFImage&) = delete;
    TGIFImage& operator=(const TGIFImage&) = delete;

    int PaletteMode() const { return paletteMode_; }
    void SetPaletteMode(int mode) { paletteMode_ = mode; }
    int DiffusionMode() const { return diffusionMode_; }
    void SetDiffusionMode(int mode) { diffusionMode_ = mode; }
    int EncoderKind() const { return encoderKind_; }
    void SetEncoderKind(int kind) { encoderKind_ = kind; }
    std::uint16_t RenderFlags() const { return renderFlags_; }
    void SetRenderFlags(std::uint16_t flags) { renderFlags_ = flags; }

    void SetOnWarning(GifWarningEvent listener) { onWarning_ = std::move(listener); }
    void Warning(const std::string& message) const;
    const GifReadLimits& ReadLimits() const { return limits_; }
    void SetReadLimits(GifReadLimits limits) { limits_ = limits; }

    // Frames, header and global map gone; logical screen 0 × 0.
    void Clear();
    bool Empty() const { return images_.empty(); }

    // Clears the image and makes one frame from the bitmap. A bitmap of more than 8 bits per
    // pixel is reduced to 256 colours (with PaletteMode 8 it is turned into 24 bits first).
    void Assign(Bitmap& bitmap);

    // The GIF byte stream; "Unsupported GIF version" for an image without frames.
    std::vector<std::uint8_t> SaveToBytes() const;
    // Assign(bitmap), then SaveToBytes(): the same image and the same bytes, but a large picture's
    // indices are compressed while they are made (its colour mapping runs beside the compression).
    std::vector<std::uint8_t> AssignAndSave(Bitmap& bitmap);
    void SaveToStream(std::ostream& out) const;
    // Creates or replaces the file (the bytes are made before the file is touched).
    void SaveToFile(const std::string& path) const;

    // Reads a GIF. On an error the stream is put back where loading began.
    void LoadFromStream(std::istream& in);
    void LoadFromFile(const std::string& path);

    // The first frame on the logical screen; an empty bitmap when there are no frames.
    Bitmap GetBitmap();

    TGIFHeader& Header() { return header_; }
    const TGIFHeader& Header() const { return header_; }
    TGIFImageList& Images() { return images_; }
    const TGIFImageList& Images() const { return images_; }

private:
    int paletteMode_ = kPaletteModeWebCube;
    int diffusionMode_ = 0;
    int encoderKind_ = 0;
    std::uint16_t renderFlags_ = kDefaultRenderFlags;
    GifWarningEvent onWarning_;
    GifReadLimits limits_;
    TGIFHeader header_{this};
    TGIFImageList images_;
    const PixelsReady* pendingPixels_ = nullptr;  // the one frame's pixels, while AssignAndSave maps them

    // Clears the image and starts the frame of a bitmap: its size, and the logical screen's.
    std::unique_ptr<TGIFSubImage> startFrame(const Bitmap& bitmap);
};

}  // namespace grabwell
