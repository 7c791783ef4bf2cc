#pragma once
// The roundings the page layout and the status bar use, kept apart because they differ on halves.
#include <cstdint>

namespace grabwell {

// Nearest whole number, halves to the even neighbour, whatever rounding mode is set.
double NearestHalfEven(double value);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). A value that is not
// finite or does not fit 32 bits is an error (std::domain_error), never a wrapped number.
std::int32_t RoundHalfEven(double value);

// a * b / c with a 64-bit product, rounded to the nearest integer with halves away from zero.
// Like the system routine it stands for, -1 when c is 0 or the result does not fit 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace grabwell
