// Command-line timing tool for PNG, used by png_compare.py beside libvips: our writer and reader
// and Qt's own (QImage::save, QImage loading), each on the picture as that side holds a screen
// capture (ours the displayed picture in the screen's format, Qt's a QImage::Format_RGB32).
//   png_bench_tool sample W H DIR             writes the screenshot-like picture as DIR/in.bmp
//                                             and DIR/in.ppm (for libvips)
//   png_bench_tool write ours|qt IN.bmp OUT.png  times writing OUT.png
//   png_bench_tool read ours|qt IN.png          times reading IN.png into a picture
// Each timed command prints "ms <wall milliseconds> cpu <CPU milliseconds>", the medians of three
// runs after three that warm the process up: a fresh process spends more time on its first
// touches of the picture's memory than on the PNG itself (libvips needs about three runs before
// its allocations settle), which a long-running program does not.
#include <time.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "render/sample_picture.h"

using namespace grabwell;

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the job kWarmUps times to warm up, then kTimedRuns times, and prints the median times.
constexpr int kWarmUps = 3, kTimedRuns = 3;

int timed(const std::function<bool()>& job) {
    std::vector<double> walls, cpus;
    for (int run = 0; run < kWarmUps + kTimedRuns; ++run) {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = cpuMs();
        if (!job()) return 1;
        if (run < kWarmUps) continue;
        walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
        cpus.push_back(cpuMs() - cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("ms %.2f cpu %.2f\n", walls[kTimedRuns / 2], cpus[kTimedRuns / 2]);
    return 0;
}

void writePpm(const Bitmap& b, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << b.width() << " " << b.height() << "\n255\n";
    std::vector<std::uint8_t> row(std::size_t(b.width()) * 3);
    for (int y = 0; y < b.height(); ++y) {
        b.readRowBgr24(y, row.data());
        for (std::size_t x = 0; x < row.size(); x += 3) std::swap(row[x], row[x + 2]);
        f.write(reinterpret_cast<const char*>(row.data()), std::streamsize(row.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "sample") {
        Bitmap picture = makeSamplePicture(std::stoi(a[1]), std::stoi(a[2]));
        writePpm(picture, a[3] + "/in.ppm");
        return WritePictureFile(a[3] + "/in.bmp", picture, false).ok ? 0 : 1;
    }
    if (a.size() == 4 && a[0] == "write" && a[1] == "ours") {
        Bitmap picture = LoadPictureFile(a[2]);
        picture.setPixelFormat(PixelFormat::Device);  // as the workbench displays it
        return timed([&] {
            const PictureWriteResult r = WritePictureFile(a[3], picture, false);
            if (!r.ok) std::fprintf(stderr, "png_bench_tool: %s\n", r.detail.c_str());
            return r.ok;
        });
    }
    if (a.size() == 4 && a[0] == "write" && a[1] == "qt") {
        const QImage picture = QImage(QString::fromStdString(a[2])).convertToFormat(QImage::Format_RGB32);
        return timed([&] { return picture.save(QString::fromStdString(a[3]), "PNG"); });
    }
    if (a.size() == 3 && a[0] == "read" && a[1] == "ours") return timed([&] { return !LoadPictureFile(a[2]).empty(); });
    if (a.size() == 3 && a[0] == "read" && a[1] == "qt")
        return timed([&] { return !QImage(QString::fromStdString(a[2])).isNull(); });
    std::fputs("usage: png_bench_tool sample W H DIR | write ours|qt IN.bmp OUT.png | read ours|qt IN.png\n", stderr);
    return 2;
}
