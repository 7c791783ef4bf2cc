// Command-line timing tool for the GIF codec, used by gif_compare.py beside the peers:
//   gif_bench_tool pictures DIR          writes the test pictures as PPM files
//   gif_bench_tool encode IN.ppm OUT.gif  times making the GIF in memory (AssignAndSave, as the program saves)
//   gif_bench_tool decode IN.gif          times LoadFromStream + GetBitmap
// Each timed command prints one line "ms <milliseconds>" for its second run: the first warms the
// process up (memory pages), as the peers that run in one long process are warm too.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "gif/gif_image.h"
#include "gif_pictures.h"

using namespace grabwell;

namespace {
double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

void writePpm(const Bitmap& b, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << b.width() << " " << b.height() << "\n255\n";
    std::vector<char> row(std::size_t(b.width()) * 3);
    for (int y = 0; y < b.height(); ++y) {
        const std::uint8_t* p = b.row(y);
        for (int x = 0; x < b.width(); ++x) {
            row[3 * std::size_t(x)] = char(p[3 * x + 2]);
            row[3 * std::size_t(x) + 1] = char(p[3 * x + 1]);
            row[3 * std::size_t(x) + 2] = char(p[3 * x]);
        }
        f.write(row.data(), std::streamsize(row.size()));
    }
}

Bitmap readPpm(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    f >> magic >> w >> h >> max;
    f.get();
    Bitmap b(w, h, PixelFormat::Bits24);
    std::vector<char> row(std::size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        f.read(row.data(), std::streamsize(row.size()));
        std::uint8_t* p = b.row(y);
        for (int x = 0; x < w; ++x) {
            p[3 * x + 2] = std::uint8_t(row[3 * std::size_t(x)]);
            p[3 * x + 1] = std::uint8_t(row[3 * std::size_t(x) + 1]);
            p[3 * x] = std::uint8_t(row[3 * std::size_t(x) + 2]);
        }
    }
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "pictures" && argc == 3) {
        const std::string dir = argv[2];
        for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
            const std::string size = std::to_string(w) + "x" + std::to_string(h);
            writePpm(gifbench::screenshotLike(w, h), dir + "/screenshot_" + size + ".ppm");
            writePpm(gifbench::photoLike(w, h), dir + "/photo_" + size + ".ppm");
        }
        return 0;
    }
    if (cmd == "encode" && argc == 4) {
        Bitmap picture = readPpm(argv[2]);
        std::vector<std::uint8_t> bytes;
        double ms = 0;
        for (int run = 0; run < 2; ++run) {
            const auto t = std::chrono::steady_clock::now();
            TGIFImage gif;
            gif.SetPaletteMode(8);
            bytes = gif.AssignAndSave(picture);
            ms = msSince(t);
        }
        std::printf("ms %.3f\n", ms);
        std::ofstream(argv[3], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return 0;
    }
    if (cmd == "decode" && argc == 3) {
        std::ifstream f(argv[2], std::ios::binary);
        std::istringstream in(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
        bool empty = true;
        double ms = 0;
        for (int run = 0; run < 2; ++run) {
            in.clear();
            in.seekg(0);
            const auto t = std::chrono::steady_clock::now();
            TGIFImage gif;
            gif.LoadFromStream(in);
            const Bitmap bitmap = gif.GetBitmap();
            ms = msSince(t);
            empty = bitmap.empty();
        }
        std::printf("ms %.3f\n", ms);
        return empty ? 1 : 0;
    }
    std::fprintf(stderr, "usage: %s pictures DIR | encode IN.ppm OUT.gif | decode IN.gif\n", argv[0]);
    return 2;
}
