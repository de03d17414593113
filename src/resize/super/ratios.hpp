// The fixed weights of the common ratios of a period, one set for each channel count.
//
// formula(phase, a, channel) is the weighted sum for one destination pixel of a period, where
// a(k) is the accumulated value of the period's source column k. Every product and sum rounds to
// single precision in the order written. The thirds lie one unit in the last place below the
// nearest floats, as the kernels have always had them.
#pragma once

#include <algorithm>
#include <bit>
#include <iterator>
#include <type_traits>

#include "core/simd.hpp"

namespace zub::resize::ratio {

inline constexpr f32 third = std::bit_cast<f32>(0x3EAAAAAAu);
inline constexpr f32 twoThirds = std::bit_cast<f32>(0x3F2AAAAAu);
inline constexpr f32 fifth = 0.2f, twoFifths = 0.4f, threeFifths = 0.6f, fourFifths = 0.8f;
inline constexpr f32 oneSeventh = 1.0f / 7, twoSevenths = 2.0f / 7, threeSevenths = 3.0f / 7;
inline constexpr f32 fourSevenths = 4.0f / 7, fiveSevenths = 5.0f / 7, sixSevenths = 6.0f / 7;
/// What a ratio without whole qx / px folds into its scale, in place of the quotient.
inline constexpr f32 threeFifthsScale = 0.6f, threeSeventhsScale = 3.0f / 7,
                     fourNinthsScale = 4.0f / 9, sevenTenthsScale = 0.7f,
                     threeEighthsScale = 0.375f;

/// The source and destination pixels of a period.
struct Ratio {
  int src, dst;
  friend constexpr bool operator==(Ratio, Ratio) = default;
};

/// The ratios with fixed weights of each channel count.
template <int channels>
inline bool hasFixedWeights(Ratio r) {
  static constexpr Ratio common[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 8},
                                     {3, 1}, {5, 2}, {5, 3}, {7, 3}, {4, 1}};
  static constexpr Ratio wider[] = {{9, 4}, {10, 7}, {7, 2}, {8, 3}};
  if (std::ranges::find(common, r) != std::end(common)) return true;
  if (channels == 3) return false;
  if (std::ranges::find(wider, r) != std::end(wider)) return true;
  return channels == 1 && r == Ratio{8, 1};
}

/// qx / px folded into one rounded constant, for the ratios whose quotient is not exact enough.
inline f32 foldedRatio(Ratio r) {
  if (r == Ratio{5, 3}) return threeFifthsScale;
  if (r == Ratio{7, 3}) return threeSeventhsScale;
  if (r == Ratio{9, 4}) return fourNinthsScale;
  if (r == Ratio{10, 7}) return sevenTenthsScale;
  if (r == Ratio{8, 3}) return threeEighthsScale;
  return 0;
}

/// One channel: the groupings of a whole period.
struct OneChannel {
  /// V is f32, or a vector that holds the channels of one pixel alike.
  template <class V = f32, class A>
  ZUB_INLINE static V value(Ratio r, int j, A a) {
    const auto w = [](f32 weight) {
      if constexpr (std::is_same_v<V, f32>)
        return weight;
      else
        return splat<f32>(weight);
    };
    switch (r.src * 16 + r.dst) {
      case 2 * 16 + 1: return a(0) + a(1);
      case 3 * 16 + 1: return (a(0) + a(1)) + a(2);
      case 4 * 16 + 1: return (a(0) + a(1)) + (a(2) + a(3));
      case 8 * 16 + 1: return ((a(0) + a(4)) + (a(2) + a(6))) + ((a(1) + a(5)) + (a(3) + a(7)));
      case 3 * 16 + 2: return j == 0 ? a(0) + w(0.5f) * a(1) : w(0.5f) * a(1) + a(2);
      case 5 * 16 + 2:
        return j == 0 ? (a(0) + a(1)) + w(0.5f) * a(2) : (a(3) + a(4)) + w(0.5f) * a(2);
      case 7 * 16 + 2:
        return j == 0 ? (w(0.5f) * a(3) + a(2)) + (a(0) + a(1))
                      : (w(0.5f) * a(3) + a(6)) + (a(4) + a(5));
      case 4 * 16 + 3:
        return j == 0   ? a(0) + w(third) * a(1)
               : j == 1 ? w(twoThirds) * a(1) + w(twoThirds) * a(2)
                        : w(third) * a(2) + a(3);
      case 5 * 16 + 3:
        return j == 0   ? a(0) + w(twoThirds) * a(1)
               : j == 1 ? (w(third) * a(1) + a(2)) + w(third) * a(3)
                        : w(twoThirds) * a(3) + a(4);
      case 7 * 16 + 3:
        return j == 0   ? w(third) * a(2) + (a(0) + a(1))
               : j == 1 ? w(twoThirds) * a(4) + (w(twoThirds) * a(2) + a(3))
                        : a(6) + (w(third) * a(4) + a(5));
      case 8 * 16 + 3:
        return j == 0   ? w(twoThirds) * a(2) + (a(0) + a(1))
               : j == 1 ? (w(third) * a(2) + w(third) * a(5)) + (a(3) + a(4))
                        : w(twoThirds) * a(5) + (a(6) + a(7));
      case 5 * 16 + 4:
        return j == 0   ? a(0) + w(0.25f) * a(1)
               : j == 1 ? w(0.75f) * a(1) + w(0.5f) * a(2)
               : j == 2 ? w(0.5f) * a(2) + w(0.75f) * a(3)
                        : w(0.25f) * a(3) + a(4);
      case 9 * 16 + 4:
        return j == 0   ? w(0.25f) * a(2) + (a(0) + a(1))
               : j == 1 ? w(0.5f) * a(4) + (w(0.75f) * a(2) + a(3))
               : j == 2 ? w(0.75f) * a(6) + (w(0.5f) * a(4) + a(5))
                        : a(8) + (w(0.25f) * a(6) + a(7));
      case 6 * 16 + 5:
        return j == 0   ? a(0) + w(fifth) * a(1)
               : j == 1 ? w(fourFifths) * a(1) + w(twoFifths) * a(2)
               : j == 2 ? w(threeFifths) * a(2) + w(threeFifths) * a(3)
               : j == 3 ? w(twoFifths) * a(3) + w(fourFifths) * a(4)
                        : w(fifth) * a(4) + a(5);
      case 10 * 16 + 7:
        switch (j) {
          case 0: return a(0) + w(threeSevenths) * a(1);
          case 1: return w(fourSevenths) * a(1) + w(sixSevenths) * a(2);
          case 2: return (w(twoSevenths) * a(4) + w(oneSeventh) * a(2)) + a(3);
          case 3: return w(fiveSevenths) * a(4) + w(fiveSevenths) * a(5);
          case 4: return (w(oneSeventh) * a(7) + w(twoSevenths) * a(5)) + a(6);
          case 5: return w(sixSevenths) * a(7) + w(fourSevenths) * a(8);
          default: return w(threeSevenths) * a(8) + a(9);
        }
      default: return w(f32(8 - j) / 8) * a(j) + w(f32(j + 1) / 8) * a(j + 1);  // 9:8
    }
  }
};

/// Three channels: as one, but the second pixel of 5:2 groups channel 0 apart from the others.
struct ThreeChannels {
  template <class A>
  ZUB_INLINE static f32 value(Ratio r, int j, A a, int channel) {
    if (r == Ratio{5, 2} && j == 1 && channel > 0) return (0.5f * a(2) + a(3)) + a(4);
    return OneChannel::value(r, j, a);
  }

  /// The three channels of a pixel in the low lanes of a vector.
  template <class A>
  ZUB_INLINE static Vec<f32> lanes(Ratio r, int j, A a) {
    const Vec<f32> first = OneChannel::value<Vec<f32>>(r, j, a);
    if (!(r == Ratio{5, 2} && j == 1)) return first;
    const Vec<f32> others = (splat<f32>(0.5f) * a(2) + a(3)) + a(4);
    return _mm_blend_ps(others, first, 1);  // channel 0 from the first grouping
  }
};

/// Four channels, one vector a pixel: complements are formed as p - p * w.
struct FourChannels {
  template <class V, class A>
  ZUB_INLINE static V value(Ratio r, int j, A a) {
    const auto times = [](f32 w, V v) { return splat<f32>(w) * v; };
    const auto rest = [&](f32 w, V v) { return v - times(w, v); };
    switch (r.src * 16 + r.dst) {
      case 2 * 16 + 1: return a(0) + a(1);
      case 3 * 16 + 1: return (a(0) + a(1)) + a(2);
      case 4 * 16 + 1: return (a(0) + a(1)) + (a(2) + a(3));
      case 3 * 16 + 2: return j == 0 ? a(0) + times(0.5f, a(1)) : times(0.5f, a(1)) + a(2);
      case 5 * 16 + 2:
        return j == 0 ? (a(0) + a(1)) + times(0.5f, a(2)) : (a(3) + a(4)) + times(0.5f, a(2));
      case 7 * 16 + 2:
        return j == 0 ? ((a(0) + a(1)) + a(2)) + times(0.5f, a(3))
                      : ((a(4) + a(5)) + a(6)) + times(0.5f, a(3));
      case 4 * 16 + 3:
        return j == 0   ? a(0) + times(third, a(1))
               : j == 1 ? times(twoThirds, a(1)) + times(twoThirds, a(2))
                        : times(third, a(2)) + a(3);
      case 5 * 16 + 3:
        return j == 0   ? rest(third, a(1)) + a(0)
               : j == 1 ? (times(third, a(1)) + times(third, a(3))) + a(2)
                        : rest(third, a(3)) + a(4);
      case 7 * 16 + 3:
        return j == 0   ? (a(0) + a(1)) + times(third, a(2))
               : j == 1 ? rest(third, a(4)) + (rest(third, a(2)) + a(3))
                        : (a(5) + a(6)) + times(third, a(4));
      case 8 * 16 + 3:
        return j == 0   ? (a(0) + a(1)) + times(twoThirds, a(2))
               : j == 1 ? rest(twoThirds, a(5)) + (rest(twoThirds, a(2)) + (a(3) + a(4)))
                        : (a(6) + a(7)) + times(twoThirds, a(5));
      case 9 * 16 + 4:
        switch (j) {
          case 0: return (a(0) + a(1)) + times(0.25f, a(2));
          case 1: return (rest(0.25f, a(2)) + a(3)) + times(0.5f, a(4));
          case 2: return (rest(0.25f, a(6)) + a(5)) + times(0.5f, a(4));
          default: return times(0.25f, a(6)) + (a(7) + a(8));
        }
      case 10 * 16 + 7:
        switch (j) {
          case 0: return a(0) + times(threeSevenths, a(1));
          case 1: return rest(threeSevenths, a(1)) + times(sixSevenths, a(2));
          case 2: return (rest(sixSevenths, a(2)) + a(3)) + times(twoSevenths, a(4));
          case 3: return rest(twoSevenths, a(4)) + rest(twoSevenths, a(5));
          case 4: return rest(sixSevenths, a(7)) + (times(twoSevenths, a(5)) + a(6));
          case 5: return rest(threeSevenths, a(8)) + times(sixSevenths, a(7));
          default: return times(threeSevenths, a(8)) + a(9);
        }
      case 5 * 16 + 4:
        switch (j) {
          case 0: return a(0) + times(0.25f, a(1));
          case 1: return rest(0.25f, a(1)) + times(0.5f, a(2));
          case 2: return rest(0.25f, a(3)) + times(0.5f, a(2));
          default: return times(0.25f, a(3)) + a(4);
        }
      case 6 * 16 + 5:
        switch (j) {
          case 0: return a(0) + times(fifth, a(1));
          case 1: return rest(fifth, a(1)) + times(twoFifths, a(2));
          case 2: return rest(twoFifths, a(2)) + rest(twoFifths, a(3));
          case 3: return rest(fifth, a(4)) + times(twoFifths, a(3));
          default: return times(fifth, a(4)) + a(5);
        }
      default:  // 9:8
        if (j == 0) return a(0) + times(0.125f, a(1));
        if (j == 7) return times(0.125f, a(7)) + a(8);
        if (j < 4) return rest(f32(j) / 8, a(j)) + times(f32(j + 1) / 8, a(j + 1));
        return rest(f32(7 - j) / 8, a(j + 1)) + times(f32(8 - j) / 8, a(j));
    }
  }
};

}  // namespace zub::resize::ratio
