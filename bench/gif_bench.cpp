// Encoding and decoding speed of the GIF codec on screenshot-like and photo-like pictures.
// (gif_compare.py runs the same work side by side with the peers.)
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

#include "gif/gif_image.h"
#include "gif_pictures.h"

namespace grabwell {
namespace {

const Bitmap& picture(bool photo, int w, int h) {
    static std::map<std::tuple<bool, int, int>, Bitmap> cache;
    auto key = std::make_tuple(photo, w, h);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, photo ? gifbench::photoLike(w, h) : gifbench::screenshotLike(w, h)).first;
    return it->second;
}

void BM_GifEncode(benchmark::State& state) {
    const bool photo = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    Bitmap source = picture(photo, w, h);
    std::size_t bytes = 0;
    for (auto _ : state) {
        TGIFImage gif;
        gif.SetPaletteMode(8);
        gif.Assign(source);
        bytes = gif.SaveToBytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KiB"] = double(bytes) / 1024;
    state.SetLabel(photo ? "photo" : "screenshot");
}

void BM_GifDecode(benchmark::State& state) {
    const bool photo = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    Bitmap source = picture(photo, w, h);
    TGIFImage writer;
    writer.SetPaletteMode(8);
    writer.Assign(source);
    const auto bytes = writer.SaveToBytes();
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (auto _ : state) {
        in.clear();
        in.seekg(0);
        TGIFImage gif;
        gif.LoadFromStream(in);
        Bitmap b = gif.GetBitmap();
        benchmark::DoNotOptimize(b.bits());
    }
    state.SetLabel(photo ? "photo" : "screenshot");
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int photo : {0, 1}) {
        b->Args({photo, 1920, 1080});
        b->Args({photo, 3840, 2160});
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GifEncode)->Apply(sizes);
BENCHMARK(BM_GifDecode)->Apply(sizes);

}  // namespace
}  // namespace grabwell
