// Elementary functions of one value. They are the library's own, so that results do not depend on
// a platform's C library. All run in the caller's floating-point mode and follow IEEE 754 in their
// special values and flags.
#pragma once

#include "core/simd.hpp"

namespace zub {

inline f64 ownFloor_64f(f64 x) { return _mm_cvtsd_f64(_mm_floor_pd(_mm_set_sd(x))); }
inline f64 ownCeil_64f(f64 x) { return _mm_cvtsd_f64(_mm_ceil_pd(_mm_set_sd(x))); }
inline f64 ownSqrt_64f(f64 x) { return _mm_cvtsd_f64(_mm_sqrt_pd(_mm_set_sd(x))); }
inline f32 ownSqrt_32f(f32 x) { return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x))); }
constexpr f64 ownAbs_64f(f64 x) { return __builtin_fabs(x); }

/// These two look at the bits, so a signalling NaN raises no flag.
constexpr bool ownIsNaN_64f(f64 x) { return std::bit_cast<u64>(x) << 1 > u64{0x7FF} << 53; }
constexpr bool ownIsFinite_64f(f64 x) { return std::bit_cast<u64>(x) << 1 < u64{0x7FF} << 53; }

/// Within one unit in the last place.
f64 ownLn_64f(f64 x);
f64 ownExp_64f(f64 x);
f32 ownExp_32f(f32 x);
f64 ownPow_64f(f64 x, f64 y);

/// Within one unit in the last place below 90112. From there to 2^30 the absolute error grows to
/// about |x| * 2^-63; beyond, the reduction is exact again.
f64 ownSin_64f(f64 x);
f64 ownCos_64f(f64 x);

}  // namespace zub
