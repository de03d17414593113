// The HOG exports, and the first stage of a call: from pixels to votes for orientation bins.
#include "feature/hog.hpp"

#include <numbers>

#include "border/index_map.hpp"
#include "border/neighbourhood/border_word.hpp"
#include "core/arena.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "core/pattern.hpp"

namespace zub::hog {
namespace {

using Floats = Vec<f32>;
constexpr int pixelsAtOnce = lanesOf<f32>;

struct Gradient {
  Floats dx, dy;

  Floats squaredMagnitude() const { return dx * dx + dy * dy; }
};

/// The angle from 0 to 2 pi, with z / (1 + 0.28 z^2) for the arctangent of the smaller ratio.
ZUB_INLINE Floats owniHOGOrientation_32f(Gradient g) {
  // Multiplying z / (1 + 0.28 z^2) through by the larger square gives dx * dy over a weighted sum
  // of both squares, whichever ratio is the smaller.
  constexpr f64 pi = std::numbers::pi;
  const auto constant = [](f64 value) { return splat<f32>(f32(value)); };
  const Floats xx = g.dx * g.dx, yy = g.dy * g.dy, isFlat = greaterOrEqual(xx, yy);
  const Floats larger = select(isFlat, xx, yy), smaller = select(isFlat, yy, xx);
  // The tiny last term keeps a zero gradient from dividing 0 by 0; its ratio and its angle are
  // then 0.
  const Floats ratio = g.dx * g.dy / (larger + constant(0.28) * smaller + constant(0x1p-52));
  const Floats leftward = less(g.dx, zeros<f32>()), upward = less(g.dy, zeros<f32>());
  // A flat gradient measures from the x axis: plus pi when it points left, plus 2 pi when it
  // points right with negative dy. A steep one measures back from pi / 2 or 3 pi / 2. For dx = 1,
  // dy = -1 the ratio is -1 / 1.28 = -0.781, and the angle 5.502, close to 7 pi / 4 = 5.498.
  return select(isFlat, ratio + select(leftward, constant(pi), upward & constant(2 * pi)),
                select(upward, constant(1.5 * pi), constant(0.5 * pi)) - ratio);
}

/// Shares each magnitude between the two bins whose centres lie around its angle.
class BinSplit {
 public:
  // The bins cover half a turn, so a radian spans binCount / pi of them; nine bins are 20 degrees
  // wide each.
  explicit BinSplit(int binCount)
      : binCount_(splat<s32>(binCount)),
        binsPerRadian_(splat<f32>(f32(binCount * std::numbers::inv_pi))) {}

  template <class Count>
  ZUB_INLINE void operator()(Gradient g, Votes votes, Count count) const {
    // Bin k has its centre at k + 0.5, so after taking off a half the whole part names the bin
    // below the angle and the fraction is the share of the bin above. With nine bins, angle 0
    // gives place -0.5: half goes to bin 8 and half to bin 0.
    const Floats place = owniHOGOrientation_32f(g) * binsPerRadian_ - splat<f32>(0.5f);
    const Floats whole = _mm_floor_ps(place), fraction = place - whole;
    const Floats magnitude = sqrt(g.squaredMagnitude());
    const Floats hasNoAngle = isNaN(place);  // such a pixel gives nothing, to the first bins

    // Opposite gradients share their bins, so a full turn passes each bin twice.
    Vec<s32> lower = truncateToInt(without(whole, hasNoAngle));
    // The whole part runs from -1 to 2 * binCount - 1, so one addition or one subtraction is
    // enough to bring it into range. With nine bins, 15 becomes 6.
    lower += less(lower, zeros<s32>()) & binCount_;
    lower -= greaterOrEqual(lower, binCount_) & binCount_;
    // The bin after the last is bin 0, as orientations wrap at half a turn.
    const Vec<s32> next = lower + splat<s32>(1), upper = without(next, equal(next, binCount_));

    // Both bin numbers stay below mostBins, so each fits its 16 bits; accumulate() splits them the
    // same way and uses them as array indices without a check.
    store(votes.bins, bitCast<u32>(lower | upper << 16), count);
    // The two shares add up to the magnitude. Clearing the lanes without an angle matters beyond
    // the pixel itself: one NaN would reach the norm of its block, and through it each value of
    // that block.
    store(votes.lower, without((splat<f32>(1) - fraction) * magnitude, hasNoAngle), count);
    store(votes.upper, without(fraction * magnitude, hasNoAngle), count);
  }

 private:
  Vec<s32> binCount_;
  Floats binsPerRadian_;
};

/// A run of neighbours: pixels in memory, or the border's constant, which does not advance.
template <class T>
struct Run {
  const T* data;
  // Zero for the constant, so that from() returns the same address for each x; `data` must then
  // hold the border pixel repeated for a whole group.
  Index elementsPerPixel;

  Run from(Index x) const { return {data + x * elementsPerPixel, elementsPerPixel}; }
};

/// after - before for a group of pixels, one vector for each channel.
template <int channels, class T, class Count>
ZUB_INLINE Vecs<f32, channels> differences(Run<T> before, Run<T> after, Count pixels) {
  Vecs<f32, channels> result;
  unrolled<channels>([&](int i) {
    const int first = i * lanesOf<f32>;
    // What remains of the group from this vector on. In a partial group it can be zero or
    // negative: one pixel of three channels gives 3, -1 and -5.
    const auto count = pixels * channels - first;
    // Elements become floats before the subtraction, so unsigned pixels can give negative
    // differences.
    result[i] = loadAs<f32>(after.data + first, count) - loadAs<f32>(before.data + first, count);
  });
  // Subtracting while the channels are still interleaved needs one deinterleave for the result
  // instead of one for each operand.
  return deinterleave(result);
}

// Votes for one stretch of a row, whose four neighbour runs are already resolved, so the loop
// itself has no border cases. Of several channels, each pixel uses the gradient of the one with
// the largest magnitude.
template <int channels, class T>
[[gnu::noinline]] void voteRun(Index width, Run<T> left, Run<T> right, Run<T> up, Run<T> down,
                               Votes votes, const BinSplit split) {
  forEachGroup<pixelsAtOnce>(width, [&](Index x, auto count) {
    const auto dx = differences<channels>(left.from(x), right.from(x), count);
    const auto dy = differences<channels>(up.from(x), down.from(x), count);
    Gradient steepest{dx[0], dy[0]};
    unrolled<channels - 1>([&](int i) {
      const Gradient other{dx[i + 1], dy[i + 1]};
      // Squared magnitudes order the channels as well as magnitudes would, without a root. A tie
      // keeps the earlier channel.
      const Floats steeper = greater(other.squaredMagnitude(), steepest.squaredMagnitude());
      steepest = {select(steeper, other.dx, steepest.dx), select(steeper, other.dy, steepest.dy)};
    });
    split(steepest, votes.from(x), count);
  });
}

// Fills the vote planes row by row. `size` is the trimmed region, and its width is also the row
// length of the planes, which describeWindows() relies on.
template <class T, class Layout>
void owniHOGGradient(Source<T> src, Size size, ZubBorderType border, const T* borderValue,
                     Votes votes, int binCount) {
  constexpr int channels = Layout::channels;
  const Pattern<T> constant = patternOf<Layout>(borderValue);
  const ZubBorderType mode = borderModeOf(border);
  // The run that starts at (x, y), which may lie beyond `side`.
  const auto beyond = [&](ZubBorderType side, Index x, Index y) -> Run<T> {
    // Testing only the start of a run is enough: runs above and below share one y, the edge
    // columns are runs of one pixel, and the neighbours of the middle run stay inside the row.
    const bool outside = x < 0 || x >= size.width || y < 0 || y >= size.height;
    if (outside && !liesInMemory(border, side)) {
      // The constant has no source pixel, so it must return before the coordinates are mapped.
      if (mode == zubBorderConstant) return {constant.elements, 0};
      x = borderIndex(mode, x, size.width);
      y = borderIndex(mode, y, size.height);
    }
    return {src.row(y) + x * channels, channels};
  };

  const BinSplit split(binCount);
  const auto vote = [&](Index x, Index y, Index width) {
    voteRun<channels>(width, beyond(zubBorderInMemLeft, x - 1, y),
                      beyond(zubBorderInMemRight, x + 1, y), beyond(zubBorderInMemTop, x, y - 1),
                      beyond(zubBorderInMemBottom, x, y + 1), votes.from(y * size.width + x),
                      split);
  };
  // Only the first and last columns can have a left or right neighbour outside. The region is at
  // least one block wide, so at least 4 pixels, which keeps the two columns apart and the middle
  // width positive.
  for (Index y = 0; y < size.height; ++y) {
    vote(0, y, 1);
    vote(1, y, size.width - 2);
    vote(size.width - 1, y, 1);
  }
}

/// The largest part of a region that whole block strides cover.
Size trimmed(Size roi, const ZubHOGConfig& config) {
  // With blocks of 16 and a stride of 8, a width of 70 holds 7 blocks and is cut to 16 + 6 * 8 =
  // 64. A region that holds the window still holds it afterwards, because the window is itself a
  // whole number of strides beyond a block.
  const Size blocks = blocksIn(roi, config);
  return {config.blockSize + (blocks.width - 1) * config.blockStride,
          config.blockSize + (blocks.height - 1) * config.blockStride};
}

// Descriptors are packed: a location whose window does not fit is skipped without moving `dst`, so
// later ones close up and the call still succeeds. Null locations mean one window at the origin.
void describeWindows(f32* dst, Votes votes, Size size, const ZubRoiPoint* locations, int count,
                     const ZubHOGSpec* spec) {
  const Header header = headerOf(spec);
  for (int i = 0; i < count; ++i) {
    const Point at = locations ? Point(locations[i]) : Point();
    // This must come before the size test, where a negative offset would make the remaining region
    // look larger.
    if (at.x < 0 || at.y < 0) continue;
    if (!holdsWindow({size.width - at.x, size.height - at.y}, header.config)) continue;
    owniHOGWindow_32f(dst, votes.from(at.y * size.width + at.x), size.width, spec);
    dst += header.descriptorLength;
  }
}

template <class T, class Layout>
ZubResult owniHOGCompute_32f(Source<T> src, Size roi, const ZubRoiPoint* locations, int count,
                             f32* dst, const ZubHOGSpec* spec, ZubBorderType border,
                             const T* borderValue, u8* buffer) {
  if (anyNull(spec, src, dst, buffer, borderValue)) return zubErrNullPtr;
  // The header may be read only after this check has found the identifier.
  if (!isRecord(spec)) return zubErrSpecMismatch;
  if (anyStepBelow(1, src)) return zubErrStep;
  if (anyStepMisaligned(src)) return zubErrStepAlign;
  const ZubHOGConfig config = headerOf(spec).config;
  if (!holdsWindow(roi, config)) return zubErrSize;
  if (count < 1) return zubErrBadArgument;
  if (!locations && count != 1) return zubErrNullPtr;
  if (!isFilterBorder(border)) return zubErrBorder;

  // The votes of the whole region are made once, before any window is described, so overlapping
  // windows share them.
  const Size size = trimmed(roi, config);
  const Index pixels = size.width * size.height;
  Arena arena(buffer, Votes::bytesFor(roi));  // which has no slack for alignment
  // Each plane holds 4 bytes a pixel, 12 in all. The trimmed region is never larger than `roi`,
  // for which the buffer was measured.
  const Votes votes{arena.take<u32>(pixels, 1), arena.take<f32>(pixels, 1),
                    arena.take<f32>(pixels, 1)};
  owniHOGGradient<T, Layout>(src, size, border, borderValue, votes, config.binCount);
  describeWindows(dst, votes, size, locations, count, spec);
  return zubOk;
}

}  // namespace
}  // namespace zub::hog

using namespace zub;

#define ZUB_HOG(name, T, Layout)                                                                   \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize,                        \
                            const ZubRoiPoint* pLocations, int locationCount, f32* pDst,           \
                            const ZubHOGSpec* pSpec, ZubBorderType border,                         \
                            ZUB_VALUE(T, Layout) borderValue, u8* pBuffer) {                       \
    return hog::owniHOGCompute_32f<T, Layout>({pSrc, srcStep}, roiSize, pLocations, locationCount, \
                                              pDst, pSpec, border, valuesOf(borderValue),          \
                                              pBuffer);                                            \
  }

ZUB_HOG(zubiHOG_8u32f_C1R, u8, C1)
ZUB_HOG(zubiHOG_8u32f_C3R, u8, C3)
ZUB_HOG(zubiHOG_16u32f_C1R, u16, C1)
ZUB_HOG(zubiHOG_16u32f_C3R, u16, C3)
ZUB_HOG(zubiHOG_16s32f_C1R, s16, C1)
ZUB_HOG(zubiHOG_16s32f_C3R, s16, C3)
ZUB_HOG(zubiHOG_32f_C1R, f32, C1)
ZUB_HOG(zubiHOG_32f_C3R, f32, C3)
