// The whole render pipeline on screenshot-like pictures, with neutral options and with every
// option on.
#include <benchmark/benchmark.h>

#include <map>
#include <tuple>
#include <utility>

#include "render/render_picture.h"
#include "render/sample_picture.h"

using namespace grabwell;

namespace {

// The sample picture (24 bits), or in the screen's layout (a capture: 32 bits, as the device).
const Bitmap& sample(int width, int height, bool screenLayout = false) {
    static std::map<std::tuple<int, int, bool>, Bitmap> pictures;
    auto it = pictures.find({width, height, screenLayout});
    if (it == pictures.end()) {
        Bitmap picture = makeSamplePicture(width, height);
        if (screenLayout) picture = picture.convertedTo(PixelFormat::Device);
        it = pictures.emplace(std::tuple{width, height, screenLayout}, std::move(picture)).first;
    }
    return it->second;
}

PictureOptions everyOptionOn() {
    PictureOptions o;
    o.frame = 6;
    o.frameColor = 0x0000FF;
    o.brightness = 40;
    o.contrast = 30;
    o.saturation = 60;
    o.red = 10;
    o.green = -10;
    o.blue = 20;
    o.rotation = 45;
    o.flipVertical = o.flipHorizontal = o.emboss = o.swapColors = o.substituteColor = true;
    o.sharpen = o.grayScale = o.invert = true;
    o.colorDepth = 6;  // 24 bits: a real conversion of the displayed picture
    return o;
}

void run(benchmark::State& state, const PictureOptions& o, bool screenLayout = false) {
    const Bitmap& source = sample(int(state.range(0)), int(state.range(1)), screenLayout);
    Bitmap displayed;
    for (auto _ : state) {
        RenderPicture(source, o, false, source.width(), source.height(), displayed);
        benchmark::DoNotOptimize(displayed.bits());
    }
    state.SetItemsProcessed(state.iterations() * source.width() * source.height());
}

void BM_PipelineNeutral(benchmark::State& state) { run(state, PictureOptions{}); }
// A capture as the resident program renders it with the options untouched.
void BM_PipelineNeutralCapture(benchmark::State& state) { run(state, PictureOptions{}, true); }
void BM_PipelineEveryOption(benchmark::State& state) { run(state, everyOptionOn()); }

// Every option but the rotation: what the tone, filter and resampling passes cost together.
void BM_PipelineEveryOptionNoRotation(benchmark::State& state) {
    PictureOptions o = everyOptionOn();
    o.rotation = 0;
    run(state, o);
}

// One effect alone, the common case of a capture with a setting changed.
void BM_PipelineBrightness(benchmark::State& state) {
    PictureOptions o;
    o.brightness = 40;
    run(state, o);
}

}  // namespace

BENCHMARK(BM_PipelineBrightness)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineNeutral)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineNeutralCapture)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineEveryOption)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineEveryOptionNoRotation)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
