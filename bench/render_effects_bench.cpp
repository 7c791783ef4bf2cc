// Speed of the pixel buffers and every effect on the generated screenshot-like sample picture
// (3840x2160 and 1920x1080), next to plain-C "floor" routines doing the least work of the same kind
// on the same buffer: one table lookup per byte, memcpy, a plain emboss, a copy-based 3x3
// convolution, a double-precision bilinear rotation and a fixed-point bilinear resize.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "render/fast_bmp.h"
#include "render/fast_draw.h"
#include "render/fx_colors.h"
#include "render/fx_filters.h"
#include "render/fx_geometry.h"
#include "render/fx_tone.h"
#include "render/sample_picture.h"

using namespace grabwell;

namespace {

const TFastBMP& picture(int width) {
    static std::map<int, std::unique_ptr<TFastBMP>> cache;
    auto& slot = cache[width];
    if (!slot) {
        slot = std::make_unique<TFastBMP>();
        slot->LoadFromHandle(makeSamplePicture(width, width * 9 / 16));
    }
    return *slot;
}

void setLabel(benchmark::State& state, const TFastBMP& b) {
    state.SetLabel(std::to_string(b.Width) + "x" + std::to_string(b.Height));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * b.Width * b.Height * 3);
}

// Runs an in-place effect on a fresh copy of the picture each time (the copy is not timed).
template <typename Effect>
void inPlace(benchmark::State& state, Effect effect) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP work;
    for (auto _ : state) {
        state.PauseTiming();
        work.CopyFrom(src);
        state.ResumeTiming();
        effect(work);
        benchmark::DoNotOptimize(work.Bits);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}

// ---- floors: plain C on the same buffer ----

void floorTablePass(std::uint8_t* p, std::size_t n, const std::uint8_t* table) {
    for (std::size_t i = 0; i < n; ++i) p[i] = table[p[i]];
}

void floorEmboss(std::uint8_t* bits, int width, int height, int rowSize) {
    std::vector<std::uint8_t> last(bits + std::size_t(height - 1) * rowSize, bits + std::size_t(height) * rowSize);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = bits + std::size_t(y) * rowSize;
        const std::uint8_t* n = y + 1 < height ? p + rowSize : last.data();
        for (int i = 0; i < (width - 1) * 3; ++i) p[i] = std::uint8_t(((255 - n[i + 3]) + p[i]) >> 1);
        for (int i = (width - 1) * 3; i < width * 3; ++i) p[i] = std::uint8_t(((255 - n[i]) + p[i]) >> 1);
    }
}

// Textbook convolution from a copy: clamped coordinates on the border, a plain loop inside.
void floorCopyConvolve(std::uint8_t* bits, int width, int height, int rowSize, const std::int16_t* k) {
    std::vector<std::uint8_t> copy(bits, bits + std::size_t(height) * rowSize);
    int divisor = 0;
    for (int i = 0; i < 9; ++i) divisor += k[i];
    if (divisor == 0) divisor = 1;
    auto clamp = [](int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; };
    for (int y = 0; y < height; ++y) {
        const bool inner = y > 0 && y < height - 1;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                if (inner && x > 0 && x < width - 1) {
                    const std::uint8_t* p = copy.data() + std::size_t(y) * rowSize + std::size_t(x) * 3 + c;
                    sum = k[0] * p[-rowSize - 3] + k[1] * p[-3] + k[2] * p[rowSize - 3] + k[3] * p[-rowSize] + k[4] * p[0] +
                          k[5] * p[rowSize] + k[6] * p[-rowSize + 3] + k[7] * p[3] + k[8] * p[rowSize + 3];
                } else {
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j)
                            sum += k[3 * i + j] * copy[std::size_t(clamp(y + j - 1, height - 1)) * rowSize +
                                                       std::size_t(clamp(x + i - 1, width - 1)) * 3 + c];
                }
                const int v = sum / divisor;
                bits[std::size_t(y) * rowSize + std::size_t(x) * 3 + c] = std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            }
    }
}

void floorRotateDouble(const std::uint8_t* src, int sw, int sh, int srs, std::uint8_t* dst, int dw, int dh, int drs,
                       double degrees) {
    const double a = -degrees * M_PI / 180, s = std::sin(a), c = std::cos(a);
    const double scx = sw / 2.0, scy = sh / 2.0, dcx = dw / 2.0, dcy = dh / 2.0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const double dx = x + 0.5 - dcx, dy = y + 0.5 - dcy;
            const double sx = dx * c - dy * s + scx - 0.5, sy = dx * s + dy * c + scy - 0.5;
            const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            if (ix < 0 || iy < 0 || ix + 1 >= sw || iy + 1 >= sh) continue;
            const double fx = sx - ix, fy = sy - iy;
            const std::uint8_t* p = src + std::size_t(iy) * srs + std::size_t(ix) * 3;
            std::uint8_t* d = dst + std::size_t(y) * drs + std::size_t(x) * 3;
            for (int k = 0; k < 3; ++k) {
                const double top = p[k] + fx * (p[k + 3] - p[k]);
                const double bottom = p[k + srs] + fx * (p[k + srs + 3] - p[k + srs]);
                d[k] = std::uint8_t(top + fy * (bottom - top) + 0.5);
            }
        }
}

void floorBilinearFixed(const std::uint8_t* src, int sw, int sh, int srs, std::uint8_t* dst, int dw, int dh, int drs) {
    const int stepX = ((sw - 1) << 16) / dw, stepY = ((sh - 1) << 16) / dh;
    for (int y = 0, py = 0; y < dh; ++y, py += stepY) {
        const std::uint8_t* r0 = src + std::size_t(py >> 16) * srs;
        const std::uint8_t* r1 = r0 + srs;
        const unsigned fy = unsigned(py & 0xFFFF) >> 8, gy = 256 - fy;
        std::uint8_t* d = dst + std::size_t(y) * drs;
        for (int x = 0, px = 0; x < dw; ++x, px += stepX, d += 3) {
            const std::size_t o = std::size_t(px >> 16) * 3;
            const unsigned fx = unsigned(px & 0xFFFF) >> 8, gx = 256 - fx;
            for (int k = 0; k < 3; ++k)
                d[k] = std::uint8_t(((r0[o + k] * gx + r0[o + 3 + k] * fx) * gy + (r1[o + k] * gx + r1[o + 3 + k] * fx) * fy) >> 16);
        }
    }
}

// ---- benchmarks ----

void Floor_TablePass(benchmark::State& state) {
    // The table lives apart from the stack: a stack table's figure swung by 2x between builds
    // with the alignment of stores against table reads.
    static std::uint8_t table[256];
    for (int v = 0; v < 256; ++v) table[v] = std::uint8_t(v ^ 0x5A);
    inPlace(state, [&](TFastBMP& b) { floorTablePass(b.Bits, std::size_t(b.ByteSize), table); });
}
void Floor_Memcpy(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    std::vector<std::uint8_t> dst(std::size_t(src.ByteSize));
    for (auto _ : state) {
        std::memcpy(dst.data(), src.Bits, dst.size());
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}
void Floor_Emboss(benchmark::State& state) {
    inPlace(state, [](TFastBMP& b) { floorEmboss(b.Bits, b.Width, b.Height, b.RowSize); });
}
void Floor_CopyConvolve3x3(benchmark::State& state) {
    inPlace(state, [](TFastBMP& b) { floorCopyConvolve(b.Bits, b.Width, b.Height, b.RowSize, SharpenKernel.data()); });
}
void Floor_RotateDouble45(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP dst;
    SizeForRotation(src, dst, 45);
    for (auto _ : state) {
        floorRotateDouble(src.Bits, src.Width, src.Height, src.RowSize, dst.Bits, dst.Width, dst.Height, dst.RowSize, 45);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}
void floorBilinearBench(benchmark::State& state, int num, int den) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP dst;
    dst.SetSize(src.Width * num / den, src.Height * num / den);
    for (auto _ : state) {
        floorBilinearFixed(src.Bits, src.Width, src.Height, src.RowSize, dst.Bits, dst.Width, dst.Height, dst.RowSize);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}
void Floor_BilinearFixedDown(benchmark::State& s) { floorBilinearBench(s, 1, 2); }
void Floor_BilinearFixedUp(benchmark::State& s) { floorBilinearBench(s, 3, 2); }
void Floor_BilinearFixedSlightlyDown(benchmark::State& s) { floorBilinearBench(s, 9, 10); }

void Fx_Brightness(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Brightness(b, 100); }); }
void Fx_Contrast(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Contrast(b, 100); }); }
void Fx_Saturation(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Saturation(b, 400); }); }
void Fx_ShiftColors(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { ShiftColors(b, 40, -20, 10); }); }
void Fx_GrayScale(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { GrayScale(b); }); }
void Fx_Invert(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Invert(b); }); }
void Fx_SwapColors(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { SwapColors(b, clBlack, clWhite); }); }
void Fx_ReplaceColor(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { ReplaceColor(b, clWhite, 0x00C0FFEE); }); }
void Fx_FlipVertical(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { FlipVertical(b); }); }
void Fx_FlipHorizontal(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { FlipHorizontal(b); }); }
void Fx_Emboss(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Emboss(b); }); }
void Fx_Convolve3x3Sharpen(benchmark::State& s) { inPlace(s, [](TFastBMP& b) { Convolve3x3(b, SharpenKernel); }); }
void Fx_FillRect(benchmark::State& s) {
    inPlace(s, [](TFastBMP& b) { FillRect(b, 0, 0, b.Width, b.Height, TPixelBGR{255, 255, 255}); });
}

void rotateBench(benchmark::State& state, long double angle) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP dst;
    SizeForRotation(src, dst, angle);
    FillRect(dst, 0, 0, dst.Width, dst.Height, TPixelBGR{255, 255, 255});
    for (auto _ : state) {
        Rotate(src, dst, dst.Width / 2, dst.Height / 2, angle);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}
void Fx_Rotate45(benchmark::State& s) { rotateBench(s, 45); }
void Fx_Rotate90(benchmark::State& s) { rotateBench(s, 90); }

// The pipeline's rotation step as a whole: size, fill white, turn, copy back.
void Fx_RotationStep45(benchmark::State& state) {
    inPlace(state, [](TFastBMP& work) {
        TFastBMP rotation;
        SizeForRotation(work, rotation, 45);
        FillRect(rotation, 0, 0, rotation.Width, rotation.Height, TPixelBGR{255, 255, 255});
        Rotate(work, rotation, rotation.Width / 2, rotation.Height / 2, 45);
        work.CopyFrom(rotation);
    });
}

template <bool Bilinear>
void resizeBench(benchmark::State& state, int num, int den) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP dst;
    dst.SetSize(src.Width * num / den, src.Height * num / den);
    for (auto _ : state) {
        if (Bilinear) src.ResizeBilinearTo(dst);
        else src.ResizeTo(dst);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}
void Buf_ResizeBilinearDown(benchmark::State& s) { resizeBench<true>(s, 1, 2); }
void Buf_ResizeBilinearUp(benchmark::State& s) { resizeBench<true>(s, 3, 2); }
void Buf_ResizeBilinearSlightlyDown(benchmark::State& s) { resizeBench<true>(s, 9, 10); }
void Buf_ResizeToDown(benchmark::State& s) { resizeBench<false>(s, 1, 2); }
void Buf_ResizeToUp(benchmark::State& s) { resizeBench<false>(s, 3, 2); }

void Buf_CopyFrom(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    TFastBMP dst;
    for (auto _ : state) {
        dst.CopyFrom(src);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}

void Buf_LoadFromHandle32(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    Bitmap bmp(src.Width, src.Height, PixelFormat::Bits32);
    src.Draw(bmp, 0, 0);
    TFastBMP dst;
    for (auto _ : state) {
        dst.LoadFromHandle(bmp);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}

void Buf_DrawTo32(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    Bitmap bmp(src.Width, src.Height, PixelFormat::Bits32);
    for (auto _ : state) {
        src.Draw(bmp, 0, 0);
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}

void Buf_StretchTo32Half(benchmark::State& state) {
    const TFastBMP& src = picture(int(state.range(0)));
    Bitmap bmp(src.Width / 2, src.Height / 2, PixelFormat::Bits32);
    for (auto _ : state) {
        src.Stretch(bmp, 0, 0, bmp.width(), bmp.height());
        benchmark::ClobberMemory();
    }
    setLabel(state, src);
}

// On a shared machine the fastest of several repetitions is the steadiest figure: run with
// --benchmark_repetitions=N to get it as the "_min" row.
double fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

#define SIZES ->Arg(3840)->Arg(1920)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest)
BENCHMARK(Floor_TablePass) SIZES;
BENCHMARK(Floor_Memcpy) SIZES;
BENCHMARK(Floor_Emboss) SIZES;
BENCHMARK(Floor_CopyConvolve3x3) SIZES;
BENCHMARK(Floor_RotateDouble45) SIZES;
BENCHMARK(Floor_BilinearFixedDown) SIZES;
BENCHMARK(Floor_BilinearFixedUp) SIZES;
BENCHMARK(Floor_BilinearFixedSlightlyDown) SIZES;
BENCHMARK(Fx_Brightness) SIZES;
BENCHMARK(Fx_Contrast) SIZES;
BENCHMARK(Fx_Saturation) SIZES;
BENCHMARK(Fx_ShiftColors) SIZES;
BENCHMARK(Fx_GrayScale) SIZES;
BENCHMARK(Fx_Invert) SIZES;
BENCHMARK(Fx_SwapColors) SIZES;
BENCHMARK(Fx_ReplaceColor) SIZES;
BENCHMARK(Fx_FlipVertical) SIZES;
BENCHMARK(Fx_FlipHorizontal) SIZES;
BENCHMARK(Fx_Emboss) SIZES;
BENCHMARK(Fx_Convolve3x3Sharpen) SIZES;
BENCHMARK(Fx_FillRect) SIZES;
BENCHMARK(Fx_Rotate45) SIZES;
BENCHMARK(Fx_Rotate90) SIZES;
BENCHMARK(Fx_RotationStep45) SIZES;
BENCHMARK(Buf_ResizeBilinearDown) SIZES;
BENCHMARK(Buf_ResizeBilinearUp) SIZES;
BENCHMARK(Buf_ResizeBilinearSlightlyDown) SIZES;
BENCHMARK(Buf_ResizeToDown) SIZES;
BENCHMARK(Buf_ResizeToUp) SIZES;
BENCHMARK(Buf_CopyFrom) SIZES;
BENCHMARK(Buf_LoadFromHandle32) SIZES;
BENCHMARK(Buf_DrawTo32) SIZES;
BENCHMARK(Buf_StretchTo32Half) SIZES;

}  // namespace
