// The look-ups: one table load per value in the integer types, an interval search in 32f.
#include <algorithm>
#include <bit>
#include <initializer_list>

#include "core/checks.hpp"
#include "core/simd.hpp"
#include "lut/gather.hpp"
#include "lut/spec.hpp"
#include "zubip/lut.h"

namespace zub::lut {
namespace {

// These codes go into the identifier, so they have to agree with those of layoutOf in build.cpp.
// keepsAlpha is tested before the channel count, which gives AC4 its own code 3 rather than the 2
// of C4.
template <class Layout>
inline constexpr int layoutCode = Layout::channels == 1   ? 0
                                  : Layout::keepsAlpha    ? 3
                                  : Layout::channels == 3 ? 1
                                                          : 2;

/// The kind of a record of T and the layout, if the identifier is one.
template <class T, class Layout>
bool kindOf(u32 identifier, Kind* kind) {
  // The identifier is not taken apart but rebuilt for each kind with this T and layout. A record
  // that matches none of the three leaves `*kind` unset.
  for (Kind k : {Kind::nearest, Kind::linear, Kind::cubic}) {
    if (identifier == identifierOf(k, typeCode<T>, layoutCode<Layout>)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

/// Small regions of 16-bit nearest tables search the level copies instead of loading the table.
inline constexpr Index largestSearchedPixels = 4096;

/// The greatest k with L[k] <= x by halving, for x in [L[0], L[n - 1]).
template <class T>
T searchNearest(T x, const s32* levels, const s32* values, int n) {
  // Values outside the levels pass through unchanged, and so does the last level itself. What
  // remains meets the condition that the search relies on.
  if (x < loadElement(levels) || x >= loadElement(levels + n - 1)) return x;
  int k = 0;
  // The answer is one of the m intervals from k on. With levels 0, 10, 20, 30 and x = 25, h = 1
  // moves k to 1 and leaves m = 2, then h = 1 moves k to 2 and leaves m = 1, so values[2] is
  // taken. Of equal levels the last one wins, as in buildTable, where the empty interval between
  // them is skipped.
  for (int m = n - 1; m > 1;) {
    const int h = m / 2;
    if (loadElement(levels + k + h) <= x) {
      k += h, m -= h;
    } else {
      m = h;
    }
  }
  // The copies hold the values as 32 bits, so they are clamped here just as buildTable clamps its
  // entries; both paths must give the same result.
  return T(std::clamp<s64>(loadElement(values + k), lowestOf<T>, highestOf<T>));
}

// Checks the arguments, then the record, and maps each colour either by searching the level copies
// or by loading from the finished tables.
template <class T, class Layout>
ZubResult lookUp(Source<T> src, Image<T> dst, Size roi, const ZubLutSpec* spec) {
  if (anyNull(src, dst, spec)) return zubErrNullPtr;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isBadSize(roi)) return zubErrSize;
  Kind kind;
  if (!kindOf<T, Layout>(readIdentifier(spec), &kind)) return zubErrBadArgument;

  const Header header = readHeader(spec);
  constexpr int channels = Layout::channels, colours = Layout::colours;
  // This must admit no more than keepsCopies in build.cpp does: only 16-bit nearest records of C1
  // and C3 have level and value copies, and for others the offsets in the header stay 0.
  if constexpr (!isOneOf<T, u8> && !Layout::keepsAlpha && channels < 4) {
    if (kind == Kind::nearest && roi.width * roi.height <= largestSearchedPixels) {
      for (Index y = 0; y < roi.height; ++y) {
        for (Index x = 0; x < roi.width * channels; ++x) {
          // x counts elements, not pixels, so the remainder is the channel: element 7 of a C3 row
          // belongs to channel 1.
          const int c = int(x % channels);
          const T v = searchNearest(loadElement(src.row(y) + x), at<s32>(spec, header.levels[c]),
                                    at<s32>(spec, header.values[c]), header.counts[c]);
          storeElement(dst.row(y) + x, v);
        }
      }
      return zubOk;
    }
  }
  // One entry for each value of the type, as in entriesOf, which spaced the tables when they were
  // built.
  constexpr Index entries = isOneOf<T, u8> ? 256 : 65536;
  const T* tables[colours];
  for (int c = 0; c < colours; ++c) tables[c] = at<T>(spec, header.table) + c * entries;
  // The index is the distance from the lowest value, so for s16 the input -32768 loads entry 0 and
  // the input 0 loads entry 32768.
  gather<channels, colours>(src, dst, roi, tables, [](T v) { return Bits<T>(v - lowestOf<T>); });
  return zubOk;
}

/// The interval of x: the first k with L[k] <= x < L[k + 1], or -1. Eight intervals are tested at
/// once while their nine levels remain.
int intervalOf(f32 x, const f32* levels, int n) {
  // One round reads levels k to k + step, which is why the loop below needs k + step < n and not
  // <=.
  constexpr int lanes = lanesOf<f32>, step = 2 * lanes;
  const Vec<f32> v = splat<f32>(x);
  const auto inside = [&](int k) {
    // Both comparisons fail for a NaN, so it lies in no interval and gets -1. An interval between
    // equal levels is empty and matches nothing.
    return laneBits(greaterOrEqual(v, load(levels + k)) & less(v, load(levels + k + 1)));
  };
  int k = 0;
  for (; k + step < n; k += step) {
    if (const int bits = inside(k) | inside(k + lanes) << lanes) {
      // The second group's bits sit above those of the first, so the lowest set bit is the first
      // interval that holds x: bit 5 stands for k + 5.
      return k + std::countr_zero(unsigned(bits));
    }
  }
  for (; k + 1 < n; ++k) {
    if (x >= levels[k] && levels[k + 1] > x) return k;
  }
  return -1;
}

// A view of one channel's arrays inside the record; it owns nothing and is valid only as long as
// the record is.
struct FloatChannel {
  const f32 *values, *levels;
  const f64* coefficients;
  int n;

  f32 map(f32 x, Kind kind) const {
    const int k = intervalOf(x, levels, n);
    if (k < 0) return x;
    // Has to come before the first use of `coefficients`, because a nearest record stores none.
    if (kind == Kind::nearest) return values[k];
    if (kind == Kind::linear) return linear(x, k, coefficients[k]);
    // Three arrays of n - 1 doubles follow one another, in the order in which buildCubic writes
    // them.
    const f64 a3 = coefficients[k], a2 = coefficients[n - 1 + k],
              a1 = coefficients[2 * (n - 1) + k];
    // The builder marks an interval whose window has two equal levels with this bit pattern and
    // puts the slope of a straight line in a1.
    if (std::bit_cast<u64>(a3) == linearIntervalBits) return linear(x, k, a1);
    // The point that the cubic was expanded around, windowOf(k, n) + 1 in the builder. For n = 6
    // the intervals 0 to 4 use the points 1, 1, 2, 3, 3; any other choice would shift the curve.
    const int b = k == 0 ? 1 : k == n - 2 ? n - 3 : k;
    // The distance is rounded to single precision before it is widened, like the distances that
    // buildCubic solves with.
    const f64 d = f32(x - levels[b]), s = d * d;
    return f32((a3 * s + a1) * d + (s * a2 + f64(values[b])));
  }

  // Only the distance is formed in single precision; the product and the sum are doubles, rounded
  // once at the end.
  f32 linear(f32 x, int k, f64 slope) const {
    const f32 e = x - levels[k];
    return f32(f64(values[k]) + f64(e) * slope);
  }
};

// The 32f counterpart of lookUp: there is no table to load, so each value looks for its interval
// and evaluates it.
template <class Layout>
ZubResult lookUpFloats(Source<f32> src, Image<f32> dst, Size roi, const ZubLutSpec* spec) {
  if (anyNull(src, dst, spec)) return zubErrNullPtr;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isBadSize(roi)) return zubErrSize;
  Kind kind;
  if (!kindOf<f32, Layout>(readIdentifier(spec), &kind)) return zubErrBadArgument;

  const Header header = readHeader(spec);
  // The identifier still names the cubic that was asked for, but such a record holds one slope for
  // each interval. Read as a cubic, a channel of 3 levels would be taken to have 6 doubles where
  // there are 2.
  if (header.linearFallback) kind = Kind::linear;
  FloatChannel channels[Layout::colours];
  for (int c = 0; c < Layout::colours; ++c) {
    channels[c] = {at<f32>(spec, header.values[c]), at<f32>(spec, header.levels[c]),
                   at<f64>(spec, header.coefficients[c]), header.counts[c]};
  }
  for (Index y = 0; y < roi.height; ++y) {
    const f32* in = src.row(y);
    f32* out = dst.row(y);
    for (Index x = 0; x < roi.width; ++x) {
      // The loop covers the colours while `at` steps by whole pixels, so the alpha of AC4 is never
      // written.
      for (int c = 0; c < Layout::colours; ++c) {
        const Index at = x * Layout::channels + c;
        storeElement(out + at, channels[c].map(loadElement(in + at), kind));
      }
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::lut

using namespace zub;
using namespace zub::lut;

#define ZUB_LUT(name, T, Layout)                                                                  \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const ZubLutSpec* pSpec) {                                            \
    return lookUp<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, pSpec);                   \
  }
// Source and destination are the same memory. That works because a result depends only on the
// element it replaces.
#define ZUB_LUT_IN_PLACE(name, T, Layout)                                                   \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, ZubRoiSize roiSize,                 \
                            const ZubLutSpec* pSpec) {                                      \
    return lookUp<T, Layout>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, pSpec); \
  }
#define ZUB_LUT_FLOATS(name, Layout)                                                  \
  extern "C" ZubResult name(const float* pSrc, int srcStep, float* pDst, int dstStep, \
                            ZubRoiSize roiSize, const ZubLutSpec* pSpec) {            \
    return lookUpFloats<Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, pSpec);    \
  }
#define ZUB_LUT_FLOATS_IN_PLACE(name, Layout)                                                  \
  extern "C" ZubResult name(float* pSrcDst, int srcDstStep, ZubRoiSize roiSize,                \
                            const ZubLutSpec* pSpec) {                                         \
    return lookUpFloats<Layout>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, pSpec); \
  }

// The type and layout given here also decide which records a function accepts; others are refused
// with zubErrBadArgument.
ZUB_LUT(zubiLUT_8u_C1R, u8, C1)
ZUB_LUT_IN_PLACE(zubiLUT_8u_C1IR, u8, C1)
ZUB_LUT(zubiLUT_8u_C3R, u8, C3)
ZUB_LUT_IN_PLACE(zubiLUT_8u_C3IR, u8, C3)
ZUB_LUT(zubiLUT_8u_C4R, u8, C4)
ZUB_LUT_IN_PLACE(zubiLUT_8u_C4IR, u8, C4)
ZUB_LUT(zubiLUT_8u_AC4R, u8, AC4)
ZUB_LUT_IN_PLACE(zubiLUT_8u_AC4IR, u8, AC4)

ZUB_LUT(zubiLUT_16u_C1R, u16, C1)
ZUB_LUT_IN_PLACE(zubiLUT_16u_C1IR, u16, C1)
ZUB_LUT(zubiLUT_16u_C3R, u16, C3)
ZUB_LUT_IN_PLACE(zubiLUT_16u_C3IR, u16, C3)
ZUB_LUT(zubiLUT_16u_C4R, u16, C4)
ZUB_LUT_IN_PLACE(zubiLUT_16u_C4IR, u16, C4)
ZUB_LUT(zubiLUT_16u_AC4R, u16, AC4)
ZUB_LUT_IN_PLACE(zubiLUT_16u_AC4IR, u16, AC4)

ZUB_LUT(zubiLUT_16s_C1R, s16, C1)
ZUB_LUT_IN_PLACE(zubiLUT_16s_C1IR, s16, C1)
ZUB_LUT(zubiLUT_16s_C3R, s16, C3)
ZUB_LUT_IN_PLACE(zubiLUT_16s_C3IR, s16, C3)
ZUB_LUT(zubiLUT_16s_C4R, s16, C4)
ZUB_LUT_IN_PLACE(zubiLUT_16s_C4IR, s16, C4)
ZUB_LUT(zubiLUT_16s_AC4R, s16, AC4)
ZUB_LUT_IN_PLACE(zubiLUT_16s_AC4IR, s16, AC4)

ZUB_LUT_FLOATS(zubiLUT_32f_C1R, C1)
ZUB_LUT_FLOATS_IN_PLACE(zubiLUT_32f_C1IR, C1)
ZUB_LUT_FLOATS(zubiLUT_32f_C3R, C3)
ZUB_LUT_FLOATS_IN_PLACE(zubiLUT_32f_C3IR, C3)
ZUB_LUT_FLOATS(zubiLUT_32f_C4R, C4)
ZUB_LUT_FLOATS_IN_PLACE(zubiLUT_32f_C4IR, C4)
ZUB_LUT_FLOATS(zubiLUT_32f_AC4R, AC4)
ZUB_LUT_FLOATS_IN_PLACE(zubiLUT_32f_AC4IR, AC4)
