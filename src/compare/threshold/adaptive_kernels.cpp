#include "compare/threshold/adaptive_kernels.hpp"

#include <algorithm>

#include "core/arena.hpp"
#include "core/checked_size.hpp"

namespace zub::threshold {
namespace {

/// Sixteen-bit lanes hold every box sum, and N * P, up to this mask.
inline constexpr Index widestShortMask = 11;
inline constexpr int shortLanes = lanesOf<u16>;

/// `count` of up to 8 bytes from `at`, widened to 16-bit lanes.
ZUB_INLINE Vec<s16> loadWidened(const u8* at, Index count) {
  const Vec<u8> bytes = count >= shortLanes ? loadFirst<shortLanes>(at) : load(at, count);
  return bitCast<s16>(extend<u16>(bytes));
}

/// Eight results as bytes, where a 16-bit mask is set.
ZUB_INLINE Vec<u8> choose(Vec<s16> mask, Vec<u8> valGT, Vec<u8> valLE) {
  return select(Vec<u8>(_mm_packs_epi16(mask.raw, mask.raw)), valGT, valLE);
}

/// Column sums of the window's k rows in 16-bit lanes, and the box sum as k of them.
void thresholdBoxShort(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule,
                       u16* columns) {
  const Index k = rule.mask, r = k / 2, length = band.width + 2 * r;
  std::fill_n(columns, length + shortLanes, u16(0));
  const auto addRow = [&](const u8* row, bool subtract) {
    for (Index x = 0; x < length; x += shortLanes) {
      const Vec<s16> sums = load(reinterpret_cast<s16*>(columns) + x);
      const Vec<s16> pixels = loadWidened(row + x, length - x);
      store(reinterpret_cast<s16*>(columns) + x, subtract ? sums - pixels : sums + pixels);
    }
  };
  for (Index i = 0; i + 1 < k; ++i) addRow(windows.row(i), false);

  const Vec<s16> count = splat<s16>(s16(rule.count)), delta = splat<s16>(s16(rule.delta));
  const Vec<u8> valGT = splat<u8>(rule.valGT), valLE = splat<u8>(rule.valLE);
  const auto* sums = reinterpret_cast<const s16*>(columns);
  for (Index y = 0; y < band.height; ++y) {
    addRow(windows.row(y + k - 1), false);
    const u8* centre = windows.row(y + r) + r;
    u8* out = dst.row(y);
    for (Index x = 0; x < band.width; x += shortLanes) {
      Vec<s16> sum = load(sums + x);
      for (Index j = 1; j < k; ++j) sum = sum + load(sums + x + j);
      const Index left = band.width - x;
      const Vec<s16> weighted = loadWidened(centre + x, left) * count;
      // Saturated, S - D stays exact where it matters: beyond either limit N * P is far inside.
      const Vec<u8> result = choose(greater(weighted, subSaturated(sum, delta)), valGT, valLE);
      if (left >= shortLanes) {
        storeFirst<shortLanes>(out + x, result);
      } else {
        store(out + x, result, left);
      }
    }
    addRow(windows.row(y), true);
  }
}

/// Any mask: 32-bit column sums, and a sliding box sum in 64 bits.
void thresholdBoxWide(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule,
                      u32* columns) {
  const Index k = rule.mask, r = k / 2, length = band.width + 2 * r;
  std::fill_n(columns, length, 0u);
  for (Index i = 0; i + 1 < k; ++i) {
    for (Index x = 0; x < length; ++x) columns[x] += windows.row(i)[x];
  }
  for (Index y = 0; y < band.height; ++y) {
    const u8 *entering = windows.row(y + k - 1), *leaving = windows.row(y);
    for (Index x = 0; x < length; ++x) columns[x] += entering[x];
    const u8* centre = windows.row(y + r) + r;
    u8* out = dst.row(y);
    s64 sum = 0;
    for (Index j = 0; j < k; ++j) sum += columns[j];
    for (Index x = 0; x < band.width; ++x) {
      out[x] = rule.count * centre[x] > sum - rule.delta ? rule.valGT : rule.valLE;
      if (x + 1 < band.width) sum += s64(columns[x + k]) - s64(columns[x]);
    }
    for (Index x = 0; x < length; ++x) columns[x] -= leaving[x];
  }
}

inline constexpr int floatLanes = lanesOf<f32>;

/// Four pixels from `at` as floats; fewer where the row ends, and zeros beyond.
template <bool whole>
ZUB_INLINE Vec<f32> loadPixels(const u8* at, Index left) {
  const Vec<u8> bytes = whole ? loadFirst<floatLanes>(at) : load(at, std::min<Index>(left, 4));
  return toFloat(bitCast<s32>(extend<u32>(bytes)));
}

/// The horizontal values of one window row for pixels x .. x + 3, in the grouping that the
/// wide kernels fix: pairs from the outermost in, the centre last; mask 5 has its own.
template <bool whole, class Weight>
ZUB_INLINE Vec<f32> rowValue(const u8* row, Index x, Index length, Index r, Weight w) {
  const auto pixel = [&](Index at) { return loadPixels<whole>(row + x + at, length - x - at); };
  const auto pair = [&](Index j) { return pixel(j) + pixel(2 * r - j); };
  if (r == 2) return (w(1) * pair(1)) + ((w(0) * pair(0)) + (w(2) * pixel(2)));
  Vec<f32> sum = zeros<f32>();
  for (Index j = 0; j < r; ++j) sum = sum + (w(j) * pair(j));
  return (w(r) * pixel(r)) + sum;
}

/// The mean of four pixels from their rows' horizontal values, rows[i] for window row i.
template <class Rows, class Weight>
ZUB_INLINE Vec<f32> columnValue(Rows rows, Index x, Index r, Weight w) {
  const auto value = [&](Index i) { return load(rows(i) + x); };
  const auto pair = [&](Index j) { return value(j) + value(2 * r - j); };
  if (r == 2) return (w(0) * pair(0)) + ((w(1) * pair(1)) + (w(2) * value(2)));
  Vec<f32> sum = zeros<f32>();
  for (Index j = 0; j < r; ++j) sum = sum + (w(j) * pair(j));
  return (w(r) * value(r)) + sum;
}

}  // namespace

Index boxWorkBytes(Index width, Index mask) {
  return (width + mask + shortLanes) * bytesOf<u32> + vectorBytes;
}

void thresholdBox(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule, u8* work) {
  u8* const aligned = alignUp(work, vectorBytes);
  if (rule.mask <= widestShortMask) {
    return thresholdBoxShort(windows, dst, band, rule, reinterpret_cast<u16*>(aligned));
  }
  thresholdBoxWide(windows, dst, band, rule, reinterpret_cast<u32*>(aligned));
}

Index gaussWorkBytes(Index width, Index mask) {
  return mask * roundUp(width, floatLanes) * bytesOf<f32> + vectorBytes;
}

void thresholdGauss(Source<u8> windows, Image<u8> dst, Size band, const GaussRule& rule,
                    u8* work) {
  const Index r = rule.radius, k = 2 * r + 1, length = band.width + 2 * r;
  const Index rowFloats = roundUp(band.width, floatLanes);
  f32* const ring = reinterpret_cast<f32*>(alignUp(work, vectorBytes));

  // The weights of the two sides are the same, so w_0 .. w_r serve both. Those of common masks
  // wait in registers' worth of stack.
  constexpr Index heldWeights = 32;
  Vec<f32> held[heldWeights];
  for (Index j = 0; j <= r && j < heldWeights; ++j) held[j] = splat<f32>(loadElement(rule.weights + j));
  const auto weights = [&](Index j) {
    return j < heldWeights ? held[j] : splat<f32>(loadElement(rule.weights + j));
  };

  const auto formRow = [&](Index i) {
    const u8* row = windows.row(i);
    f32* out = ring + i % k * rowFloats;
    Index x = 0;
    for (; x + floatLanes <= band.width; x += floatLanes) {
      store(out + x, rowValue<true>(row, x, length, r, weights));
    }
    if (x < band.width) store(out + x, rowValue<false>(row, x, length, r, weights));
  };
  for (Index i = 0; i < 2 * r; ++i) formRow(i);

  const Vec<f32> delta = splat<f32>(rule.delta);
  const Vec<u8> valGT = splat<u8>(rule.valGT), valLE = splat<u8>(rule.valLE);
  for (Index y = 0; y < band.height; ++y) {
    formRow(y + 2 * r);
    const Index first = y % k;
    const auto rows = [&](Index i) {
      const Index slot = first + i;
      return ring + (slot < k ? slot : slot - k) * rowFloats;
    };
    const u8* centre = windows.row(y + r) + r;
    u8* out = dst.row(y);
    for (Index x = 0; x < band.width; x += floatLanes) {
      const Index left = band.width - x;
      const Vec<f32> mean = columnValue(rows, x, r, weights);
      const Vec<f32> pixels =
          left >= floatLanes ? loadPixels<true>(centre + x, left) : loadPixels<false>(centre + x, left);
      const Vec<s32> mask = bitCast<s32>(less(mean - delta, pixels));
      const Vec<u8> chosen =
          select(Vec<u8>(_mm_packs_epi16(_mm_packs_epi32(mask, mask), zeros<s16>())), valGT, valLE);
      if (left >= floatLanes) {
        storeFirst<floatLanes>(out + x, chosen);
      } else {
        store(out + x, chosen, left);
      }
    }
  }
}

}  // namespace zub::threshold
