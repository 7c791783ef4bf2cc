// Writing and reading a 1920 × 1080 picture in each format, beside the floors (a plain copy of
// the bytes, libjpeg's own compression and decompression) and the peers (ImageMagick's convert,
// libjpeg-turbo's cjpeg and djpeg, emf2svg-conv and libwmf's wmf2gd), all in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "files/bmp_file.h"
#include "files/jpeg_codec.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "files/qt/qt_metafile_player.h"
#include "files/whole_file.h"

namespace grabwell {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A screenshot-like picture: flat panels, gradients, and small text-like detail.
Bitmap ScreenPicture(PixelFormat format) {
    Bitmap b(kWidth, kHeight, PixelFormat::Bits24);
    std::vector<std::uint8_t> line(kWidth * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t r = 240, g = 240, bl = 240;
            if (y < 40) r = 30, g = 60, bl = std::uint8_t(120 + x / 32);
            else if (x < 300) r = g = bl = std::uint8_t(200 - y / 10);
            else if ((x / 7 + y / 13) % 5 == 0 && (y % 20) < 12) r = g = bl = 20;  // "text"
            else if (x > 1200 && y > 500) r = std::uint8_t(x), g = std::uint8_t(y), bl = std::uint8_t(x + y);
            line[3 * x] = bl, line[3 * x + 1] = g, line[3 * x + 2] = r;
        }
        b.writeRowBgr24(y, line.data());
    }
    b.setPixelFormat(format);
    return b;
}

struct Workspace {
    std::string dir;
    Bitmap picture = ScreenPicture(PixelFormat::Bits24);
    Workspace() {
        dir = (std::filesystem::temp_directory_path() / ("grabwell_files_bench_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
#ifdef GRABWELL_BENCH_METAFILES
        InstallQtMetafilePlayer();
#endif
        for (const char* ext : {".bmp", ".jpg", ".gif", ".emf", ".wmf"}) {
            Bitmap copy = picture;
            WritePictureFile(path(std::string("in") + ext), copy, false);
        }
        // Peers' inputs: a PPM for the JPEG tools, ImageMagick's memory-mapped cache for convert,
        // an icon of the largest size icons have.
        run("convert " + path("in.bmp") + " " + path("in.ppm"));
        run("convert " + path("in.bmp") + " " + path("in.mpc"));
        run("convert " + path("in.bmp") + " -resize 256x256! " + path("in.ico"));
    }
    ~Workspace() { std::filesystem::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }
};

Workspace& Work() {
    static Workspace w;
    return w;
}

void Ours_Write(benchmark::State& state, const char* ext) {
    Workspace& w = Work();
    for (auto _ : state) {
        state.PauseTiming();
        Bitmap copy = w.picture;  // the GIF and BMP writers may convert the picture itself
        state.ResumeTiming();
        const auto r = WritePictureFile(w.path(std::string("out") + ext), copy, false);
        if (!r.ok) state.SkipWithError(r.detail.c_str());
    }
}

void Ours_Read(benchmark::State& state, const char* ext) {
    Workspace& w = Work();
    for (auto _ : state) benchmark::DoNotOptimize(LoadPictureFile(w.path(std::string("in") + ext)));
}

void Peer(benchmark::State& state, const std::string& command) {
    Workspace& w = Work();
    std::string c = command;
    for (std::size_t at; (at = c.find("{}")) != std::string::npos;) c.replace(at, 2, w.dir);
    for (auto _ : state)
        if (Workspace::run(c) != 0) state.SkipWithError(("failed: " + c).c_str());
}

// The floor of writing and reading: the bytes of the file, copied to or from the disk.
void Floor_CopyWrite(benchmark::State& state, const char* ext) {
    Workspace& w = Work();
    const auto bytes = ReadWholeFile(w.path(std::string("in") + ext));
    for (auto _ : state) {
        const int fd = ::open(w.path("copy.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) state.SkipWithError("write");
        ::close(fd);
    }
}

void Floor_CopyRead(benchmark::State& state, const char* ext) {
    Workspace& w = Work();
    for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(w.path(std::string("in") + ext)));
}

// libjpeg's own work, without a file: compressing the picture's rows, decompressing the bytes.
void Floor_LibjpegCompress(benchmark::State& state) {
    Workspace& w = Work();
    for (auto _ : state) {
        jpeg_compress_struct c{};
        jpeg_error_mgr err{};
        c.err = jpeg_std_error(&err);
        jpeg_create_compress(&c);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&c, &out, &size);
        c.image_width = kWidth, c.image_height = kHeight, c.input_components = 3, c.in_color_space = JCS_EXT_BGR;
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, 100, TRUE);
        jpeg_start_compress(&c, TRUE);
        while (c.next_scanline < c.image_height) {
            JSAMPROW row = w.picture.row(int(c.next_scanline));
            jpeg_write_scanlines(&c, &row, 1);
        }
        jpeg_finish_compress(&c);
        jpeg_destroy_compress(&c);
        std::free(out);
    }
}

void Floor_LibjpegDecompress(benchmark::State& state) {
    Workspace& w = Work();
    const auto bytes = ReadWholeFile(w.path("in.jpg"));
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 3);
    for (auto _ : state) {
        jpeg_decompress_struct d{};
        jpeg_error_mgr err{};
        d.err = jpeg_std_error(&err);
        jpeg_create_decompress(&d);
        jpeg_mem_src(&d, bytes.data(), bytes.size());
        jpeg_read_header(&d, TRUE);
        d.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&d);
        while (d.output_scanline < d.output_height) {
            JSAMPROW row = &pixels[std::size_t(d.output_scanline) * kWidth * 3];
            jpeg_read_scanlines(&d, &row, 1);
        }
        jpeg_finish_decompress(&d);
        jpeg_destroy_decompress(&d);
    }
}

#define FILES_BENCH(name, fn, ...) BENCHMARK_CAPTURE(fn, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)
#define FILES_PEER(name, cmd) BENCHMARK_CAPTURE(Peer, name, cmd)->Unit(benchmark::kMillisecond)->UseRealTime()

FILES_BENCH(bmp, Ours_Write, ".bmp");
FILES_BENCH(bmp, Floor_CopyWrite, ".bmp");
FILES_PEER(imagemagick_write_bmp, "convert {}/in.mpc {}/im.bmp");
FILES_BENCH(bmp, Ours_Read, ".bmp");
FILES_BENCH(bmp, Floor_CopyRead, ".bmp");
FILES_PEER(imagemagick_read_bmp, "convert {}/in.bmp null:");

FILES_BENCH(jpeg, Ours_Write, ".jpg");
BENCHMARK(Floor_LibjpegCompress)->Unit(benchmark::kMillisecond);
FILES_BENCH(jpeg, Floor_CopyWrite, ".jpg");
FILES_PEER(cjpeg_q100, "cjpeg -quality 100 -outfile {}/cj.jpg {}/in.ppm");
FILES_PEER(imagemagick_write_jpeg, "convert {}/in.mpc -quality 100 {}/im.jpg");
FILES_BENCH(jpeg, Ours_Read, ".jpg");
BENCHMARK(Floor_LibjpegDecompress)->Unit(benchmark::kMillisecond);
FILES_BENCH(jpeg, Floor_CopyRead, ".jpg");
FILES_PEER(djpeg, "djpeg -outfile /dev/null {}/in.jpg");
FILES_PEER(imagemagick_read_jpeg, "convert {}/in.jpg null:");

FILES_BENCH(gif, Ours_Write, ".gif");
FILES_PEER(imagemagick_write_gif, "convert {}/in.mpc {}/im.gif");
FILES_BENCH(gif, Ours_Read, ".gif");
FILES_PEER(imagemagick_read_gif, "convert {}/in.gif null:");

FILES_BENCH(ico_256, Ours_Read, ".ico");
FILES_PEER(imagemagick_read_ico_256, "convert {}/in.ico null:");

#ifdef GRABWELL_BENCH_METAFILES
FILES_BENCH(emf, Ours_Write, ".emf");
FILES_BENCH(emf, Floor_CopyWrite, ".emf");
FILES_BENCH(emf, Ours_Read, ".emf");
FILES_PEER(emf2svg_read_emf, "emf2svg-conv -i {}/in.emf -o {}/e.svg");
FILES_BENCH(wmf, Ours_Write, ".wmf");
FILES_BENCH(wmf, Floor_CopyWrite, ".wmf");
FILES_BENCH(wmf, Ours_Read, ".wmf");
FILES_PEER(wmf2gd_read_wmf, "wmf2gd -t png -o {}/w.png {}/in.wmf");
#endif

}  // namespace
}  // namespace grabwell
