// From a row of column sums to a row of window sums.
//
// A slider is made at the start of a row. next() takes the first column sum of each following group
// of `vectors` vectors, and returns the group's window sums. It reads nothing left of that place.
// A row's last group reads up to a group and a pixel beyond the column sums, for lanes that are
// dropped.
#pragma once

#include "filter/box/method.hpp"
#include "filter/box/running_sum.hpp"
#include "filter/box/sum_orders.hpp"

namespace zub::box {

// Integer sums are exact, so the quickest order serves.

template <class Sum, int taps>
class TapSlider {
 public:
  static constexpr int vectors = 2;

  TapSlider(const Sum*, const Plan& plan) : stride_(plan.channels) {}

  Vecs<Sum, vectors> next(const Sum* columns) const {
    Vecs<Sum, vectors> sums = loadVecs<vectors>(columns);
    unrolled<taps - 1>([&](int tap) {
      const auto terms = loadVecs<vectors>(columns + (tap + 1) * stride_);
      unrolled<vectors>([&](int i) { sums[i] += terms[i]; });
    });
    return sums;
  }

 private:
  Index stride_;
};

template <class Sum, int channels>
class PrefixSlider {
 public:
  static constexpr int vectors = 2;

  PrefixSlider(const Sum* columns, const Plan& plan)
      : span_(plan.mask.width * channels),
        running_(
            sumInOrder(plan.mask.width, [=](Index i) { return load(columns + i * channels); })) {}

  Vecs<Sum, vectors> next(const Sum* columns) {
    const auto leaving = loadVecs<vectors>(columns), entering = loadVecs<vectors>(columns + span_);
    Vecs<Sum, vectors> sums;
    unrolled<vectors>([&](int i) { sums[i] = running_.advance(entering[i] - leaving[i]); });
    return sums;
  }

 private:
  Index span_;
  RunningSum<Sum, channels> running_;
};

// Float sums follow the order of their method.

/// The bytes after the column sums that a float slider reads. They hold zeros, so that dropped
/// lanes neither raise an exception nor are slow.
inline Index floatGuardBytes(const Plan& plan) {
  if (plan.method.slide == Slide::quads) return 2 * vectorBytes;
  return plan.channels == 3 ? 4 * vectorBytes : vectorBytes;
}

/// The row's first window sum, in the low lanes.
[[gnu::noinline]] inline Vec<f32> firstWindow(const f32* columns, const Plan& plan) {
  const Index taps = plan.mask.width;
  const auto term = [&](Index tap) { return load(columns + tap * plan.channels); };
  switch (plan.method.rowStart) {
    case RowStart::fours: return sumByFours(taps, term);
    case RowStart::twelves: return sumByChains<12>(taps, term);
    case RowStart::foursButThirdChannel: {
      const Vec<f32> thirdLane = bitCast<f32>(vecOf<s32>(0, 0, -1, 0));
      const Vec<f32> groups =
          select(thirdLane, sumInOrder(taps / 4 * 4, term), sumOfFours(taps, term));
      return addRestOfFours(groups, taps, term);
    }
    default: return sumInOrder(taps, term);
  }
}

/// Moves a pixel at a time, in the low lanes of a vector.
template <int channels>
class PixelSlider {
 public:
  static constexpr int vectors = channels == 3 ? 3 : 1;

  PixelSlider(const f32* columns, const Plan& plan)
      : span_(plan.mask.width * channels),
        differenceFirst_(plan.method.slide == Slide::differenceFirst),
        sum_(firstWindow(columns, plan)) {}

  Vecs<f32, vectors> next(const f32* columns) {
    Vecs<f32, pixels> sums;
    unrolled<pixels>([&](int i) {
      const Vec<f32> leaving = loadPixel(columns + i * channels);
      const Vec<f32> entering = loadPixel(columns + i * channels + span_);
      sums[i] = sum_;
      sum_ = differenceFirst_ ? sum_ + (entering - leaving) : (sum_ + entering) - leaving;
    });
    if constexpr (channels == 4)
      return sums;
    else
      return rearrange<vectors>(sums, [](int at) { return at / channels * 4 + at % channels; });
  }

 private:
  static constexpr int pixels = vectors * lanesOf<f32> / channels;

  static Vec<f32> loadPixel(const f32* at) { return loadFirst<(channels == 1 ? 1 : 4)>(at); }

  Index span_;
  bool differenceFirst_;
  Vec<f32> sum_;
};

/// Moves four sums of one channel by four columns. Each lane keeps the sum of its window's whole
/// quads, the *body*, and adds the rest of the window on top.
class QuadSlider {
 public:
  static constexpr int vectors = 1;

  QuadSlider(const f32* columns, const Plan& plan)
      : rest_(plan.mask.width % 4),
        span_(plan.mask.width - rest_),
        firstBodyEnd_(columns + span_),
        body_(sumInOrder(span_ / 4, [&](Index i) {
          return rest_ == 1 ? oneAndThree(columns + 4 * i) : twoAndTwo(columns + 4 * i);
        })) {}

  Vecs<f32, vectors> next(const f32* leaving) {
    const f32* const entering = leaving + span_;
    Vec<f32> sums = body_;
    switch (rest_) {
      case 0: body_ = (body_ - twoAndTwo(leaving)) + twoAndTwo(entering); break;
      case 1:
        sums += load(entering);
        if (span_ > 0) body_ = (sums - oneAndThree(leaving)) + lastThree(entering);
        break;
      case 2:
        sums += pair(entering);
        body_ = (body_ + twoAndTwo(entering)) - twoAndTwo(leaving);
        break;
      default:
        // A quad leaves in the grouping in which it entered.
        sums += firstThree(entering);
        body_ += threeAndOne(entering);
        body_ -= leaving < firstBodyEnd_ ? twoAndTwo(leaving) : threeAndOne(leaving);
    }
    return {sums};
  }

 private:
  static Vec<f32> pair(const f32* at) { return load(at) + load(at + 1); }
  static Vec<f32> firstThree(const f32* at) { return pair(at) + load(at + 2); }
  static Vec<f32> lastThree(const f32* at) { return load(at + 1) + pair(at + 2); }
  static Vec<f32> oneAndThree(const f32* at) { return load(at) + lastThree(at); }
  static Vec<f32> twoAndTwo(const f32* at) { return pair(at) + pair(at + 2); }
  static Vec<f32> threeAndOne(const f32* at) { return firstThree(at) + load(at + 3); }

  Index rest_, span_;
  const f32* firstBodyEnd_;
  Vec<f32> body_;
};

}  // namespace zub::box
