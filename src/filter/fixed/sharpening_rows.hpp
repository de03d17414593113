// The row kernels of the Laplace, high-pass and sharpening filters.
//
// A kernel filters one piece: `windows` is the pixel r left of and r above its first result, and
// `rows` is work space for sums of a few bordered rows. A row is a flat run of interleaved
// elements, so the same channel of the next pixel is n elements on; the alpha of AC4 is filtered
// like a colour and then not stored.
#pragma once

#include <algorithm>
#include <limits>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::fixed {

/// 8u sums stay within 16 bits (25 x 255 is the largest), 16s sums within 32.
template <class T>
using Sum = std::conditional_t<isOneOf<T, u8>, s16, std::conditional_t<isOneOf<T, s16>, s32, f32>>;

enum class Set { laplace3x3, sharpen3x3, hipass5x5, laplace5x5 };

constexpr int reachOf(Set set) { return set == Set::hipass5x5 || set == Set::laplace5x5 ? 2 : 1; }

/// The elements of a bordered row of sums that each set keeps, per pixel of the piece's width.
constexpr Index sumRowsOf(Set set) { return set == Set::laplace5x5 ? 12 : 1; }
constexpr Index extraPixelsOf(Set set) { return set == Set::laplace5x5 ? 0 : 2 * reachOf(set); }

template <class T>
T saturatedFrom(Sum<T> value) {
  if constexpr (isFloat<T>) {
    return value;
  } else {
    return T(std::clamp<s32>(value, lowestOf<T>, highestOf<T>));
  }
}

/// 16 x centre minus the eight neighbours, over 8, halves to even. Arithmetic shifts floor.
inline s32 eighthHalfToEven(s32 q) { return (q + 3 + ((q >> 3) & 1)) >> 3; }

/// Stores element j of a row, but the alpha of AC4.
template <class Layout, class T>
ZUB_INLINE void put(T* dst, Index j, Sum<T> value) {
  if (!Layout::keepsAlpha || j % 4 != 3) storeElement(dst + j, saturatedFrom<T>(value));
}

/// Stores a vector of sums, saturated to T.
template <class T>
ZUB_INLINE void storeSaturated(T* dst, Vec<Sum<T>> v) {
  if constexpr (isFloat<T>) {
    store(dst, v);
  } else {
    storeFirst<lanesOf<Sum<T>>>(dst, narrowSaturated<T>(v, v));
  }
}

/// Sums of three rows, for the elements of a row that starts one pixel left of the piece.
template <class T>
void sumThreeRows(const T* top, Index step, Sum<T>* sums, Index count) {
  using S = Sum<T>;
  const T* mid = advanceBytes(top, step);
  const T* bottom = advanceBytes(mid, step);
  Index j = 0;
  for (; j + lanesOf<S> <= count; j += lanesOf<S>) {
    store(sums + j, (loadAs<S>(top + j) + loadAs<S>(mid + j)) + loadAs<S>(bottom + j));
  }
  for (; j < count; ++j)
    sums[j] = S(S(loadElement(top + j) + loadElement(mid + j)) + loadElement(bottom + j));
}

/// k x centre minus the window, in vectors of sums; Sharpen then divides by 8, halves to even.
template <Set set, class T>
ZUB_INLINE Vec<Sum<T>> threeByThreeOf(Vec<Sum<T>> centre, Vec<Sum<T>> left, Vec<Sum<T>> middle,
                                      Vec<Sum<T>> right) {
  using S = Sum<T>;
  constexpr int k = set == Set::laplace3x3 ? 9 : 17;
  const Vec<S> scaled = splat<S>(S(k)) * centre;
  if constexpr (isFloat<T>) {
    const Vec<S> v = ((scaled - left) - middle) - right;
    return set == Set::laplace3x3 ? v : v * splat<f32>(0.125f);
  } else if constexpr (set == Set::laplace3x3) {
    return scaled - ((left + middle) + right);
  } else {
    Vec<S> q = scaled - ((left + middle) + right);
    if constexpr (isOneOf<T, u8>) q = max(q, zeros<S>());
    const Vec<S> odd = (q >> 3) & splat<S>(1);
    return (q + splat<S>(3) + odd) >> 3;
  }
}

/// Laplace 3x3 (8 x centre minus the eight neighbours) and Sharpen 3x3 (16 x centre minus the
/// eight, over 8), as k x centre minus the window's sum.
template <Set set, class T, class Layout>
void threeByThree(Source<T> windows, Image<T> dst, Size size, Sum<T>* sums) {
  constexpr int n = Layout::channels;
  // AC4 runs as C4 over runs of pixels whose alphas are kept aside and put back.
  constexpr Index run = Layout::keepsAlpha ? 64 * n : std::numeric_limits<Index>::max();
  const Index count = size.width * n;
  for (Index y = 0; y < size.height; ++y) {
    sumThreeRows(windows.row(y), windows.step, sums, count + 2 * n);
    const T* centre = windows.row(y + 1) + n;
    T* const d = dst.row(y);
    for (Index start = 0; start < count; start += run) {
      const Index end = count - start > run ? start + run : count;
      T alphas[Layout::keepsAlpha ? 64 : 1];
      if constexpr (Layout::keepsAlpha) {
        for (Index j = start + 3, k = 0; j < end; j += 4, ++k) alphas[k] = loadElement(d + j);
      }
      using S = Sum<T>;
      const auto at = [&](Index e) __attribute__((always_inline)) {
        return threeByThreeOf<set, T>(loadAs<S>(centre + e), load(sums + e), load(sums + e + n),
                                      load(sums + e + 2 * n));
      };
      Index j = start;
      if constexpr (isOneOf<T, u8>) {
        // Two vectors of sums make one of bytes.
        for (; j + 2 * lanesOf<S> <= end; j += 2 * lanesOf<S>) {
          store(d + j, narrowSaturated<u8>(at(j), at(j + lanesOf<S>)));
        }
      }
      for (; j + lanesOf<S> <= end; j += lanesOf<S>) storeSaturated(d + j, at(j));
      for (; j < end; ++j) {
        const Sum<T> left = sums[j], middle = sums[j + n], right = sums[j + 2 * n];
        if constexpr (isFloat<T>) {
          if constexpr (set == Set::laplace3x3) {
            put<Layout>(d, j, ((9.0f * loadElement(centre + j) - left) - middle) - right);
          } else {
            put<Layout>(d, j,
                        (((17.0f * loadElement(centre + j) - left) - middle) - right) * 0.125f);
          }
        } else {
          const s32 window = s32(left) + middle + right;
          if constexpr (set == Set::laplace3x3) {
            // 8u clamps at 0: the response of a dark pixel is black.
            put<Layout>(d, j,
                        Sum<T>(std::clamp<s32>(9 * loadElement(centre + j) - window, lowestOf<T>,
                                               highestOf<T>)));
          } else {
            s32 q = 17 * loadElement(centre + j) - window;
            if constexpr (isOneOf<T, u8>) q = std::max(q, 0);
            put<Layout>(d, j,
                        Sum<T>(std::clamp<s32>(eighthHalfToEven(q), lowestOf<T>, highestOf<T>)));
          }
        }
      }
      if constexpr (Layout::keepsAlpha) {
        for (Index j = start + 3, k = 0; j < end; j += 4, ++k) storeElement(d + j, alphas[k]);
      }
    }
  }
}

/// Where a thin region is filtered in bands, the carried sums of 32f go on from one band to the
/// next, so that the bands give the values of one piece.
struct BandCarry {
  static constexpr int rows = 5, colours = 4;
  bool fromAbove = false, onBelow = false;  ///< Column sums from, and on to, a band below.
  bool fromLeft = false, onRight = false;   ///< C4 window sums from, and on to, a band right.
  /// Of each row and colour, the last window sum less the column that leaves it.
  f32 along[rows][colours] = {};
};

/// 24 x centre minus the 24 neighbours. The column sums run down the piece; in 32f their
/// rounding is carried, and so is that of the window sums along the rows of C4 and AC4.
template <class T, class Layout>
void hipassFiveByFive(Source<T> windows, Image<T> dst, Size size, Sum<T>* sums, BandCarry& carry) {
  constexpr int n = Layout::channels;
  const Index count = size.width * n, bordered = count + 4 * n;
  for (Index j = 0; j < bordered; ++j) {
    if (carry.fromAbove) {
      sums[j] = Sum<T>(sums[j] + loadElement(windows.row(4) + j));
      continue;
    }
    Sum<T> sum = loadElement(windows.row(0) + j);
    for (int i = 1; i < 5; ++i) sum = Sum<T>(sum + loadElement(windows.row(i) + j));
    sums[j] = sum;
  }
  for (Index y = 0;; ++y) {
    const T* centre = windows.row(y + 2) + 2 * n;
    T* const d = dst.row(y);
    if constexpr (isFloat<T> && n == 4) {
      for (int c = 0; c < Layout::colours; ++c) {
        f32 window =
            carry.fromLeft
                ? carry.along[y][c] + sums[c + 4 * n]
                : (((sums[c] + sums[c + n]) + sums[c + 2 * n]) + sums[c + 3 * n]) + sums[c + 4 * n];
        put<Layout>(d, c, 25.0f * loadElement(centre + c) - window);
        for (Index j = c + n; j < count; j += n) {
          window = (window - sums[j - n]) + sums[j + 4 * n];
          put<Layout>(d, j, 25.0f * loadElement(centre + j) - window);
        }
        if (carry.onRight) carry.along[y][c] = window - sums[count - n + c];
      }
    } else {
      for (Index j = 0; j < count; ++j) {
        if constexpr (isFloat<T>) {
          const f32 window =
              (((sums[j] + sums[j + n]) + sums[j + 2 * n]) + sums[j + 3 * n]) + sums[j + 4 * n];
          put<Layout>(d, j, 25.0f * loadElement(centre + j) - window);
        } else {
          const s32 window =
              s32(sums[j]) + sums[j + n] + sums[j + 2 * n] + sums[j + 3 * n] + sums[j + 4 * n];
          put<Layout>(d, j,
                      Sum<T>(std::clamp<s32>(25 * loadElement(centre + j) - window, lowestOf<T>,
                                             highestOf<T>)));
        }
      }
    }
    const T* leaving = windows.row(y);
    if (y + 1 == size.height) {
      // The next band adds the row that enters.
      if (carry.onBelow) {
        for (Index j = 0; j < bordered; ++j) sums[j] = Sum<T>(sums[j] - loadElement(leaving + j));
      }
      break;
    }
    const T* entering = windows.row(y + 5);
    for (Index j = 0; j < bordered; ++j)
      sums[j] = Sum<T>(Sum<T>(sums[j] - loadElement(leaving + j)) + loadElement(entering + j));
  }
}

/// The three horizontal responses of one source row from which the Laplace 5x5 is summed:
/// rows -2 and +2 weigh -1 -3 -4 -3 -1, rows -1 and +1 -3 0 6 0 -3, row 0 -4 6 20 6 -4.
template <class T, int n>
void laplaceResponses(const T* x, Sum<T>* far, Sum<T>* near, Sum<T>* centre, Index count) {
  for (Index j = 0; j < count; ++j) {
    const Sum<T> p = Sum<T>(loadElement(x + j) + loadElement(x + j + 4 * n)),
                 q = Sum<T>(loadElement(x + j + n) + loadElement(x + j + 3 * n));
    const Sum<T> c = loadElement(x + j + 2 * n);
    if constexpr (isFloat<T>) {
      const f32 minusP = 0.0f - p;
      far[j] = (minusP - 3.0f * q) - 4.0f * c;
      near[j] = 3.0f * minusP + 6.0f * c;
      centre[j] = (4.0f * minusP + 6.0f * q) + (8.0f * c + 12.0f * c);
    } else {
      far[j] = Sum<T>(-p - 3 * q - 4 * c);
      near[j] = Sum<T>(-3 * p + 6 * c);
      centre[j] = Sum<T>(-4 * p + 6 * q + 20 * c);
    }
  }
}

/// Each source row's responses are formed once and kept in rings of five, four and three rows.
template <class T, class Layout>
void laplaceFiveByFive(Source<T> windows, Image<T> dst, Size size, Sum<T>* rows, Index rowStride) {
  constexpr int n = Layout::channels;
  const Index count = size.width * n;
  const auto far = [&](Index k) { return rows + (k % 5) * rowStride; };
  const auto near = [&](Index k) { return rows + (5 + k % 4) * rowStride; };
  const auto centre = [&](Index k) { return rows + (9 + k % 3) * rowStride; };
  // Source row k is image row k - 2 of the piece.
  const auto respond = [&](Index k) {
    laplaceResponses<T, n>(windows.row(k), far(k), near(k), centre(k), count);
  };
  for (Index k = 0; k < 4; ++k) respond(k);
  for (Index y = 0; y < size.height; ++y) {
    respond(y + 4);
    const Sum<T>*a2 = far(y), *a1 = near(y + 1), *z = centre(y + 2), *b1 = near(y + 3),
          *b2 = far(y + 4);
    T* const d = dst.row(y);
    for (Index j = 0; j < count; ++j) {
      if constexpr (isFloat<T>) {
        put<Layout>(d, j, (((a2[j] + a1[j]) + z[j]) + b1[j]) + b2[j]);
      } else {
        const s32 t = s32(a2[j]) + a1[j] + z[j] + b1[j] + b2[j];
        put<Layout>(d, j, Sum<T>(std::clamp<s32>(t, lowestOf<T>, highestOf<T>)));
      }
    }
  }
}

}  // namespace zub::fixed
