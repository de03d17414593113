// The table of the bordered general filters, and records built for them.
#pragma once

#include <cmath>

#include "support/bordered_image.hpp"
#include "zubip/filter.h"

namespace zub::test {

/// A record in a guarded block of exactly the queried size, and the queried buffer size.
struct BuiltRecord {
  // Owned here, so the pointer from spec() lasts only as long as this block.
  std::unique_ptr<GuardedBuffer> block;
  int bufferSize = 0;
  // Gives a writable pointer even from a const record, because the init calls fill the block
  // through it.
  ZubFilterBorderSpec* spec() const {
    return reinterpret_cast<ZubFilterBorderSpec*>(block->data());
  }
};

// Only sizes and allocates: an init call must fill the record before a filter reads it. The check
// is EXPECT because ASSERT cannot be used in a function that returns a value.
inline BuiltRecord queryRecord(Size mask, Size roi, ZubDataType data, ZubDataType taps,
                               int channels) {
  int specSize = 0, bufferSize = 0;
  EXPECT_EQ(zubiFilterBorderGetSize({int(mask.width), int(mask.height)},
                                    {int(roi.width), int(roi.height)}, data, taps, channels,
                                    &specSize, &bufferSize),
            zubOk);
  return {std::make_unique<GuardedBuffer>(specSize), bufferSize};
}

// One table row. The one-channel exports take the border value by pointer as well, so no wrapper
// is needed.
template <class T>
struct FilterExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, T*, int, ZubRoiSize, ZubBorderType, const T*,
                        const ZubFilterBorderSpec*, u8*);

  int channels() const { return channelsOf(name).count; }

  /// Filters with a buffer of exactly the queried size for the region.
  ZubResult run(const BorderedImage<T>& src, Image<T> dst, const BuiltRecord& record) const {
    // The buffer size comes from the record, so the record must have been queried for this region,
    // type and channel count.
    const GuardedBuffer buffer(record.bufferSize), value(channels() * bytesOf<T>);
    copyElements(src.value.data(), value.as<T>(), channels());
    return function(src.data(), src.step(), dst.data, int(dst.step), src.size(), src.border(),
                    value.as<T>(), record.spec(), buffer.data());
  }
};

template <class T>
using Layouts = std::vector<FilterExport<T>>;

inline const Layouts<u8> filters8u = {{NAMED(zubiFilterBorder_8u_C1R)},
                                      {NAMED(zubiFilterBorder_8u_C3R)},
                                      {NAMED(zubiFilterBorder_8u_C4R)}};
inline const Layouts<u16> filters16u = {{NAMED(zubiFilterBorder_16u_C1R)},
                                        {NAMED(zubiFilterBorder_16u_C3R)},
                                        {NAMED(zubiFilterBorder_16u_C4R)}};
inline const Layouts<s16> filters16s = {{NAMED(zubiFilterBorder_16s_C1R)},
                                        {NAMED(zubiFilterBorder_16s_C3R)},
                                        {NAMED(zubiFilterBorder_16s_C4R)}};
inline const Layouts<f32> filters32f = {{NAMED(zubiFilterBorder_32f_C1R)},
                                        {NAMED(zubiFilterBorder_32f_C3R)},
                                        {NAMED(zubiFilterBorder_32f_C4R)}};
inline const Layouts<f64> filters64f = {{NAMED(zubiFilterBorder_64f_C1R)}};

/// The correlation of the definition, exactly, before any division.
template <class T, class Tap>
f64 correlation(const BorderedImage<T>& src, const std::vector<Tap>& kernel, Size mask, Index x,
                Index y, int c) {
  f64 sum = 0;
  for (Index r = 0; r < mask.height; ++r) {
    for (Index k = 0; k < mask.width; ++k) {
      // The kernel is stored row by row and is not flipped. The anchor is (size - 1) / 2, so an
      // even mask reaches further right and down: width 2 covers x and x + 1, width 4 covers x - 1
      // to x + 2.
      sum += f64(kernel[r * mask.width + k]) *
             f64(src(x - (mask.width - 1) / 2 + k, y - (mask.height - 1) / 2 + r, c));
    }
  }
  return sum;
}

/// Half to even, saturated to T.
template <class T>
f64 roundedTo(f64 value) {
  // Rounding comes before clamping: for u8, 254.5 becomes 254, and 255.5 becomes 256 and then 255.
  const f64 rounded = std::nearbyint(value);
  return std::clamp(rounded, f64(lowestOf<T>), f64(highestOf<T>));
}

}  // namespace zub::test
