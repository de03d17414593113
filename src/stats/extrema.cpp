// The least and the greatest value of each channel.
#include "stats/extrema.hpp"
#include "core/export.hpp"
#include "zubip/extrema.h"

namespace zub::stats {
namespace {

/// The running extrema of one order over the rows of a region. Vectors A and B take whole pairs
/// of vectors (A alone the last odd one) in one and four channels, and X, Y and Z the groups of
/// three vectors in three; lanes past a row hold the start value.
template <class Order, class T, int channels>
struct Extremum {
  static constexpr int vectors = channels == 3 ? 3 : 2;
  static constexpr int lanes = lanesOf<T>;
  Vecs<T, vectors> acc;
  Vec<T> start = splat<T>(Order::template start<T>);

  Extremum() {
    unrolled<vectors>([&](auto i) { acc[i] = start; });
  }

  ZUB_INLINE void take(int i, Vec<T> v) { acc[i] = Order::keep(acc[i], v); }

  ZUB_INLINE void row(const T* row, Index count) {
    Index x = 0;
    if constexpr (channels == 3) {
      for (; x + 3 * lanes <= count; x += 3 * lanes) {
        unrolled<3>([&](auto i) { take(i, load(row + x + i * lanes)); });
      }
      if (x < count) {
        // A vector past the last element is not taken: it would replace a NaN.
        const auto run = loadRun<3>(row + x, count - x, start);
        unrolled<3>([&](auto i) {
          if (x + i * lanes < count) take(i, run[i]);
        });
      }
    } else {
      for (; x + 2 * lanes <= count; x += 2 * lanes) {
        take(0, load(row + x));
        take(1, load(row + x + lanes));
      }
      if (x + lanes <= count) {
        take(0, load(row + x));
        x += lanes;
      }
      if constexpr (isFloat<T> && channels == 1) {
        // Two elements, then one.
        if (count - x >= 2) take(0, loadRun<1>(row + x, 2, start)[0]), x += 2;
        if (count - x == 1) take(0, loadRun<1>(row + x, 1, start)[0]);
      } else if (x < count) {
        take(0, loadRun<1>(row + x, count - x, start)[0]);
      }
    }
  }

  /// The result of each channel: for floats in the fixed order of the folds, which decides which
  /// NaN or zero shows.
  /// Takes a copy, so that the running values never leave their registers.
  static void results(Extremum kernel, T* out, int colours) { kernel.write(out, colours); }

  void write(T* out, int colours) const {
    T l[vectors][lanes];
    unrolled<vectors>([&](auto i) { store(l[i], acc[i]); });
    const auto keep = [](T a, T b) { return Order::keep(a, b); };
    if constexpr (isFloat<T>) {
      if constexpr (channels == 1) {
        T c[4];
        for (int i = 0; i < 4; ++i) c[i] = keep(l[0][i], l[1][i]);
        out[0] = keep(keep(c[1], c[3]), keep(c[0], c[2]));
      } else if constexpr (channels == 3) {
        out[0] = keep(keep(l[0][3], l[2][1]), keep(l[1][2], l[0][0]));
        out[1] = keep(keep(l[1][3], l[0][1]), keep(l[2][2], l[1][0]));
        out[2] = keep(keep(l[2][3], l[1][1]), keep(l[0][2], l[2][0]));
      } else {
        for (int c = 0; c < colours; ++c) out[c] = keep(l[0][c], l[1][c]);
      }
    } else {
      // Integer extrema are exact in any order.
      for (int c = 0; c < colours; ++c) out[c] = Order::template start<T>;
      for (int i = 0; i < vectors; ++i) {
        for (int k = 0; k < lanes; ++k) {
          const int channel = (i * lanes + k) % channels;
          if (channel < colours) out[channel] = keep(out[channel], l[i][k]);
        }
      }
    }
  }
};

/// The rows of a region, one long row where they lie back to back and the order cannot matter.
template <class T>
Size rowsOf(Source<T> src, Size roi, int channels) {
  const Index count = roi.width * channels;
  if (!isFloat<T> && src.step == count * bytesOf<T>) return {count * roi.height, 1};
  return {count, roi.height};
}

/// One pass for one order, or for both. The kernels are locals whose address no call takes, so
/// that their vectors stay in registers.
template <class T, class Layout, class First, class... Second>
[[gnu::noinline]] void extremaOf(Source<T> src, Size roi, T* first, T* second = nullptr) {
  constexpr int channels = Layout::channels;
  const Size rows = rowsOf(src, roi, channels);
  Extremum<First, T, channels> a;
  if constexpr (sizeof...(Second) == 0) {
    for (Index y = 0; y < rows.height; ++y) a.row(src.row(y), rows.width);
  } else {
    Extremum<Second..., T, channels> b;
    for (Index y = 0; y < rows.height; ++y) {
      a.row(src.row(y), rows.width);
      b.row(src.row(y), rows.width);
    }
    decltype(b)::results(b, second, Layout::colours);
  }
  decltype(a)::results(a, first, Layout::colours);
}

template <class Order, class T, class Layout>
ZubResult extremum(Source<T> src, Size roi, T* result) {
  if (anyNull(src, result)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  extremaOf<T, Layout, Order>(src, roi, result);
  return zubOk;
}

template <class T, class Layout>
ZubResult minimum(Source<T> src, Size roi, T* result) {
  return extremum<Least, T, Layout>(src, roi, result);
}

template <class T, class Layout>
ZubResult maximum(Source<T> src, Size roi, T* result) {
  return extremum<Greatest, T, Layout>(src, roi, result);
}

template <class T, class Layout>
ZubResult minMax(Source<T> src, Size roi, T* least, T* greatest) {
  if (anyNull(src, least, greatest)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  extremaOf<T, Layout, Least, Greatest>(src, roi, least, greatest);
  return zubOk;
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

#define ZUB_EXTREMUM(name, body, T, Layout)                                               \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, T* pResult) { \
    return body<T, Layout>({pSrc, srcStep}, roiSize, pResult);                            \
  }
#define ZUB_EXTREMA(name, body, T, Layout)                                                      \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, T* pMin, T* pMax) { \
    return body<T, Layout>({pSrc, srcStep}, roiSize, pMin, pMax);                               \
  }

ZUB_EXTREMUM(zubiMin_8u_C1R, minimum, u8, C1)
ZUB_EXTREMUM(zubiMin_8u_C3R, minimum, u8, C3)
ZUB_EXTREMUM(zubiMin_8u_C4R, minimum, u8, C4)
ZUB_EXTREMUM(zubiMin_8u_AC4R, minimum, u8, AC4)
ZUB_EXTREMUM(zubiMin_16u_C1R, minimum, u16, C1)
ZUB_EXTREMUM(zubiMin_16u_C3R, minimum, u16, C3)
ZUB_EXTREMUM(zubiMin_16u_C4R, minimum, u16, C4)
ZUB_EXTREMUM(zubiMin_16u_AC4R, minimum, u16, AC4)
ZUB_EXTREMUM(zubiMin_16s_C1R, minimum, s16, C1)
ZUB_EXTREMUM(zubiMin_16s_C3R, minimum, s16, C3)
ZUB_EXTREMUM(zubiMin_16s_C4R, minimum, s16, C4)
ZUB_EXTREMUM(zubiMin_16s_AC4R, minimum, s16, AC4)
ZUB_EXTREMUM(zubiMin_32f_C1R, minimum, f32, C1)
ZUB_EXTREMUM(zubiMin_32f_C3R, minimum, f32, C3)
ZUB_EXTREMUM(zubiMin_32f_C4R, minimum, f32, C4)
ZUB_EXTREMUM(zubiMin_32f_AC4R, minimum, f32, AC4)

ZUB_EXTREMUM(zubiMax_8u_C1R, maximum, u8, C1)
ZUB_EXTREMUM(zubiMax_8u_C3R, maximum, u8, C3)
ZUB_EXTREMUM(zubiMax_8u_C4R, maximum, u8, C4)
ZUB_EXTREMUM(zubiMax_8u_AC4R, maximum, u8, AC4)
ZUB_EXTREMUM(zubiMax_16u_C1R, maximum, u16, C1)
ZUB_EXTREMUM(zubiMax_16u_C3R, maximum, u16, C3)
ZUB_EXTREMUM(zubiMax_16u_C4R, maximum, u16, C4)
ZUB_EXTREMUM(zubiMax_16u_AC4R, maximum, u16, AC4)
ZUB_EXTREMUM(zubiMax_16s_C1R, maximum, s16, C1)
ZUB_EXTREMUM(zubiMax_16s_C3R, maximum, s16, C3)
ZUB_EXTREMUM(zubiMax_16s_C4R, maximum, s16, C4)
ZUB_EXTREMUM(zubiMax_16s_AC4R, maximum, s16, AC4)
ZUB_EXTREMUM(zubiMax_32f_C1R, maximum, f32, C1)
ZUB_EXTREMUM(zubiMax_32f_C3R, maximum, f32, C3)
ZUB_EXTREMUM(zubiMax_32f_C4R, maximum, f32, C4)
ZUB_EXTREMUM(zubiMax_32f_AC4R, maximum, f32, AC4)

ZUB_EXTREMA(zubiMinMax_8u_C1R, minMax, u8, C1)
ZUB_EXTREMA(zubiMinMax_8u_C3R, minMax, u8, C3)
ZUB_EXTREMA(zubiMinMax_8u_C4R, minMax, u8, C4)
ZUB_EXTREMA(zubiMinMax_8u_AC4R, minMax, u8, AC4)
ZUB_EXTREMA(zubiMinMax_16u_C1R, minMax, u16, C1)
ZUB_EXTREMA(zubiMinMax_16u_C3R, minMax, u16, C3)
ZUB_EXTREMA(zubiMinMax_16u_C4R, minMax, u16, C4)
ZUB_EXTREMA(zubiMinMax_16u_AC4R, minMax, u16, AC4)
ZUB_EXTREMA(zubiMinMax_16s_C1R, minMax, s16, C1)
ZUB_EXTREMA(zubiMinMax_16s_C3R, minMax, s16, C3)
ZUB_EXTREMA(zubiMinMax_16s_C4R, minMax, s16, C4)
ZUB_EXTREMA(zubiMinMax_16s_AC4R, minMax, s16, AC4)
ZUB_EXTREMA(zubiMinMax_32f_C1R, minMax, f32, C1)
ZUB_EXTREMA(zubiMinMax_32f_C3R, minMax, f32, C3)
ZUB_EXTREMA(zubiMinMax_32f_C4R, minMax, f32, C4)
ZUB_EXTREMA(zubiMinMax_32f_AC4R, minMax, f32, AC4)
