// Integer window sums along a row of interleaved channels, a vector at a time.
#pragma once

#include "core/simd.hpp"

namespace zub::box {

/// Each sum is its channel's previous one plus a change, so a vector of sums is a prefix sum of
/// changes. Its cost does not depend on the mask.
template <class Sum, int channels>
class RunningSum {
 public:
  /// The low lanes hold the first sum of each channel.
  explicit RunningSum(Vec<Sum> first) : upcoming_(repeatPixel<0>(first)) {}

  /// The next vector of sums. `changes` leads from each of them to the sum one pixel further on.
  ZUB_INLINE Vec<Sum> advance(Vec<Sum> changes) {
    constexpr int lastPixel = lanes - channels;
    const Vec<Sum> totals = prefixSums(changes);
    const Vec<Sum> sums = upcoming_ + (totals - changes);
    if constexpr (lanes % channels == 0)
      upcoming_ += repeatPixel<lastPixel>(totals);  // keeps the shuffle out of the chain
    else
      upcoming_ = repeatPixel<lastPixel>(upcoming_ + totals);
    return sums;
  }

 private:
  static constexpr int lanes = lanesOf<Sum>;

  template <int distance = channels>
  ZUB_INLINE static Vec<Sum> prefixSums(Vec<Sum> v) {
    if constexpr (distance >= lanes)
      return v;
    else
      return prefixSums<2 * distance>(v + Vec<Sum>(_mm_slli_si128(v, distance * bytesOf<Sum>)));
  }

  template <int first>
  ZUB_INLINE static Vec<Sum> repeatPixel(Vec<Sum> v) {
    return rearrange<1>(Vecs<Sum, 1>{v}, [](int at) { return first + at % channels; })[0];
  }

  Vec<Sum> upcoming_;
};

}  // namespace zub::box
