// The one-dimensional operators whose products are the derivative filters, and the two orders in
// which a pair of them is applied.
//
// An operator takes a(-r) .. a(r), passed as a pointer to a(-r), and gives one value. Integer
// values are exact, and floats are single precision in the grouping written here: a weight of 2 is
// a doubling, and a sum that a weight multiplies is formed first.
#pragma once

#include <algorithm>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::fixed {

/// The value of an operator: sums of bytes stay within 16 bits, those of 16s within 32.
template <class T>
using Derivative =
    std::conditional_t<isOneOf<T, u8>, s16, std::conditional_t<isOneOf<T, f32>, f32, s32>>;

/// A weight as a value of V, a scalar or a vector.
template <class V>
ZUB_INLINE V weight(int w) {
  if constexpr (requires { typename V::Lane; }) {
    return splat<typename V::Lane>(typename V::Lane(w));
  } else {
    return V(w);
  }
}

/// Smoothing, 1 2 1 or 1 4 6 4 1.
template <int r>
struct Smooth {
  static constexpr int reach = r;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    if constexpr (r == 1) {
      return V((a[1] + a[1]) + (a[0] + a[2]));
    } else {
      return V((weight<V>(6) * a[2] + (a[0] + a[4])) + weight<V>(4) * V(a[1] + a[3]));
    }
  }
};

/// First minus last, 1 0 -1 or 1 2 0 -2 -1, or the reverse.
template <int r, bool lastMinusFirst>
struct Difference {
  static constexpr int reach = r;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    const V first = lastMinusFirst ? a[2 * r] : a[0], last = lastMinusFirst ? a[0] : a[2 * r];
    if constexpr (r == 1) {
      return V(first - last);
    } else {
      const V d = lastMinusFirst ? V(a[3] - a[1]) : V(a[1] - a[3]);
      return V((d + d) + V(first - last));
    }
  }
};

/// The second difference, 1 -2 1 or 1 0 -2 0 1.
template <int r>
struct SecondDifference {
  static constexpr int reach = r;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    return V(V(a[0] + a[2 * r]) - V(a[r] + a[r]));
  }
};

/// 1 2 1 as two pairs that share the centre, for the three-channel float gradient.
struct PairedSmooth {
  static constexpr int reach = 1;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    return V(V(a[0] + a[1]) + V(a[1] + a[2]));
  }
};

/// 3 10 3.
struct ScharrSmooth {
  static constexpr int reach = 1;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    return V(weight<V>(3) * V(a[0] + a[2]) + weight<V>(10) * a[1]);
  }
};

/// 1 1 1.
struct PrewittSmooth {
  static constexpr int reach = 1;
  template <class V>
  ZUB_INLINE static V at(const V* a) {
    return V(V(a[0] + a[1]) + a[2]);
  }
};

template <int r>
using LeftMinusRight = Difference<r, false>;
template <int r>
using RightMinusLeft = Difference<r, true>;

/// A filter is a vertical operator down the columns times a horizontal one along the rows.
template <class VerticalOp, class HorizontalOp>
struct Separable {
  using Vertical = VerticalOp;
  using Horizontal = HorizontalOp;
  static constexpr int reach = Vertical::reach;
};

/// Roberts filters: the pixel minus its upper-left, or upper-right, neighbour.
template <int column>
struct Roberts {
  static constexpr int reach = 1;
};

template <class Out, class V>
ZUB_INLINE Out saturatedTo(V value) {
  if constexpr (isFloat<Out> || isOneOf<Out, V>) {
    return Out(value);
  } else {
    return Out(std::clamp<s32>(value, lowestOf<Out>, highestOf<Out>));
  }
}

inline constexpr Index chunk = 256;

/// Columns first, for `count` results from pixel x0 on: each column value is formed once, then
/// combined along the row. rows[i] is the element of pixel -r of window row i, and `stride` the
/// elements of a pixel. One channel runs in vectors: two vectors of column values give the
/// shifted ones, and no load passes the last column of the windows. Rows that are `padded` have
/// two vectors of slack past it, and `out` one, so whole vectors run to the end.
template <class Filter, int stride = 1, bool padded = false, class T, class V>
ZUB_INLINE void columnsFirstRun(const T* const* rows, Index x0, Index count, V* out) {
  constexpr int r = Filter::reach, taps = 2 * r + 1;
  Index x = 0;
  if constexpr (stride == 1) {
    using W = Vec<V>;
    constexpr int lanes = lanesOf<V>;
    const auto columnsAt = [&](Index c) __attribute__((always_inline)) {
      W a[taps];
      unrolled<taps>([&](auto i) { a[i] = loadAs<V>(rows[i] + x0 + c); });
      return Filter::Vertical::at(a);
    };
    const auto fits = [&](Index at) {
      return padded ? at < count : at + lanes <= count && at + 2 * lanes <= count + 2 * r;
    };
    if (padded || count + 2 * r >= 2 * lanes) {
      W low = columnsAt(0);
      for (; fits(x); x += lanes) {
        const W high = columnsAt(x + lanes);
        W shifted[taps];
        unrolled<taps>([&](auto k) { shifted[k] = slide<k>(low, high); });
        store(out + x, Filter::Horizontal::at(shifted));
        low = high;
      }
    }
  }
  V column[chunk + 2 * r];
  for (; x < count; x += chunk) {
    const Index part = std::min(chunk, count - x);
    for (Index c = 0; c < part + 2 * r; ++c) {
      V a[taps];
      for (int i = 0; i < taps; ++i) a[i] = V(loadElement(rows[i] + (x0 + x + c) * stride));
      column[c] = Filter::Vertical::at(a);
    }
    for (Index at = 0; at < part; ++at)
      storeElement(out + x + at, Filter::Horizontal::at(column + at));
  }
}

/// `windows` is the pixel r left of and r above the first result. It needs no work space.
template <class Filter, class T, class Out>
void columnsFirst(Source<T> windows, Image<Out> dst, Size size) {
  using V = Derivative<T>;
  constexpr int taps = 2 * Filter::reach + 1;
  V values[chunk];
  for (Index y = 0; y < size.height; ++y) {
    const T* rows[taps];
    for (int i = 0; i < taps; ++i) rows[i] = windows.row(y + i);
    Out* const out = dst.row(y);
    if constexpr (isOneOf<Out, V>) {
      columnsFirstRun<Filter>(rows, 0, size.width, out);
      continue;
    }
    for (Index x0 = 0; x0 < size.width; x0 += chunk) {
      const Index count = std::min(chunk, size.width - x0);
      columnsFirstRun<Filter>(rows, x0, count, values);
      for (Index x = 0; x < count; ++x) storeElement(out + x0 + x, saturatedTo<Out>(values[x]));
    }
  }
}

/// Rows first: each row value is formed once and kept in `held`, 2r rows of `size.width`
/// values, until the last result that needs it. A source row is read before the result row over
/// it is written, so the destination may be the source.
template <class Filter, class T, class Out>
void rowsFirst(Source<T> windows, Image<Out> dst, Size size, Derivative<T>* held) {
  using V = Derivative<T>;
  constexpr int r = Filter::reach, taps = 2 * r + 1;
  const Index width = size.width;
  const auto heldRow = [&](Index k) { return held + (k % (2 * r)) * width; };
  const auto rowValues = [&](Index k, Index x0, Index count, V* values) {
    const T* row = windows.row(k) + x0;
    Index x = 0;
    for (; x + lanesOf<V> <= count; x += lanesOf<V>) {
      Vec<V> a[taps];
      unrolled<taps>([&](auto j) { a[j] = loadAs<V>(row + x + j); });
      store(values + x, Filter::Horizontal::at(a));
    }
    for (; x < count; ++x) {
      V a[taps];
      for (int j = 0; j < taps; ++j) a[j] = V(loadElement(row + x + j));
      values[x] = Filter::Horizontal::at(a);
    }
  };
  for (Index k = 0; k < 2 * r; ++k) rowValues(k, 0, width, heldRow(k));
  V fresh[chunk];
  for (Index y = 0; y < size.height; ++y) {
    const V* before[2 * r];
    for (int i = 0; i < 2 * r; ++i) before[i] = heldRow(y + i);
    V* const oldest = heldRow(y);
    Out* const out = dst.row(y);
    for (Index x0 = 0; x0 < width; x0 += chunk) {
      const Index count = std::min(chunk, width - x0);
      rowValues(y + 2 * r, x0, count, fresh);
      Index x = 0;
      if constexpr (isOneOf<Out, V>) {
        for (; x + lanesOf<V> <= count; x += lanesOf<V>) {
          Vec<V> a[taps];
          for (int i = 0; i < 2 * r; ++i) a[i] = load(before[i] + x0 + x);
          a[2 * r] = load(fresh + x);
          store(out + x0 + x, Filter::Vertical::at(a));
        }
      }
      for (; x < count; ++x) {
        V a[taps];
        for (int i = 0; i < 2 * r; ++i) a[i] = before[i][x0 + x];
        a[2 * r] = fresh[x];
        storeElement(out + x0 + x, saturatedTo<Out>(Filter::Vertical::at(a)));
      }
      std::copy_n(fresh, count, oldest + x0);
    }
  }
}

/// From the last row up, so that in place each row is read before it is written.
template <int column, class T, class Out>
void roberts(Source<T> windows, Image<Out> dst, Size size) {
  using V = Derivative<T>;
  for (Index y = size.height - 1; y >= 0; --y) {
    const T* above = windows.row(y) + 1 + column;
    const T* row = windows.row(y + 1) + 1;
    Out* const out = dst.row(y);
    for (Index x = 0; x < size.width; ++x) {
      const V pixel = V(loadElement(row + x)), neighbour = V(loadElement(above + x));
      storeElement(out + x, saturatedTo<Out>(V(pixel - neighbour)));
    }
  }
}

}  // namespace zub::fixed
