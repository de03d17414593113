// Dilation and erosion of doubles by a 3 by 3 square, which reads its border from memory.
#include "core/checks.hpp"
#include "filter/rank/extremum.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

// The nine values of each window are folded with `Op`, several columns at a time. Steps are
// checked before the region's size, so a call with both wrong reports the step.
template <class Op>
ZubResult filterSquare(Source<f64> src, Image<f64> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isEmpty(roi)) return zubErrSize;
  // A source row also holds one border pixel at each end: a width of 10 needs 96 bytes here but 80
  // in the destination.
  if (anyStepBelow((roi.width + 2) * bytesOf<f64>, src)) return zubErrStepTooSmall;
  if (anyStepBelow(roi.width * bytesOf<f64>, dst)) return zubErrStepTooSmall;

  // Rounding to whole doubles cannot undercut the checks above, whose limits are multiples of 8: a
  // step of 100 becomes 96.
  src.step -= src.step % bytesOf<f64>;
  dst.step -= dst.step % bytesOf<f64>;
  const Source<f64> windows = src.from(-1, -1);
  for (Index y = 0; y < roi.height; ++y) {
    const f64* rows[3] = {windows.row(y), windows.row(y + 1), windows.row(y + 2)};
    const auto compute = [&](Index i, auto count) __attribute__((always_inline)) {
      Vec<f64> acc = load(rows[0] + i, count);
      unrolled<3>([&](auto r) {
        unrolled<3>([&](auto k) {
          // The first value already seeds `acc`, so the pair (0, 0) is skipped at compile time.
          if constexpr (r + k > 0) acc = Op{}(acc, load(rows[r] + i + k, count));
        });
      });
      return acc;
    };
    f64* const out = dst.row(y);
    const auto put = [&](Index i, Vec<f64> v, auto count) { store(out + i, v, count); };
    forEachBlock<f64>(roi.width, compute, put);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

// Keeping the larger value makes bright areas grow; the erosion below differs only in its
// operator.
extern "C" ZubResult zubiDilate3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                           int dstStep, ZubRoiSize roiSize) {
  return filterSquare<Larger>({pSrc, srcStep}, {pDst, dstStep}, roiSize);
}

extern "C" ZubResult zubiErode3x3_64f_C1R(const double* pSrc, int srcStep, double* pDst,
                                          int dstStep, ZubRoiSize roiSize) {
  return filterSquare<Smaller>({pSrc, srcStep}, {pDst, dstStep}, roiSize);
}
