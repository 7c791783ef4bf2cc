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

// How many of the n pixels after the one at p (4 bytes each: blue, green, red and a fourth byte
// that is no part of the colour) have its colour without a break.
inline std::size_t repeatsOfPixel32(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t first;
        std::memcpy(&first, p, 4);
        const std::uint64_t pair = (std::uint64_t(first) << 32 | first) & 0x00FFFFFF00FFFFFFull;
        for (; i + 2 <= n; i += 2) {
            std::uint64_t next;
            std::memcpy(&next, p + 4 + 4 * i, 8);
            const std::uint64_t differs = (next & 0x00FFFFFF00FFFFFFull) ^ pair;
            if (differs != 0) return i + ((differs & 0xFFFFFFFFull) == 0 ? 1 : 0);
        }
    }
    for (; i < n; ++i) {
        const std::uint8_t* q = p + 4 + 4 * i;
        if (q[0] != p[0] || q[1] != p[1] || q[2] != p[2]) break;
    }
    return i;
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
