#pragma once
// giflib as an independent decoder and encoder for the cross-checks (test-only).
#include <gif_lib.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif/gif_test_support.h"

namespace grabwell::giftest {

struct GiflibFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlace = false;
    std::vector<Rgb> localMap;
    std::vector<std::uint8_t> raster;  // rows top to bottom
    std::vector<std::string> comments;
};

struct GiflibImage {
    int width = 0, height = 0;
    std::vector<Rgb> globalMap;
    std::vector<GiflibFrame> frames;
};

inline std::vector<Rgb> fromGiflibMap(const ColorMapObject* map) {
    std::vector<Rgb> out;
    if (!map) return out;
    for (int i = 0; i < map->ColorCount; ++i) out.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return out;
}

inline GiflibImage giflibDecode(const Bytes& bytes) {
    struct Source {
        const Bytes* bytes;
        std::size_t pos;
    } source{&bytes, 0};
    auto read = [](GifFileType* gif, GifByteType* dst, int n) -> int {
        auto* s = static_cast<Source*>(gif->UserData);
        const std::size_t take = std::min<std::size_t>(std::size_t(n), s->bytes->size() - s->pos);
        std::memcpy(dst, s->bytes->data() + s->pos, take);
        s->pos += take;
        return int(take);
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&source, read, &error);
    if (!gif) throw std::runtime_error(std::string("DGifOpen: ") + GifErrorString(error));
    if (DGifSlurp(gif) != GIF_OK) {
        const std::string message = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error("DGifSlurp: " + message);
    }
    GiflibImage image;
    image.width = gif->SWidth;
    image.height = gif->SHeight;
    image.globalMap = fromGiflibMap(gif->SColorMap);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        GiflibFrame f;
        f.left = saved.ImageDesc.Left;
        f.top = saved.ImageDesc.Top;
        f.width = saved.ImageDesc.Width;
        f.height = saved.ImageDesc.Height;
        f.interlace = saved.ImageDesc.Interlace;
        f.localMap = fromGiflibMap(saved.ImageDesc.ColorMap);
        f.raster.assign(saved.RasterBits, saved.RasterBits + std::size_t(f.width) * std::size_t(f.height));
        for (int e = 0; e < saved.ExtensionBlockCount; ++e)
            if (saved.ExtensionBlocks[e].Function == COMMENT_EXT_FUNC_CODE)
                f.comments.emplace_back(reinterpret_cast<const char*>(saved.ExtensionBlocks[e].Bytes),
                                        std::size_t(saved.ExtensionBlocks[e].ByteCount));
        image.frames.push_back(std::move(f));
    }
    DGifCloseFile(gif, &error);
    return image;
}

// A GIF written by giflib's low-level encoder into memory.
class GiflibWriter {
public:
    GiflibWriter(int width, int height, const std::vector<Rgb>& globalMap) {
        int error = 0;
        gif_ = EGifOpen(&bytes_, &GiflibWriter::Write, &error);
        if (!gif_) throw std::runtime_error("EGifOpen failed");
        EGifSetGifVersion(gif_, true);
        ColorMapObject* map = makeMap(globalMap);
        EGifPutScreenDesc(gif_, width, height, 8, 0, map);
        if (map) GifFreeMapObject(map);
    }
    ~GiflibWriter() {
        if (gif_) EGifCloseFile(gif_, nullptr);
    }
    void comment(const char* text) { check(EGifPutComment(gif_, text)); }
    void loopExtension(int loops) {
        const unsigned char id[] = "NETSCAPE2.0";
        const unsigned char body[] = {1, std::uint8_t(loops), std::uint8_t(loops >> 8)};
        check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(gif_, 11, id));
        check(EGifPutExtensionBlock(gif_, 3, body));
        check(EGifPutExtensionTrailer(gif_));
    }
    void graphicControl(int transparentIndex, int delay) {
        const unsigned char gce[] = {std::uint8_t(transparentIndex >= 0 ? 1 : 0), std::uint8_t(delay),
                                     std::uint8_t(delay >> 8), std::uint8_t(transparentIndex >= 0 ? transparentIndex : 0)};
        check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, gce));
    }
    // Rows in display order; for an interlaced frame they are handed over pass by pass.
    void frame(int left, int top, int width, int height, const std::vector<std::uint8_t>& pixels, bool interlace = false,
               const std::vector<Rgb>& localMap = {}) {
        ColorMapObject* map = makeMap(localMap);
        check(EGifPutImageDesc(gif_, left, top, width, height, interlace, map));
        if (map) GifFreeMapObject(map);
        std::vector<int> order;
        if (interlace) {
            const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
            for (int p = 0; p < 4; ++p)
                for (int y = start[p]; y < height; y += step[p]) order.push_back(y);
        } else {
            for (int y = 0; y < height; ++y) order.push_back(y);
        }
        for (const int y : order) {
            std::vector<GifPixelType> row(pixels.begin() + std::ptrdiff_t(y) * width,
                                          pixels.begin() + std::ptrdiff_t(y + 1) * width);
            check(EGifPutLine(gif_, row.data(), width));
        }
    }
    Bytes finish() {
        int error = 0;
        EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        return bytes_;
    }

private:
    static int Write(GifFileType* gif, const GifByteType* data, int n) {
        auto* out = static_cast<Bytes*>(gif->UserData);
        out->insert(out->end(), data, data + n);
        return n;
    }
    static ColorMapObject* makeMap(const std::vector<Rgb>& colours) {
        if (colours.empty()) return nullptr;
        std::vector<GifColorType> c;
        for (const Rgb rgb : colours) c.push_back({rgb.r, rgb.g, rgb.b});
        return GifMakeMapObject(int(c.size()), c.data());
    }
    void check(int result) {
        if (result != GIF_OK) throw std::runtime_error("giflib encoder failed");
    }
    GifFileType* gif_ = nullptr;
    Bytes bytes_;
};

}  // namespace grabwell::giftest
