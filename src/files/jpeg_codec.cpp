#include "files/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

// libjpeg's header needs the standard C types first.
#include <jpeglib.h>
#include <jerror.h>

#include "files/picture_errors.h"

namespace grabwell {

namespace {

constexpr int kMaxScans = 1000;  // more scans than any encoder writes: a forged file, stopped early

// libjpeg reports failures by calling error_exit, which must not return: we jump back to the
// job that called libjpeg, which then throws. No C++ object lives between that call and the jump.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void quietMessage(j_common_ptr) {}  // warnings (a short file, a bad marker) are not printed

void installErrors(jpeg_common_struct* cinfo, ErrorManager& err) {
    cinfo->err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = quietMessage;
    err.message[0] = 0;
}

// Destination growing a vector: the compressed bytes land where the writer wants them.
struct VectorDestination {
    jpeg_destination_mgr pub;
    std::vector<std::uint8_t>* out;
};

void initDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    d->pub.next_output_byte = d->out->data();
    d->pub.free_in_buffer = d->out->size();
}

boolean emptyOutput(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    const std::size_t used = d->out->size();
    try {
        d->out->resize(used * 2);
    } catch (...) {
        ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    }
    d->pub.next_output_byte = d->out->data() + used;
    d->pub.free_in_buffer = d->out->size() - used;
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    d->out->resize(d->out->size() - d->pub.free_in_buffer);
}

struct CompressJob {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    VectorDestination dest{};
    std::vector<std::uint8_t> output;
    std::vector<std::uint8_t> copy24;      // the 24-bit copy of pictures in other formats
    std::vector<JSAMPROW> rows;
    bool created = false;

    ~CompressJob() {
        if (created) jpeg_destroy_compress(&cinfo);
    }

    void prepare(const Bitmap& bitmap) {
        rows.resize(std::size_t(bitmap.height()));
        const PixelFormat pf = bitmap.storageFormat();
        if (pf == PixelFormat::Bits24 || pf == PixelFormat::Bits32) {
            for (int y = 0; y < bitmap.height(); ++y) rows[y] = const_cast<JSAMPROW>(bitmap.row(y));
        } else {
            const std::size_t line = std::size_t(bitmap.width()) * 3;
            copy24.resize(line * std::size_t(bitmap.height()));
            for (int y = 0; y < bitmap.height(); ++y) {
                bitmap.readRowBgr24(y, &copy24[line * y]);
                rows[y] = &copy24[line * y];
            }
        }
        output.resize(std::max<std::size_t>(65536, std::size_t(bitmap.width()) * bitmap.height() / 2));
    }

    bool run(const Bitmap& bitmap, int quality) {
        installErrors(reinterpret_cast<jpeg_common_struct*>(&cinfo), err);
        if (setjmp(err.jump)) return false;
        jpeg_create_compress(&cinfo);
        created = true;
        dest.out = &output;
        dest.pub.init_destination = initDestination;
        dest.pub.empty_output_buffer = emptyOutput;
        dest.pub.term_destination = termDestination;
        cinfo.dest = &dest.pub;
        cinfo.image_width = JDIMENSION(bitmap.width());
        cinfo.image_height = JDIMENSION(bitmap.height());
        cinfo.input_components = bitmap.storageFormat() == PixelFormat::Bits32 ? 4 : 3;
        cinfo.in_color_space = bitmap.storageFormat() == PixelFormat::Bits32 ? JCS_EXT_BGRX : JCS_EXT_BGR;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height)
            jpeg_write_scanlines(&cinfo, &rows[cinfo.next_scanline], cinfo.image_height - cinfo.next_scanline);
        jpeg_finish_compress(&cinfo);
        return true;
    }
};

void limitScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) {
        std::snprintf(reinterpret_cast<ErrorManager*>(cinfo->err)->message, JMSG_LENGTH_MAX,
                      "the JPEG file has more than %d scans", kMaxScans);
        std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 2);
    }
}

struct DecompressJob {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    Bitmap bitmap;
    std::vector<std::uint8_t> cmykRow;
    std::vector<std::uint8_t> bgrRow;
    bool created = false;
    bool sizeRefused = false;
    std::string sizeMessage;

    ~DecompressJob() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }

    // Outside the jump region: may throw.
    bool sizeAcceptable() {
        try {
            CheckPictureSize(cinfo.image_width, cinfo.image_height, "JPEG picture");
            return true;
        } catch (const DecodeError& e) {
            sizeMessage = e.what();
            return false;
        }
    }

    // The quantiser's colours become the bitmap's colour table.
    void takeColormap() {
        std::vector<Rgb> table(std::size_t(cinfo.actual_number_of_colors));
        const int c = cinfo.out_color_components;
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i].r = cinfo.colormap[0][i];
            table[i].g = cinfo.colormap[c > 1 ? 1 : 0][i];
            table[i].b = cinfo.colormap[c > 2 ? 2 : 0][i];
        }
        bitmap.setColorTable(std::move(table));
    }

    // Only C calls and members between setjmp and the end: a jump skips no destructor.
    bool run(std::span<const std::uint8_t> file, bool eightBit) {
        installErrors(reinterpret_cast<jpeg_common_struct*>(&cinfo), err);
        if (setjmp(err.jump)) return false;
        jpeg_create_decompress(&cinfo);
        created = true;
        progress.progress_monitor = limitScans;
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&cinfo, TRUE);
        if (!sizeAcceptable()) {
            sizeRefused = true;
            return false;
        }
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.do_block_smoothing = FALSE;
        if (cmyk) {
            cinfo.out_color_space = JCS_CMYK;
        } else if (eightBit) {
            cinfo.out_color_space = JCS_RGB;
            cinfo.quantize_colors = TRUE;
            cinfo.desired_number_of_colors = 236;
        } else {
            cinfo.out_color_space = JCS_EXT_BGR;
        }
        jpeg_start_decompress(&cinfo);
        const int w = int(cinfo.output_width), h = int(cinfo.output_height);
        if (cmyk) {
            bitmap = Bitmap(w, h, PixelFormat::Bits24);
            cmykRow.resize(std::size_t(w) * 4);
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW row = cmykRow.data();
                const int y = int(cinfo.output_scanline);
                jpeg_read_scanlines(&cinfo, &row, 1);
                // Adobe's files store the inks inverted; the picture is ink times black.
                std::uint8_t* out = bitmap.row(y);
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* p = &cmykRow[std::size_t(x) * 4];
                    const unsigned k = cinfo.saw_Adobe_marker ? p[3] : 255 - p[3];
                    auto ink = [&](std::uint8_t v) {
                        const unsigned c = cinfo.saw_Adobe_marker ? v : 255 - v;
                        return std::uint8_t((c * k + 127) / 255);
                    };
                    out[3 * x] = ink(p[2]), out[3 * x + 1] = ink(p[1]), out[3 * x + 2] = ink(p[0]);
                }
            }
            if (eightBit) bitmap.setPixelFormat(PixelFormat::Bits8);
        } else if (eightBit) {
            bitmap = Bitmap(w, h, PixelFormat::Bits8);
            takeColormap();
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW row = bitmap.row(int(cinfo.output_scanline));
                jpeg_read_scanlines(&cinfo, &row, 1);
            }
        } else {
            bitmap = Bitmap(w, h, PixelFormat::Bits24);
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW rows[16];
                const int y = int(cinfo.output_scanline);
                const int n = std::min(16, h - y);
                for (int i = 0; i < n; ++i) rows[i] = bitmap.row(y + i);
                jpeg_read_scanlines(&cinfo, rows, JDIMENSION(n));
            }
        }
        jpeg_finish_decompress(&cinfo);
        return true;
    }
};

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.empty()) throw DecodeError("an empty picture can not be written as JPEG");
    CompressJob job;
    job.prepare(bitmap);
    if (!job.run(bitmap, quality)) throw DecodeError(std::string("libjpeg: ") + job.err.message);
    return std::move(job.output);
}

Bitmap DecodeJpeg(std::span<const std::uint8_t> file, bool eightBit) {
    DecompressJob job;
    if (!job.run(file, eightBit)) {
        if (job.sizeRefused) throw DecodeError(job.sizeMessage);
        throw DecodeError(std::string("the JPEG data is damaged (") + job.err.message + ")");
    }
    return std::move(job.bitmap);
}

}  // namespace grabwell
