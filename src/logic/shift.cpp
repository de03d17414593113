#include <cstring>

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

/// Shifts every lane by one count. Bytes come with a pattern of the bits that stay in them.
template <Towards direction, class T>
struct ShiftAll {
  static constexpr bool streams = true;

  u32 count;

  ZUB_INLINE Vec<T> operator()(Vec<T> v) const {
    return shifted<direction>(v, ShiftCount(int(count)));
  }
  ZUB_INLINE Vec<T> operator()(Vec<T> v, Vec<T> kept) const {
    return shifted<direction>(v, ShiftCount(int(count))) & kept;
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
  const ShiftAll<direction, T> kernel = {count};
  if constexpr (sizeof(T) == 1) {
    const u32 counts[] = {count, count, count, count};
    return mapPixels<Layout>(size, dst, kernel, src, channelMask<direction, Layout, T>(counts, -1));
  } else {
    return mapPixels<Layout>(size, dst, kernel, src);
  }
}

// Counts that differ from lane to lane. A vector shift takes one count for all lanes, so the
// lanes are multiplied instead, by powers of two that the pattern operands hold for each channel.

/// x << c is x * 2^c in the low half of the product; a count that clears the lane multiplies by 0.
template <class T>
struct MultiplyEach {
  static constexpr bool streams = true;

  ZUB_INLINE Vec<T> operator()(Vec<T> v, Vec<T> powers) const { return v * powers; }
};

/// Bytes as the two halves of 16-bit lanes, each half with a multiplier of its own.
struct ShiftBytesLeftEach {
  static constexpr bool streams = true;

  /// `low` and `high` hold 2^c of the lane's low and high byte, or 0 for a count of 8 or more.
  ZUB_INLINE Vec<u8> operator()(Vec<u8> v, Vec<u8> low, Vec<u8> high) const {
    const Vec<u16> lanes = bitCast<u16>(v);
    const Vec<u16> lowBytes = (lanes * bitCast<u16>(low)) & splat<u16>(0x00FF);
    const Vec<u16> highBytes = (lanes & splat<u16>(0xFF00)) * bitCast<u16>(high);
    return bitCast<u8>(lowBytes | highBytes);
  }
};

struct ShiftBytesRightEach {
  static constexpr bool streams = true;

  /// `low` and `high` hold 2^(8 - c) of the lane's low and high byte, or 0 for a count above 8:
  /// a byte times 2^(8 - c) has the byte >> c in its high half.
  ZUB_INLINE Vec<u8> operator()(Vec<u8> v, Vec<u8> low, Vec<u8> high) const {
    const Vec<u16> lanes = bitCast<u16>(v);
    const Vec<u16> lowBytes = ((lanes & splat<u16>(0x00FF)) * bitCast<u16>(low)) >> 8;
    const Vec<u16> highBytes = ((lanes >> 8) * bitCast<u16>(high)) & splat<u16>(0xFF00);
    return bitCast<u8>(lowBytes | highBytes);
  }
};

/// x >> c is the high half of x * 2^(16 - c), for c from 1 to 16; a count of 0 keeps x, which
/// `kept` selects by multiplying it by 1. An arithmetic shift is a logical one of x with its sign
/// bits flipped, which makes the top bit 0; flipping them back brings the sign in.
template <class T>
struct ShiftWordsRightEach {
  static constexpr bool streams = true;

  ZUB_INLINE Vec<T> operator()(Vec<T> v, Vec<T> powers, Vec<T> kept) const {
    const Vec<T> sign = std::is_signed_v<T> ? v >> 15 : zeros<T>();
    const Vec<u16> magnitude = bitCast<u16>(v ^ sign);
    const Vec<u16> shifted =
        mulHigh(magnitude, bitCast<u16>(powers)) | magnitude * bitCast<u16>(kept);
    return bitCast<T>(shifted) ^ sign;
  }
};

/// The arithmetic shift of 32-bit lanes: one shift for each channel, blended into place.
template <class Layout>
struct ShiftRightEach32 {
  static constexpr bool streams = true;

  u32 counts[Layout::colours];

  /// A vector of four channels is one pixel, so every lane stays in its channel.
  ZUB_INLINE Vec<s32> operator()(Vec<s32> v) const {
    static_assert(Layout::channels == 4);
    Vec<s32> result = selectLanes<0b0010>(by(v, 1), by(v, 0));
    result = selectLanes<0b0100>(by(v, 2), result);
    if constexpr (Layout::colours == 4) result = selectLanes<0b1000>(by(v, 3), result);
    return result;
  }

  /// `inChannel1` and `inChannel2` select the lanes of three channels, whose order turns from
  /// vector to vector.
  ZUB_INLINE Vec<s32> operator()(Vec<s32> v, Vec<s32> inChannel1, Vec<s32> inChannel2) const {
    return select(inChannel2, by(v, 2), select(inChannel1, by(v, 1), by(v, 0)));
  }

 private:
  ZUB_INLINE Vec<s32> by(Vec<s32> v, int channel) const {
    return v >> ShiftCount(int(counts[channel]));
  }
};

/// A pattern of the layout whose lanes of type Lane hold laneAt(offset of their first byte).
template <class T, class Lane, class LaneAt>
Pattern<T> lanePattern(LaneAt laneAt) {
  Pattern<T> pattern;
  u8* const bytes = reinterpret_cast<u8*>(pattern.elements);
  for (int at = 0; at < int(sizeof pattern.elements); at += int(sizeof(Lane))) {
    const Lane lane = laneAt(at);
    std::memcpy(bytes + at, &lane, sizeof lane);
  }
  return pattern;
}

/// 2^count, or 0 where the count leaves nothing of `bits` bits.
constexpr u32 powerOfTwo(u32 count, int bits) { return count < u32(bits) ? u32{1} << count : 0; }

template <Towards direction, class Layout, class T>
ZubResult shiftChannels(Source<T> src, const u32* counts, Image<T> dst, Size roi) {
  // The count of the channel that byte `at` of a pattern belongs to; alpha's results are dropped.
  const auto countAt = [&](int at) {
    const int channel = at / int(sizeof(T)) % Layout::channels;
    return channel < Layout::colours ? counts[channel] : 0;
  };
  if constexpr (sizeof(T) == 1 && direction == Towards::left) {
    const auto power = [&](int at) { return u16(powerOfTwo(countAt(at), 8)); };
    return mapPixels<Layout>(roi, dst, ShiftBytesLeftEach{}, src,
                             lanePattern<T, u16>([&](int at) { return power(at); }),
                             lanePattern<T, u16>([&](int at) { return power(at + 1); }));
  } else if constexpr (sizeof(T) == 1) {
    const auto power = [&](int at) {
      const u32 count = countAt(at);
      return u16(count <= 8 ? 1u << (8 - count) : 0);
    };
    return mapPixels<Layout>(roi, dst, ShiftBytesRightEach{}, src,
                             lanePattern<T, u16>([&](int at) { return power(at); }),
                             lanePattern<T, u16>([&](int at) { return power(at + 1); }));
  } else if constexpr (direction == Towards::left) {
    return mapPixels<Layout>(roi, dst, MultiplyEach<T>{}, src, lanePattern<T, Bits<T>>([&](int at) {
                               return Bits<T>(powerOfTwo(countAt(at), bitsOf<T>));
                             }));
  } else if constexpr (sizeof(T) == 2) {
    const auto powers = lanePattern<T, u16>([&](int at) {
      const u32 count = countAt(at);
      return u16(count >= 1 && count < 16 ? 1u << (16 - count) : 0);
    });
    const auto kept = lanePattern<T, u16>([&](int at) { return u16(countAt(at) == 0); });
    return mapPixels<Layout>(roi, dst, ShiftWordsRightEach<T>{}, src, powers, kept);
  } else {
    ShiftRightEach32<Layout> kernel;
    std::copy(counts, counts + Layout::colours, kernel.counts);
    if constexpr (Layout::channels == 3) {
      return mapPixels<Layout>(roi, dst, kernel, src, channelMask<direction, Layout, T>(counts, 1),
                               channelMask<direction, Layout, T>(counts, 2));
    } else {
      return mapPixels<Layout>(roi, dst, kernel, src);
    }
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
