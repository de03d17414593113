// The layout of the histogram specification, which callers may rely on.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/view.hpp"
#include "zubip/stats.h"

namespace zub::stats {

constexpr s32 histogramTag = 0x74736968;  // "hist"
constexpr int maxHistogramChannels = 4;

/// The record's fixed part; the levels follow it.
struct HistogramHead {
  s32 dataType;
  s32 channels;
  s32 uniform;
  s32 tag;
  s32 levelCounts[maxHistogramChannels];
  const void* levels[maxHistogramChannels];
  f32 uniformSteps[maxHistogramChannels];
};
static_assert(sizeof(HistogramHead) == 80);

/// The fixed part of a record at any alignment.
inline HistogramHead headOf(const ZubHistogramSpec* spec) {
  HistogramHead head;
  std::memcpy(&head, spec, sizeof head);
  return head;
}

inline bool hasTag(const ZubHistogramSpec* spec) { return headOf(spec).tag == histogramTag; }

}  // namespace zub::stats
