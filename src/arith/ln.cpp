/*
 * Computes natural logarithms of image elements, multiplied by 2^-scaleFactor for integers. After
 * the arguments are checked, floats go row by row through ownsLn_32f, while integers get one of
 * four kernels, chosen by type and scale factor. Those kernels expect positive arguments and give
 * 0 for 1, which IntegerLn relies on when it puts 1 in the place of elements that are zero or
 * negative. IntegerLn also keeps the warning of the first such element, so its result depends on
 * the order of the elements.
 */
#include "arith/checks.hpp"
#include "arith/lanes.hpp"
#include "arith/transcendental.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "vector/elementary.hpp"
#include "vector/scalar.hpp"
#include "zubip/elementary.h"

namespace zub::arith {
namespace {

/// At these scale factors, and beyond, every logarithm but that of 1 is saturated or 0.
constexpr int saturatingScale = -17, vanishingScale = 5;

/// Where results are few, each is the number of thresholds that its argument is above.
template <class T>
class LnByThresholds {
 public:
  // The lowest scale factors for which the thresholds are used. 22 of them suffice, since 4 ln 255
  // and 2 ln 65535 both round to 22.
  static constexpr int lowestScale = isOneOf<T, u8> ? -2 : isOneOf<T, u16> ? -1 : 0;

  explicit LnByThresholds(int scaleFactor) {
    for (; count_ < mostThresholds; ++count_) {
      // The result goes from n to n + 1 where the scaled logarithm passes n + 0.5. At scale factor
      // 0 the first thresholds are 1.65 and 4.48, cut to 1 and 4. Cutting changes nothing for
      // integers: 4 still gives 1, and 5 gives 2.
      const f64 threshold = ownExp_64f((count_ + 0.5) * powerOfTwo<f64>(scaleFactor));
      if (threshold > highestOf<T>) break;
      thresholds_[count_] = ordered(splat<T>(T(threshold)));
    }
  }

  Vec<T> operator()(Vec<T> x) const {
    Vec<Signed> passed = zeros<Signed>();
#pragma GCC unroll 22
    // A true comparison is -1, so subtracting it counts one more threshold.
    for (int i = 0; i < count_; ++i) passed -= greater(ordered(x), thresholds_[i]);
    return bitCast<T>(passed);
  }

 private:
  using Signed = std::make_signed_t<T>;
  static constexpr int mostThresholds = 22;

  /// Signed lanes compare in one instruction.
  static Vec<Signed> ordered(Vec<T> v) {
    if constexpr (std::is_signed_v<T>)
      return v;
    else
      return flipSign(v);
  }

  Vec<Signed> thresholds_[mostThresholds];
  int count_ = 0;
};

/// Any function of positive bytes, as sixteen tables of sixteen entries.
class ByteTable {
 public:
  explicit ByteTable(auto valueAt) {
    // Entry 0 stays 0, because ln 0 is not finite. IntegerLn raises its arguments to at least 1
    // beforehand.
    for (int x = 1; x <= highestOf<u8>; ++x) entries_[x] = valueAt(x);
  }

  Vec<u8> operator()(Vec<u8> x) const {
    // An index beyond the current table gets its top bit set, and so selects 0.
    const Vec<u8> toTopBit = splat<u8>(0x80 - vectorBytes);
    Vec<u8> values = zeros<u8>();
#pragma GCC unroll 4
    for (int first = 0; first <= highestOf<u8>; first += vectorBytes) {
      values = values | shuffleBytes(load(entries_ + first), addSaturated(x, toTopBit));
      // For x = 35 the third table sees 3 and selects its entry 3. After that x wraps around to
      // 243 and, down to the last table, stays at 16 or more, so nothing else is selected.
      x -= splat<u8>(vectorBytes);
    }
    return values;
  }

 private:
  u8 entries_[highestOf<u8> + 1] = {};
};

/// With x = m * 2^k and m near 1, ln x = k ln 2 + 2 atanh((m - 1) / (m + 1)). The coefficients and
/// the order of the operations define the results.
template <class T>
class LnInSingle {
 public:
  explicit LnInSingle(int scaleFactor)
      : scale_(splat<f32>(powerOfTwo<f32>(-scaleFactor))), scaledLn2_(scale_ * splat<f32>(ln2)) {}

  Vec<T> operator()(Vec<T> x) const {
    return byQuads([&](Vec<s32> quad) { return roundToInt(scaledLn(toFloat(quad))); }, x);
  }

 private:
  static constexpr f32 ln2 = 0x1.62e430p-1f, rootOfHalf = 0x1.6a09e4p-1f;
  static constexpr f32 series[] = {0x1.e6a7b4p-3f, 0x1.241994p-2f, 0x1.999b2ap-2f, 0x1.555554p-1f,
                                   2};

  ZUB_INLINE Vec<f32> scaledLn(Vec<f32> x) const {
    constexpr int fractionBits = std::numeric_limits<f32>::digits - 1;
    // Subtracting the bits of sqrt(1/2) puts m between sqrt(1/2) and sqrt(2), where u is small.
    // For x = 3, k is 2, m is 0.75 and u is -1/7.
    const Vec<s32> k = (bitCast<s32>(x) - bitCast<s32>(splat<f32>(rootOfHalf))) >> fractionBits;
    const Vec<f32> m = bitCast<f32>(bitCast<s32>(x) - (k << fractionBits));
    const Vec<f32> u = (m - splat<f32>(1)) / (m + splat<f32>(1)), w = u * u;
    Vec<f32> p = splat<f32>(series[0]);
    // Horner's scheme in u^2, from the factor of u^9 down to that of u.
    unrolled<std::size(series) - 1>([&](auto i) { p = p * w + splat<f32>(series[i + 1]); });
    return p * (u * scale_) + toFloat(k) * scaledLn2_;
  }

  // scaledLn2_ is computed from scale_, so scale_ must be declared first.
  Vec<f32> scale_, scaledLn2_;
};

/// Extends a kernel for positive integers to all. The first element that is not positive decides
/// the status; it lies in the first row that has one, so rows may be joined.
template <class T, class Positive>
struct IntegerLn {
  static constexpr bool isLong = true;

  Positive positive;
  ZubResult warning = zubOk;

  Vec<T> operator()(Vec<T> x) {
    const Vec<T> raised = max(x, splat<T>(1)), isOutside = notEqual(raised, x);
    // Once a warning is set, later elements cannot replace it.
    if (warning == zubOk && anySet(isOutside)) {
      const int firstLane = std::countr_zero(u32(laneBits(isOutside)));
      const bool isZero = laneBits(equal(x, zeros<T>())) >> firstLane & 1;
      warning = isZero ? zubWarnLnZero : zubWarnLnNegative;
    }
    // The lanes outside hold ln 1 = 0 here, so the OR leaves exactly the lowest value in them.
    return positive(raised) | (isOutside & splat<T>(lowestOf<T>));
  }

  ZubResult status() const { return warning; }
};

template <class Layout, class T>
ZubResult mapIntegerLn(Source<T> src, Image<T> dst, Size roi, int scaleFactor) {
  const auto run = [&]<class Positive>(const Positive& positive) {
    return mapPixels<Layout>(roi, dst, IntegerLn<T, Positive>{positive}, src);
  };
  const auto exactLn = [scale = powerOfTwo<f64>(-scaleFactor)](int x) {
    return roundHalfUp<T>(ownLn_64f(x) * scale);
  };
  // From this scale factor down, arguments from 8 on saturate: for u8 it is -7, and 128 ln 8 is
  // 266. Only 1 to 7 can give anything else, so a window that starts at 1 is enough.
  constexpr int saturatesFrom8 = 1 - std::numeric_limits<T>::digits;
  if (scaleFactor <= saturatesFrom8) return run(WindowTable<T>(1, exactLn));
  if (scaleFactor >= LnByThresholds<T>::lowestScale) return run(LnByThresholds<T>(scaleFactor));
  if constexpr (isOneOf<T, u8>)
    return run(ByteTable(exactLn));
  else
    return run(LnInSingle<T>(scaleFactor));
}

// Translates the status of a row into the warnings of the image functions. Anything else counts as
// success, the arguments having been checked in logarithm.
ZubResult owniLnRow_32f(const f32* src, f32* dst, Index length) {
  switch (ownsLn_32f(src, dst, length)) {
    case zubWarnSingularity: return zubWarnLnZero;
    case zubWarnDomain: return zubWarnLnNegative;
    default: return zubOk;
  }
}

template <class T, class Layout>
ZubResult logarithm(Source<T> src, Image<T> dst, Size roi, [[maybe_unused]] int scaleFactor = 0) {
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  if constexpr (isFloat<T>) {
    return firstWarningOfRows<Layout>(src, dst, roi, owniLnRow_32f);
  } else {
    // Limiting changes no result, and it bounds the powers of two that the kernels compute.
    scaleFactor = std::clamp(scaleFactor, saturatingScale, vanishingScale);
    return mapIntegerLn<Layout>(src, dst, roi, scaleFactor);
  }
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

ZUB_UNARY_SFS(zubiLn_8u_C1RSfs, logarithm, u8, C1)
ZUB_UNARY_SFS(zubiLn_8u_C3RSfs, logarithm, u8, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_8u_C1IRSfs, logarithm, u8, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_8u_C3IRSfs, logarithm, u8, C3)

ZUB_UNARY_SFS(zubiLn_16u_C1RSfs, logarithm, u16, C1)
ZUB_UNARY_SFS(zubiLn_16u_C3RSfs, logarithm, u16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_16u_C1IRSfs, logarithm, u16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_16u_C3IRSfs, logarithm, u16, C3)

ZUB_UNARY_SFS(zubiLn_16s_C1RSfs, logarithm, s16, C1)
ZUB_UNARY_SFS(zubiLn_16s_C3RSfs, logarithm, s16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_16s_C1IRSfs, logarithm, s16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiLn_16s_C3IRSfs, logarithm, s16, C3)

ZUB_UNARY(zubiLn_32f_C1R, logarithm, f32, C1)
ZUB_UNARY(zubiLn_32f_C3R, logarithm, f32, C3)
ZUB_UNARY_IN_PLACE(zubiLn_32f_C1IR, logarithm, f32, C1)
ZUB_UNARY_IN_PLACE(zubiLn_32f_C3IR, logarithm, f32, C3)
