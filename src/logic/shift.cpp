#include "arith/checks.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "frame/copy.hpp"
#include "frame/fill.hpp"
#include "zubip/logic.h"

namespace zub::logic {
namespace {

enum class Towards { left, right };

/// The vector shifts take their count as 64 bits, so a count at or above the width of a lane gives
/// 0, or the sign of a signed lane shifted right, whatever its 32 bits are. Bytes are shifted as
/// 16-bit lanes, and the caller masks off the bits that cross from one byte into the other.
template <Towards direction, class T>
ZUB_INLINE Vec<T> shifted(Vec<T> v, ShiftCount count) {
  if constexpr (sizeof(T) == 1)
    return bitCast<T>(shifted<direction>(bitCast<u16>(v), count));
  else if constexpr (direction == Towards::left)
    return v << count;
  else
    return v >> count;  // arithmetic for 16s and 32s
}

/// The bits of a byte that a shift by `count` leaves in it.
template <Towards direction>
constexpr u8 byteMask(u32 count) {
  if (count >= 8) return 0;
  return direction == Towards::left ? u8(0xFF << count) : u8(0xFF >> count);
}

/// Shifts each of `groups` sets of channels by its own count. With more than one group, or with
/// bytes, each count comes with a pattern operand that selects the bits of its channels; one
/// group of wider lanes needs none.
template <Towards direction, class T, int groups>
struct ShiftBy {
  static constexpr bool streams = true;

  u32 counts[groups];

  ZUB_INLINE Vec<T> operator()(Vec<T> v) const {
    static_assert(groups == 1);
    return shifted<direction>(v, ShiftCount(int(counts[0])));
  }

  template <class... Masks>
  ZUB_INLINE Vec<T> operator()(Vec<T> v, Masks... masks) const {
    static_assert(sizeof...(Masks) == groups);
    Vec<T> result = zeros<T>();
    int group = 0;
    ((result = result | (shifted<direction>(v, ShiftCount(int(counts[group++]))) & masks)), ...);
    return result;
  }
};

/// The bits that the shift of `channel` by its count may leave set, in a pattern of the layout;
/// a negative `channel` stands for all of them.
template <Towards direction, class Layout, class T>
Pattern<T> channelMask(const u32* counts, int channel) {
  T masks[Layout::colours];
  for (int c = 0; c < Layout::colours; ++c) {
    const T kept = sizeof(T) == 1 ? T(byteMask<direction>(counts[c])) : T(~T{0});
    masks[c] = c == channel || channel < 0 ? kept : T{0};
  }
  return patternOf<Layout>(masks);
}

/// Shifts every colour by one count. `size` counts the pixels of the layout.
template <Towards direction, class Layout, class T>
ZubResult shiftUniformly(Source<T> src, u32 count, Image<T> dst, Size size) {
  const ShiftBy<direction, T, 1> kernel = {{count}};
  if constexpr (sizeof(T) == 1) {
    const u32 counts[] = {count, count, count, count};
    return mapPixels<Layout>(size, dst, kernel, src, channelMask<direction, Layout, T>(counts, -1));
  } else {
    return mapPixels<Layout>(size, dst, kernel, src);
  }
}

template <Towards direction, class Layout, class T>
ZubResult shiftChannels(Source<T> src, const u32* counts, Image<T> dst, Size roi) {
  constexpr int colours = Layout::colours;
  ShiftBy<direction, T, colours> kernel;
  std::copy(counts, counts + colours, kernel.counts);
  if constexpr (colours == 3) {
    return mapPixels<Layout>(roi, dst, kernel, src, channelMask<direction, Layout, T>(counts, 0),
                             channelMask<direction, Layout, T>(counts, 1),
                             channelMask<direction, Layout, T>(counts, 2));
  } else {
    return mapPixels<Layout>(roi, dst, kernel, src, channelMask<direction, Layout, T>(counts, 0),
                             channelMask<direction, Layout, T>(counts, 1),
                             channelMask<direction, Layout, T>(counts, 2),
                             channelMask<direction, Layout, T>(counts, 3));
  }
}

/// Counts that need no shifting become a copy or a fill, and counts that agree on every channel
/// shift the pixels as one long row.
template <Towards direction, class T, class Layout>
ZubResult shiftBits(Source<T> src, const u32* countsAt, Image<T> dst, Size roi) {
  if (const ZubResult error = arith::checkPointersStepsSize(roi, src, countsAt, dst)) return error;
  u32 counts[Layout::colours];
  for (int c = 0; c < Layout::colours; ++c) counts[c] = loadElement(countsAt + c);

  // Only an arithmetic shift keeps anything of an element shifted by its width or more.
  constexpr bool clears = direction == Towards::left || std::is_unsigned_v<T>;
  const bool allCleared =
      clears && std::all_of(counts, counts + Layout::colours, [](u32 c) { return c >= bitsOf<T>; });
  if (allCleared) return fillUniformly<Layout>(T{0}, dst, roi);

  const bool allEqual =
      std::all_of(counts, counts + Layout::colours, [&](u32 c) { return c == counts[0]; });
  if (allEqual && counts[0] == 0) {
    if (src.data == dst.data && src.step == dst.step) return zubOk;
    return copyPixels<Layout>(src, dst, roi);
  }
  if (!allEqual) {
    if constexpr (Layout::colours > 1)
      return shiftChannels<direction, Layout>(src, counts, dst, roi);
  }
  if constexpr (Layout::keepsAlpha) {
    return shiftUniformly<direction, Layout>(src, counts[0], dst, roi);
  } else {
    const Size elements = {roi.width * Layout::channels, roi.height};
    return shiftUniformly<direction, C1>(src, counts[0], dst, elements);
  }
}

template <class T, class Layout>
ZubResult shiftLeft(Source<T> src, const u32* counts, Image<T> dst, Size roi) {
  return shiftBits<Towards::left, T, Layout>(src, counts, dst, roi);
}

template <class T, class Layout>
ZubResult shiftRight(Source<T> src, const u32* counts, Image<T> dst, Size roi) {
  return shiftBits<Towards::right, T, Layout>(src, counts, dst, roi);
}

}  // namespace
}  // namespace zub::logic

using namespace zub;
using namespace zub::logic;

/// body(src, counts, dst, roi): the counts are 32-bit whatever the element type.
#define ZUB_SHIFT(name, body, T, Layout)                                                     \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZUB_VALUE(zub::u32, Layout) value,   \
                            T* pDst, int dstStep, ZubRoiSize roiSize) {                      \
    return body<T, Layout>({pSrc, srcStep}, zub::valuesOf(value), {pDst, dstStep}, roiSize); \
  }

#define ZUB_SHIFT_IN_PLACE(name, body, T, Layout)                                              \
  extern "C" ZubResult name(ZUB_VALUE(zub::u32, Layout) value, T* pSrcDst, int srcDstStep,     \
                            ZubRoiSize roiSize) {                                              \
    return body<T, Layout>({pSrcDst, srcDstStep}, zub::valuesOf(value), {pSrcDst, srcDstStep}, \
                           roiSize);                                                           \
  }

ZUB_SHIFT(zubiLShiftC_8u_C1R, shiftLeft, u8, C1)
ZUB_SHIFT(zubiLShiftC_8u_C3R, shiftLeft, u8, C3)
ZUB_SHIFT(zubiLShiftC_8u_C4R, shiftLeft, u8, C4)
ZUB_SHIFT(zubiLShiftC_8u_AC4R, shiftLeft, u8, AC4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_8u_C1IR, shiftLeft, u8, C1)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_8u_C3IR, shiftLeft, u8, C3)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_8u_C4IR, shiftLeft, u8, C4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_8u_AC4IR, shiftLeft, u8, AC4)
ZUB_SHIFT(zubiLShiftC_16u_C1R, shiftLeft, u16, C1)
ZUB_SHIFT(zubiLShiftC_16u_C3R, shiftLeft, u16, C3)
ZUB_SHIFT(zubiLShiftC_16u_C4R, shiftLeft, u16, C4)
ZUB_SHIFT(zubiLShiftC_16u_AC4R, shiftLeft, u16, AC4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_16u_C1IR, shiftLeft, u16, C1)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_16u_C3IR, shiftLeft, u16, C3)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_16u_C4IR, shiftLeft, u16, C4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_16u_AC4IR, shiftLeft, u16, AC4)
ZUB_SHIFT(zubiLShiftC_32s_C1R, shiftLeft, s32, C1)
ZUB_SHIFT(zubiLShiftC_32s_C3R, shiftLeft, s32, C3)
ZUB_SHIFT(zubiLShiftC_32s_C4R, shiftLeft, s32, C4)
ZUB_SHIFT(zubiLShiftC_32s_AC4R, shiftLeft, s32, AC4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_32s_C1IR, shiftLeft, s32, C1)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_32s_C3IR, shiftLeft, s32, C3)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_32s_C4IR, shiftLeft, s32, C4)
ZUB_SHIFT_IN_PLACE(zubiLShiftC_32s_AC4IR, shiftLeft, s32, AC4)

ZUB_SHIFT(zubiRShiftC_8u_C1R, shiftRight, u8, C1)
ZUB_SHIFT(zubiRShiftC_8u_C3R, shiftRight, u8, C3)
ZUB_SHIFT(zubiRShiftC_8u_C4R, shiftRight, u8, C4)
ZUB_SHIFT(zubiRShiftC_8u_AC4R, shiftRight, u8, AC4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_8u_C1IR, shiftRight, u8, C1)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_8u_C3IR, shiftRight, u8, C3)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_8u_C4IR, shiftRight, u8, C4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_8u_AC4IR, shiftRight, u8, AC4)
ZUB_SHIFT(zubiRShiftC_16u_C1R, shiftRight, u16, C1)
ZUB_SHIFT(zubiRShiftC_16u_C3R, shiftRight, u16, C3)
ZUB_SHIFT(zubiRShiftC_16u_C4R, shiftRight, u16, C4)
ZUB_SHIFT(zubiRShiftC_16u_AC4R, shiftRight, u16, AC4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16u_C1IR, shiftRight, u16, C1)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16u_C3IR, shiftRight, u16, C3)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16u_C4IR, shiftRight, u16, C4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16u_AC4IR, shiftRight, u16, AC4)
ZUB_SHIFT(zubiRShiftC_16s_C1R, shiftRight, s16, C1)
ZUB_SHIFT(zubiRShiftC_16s_C3R, shiftRight, s16, C3)
ZUB_SHIFT(zubiRShiftC_16s_C4R, shiftRight, s16, C4)
ZUB_SHIFT(zubiRShiftC_16s_AC4R, shiftRight, s16, AC4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16s_C1IR, shiftRight, s16, C1)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16s_C3IR, shiftRight, s16, C3)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16s_C4IR, shiftRight, s16, C4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_16s_AC4IR, shiftRight, s16, AC4)
ZUB_SHIFT(zubiRShiftC_32s_C1R, shiftRight, s32, C1)
ZUB_SHIFT(zubiRShiftC_32s_C3R, shiftRight, s32, C3)
ZUB_SHIFT(zubiRShiftC_32s_C4R, shiftRight, s32, C4)
ZUB_SHIFT(zubiRShiftC_32s_AC4R, shiftRight, s32, AC4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_32s_C1IR, shiftRight, s32, C1)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_32s_C3IR, shiftRight, s32, C3)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_32s_C4IR, shiftRight, s32, C4)
ZUB_SHIFT_IN_PLACE(zubiRShiftC_32s_AC4IR, shiftRight, s32, AC4)
