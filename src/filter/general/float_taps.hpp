// Float taps on 8u, 16u and 16s pixels. Wide pieces sum in tap passes of four and round half to
// even; narrow pieces sum each pixel alone and round by the record's mode. Each element type and
// channel count is instantiated in a file of its own, and each width of held taps in a function of
// its own, so that no one function holds every width.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "filter/general/general.hpp"
#include "filter/general/integer_finish.hpp"
#include "filter/general/lanes.hpp"

namespace zub::general::float_taps {

template <int n>
constexpr Index widePathWidth = n == 1   ? 17
                                : n == 3 ? 6
                                         : 5;

/// The columns of the tap pass that starts at column c: 3, 4 or 5 at once, else fours and then
/// 2, 3 or 5.
constexpr Index passLength(Index c, Index taps) {
  const Index rest = taps - c;
  const bool last = c == 0 ? rest == 3 || rest == 5 : rest == 2 || rest == 3 || rest == 5;
  return last ? rest : 4;
}

/// 16s pixels enter as element * 65536 and taps as tap / 65536, so that products are exact.
template <class T>
constexpr f32 pixelScale = isOneOf<T, s16> ? 65536.0f : 1.0f;
template <class T>
constexpr f32 tapScale = isOneOf<T, s16> ? 0x1p-16f : 1.0f;

/// A block of elements of `rows` destination rows, 1 or 2, summed from the same converted source
/// rows. Each element still takes its kernel rows from the top and, within a row, its products in
/// tap passes: one at a time, except that a pass of five adds the running value after its third.
template <class T, int n, int rows, class Shape>
ZUB_INLINE void sumRows(Source<T> windows, Index y, const f32* kernel, Size mask, Shape shape,
                        Index e, Vec<f32> (*d)[Shape::lanes / 4]) {
  using V = Vec<f32>;
  constexpr int vectors = Shape::lanes / 4;
  const Index kw = mask.width, kh = mask.height;
  V held[rows][vectors];
  for (Index s = 0; s < kh + rows - 1; ++s) {
    const T* row = windows.row(y + s) + e;
    for (Index c0 = 0, len = 0; c0 < kw; c0 += len) {
      len = passLength(c0, kw);
      for (Index q = 0; q < len; ++q) {
        const Index c = c0 + q;
        V x[vectors];
#pragma GCC unroll 8
        for (int i = 0; i < vectors; ++i) {
          x[i] = shape.template load<f32>(row + c * n, i);
          if constexpr (isOneOf<T, s16>) x[i] = x[i] * splat<f32>(pixelScale<T>);
        }
#pragma GCC unroll 2
        for (int k = 0; k < rows; ++k) {
          const Index r = s - k;
          if (r < 0 || r >= kh) continue;
          const V tap = splat<f32>(kernel[r * kw + c] * tapScale<T>);
          const bool opens = r == 0 && c0 == 0;
          const bool joinsLate = len == 5 && !opens;
#pragma GCC unroll 8
          for (int i = 0; i < vectors; ++i) {
            const V t = x[i] * tap;
            if (joinsLate) {
              held[k][i] = q == 0 ? t : held[k][i] + t;
              if (q == 2) held[k][i] = held[k][i] + d[k][i];
              if (q == 4) d[k][i] = held[k][i];
            } else {
              d[k][i] = opens && q == 0 ? t : d[k][i] + t;
            }
          }
        }
      }
    }
  }
}

/// d plus the products of columns c0 + c, added one at a time from the left.
template <int c0, int... c, class P>
ZUB_INLINE Vec<f32> addColumns(Vec<f32> d, P p, std::integer_sequence<int, c...>) {
  return (d + ... + p(c0 + c));
}

/// One kernel row of a known width added to a running value, in its tap passes, from the pass
/// that starts at column c0. The passes are laid out while compiling, so that no loop is left to
/// unroll and no column is counted at run time.
template <int taps, int c0 = 0, class Opens, class P>
ZUB_INLINE Vec<f32> addRowOfTaps(Vec<f32> d, Opens opens, P p) {
  if constexpr (c0 >= taps) {
    return d;
  } else {
    constexpr int len = int(passLength(c0, taps));
    if constexpr (Opens::value && c0 == 0) {
      d = addColumns<1>(p(0), p, std::make_integer_sequence<int, len - 1>{});
    } else if constexpr (len == 5) {
      d = ((((p(c0) + p(c0 + 1)) + p(c0 + 2)) + d) + p(c0 + 3)) + p(c0 + 4);
    } else {
      d = addColumns<c0>(d, p, std::make_integer_sequence<int, len>{});
    }
    return addRowOfTaps<taps, c0 + len>(d, opens, p);
  }
}

/// `lines` destination rows of `vectors` whole registers from rows already converted to floats,
/// with the sums of addRowOfTaps(): each kernel row from the top, in its tap passes. Row k takes
/// kernel row r from rows[r + k].
template <int n, int taps, int vectors, int lines>
ZUB_INLINE void sumFloatRows(const f32* const* rows, Index e, const Vec<f32>* broadcast, Index kh,
                             Vec<f32>* d) {
  const auto addRow = [&](Index r, auto opens) __attribute__((always_inline)) {
    const Vec<f32>* tap = broadcast + r * taps;
    const f32* from[lines];
    for (int k = 0; k < lines; ++k) from[k] = rows[r + k] + e;
    // The second row of a pair is the first row of the next kernel row. Hidden from the optimiser,
    // its loads are not kept in registers for that row, which would push the sums onto the stack.
    if constexpr (lines == 2) asm("" : "+r"(from[1]));
#pragma GCC unroll 8
    for (int i = 0; i < vectors * lines; ++i) {
      const f32* at = from[i / vectors] + 4 * (i % vectors);
      d[i] = addRowOfTaps<taps>(d[i], opens, [&](int c) { return load(at + c * n) * tap[c]; });
    }
  };
  addRow(0, std::true_type{});
  for (Index r = 1; r < kh; ++r) addRow(r, std::false_type{});
}

/// sumRows() for kernels of a known width, with the taps broadcast once a call. Each source row
/// updates the first destination row with kernel row s and the second with kernel row s - 1; the
/// steps are written out so that no test stands inside them.
template <class T, int n, int rows, int taps, class Shape>
ZUB_INLINE void sumRowsOfWidth(Source<T> windows, Index y, const Vec<f32>* broadcast, Index kh,
                               Shape shape, Index e, Vec<f32> (*d)[Shape::lanes / 4]) {
  using V = Vec<f32>;
  constexpr int vectors = Shape::lanes / 4;
  // Source row s: `first` and `second` say whether each destination row takes it, and whether
  // that kernel row opens its sum.
  const auto step = [&](Index s, auto first, auto firstOpens, auto second, auto secondOpens) {
    const T* row = windows.row(y + s) + e;
    const V* upper = broadcast + s * taps;
    const V* lower = broadcast + (s - 1) * taps;
#pragma GCC unroll 8
    for (int i = 0; i < vectors; ++i) {
      V x[taps];
#pragma GCC unroll 8
      for (int c = 0; c < taps; ++c) {
        x[c] = shape.template load<f32>(row + c * n, i);
        if constexpr (isOneOf<T, s16>) x[c] = x[c] * splat<f32>(pixelScale<T>);
      }
      if constexpr (first) {
        d[0][i] = addRowOfTaps<taps>(d[0][i], firstOpens, [&](int c) { return x[c] * upper[c]; });
      }
      if constexpr (second) {
        d[1][i] = addRowOfTaps<taps>(d[1][i], secondOpens, [&](int c) { return x[c] * lower[c]; });
      }
    }
  };
  constexpr std::true_type yes;
  constexpr std::false_type no;
  constexpr std::bool_constant<rows == 2> pair;
  step(0, yes, yes, no, no);
  if (kh == 1) {
    if constexpr (rows == 2) step(1, no, no, yes, yes);
    return;
  }
  step(1, yes, no, pair, yes);
  for (Index s = 2; s < kh; ++s) step(s, yes, no, pair, no);
  if constexpr (rows == 2) step(kh, no, no, yes, no);
}

/// The remainder of a row: each kernel row summed from zero, then the running value added.
template <class T, int n, class Shape>
ZUB_INLINE void sumTail(Source<T> windows, Index y, const f32* kernel, Size mask, Shape shape,
                        Index e, Vec<f32>* d) {
  using V = Vec<f32>;
  const Index kw = mask.width;
  for (Index r = 0; r < mask.height; ++r) {
    const T* row = windows.row(y + r) + e;
    V s = zeros<f32>();
    for (Index c = 0; c < kw; ++c) {
      const V x = shape.template load<f32>(row + c * n, 0) * splat<f32>(pixelScale<T>);
      s = s + x * splat<f32>(kernel[r * kw + c] * tapScale<T>);
    }
    d[0] = r == 0 ? s : s + d[0];
  }
}

/// Nearest with ties to even, saturated; a NaN gives the low end.
template <class T, class Shape>
ZUB_INLINE void storeRounded(T* out, Shape shape, const Vec<f32>* d) {
  constexpr int vectors = Shape::lanes / 4;
  Vec<s32> q[vectors];
#pragma GCC unroll 8
  for (int i = 0; i < vectors; ++i) {
    Vec<f32> v = _mm_max_ps(d[i], splat<f32>(f32(lowestOf<T>)));
    v = _mm_min_ps(v, splat<f32>(f32(highestOf<T>)));
    q[i] = _mm_cvttps_epi32(_mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
  }
  // The values lie in T's range, so that the packs only narrow.
  using Words = std::conditional_t<isOneOf<T, u16>, u16, s16>;
  const auto pair = [&](int i) -> Vec<Words> {
    const Vec<s32> second = i + 1 < vectors ? q[i + 1] : q[i];
    if constexpr (isOneOf<T, u16>) return _mm_packus_epi32(q[i], second);
    return _mm_packs_epi32(q[i], second);
  };
  if constexpr (isOneOf<T, u8>) {
    if (vectors == 4 && shape.isWhole()) {
      return store(out, Vec<u8>(_mm_packus_epi16(pair(0), pair(2))));
    }
#pragma GCC unroll 8
    for (int i = 0; i < vectors; i += 2) {
      const Index count = shape.countOf(i) + (i + 1 < vectors ? shape.countOf(i + 1) : 0);
      if (count == 0) break;
      const Vec<s16> words = pair(i);
      store(out + 4 * i, Vec<u8>(_mm_packus_epi16(words, words)), count);
    }
  } else {
#pragma GCC unroll 8
    for (int i = 0; i < vectors; i += 2) {
      const Index count = shape.countOf(i) + (i + 1 < vectors ? shape.countOf(i + 1) : 0);
      if (count == 0) break;
      count == 8 ? store(out + 4 * i, pair(i)) : store(out + 4 * i, pair(i), count);
    }
  }
}

/// Converted source rows that the wide path keeps on the stack: floats, and rows at most.
constexpr Index ringCapacity = 2048, maxRingRows = 128;

/// The wide path for most kernels of held taps: in tiles of columns, each source row is converted
/// once into a ring of kh + 1 float rows, and destination rows are summed from the ring alone,
/// without conversions among the products. Rows go in pairs, except for five taps, whose pass
/// needs registers of its own. There is one for each width of held taps, not inlined, so that
/// each compiles as it would alone.
template <class T, int n, int taps, class Finish>
[[gnu::noinline, gnu::flatten]] void sumFromRing(Source<T> windows, Image<T> dst, Size size,
                                                 Size mask, const Vec<f32>* broadcast, Index whole,
                                                 Index tile, Index ringStride, Finish& finish) {
  const Index kw = mask.width, kh = mask.height;
  alignas(16) f32 ring[ringCapacity];
  const f32* at[maxRingRows];
  for (Index e0 = 0; e0 < whole; e0 += tile) {
    const Index count = std::min(tile, whole - e0);
    const auto convert = [&](Index s) {
      const T* from = windows.row(s) + e0;
      f32* to = ring + s % (kh + 1) * ringStride;
      forEachBlock<f32, 4>(count + (kw - 1) * n, [&](auto shape, Index e) {
        constexpr int vectors = decltype(shape)::lanes / 4;
#pragma GCC unroll 4
        for (int i = 0; i < vectors; ++i) {
          Vec<f32> x = shape.template load<f32>(from + e, i);
          if constexpr (isOneOf<T, s16>) x = x * splat<f32>(pixelScale<T>);
          shape.store(to + e, i, x);
        }
      });
    };
    for (Index s = 0; s + 1 < kh; ++s) convert(s);
    for (Index y = 0; y < size.height; y += 2) {
      const bool isPair = y + 1 < size.height;
      convert(y + kh - 1);
      if (isPair) convert(y + kh);
      for (Index s = 0; s < kh + isPair; ++s) at[s] = ring + (y + s) % (kh + 1) * ringStride;
      const auto sum = [&]<int lines>(Index row, const f32* const* rows) {
        // The tile's width is a multiple of 4, so that every register is whole.
        forEachBlock<f32, 4>(
            count, [&](auto shape, Index e) __attribute__((always_inline)) {
              constexpr int vectors = decltype(shape)::lanes / 4;
              Vec<f32> d[vectors * lines] = {};
              sumFloatRows<n, taps, vectors, lines>(rows, e, broadcast, kh, d);
              finish(dst.row(row) + e0 + e, shape, d);
              if constexpr (lines == 2) {
                Vec<f32>* second = d + vectors;
                finish(dst.row(row + 1) + e0 + e, shape, second);
              }
            });
      };
      if (isPair && kw != 5) {  // the pair of rows y and y + 1
        sum.template operator()<2>(y, at);
      } else {
        sum.template operator()<1>(y, at);
        if (isPair) sum.template operator()<1>(y + 1, at + 1);
      }
    }
  }
}

/// The wide path row by row, in pairs of rows: for kernels of `taps` held taps, or of any width
/// with `taps` 0, which reads no broadcast taps. Then the remainder of each row.
template <class T, int n, int taps, class Finish, class FinishTail>
[[gnu::noinline, gnu::flatten]] void sumDirect(Source<T> windows, Image<T> dst, Size size,
                                               Size mask, const f32* kernel,
                                               const Vec<f32>* broadcast, Index whole,
                                               Index elements, Finish& finish,
                                               FinishTail& finishTail) {
  for (Index y = 0; y < size.height; y += 2) {
    const bool isPair = y + 1 < size.height;
    const auto block = [&](auto shape, Index e) {
      constexpr int vectors = decltype(shape)::lanes / 4;
      Vec<f32> d[2][vectors];
      for (auto& rowOf : d) {
        for (Vec<f32>& v : rowOf) v = zeros<f32>();
      }
      const auto sum = [&]<int rows>() {
        if constexpr (taps == 0) {
          sumRows<T, n, rows>(windows, y, kernel, mask, shape, e, d);
        } else {
          sumRowsOfWidth<T, n, rows, taps>(windows, y, broadcast, mask.height, shape, e, d);
        }
      };
      if (isPair) {
        sum.template operator()<2>();
        finish(dst.row(y + 1) + e, shape, d[1]);
      } else {
        sum.template operator()<1>();
      }
      finish(dst.row(y) + e, shape, d[0]);
    };
    forEachBlock<f32, 4>(whole, block);
    if (whole == elements) continue;
    for (Index k = 0; k < (isPair ? 2 : 1); ++k) finishTail(y + k);
  }
}

template <class T, int n>
void filterWide(Source<T> windows, Image<T> dst, Size size, const Record& record) {
  const Size mask = record.kernelSize();
  const f32* kernel = record.kernel<f32>();
  // Kernels up to eight taps wide keep their taps broadcast, if they fit a few KiB.
  constexpr Index broadcastCapacity = 256;
  Vec<f32> broadcast[broadcastCapacity];
  const bool held = mask.width <= 8 && record.taps() <= broadcastCapacity;
  for (Index i = 0; held && i < record.taps(); ++i) {
    broadcast[i] = splat<f32>(kernel[i] * tapScale<T>);
  }
  const Index elements = size.width * n, whole = elements / 4 * 4;
  const bool addsOffset = !isOneOf<T, s16> && record.offset != 0;
  const Vec<f32> offset = splat<f32>(f32(record.offset));
  const auto finish = [&](T* out, auto shape, auto& d) {
    constexpr int vectors = decltype(shape)::lanes / 4;
    if (addsOffset) {
#pragma GCC unroll 8
      for (int i = 0; i < vectors; ++i) d[i] = d[i] + offset;
    }
    storeRounded(out, shape, d);
  };
  const auto finishTail = [&](Index y) {
    const BlockShape<f32, 1> shape{elements - whole};
    Vec<f32> d[1] = {zeros<f32>()};
    sumTail<T, n>(windows, y, kernel, mask, shape, whole, d);
    finish(dst.row(y) + whole, shape, d);
  };
  const Index kw = mask.width, kh = mask.height;
  const Index ringStride = ringCapacity / (kh + 1) / 4 * 4;
  const Index tile = std::max<Index>(ringStride - (kw - 1) * n, 0) / 16 * 16;
  // Widths of whole passes of four, and five taps on four channels, are as fast or faster below.
  const bool usesRing = kw % 4 != 0 && !(kw == 5 && n == 4);
  if (held && usesRing && kh < maxRingRows && tile >= 16) {
    withConstant<9>(int(kw), [&]<int taps>() {
      if constexpr (taps >= 3) {
        sumFromRing<T, n, taps>(windows, dst, size, mask, broadcast, whole, tile, ringStride,
                                finish);
      }
    });
    for (Index y = 0; whole < elements && y < size.height; ++y) finishTail(y);
    return;
  }
  if (!held) {
    return sumDirect<T, n, 0>(windows, dst, size, mask, kernel, nullptr, whole, elements, finish,
                              finishTail);
  }
  withConstant<9>(int(kw), [&]<int taps>() {
    if constexpr (taps >= 3) {
      sumDirect<T, n, taps>(windows, dst, size, mask, kernel, broadcast, whole, elements, finish,
                            finishTail);
    }
  });
}

/// v by the mode: 0 toward zero, 1 half to even, 2 half away from zero, after saturation.
template <class T>
T roundByMode(f32 v, int mode) {
  if (v >= f32(highestOf<T>)) return highestOf<T>;
  if (v <= f32(lowestOf<T>)) return lowestOf<T>;
  if (!(v == v)) return 0;
  if (mode == 0) return T(s32(v));
  const f64 x = v;
  if (mode == 1 && std::fabs(x) <= 0.5) return 0;
  f64 t = std::trunc(x > 0 ? x + 0.5 : x - 0.5);
  if (mode == 1 && std::fabs(t - x) == 0.5 && std::fmod(t, 2.0) != 0) t += x > 0 ? -1 : 1;
  return T(s32(t));
}

template <class T, int n>
[[gnu::flatten]] void filterNarrow(Source<T> windows, Image<T> dst, Size size,
                                   const Record& record) {
  const Index kw = record.kw;
  const f32* kernel = record.kernel<f32>();
  const f32 offset = isOneOf<T, s16> ? 0.0f : f32(record.offset);
  for (Index y = 0; y < size.height; ++y) {
    for (Index x = 0; x < size.width; ++x) {
      for (int k = 0; k < n; ++k) {
        f32 v = 0;
        for (Index r = 0; r < record.kh; ++r) {
          const T* row = windows.row(y + r) + x * n + k;
          const f32* taps = kernel + r * kw;
          const auto p = [&](Index c) { return f32(loadElement(row + c * n)) * taps[c]; };
          Index c = 0;
          if constexpr (n == 1) {
            for (; c + 8 <= kw; c += 8) {
              const f32 q0 = p(c) + p(c + 4), q1 = p(c + 1) + p(c + 5);
              const f32 q2 = p(c + 2) + p(c + 6), q3 = p(c + 3) + p(c + 7);
              v = v + ((q0 + q2) + (q1 + q3));
            }
          } else if constexpr (n == 3) {
            for (; c + 4 <= kw; c += 4) v = ((v + p(c)) + (p(c + 1) + p(c + 2))) + p(c + 3);
          } else {
            for (; c < kw; ++c) v = v + p(c);
          }
          for (Index t = kw - 1; t >= c; --t) v = v + p(t);
        }
        storeElement(dst.row(y) + x * n + k, roundByMode<T>(v + offset, record.mode()));
      }
    }
  }
}

}  // namespace zub::general::float_taps

namespace zub::general {

template <class T, int n>
void filterFloatTaps(Source<T> windows, Image<T> dst, Size size, const Record& record) {
  bool isWide = record.kw >= 3 && size.width >= float_taps::widePathWidth<n>;
  if (isWide && !isOneOf<T, u8>) {
    // Every tap once, at its own value: a kernel that could pass the type's range sums alone.
    f32 magnitude = 0;
    const f32* kernel = record.kernel<f32>();
    for (Index i = 0; i < record.taps(); ++i) magnitude += std::fabs(kernel[i]);
    isWide = !(magnitude > (isOneOf<T, u16> ? 65535.0f : 32767.0f));
  }
  if (isWide) return float_taps::filterWide<T, n>(windows, dst, size, record);
  float_taps::filterNarrow<T, n>(windows, dst, size, record);
}

}  // namespace zub::general
