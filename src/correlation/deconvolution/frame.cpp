#include "correlation/deconvolution/frame.hpp"

#include <algorithm>
#include <cmath>

namespace zub::deconvolution {
namespace {

/// Rows or columns of the kernel, from `first` up to but without `end`.
struct Range {
  Index first, end;
  bool operator==(const Range&) const = default;
};

f32 sumOf(const Blur& blur, Range rows, Range columns) {
  f32 sum = 0;
  for (Index y = rows.first; y < rows.end; ++y) {
    for (Index x = columns.first; x < columns.end; ++x) sum += *blur.weights.at(x, y);
  }
  return sum;
}

/// What one row or column of the frame takes from the region and from the kernel.
struct Reach {
  Index nearest;  ///< The region's nearest row or column.
  Range part;     ///< The taps that carry the region this far.
  Range whole;    ///< The taps that the nearest row or column has itself.
  bool isMargin;
};

Reach reachAt(const Blur& blur, Index position, Index length) {
  const Index side = blur.side, inRegion = position - blur.before();
  if (inRegion < 0) return {0, {side - 1 - position, side}, {blur.after(), side}, true};
  if (inRegion >= length) {
    return {length - 1, {0, length + side - 1 - position}, {0, blur.after() + 1}, true};
  }
  const Range taps = {std::max<Index>(0, blur.before() - inRegion),
                      std::min(side, length + blur.after() - inRegion)};
  return {inRegion, taps, taps, false};
}

/// The factor by which a margin position follows from the nearest pixel, as a fraction.
struct Share {
  f32 part, whole;
};

Share shareOf(const Blur& blur, const Reach& row, const Reach& column) {
  // Above and below the region, the numerator takes the mirror image of the divisor's columns.
  const Range mirrored = {blur.side - column.part.end, blur.side - column.part.first};
  const f32 whole = sumOf(blur, row.whole, column.whole);
  return {sumOf(blur, row.part, column.isMargin ? column.part : mirrored),
          std::abs(whole) < blur.threshold ? 1 : whole};
}

/// Fills a straight run of the margin, along which the share changes only near the ends.
void fillMarginRun(Channel<const f32> src, Size roi, const Blur& blur, Rect run,
                   Channel<f32> frame) {
  Range lastRows = {}, lastColumns = {};
  Share share = {0, 1};
  for (Index y = run.y; y < run.y + run.height; ++y) {
    for (Index x = run.x; x < run.x + run.width; ++x) {
      const Reach row = reachAt(blur, y, roi.height), column = reachAt(blur, x, roi.width);
      if (row.part != lastRows || column.part != lastColumns) share = shareOf(blur, row, column);
      lastRows = row.part;
      lastColumns = column.part;
      const f32 carried = share.part * loadElement(src.at(column.nearest, row.nearest));
      const bool isCorner = row.isMargin && column.isMargin;
      *frame.at(x, y) = isCorner ? carried * (1 / share.whole) : carried / share.whole;
    }
  }
}

}  // namespace

void fillFrame(Channel<const f32> src, Size roi, const Blur& blur, Channel<f32> frame) {
  const Index before = blur.before(), after = blur.after();
  for (Index y = 0; y < roi.height; ++y) {
    for (Index x = 0; x < roi.width; ++x)
      *frame.at(before + x, before + y) = loadElement(src.at(x, y));
  }
  const auto fill = [&](Rect run) { fillMarginRun(src, roi, blur, run, frame); };
  for (Index i = 0; i < before + after; ++i) {
    const Index x = i < before ? i : roi.width + i, y = i < before ? i : roi.height + i;
    fill({x, before, 1, roi.height});
    fill({0, y, before, 1});
    fill({before, y, roi.width, 1});
    fill({before + roi.width, y, after, 1});
  }
}

void copyAbove(f32 threshold, Channel<const f32> src, Channel<f32> dst, Size roi) {
  for (Index y = 0; y < roi.height; ++y) {
    for (Index x = 0; x < roi.width; ++x) {
      const f32 value = *src.at(x, y);
      storeElement(dst.at(x, y), std::abs(value) > threshold ? value : 0);
    }
  }
}

}  // namespace zub::deconvolution
