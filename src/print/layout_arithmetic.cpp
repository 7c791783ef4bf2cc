#include "print/layout_arithmetic.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace grabwell {

double NearestHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless
    // someone changed it; say so explicitly rather than trust the environment.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

std::int32_t RoundHalfEven(double value) {
    if (!std::isfinite(value))
        throw std::domain_error("A layout value is not a finite 32-bit number");
    const double r = NearestHalfEven(value);
    if (r < double(std::numeric_limits<std::int32_t>::min()) ||
        r > double(std::numeric_limits<std::int32_t>::max()))
        throw std::domain_error("A layout value is not a finite 32-bit number");
    return std::int32_t(r);
}

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t num = std::int64_t(a) * std::int64_t(b);
    std::int64_t q = num / c;
    const std::int64_t rem = num % c;
    // |rem| * 2 >= |c| means the exact quotient is at least half-way: step away from zero.
    const std::int64_t absRem = rem < 0 ? -rem : rem;
    const std::int64_t absC = c < 0 ? -std::int64_t(c) : std::int64_t(c);
    if (absRem * 2 >= absC) q += ((num < 0) != (c < 0)) ? -1 : 1;
    if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
        return -1;
    return std::int32_t(q);
}

}  // namespace grabwell
