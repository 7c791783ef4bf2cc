#include "files/png_codec.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "files/picture_errors.h"

namespace grabwell {

namespace {

// Compression of RGB pictures, chosen on 3840 × 2160 screenshots (bench/png_compare.py): the
// "up" filter on every row with zlib level 5 gives files about 6 % larger than libpng's defaults
// (adaptive filters, level 6) in half the time. Trying every filter on every row costs more than
// the deflating itself and gains little on screen contents; level 4 makes files 12 % larger.
constexpr int kCompressionLevel = 5;
constexpr int kRgbFilters = SPNG_FILTER_CHOICE_UP;
constexpr int kRgbStrategy = Z_DEFAULT_STRATEGY;

// Ancillary chunks (text, colour profiles) are held in memory while a file is read: a forged file
// must not make them grow without bound. Larger than any real profile or comment.
constexpr std::size_t kMaxChunkBytes = std::size_t(1) << 24;
constexpr std::size_t kMaxChunkCache = std::size_t(1) << 26;

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

Context newContext(int flags) {
    Context ctx(spng_ctx_new(flags));
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

bool isIndexed(PixelFormat pf) {
    return pf == PixelFormat::Bits1 || pf == PixelFormat::Bits4 || pf == PixelFormat::Bits8;
}

// ---- writing ------------------------------------------------------------------------------------

void checkEncode(int err) {
    if (err == SPNG_EMEM) throw std::bad_alloc();
    if (err != SPNG_OK) throw DecodeError(std::string("libspng: ") + spng_strerror(err));
}

// The colour table as a palette, long enough for every index the pixels use (the entries beyond
// the table are black, as the picture shows them) and no longer than the bit depth allows.
spng_plte paletteOf(const Bitmap& bitmap) {
    const std::vector<Rgb>& table = bitmap.colorTable();
    const unsigned depthEntries = 1u << bitmap.bitsPerPixel();
    unsigned entries = std::min<unsigned>(unsigned(table.size()), depthEntries);
    if (entries < depthEntries) {
        const std::size_t used = (std::size_t(bitmap.width()) * std::size_t(bitmap.bitsPerPixel()) + 7) / 8;
        const int bits = bitmap.bitsPerPixel();
        for (int y = 0; y < bitmap.height() && entries < depthEntries; ++y) {
            const std::uint8_t* row = bitmap.row(y);
            if (bits == 8) {
                for (std::size_t x = 0; x < used; ++x) entries = std::max(entries, unsigned(row[x]) + 1);
            } else {
                for (int x = 0; x < bitmap.width(); ++x) {
                    const unsigned index =
                        bits == 4 ? (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15 : (row[x >> 3] >> (7 - (x & 7))) & 1;
                    entries = std::max(entries, index + 1);
                }
            }
        }
        entries = std::max(entries, 1u);  // a palette has at least one entry
    }
    spng_plte plte{};
    plte.n_entries = entries;
    for (unsigned i = 0; i < entries && i < table.size(); ++i)
        plte.entries[i] = {table[i].r, table[i].g, table[i].b, 255};
    return plte;
}

// One row of the picture as R,G,B.
const std::uint8_t* rgbRow(const Bitmap& bitmap, int y, std::uint8_t* out) {
    const int w = bitmap.width();
    const std::uint8_t* in = bitmap.row(y);
    switch (bitmap.storageFormat()) {
    case PixelFormat::Bits24:
        for (int x = 0; x < w; ++x, in += 3, out += 3) out[0] = in[2], out[1] = in[1], out[2] = in[0];
        break;
    case PixelFormat::Bits32:
        for (int x = 0; x < w; ++x, in += 4, out += 3) out[0] = in[2], out[1] = in[1], out[2] = in[0];
        break;
    default:
        bitmap.readRowBgr24(y, out);
        for (int x = 0; x < w; ++x, out += 3) std::swap(out[0], out[2]);
        break;
    }
    return out - std::size_t(w) * 3;
}

// ---- reading ------------------------------------------------------------------------------------

[[noreturn]] void throwDamaged(int err) {
    if (err == SPNG_EMEM) throw std::bad_alloc();
    if (err == SPNG_ESIGNATURE) throw DecodeError("it is not a PNG file (no PNG signature)");
    if (err == SPNG_IO_EOF || err == SPNG_EOF) throw DecodeError("the PNG data is damaged (the file ends early)");
    throw DecodeError(std::string("the PNG data is damaged (") + spng_strerror(err) + ")");
}

void checkDecode(int err) {
    if (err != SPNG_OK) throwDamaged(err);
}

// Turns a decoded row (in the format asked of libspng) into a row of the bitmap; `in` may be the
// bitmap's own row where the conversion works in place.
using RowConverter = void (*)(const std::uint8_t* in, std::uint8_t* out, int width);

void copyIndices(const std::uint8_t* in, std::uint8_t* out, int width) {}  // decoded in place

void rgbToBgr(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
        const std::uint8_t r = in[0], g = in[1], b = in[2];
        out[0] = b, out[1] = g, out[2] = r;
    }
}

// Straight alpha over white.
void rgbaOverWhite(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        const unsigned a = in[3], white = 255 * (255 - a) + 127;
        out[0] = std::uint8_t((in[2] * a + white) / 255);
        out[1] = std::uint8_t((in[1] * a + white) / 255);
        out[2] = std::uint8_t((in[0] * a + white) / 255);
    }
}

// Two-bit samples widened to four-bit ones.
void twoBitsToFour(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; x += 2) {
        const unsigned hi = (in[x >> 2] >> (6 - 2 * (x & 3))) & 3;
        const unsigned lo = x + 1 < width ? (in[(x + 1) >> 2] >> (6 - 2 * ((x + 1) & 3))) & 3 : 0;
        out[x >> 1] = std::uint8_t((hi << 4) | lo);
    }
}

Rgb overWhite(Rgb c, unsigned alpha) {
    auto mix = [alpha](unsigned v) { return std::uint8_t((v * alpha + 255 * (255 - alpha) + 127) / 255); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// How one file is read: the format libspng decodes into, the bitmap it fills and how.
struct ReadPlan {
    int format = SPNG_FMT_RGB8;
    int flags = 0;
    PixelFormat pixels = PixelFormat::Bits24;
    std::vector<Rgb> table;
    RowConverter convert = rgbToBgr;
    bool inPlace = true;  // decoded straight into the bitmap's rows
};

PixelFormat indexedFormat(int bitDepth) {
    return bitDepth == 1 ? PixelFormat::Bits1 : bitDepth == 8 ? PixelFormat::Bits8 : PixelFormat::Bits4;
}

ReadPlan planFor(spng_ctx* ctx, const spng_ihdr& ihdr) {
    ReadPlan plan;
    spng_trns trns{};
    const int trnsErr = spng_get_trns(ctx, &trns);
    if (trnsErr != SPNG_OK && trnsErr != SPNG_ECHUNKAVAIL) throwDamaged(trnsErr);
    const bool hasTrns = trnsErr == SPNG_OK;
    const bool lowDepthGrey = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE && ihdr.bit_depth <= 8;
    if (ihdr.color_type == SPNG_COLOR_TYPE_INDEXED || lowDepthGrey) {
        // The file's own indices (or grey levels) with their colours as the table.
        plan.format = SPNG_FMT_PNG;
        plan.pixels = indexedFormat(ihdr.bit_depth);
        plan.convert = ihdr.bit_depth == 2 ? twoBitsToFour : copyIndices;
        plan.inPlace = ihdr.bit_depth != 2;
        if (lowDepthGrey) {
            const unsigned levels = 1u << ihdr.bit_depth;
            for (unsigned v = 0; v < levels; ++v) {
                const auto g = std::uint8_t(v * 255 / (levels - 1));
                plan.table.push_back({g, g, g});
            }
            if (hasTrns && trns.gray < levels) plan.table[trns.gray] = {255, 255, 255};
        } else {
            spng_plte plte{};
            const int plteErr = spng_get_plte(ctx, &plte);
            checkDecode(plteErr == SPNG_ECHUNKAVAIL ? SPNG_ENOPLTE : plteErr);
            for (unsigned i = 0; i < plte.n_entries && i < 256; ++i) {
                const Rgb c{plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue};
                plan.table.push_back(hasTrns && i < trns.n_type3_entries ? overWhite(c, trns.type3_alpha[i]) : c);
            }
        }
    } else if (hasTrns || ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
               ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) {
        plan.format = SPNG_FMT_RGBA8;
        plan.flags = SPNG_DECODE_TRNS;
        plan.convert = rgbaOverWhite;
        plan.inPlace = false;
    }
    return plan;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) throw DecodeError("an empty picture can not be written as PNG");
    const bool indexed = isIndexed(bitmap.storageFormat());
    const Context ctx = newContext(SPNG_CTX_ENCODER);
    spng_ctx* c = ctx.get();
    checkEncode(spng_set_option(c, SPNG_ENCODE_TO_BUFFER, 1));
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(bitmap.width());
    ihdr.height = std::uint32_t(bitmap.height());
    ihdr.bit_depth = std::uint8_t(indexed ? bitmap.bitsPerPixel() : 8);
    ihdr.color_type = indexed ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
    checkEncode(spng_set_ihdr(c, &ihdr));
    checkEncode(spng_set_option(c, SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel));
    if (indexed) {
        // libspng leaves palette rows unfiltered, which suits indices best.
        spng_plte plte = paletteOf(bitmap);
        checkEncode(spng_set_plte(c, &plte));
    } else {
        checkEncode(spng_set_option(c, SPNG_FILTER_CHOICE, kRgbFilters));
        checkEncode(spng_set_option(c, SPNG_IMG_COMPRESSION_STRATEGY, kRgbStrategy));
    }
    checkEncode(spng_encode_image(c, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));

    // Palette rows go straight from the picture, whose packing is the file's.
    const std::size_t rowBytes =
        indexed ? (std::size_t(bitmap.width()) * std::size_t(ihdr.bit_depth) + 7) / 8 : std::size_t(bitmap.width()) * 3;
    std::vector<std::uint8_t> rgb(indexed ? 0 : rowBytes);
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = indexed ? bitmap.row(y) : rgbRow(bitmap, y, rgb.data());
        const int err = spng_encode_row(c, row, rowBytes);
        if (err != SPNG_OK && !(err == SPNG_EOI && y == bitmap.height() - 1)) checkEncode(err);
    }
    std::size_t length = 0;
    int err = SPNG_OK;
    void* png = spng_get_png_buffer(c, &length, &err);
    if (!png) checkEncode(err != SPNG_OK ? err : SPNG_EINTERNAL);
    const std::unique_ptr<void, decltype(&std::free)> owned(png, &std::free);
    const auto* bytes = static_cast<const std::uint8_t*>(png);
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

Bitmap DecodePng(std::span<const std::uint8_t> file) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin()))
        throwDamaged(SPNG_ESIGNATURE);
    // Every chunk's checksum is verified, so damage to any byte of the file is found; the zlib
    // checksum of the pixels would only check those bytes once more after decompressing, which
    // costs about a tenth of the reading time.
    const Context ctx = newContext(SPNG_CTX_IGNORE_ADLER32);
    spng_ctx* c = ctx.get();
    checkDecode(spng_set_chunk_limits(c, kMaxChunkBytes, kMaxChunkCache));
    checkDecode(spng_set_png_buffer(c, file.data(), file.size()));
    spng_ihdr ihdr{};
    checkDecode(spng_get_ihdr(c, &ihdr));
    CheckPictureSize(ihdr.width, ihdr.height, "PNG picture");
    const ReadPlan plan = planFor(c, ihdr);
    const int w = int(ihdr.width), h = int(ihdr.height);
    Bitmap out(w, h, plan.pixels, Bitmap::Uninitialised{});
    if (!plan.table.empty()) out.setColorTable(plan.table);

    std::size_t imageBytes = 0;
    checkDecode(spng_decoded_image_size(c, plan.format, &imageBytes));
    const std::size_t rowBytes = imageBytes / std::size_t(h);
    if (ihdr.interlace_method != SPNG_INTERLACE_NONE) {
        // The passes visit every row several times: the whole picture is decoded first.
        std::vector<std::uint8_t> image(imageBytes);
        checkDecode(spng_decode_image(c, image.data(), image.size(), plan.format, plan.flags));
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = image.data() + std::size_t(y) * rowBytes;
            if (plan.convert == copyIndices)
                std::memcpy(out.row(y), in, rowBytes);
            else
                plan.convert(in, out.row(y), w);
        }
        return out;
    }
    checkDecode(spng_decode_image(c, nullptr, 0, plan.format, plan.flags | SPNG_DECODE_PROGRESSIVE));
    std::vector<std::uint8_t> staging(plan.inPlace ? 0 : rowBytes);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* decoded = plan.inPlace ? out.row(y) : staging.data();
        const int err = spng_decode_row(c, decoded, rowBytes);
        if (err != SPNG_OK && !(err == SPNG_EOI && y == h - 1)) throwDamaged(err);
        plan.convert(decoded, out.row(y), w);
    }
    return out;
}

}  // namespace grabwell
