// The window-filter resize. Each destination row is first combined from source rows and rounded to
// bytes, then resampled along its length.
#include "resize/window_filter.hpp"

#include <algorithm>

#include "core/checks.hpp"
#include "frame/copy.hpp"
#include "resize/fixed_passes.hpp"

namespace zub::resize {
namespace {

using Axis = ZubResizeFilterAxis;

/// The filter type is added to it.
constexpr u32 windowFilterId = 0x4B617378;

/// Where a destination pixel lies in the periodic mapping of an axis.
class Cursor {
 public:
  // The division comes first, to count whole periods. For 5 source to 2 destination pixels,
  // position 5 is phase 1 and its period starts at 5 / 2 * 5 = 10. The radius is taken off once
  // here, so that adding a centre gives the first tap.
  Cursor(const Axis& axis, const s16* weights, Index position)
      : axis_(axis),
        weights_(weights),
        phase_(position % axis.dstReduced),
        periodStart_(position / axis.dstReduced * axis.srcReduced - axis.radius) {}

  // May be negative, and the taps may run past the source. The vertical pass clamps its rows and
  // the horizontal pass relies on filled margins.
  Index firstTap() const { return periodStart_ + axis_.centre[phase_]; }
  // Phases lie paddedTaps() apart, even for the vertical pass, which reads only the first taps()
  // of them.
  const s16* weights() const { return weights_ + phase_ * axis_.paddedTaps(); }

  // Steps to the next position without a division; it must be called exactly once for each pixel.
  void advance() {
    if (++phase_ < axis_.dstReduced) return;
    phase_ = 0;
    periodStart_ += axis_.srcReduced;
  }

 private:
  const Axis axis_;  // a copy, which no store of bytes can alias
  const s16* weights_;
  Index phase_, periodStart_;
};

/// Makes destination row y, as wide as the source. Rows beyond the source repeat its edge.
[[gnu::flatten]] void owniResizeFilterVertical(Source<u8> src, const Axis& axis, Index y, u8* dst,
                                               Index width) {
  const Cursor cursor(axis, axis.weights, y);
  const Index top = cursor.firstTap(), taps = axis.taps(), lastRow = axis.srcLen - 1;
  const s16* const weights = cursor.weights();
  const auto row = [&](Index tap) { return src.row(std::clamp<Index>(top + tap, 0, lastRow)); };

  constexpr int vectors = 2;
  forEachGroup<vectors * vectorBytes>(width, [&](Index first, auto count) {
    Vecs<s32, 4 * vectors> sums = {};
    // Taps go in pairs: two rows are interleaved byte by byte, so that mulAddPairs() yields a * w0
    // + b * w1 for each pixel in 32 bits.
    for (Index tap = 0; tap < taps; tap += 2) {
      const auto upper = loadVecs<vectors>(row(tap) + first, count);
      const auto lower = loadVecs<vectors>(row(tap + 1) + first, count);
      const Vec<s16> w = splatPair(weights + tap);
      // Each source vector gives two zipped halves, and each half two sums, in pixel order. With i
      // = 3 this is the upper half of vector 1, whose sums 6 and 7 hold pixels 24 to 31. The
      // narrowing below depends on that order.
      unrolled<2 * vectors>([&](auto i) {
        const Vec<u8> a = upper[i / 2], b = lower[i / 2];
        const Vec<u8> pairs = i % 2 ? zipHigh(a, b) : zipLow(a, b);
        sums[2 * i] += mulAddPairs(bitCast<s16>(widenLow(pairs)), w);
        sums[2 * i + 1] += mulAddPairs(bitCast<s16>(widenHigh(pairs)), w);
      });
    }
    Vecs<u8, vectors> bytes;
    unrolled<vectors>([&](auto i) {
      // Saturation is needed because a kernel with negative weights can push a sum below 0 or
      // above 255.
      bytes[i] = narrowSaturated<u8>(descaled<q9Bits>(sums[4 * i], sums[4 * i + 1]),
                                     descaled<q9Bits>(sums[4 * i + 2], sums[4 * i + 3]));
    });
    store(dst + first, bytes, count);
  });
}

/// The pixels from `begin` to `end` with one set of weights. `vectors` is the number of vectors
/// that a phase's weights fill, or 0 if it is known only at run time.
template <int vectors>
[[gnu::flatten]] void filterColumns(const u8* row, const Axis& axis, const s16* weights,
                                    Index begin, Index end, u8* dst) {
  constexpr int lanes = lanesOf<s16>;
  // With a fixed vector count the tap loop has a constant length. The whole padded width is read
  // in either case, so the row needs its margins.
  const Index taps = vectors ? vectors * lanes : axis.paddedTaps();
  Cursor cursor(axis, weights, begin);
  // Sums one pixel into four partial lanes and moves the cursor on, so the calls must follow the
  // order of the pixels.
  const auto nextPixel = [&] {
    const u8* const window = row + cursor.firstTap();
    Vec<s32> sum = zeros<s32>();
    for (Index tap = 0; tap < taps; tap += lanes) {
      sum += mulAddPairs(loadAs<s16>(window + tap), load(cursor.weights() + tap));
    }
    cursor.advance();
    return sum;
  };
  forEachGroup<lanes>(end - begin, [&](Index first, auto count) {
    Vec<s32> parts[lanes];
    // In a short group, lanes past the end stay zero and do not call nextPixel(). With a count of
    // 3, lane 3 maps back to member 2, so the cursor stops after three pixels.
    unrolled<lanes>(
        [&](auto i) { parts[i] = memberOf(0, i, count) == i ? nextPixel() : zeros<s32>(); });
    // Each call of laneSums() folds four pixels' partial sums into one vector, so two calls make
    // the eight pixels.
    const Vec<s16> words = descaled<q9Bits>(laneSums(parts), laneSums(parts + 4));
    if constexpr (isOneOf<decltype(count), Whole>)
      storeFirst<lanes>(dst + begin + first, narrowSaturated<u8>(words, words));
    else
      store(dst + begin + first, narrowSaturated<u8>(words, words), count);
  });
}

/// The columns before and after a row that the padded windows reach.
Index leftMargin(const Axis& axis) { return axis.radius + 1; }
// A window starts `radius` before its centre and is paddedTaps() long, so from a centre of at most
// srcLen it ends within this margin. With radius 3 and 8 padded taps that is 5 bytes.
Index rightMargin(const Axis& axis) { return axis.paddedTaps() - axis.radius; }

/// Fills the margins of the work row, and resamples it.
void owniResizeFilterHorizontal(u8* row, const Axis& axis, u8* dst, Index width) {
  // `row` points at pixel 0, with the left margin in front of it in the same allocation. Repeating
  // the edge pixels matches the clamped rows of the vertical pass.
  std::memset(row - leftMargin(axis), row[0], leftMargin(axis));
  std::memset(row + axis.srcLen, row[axis.srcLen - 1], rightMargin(axis));

  const Index vectors = axis.paddedTaps() / lanesOf<s16>;
  const auto filter = vectors == 1   ? filterColumns<1>
                      : vectors == 2 ? filterColumns<2>
                                     : filterColumns<0>;
  // The first coarseLen pixels use the coarse weights and the rest the normal ones. The limit
  // keeps a narrower destination from being overrun; the second call then has nothing to do. Its
  // cursor starts at `coarse`, so the phases carry on.
  const Index coarse = std::min(axis.coarseLen, width);
  filter(row, axis, axis.coarseWeights, 0, coarse, dst);
  filter(row, axis, axis.weights, coarse, width, dst);
}

// init() hands exactly this many bytes to its arena, so whatever it takes there must stay covered
// by this sum.
CheckedSize stateBytes(const Axis& x, const Axis& y) {
  const auto padded = [](const Axis& axis) {
    return roundUp(axis.srcLen + 2 * axis.radius + 2, 16);
  };
  const auto tables = [](const Axis& axis) {
    // The division by 16 is a whole one, done before the multiplication by 32. For radius 3, 43 /
    // 16 is 2, which gives 704 + 64 = 768 bytes a phase.
    const CheckedSize phases = axis.dstReduced;
    return phases * 704 + phases * (8 * axis.radius + 19) / 16 * 32;
  };
  const CheckedSize row = roundUp(x.srcLen, 16);
  return (row + padded(x)) * y.dstLen + row * padded(y) + tables(x) + tables(y) + 400;
}

ZubResult getSize(Size src, Size dst, ZubResizeFilterType filter, int* size) {
  // Sizes are judged before the filter, and the filter before the pointer, so a call with several
  // faults reports the first in this order.
  if (isEmpty(src) || isEmpty(dst)) return zubErrSize;
  if (filter != zubResizeFilterHann && filter != zubResizeFilterLanczos) return zubErrMode;
  if (isNull(size)) return zubErrNullPtr;
  return reportSize(stateBytes({src.width, dst.width}, {src.height, dst.height}), size);
}

ZubResult init(void* block, Size src, Size dst, ZubResizeFilterType filter) {
  if (isNull(block)) return zubErrNullPtr;
  int size = 0;
  // Repeats the checks of the size query and gives the arena its limit. The caller's block must be
  // at least this large.
  if (const ZubResult status = getSize(src, dst, filter, &size)) return status;

  Arena arena(block, size);
  // The state must be taken first: resizeByWindow() finds it again by aligning the block's address
  // in the same way.
  auto& state = *arena.take<ZubResizeFilterState>(1, alignof(ZubResizeFilterState));
  // The vertical axis comes first in this list, so heights precede widths.
  state = {{src.height, dst.height}, {src.width, dst.width}, windowFilterId + filter, nullptr};
  owniResizeFilterCoef(state.axisY, filter, arena);
  owniResizeFilterCoef(state.axisX, filter, arena);
  // Only the horizontal axis gets this second set, since the vertical pass works with a single set
  // of weights.
  owniResizeFilterCoefQ8(state.axisX, filter, arena);
  const Index left = leftMargin(state.axisX);
  // Points past the left margin, so that index 0 is the first source pixel and the margin is
  // reached with negative indices.
  state.work = arena.take<u8>(left + src.width + rightMargin(state.axisX)) + left;
  return zubOk;
}

// The work row belongs to the state and is overwritten for each row when the width changes, so
// calls that run at the same time need a state each.
ZubResult resizeByWindow(Source<u8> src, Size srcSize, Image<u8> dst, Size dstSize, void* block) {
  if (anyNull(src, dst, block)) return zubErrNullPtr;
  if (src.step < 1) return zubErrStep;
  if (isEmpty(srcSize)) return zubErrSize;
  if (dst.step < 1) return zubErrStep;
  if (isEmpty(dstSize)) return zubErrSize;
  const auto& state = *reinterpret_cast<const ZubResizeFilterState*>(
      alignUp(static_cast<u8*>(block), alignof(ZubResizeFilterState)));
  // The base id is even, so clearing the lowest bit accepts it with a filter type of 0 or 1 added.
  if ((state.id & ~1u) != windowFilterId) return zubErrSpecMismatch;
  const Axis &columns = state.axisX, &rows = state.axisY;
  // The source must match exactly, because the tables and the edge handling use its lengths. The
  // destination may be smaller, which yields the top left part of the full result.
  if (srcSize != Size(columns.srcLen, rows.srcLen)) return zubErrSize;
  if (dstSize.width > columns.dstLen || dstSize.height > rows.dstLen) return zubErrSize;

  if (!columns.changes() && !rows.changes()) return copyPixels<C1>(src, dst, dstSize);
  for (Index y = 0; y < dstSize.height; ++y) {
    // With the width unchanged, the vertical pass writes straight to the destination and needs no
    // work row.
    if (!columns.changes()) {
      owniResizeFilterVertical(src, rows, y, dst.row(y), dstSize.width);
      continue;
    }
    // The work row is filled at full source width even for a narrow destination, since the right
    // margin repeats its last pixel. An unchanged height still needs the copy, because the source
    // row has no margins to write into.
    if (rows.changes())
      owniResizeFilterVertical(src, rows, y, state.work, srcSize.width);
    else
      copyElements(src.row(y), state.work, srcSize.width);
    owniResizeFilterHorizontal(state.work, columns, dst.row(y), dstSize.width);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::resize

extern "C" ZubResult zubiResizeFilterGetSize_8u_C1R(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                    ZubResizeFilterType filter, int* pSize) {
  return zub::resize::getSize(srcSize, dstSize, filter, pSize);
}

// The block may lie at any address; the state is placed at the first aligned one inside it.
extern "C" ZubResult zubiResizeFilterInit_8u_C1R(ZubResizeFilterState* pState, ZubRoiSize srcSize,
                                                 ZubRoiSize dstSize, ZubResizeFilterType filter) {
  return zub::resize::init(pState, srcSize, dstSize, filter);
}

extern "C" ZubResult zubiResizeFilter_8u_C1R(const uint8_t* pSrc, int srcStep, ZubRoiSize srcSize,
                                             uint8_t* pDst, int dstStep, ZubRoiSize dstSize,
                                             ZubResizeFilterState* pState) {
  return zub::resize::resizeByWindow({pSrc, srcStep}, srcSize, {pDst, dstStep}, dstSize, pState);
}
