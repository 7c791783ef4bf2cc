#include "files/png_codec.h"

// libpng's header needs the standard C types first.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "files/picture_errors.h"

namespace grabwell {

namespace {

// Compression of RGB pictures, chosen on 3840 × 2160 screenshots (bench/png_compare.py): the
// "up" filter on every row with zlib level 5 gives files about 6 % larger than libpng's defaults
// (adaptive filters, level 6) in half the time. Trying every filter on every row costs more than
// the deflating itself and gains little on screen contents; level 4 makes files 12 % larger.
// Palette rows are not filtered: filters do not suit indices.
constexpr int kCompressionLevel = 5;
constexpr int kRgbFilters = PNG_FILTER_UP;
constexpr int kRgbStrategy = Z_DEFAULT_STRATEGY;
constexpr std::size_t kCompressedChunkBytes = 65536;

// Ancillary chunks (text, colour profiles) are held in memory while a file is read: a forged file
// must not make them grow without bound. Larger than any real profile or comment.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(1) << 24;
constexpr png_uint_32 kMaxKeptChunks = 1000;

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// libpng reports failures by calling the error function, which must not return: we keep the
// message and jump back to the job that called libpng, which then throws. Between setjmp and the
// jump only members of the job hold memory (no local object has a destructor), so the jump skips
// no destructor.
struct Failure {
    char message[256] = {};
    bool outOfMemory = false;
};

void onError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);  // to the job's setjmp(png_jmpbuf(png))
}

void onWarning(png_structp, png_const_charp) {}  // a damaged ancillary chunk is passed over

bool isIndexed(PixelFormat pf) {
    return pf == PixelFormat::Bits1 || pf == PixelFormat::Bits4 || pf == PixelFormat::Bits8;
}

// ---- writing ------------------------------------------------------------------------------------

// The colour table as a palette, long enough for every index the pixels use (the entries beyond
// the table are black, as the picture shows them) and no longer than the bit depth allows.
std::vector<png_color> paletteOf(const Bitmap& bitmap) {
    const std::vector<Rgb>& table = bitmap.colorTable();
    const int bits = bitmap.bitsPerPixel();
    const unsigned depthEntries = 1u << bits;
    unsigned entries = std::min<unsigned>(unsigned(table.size()), depthEntries);
    for (int y = 0; y < bitmap.height() && entries < depthEntries; ++y) {
        const std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            const unsigned index = bits == 8   ? row[x]
                                   : bits == 4 ? (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15
                                               : (row[x >> 3] >> (7 - (x & 7))) & 1;
            entries = std::max(entries, index + 1);
        }
    }
    std::vector<png_color> palette(std::max(entries, 1u), png_color{0, 0, 0});  // at least one entry
    for (std::size_t i = 0; i < palette.size() && i < table.size(); ++i)
        palette[i] = {table[i].r, table[i].g, table[i].b};
    return palette;
}

void appendOutput(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        static_cast<Failure*>(png_get_error_ptr(png))->outOfMemory = true;
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

struct WriteJob {
    Failure failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> output;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> bgr;  // a row of 15 or 16 bits per pixel as B,G,R

    ~WriteJob() { png_destroy_write_struct(&png, &info); }

    bool run(const Bitmap& bitmap) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
        if (!png) throw std::bad_alloc();
        if (setjmp(png_jmpbuf(png))) return false;
        info = png_create_info_struct(png);
        if (!info) png_error(png, "out of memory");
        png_set_write_fn(png, &output, appendOutput, flushNothing);
        const PixelFormat pf = bitmap.storageFormat();
        const bool indexed = isIndexed(pf);
        png_set_IHDR(png, info, png_uint_32(bitmap.width()), png_uint_32(bitmap.height()),
                     indexed ? bitmap.bitsPerPixel() : 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (indexed) png_set_PLTE(png, info, palette.data(), int(palette.size()));
        png_set_compression_level(png, kCompressionLevel);
        png_set_compression_buffer_size(png, kCompressedChunkBytes);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : kRgbFilters);
        png_set_compression_strategy(png, indexed ? Z_DEFAULT_STRATEGY : kRgbStrategy);
        png_write_info(png, info);
        // Rows go straight from the picture: palette rows have the file's packing, and libpng
        // takes B,G,R and drops the fourth byte of 32-bit pixels.
        if (!indexed) png_set_bgr(png);
        if (pf == PixelFormat::Bits32) png_set_filler(png, 0, PNG_FILLER_AFTER);
        const bool widened = pf == PixelFormat::Bits15 || pf == PixelFormat::Bits16;
        for (int y = 0; y < bitmap.height(); ++y) {
            if (widened) bitmap.readRowBgr24(y, bgr.data());
            png_write_row(png, widened ? bgr.data() : bitmap.row(y));
        }
        png_write_end(png, nullptr);
        return true;
    }
};

// ---- reading ------------------------------------------------------------------------------------

struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void readInput(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<Source*>(png_get_io_ptr(png));
    if (length > in->bytes.size() - in->at) png_error(png, "the file ends early");
    std::memcpy(data, in->bytes.data() + in->at, length);
    in->at += length;
}

// libpng sets aside a chunk's declared length before it reads the chunk, so four forged bytes
// could have it ask for up to 2 GiB. Every chunk it reads whole (those before the pixels; the
// pixel chunks are read as a stream) must lie inside the file.
bool chunksInsideFile(std::span<const std::uint8_t> file) {
    std::size_t at = sizeof kSignature;
    while (file.size() - at >= 8) {
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0) return true;
        const std::size_t length = std::size_t(file[at]) << 24 | std::size_t(file[at + 1]) << 16 |
                                   std::size_t(file[at + 2]) << 8 | file[at + 3];
        if (length + 12 > file.size() - at) return false;  // with its type and checksum
        at += length + 12;
    }
    return true;  // libpng finds what is missing
}

// Turns a row as libpng gives it into a row of the bitmap. Null: libpng's row is the bitmap's.
using RowConverter = void (*)(const std::uint8_t* in, std::uint8_t* out, int width);

// B,G,R,A with straight alpha, over white.
void bgraOverWhite(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        const unsigned a = in[3], white = 255 * (255 - a) + 127;
        out[0] = std::uint8_t((in[0] * a + white) / 255);
        out[1] = std::uint8_t((in[1] * a + white) / 255);
        out[2] = std::uint8_t((in[2] * a + white) / 255);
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

PixelFormat indexedFormat(int bitDepth) {
    return bitDepth == 1 ? PixelFormat::Bits1 : bitDepth == 8 ? PixelFormat::Bits8 : PixelFormat::Bits4;
}

struct ReadJob {
    Failure failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Source source;
    bool sizeRefused = false;
    std::string sizeMessage;
    Bitmap bitmap;
    std::vector<Rgb> table;
    std::vector<std::uint8_t> staging;  // libpng's rows where they are converted
    std::vector<png_bytep> rows;

    ~ReadJob() { png_destroy_read_struct(&png, &info, nullptr); }

    // Outside libpng's calls: may throw, and leaves the message for after the jump region.
    bool sizeAcceptable(png_uint_32 width, png_uint_32 height) {
        try {
            CheckPictureSize(width, height, "PNG picture");
            return true;
        } catch (const DecodeError& e) {
            sizeRefused = true;
            sizeMessage = e.what();
            return false;
        }
    }

    // The file's own indices (or grey levels) with their colours as the table.
    void takeIndexedTable(int colourType, int bitDepth) {
        png_colorp palette = nullptr;
        int count = 0;
        if (colourType == PNG_COLOR_TYPE_PALETTE && !png_get_PLTE(png, info, &palette, &count))
            png_error(png, "Missing PLTE");
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        png_color_16p transparentGrey = nullptr;
        const bool hasTrns = png_get_tRNS(png, info, &alpha, &alphaCount, &transparentGrey) != 0;
        if (colourType == PNG_COLOR_TYPE_GRAY) {
            const unsigned levels = 1u << bitDepth;
            for (unsigned v = 0; v < levels; ++v) {
                const auto g = std::uint8_t(v * 255 / (levels - 1));
                table.push_back({g, g, g});
            }
            if (hasTrns && transparentGrey && transparentGrey->gray < levels)
                table[transparentGrey->gray] = {255, 255, 255};
        } else {
            for (int i = 0; i < count; ++i) {
                const Rgb c{palette[i].red, palette[i].green, palette[i].blue};
                table.push_back(hasTrns && alpha && i < alphaCount ? overWhite(c, alpha[i]) : c);
            }
        }
    }

    bool run(std::span<const std::uint8_t> file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
        if (!png) throw std::bad_alloc();
        if (setjmp(png_jmpbuf(png))) return false;
        info = png_create_info_struct(png);
        if (!info) png_error(png, "out of memory");
        source.bytes = file;
        png_set_read_fn(png, &source, readInput);
        png_set_chunk_malloc_max(png, kMaxChunkBytes);
        png_set_chunk_cache_max(png, kMaxKeptChunks);
        // Every chunk's checksum is verified, so damage to any byte of the file is found; the zlib
        // checksum of the pixels would only check those bytes once more after decompressing, which
        // costs about a tenth of the reading time.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png, info);
        png_uint_32 width = 0, height = 0;
        int bitDepth = 0, colourType = 0, interlace = 0;
        png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
        if (!sizeAcceptable(width, height)) return false;
        const int w = int(width), h = int(height);

        RowConverter convert = nullptr;
        PixelFormat format = PixelFormat::Bits24;
        if (colourType == PNG_COLOR_TYPE_PALETTE || (colourType == PNG_COLOR_TYPE_GRAY && bitDepth <= 8)) {
            takeIndexedTable(colourType, bitDepth);
            format = indexedFormat(bitDepth);
            if (bitDepth == 2) convert = twoBitsToFour;
        } else {
            // Everything else as 8-bit B,G,R, with any transparency as alpha to show over white.
            png_set_scale_16(png);
            png_set_gray_to_rgb(png);
            if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
            png_set_bgr(png);
        }
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // Alpha as libpng will really give it: a transparency chunk it rejects adds none.
        if (format == PixelFormat::Bits24 && png_get_channels(png, info) == 4) convert = bgraOverWhite;
        const std::size_t rowBytes = png_get_rowbytes(png, info);

        bitmap = Bitmap(w, h, format, Bitmap::Uninitialised{});
        if (!table.empty()) bitmap.setColorTable(table);
        // Interlaced rows are visited once per pass, so converted ones are all kept until the end.
        const bool whole = convert && passes > 1;
        staging.resize(rowBytes * (convert ? (whole ? std::size_t(h) : 1) : 0));
        rows.resize(std::size_t(h));
        for (int y = 0; y < h; ++y)
            rows[std::size_t(y)] = convert ? staging.data() + (whole ? rowBytes * std::size_t(y) : 0) : bitmap.row(y);
        if (whole) {
            png_read_image(png, rows.data());
            for (int y = 0; y < h; ++y) convert(rows[std::size_t(y)], bitmap.row(y), w);
        } else {
            for (int pass = 0; pass < passes; ++pass)
                for (int y = 0; y < h; ++y) {
                    png_read_row(png, rows[std::size_t(y)], nullptr);
                    if (convert) convert(rows[std::size_t(y)], bitmap.row(y), w);
                }
        }
        return true;
    }
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) throw DecodeError("an empty picture can not be written as PNG");
    WriteJob job;
    if (isIndexed(bitmap.storageFormat())) job.palette = paletteOf(bitmap);
    job.bgr.resize(std::size_t(bitmap.width()) * 3);
    job.output.reserve(std::size_t(bitmap.width()) * std::size_t(bitmap.height()) / 8 + 1024);
    if (!job.run(bitmap)) {
        if (job.failure.outOfMemory) throw std::bad_alloc();
        throw DecodeError(std::string("libpng: ") + job.failure.message);
    }
    return std::move(job.output);
}

Bitmap DecodePng(std::span<const std::uint8_t> file) {
    if (file.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin()))
        throw DecodeError("it is not a PNG file (no PNG signature)");
    if (!chunksInsideFile(file)) throw DecodeError("the PNG data is damaged (the file ends early)");
    ReadJob job;
    if (!job.run(file)) {
        if (job.sizeRefused) throw DecodeError(job.sizeMessage);
        const std::string fault = job.failure.message;
        if (fault == "Out of memory" || fault == "Out of Memory") throw std::bad_alloc();
        throw DecodeError("the PNG data is damaged (" + fault + ")");
    }
    return std::move(job.bitmap);
}

}  // namespace grabwell
