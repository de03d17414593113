// Horizontal passes of the fast 8u linear path for two column tables that need no gathers: an exact
// doubling, and a copy. Each gives the very values of the general pass, which the table decides.
#pragma once

#include <array>
#include <numeric>

#include "resize/fixed_passes.hpp"

namespace zub::resize {

enum class ColumnPattern { general, doubled, copied };

inline constexpr s16 quarterQ14 = q14One / 4, threeQuartersQ14 = 3 * q14One / 4;

/// What the weights and indices of a two-tap Q14 column table are, exactly.
inline ColumnPattern patternOf(TapTable<s16> columns) {
  const auto pairIs = [&](Index i, s16 first, s16 second) {
    return columns.weights[2 * i] == first && columns.weights[2 * i + 1] == second;
  };
  bool copied = true;
  for (Index i = 0; i < columns.count && copied; ++i) {
    copied = pairIs(i, q14One, 0) && columns.index[i] == columns.index[0] + i;
  }
  if (copied) return ColumnPattern::copied;
  // A doubling alternates between the pixel's left and right quarter; the left one leads to the
  // next pixel.
  for (Index i = 0; i < columns.count; ++i) {
    const bool left = pairIs(i, quarterQ14, threeQuartersQ14);
    if (!left && !pairIs(i, threeQuartersQ14, quarterQ14)) return ColumnPattern::general;
    if (i + 1 == columns.count) break;
    const bool nextLeft = pairIs(i + 1, quarterQ14, threeQuartersQ14);
    if (nextLeft == left || columns.index[i + 1] - columns.index[i] != (left ? 1 : 0)) {
      return ColumnPattern::general;
    }
  }
  return ColumnPattern::doubled;
}

/// With weights of a quarter and three quarters, (a * p + b * q + 128) >> 8 is exactly
/// 16 * a + 48 * b with a the farther and b the nearer tap: one multiply-add of bytes a pair, from
/// shuffles that are the same for every row.
template <int channels>
class DoublingPass {
  static constexpr int lanes = lanesOf<s16>;
  static constexpr int periodElements = std::lcm(lanes, 2 * channels);
  static constexpr int vectors = periodElements / lanes;
  static constexpr int periodBytes = periodElements / 2;  // two outputs a source pixel

  struct Plan {
    int offset;  // of the load, in bytes from the period's first pixel
    std::array<u8, vectorBytes> order;
  };

  /// Vector v of a period that starts on the right quarter of a pixel (phase 1), or on the left.
  static constexpr Plan planOf(int phase, int v) {
    std::array<int, vectorBytes> bytes{};
    for (int l = 0; l < lanes; ++l) {
      const int e = lanes * v + l, position = e / channels + phase, channel = e % channels;
      const int near = position / 2 + 1, far = position % 2 ? near + 1 : near - 1;
      bytes[2 * l] = far * channels + channel;
      bytes[2 * l + 1] = near * channels + channel;
    }
    Plan plan{*std::min_element(bytes.begin(), bytes.end()), {}};
    for (int b = 0; b < vectorBytes; ++b) plan.order[b] = u8(bytes[b] - plan.offset);
    return plan;
  }

  static constexpr auto plans = [] {
    std::array<std::array<Plan, vectors>, 2> all{};
    for (int phase = 0; phase < 2; ++phase)
      for (int v = 0; v < vectors; ++v) all[phase][v] = planOf(phase, v);
    return all;
  }();

 public:
  explicit DoublingPass(TapTable<s16> columns)
      : length_(columns.count * channels),
        phase_(columns.weights[0] == threeQuartersQ14 ? 1 : 0),
        start_((Index{columns.index[0]} - phase_) * channels),
        end_((Index{columns.index[columns.count - 1]} + 2) * channels) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    const Index length = length_, end = end_;
    const auto& plan = plans[phase_];
    const Vec<s8> weights = zipLow(splat<s8>(16), splat<s8>(48));
    Index first = 0;
    for (Index period = start_; first < length; period += periodBytes) {
      unrolled<vectors>([&](auto v) {
        if (first >= length) return;
        const Index at = period + plan[v].offset;
        const Vec<u8> bytes = at + vectorBytes <= end ? load(row + at) : load(row + at, end - at);
        const Vec<u8> pairs = shuffleBytes(bytes, load(plan[v].order.data()));
        const Vec<s16> filtered = _mm_maddubs_epi16(pairs, weights);
        if (first + lanes <= length)
          store(out + first, filtered);
        else
          store(out + first, filtered, length - first);
        first += lanes;
      });
    }
  }

 private:
  Index length_;
  int phase_;
  Index start_, end_;  // the bytes of the row that the taps cover
};

/// A weight of one on each pixel in turn: 64 * a.
template <int channels>
class CopyingPass {
 public:
  explicit CopyingPass(TapTable<s16> columns)
      : length_(columns.count * channels), start_(Index{columns.index[0]} * channels) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    const u8* const from = row + start_;
    forEachGroup<vectorBytes>(length_, [&](Index first, auto count) {
      const Vec<u8> bytes = load(from + first, count);
      const Vecs<s16, 2> filtered = {bitCast<s16>(widenLow(bytes)) << filteredBits,
                                     bitCast<s16>(widenHigh(bytes)) << filteredBits};
      store(out + first, filtered, count);
    });
  }

 private:
  Index length_, start_;
};

}  // namespace zub::resize
