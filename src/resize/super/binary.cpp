#include "resize/super/binary.hpp"

#include <algorithm>
#include <bit>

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
        unitScale_(scale / f32(columns_.dst * rows_.dst)) {}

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
      for (Index b = 0; b < blocks; ++b) {
        const Index x = wholeStart + b * blockWidth;
        blockOfRow(x, out + (x - area.x) * channels, (x1 - x) * channels);
      }
      for (Index x = wholeStart + blocks * blockWidth; x < x1; ++x)
        pixel(x, out + (x - area.x) * channels);
    }
  }

 private:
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
  Vec<s16> across(const u8* line, Index at) const {
    const Vec<u8> bytes = at + 16 <= spanEnd_ ? load(line + at) : load(line + at, spanEnd_ - at);
    Vec<s16> sums =
        _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, block_.firstTaps), block_.firstWeights);
    if (block_.hasLastTaps)
      sums = sums + Vec<s16>(_mm_maddubs_epi16(_mm_shuffle_epi8(bytes, block_.lastTaps),
                                               block_.lastWeights));
    return sums;
  }

  /// The outputs of the block at whole-destination column x; `room` elements of the row follow.
  void blockOfRow(Index x, u8* out, Index room) const {
    const Index at = columns_.periodStart(x) * channels;
    Vec<s16> sum = zeros<s16>();
    for (int r = 0; r < held_; ++r) sum = sum + across(lines_[r], at) * splat<s16>(rowWeights_[r]);
    const Vecs<s32, 2> wide = widen<s32>(sum);
    const Vecs<f32, 2> values = {toFloat(wide[0]) * splat<f32>(unitScale_),
                                 toFloat(wide[1]) * splat<f32>(unitScale_)};
    const Vec<s32> low = roundToInt(values[0]), high = roundToInt(values[1]);
    const Vec<u8> bytes = narrowSaturated<u8>(narrowSaturated<s16>(low, high), zeros<s16>());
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
template bool owniResizeSuperBinary<3>(const Tile&, f32);
template bool owniResizeSuperBinary<4>(const Tile&, f32);

}  // namespace zub::resize
