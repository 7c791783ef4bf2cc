#pragma once
// The page layout's rounding: halves to even, and a value the layout cannot use is an error.
#include <cstdint>

namespace grabwell {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), in double precision. A
// value that is not finite or does not fit 32 bits is an error (std::domain_error), never a
// wrapped number.
std::int32_t RoundLayoutValue(double value);

}  // namespace grabwell
