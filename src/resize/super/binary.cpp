#include "resize/super/binary.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/rounding.hpp"
#include "core/simd.hpp"
#include "resize/float_passes.hpp"
#include "resize/super/axis.hpp"

namespace zub::resize {
namespace {

/// The most source rows that one destination row has, as the sums are kept in 16 bits.
constexpr Index largestArea = 128;
constexpr int heldRows = 16;

/// Whole periods of a row that one vector of sums holds: up to 8 outputs from up to 16 bytes.
struct Block {
  int periods = 0, outputs = 0, bytes = 0;
  Vec<u8> firstTaps, lastTaps;  ///< shuffles that put taps 0 and 1, or 2 and 3, side by side
  Vec<s8> firstWeights, lastWeights;
  bool hasLastTaps = false;
};

Block blockOf(const SuperAxis& columns, int channels) {
  Block block;
  const int outputs = int(columns.dst) * channels, bytes = int(columns.src) * channels;
  if (columns.taps > 4 || outputs > 8 || bytes > 16) return block;
  block.periods = std::min(8 / outputs, 16 / bytes);
  block.outputs = block.periods * outputs;
  block.bytes = block.periods * bytes;
  block.hasLastTaps = columns.taps > 2;
  alignas(16) u8 taps[2][16];
  alignas(16) s8 weights[2][16];
  std::fill_n(&taps[0][0], 32, u8(0x80));
  std::fill_n(&weights[0][0], 32, s8(0));
  for (int e = 0; e < block.outputs; ++e) {
    const int period = e / outputs, rest = e % outputs, phase = rest / channels;
    const int channel = rest % channels;
    for (int k = 0; k < columns.taps; ++k) {
      const int entry = phase * columns.taps + k;
      const int at = (int(period * columns.src) + columns.index[entry]) * channels + channel;
      taps[k / 2][2 * e + k % 2] = u8(at);
      weights[k / 2][2 * e + k % 2] = s8(columns.weight[entry] * f32(columns.dst));
    }
  }
  block.firstTaps = load(&taps[0][0]);
  block.lastTaps = load(&taps[1][0]);
  block.firstWeights = load(&weights[0][0]);
  block.lastWeights = load(&weights[1][0]);
  return block;
}

bool isPowerOfTwo(Index n) { return std::has_single_bit(u64(n)); }

template <int channels>
class BinaryTile {
 public:
  BinaryTile(const Tile& tile, f32 scale, const Block& block)
      : tile_(tile),
        columns_(tile.spec.axisX),
        rows_(tile.spec.axisY),
        block_(block),
        unitScale_(scale / f32(columns_.dst * rows_.dst)),
        shift_(roundsToNearest() ? exactShift(unitScale_) : -1) {}

  void run() const {
    const Rect& area = tile_.area;
    const Index x1 = area.x + area.width;
    const Index wholeStart = std::min(roundUp(area.x, columns_.dst), x1);
    const Index wholeEnd = std::max(x1 / columns_.dst * columns_.dst, wholeStart);
    const Index blockWidth = block_.periods * columns_.dst;
    const Index blocks = (wholeEnd - wholeStart) / blockWidth;
    spanEnd_ = columns_.endColumn(x1) * channels;
    for (Index y = 0; y < area.height; ++y) {
      gatherRows(area.y + y);
      u8* const out = tile_.dst.row(y);
      for (Index x = area.x; x < wholeStart; ++x) pixel(x, out + (x - area.x) * channels);
      Index done = wholeStart;
      if (channels == 4 && columns_.src == 4 && columns_.dst == 1 && unitRows_ && shift_ > 0 &&
          held_ % 2 == 0)
        done = quartersOfRow(wholeStart, wholeEnd, area.x, out);
      else
        blocksOfRow(wholeStart, blocks, area.x, x1, out), done += blocks * blockWidth;
      for (Index x = done; x < x1; ++x) pixel(x, out + (x - area.x) * channels);
    }
  }

 private:
  /// k where the scale is 2^-k: then the result is the sum shifted, rounded half to even.
  static int exactShift(f32 scale) {
    int exponent = 0;
    const f32 mantissa = std::frexp(scale, &exponent);
    return mantissa == 0.5f && exponent <= 0 && exponent > -15 ? 1 - exponent : -1;
  }

  /// The source rows of destination row y, with their weights in whole units.
  void gatherRows(Index y) const {
    held_ = 0;
    const s32* const index = rows_.indices(y);
    const f32* const weight = rows_.weights(y);
    for (int t = 0; t < rows_.taps; ++t) {
      if (weight[t] == 0.0f) continue;
      lines_[held_] = tile_.src.row(rows_.periodStart(y) + index[t]);
      rowWeights_[held_++] = s16(weight[t] * f32(rows_.dst));
    }
    unitRows_ = std::all_of(rowWeights_, rowWeights_ + held_, [](s16 w) { return w == 1; });
  }

  u8 rounded(s32 sum) const { return saturate<u8>(roundToInt(f32(sum) * unitScale_)); }

  /// One pixel from the tables.
  void pixel(Index x, u8* out) const {
    const s32* const index = columns_.indices(x);
    const f32* const weight = columns_.weights(x);
    const Index base = columns_.periodStart(x);
    for (int c = 0; c < channels; ++c) {
      s32 sum = 0;
      for (int r = 0; r < held_; ++r) {
        s32 across = 0;
        for (int k = 0; k < columns_.taps; ++k) {
          const s32 w = s32(weight[k] * f32(columns_.dst));
          across += w * lines_[r][(base + index[k]) * channels + c];
        }
        sum += rowWeights_[r] * across;
      }
      out[c] = rounded(sum);
    }
  }

  /// The sums of one block of periods along one source row.
  template <bool lastTaps>
  ZUB_INLINE Vec<s16> across(const u8* line, Index at) const {
    const Vec<u8> bytes = at + 16 <= spanEnd_ ? load(line + at) : load(line + at, spanEnd_ - at);
    Vec<s16> sums =
        _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, block_.firstTaps), block_.firstWeights);
    if (lastTaps)
      sums = sums + Vec<s16>(_mm_maddubs_epi16(_mm_shuffle_epi8(bytes, block_.lastTaps),
                                               block_.lastWeights));
    return sums;
  }

  /// Four channels at 4:1 with whole rows: the rows summed in pairs of bytes, then the four
  /// pixels of each output, four outputs a step. Returns the end of the pixels done.
  Index quartersOfRow(Index first, Index end, Index x0, u8* out) const {
    // A power-of-two area of whole rows, where the rows are reduced, has an even count of them.
    switch (held_) {
      case 2: return quartersOfRow<2>(first, end, x0, out);
      case 4: return quartersOfRow<4>(first, end, x0, out);
      default: return quartersOfRow<0>(first, end, x0, out);
    }
  }

  /// The same with `fixedRows` rows, or held_ where it is 0.
  template <int fixedRows>
  Index quartersOfRow(Index first, Index end, Index x0, u8* out) const {
    const Vec<u8> ones = splat<u8>(1);
    // Locals, which the stores of bytes cannot alias.
    const int held = fixedRows ? fixedRows : held_;
    const u8* lines[heldRows];
    std::copy_n(lines_, held, lines);
    // Channel c of pixels 0 + 2, then of pixels 1 + 3, summed over the rows: each pair of rows
    // interleaved, so that one multiply-add sums a column of two.
    const auto columnsOf = [&](Index at) {
      Vec<s16> low = zeros<s16>(), high = zeros<s16>();
      for (int r = 0; r < held; r += 2) {
        const Vec<u8> a = load(lines[r] + at), b = load(lines[r + 1] + at);
        low = low + Vec<s16>(_mm_maddubs_epi16(_mm_unpacklo_epi8(a, b), ones));
        high = high + Vec<s16>(_mm_maddubs_epi16(_mm_unpackhi_epi8(a, b), ones));
      }
      return low + high;
    };
    const Vec<s16> one = splat<s16>(1), half = splat<s16>(s16((1 << (shift_ - 1)) - 1));
    const auto meansOf = [&](Index at) {
      const Vec<s16> a = columnsOf(at), b = columnsOf(at + 16);
      const Vec<s16> sum = Vec<s16>(_mm_unpacklo_epi64(a, b)) + Vec<s16>(_mm_unpackhi_epi64(a, b));
      return (sum + half + ((sum >> shift_) & one)) >> shift_;
    };
    Index x = first;
    for (; x + 4 <= end; x += 4) {
      const Vec<s16> low = meansOf(x * 16), high = meansOf(x * 16 + 32);
      store(out + (x - x0) * 4, narrowSaturated<u8>(low, high));
    }
    for (; x + 2 <= end; x += 2) {
      const Vec<s16> mean = meansOf(x * 16);
      storeFirst<8>(out + (x - x0) * 4, narrowSaturated<u8>(mean, mean));
    }
    return x;
  }

  /// The rows of one destination row, in locals that the stores of bytes cannot alias.
  struct Rows {
    const u8* lines[heldRows];
    s16 weights[heldRows];
    int count;
    bool units;
  };

  template <bool lastTaps, int fixedRows>
  ZUB_INLINE Vec<s16> down(const Rows& rows, Index at) const {
    const int count = fixedRows ? fixedRows : rows.count;
    Vec<s16> sum = zeros<s16>();
    if (rows.units) {
      for (int r = 0; r < count; ++r) sum = sum + across<lastTaps>(rows.lines[r], at);
    } else {
      for (int r = 0; r < count; ++r)
        sum = sum + across<lastTaps>(rows.lines[r], at) * splat<s16>(rows.weights[r]);
    }
    return sum;
  }

  /// The blocks of a row, with the count of rows and of taps constant where they are common.
  void blocksOfRow(Index first, Index blocks, Index x0, Index x1, u8* out) const {
    Rows rows;
    rows.count = held_;
    rows.units = unitRows_;
    std::copy_n(lines_, held_, rows.lines);
    std::copy_n(rowWeights_, held_, rows.weights);
    const Index blockWidth = block_.periods * columns_.dst;
    const auto each = [&](auto lastTaps, auto fixedRows) {
      for (Index b = 0; b < blocks; ++b) {
        const Index x = first + b * blockWidth;
        const Index at = (x / columns_.dst) * columns_.src * channels;
        blockOfRow(down<decltype(lastTaps)::value, decltype(fixedRows)::value>(rows, at),
                   out + (x - x0) * channels, (x1 - x) * channels);
      }
    };
    const auto withRows = [&](auto lastTaps) {
      switch (held_) {
        case 1: return each(lastTaps, std::integral_constant<int, 1>{});
        case 2: return each(lastTaps, std::integral_constant<int, 2>{});
        case 3: return each(lastTaps, std::integral_constant<int, 3>{});
        case 4: return each(lastTaps, std::integral_constant<int, 4>{});
        default: return each(lastTaps, std::integral_constant<int, 0>{});
      }
    };
    if (block_.hasLastTaps)
      withRows(std::true_type{});
    else
      withRows(std::false_type{});
  }

  /// The outputs of one block from its sums; `room` elements of the row follow.
  ZUB_INLINE void blockOfRow(Vec<s16> sum, u8* out, Index room) const {
    Vec<u8> bytes;
    if (shift_ > 0) {
      // (s + 2^(k - 1) - 1 + ((s >> k) & 1)) >> k.
      const Vec<s16> one = splat<s16>(1), half = splat<s16>(s16((1 << (shift_ - 1)) - 1));
      const Vec<s16> mean = (sum + half + ((sum >> shift_) & one)) >> shift_;
      bytes = narrowSaturated<u8>(mean, mean);
    } else {
      const Vecs<s32, 2> wide = widen<s32>(sum);
      const Vec<s32> low = roundToInt(toFloat(wide[0]) * splat<f32>(unitScale_));
      const Vec<s32> high = roundToInt(toFloat(wide[1]) * splat<f32>(unitScale_));
      bytes = narrowSaturated<u8>(narrowSaturated<s16>(low, high), zeros<s16>());
    }
    // The bytes beyond the block belong to later outputs of the row, which write them again.
    if (room >= 16)
      store(out, bytes);
    else
      store(out, bytes, Index(block_.outputs));
  }

  const Tile& tile_;
  SuperAxis columns_, rows_;
  const Block& block_;
  f32 unitScale_;
  mutable Index spanEnd_ = 0;
  mutable const u8* lines_[heldRows];
  mutable s16 rowWeights_[heldRows];
  mutable int held_ = 0;
  mutable bool unitRows_ = false;
  int shift_;
};

}  // namespace

template <int channels>
bool owniResizeSuperBinary(const Tile& tile, f32 scale) {
  const SuperAxis columns(tile.spec.axisX), rows(tile.spec.axisY);
  if (!isPowerOfTwo(columns.dst) || !isPowerOfTwo(rows.dst)) return false;
  if (columns.src * rows.src > largestArea || rows.taps > heldRows) return false;
  const Block block = blockOf(columns, channels);
  if (block.periods == 0) return false;
  BinaryTile<channels>(tile, scale, block).run();
  return true;
}

template bool owniResizeSuperBinary<1>(const Tile&, f32);
template bool owniResizeSuperBinary<2>(const Tile&, f32);
template bool owniResizeSuperBinary<3>(const Tile&, f32);
template bool owniResizeSuperBinary<4>(const Tile&, f32);

}  // namespace zub::resize
