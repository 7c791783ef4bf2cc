#pragma once
// The three rounding rules the program uses. They differ on halves and on precision, and each
// result has to stay bit for bit what it is, so each rule has exactly one helper:
//
//   RoundHalfEvenExtended  long double, halves to even  the render pipeline's sizes, blocks, turns
//   RoundHalfEvenDouble    double, halves to even       metafile sizes, the status bar, page layout
//   MulDiv                 integers, halves away        the print size percentages
//
// The two half-even rules round with the processor's conversion in round-to-nearest mode. That
// mode is never taken for granted: each rounding runs inside a NearestEvenRounding, which sets
// the mode for its lifetime and restores the caller's afterwards. Loops that round per pixel
// open one around the loop and pass it in; single roundings open their own.
//
// Values whose rounding does not fit 64 bits (and NaN) give INT64_MIN, as the x86 conversions
// do; callers that can meet them check their range first.
#include <cfenv>
#include <cmath>
#include <cstdint>

namespace grabwell {

// Round-to-nearest (halves to even) for as long as it lives, in this thread. The conversions
// below are volatile asm so the compiler cannot move them outside the scope: it assumes the
// default mode everywhere and would otherwise treat them as free to schedule across the switch.
class NearestEvenRounding {
public:
    NearestEvenRounding() : saved_(std::fegetround()) {
        if (saved_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    }
    ~NearestEvenRounding() {
        if (saved_ != FE_TONEAREST) std::fesetround(saved_);
    }
    NearestEvenRounding(const NearestEvenRounding&) = delete;
    NearestEvenRounding& operator=(const NearestEvenRounding&) = delete;

private:
    int saved_;
};

// Nearest integer, halves to the even neighbour, in extended precision (long double: a 64-bit
// significand on x86). The render pipeline works out the picture size, the enlarging blocks and
// the turned picture's sizes, sample points and channel values in extended precision; rounding a
// double copy instead would move results that lie near a half. On x86 this is the x87 store,
// without the control-word switching a cast or nearbyintl costs.
inline std::int64_t RoundHalfEvenExtended(long double v, const NearestEvenRounding&) {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
    std::int64_t r;
    asm volatile("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return std::llrint(v);
#endif
}
inline std::int64_t RoundHalfEvenExtended(long double v) {
    const NearestEvenRounding nearest;
    return RoundHalfEvenExtended(v, nearest);
}

// Nearest integer, halves to the even neighbour, in double precision: the metafile sizes
// (0.01 mm and logical units at 96 pixels per inch), the picture's kilobytes on the status bar,
// the page layout's scale factor and aspect fits, and the turn's fast path, all of which are
// computed in doubles. On x86-64 this is the SSE conversion, one instruction.
inline std::int64_t RoundHalfEvenDouble(double v, const NearestEvenRounding&) {
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
    std::int64_t r;
    asm volatile("cvtsd2si %1, %0" : "=r"(r) : "x"(v));
    return r;
#else
    return std::llrint(v);
#endif
}
inline std::int64_t RoundHalfEvenDouble(double v) {
    const NearestEvenRounding nearest;
    return RoundHalfEvenDouble(v, nearest);
}

// a * b / c with a 64-bit product, rounded to the nearest integer with halves away from zero:
// the print size percentages are defined by it. Integer arithmetic only, so no rounding mode is
// involved. Like the system routine it stands for, -1 when c is 0 or the result does not fit
// 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace grabwell
