#include "print/layout_arithmetic.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/rounding.h"

namespace grabwell {

std::int32_t RoundLayoutValue(double value) {
    if (!std::isfinite(value)) throw std::domain_error("A layout value is not a finite 32-bit number");
    // Beyond 64 bits the rounding gives INT64_MIN, which fails the test below as well.
    const std::int64_t r = RoundHalfEvenDouble(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw std::domain_error("A layout value is not a finite 32-bit number");
    return std::int32_t(r);
}

}  // namespace grabwell
