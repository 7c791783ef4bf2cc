#pragma once
// Clamping a computed channel value into a byte.
#include <concepts>
#include <cstdint>

namespace grabwell {

// 255 above 255, 0 below 0, else the value. Any signed width, so a wide intermediate (a table
// entry worked out in 64 bits, a long sample) is clamped before it is ever narrowed.
template <std::signed_integral T>
constexpr std::uint8_t ClampToByte(T v) {
    return v > 255 ? std::uint8_t(255) : v < 0 ? std::uint8_t(0) : std::uint8_t(v);
}

}  // namespace grabwell
