// Dot products of two images, channel by channel.
#include "zubip/dot.h"

#include "arith/checks.hpp"
#include "arith/mul.hpp"
#include "core/rows.hpp"

namespace zub::arith {
namespace {

// Exact sums, for 8-bit and 16-bit elements.

/// The products of this many pixels cannot overflow an s64.
constexpr Index bandPixels = highestOf<s64> / (s64{highestOf<u16>} * highestOf<u16>);

// Adds the two halves of each 64-bit lane as unsigned numbers: the mask keeps the lower one and
// the shift brings down the upper one. Halves of 0xFFFFFFFF and 1 give 2^32, with no carry lost.
// The result stays below 2^33, so reading it as signed is harmless.
ZUB_INLINE Vec<s64> sumOfPairs(Vec<u32> v) {
  const Vec<u64> pairs = bitCast<u64>(v);
  return bitCast<s64>((pairs & splat<u64>(highestOf<u32>)) + (pairs >> 32));
}

// The two lanes of each result add up to the sum of all products.

ZUB_INLINE Vec<s64> sumOfProducts(Vec<u8> a, Vec<u8> b) {
  // Widened u8 values are at most 255, so they keep their value when read as s16.
  const Vec<s32> low = mulAddPairs(bitCast<s16>(widenLow(a)), bitCast<s16>(widenLow(b)));
  const Vec<s32> high = mulAddPairs(bitCast<s16>(widenHigh(a)), bitCast<s16>(widenHigh(b)));
  // Each 32-bit lane now holds four products, at most 4 * 255 * 255 = 260100, so the addition
  // cannot overflow before the lanes are widened.
  return sumOfPairs(bitCast<u32>(low + high));
}

// A product can reach 65535 * 65535 = 4294836225, which fills a u32. Even two of them need more
// than 32 bits, so sumOfPairs widens before anything is added.
ZUB_INLINE Vec<s64> sumOfProducts(Vec<u16> a, Vec<u16> b) {
  const Vecs<u32, 2> products = wideProducts(a, b);
  return sumOfPairs(products[0]) + sumOfPairs(products[1]);
}

ZUB_INLINE Vec<s64> sumOfProducts(Vec<s16> a, Vec<s16> b) {
  // Two products can add up to 2^31, which fits a lane only when negated.
  const Vec<s32> negated = zeros<s32>() - mulAddPairs(a, b);
  // Four factors of -32768 make 2^31, which wraps to -2^31 and stays there when negated; that is
  // the correct negated sum. Subtracting the widened lanes from 0 restores +2^31.
  return zeros<s64>() - widenLow(negated) - widenHigh(negated);
}

/// One vector for each channel of `count` pixels.
template <int channels, class T, class Count>
ZUB_INLINE Vecs<T, channels> loadPlanes(const T* pixels, Count count) {
  // The caller sums whole vectors, so a short last group relies on the lanes past `count` pixels
  // adding nothing.
  const Vecs<T, channels> run = loadVecs<channels>(pixels, count * channels);
  if constexpr (channels == 1)
    return run;
  else
    return deinterleave(run);
}

/// Adds to each total the exact sum of a band of at most `bandPixels` pixels.
template <class Layout, class T>
[[gnu::flatten]] void addBand(Source<T> a, Source<T> b, Size band, f64* totals) {
  constexpr int channels = Layout::channels;
  // All channels are loaded, but only the colours get a sum, so a kept alpha never enters a
  // result.
  Vecs<s64, Layout::colours> sums{};
  const auto addRow = [&](Index width, const T* rowA, const T* rowB) {
    forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
      const auto planesA = loadPlanes<channels>(rowA + x * channels, count);
      const auto planesB = loadPlanes<channels>(rowB + x * channels, count);
      unrolled<Layout::colours>([&](auto c) { sums[c] += sumOfProducts(planesA[c], planesB[c]); });
    });
  };
  forEachRow(band, addRow, Pixels{a, channels}, Pixels{b, channels});
  // The integer sum is exact; the only roundings are in its conversion to f64 and in adding it to
  // the total, once per band.
  unrolled<Layout::colours>([&](auto c) { totals[c] += f64(sumOfLanes(sums[c])); });
}

template <class Layout, class T>
void sumExactly(Source<T> a, Source<T> b, Size roi, f64* result) {
  f64 totals[Layout::colours] = {};
  // The width must not be 0. bandPixels exceeds 2^31, so any width that fits an int gives at least
  // one row and the loop advances. A width of 1000000 gives bands of 2147 rows.
  const Index bandRows = bandPixels / roi.width;
  for (Index y = 0; y < roi.height; y += bandRows) {
    const Size band{roi.width, std::min(bandRows, roi.height - y)};
    addBand<Layout>(a.from(0, y), b.from(0, y), band, totals);
  }
  copyElements(totals, result, Layout::colours);
}

/// Whether no partial sum can be rounded, so that the order of the additions does not matter.
template <class T>
bool sumsStayExact(Size roi) {
  // For u16 a product has 32 bits, which leaves 53 - 32 = 21 bits of an f64 for the count: up to
  // 2^21 = 2097152 pixels. An image of 1920 x 1080 has 2073600 and qualifies.
  constexpr int productBits = 2 * std::numeric_limits<T>::digits;
  return roi.width * roi.height <= Index{1} << (std::numeric_limits<f64>::digits - productBits);
}

// Sums in double precision, whose order of additions is a part of the definition.

struct FourDoubles {
  // The zeros matter: the running sums are declared without an initializer.
  Vec<f64> low = zeros<f64>(), high = zeros<f64>();

  ZUB_INLINE FourDoubles operator+(FourDoubles other) const {
    return {low + other.low, high + other.high};
  }
};

/// Up to four elements, then zeros.
template <int count, class T>
ZUB_INLINE Vecs<f64, 2> loadDoubles(const T* src) {
  const Vec<T> v = loadFirst<count>(src);
  if constexpr (isOneOf<T, u32>) {
    // The signed conversion sees the value less 2^31, and the bias adds that back exactly:
    // 0xFFFFFFFF becomes 2147483647, then 4294967295. Lanes that were 0 return to 0 too.
    const Vecs<f64, 2> lowered = toDouble(flipSign(v));
    const Vec<f64> bias = splat<f64>(0x1p31);
    return {lowered[0] + bias, lowered[1] + bias};
  } else if constexpr (isFloat<T>) {
    return toDouble(v);
  } else {
    return toDouble(extend<s32>(v));
  }
}

template <int count, class T>
ZUB_INLINE FourDoubles productsOf(const T* a, const T* b) {
  const Vecs<f64, 2> x = loadDoubles<count>(a), y = loadDoubles<count>(b);
  // Both factors are already f64, so products of f32 values are exact (24 + 24 bits), while those
  // of large 32-bit integers may be rounded.
  return {x[0] * y[0], x[1] * y[1]};
}

/// Several channels: each has one running sum, which takes eight pixels at a time.
template <class Layout, class T>
[[gnu::flatten]] void sumInGroups(Source<T> a, Source<T> b, Size roi, f64* result) {
  constexpr int group = 8;
  FourDoubles sum;
  for (Index y = 0; y < roi.height; ++y) {
    Index x = 0;
    // Captures x by reference, so it follows both loops below.
    const auto p = [&](int i) {
      const Index at = (x + i) * Layout::channels;
      return productsOf<Layout::colours>(a.row(y) + at, b.row(y) + at);
    };
    for (; x <= roi.width - group; x += group) {
      // The brackets fix which additions round together. With a sum of 2^53 and two products of 1,
      // adding them singly leaves 2^53, but adding 1 + 1 first gives 2^53 + 2. Regrouping would
      // therefore change results.
      sum = sum + p(0);
      sum = sum + (p(1) + p(2));
      sum = sum + (p(5) + (p(3) + p(4)));
      sum = sum + (p(6) + p(7));
    }
    // Up to seven pixels are left and are added singly. The sum then carries on into the next row.
    for (; x < roi.width; ++x) sum = sum + p(0);
  }
  store(result, sum.low);
  // Needs at least two colours; with three, result[3] is left untouched.
  storeFirst<Layout::colours - 2>(result + 2, sum.high);
}

/// One channel: each row has four partial sums.
template <class T>
void sumInLanes(Source<T> a, Source<T> b, Size roi, f64* result) {
  constexpr int lanes = 4;
  f64 total = 0;
  for (Index y = 0; y < roi.height; ++y) {
    const T *rowA = a.row(y), *rowB = b.row(y);
    // Starts afresh on each row, so rounding within the lanes does not carry over to the next row.
    FourDoubles partial;
    Index x = 0;
    for (; x <= roi.width - lanes; x += lanes) {
      partial = partial + productsOf<lanes>(rowA + x, rowB + x);
    }
    // Adds lanes 0 + 2 and 1 + 3, then those two sums. The leftover pixels follow one by one,
    // straight into the total: a width of 10 makes two groups, then pixels 8 and 9.
    total += sumOfLanes(partial.low + partial.high);
    for (; x < roi.width; ++x) total += f64(loadElement(rowA + x)) * f64(loadElement(rowB + x));
  }
  storeElement(result, total);
}

template <class T, class Layout>
ZubResult dotProd(Source<T> a, Source<T> b, Size roi, f64* result) {
  if (const ZubResult error = checkPointersSize(roi, a, b, result)) return error;
  // Only a step of exactly 0 is refused here, and it is reported as a size error.
  if (a.step == 0 || b.step == 0) return zubErrSize;

  if constexpr (sizeof(T) == 4 && Layout::channels == 1) {
    sumInLanes(a, b, roi, result);
  } else if constexpr (sizeof(T) == 4) {
    sumInGroups<Layout>(a, b, roi, result);
  } else if constexpr (Layout::keepsAlpha) {
    // While every partial sum is exact, both functions give the same result and the integer one
    // can stand in. Beyond that limit the order of additions shows, so the double-precision sum
    // has to be used.
    const auto sum = sumsStayExact<T>(roi) ? sumExactly<Layout, T> : sumInGroups<Layout, T>;
    sum(a, b, roi, result);
  } else {
    // These layouts use the integer sum for every size, so their results do not depend on the
    // order of additions.
    sumExactly<Layout>(a, b, roi, result);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

#define ZUB_DOT_PRODUCT(name, body, T, Layout)                                          \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, \
                            ZubRoiSize roiSize, double* pDp) {                          \
    return body<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, roiSize, pDp);         \
  }

// pDp must have room for one double per colour of the layout.
ZUB_DOT_PRODUCT(zubiDotProd_8u64f_C1R, dotProd, u8, C1)
ZUB_DOT_PRODUCT(zubiDotProd_8u64f_C3R, dotProd, u8, C3)
ZUB_DOT_PRODUCT(zubiDotProd_8u64f_C4R, dotProd, u8, C4)
ZUB_DOT_PRODUCT(zubiDotProd_8u64f_AC4R, dotProd, u8, AC4)

ZUB_DOT_PRODUCT(zubiDotProd_16u64f_C1R, dotProd, u16, C1)
ZUB_DOT_PRODUCT(zubiDotProd_16u64f_C3R, dotProd, u16, C3)
ZUB_DOT_PRODUCT(zubiDotProd_16u64f_C4R, dotProd, u16, C4)
ZUB_DOT_PRODUCT(zubiDotProd_16u64f_AC4R, dotProd, u16, AC4)

ZUB_DOT_PRODUCT(zubiDotProd_16s64f_C1R, dotProd, s16, C1)
ZUB_DOT_PRODUCT(zubiDotProd_16s64f_C3R, dotProd, s16, C3)
ZUB_DOT_PRODUCT(zubiDotProd_16s64f_C4R, dotProd, s16, C4)
ZUB_DOT_PRODUCT(zubiDotProd_16s64f_AC4R, dotProd, s16, AC4)

ZUB_DOT_PRODUCT(zubiDotProd_32u64f_C1R, dotProd, u32, C1)
ZUB_DOT_PRODUCT(zubiDotProd_32u64f_C3R, dotProd, u32, C3)
ZUB_DOT_PRODUCT(zubiDotProd_32u64f_C4R, dotProd, u32, C4)
ZUB_DOT_PRODUCT(zubiDotProd_32u64f_AC4R, dotProd, u32, AC4)

ZUB_DOT_PRODUCT(zubiDotProd_32s64f_C1R, dotProd, s32, C1)
ZUB_DOT_PRODUCT(zubiDotProd_32s64f_C3R, dotProd, s32, C3)
ZUB_DOT_PRODUCT(zubiDotProd_32s64f_C4R, dotProd, s32, C4)
ZUB_DOT_PRODUCT(zubiDotProd_32s64f_AC4R, dotProd, s32, AC4)

ZUB_DOT_PRODUCT(zubiDotProd_32f64f_C1R, dotProd, f32, C1)
ZUB_DOT_PRODUCT(zubiDotProd_32f64f_C3R, dotProd, f32, C3)
ZUB_DOT_PRODUCT(zubiDotProd_32f64f_C4R, dotProd, f32, C4)
ZUB_DOT_PRODUCT(zubiDotProd_32f64f_AC4R, dotProd, f32, AC4)
