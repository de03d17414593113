#include "convert/half.hpp"

#include "convert/driver.hpp"
#include "convert/power_of_two.hpp"
#include "core/rounding.hpp"

namespace zub {
namespace {

using namespace conversion;

constexpr u32 halfSign = 0x8000, halfMagnitude = 0x7FFF, largestHalf = 0x7BFF;

/// A single has this many more fraction bits than a half, and a bias that is larger by 112.
constexpr int extraBits = 13;
constexpr f32 biasRatio = 0x1p112f;

constexpr f32 infinity = std::numeric_limits<f32>::infinity();

/// The magnitude that has the exponent of a half's infinity, and the single below it.
constexpr f32 overflow = 0x1p16f, belowOverflow = 0x1.FFFFFEp15f;

/// From this scale factor on, no finite half reaches one half.
constexpr int vanishingScale = 17;

/// The bits of a magnitude, with its exponent as a half has it. A NaN stays one.
Vec<u32> rebiased(Vec<f32> magnitude, Vec<f32> limit) {
  return bitCast<u32>(min(limit, magnitude) * splat<f32>(1 / biasRatio));
}

Vec<u32> truncateToHalf(Vec<f32> magnitude) {
  const Vec<f32> isInfinite = equal(magnitude, splat<f32>(infinity));
  const Vec<f32> limit = select(isInfinite, splat<f32>(overflow), splat<f32>(belowOverflow));
  return (rebiased(magnitude, limit) >> extraBits) & splat<u32>(halfMagnitude);
}

Vec<u32> roundToHalf(Vec<f32> magnitude) {
  const RoundingShift<u32> shift(extraBits);
  return min(shift(rebiased(magnitude, splat<f32>(overflow))), splat<u32>(halfMagnitude));
}

template <class From>
void convertToHalf(const From* src, f16* dst, Index length, ZubRoundMode mode) {
  const auto toHalf = [mode](Vec<f32> v) {
    const Vec<u32> sign = (bitCast<u32>(v) >> 16) & splat<u32>(halfSign);
    return sign | (mode == zubRoundTowardZero ? truncateToHalf(abs(v)) : roundToHalf(abs(v)));
  };
  mapBlocks<C1>(asRow(src), asRow(dst), {length, 1}, [toHalf](const From* block) {
    return saturateBlock<f16>(eachVector(loadBlock<f32>(block), toHalf));
  });
}

Block<f32> loadHalves(const f16* src) {
  return eachVector(loadBlock<u32>(src), [](Vec<u32> half) {
    const Vec<u32> magnitude = half & splat<u32>(halfMagnitude);
    const Vec<f32> isSpecial = bitCast<f32>(greater(magnitude, splat<u32>(largestHalf)));
    const Vec<f32> fields = bitCast<f32>((half ^ magnitude) << 16 | magnitude << extraBits);
    return (fields | (isSpecial & splat<f32>(infinity))) * splat<f32>(biasRatio);
  });
}

}  // namespace

void ownsConvertImpl_16s16f(const s16* src, f16* dst, Index length, ZubRoundMode mode) {
  convertToHalf(src, dst, length, mode);
}

void ownsConvertImpl_32f16f(const f32* src, f16* dst, Index length, ZubRoundMode mode) {
  convertToHalf(src, dst, length, mode);
}

void ownsConvertImpl_16f32f(const f16* src, f32* dst, Index length) {
  mapBlocks<C1>(asRow(src), asRow(dst), {length, 1},
                [](const f16* block) { return loadHalves(block); });
}

void ownsConvertImpl_16f16s_Sfs(const f16* src, s16* dst, Index length, ZubRoundMode mode,
                                int scaleFactor) {
  const PowerOfTwo<f32> scale(scaleFactor);
  const bool truncates = mode == zubRoundTowardZero || scaleFactor >= vanishingScale;
  mapBlocks<C1>(asRow(src), asRow(dst), {length, 1}, [=](const f16* block) {
    const Block<f32> limited = eachVector(loadHalves(block), [&](Vec<f32> v) {
      return min(scale(without(v, isNaN(v))), splat<f32>(ceilingOf<s16, f32>));
    });
    return saturateBlock<s16>(truncates ? truncateBlock(limited) : roundBlock(limited));
  });
}

}  // namespace zub
