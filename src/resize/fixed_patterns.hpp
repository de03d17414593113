// The fast 8u linear path on tables that need no gathers: horizontal passes for an exact doubling
// and for a copy, and one pass for tiles doubled on both axes. Each gives the very values of the
// general passes, which the tables decide.
#pragma once

#include <array>
#include <numeric>

#include "resize/fixed_passes.hpp"

namespace zub::resize {

enum class TablePattern { general, doubled, copied };

inline constexpr s16 quarterQ14 = q14One / 4, threeQuartersQ14 = 3 * q14One / 4;

/// What the weights and indices of a two-tap Q14 table are, exactly. A table of rows holds only the
/// second weight of each pair.
inline TablePattern tablePatternOf(TapTable<s16> table) {
  const auto pairIs = [&](Index i, s16 first, s16 second) {
    const s16* const w = table.weightsOf(i);
    return w[table.weightsEach - 1] == second && (table.weightsEach == 1 || w[0] == first);
  };
  bool copied = true;
  for (Index i = 0; i < table.count && copied; ++i) {
    copied = pairIs(i, q14One, 0) && table.index[i] == table.index[0] + i;
  }
  if (copied) return TablePattern::copied;
  // A doubling alternates between the pixel's left and right quarter; the left one leads to the
  // next pixel.
  for (Index i = 0; i < table.count; ++i) {
    const bool left = pairIs(i, quarterQ14, threeQuartersQ14);
    if (!left && !pairIs(i, threeQuartersQ14, quarterQ14)) return TablePattern::general;
    if (i + 1 == table.count) break;
    const bool nextLeft = pairIs(i + 1, quarterQ14, threeQuartersQ14);
    if (nextLeft == left || table.index[i + 1] - table.index[i] != (left ? 1 : 0)) {
      return TablePattern::general;
    }
  }
  return TablePattern::doubled;
}

/// With weights of a quarter and three quarters, (a * p + b * q + 128) >> 8 is exactly
/// 16 * a + 48 * b with a the farther and b the nearer tap: one multiply-add of bytes a pair, from
/// shuffles that are the same for every row.
template <int channels>
class DoublingPass {
  static constexpr int lanes = lanesOf<s16>;
  static constexpr int periodElements = std::lcm(2 * lanes, 2 * channels);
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

  /// planOf(phase, v) with the load of vector v - 1 where that one covers the bytes too.
  static constexpr Plan sharedPlanOf(int phase, int v) {
    const Plan own = planOf(phase, v);
    if (v == 0) return own;
    const int offset = sharedPlanOf(phase, v - 1).offset;
    Plan shared{offset, {}};
    for (int b = 0; b < vectorBytes; ++b) {
      const int at = own.order[b] + own.offset - offset;
      if (at >= vectorBytes) return own;
      shared.order[b] = u8(at);
    }
    return shared;
  }

  static constexpr auto plans = [] {
    std::array<std::array<Plan, vectors>, 2> all{};
    for (int phase = 0; phase < 2; ++phase)
      for (int v = 0; v < vectors; ++v) all[phase][v] = sharedPlanOf(phase, v);
    return all;
  }();

 public:
  explicit DoublingPass(TapTable<s16> columns)
      : length_(columns.count * channels),
        phase_(columns.weights[0] == threeQuartersQ14 ? 1 : 0),
        start_((Index{columns.index[0]} - phase_) * channels),
        end_((Index{columns.index[columns.count - 1]} + 2) * channels) {}

  [[gnu::noinline, gnu::flatten]] void operator()(const u8* row, s16* out) const {
    forEachVector(row, [&](Index first, Vec<s16> filtered, auto count) {
      store(out + first, filtered, count);
    });
  }

  /// The filtered row descaled to bytes, as a row of weight 0 makes it.
  [[gnu::noinline, gnu::flatten]] void toBytes(const u8* row, u8* dst) const {
    const Vec<s16> descale = splat<s16>(1 << (15 - filteredBits));
    forEachVector(row, [&](Index first, Vec<s16> filtered, auto count) {
      const Vec<u8> bytes = narrowSaturated<u8>(mulRounded(filtered, descale), zeros<s16>());
      if constexpr (isOneOf<decltype(count), Whole>)
        storeFirst<lanes>(dst + first, bytes);
      else
        store(dst + first, bytes, count);
    });
  }

 private:
  /// Calls emit(first, values, count) for the outputs from `first` on, lanes at a time.
  template <class Emit>
  ZUB_INLINE void forEachVector(const u8* row, Emit emit) const {
    const Index length = length_, end = end_;
    const auto& plan = plans[phase_];
    const Vec<s8> weights = zipLow(splat<s8>(16), splat<s8>(48));
    const auto filter = [&](Vec<u8> bytes, int v) -> Vec<s16> {
      return _mm_maddubs_epi16(shuffleBytes(bytes, load(plan[v].order.data())), weights);
    };
    Index first = 0, period = start_;
    // Whole periods, whose loads stay inside the taps.
    for (; first + periodElements <= length && period + lastOffset + vectorBytes <= end;
         first += periodElements, period += periodBytes) {
      // All loads first, so that those of one place are one.
      Vecs<u8, vectors> bytes;
      unrolled<vectors>([&](auto v) { bytes[v] = load(row + period + plan[v].offset); });
      unrolled<vectors>([&](auto v) { emit(first + v * lanes, filter(bytes[v], v), Whole{}); });
    }
    // The rest, one vector at a time; each step moves `first` on.
    while (first < length) {
      unrolled<vectors>([&](auto v) {
        if (first >= length) return;
        const Index at = period + plan[v].offset;
        const Vec<u8> bytes = at + vectorBytes <= end ? load(row + at) : load(row + at, end - at);
        if (first + lanes <= length)
          emit(first, filter(bytes, v), Whole{});
        else
          emit(first, filter(bytes, v), length - first);
        first += lanes;
      });
      period += periodBytes;
    }
  }

  static constexpr int lastOffset = [] {
    int last = 0;
    for (const auto& phase : plans)
      for (const Plan& plan : phase) last = std::max(last, plan.offset);
    return last;
  }();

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

/// Both axes doubled at once, each destination row straight from its two source rows: with v the
/// sum of the farther row and three times the nearer one, the two passes give (v of the farther
/// column + 3 * v of the nearer one + 8) >> 4, exactly.
template <int channels>
class DoubledRows {
  static constexpr int lanes = lanesOf<s16>;
  static constexpr int pixelsAStep = lanes / channels;  // the nearer pixels of one step
  static constexpr int pad = lanes;                     // elements of v on either side

 public:
  /// Whether a row of v fits in `room` elements, with its pads.
  static bool fits(Index count, Index room) {
    return (count / 2 + 3) * channels + 2 * pad + lanes <= room;
  }

  DoubledRows(TapTable<s16> columns, s16* room)
      : count_(columns.count),
        phase_(columns.weights[0] == threeQuartersQ14 ? 1 : 0),
        base_((Index{columns.index[0]} - phase_) * channels),
        first_(Index{columns.index[0]} * channels - base_),
        end_((Index{columns.index[columns.count - 1]} + 2) * channels - base_),
        v_(room + pad) {
    std::fill(room, v_ + first_, s16{0});
    std::fill(v_ + end_, v_ + end_ + pad + lanes, s16{0});
  }

  /// `weight` is the Q14 weight of the lower row.
  [[gnu::noinline, gnu::flatten]] void operator()(const u8* upper, const u8* lower, int weight,
                                                  u8* dst) const {
    const bool lowerNearer = weight == threeQuartersQ14;
    const Vec<s8> weights = zipLow(splat<s8>(lowerNearer ? 1 : 3), splat<s8>(lowerNearer ? 3 : 1));
    s16* const v = v_;
    forEachGroup<vectorBytes>(end_ - first_, [&](Index at, auto count) {
      const Index k = first_ + at;
      const Vec<u8> a = load(upper + base_ + k, count), b = load(lower + base_ + k, count);
      const Vecs<s16, 2> sums = {_mm_maddubs_epi16(zipLow(a, b), weights),
                                 _mm_maddubs_epi16(zipHigh(a, b), weights)};
      store(v + k, sums, count);
    });

    // Step m makes the outputs of the nearer pixels 1 + m * pixelsAStep on: the one on their left
    // and the one on their right, which are outputs 2 * n - 2 - phase and 2 * n - 1 - phase.
    constexpr int stepBytes = 2 * pixelsAStep * channels;
    const auto step = [&](Index n) {
      const s16* const near = v + n * channels;
      const Vec<s16> centre = load(near);
      const Vec<s16> t = centre + centre + centre + splat<s16>(8);
      const Vec<s16> left = (t + load(near - channels)) >> 4,
                     right = (t + load(near + channels)) >> 4;
      const Vec<u8> both = narrowSaturated<u8>(left, right);
      return shuffleBytes(both, order());
    };
    const Index bytes = count_ * channels;
    Index n = 1, out = -phase_ * channels;  // the byte of the step's first output
    if (phase_) {
      const Vec<u8> first = step(n);
      const Index firstBytes = std::min<Index>(stepBytes - channels, bytes);
      store(dst, Vec<u8>(_mm_srli_si128(first.raw, channels)), firstBytes);
      n += pixelsAStep, out += stepBytes;
    }
    for (; out + vectorBytes <= bytes; n += pixelsAStep, out += stepBytes)
      store(dst + out, step(n));
    for (; out < bytes; n += pixelsAStep, out += stepBytes) {
      store(dst + out, step(n), std::min<Index>(stepBytes, bytes - out));
    }
  }

 private:
  /// The left and right outputs of each nearer pixel in turn, from the narrowed lefts and rights.
  static Vec<u8> order() {
    constexpr auto table = [] {
      std::array<u8, vectorBytes> at{};
      for (int b = 0; b < vectorBytes; ++b) {
        const int pixel = b / (2 * channels), right = b / channels % 2, channel = b % channels;
        at[b] = pixel < pixelsAStep ? u8(right * lanes + pixel * channels + channel) : u8(0x80);
      }
      return at;
    }();
    return load(table.data());
  }

  Index count_;
  int phase_;
  Index base_;         // the row's element that v starts at
  Index first_, end_;  // the part of v that the taps cover
  s16* v_;
};

}  // namespace zub::resize
