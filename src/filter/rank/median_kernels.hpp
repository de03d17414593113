// The medians of a block of a region: `windows` is the top left pixel of the first window, and
// every pixel that the windows cover is readable. Nothing here checks.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "filter/rank/column_histograms.hpp"
#include "filter/rank/extremum.hpp"
#include "filter/rank/median_networks.hpp"

namespace zub::rank {

/// Where the values of a small window lie, in pixels from its top left corner.
template <int width, int height>
struct RectangleShape {
  static constexpr int count = width * height;
  static constexpr int rows = height;
  static constexpr bool isRectangle = true;
  static constexpr auto at = [] {
    std::array<std::array<int, 2>, count> offsets{};
    for (int i = 0; i < count; ++i) offsets[i] = {i % width, i / width};
    return offsets;
  }();
};

/// Calls reduce(values) on the values of a small window, for vectors of elements along each row,
/// and stores what it returns. The neighbours of an element lie `channels` apart, so all layouts
/// share it; AC4 keeps the destination's alpha at the store.
template <class Shape, class Layout, class T, class Reduce>
void forEachWindowVector(Source<T> windows, Image<T> dst, Size size, Reduce reduce) {
  constexpr int channels = Layout::channels;
  const Index length = size.width * channels;
  for (Index y = 0; y < size.height; ++y) {
    const T* rows[Shape::rows];
    for (int r = 0; r < Shape::rows; ++r) rows[r] = windows.row(y + r);
    T* const out = dst.row(y);
    const auto compute = [&](Index i, auto count) __attribute__((always_inline)) {
      Vec<T> values[Shape::count];
#pragma GCC unroll 32
      for (int v = 0; v < Shape::count; ++v) {
        values[v] = load(rows[Shape::at[v][1]] + i + Shape::at[v][0] * channels, count);
      }
      return reduce(values);
    };
    const auto put = [&](Index i, Vec<T> v, auto count) {
      if constexpr (Layout::keepsAlpha) v = select(alphaLanes<T>(), load(out + i, count), v);
      store(out + i, v, count);
    };
    forEachBlock<T>(length, compute, put);
  }
}

template <class Shape>
concept isRectangle = Shape::isRectangle;

/// Sorts five vectors `stride` apart. Floats take the fixed order of compare-exchanges that
/// decides where a NaN or a zero of either sign goes; other types any sorting network.
template <class T, class V>
ZUB_INLINE void sortColumnOf5(V* u, int stride) {
  if constexpr (!std::is_floating_point_v<T>) {
    sort5(u, stride);
  } else {
    const auto pair = [](V x, V y, V & smaller, V & larger) __attribute__((always_inline)) {
      smaller = Smaller{}(x, y);
      larger = Larger{}(x, y);
    };
    V a, b, c, d, e, f, g, i, j, k, l, m, o, p, q;
    pair(u[0], u[stride], a, b);
    pair(u[2 * stride], u[3 * stride], c, d);
    pair(a, c, e, f);
    pair(b, d, g, i);
    pair(e, u[4 * stride], u[0], j);
    pair(f, j, k, l);
    pair(i, l, m, o);
    pair(g, k, u[stride], p);
    pair(m, p, u[2 * stride], q);
    pair(o, q, u[3 * stride], u[4 * stride]);
  }
}

/// The float medians of three and five values in a line, in a fixed order of operands. The vector
/// minimum and maximum return their second operand when either is NaN or both are zeros, so this
/// order decides which value a window holding a NaN or zeros of both signs gives. `v` holds the
/// window row by row.
template <class Shape, class V>
ZUB_INLINE V floatMedianOf(const V* v) {
  const auto lower = [](V a, V b) __attribute__((always_inline)) { return Smaller{}(a, b); };
  const auto upper = [](V a, V b) __attribute__((always_inline)) { return Larger{}(a, b); };
  if constexpr (Shape::count == 3) {
    if constexpr (Shape::rows == 3) return lower(upper(lower(v[0], v[1]), v[2]), upper(v[0], v[1]));
    // A row pairs its right neighbour with its left one first.
    return lower(upper(lower(v[2], v[0]), v[1]), upper(v[2], v[0]));
  } else if constexpr (Shape::count == 5 && Shape::rows == 5) {
    const V p = lower(upper(v[1], v[2]), upper(v[3], v[4]));
    const V q = upper(lower(v[1], v[2]), lower(v[3], v[4]));
    return lower(upper(v[0], lower(p, q)), upper(p, q));
  } else {
    static_assert(Shape::count == 5);
    const V p = lower(upper(v[0], v[2]), upper(v[1], v[3]));
    const V q = upper(lower(v[0], v[2]), lower(v[1], v[3]));
    return lower(upper(q, v[4]), upper(lower(q, v[4]), p));
  }
}

/// A square median whose columns are each sorted once for all the windows that hold them. A row
/// is taken in chunks: sort(rows, i, count) sorts the columns from element i of the chunk's rows
/// into arrays of the caller, for every column that the chunk's windows cover; median(i, count)
/// then gives the outputs from element i.
template <class Layout, int side, class T, class Sort, class Median>
void medianBySortedColumns(Source<T> windows, Image<T> dst, Size size, Index chunk, Sort sort,
                           Median median) {
  constexpr int channels = Layout::channels;
  constexpr Index lanes = lanesOf<T>;
  const Index length = size.width * channels;
  for (Index y = 0; y < size.height; ++y) {
    T* const out = dst.row(y);
    for (Index first = 0; first < length; first += chunk) {
      const T* rows[side];
      for (int r = 0; r < side; ++r) rows[r] = windows.row(y + r) + first;
      const Index outputs = std::min(chunk, length - first);
      const Index columns = outputs + (side - 1) * channels;
      if (columns < lanes) {
        sort(rows, 0, columns);
      } else {
        for (Index i = 0; i + lanes <= columns; i += lanes) sort(rows, i, Whole{});
        if (columns % lanes) sort(rows, columns - lanes, Whole{});
      }
      const auto put = [&](Index i, Vec<T> v, auto count) __attribute__((always_inline)) {
        if constexpr (Layout::keepsAlpha)
          v = select(alphaLanes<T>(), load(out + first + i, count), v);
        store(out + first + i, v, count);
      };
      forEachBlock<T>(outputs, median, put);
    }
  }
}

/// Elements of a row that one pass of sorted columns covers.
template <class T>
constexpr Index sortedChunk = 1024 / sizeof(T);

/// The 3x3 float median, its columns sorted once for the three windows that hold them.
template <class Layout, class T>
void floatMedian3x3(Source<T> windows, Image<T> dst, Size size) {
  constexpr int channels = Layout::channels;
  constexpr Index room = sortedChunk<T> + 2 * channels + lanesOf<T>;
  const auto lower = [](Vec<T> a, Vec<T> b) __attribute__((always_inline)) {
    return Smaller{}(a, b);
  };
  const auto upper = [](Vec<T> a, Vec<T> b) __attribute__((always_inline)) {
    return Larger{}(a, b);
  };
  alignas(16) T lo[room], mid[room], hi[room];
  const auto sort = [&](const T* const* rows, Index i, auto count) __attribute__((always_inline)) {
    const Vec<T> a = load(rows[0] + i, count), b = load(rows[1] + i, count);
    const Vec<T> c = load(rows[2] + i, count);
    const Vec<T> m = lower(a, b), big = upper(a, b), t = upper(c, m);
    store(lo + i, lower(m, c), count);
    store(hi + i, upper(t, big), count);
    store(mid + i, lower(t, big), count);
  };
  const auto median = [&](Index i, auto count) __attribute__((always_inline)) {
    const Index l = i, c = i + channels, r = i + 2 * channels;
    const Vec<T> maxLo =
        upper(load(lo + c, count), upper(load(lo + r, count), load(lo + l, count)));
    const Vec<T> minHi =
        lower(load(hi + c, count), lower(load(hi + r, count), load(hi + l, count)));
    const Vec<T> midL = load(mid + l, count), midR = load(mid + r, count);
    const Vec<T> medMid = lower(upper(lower(midR, midL), load(mid + c, count)), upper(midR, midL));
    return lower(upper(maxLo, minHi), upper(medMid, lower(maxLo, minHi)));
  };
  medianBySortedColumns<Layout, 3>(windows, dst, size, sortedChunk<T>, sort, median);
}

/// The 5x5 median, its columns sorted once for the five windows that hold them.
template <class Layout, class T>
void median5x5(Source<T> windows, Image<T> dst, Size size) {
  constexpr int channels = Layout::channels;
  constexpr Index room = sortedChunk<T> + 4 * channels + lanesOf<T>;
  alignas(16) T sorted[5][room];
  const auto sort = [&](const T* const* rows, Index i, auto count) __attribute__((always_inline)) {
    Vec<T> u[5];
#pragma GCC unroll 8
    for (int r = 0; r < 5; ++r) u[r] = load(rows[r] + i, count);
    sortColumnOf5<T>(u, 1);
#pragma GCC unroll 8
    for (int r = 0; r < 5; ++r) store(sorted[r] + i, u[r], count);
  };
  const auto median = [&](Index i, auto count) __attribute__((always_inline)) {
    Vec<T> square[25];
#pragma GCC unroll 32
    for (int k = 0; k < 25; ++k) square[k] = load(sorted[k / 5] + i + k % 5 * channels, count);
    return medianOfSortedColumns(square);
  };
  medianBySortedColumns<Layout, 5>(windows, dst, size, sortedChunk<T>, sort, median);
}

/// The 3x3 median of integers. Each block's columns are sorted once; the windows take their
/// centre and right columns from this block's and the next one's by sliding, while the next block
/// lies within the rows, and from their own loads after that.
template <class Layout, class T>
void integerMedian3x3(Source<T> windows, Image<T> dst, Size size) {
  constexpr int channels = Layout::channels;
  constexpr Index lanes = lanesOf<T>;
  const Index length = size.width * channels;
  struct Column {
    Vec<T> lo, mid, hi;
  };
  for (Index y = 0; y < size.height; ++y) {
    const T* const rows[3] = {windows.row(y), windows.row(y + 1), windows.row(y + 2)};
    T* const out = dst.row(y);
    const auto put = [&](Index i, Vec<T> v, auto count) __attribute__((always_inline)) {
      if constexpr (Layout::keepsAlpha) v = select(alphaLanes<T>(), load(out + i, count), v);
      store(out + i, v, count);
    };
    const auto direct = [&](Index i, auto count) __attribute__((always_inline)) {
      Vec<T> values[9];
#pragma GCC unroll 16
      for (int v = 0; v < 9; ++v) values[v] = load(rows[v / 3] + i + v % 3 * channels, count);
      return medianOf<9>(values);
    };
    if (length < lanes) {
      put(0, direct(0, length), length);
      continue;
    }
    const auto sorted = [&](Index i) __attribute__((always_inline)) {
      Vec<T> v[3] = {load(rows[0] + i), load(rows[1] + i), load(rows[2] + i)};
      sortPair(v[0], v[1]);
      sortPair(v[1], v[2]);
      sortPair(v[0], v[1]);
      return Column{v[0], v[1], v[2]};
    };
    Column here = sorted(0);
    Index i = 0;
    for (; i + lanes <= length && i + 2 * lanes <= length + 2 * channels; i += lanes) {
      const Column next = sorted(i + lanes);
      const auto across = [&](Vec<T> a, Vec<T> b) __attribute__((always_inline)) {
        return Vecs<T, 3>{a, slide<channels>(a, b), slide<2 * channels>(a, b)};
      };
      const Vecs<T, 3> lo = across(here.lo, next.lo), mid = across(here.mid, next.mid);
      const Vecs<T, 3> hi = across(here.hi, next.hi);
      const Vec<T> largestLow = max(max(lo[0], lo[1]), lo[2]);
      const Vec<T> smallestHigh = min(min(hi[0], hi[1]), hi[2]);
      put(i, medianOf3(largestLow, medianOf3(mid[0], mid[1], mid[2]), smallestHigh), Whole{});
      here = next;
    }
    for (; i + lanes <= length; i += lanes) put(i, direct(i, Whole{}), Whole{});
    if (i < length) put(length - lanes, direct(length - lanes, Whole{}), Whole{});
  }
}

template <class Shape, class Layout, class T>
void medianByNetwork(Source<T> windows, Image<T> dst, Size size) {
  if constexpr (isRectangle<Shape> && Shape::count == 9) {
    if constexpr (std::is_floating_point_v<T>)
      return floatMedian3x3<Layout>(windows, dst, size);
    else
      return integerMedian3x3<Layout>(windows, dst, size);
  } else if constexpr (isRectangle<Shape> && Shape::count == 25) {
    return median5x5<Layout>(windows, dst, size);
  } else {
    forEachWindowVector<Shape, Layout>(
        windows, dst, size, [](const Vec<T>* values) __attribute__((always_inline)) {
          if constexpr (std::is_floating_point_v<T> && isRectangle<Shape> && Shape::count > 1)
            return floatMedianOf<Shape>(values);
          else
            return medianOf<Shape::count>(values);
        });
  }
}

/// The order of integer elements as unsigned 16-bit keys.
template <class T>
constexpr u16 keyOf(T value) {
  if constexpr (isOneOf<T, s16>) return u16(value) ^ 0x8000;
  return u16(value);
}
template <class T>
constexpr T valueOfKey(u32 key) {
  if constexpr (isOneOf<T, s16>) return T(u16(key ^ 0x8000));
  return T(key);
}

/// A histogram of the window that slides along a row, and the bin where the median lies: `below`
/// counts the values under bin `median`, and rank k is reached inside it.
struct SlidingMedian {
  u32 bins[256];
  Index median = 0, below = 0;

  void clear() {
    std::memset(bins, 0, sizeof bins);
    median = below = 0;
  }
  ZUB_INLINE void add(u32 bin) {
    ++bins[bin];
    below += bin < u32(median);
  }
  ZUB_INLINE void remove(u32 bin) {
    --bins[bin];
    below -= bin < u32(median);
  }
  ZUB_INLINE Index settle(Index rank) {
    while (below > rank) below -= bins[--median];
    while (below + bins[median] <= rank) below += bins[median++];
    return median;
  }
};

/// Any window of 8u, by a histogram that each step to the right updates by a column.
template <class Layout>
void medianByHistogram(Source<u8> windows, Image<u8> dst, Size size, Size mask) {
  constexpr int channels = Layout::channels;
  const Index rank = mask.width * mask.height / 2;
  SlidingMedian window;
  for (Index y = 0; y < size.height; ++y) {
    for (int c = 0; c < Layout::colours; ++c) {
      window.clear();
      for (Index r = 0; r < mask.height; ++r) {
        const u8* row = windows.row(y + r) + c;
        for (Index i = 0; i < mask.width; ++i) window.add(row[i * channels]);
      }
      u8* out = dst.row(y) + c;
      out[0] = u8(window.settle(rank));
      const Index entering = mask.width * channels;
      for (Index x = 1; x < size.width; ++x) {
        const u8* leaving = windows.row(y) + (x - 1) * channels + c;
        for (Index r = 0; r < mask.height; ++r, leaving = advanceBytes(leaving, windows.step)) {
          window.remove(leaving[0]);
          window.add(leaving[entering]);
        }
        out[x * channels] = u8(window.settle(rank));
      }
    }
  }
}

/// Any window of 16-bit elements: a sliding histogram of the high bytes finds the median's high
/// byte, and a histogram of the low bytes of the values that share it finds the rest.
template <class Layout, class T>
void medianByTwoLevels(Source<T> windows, Image<T> dst, Size size, Size mask) {
  constexpr int channels = Layout::channels;
  const Index rank = mask.width * mask.height / 2;
  SlidingMedian high;
  u32 low[256] = {};
  const auto forEachInWindow = [&](Index x, Index y, int c, auto&& visit) {
    for (Index r = 0; r < mask.height; ++r) {
      const T* row = windows.row(y + r) + x * channels + c;
      for (Index i = 0; i < mask.width; ++i) visit(keyOf(loadElement(row + i * channels)));
    }
  };
  for (Index y = 0; y < size.height; ++y) {
    for (int c = 0; c < Layout::colours; ++c) {
      high.clear();
      forEachInWindow(0, y, c, [&](u32 key) { high.add(key >> 8); });
      T* out = dst.row(y) + c;
      for (Index x = 0; x < size.width; ++x) {
        if (x > 0) {
          for (Index r = 0; r < mask.height; ++r) {
            const T* row = windows.row(y + r) + c;
            high.remove(keyOf(loadElement(row + (x - 1) * channels)) >> 8);
            high.add(keyOf(loadElement(row + (x - 1 + mask.width) * channels)) >> 8);
          }
        }
        const u32 top = u32(high.settle(rank));
        const auto countLow = [&](int by) {
          forEachInWindow(x, y, c, [&](u32 key) {
            if ((key >> 8) == top) low[key & 0xFF] += by;
          });
        };
        countLow(1);
        Index below = high.below, bin = 0;
        while (below + low[bin] <= rank) below += low[bin++];
        countLow(-1);
        storeElement(out + x * channels, valueOfKey<T>(top << 8 | u32(bin)));
      }
    }
  }
}

/// The total order of the bit patterns of floats: -0 below +0, and NaNs at the two ends by sign.
template <class Float>
constexpr Bits<Float> orderKeyOf(Float value) {
  using Word = Bits<Float>;
  const Word bits = std::bit_cast<Word>(value);
  constexpr Word sign = Word(1) << (8 * sizeof(Word) - 1);
  return bits & sign ? ~bits : bits | sign;
}
template <class Float>
constexpr Float valueOfOrderKey(Bits<Float> key) {
  using Word = Bits<Float>;
  constexpr Word sign = Word(1) << (8 * sizeof(Word) - 1);
  return std::bit_cast<Float>(key & sign ? key & ~sign : ~key);
}

/// Any window of floats, by selection on order keys. `keys` holds a window.
template <class Layout, class Float>
void medianByOrderKeys(Source<Float> windows, Image<Float> dst, Size size, Size mask,
                       Bits<Float>* keys) {
  constexpr int channels = Layout::channels;
  const Index count = mask.width * mask.height;
  for (Index y = 0; y < size.height; ++y) {
    for (Index x = 0; x < size.width; ++x) {
      for (int c = 0; c < Layout::colours; ++c) {
        Bits<Float>* key = keys;
        for (Index r = 0; r < mask.height; ++r) {
          const Float* row = windows.row(y + r) + x * channels + c;
          for (Index i = 0; i < mask.width; ++i)
            *key++ = orderKeyOf(loadElement(row + i * channels));
        }
        std::nth_element(keys, keys + count / 2, keys + count);
        storeElement(dst.row(y) + x * channels + c, valueOfOrderKey<Float>(keys[count / 2]));
      }
    }
  }
}

/// Calls filter(Shape{}) for the six small shapes, and returns whether it did.
template <class Filter>
bool forSmallShape(Size mask, Filter&& filter) {
  const auto is = [&](Index width, Index height) { return mask == Size{width, height}; };
  if (is(1, 3)) return filter(RectangleShape<1, 3>{}), true;
  if (is(1, 5)) return filter(RectangleShape<1, 5>{}), true;
  if (is(3, 1)) return filter(RectangleShape<3, 1>{}), true;
  if (is(5, 1)) return filter(RectangleShape<5, 1>{}), true;
  if (is(3, 3)) return filter(RectangleShape<3, 3>{}), true;
  if (is(5, 5)) return filter(RectangleShape<5, 5>{}), true;
  return false;
}

/// The median of a block: networks for the small shapes, else the selector of the type. One
/// channel of 8u brings `scratch` for a histogram of each column of the block and of the mask's
/// width, where a side of the mask is 7 or more.
template <class T, class Layout>
void medianOfBlock(Source<T> windows, Image<T> dst, Size size, Size mask, u8* scratch) {
  const auto network = [&]<class Shape>(Shape) {
    medianByNetwork<Shape, Layout>(windows, dst, size);
  };
  if (forSmallShape(mask, network)) return;
  if constexpr (isOneOf<T, u8>) {
    const bool hasColumns = Layout::channels == 1 && std::max(mask.width, mask.height) >= 7;
    if (hasColumns && medianByNarrowestColumnHistograms(windows, dst, size, mask, scratch)) return;
    medianByHistogram<Layout>(windows, dst, size, mask);
  } else if constexpr (isOneOf<T, u16, s16>) {
    medianByTwoLevels<Layout>(windows, dst, size, mask);
  } else {
    medianByOrderKeys<Layout>(windows, dst, size, mask, reinterpret_cast<Bits<T>*>(scratch));
  }
}

}  // namespace zub::rank
