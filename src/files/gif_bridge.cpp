#include "files/gif_bridge.h"

#include <istream>
#include <streambuf>

#include "files/picture_errors.h"
#include "files/whole_file.h"
#include "gif/gif_image.h"

namespace grabwell {

namespace {

// Reads the bytes in memory as a stream, without copying them.
class MemoryBuffer : public std::streambuf {
public:
    MemoryBuffer(const std::uint8_t* data, std::size_t size) {
        char* p = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(p, p, p + size);
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        const off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
        return seekpos(pos_type(base + off), std::ios_base::in);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        if (off_type(pos) < 0 || off_type(pos) > egptr() - eback()) return pos_type(off_type(-1));
        setg(eback(), eback() + off_type(pos), egptr());
        return pos;
    }
};

// Restores the picture's own transparent mark when the write is over, also after an error.
class TransparencyScope {
public:
    TransparencyScope(Bitmap& b, bool on) : b_(b), wasOn_(b.transparent()), wasColour_(b.transparentColor()) {
        b_.setTransparent(on);
        if (on) b_.setTransparentColor(clWhite);
    }
    ~TransparencyScope() {
        b_.setTransparent(wasOn_);
        b_.setTransparentColor(wasColour_);
    }

private:
    Bitmap& b_;
    bool wasOn_;
    TColor wasColour_;
};

// Where the codec's warnings about a loaded file go: nowhere unless a listener is set.
GifWarningEvent& gifLoadWarnings() {
    static GifWarningEvent listener;
    return listener;
}

}  // namespace

void SetGifLoadWarningListener(GifWarningEvent listener) { gifLoadWarnings() = std::move(listener); }

std::vector<std::uint8_t> EncodeGif(Bitmap& displayed, bool transparent) {
    TGIFImage gif;
    gif.SetPaletteMode(TGIFImage::kPaletteModeOctreeSystem);
    TransparencyScope mark(displayed, transparent);
    return gif.AssignAndSave(displayed);
}

Bitmap DecodeGif(std::span<const std::uint8_t> bytes) {
    MemoryBuffer buffer(bytes.data(), bytes.size());
    std::istream in(&buffer);
    TGIFImage gif;
    if (gifLoadWarnings()) gif.SetOnWarning(gifLoadWarnings());
    // The picture limit every reader keeps (it may have been lowered).
    GifReadLimits limits = gif.ReadLimits();
    limits.MaxFramePixels = std::uint64_t(MaxPicturePixels());
    gif.SetReadLimits(limits);
    gif.LoadFromStream(in);
    return gif.GetBitmap();
}

Bitmap LoadGifFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const DecodeError& e) {
        throw PictureFileError(path, e.what());
    }
    return DecodeGif(bytes);
}

}  // namespace grabwell
