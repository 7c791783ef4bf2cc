#pragma once
// Runs of one colour in a row of 24-bit pixels, found eight bytes at a time: the quantiser and the
// colour mapping do the same for every pixel of a run, which is most of a screenshot. A pixel
// repeats its neighbour when each of its bytes equals the byte three away: the first byte that
// does not ends the run.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace grabwell {

// How many of the n pixels after the one at p (3 bytes each) repeat it without a break.
inline std::size_t repeatsOfPixel24(const std::uint8_t* p, std::size_t n) {
    const std::size_t end = 3 * n + 3;
    std::size_t j = 3;
    if constexpr (std::endian::native == std::endian::little) {
        for (; j + 8 <= end; j += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, p + j, 8);
            std::memcpy(&b, p + j - 3, 8);
            if (a != b) return (j + std::size_t(std::countr_zero(a ^ b) / 8) - 3) / 3;
        }
    }
    while (j < end && p[j] == p[j - 3]) ++j;
    return (j - 3) / 3;
}

// How many of the n pixels before the one at p repeat it without a break.
inline std::size_t repeatsOfPixel24Before(const std::uint8_t* p, std::size_t n) {
    // k counts the bytes back from p: byte p - k against p - k + 3.
    const std::size_t end = 3 * n + 1;
    std::size_t k = 1;
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= end; k += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, p - k - 7, 8);
            std::memcpy(&b, p - k - 4, 8);
            if (a != b) return (k + std::size_t(std::countl_zero(a ^ b) / 8) - 1) / 3;
        }
    }
    while (k < end && p[-std::ptrdiff_t(k)] == p[3 - std::ptrdiff_t(k)]) ++k;
    return (k - 1) / 3;
}

}  // namespace grabwell
