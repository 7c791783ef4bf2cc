#include "base/rounding.h"

#include <limits>

namespace grabwell {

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
