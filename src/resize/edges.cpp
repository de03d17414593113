// The edge strips of a tile. Their arithmetic is their own, and may differ in the last bit from
// what the row passes would make of the same taps.
#include <array>

#include "core/rounding.hpp"
#include "resize/fixed_passes.hpp"
#include "resize/float_passes.hpp"
#include "resize/separable.hpp"

namespace zub::resize {
namespace {

/// How far inside the edge pixel a tap lands that lies `beyond` pixels outside it.
Index foldedDepth(Index beyond, ZubBorderType mode) {
  switch (mode) {
    case zubBorderMirror: return beyond;
    case zubBorderMirrorRepeat: return beyond - 1;
    default: return 0;
  }
}

/// The source pixels under one position, times `scale`.
template <int taps, class Weight>
std::array<Index, taps> foldedTaps(const TileAxis<Weight>& axis, Index position, ZubBorderType mode,
                                   Index scale) {
  const Index last = axis.srcLen - 1;
  std::array<Index, taps> offsets;
  for (int k = 0; k < taps; ++k) {
    Index tap = Index{axis.table.index[position]} - tapsBefore<taps> + k;
    if (tap < 0 && axis.low > 0) tap = foldedDepth(-tap, mode);
    if (tap > last && axis.high > 0) tap = last - foldedDepth(tap - last, mode);
    offsets[k] = tap * scale;
  }
  return offsets;
}

/// The samples and weights of one element.
template <class T, int taps, class Weight>
struct Window {
  const T* src;                     // at the element's channel
  std::array<Index, taps> rows;     // in bytes
  std::array<Index, taps> columns;  // in elements
  const Weight *rowWeights, *columnWeights;
  bool mirrors, inSideStrip;

  T operator()(int row, int column) const {
    return loadElement(advanceBytes(src, rows[row]) + columns[column]);
  }
};

/// A replicated strip blends along its edge only.
template <class T, class Real>
Real linearValue(const Window<T, 2, Real>& s) {
  const Real fx = *s.columnWeights, fy = *s.rowWeights;
  if (!s.mirrors && s.inSideStrip) return blend<Real>(s(0, 0), s(1, 0), fy);
  const Real upper = blend<Real>(s(0, 0), s(0, 1), fx);
  if (!s.mirrors) return upper;
  return ((Real(s(1, 0)) - upper) + (Real(s(1, 1)) - Real(s(1, 0))) * fx) * fy + upper;
}

template <class T, int taps, class Real>
Real floatValue(const Window<T, taps, Real>& s) {
  if constexpr (taps == 2) {
    return linearValue(s);
  } else {
    const auto weightedRow = [&](int row) {
      const auto product = [&](int column) {
        return Real(s(row, column)) * s.columnWeights[column];
      };
      return sumInPairs<taps>(product) * s.rowWeights[row];
    };
    if constexpr (taps == 4)
      return (weightedRow(0) + weightedRow(2)) + (weightedRow(1) + weightedRow(3));
    else
      return sumInPairs<taps>(weightedRow);
  }
}

/// Halves round up, and so does the value just below a half when the whole part is odd.
int round14(int value) { return (value + q14One / 2 + ((value >> q14Bits) & 1)) >> q14Bits; }

template <int taps>
u8 fixedValue(const Window<u8, taps, s16>& s) {
  const auto rowSum = [&](int row) {
    s32 sum = 0;
    unrolled<taps>([&](int column) { sum += s(row, column) * s.columnWeights[column]; });
    return sum;
  };
  if constexpr (taps == 2) {
    const int upper = round14(rowSum(0)), lower = round14(rowSum(1));
    return u8(round14(upper * q14One + (lower - upper) * *s.rowWeights));
  } else {
    u32 sum = 1 << (verticalShift - 1);  // modular, like the lanes of the vertical pass
    for (int row = 0; row < taps; ++row) {
      const s32 filtered = (rowSum(row) + (1 << (horizontalShift - 1))) >> horizontalShift;
      sum += u32(saturate<s16>(filtered) * s.rowWeights[row]);
    }
    return saturate<u8>(s32(sum) >> verticalShift);
  }
}

/// fixedValue() for the channels of a pixel at once, one in each lane.
template <int channels>
void storeFixedPixel(const Window<u8, 2, s16>& s, u8* dst) {
  const auto round14 = [](Vec<s32> v) {
    return (v + splat<s32>(q14One / 2) + ((v >> q14Bits) & splat<s32>(1))) >> q14Bits;
  };
  const auto pixel = [&](int row, int column) {
    const u8* const at = advanceBytes(s.src, s.rows[row]) + s.columns[column];
    return Vec<s32>(_mm_cvtepu8_epi32(loadFirst<channels>(at).raw));
  };
  const auto rowSum = [&](int row) {
    return pixel(row, 0) * splat<s32>(s.columnWeights[0]) +
           pixel(row, 1) * splat<s32>(s.columnWeights[1]);
  };
  const Vec<s32> upper = round14(rowSum(0)), lower = round14(rowSum(1));
  const Vec<s32> value =
      round14(upper * splat<s32>(q14One) + (lower - upper) * splat<s32>(*s.rowWeights));
  // The low byte of each lane, as the scalar cast takes it.
  constexpr int no = 0x80;
  const auto lowBytes = vecOf<u8>(0, 4, 8, 12, no, no, no, no, no, no, no, no, no, no, no, no);
  storeFirst<channels>(dst, shuffleBytes(bitCast<u8>(value), lowBytes));
}

/// The strips of a fast two-tap 8u tile, each pixel as fixedValue() makes it, with the taps folded
/// by hand: those of a linear table lie at most one pixel outside the source.
template <int channels>
void fixedLinearStrips(Source<u8> src, Image<u8> dst, const TileAxis<s16>& rows,
                       const TileAxis<s16>& columns, ZubBorderType mode) {
  const Index width = columns.table.count, height = rows.table.count;
  const Index lastColumn = columns.srcLen - 1, lastRow = rows.srcLen - 1;
  const bool mirrors = mode == zubBorderMirror;
  // Two neighbours, or the edge pixel twice, or its mirrored neighbour and the edge pixel. One
  // pixel out, a mirror that repeats the edge pixel gives the edge pixel, as replicating does.
  const auto fold = [&](Index first, const TileAxis<s16>& axis, Index last) {
    struct Pair {
      Index first, second;
    };
    if (first < 0 && axis.low > 0) return mirrors ? Pair{1, 0} : Pair{0, 0};
    if (first + 1 > last && axis.high > 0) return mirrors ? Pair{last, last - 1} : Pair{last, last};
    return Pair{first, first + 1};
  };
  const auto pixel = [&](Index y, Index x) __attribute__((always_inline)) {
    const auto [row0, row1] = fold(rows.table.index[y], rows, lastRow);
    const auto [column0, column1] = fold(columns.table.index[x], columns, lastColumn);
    Window<u8, 2, s16> window;
    window.src = src.data;
    window.rows = {row0 * src.step, row1 * src.step};
    window.columns = {column0 * channels, column1 * channels};
    window.rowWeights = rows.table.weightsOf(y);
    window.columnWeights = columns.table.weightsOf(x);
    u8* const out = dst.row(y) + x * channels;
    if constexpr (channels == 1)
      *out = fixedValue(window);
    else
      storeFixedPixel<channels>(window, out);
  };
  // The rows of a replicated strip are alike: both of their taps are the edge row.
  const auto strip = [&](Index first, Index end) {
    for (Index y = first; y < end; ++y) {
      if (!mirrors && y > first) {
        std::copy_n(dst.row(first), width * channels, dst.row(y));
        continue;
      }
      for (Index x = 0; x < width; ++x) pixel(y, x);
    }
  };
  strip(0, rows.low);
  for (Index y = rows.low; y < height - rows.high; ++y) {
    for (Index x = 0; x < columns.low; ++x) pixel(y, x);
    for (Index x = std::max(columns.low, width - columns.high); x < width; ++x) pixel(y, x);
  }
  strip(std::max(rows.low, height - rows.high), height);
}

template <class T, int taps, class Weight>
T elementOf(const Window<T, taps, Weight>& window) {
  if constexpr (!isFloat<Weight>)
    return fixedValue(window);
  else if constexpr (isFloat<T>)
    return floatValue(window);
  else
    return saturate<T>(roundToInt(std::min<f32>(floatValue(window), highestOf<T>)));
}

}  // namespace

template <class T, int taps, class Weight>
[[gnu::flatten]] void owniResizeBorder(Source<T> src, Image<T> dst, int channels,
                                       const TileAxis<Weight>& rows,
                                       const TileAxis<Weight>& columns, ZubBorderType mode) {
  if constexpr (isOneOf<T, u8> && isOneOf<Weight, s16> && taps == 2) {
    switch (channels) {
      case 1: return fixedLinearStrips<1>(src, dst, rows, columns, mode);
      case 3: return fixedLinearStrips<3>(src, dst, rows, columns, mode);
      case 4: return fixedLinearStrips<4>(src, dst, rows, columns, mode);
    }
  }
  const Index width = columns.table.count, height = rows.table.count;
  Window<T, taps, Weight> window;
  window.mirrors = mode == zubBorderMirror;
  for (Index y = 0; y < height; ++y) {
    window.inSideStrip = y >= rows.low && y < height - rows.high;
    window.rows = foldedTaps<taps>(rows, y, mode, src.step);
    window.rowWeights = rows.table.weightsOf(y);
    for (Index x = 0; x < width; ++x) {
      if (window.inSideStrip && x == columns.low) x = width - columns.high;
      if (x == width) break;
      window.columns = foldedTaps<taps>(columns, x, mode, channels);
      window.columnWeights = columns.table.weightsOf(x);
      for (int c = 0; c < channels; ++c) {
        window.src = src.data + c;
        storeElement(dst.row(y) + x * channels + c, elementOf(window));
      }
    }
  }
}

#define ZUB_BORDER(T, taps, Weight)                                                          \
  template void owniResizeBorder<T, taps>(Source<T>, Image<T>, int, const TileAxis<Weight>&, \
                                          const TileAxis<Weight>&, ZubBorderType);
#define ZUB_BORDER_TAPS(T, Weight) \
  ZUB_BORDER(T, 2, Weight) ZUB_BORDER(T, 4, Weight) ZUB_BORDER(T, 6, Weight)

ZUB_BORDER_TAPS(u8, s16)
ZUB_BORDER_TAPS(u8, f32)
ZUB_BORDER_TAPS(u16, f32)
ZUB_BORDER_TAPS(s16, f32)
ZUB_BORDER_TAPS(f32, f32)
ZUB_BORDER(f64, 2, f64)

}  // namespace zub::resize
