#pragma once
// The capture sound built into the program, and the little WAVE reader that plays it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace grabwell {

// A short shutter click: RIFF WAVE, PCM, 1 channel, 22050 samples per second, 8 bits per
// sample, 4636 bytes with its headers. Made by code, the same bytes every time.
const std::vector<std::uint8_t>& captureSoundWave();

struct WavePcm {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    const std::uint8_t* samples = nullptr;  // points into the parsed buffer
    std::size_t size = 0;                   // bytes of sample data
};

// The PCM format and samples of a RIFF WAVE file; nullopt for anything else or a damaged file.
std::optional<WavePcm> parseWave(const std::uint8_t* data, std::size_t size);

}  // namespace grabwell
