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

/// Adds a row of pixels to the column sums, or takes it away. The arguments are values, so that
/// the stores cannot change them.
template <bool subtract>
void addRow(s16* columns, const u8* row, Index length) {
  for (Index x = 0; x < length; x += shortLanes) {
    const Vec<s16> sums = load(columns + x), pixels = loadWidened(row + x, length - x);
    store(columns + x, subtract ? sums - pixels : sums + pixels);
  }
}

/// Column sums of the window's k rows in 16-bit lanes, and the box sum as k of them. The mask is
/// a template argument, so that the sum is unrolled.
template <int k>
void thresholdBoxShort(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule,
                       u16* columns) {
  constexpr Index r = k / 2;
  const Index length = band.width + 2 * r;
  std::fill_n(columns, length + shortLanes, u16(0));
  s16* const sums = reinterpret_cast<s16*>(columns);
  for (Index i = 0; i + 1 < k; ++i) addRow<false>(sums, windows.row(i), length);

  const Vec<s16> count = splat<s16>(s16(rule.count)), delta = splat<s16>(s16(rule.delta));
  const Vec<u8> valGT = splat<u8>(rule.valGT), valLE = splat<u8>(rule.valLE);
  for (Index y = 0; y < band.height; ++y) {
    addRow<false>(sums, windows.row(y + k - 1), length);
    const u8* centre = windows.row(y + r) + r;
    u8* out = dst.row(y);
    for (Index x = 0; x < band.width; x += shortLanes) {
      Vec<s16> sum = load(sums + x);
      unrolled<k - 1>([&](auto j) { sum = sum + load(sums + x + j + 1); });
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
    addRow<true>(sums, windows.row(y), length);
  }
}

/// Thirty-two-bit lanes hold N * P and S - D up to this mask.
inline constexpr Index widestIntMask = 2047;

/// Column sums, and their running total along the row, in 32-bit lanes: a box sum is the
/// difference of two totals, exact in wrapping arithmetic because it fits.
void thresholdBoxInt(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule,
                     s32* columns, s32* totals) {
  constexpr int lanes = lanesOf<s32>;
  const Index k = rule.mask, r = k / 2, length = band.width + 2 * r;
  std::fill_n(columns, length + lanes, 0);
  const auto addRow = [](s32* sums, const u8* row, Index length, bool subtract) {
    for (Index x = 0; x < length; x += lanes) {
      const Index left = length - x;
      const Vec<u8> bytes = left >= lanes ? loadFirst<lanes>(row + x) : load(row + x, left);
      const Vec<s32> pixels = bitCast<s32>(extend<u32>(bytes)), old = load(sums + x);
      store(sums + x, subtract ? old - pixels : old + pixels);
    }
  };
  for (Index i = 0; i + 1 < k; ++i) addRow(columns, windows.row(i), length, false);

  const Vec<s32> count = splat<s32>(s32(rule.count)), delta = splat<s32>(s32(rule.delta));
  const Vec<u8> valGT = splat<u8>(rule.valGT), valLE = splat<u8>(rule.valLE);
  for (Index y = 0; y < band.height; ++y) {
    addRow(columns, windows.row(y + k - 1), length, false);
    u32 total = 0;
    totals[0] = 0;
    for (Index x = 0; x < length; ++x) totals[x + 1] = s32(total += u32(columns[x]));
    const u8* centre = windows.row(y + r) + r;
    u8* out = dst.row(y);
    for (Index x = 0; x < band.width; x += lanes) {
      const Index left = band.width - x;
      const Vec<s32> sum =
          bitCast<s32>(Vec<u32>(load(reinterpret_cast<const u32*>(totals) + x + k)) -
                       Vec<u32>(load(reinterpret_cast<const u32*>(totals) + x)));
      const Vec<u8> bytes = left >= lanes ? loadFirst<lanes>(centre + x) : load(centre + x, left);
      const Vec<s32> weighted = bitCast<s32>(extend<u32>(bytes)) * count;
      const Vec<s32> mask = greater(weighted, sum - delta);
      const Vec<s16> halves = _mm_packs_epi32(mask, mask);
      const Vec<u8> chosen = select(Vec<u8>(_mm_packs_epi16(halves, halves)), valGT, valLE);
      if (left >= lanes) {
        storeFirst<lanes>(out + x, chosen);
      } else {
        store(out + x, chosen, left);
      }
    }
    addRow(columns, windows.row(y), length, true);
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

/// Four bytes from `at` as floats; fewer where `left` ends them, and zeros beyond.
ZUB_INLINE Vec<f32> loadPixels(const u8* at, Index left) {
  const Vec<u8> bytes = left >= floatLanes ? loadFirst<floatLanes>(at) : load(at, left);
  return toFloat(bitCast<s32>(extend<u32>(bytes)));
}

/// The weights w_0 .. w_r as vectors: in registers for the common radii, which are template
/// arguments, and read as they are needed for the others.
template <int radius>
struct Weights {
  Vec<f32> w[radius + 1];
  explicit Weights(const f32* weights, Index) {
    for (int j = 0; j <= radius; ++j) w[j] = splat<f32>(loadElement(weights + j));
  }
  static constexpr Index r() { return radius; }
  ZUB_INLINE Vec<f32> operator()(Index j) const { return w[j]; }
};

template <>
struct Weights<0> {
  const f32* weights;
  Index radius;
  explicit Weights(const f32* weights, Index radius) : weights(weights), radius(radius) {}
  Index r() const { return radius; }
  ZUB_INLINE Vec<f32> operator()(Index j) const { return splat<f32>(loadElement(weights + j)); }
};

/// Four results as bytes, where a float mask is set.
ZUB_INLINE Vec<u8> chooseFour(Vec<f32> mask, Vec<u8> valGT, Vec<u8> valLE) {
  const Vec<s32> lanes = bitCast<s32>(mask);
  return select(Vec<u8>(_mm_packs_epi16(_mm_packs_epi32(lanes, lanes), zeros<s16>())), valGT,
                valLE);
}

/// The weighted sums of `count` vectors, one from each of row(0) .. row(2r) at `x`, in the
/// grouping that the wide kernels fix: pairs from the outermost in, the centre last. A mask of 5
/// groups its own way, which differs between the row pass and the column pass.
template <int count, bool isRow, int radius, class W, class Row>
ZUB_INLINE Vecs<f32, count> weightedSums(const W& w, Row row, Index x) {
  const Index r = w.r();
  const auto at = [&](Index i, int g) __attribute__((always_inline)) {
    return load(row(i) + x + g * floatLanes);
  };
  Vecs<f32, count> sums;
  if constexpr (radius == 2) {
    unrolled<count>([&](auto g) {
      const Vec<f32> outer = w(0) * (at(0, g) + at(4, g)), inner = w(1) * (at(1, g) + at(3, g));
      const Vec<f32> centre = w(2) * at(2, g);
      sums[g] = isRow ? inner + (outer + centre) : outer + (inner + centre);
    });
    return sums;
  }
  // The sum starts from zero. Its first term is not -0, so 0 + term is the term itself.
  unrolled<count>([&](auto g) { sums[g] = w(0) * (at(0, g) + at(2 * r, g)); });
#pragma GCC unroll 8
  for (Index j = 1; j < r; ++j) {
    const Vec<f32> weight = w(j);
    unrolled<count>([&](auto g) { sums[g] = sums[g] + (weight * (at(j, g) + at(2 * r - j, g))); });
  }
  const Vec<f32> centre = w(r);
  unrolled<count>([&](auto g) { sums[g] = (centre * at(r, g)) + sums[g]; });
  return sums;
}

/// `rows` has room for k pointers. Window row i of the band is row `first` + i of the region's
/// windows, whose horizontal values lie in ring slot (first + i) mod k; a band that continues the
/// one before finds those of its first 2r rows there.
template <int radius>
void gaussBand(Source<u8> windows, Image<u8> dst, Size band, Index first, bool continues,
               const GaussRule& rule, f32* pixels, f32* ring, const f32** rows) {
  constexpr int batch = 2, batchPixels = batch * floatLanes;
  const Weights<radius> w(rule.weights, rule.radius);
  const Index r = w.r(), k = 2 * r + 1, length = band.width + 2 * r;
  const Index rowFloats = roundUp(band.width, floatLanes);

  // Shifted views of one row make the row pass the same sum as the column pass.
  // Along a row, the i-th value of a sum is i pixels further on.
  const auto shifted = [&](Index i) __attribute__((always_inline)) { return pixels + i; };
  // Down the columns, the window's rows, oldest first; those of common masks are held here.
  constexpr Index heldRows = radius > 0 ? 2 * radius + 1 : 1;
  const f32* held[heldRows];
  const auto windowRow = [&](Index i) __attribute__((always_inline)) {
    return radius > 0 ? held[i] : rows[i];
  };

  // The columns go in tiles, so that the rows of the window stay in the first-level cache.
  constexpr Index tileWidth = 512;
  const Vec<f32> delta = splat<f32>(rule.delta);
  const Vec<u8> valGT = splat<u8>(rule.valGT), valLE = splat<u8>(rule.valLE);
  for (Index x0 = 0; x0 < band.width; x0 += tileWidth) {
    const Index x1 = std::min(band.width, x0 + tileWidth);
    const Index batchesEnd = x0 + (x1 - x0) / batchPixels * batchPixels;

    // Each window row is converted once, then weighted along the row.
    const auto formRow = [&](Index i) __attribute__((always_inline)) {
      const u8* row = windows.row(i);
      for (Index x = x0; x < x1 + 2 * r; x += floatLanes) {
        store(pixels + x, loadPixels(row + x, length - x));
      }
      f32* out = ring + (first + i) % k * rowFloats;
      Index x = x0;
      for (; x < batchesEnd; x += batchPixels) {
        store(out + x, weightedSums<batch, true, radius>(w, shifted, x));
      }
      for (; x < x1; x += floatLanes)
        store(out + x, weightedSums<1, true, radius>(w, shifted, x)[0]);
    };

    for (Index i = 0; i < 2 * r && !continues; ++i) formRow(i);
    for (Index y = 0; y < band.height; ++y) {
      formRow(y + 2 * r);
      for (Index i = 0; i < k; ++i) {
        (radius > 0 ? held : rows)[i] = ring + (first + y + i) % k * rowFloats;
      }
      const u8* centre = windows.row(y + r) + r;
      u8* out = dst.row(y);
      Index x = x0;
      for (; x < batchesEnd; x += batchPixels) {
        const Vecs<f32, batch> means = weightedSums<batch, false, radius>(w, windowRow, x);
        for (int g = 0; g < batch; ++g) {
          const Index at = x + g * floatLanes;
          const Vec<f32> mask = less(means[g] - delta, loadPixels(centre + at, floatLanes));
          storeFirst<floatLanes>(out + at, chooseFour(mask, valGT, valLE));
        }
      }
      for (; x < x1; x += floatLanes) {
        const Index left = x1 - x;
        const Vec<f32> mean = weightedSums<1, false, radius>(w, windowRow, x)[0];
        const Vec<u8> chosen =
            chooseFour(less(mean - delta, loadPixels(centre + x, left)), valGT, valLE);
        if (left >= floatLanes) {
          storeFirst<floatLanes>(out + x, chosen);
        } else {
          store(out + x, chosen, left);
        }
      }
    }
  }
}

}  // namespace

/// Column sums and their running totals, each with a vector of room.
Index boxWorkBytes(Index width, Index mask) {
  return 2 * ((width + mask + shortLanes) * bytesOf<u32> + vectorBytes);
}

void thresholdBox(Source<u8> windows, Image<u8> dst, Size band, const BoxRule& rule, u8* work) {
  u8* const aligned = alignUp(work, vectorBytes);
  auto* const shorts = reinterpret_cast<u16*>(aligned);
  switch (rule.mask) {
    case 3: return thresholdBoxShort<3>(windows, dst, band, rule, shorts);
    case 5: return thresholdBoxShort<5>(windows, dst, band, rule, shorts);
    case 7: return thresholdBoxShort<7>(windows, dst, band, rule, shorts);
    case 9: return thresholdBoxShort<9>(windows, dst, band, rule, shorts);
    case widestShortMask:
      return thresholdBoxShort<widestShortMask>(windows, dst, band, rule, shorts);
    default: break;
  }
  if (rule.mask <= widestIntMask) {
    auto* const columns = reinterpret_cast<s32*>(aligned);
    auto* const totals = reinterpret_cast<s32*>(
        alignUp(reinterpret_cast<u8*>(columns + band.width + rule.mask + shortLanes), vectorBytes));
    return thresholdBoxInt(windows, dst, band, rule, columns, totals);
  }
  thresholdBoxWide(windows, dst, band, rule, reinterpret_cast<u32*>(aligned));
}

/// The horizontal values of the window's k rows, one row of its pixels as floats, and the
/// pointers to the rows of both passes.
Index gaussWorkBytes(Index width, Index mask) {
  const Index ringBytes = mask * roundUp(width, floatLanes) * bytesOf<f32>;
  const Index pixelBytes = (width + mask + floatLanes) * bytesOf<f32>;
  return ringBytes + pixelBytes + 2 * mask * Index{sizeof(f32*)} + 3 * vectorBytes;
}

void thresholdGauss(Source<u8> windows, Image<u8> dst, Size band, Index first, bool continues,
                    const GaussRule& rule, u8* work) {
  const Index k = 2 * rule.radius + 1;
  f32* const ring = reinterpret_cast<f32*>(alignUp(work, vectorBytes));
  f32* const pixels = reinterpret_cast<f32*>(
      alignUp(reinterpret_cast<u8*>(ring + k * roundUp(band.width, floatLanes)), vectorBytes));
  const auto rows = reinterpret_cast<const f32**>(
      alignUp(reinterpret_cast<u8*>(pixels + band.width + k + floatLanes), vectorBytes));
  switch (rule.radius) {
    case 1: return gaussBand<1>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 2: return gaussBand<2>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 3: return gaussBand<3>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 4: return gaussBand<4>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 5: return gaussBand<5>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 6: return gaussBand<6>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    case 7: return gaussBand<7>(windows, dst, band, first, continues, rule, pixels, ring, rows);
    default: return gaussBand<0>(windows, dst, band, first, continues, rule, pixels, ring, rows);
  }
}

}  // namespace zub::threshold
