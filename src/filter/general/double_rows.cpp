// Double-precision filters over windows that lie in memory: one column, one row, or a rectangle,
// each with its own order of additions.
#include "core/checks.hpp"
#include "filter/general/general.hpp"
#include "filter/general/lanes.hpp"

namespace zub::general {
namespace {

/// The weight of window pixel (c, r). The bordered filter correlates; the older one convolves.
struct Weights {
  const f64* kernel;
  Index kw, kh;
  bool turned;
  ZUB_INLINE f64 operator()(Index r, Index c) const {
    // Turning reverses both axes, so window pixel (0, 0) of a 3x3 kernel takes kernel[8] and pixel
    // (2, 2) takes kernel[0].
    return turned ? kernel[(kh - 1 - r) * kw + (kw - 1 - c)] : kernel[r * kw + c];
  }
};

/// One row of taps, in the order fixed for each width.
template <class V, class P>
ZUB_INLINE V rowSum(Index kw, P p) {
  // Floating-point addition is not associative, so regrouping any of these sums can change the
  // last bit of a result.
  const auto three = [&] { return (p(0) + p(2)) + p(1); };
  const auto four = [&](Index a) { return (p(a) + p(a + 1)) + (p(a + 2) + p(a + 3)); };
  const auto eight = [&](Index a) {
    return ((p(a + 1) + p(a + 5)) + (p(a + 3) + p(a + 7))) +
           ((p(a) + p(a + 4)) + (p(a + 2) + p(a + 6)));
  };
  if (kw == 1) return p(0);
  if (kw == 2) return p(0) + p(1);
  if (kw == 4 || kw == 8 || kw == 12) {
    V s = four(0);
    for (Index a = 4; a < kw; a += 4) s = s + four(a);
    return s;
  }
  // Three taps leave an even number, so after the fours either nothing or one pair remains: width
  // 9 adds taps 0-2, then 3-6, then 7 and 8.
  if (kw % 2 == 1 && kw <= 15) {
    V s = three();
    Index a = 3;
    for (; kw - a >= 4; a += 4) s = s + four(a);
    if (kw - a == 2) s = s + (p(a) + p(a + 1));
    return s;
  }
  // Widths 6, 10, 14 and those from 16 up. Tap 0 stands alone, eights follow, and the remainder is
  // added from the last tap backwards: width 14 adds tap 0, taps 1-8, then 13 down to 9.
  V s = p(0);
  const Index groups = (kw - 1) / 8;
  for (Index g = 0; g < groups; ++g) s = s + eight(8 * g + 1);
  for (Index t = kw - 1; t > 8 * groups; --t) s = s + p(t);
  return s;
}

/// How many leading columns the first pass covers; the rest are added after all rows of those.
Index leadingColumns(Index kw) {
  // Above 6 the result is a multiple of 4, which leaves a tail of 0, 3, 5 or 6 columns: width 7
  // gives 4 + 3, width 9 gives 4 + 5, width 10 gives 4 + 6.
  if (kw <= 6) return kw;
  switch (kw % 4) {
    case 3: return kw - 3;
    case 2: return kw - 6;
    case 1: return kw - 5;
    default: return kw;
  }
}

// Sums one block of results in `d` over the whole kernel and stores them once at the end. The
// kernel's shape picks the order of additions; a 1x1 kernel takes the one-column path.
template <class Shape>
ZUB_INLINE void filterBlock(Source<f64> windows, Index y, Weights w, Index width, Shape shape,
                            Index x, f64* out) {
  using V = Vec<f64>;
  constexpr int vectors = Shape::lanes / 2;
  V d[vectors];
#pragma GCC unroll 8
  for (int i = 0; i < vectors; ++i) d[i] = zeros<f64>();
  const auto at = [&](Index r) { return windows.row(y + r) + x; };

  if (w.kw == 1) {
    // One column: (p0 + p1) + p2 for three rows on wide regions, else a sum from +0.0.
    const bool grouped = w.kh == 3 && width >= 16;
    for (Index r = 0; r < w.kh; ++r) {
      const V c = splat<f64>(w(r, 0));
#pragma GCC unroll 8
      for (int i = 0; i < vectors; ++i) {
        const V p = shape.load(at(r), i) * c;
        d[i] = grouped && r == 0 ? p : d[i] + p;
      }
    }
  } else if (w.kh == 1) {
    const Index kw = w.kw;
#pragma GCC unroll 8
    for (int i = 0; i < vectors; ++i) {
      d[i] = rowSum<V>(kw, [&](Index t) { return shape.load(at(0) + t, i) * splat<f64>(w(0, t)); });
    }
  } else {
    const Index kw = w.kw, lead = leadingColumns(kw);
    // Only 3x3 adds its first product to +0.0, which turns a -0.0 into +0.0; other sizes start
    // from the product itself.
    const bool fromZero = kw == 3 && w.kh == 3;
    for (Index r = 0; r < w.kh; ++r) {
      for (Index c = 0; c < lead; ++c) {
        const V k = splat<f64>(w(r, c));
#pragma GCC unroll 8
        for (int i = 0; i < vectors; ++i) {
          const V p = shape.load(at(r) + c, i) * k;
          d[i] = r == 0 && c == 0 ? (fromZero ? zeros<f64>() + p : p) : d[i] + p;
        }
      }
    }
    // This pass must follow the leading columns of all rows. A tail of 5 runs left to right; 3 and
    // 6 go in threes with the middle tap last, so width 10 adds columns 4, 6, 5, then 7, 9, 8.
    const Index tail = kw - lead;
    for (Index r = 0; tail > 0 && r < w.kh; ++r) {
#pragma GCC unroll 8
      for (int i = 0; i < vectors; ++i) {
        const auto p = [&](Index c) { return shape.load(at(r) + c, i) * splat<f64>(w(r, c)); };
        if (tail == 5) {
          for (Index c = lead; c < kw; ++c) d[i] = d[i] + p(c);
        } else {
          for (Index c = lead; c < kw; c += 3) d[i] = ((d[i] + p(c)) + p(c + 2)) + p(c + 1);
        }
      }
    }
  }
#pragma GCC unroll 8
  for (int i = 0; i < vectors; ++i) shape.store(out, i, d[i]);
}

[[gnu::flatten]] void filterWindows(Source<f64> windows, Image<f64> dst, Size size, Weights w) {
  for (Index y = 0; y < size.height; ++y) {
    f64* const out = dst.row(y);
    forEachBlock<f64, 4>(size.width, [&](auto shape, Index x) {
      filterBlock(windows, y, w, size.width, shape, x, out + x);
    });
  }
}

ZubResult filterOlder(Source<f64> src, Image<f64> dst, Size roi, const f64* kernel, Size mask,
                      Point anchor, const u8* buffer) {
  // The order of the tests decides which status a call with several bad arguments gets: a null
  // buffer is reported only once sizes and steps have passed.
  if (anyNull(src, dst, kernel)) return zubErrNullPtr;
  if (isEmpty(roi) || isEmpty(mask)) return zubErrSize;
  // A row of windows spans mask.width - 1 pixels more than the results: 10 results under a mask 3
  // wide need 12 doubles, 96 bytes.
  if (anyStepBelow((roi.width + mask.width - 1) * bytesOf<f64>, src)) return zubErrStep;
  if (anyStepBelow(roi.width * bytesOf<f64>, dst)) return zubErrStep;
  if (isNull(buffer)) return zubErrNullPtr;

  // Steps are cut to whole doubles, 100 bytes becoming 96. The minimums tested above are multiples
  // of 8 themselves, so the cut does not go below them.
  src.step -= src.step % bytesOf<f64>;
  dst.step -= dst.step % bytesOf<f64>;
  // With the kernel turned, this offset lays kernel element `anchor` on the source pixel of the
  // result: for a width of 3, anchor.x 0 starts the window 2 pixels to the left and anchor.x 2
  // starts it on the pixel.
  const Source<f64> windows = src.from(-(mask.width - 1 - anchor.x), -(mask.height - 1 - anchor.y));
  filterWindows(windows, dst, roi, {kernel, mask.width, mask.height, true});
  return zubOk;
}

}  // namespace

// Tests nothing itself: `windows` must already point at the first result's window, and the kernel
// is applied unturned.
void filterDoubles(Source<f64> windows, Image<f64> dst, Size size, const Record& record) {
  filterWindows(windows, dst, size, {record.kernel<f64>(), record.kw, record.kh, false});
}

}  // namespace zub::general

extern "C" ZubResult zubiFilter_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                        ZubRoiSize dstRoiSize, const double* pKernel,
                                        ZubRoiSize kernelSize, ZubRoiPoint anchor,
                                        uint8_t* pBuffer) {
  return zub::general::filterOlder({pSrc, srcStep}, {pDst, dstStep}, dstRoiSize, pKernel,
                                   kernelSize, anchor, pBuffer);
}
