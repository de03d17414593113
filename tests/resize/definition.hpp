// What one element of a resize is, from its window of samples and the record's weights.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "resize/record.hpp"

namespace zub::test {

/// The taps of one destination position, with the border rule applied.
struct Footprint {
  Index taps[6];
  bool folded = false;

  Footprint(const ZubResizeAxis& axis, Index position, int radius, ZubBorderType mode,
            bool lowInMemory, bool highInMemory) {
    const Index n = axis.srcLen;
    const f64 scale = f64(axis.srcReduced) / axis.dstReduced;
    // Going from 2 pixels to 8, position 0 lies at 0.5 * 0.25 - 0.5 = -0.375, so centre is -1 and
    // a radius of 1 gives taps -1 and 0.
    const Index centre = Index(std::floor((f64(position) + 0.5) * scale - 0.5));
    for (int k = 0; k < 2 * radius; ++k) {
      const Index t = taps[k] = centre - radius + 1 + k;
      // A tap inside the image, or past a side whose pixels are in memory, keeps its index. folded
      // records that some other tap was remapped, which later selects the order of arithmetic.
      if (t < 0 ? lowInMemory : t < n || highInMemory) continue;
      folded = true;
      // With n = 6, mirror sends -1 to 1 and 6 to 4, while mirror-repeat sends them to 0 and 5.
      // There is a single reflection, so n must exceed the reach of the taps.
      if (mode == zubBorderMirror)
        taps[k] = t < 0 ? -t : 2 * n - 2 - t;
      else if (mode == zubBorderMirrorRepeat)
        taps[k] = t < 0 ? -1 - t : 2 * n - 1 - t;
      else
        taps[k] = std::clamp<Index>(t, 0, n - 1);
    }
  }
};

class Definition {
 public:
  using Sample = std::function<f64(Index x, Index y)>;

  // taps_ comes from radiusX and also bounds the rows, so both radii must be equal. spec is kept
  // by reference and must outlive this object.
  Definition(const ZubResizeSpec& spec, ZubBorderType border, int channels, Point at,
             const Sample& sample)
      : spec_(spec),
        at_(at),
        taps_(2 * spec.radiusX),
        channels_(channels),
        mode_(border & zubBorderModeMask) {
    const Footprint columns(spec.axisX, at.x, spec.radiusX, mode_, border & zubBorderInMemLeft,
                            border & zubBorderInMemRight);
    const Footprint rows(spec.axisY, at.y, spec.radiusY, mode_, border & zubBorderInMemTop,
                         border & zubBorderInMemBottom);
    rowsFolded_ = rows.folded;
    inStrip_ = rows.folded || columns.folded;
    for (int r = 0; r < taps_; ++r) {
      for (int c = 0; c < taps_; ++c) s_[r][c] = sample(columns.taps[c], rows.taps[r]);
    }
  }

  /// Before the rounding to an element.
  f64 value() const {
    if (spec_.hint == zubHintFast) return taps_ == 2 ? fastLinear() : fastKernel();
    if (spec_.axisX.coef64f) return linear(spec_.axisX.coef64f[at_.x], spec_.axisY.coef64f[at_.y]);
    if (taps_ == 2) return linear(spec_.axisX.coef32f[at_.x], spec_.axisY.coef32f[at_.y]);
    return floatKernel();
  }

 private:
  template <class Real>
  Real linear(Real fx, Real fy) const {
    const Real a = Real(s_[0][0]), b = Real(s_[0][1]), c = Real(s_[1][0]), d = Real(s_[1][1]);
    const Real upper = (b - a) * fx + a, lower = (d - c) * fx + c;
    if (inStrip_ && mode_ == zubBorderMirror) return ((c - upper) + (d - c) * fx) * fy + upper;
    // Outside mirror mode a folded pair is one pixel twice. Folded rows make lower equal to upper,
    // and folded columns alone leave a and c to blend.
    if (inStrip_) return rowsFolded_ ? upper : (c - a) * fy + a;
    return (lower - upper) * fy + upper;
  }

  // Float addition is not associative, so the grouping of the terms here and in rowSum is part of
  // the expected value.
  f32 floatKernel() const {
    f32 v[6] = {};
    for (int r = 0; r < taps_; ++r) {
      f32 p[6] = {};
      for (int c = 0; c < taps_; ++c) p[c] = f32(s_[r][c]) * spec_.axisX.coef32f[at_.x * taps_ + c];
      v[r] = rowSum(p) * spec_.axisY.coef32f[at_.y * taps_ + r];
    }
    if (taps_ == 6) return ((v[0] + v[1]) + (v[2] + v[3])) + (v[4] + v[5]);
    return inStrip_ ? (v[0] + v[2]) + (v[1] + v[3]) : (v[0] + v[1]) + (v[2] + v[3]);
  }

  f32 rowSum(const f32* p) const {
    const f32 inOrder = (p[0] + p[1]) + (p[2] + p[3]);
    if (taps_ == 4) return inStrip_ || channels_ == 1 ? inOrder : (p[0] + p[3]) + (p[1] + p[2]);
    if (inStrip_ || channels_ > 1) return inOrder + (p[4] + p[5]);
    return ((p[0] + p[4]) + (p[1] + p[5])) + (p[2] + p[3]);
  }

  s64 fixedRowSum(int r) const {
    s64 sum = 0;
    for (int c = 0; c < taps_; ++c) sum += s64(s_[r][c]) * spec_.axisX.coef16s[at_.x * taps_ + c];
    return sum;
  }

  s64 fastLinear() const {
    const s64 w = spec_.axisY.coef16s[at_.y];
    // Weights have 14 fraction bits. An odd whole part lowers the threshold by one: 24575 gives 2,
    // while 8191 gives 0.
    const auto round14 = [](s64 v) { return (v + 8192 + (v >> 14 & 1)) >> 14; };
    const s64 a = fixedRowSum(0), b = fixedRowSum(1);
    if (inStrip_) return round14(round14(a) * (16384 - w) + round14(b) * w);
    // Each row keeps 6 fraction bits, so the blend has 20. A row sum of 1638400, which is 100.0,
    // becomes 6400 and ends as 100 again.
    return (((a + 128) >> 8) * (16384 - w) + ((b + 128) >> 8) * w + (1 << 19)) >> 20;
  }

  s64 fastKernel() const {
    s64 sum = 1 << 19;
    for (int r = 0; r < taps_; ++r) {
      // With 6 fraction bits, the 16-bit clamp limits a filtered row to about -512 to 512.
      sum += std::clamp<s64>((fixedRowSum(r) + 128) >> 8, -32768, 32767) *
             spec_.axisY.coef16s[at_.y * taps_ + r];
    }
    return sum >> 20;
  }

  const ZubResizeSpec& spec_;
  Point at_;
  int taps_, channels_;
  ZubBorderType mode_;
  bool inStrip_, rowsFolded_;
  f64 s_[6][6];
};

}  // namespace zub::test
