// Linear ramps. The horizontal one accumulates its values; the other two multiply.
#include "core/rounding.hpp"
#include "frame/copy.hpp"
#include "synthetic/grey.hpp"
#include "vector/move.hpp"
#include "zubip/synthetic.h"

namespace zub::synthetic {
namespace {

struct Line {
  f32 offset, slope;

  Line from(Index x) const { return {offset + f32(x) * slope, slope}; }
};

/// Halves go away from zero, and NaN gives 0.
template <class T>
Vec<s32> roundHalfAway(Vec<f32> v) {
  v = clamp(without(v, isNaN(v)), splat<f32>(lowestOf<T>), splat<f32>(highestOf<T>));
  return truncateToInt(v + select(greater(v, zeros<f32>()), splat<f32>(0.5f), splat<f32>(-0.5f)));
}

template <class T>
T toElement(f32 value) {
  if constexpr (isFloat<T>)
    return value;
  else
    return T(lane<0>(roundHalfAway<T>(splat<f32>(value))));
}

/// The values of a line by repeated addition: sixteen running sums, and one for a last short block.
class RunningSums {
 public:
  static constexpr int vectors = 4, length = vectors * lanesOf<f32>;

  explicit RunningSums(Line line) : slope_(line.slope) {
    Vec<f32> rises = vecOf<f32>(0, 1, 2, 3) * splat<f32>(slope_);
    unrolled<vectors>([&](int i) {
      sums_[i] = rises + splat<f32>(line.offset);
      rises += splat<f32>(lanesOf<f32> * slope_);
    });
  }

  /// Only the last call may ask for less than a multiple of `length`.
  void write(f32* values, Index count) {
    Index i = 0;
    for (; i + length <= count; i += length) {
      store(values + i, sums_);
      unrolled<vectors>([&](int k) { sums_[k] += splat<f32>(length * slope_); });
    }
    for (f32 sum = lane<0>(sums_[0]); i < count; ++i, sum += slope_) values[i] = sum;
  }

 private:
  f32 slope_;
  Vecs<f32, vectors> sums_;
};

/// Rounds in the caller's mode. 16u is accumulated as 16s, which costs its small values precision.
template <class T>
void ownsRampImpl(T* dst, Index length, Line line) {
  constexpr int bias = isOneOf<T, u16> ? lowestOf<s16> : 0;
  const auto rounded = [](Vec<f32> v) {
    const Vec<f32> limited = clamp(v, splat<f32>(lowestOf<s16>), splat<f32>(highestOf<s16>));
    return without(roundToInt(limited) - splat<s32>(bias), bitCast<s32>(isNaN(v)));
  };
  if (bias != 0) line.offset += bias;

  RunningSums sums(line);
  f32 values[valuesInBlock];
  for (Index x = 0; x < length; x += valuesInBlock) {
    const Index count = std::min(valuesInBlock, length - x);
    sums.write(values, count);
    storeValues(values, dst + x, count, rounded);
  }
}

/// The number of elements up to where a line crosses `limit`; 0 if that is behind it or unknown.
template <class T>
Index elementsUntil(T limit, Line line) {
  const f32 perSlope = 1 / line.slope;
  const f32 count = limit == 0 ? 1 - perSlope * line.offset : (limit - line.offset) * perSlope + 1;
  return count > 0x1p31f ? highestOf<s32> : std::max(truncateToInt(count), 0);
}

/// Fills the stretches beyond the type's range, and accumulates only the one between them.
template <class T>
void ownsRamp(T* dst, Index length, Line line) {
  if constexpr (!isFloat<T>) {
    if (line.slope == 0) return void(ownsSetImpl(toElement<T>(line.offset), dst, length));

    const T first = line.slope > 0 ? lowestOf<T> : highestOf<T>;
    const T last = line.slope > 0 ? highestOf<T> : lowestOf<T>;
    const Index end = elementsUntil(last, line);
    if (end > 0 && end < length) {
      ownsSetImpl(last, dst + end, length - end);
      length = end;
    }
    const Index start = std::min(elementsUntil(first, line), length);
    if (start > 0) {
      ownsSetImpl(first, dst, start);
      return ownsRampImpl(dst + start, length - start, line.from(start));
    }
  }
  ownsRampImpl(dst, length, line);
}

template <class Layout, class T>
void writeHorizontalRow(T* row, Index width, Line line) {
  constexpr Index piece = 1024 / bytesOf<T>;
  T values[piece];
  if constexpr (Layout::keepsAlpha) {
    // The row cannot hold the values meanwhile, so the ramp starts anew in each piece.
    for (Index x = 0; x < width; x += piece, line = line.from(piece)) {
      const Index count = std::min(piece, width - x);
      ownsRamp(values, count, line);
      spread<Layout>(values, row + x * Layout::channels, count);
    }
  } else {
    ownsRamp(row, width, line);
    // From the end, so that no value is overwritten before it is read.
    for (Index end = width; Layout::channels > 1 && end > 0; end -= piece) {
      const Index x = std::max<Index>(end - piece, 0);
      copyElements(row + x, values, end - x);
      spread<Layout>(values, row + x * Layout::channels, end - x);
    }
  }
}

template <class Layout, class T>
void writeProductRow(T* row, Index width, Index y, Line line) {
  f32 reals[valuesInBlock];
  T values[valuesInBlock];
  for (Index x = 0; x < width; x += valuesInBlock) {
    const Index count = std::min(valuesInBlock, width - x);
    for (Index i = 0; i < count; i += lanesOf<f32>) {
      // x * y is exact in double precision for any region that can be filled.
      const Vec<f64> columns = splat<f64>(f64(x + i)), rows = splat<f64>(f64(y));
      const Vec<f32> products =
          toFloat((columns + vecOf<f64>(0, 1)) * rows, (columns + vecOf<f64>(2, 3)) * rows);
      store(reals + i, products * splat<f32>(line.slope) + splat<f32>(line.offset));
    }
    storeValues(reals, values, count, [](Vec<f32> v) { return roundHalfAway<T>(v); });
    spread<Layout>(values, row + x * Layout::channels, count);
  }
}

template <class T, class Layout>
ZubResult imageRamp(Image<T> dst, Size roi, Line line, int axis) {
  if (ZubResult status = checkTestImage(dst, roi)) return status;
  if (axis < zubRampAlongX || axis > zubRampAlongBoth) return zubErrBadArgument;
  dst.step -= dst.step % bytesOf<T>;

  if (axis == zubRampAlongX) {
    writeHorizontalRow<Layout>(dst.data, roi.width, line);
    return copyPixels<Layout>({dst.data, 0}, dst.from(0, 1), {roi.width, roi.height - 1});
  }
  for (Index y = 0; y < roi.height; ++y) {
    if (axis == zubRampAlongBoth)
      writeProductRow<Layout>(dst.row(y), roi.width, y, line);
    else
      fillUniformly<Layout>(toElement<T>(line.from(y).offset), dst.from(0, y), {roi.width, 1});
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::synthetic

using namespace zub;

#define ZUB_RAMP(name, T, Layout)                                                            \
  extern "C" ZubResult name(T* pDst, int dstStep, ZubRoiSize roiSize, f32 offset, f32 slope, \
                            int axis) {                                                      \
    return synthetic::imageRamp<T, Layout>({pDst, dstStep}, roiSize, {offset, slope}, axis); \
  }

ZUB_RAMP(zubiImageRamp_8u_C1R, u8, C1)
ZUB_RAMP(zubiImageRamp_8u_C3R, u8, C3)
ZUB_RAMP(zubiImageRamp_8u_C4R, u8, C4)
ZUB_RAMP(zubiImageRamp_8u_AC4R, u8, AC4)
ZUB_RAMP(zubiImageRamp_16u_C1R, u16, C1)
ZUB_RAMP(zubiImageRamp_16u_C3R, u16, C3)
ZUB_RAMP(zubiImageRamp_16u_C4R, u16, C4)
ZUB_RAMP(zubiImageRamp_16u_AC4R, u16, AC4)
ZUB_RAMP(zubiImageRamp_16s_C1R, s16, C1)
ZUB_RAMP(zubiImageRamp_16s_C3R, s16, C3)
ZUB_RAMP(zubiImageRamp_16s_C4R, s16, C4)
ZUB_RAMP(zubiImageRamp_16s_AC4R, s16, AC4)
ZUB_RAMP(zubiImageRamp_32f_C1R, f32, C1)
ZUB_RAMP(zubiImageRamp_32f_C3R, f32, C3)
ZUB_RAMP(zubiImageRamp_32f_C4R, f32, C4)
ZUB_RAMP(zubiImageRamp_32f_AC4R, f32, AC4)
