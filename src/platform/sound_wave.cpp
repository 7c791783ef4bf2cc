#include "platform/sound_wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/byte_order.h"
#include "base/clamp.h"

namespace grabwell {
namespace {

constexpr int kRate = 22050;
constexpr std::size_t kFileSize = 4636;
constexpr std::size_t kHeaderSize = 44;

// Two clicks of a mechanical shutter: noise and a ring of metal, each dying away fast. The noise
// comes from a fixed linear congruential generator so the bytes never change.
std::vector<std::uint8_t> makeSamples(std::size_t count) {
    std::vector<std::uint8_t> samples(count);
    std::uint32_t seed = 0x2545F491;
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
        low += 0.35 * (noise - low);  // soften the hiss
        const double t = double(i) / kRate;
        double value = 0;
        for (const double start : {0.0, 0.092}) {
            if (t < start) continue;
            const double dt = t - start;
            const double envelope = std::exp(-dt / 0.011);
            value += envelope * (0.65 * low + 0.35 * std::sin(2 * std::numbers::pi * 2350 * dt));
        }
        const double fadeOut = std::min(1.0, double(count - i) / 200.0);
        const long sample = std::lround(128 + 110 * value * fadeOut);
        samples[i] = ClampToByte(sample);
    }
    return samples;
}

std::vector<std::uint8_t> makeWave() {
    const std::size_t dataSize = kFileSize - kHeaderSize;
    std::vector<std::uint8_t> out;
    out.reserve(kFileSize);
    ByteWriter o(out);
    o.bytes("RIFF", 4);
    o.u32(std::uint32_t(kFileSize - 8));
    o.bytes("WAVE", 4);
    o.bytes("fmt ", 4);
    o.u32(16);
    o.u16(1);  // PCM
    o.u16(1);  // channels
    o.u32(kRate);
    o.u32(kRate);  // bytes per second
    o.u16(1);      // block align
    o.u16(8);      // bits per sample
    o.bytes("data", 4);
    o.u32(std::uint32_t(dataSize));
    const std::vector<std::uint8_t> samples = makeSamples(dataSize);
    o.bytes(samples.data(), samples.size());
    return out;
}

}  // namespace

const std::vector<std::uint8_t>& captureSoundWave() {
    static const std::vector<std::uint8_t> wave = makeWave();
    return wave;
}

std::optional<WavePcm> parseWave(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const std::size_t end = std::min<std::size_t>(size, std::size_t(readU32(data + 4)) + 8);
    WavePcm pcm;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= end) {
        const std::uint8_t* chunk = data + pos;
        const std::size_t length = readU32(chunk + 4);
        if (length > end - pos - 8) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || readU16(chunk + 8) != 1) return std::nullopt;  // PCM only
            pcm.channels = int(readU16(chunk + 10));
            pcm.sampleRate = int(readU32(chunk + 12));
            pcm.bitsPerSample = int(readU16(chunk + 22));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            pcm.samples = chunk + 8;
            pcm.size = length;
            if (pcm.channels < 1 || pcm.sampleRate < 1 || (pcm.bitsPerSample != 8 && pcm.bitsPerSample != 16))
                return std::nullopt;
            return pcm;
        }
        pos += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace grabwell
