// The state of the window-filter resize: a three-lobe windowed sinc that widens when reducing.
#pragma once

#include "core/arena.hpp"
#include "zubip/resize_filter.h"

/// One axis. The mapping repeats after `dstReduced` destination pixels, its phases, and
/// `srcReduced` source pixels, so the tables cover one such period.
struct ZubResizeFilterAxis {
  int64_t srcLen, dstLen;
  int64_t srcReduced, dstReduced;
  int64_t radius;

  /// For each phase, the source pixel under the middle one of its taps.
  int32_t* centre = nullptr;
  /// For each phase paddedTaps() weights, in which 512 stands for one.
  int16_t* weights = nullptr;

  /// Along a row, common ratios have coarser weights of their own for the first `coarseLen`
  /// pixels. They have 8 fraction bits, and are kept doubled so that one kernel serves both sets.
  int16_t* coarseWeights = nullptr;
  int64_t coarseLen = 0;

  ZubResizeFilterAxis(int64_t srcLen, int64_t dstLen);

  bool changes() const { return srcLen != dstLen; }
  int64_t taps() const { return 2 * radius + 1; }
  /// Zeros fill up the last vector.
  int64_t paddedTaps() const { return zub::roundUp(taps(), 8); }
};

struct ZubResizeFilterState {
  ZubResizeFilterAxis axisY, axisX;
  uint32_t id;
  /// One source row after the vertical pass, with margins for the horizontal one.
  uint8_t* work;
};

namespace zub::resize {

inline constexpr int q9Bits = 9;

/// Builds `centre` and `weights` in the arena.
void owniResizeFilterCoef(ZubResizeFilterAxis& axis, ZubResizeFilterType filter, Arena& arena);

/// Builds `coarseWeights`, if the ratio of the axis has them.
void owniResizeFilterCoefQ8(ZubResizeFilterAxis& axis, ZubResizeFilterType filter, Arena& arena);

}  // namespace zub::resize
