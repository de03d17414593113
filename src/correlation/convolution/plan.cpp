/*
 * Turns two operand sizes, an element type and an algorithm choice into a filled plan. The shape
 * and the areas of kernel and output decide the route, and the route decides how the buffer is
 * sized. Direct routes need only a data part, while frequency routes first choose tile orders and
 * then ask the transform for its sizes. Each step reads fields that earlier ones wrote, so the
 * order in `makePlan` matters.
 */
#include "correlation/convolution/plan.hpp"

#include "zubip/filter.h"
#include "zubip/fourier.h"

namespace zub::convolution {
namespace {

constexpr Thresholds thresholdsOf(ZubDataType type) {
  if (type == zubType8u) return {4897, 361, 121};
  if (type == zubType16s) return {4425, 400, 144};
  return {2961, 225, 144};
}

/// The least kernel area at which the automatic full shape takes the frequency route.
constexpr Index leastFrequencyKernel = 121;
/// Tiles are doubled once more while they are below this and below the output.
constexpr int doublingOrderLimit = 8;
/// The full shape transforms one tile when the image is at most this many kernel areas.
constexpr Index singleTileAreas = 7;

CheckedSize aligned(CheckedSize bytes) { return bytes.roundedUp(64); }

// The least order, never under 1, whose power of two holds the extent: 5 gives 3, and both 1 and 2
// give 1.
int orderAtLeast(Index extent) {
  int order = 1;
  while ((Index{1} << order) < extent && order < 62) ++order;
  return order;
}

// Reads the shape through `plan.valid()`, so the route must already hold a value of the right
// shape. For 8u with algorithm 0, a 19x19 kernel (361) is no longer direct; a 10x12 output (120)
// then takes validLargeKernel and an 11x11 one (121) the frequency route.
Route routeOf(const Plan& plan, ZubDataType type, int algorithm) {
  const Thresholds t = thresholdsOf(type);
  const Index kernelArea = plan.kernel.width * plan.kernel.height;
  const Index dstArea = plan.dst.width * plan.dst.height;
  if (!plan.valid()) {
    const bool frequency = algorithm == 2 || (algorithm == 0 && dstArea >= t.fullOutput &&
                                              kernelArea >= leastFrequencyKernel);
    return frequency ? Route::fullFrequency : Route::fullDirect;
  }
  if (algorithm == 1 || (algorithm == 0 && kernelArea < t.validKernel)) return Route::validDirect;
  if (algorithm == 0 && dstArea < t.validOutput) return Route::validLargeKernel;
  return Route::validFrequency;
}

void chooseTiles(Plan& plan) {
  const auto axis = [&](Index k, Index d, int& order, Index& tile, Index& block) {
    // A kernel extent of 11 asks for 22, so order 5; with an output of 100 it is doubled once to
    // 64, which leaves a block of 54. Block plus kernel less one equals the tile, so a block's
    // full convolution fits without wrapping round.
    order = orderAtLeast(2 * k);
    if (order < doublingOrderLimit && (Index{1} << order) < d) ++order;
    tile = Index{1} << order;
    block = tile - k + 1;
  };
  axis(plan.kernel.width, plan.dst.width, plan.orderX, plan.tile.width, plan.block.width);
  axis(plan.kernel.height, plan.dst.height, plan.orderY, plan.tile.height, plan.block.height);
  const Index kernelArea = plan.kernel.width * plan.kernel.height;
  if (plan.route == Route::fullFrequency &&
      plan.image.width * plan.image.height <= singleTileAreas * kernelArea) {
    // The tile covers the whole output here, so nothing wraps and one block is enough.
    plan.orderX = orderAtLeast(plan.dst.width);
    plan.orderY = orderAtLeast(plan.dst.height);
    plan.tile = {Index{1} << plan.orderX, Index{1} << plan.orderY};
    plan.block = plan.dst;
  }
}

ZubResult sizeTransform(Plan& plan, int channels) {
  // Keeps each tile side within an int.
  if (plan.orderX > 30 || plan.orderY > 30) return zubErrTooBig;
  int spec = 0, init = 0, work = 0;
  const ZubResult status =
      zubiFFTGetSize_R_32f(plan.orderX, plan.orderY, zubFftDivInverseByN, 0, &spec, &init, &work);
  if (status != zubOk) return status;
  const CheckedSize tiles = CheckedSize(8) * channels * plan.tile.width * plan.tile.height;
  if (!tiles.fits<int>()) return zubErrTooBig;
  plan.specSize = aligned(spec).value();
  plan.initSize = aligned(init).value();
  plan.workSize = aligned(work).value();
  plan.dataSize = aligned(tiles).value();
  return zubOk;
}

/// The general filter's record and buffer for the whole kernel over the whole output.
ZubResult filterParts(const Plan& plan, ZubDataType type, CheckedSize& bytes) {
  const auto roi = [](Size s) { return ZubRoiSize{int(s.width), int(s.height)}; };
  int spec = 0, buffer = 0;
  const ZubResult status =
      zubiFilterBorderGetSize(roi(plan.kernel), roi(plan.dst), type, zubType32f, 1, &spec, &buffer);
  if (status != zubOk) return status;
  bytes = CheckedSize(spec) + buffer;
  return zubOk;
}

ZubResult sizeDirect(Plan& plan, ZubDataType type, int channels) {
  const CheckedSize row = CheckedSize(4) * channels * plan.dst.width;
  const CheckedSize kernelArea = CheckedSize(plan.kernel.width) * plan.kernel.height;
  CheckedSize bytes = aligned(row);
  if (type == zubType32f) bytes = 0;
  if (channels == 1 && plan.route == Route::validDirect) {
    if (type == zubType8u) {
      // The pair table takes (width + 1) / 2 records of 16 bytes per kernel row, so 16 bytes per
      // tap always suffice: a 5x3 kernel uses 144 of 240.
      bytes = row + kernelArea * 16;
    } else {
      CheckedSize filter;
      if (const ZubResult status = filterParts(plan, type, filter); status != zubOk) return status;
      bytes = aligned(kernelArea * 4) + CheckedSize(4) * plan.kernel.width + filter;
    }
  }
  if (channels == 1 && type == zubType32f && plan.route == Route::validLargeKernel) {
    CheckedSize filter;
    if (const ZubResult status = filterParts(plan, type, filter); status != zubOk) return status;
    bytes = aligned(row) * plan.dst.height + CheckedSize(4) * plan.kernel.width + filter;
  }
  // The spare bytes count towards the limit but stay out of `dataSize`; the direct sums use up to
  // 15 of them to align their start.
  if (!(bytes + spareBytes).fits<int>()) return zubErrTooBig;
  plan.dataSize = bytes.value();
  return zubOk;
}

}  // namespace

ZubResult makePlan(Size first, Size second, ZubDataType type, int channels, ZubAlgType algType,
                   Plan& plan) {
  plan = {};
  const bool valid = shapeOf(algType) == shapeValid;
  // The full shape compares widths only, so its kernel may be taller than its image. Valid
  // operands of 5x3 and 4x9 are swapped for height, then fail on width, 4 against 5.
  plan.swapped = first.width < second.width || (valid && first.height < second.height);
  plan.image = plan.swapped ? second : first;
  plan.kernel = plan.swapped ? first : second;
  if (valid && (plan.image.width < plan.kernel.width || plan.image.height < plan.kernel.height))
    return zubErrSize;
  plan.dst = valid ? Size{plan.image.width - plan.kernel.width + 1,
                          plan.image.height - plan.kernel.height + 1}
                   : Size{first.width + second.width - 1, first.height + second.height - 1};
  if (!CheckedSize(plan.dst.width).fits<int>() || !CheckedSize(plan.dst.height).fits<int>())
    return zubErrTooBig;
  // A provisional route that only carries the shape into `routeOf`.
  plan.route = valid ? Route::validDirect : Route::fullDirect;
  plan.route = routeOf(plan, type, algorithmOf(algType));
  if (!plan.frequency()) return sizeDirect(plan, type, channels);
  chooseTiles(plan);
  const ZubResult status = sizeTransform(plan, channels);
  if (status != zubOk) return status;
  // Parts that fit one by one can still exceed an int together.
  return (CheckedSize(plan.bufferBytes()) + spareBytes).fits<int>() ? zubOk : zubErrTooBig;
}

}  // namespace zub::convolution
