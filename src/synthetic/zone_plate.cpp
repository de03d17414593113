// The Jaehne zone plate: rings whose frequency grows with the distance from the centre.
#include <numbers>

#include "frame/copy.hpp"
#include "synthetic/grey.hpp"
#include "vector/elementary.hpp"
#include "vector/move.hpp"
#include "zubip/synthetic.h"

namespace zub::synthetic {
namespace {

/// The value for a sine s is amplitude * s + middle.
template <class T>
constexpr f32 amplitude = isFloat<T>        ? 0.5f
                          : isOneOf<T, s16> ? 16384
                                            : (highestOf<T> + 1) / 2;
// Unsigned levels run from 0 up to twice the amplitude: for 8u that is 128 * s + 128, so a sine of
// 1 gives 256 and relies on the saturating store to become 255. 16s swings around 0, and 32f
// covers 0 to 1.
template <class T>
constexpr f32 middle = isOneOf<T, s16> ? 0 : amplitude<T>;

/// The phases of the top-left quarter, which the rest mirrors.
class Phases {
 public:
  /// The columns beyond a multiple of `group` scale their phase in two steps, not in one.
  Phases(Size roi, int group)
      : columns_((roi.width + 1) / 2),
        groupedColumns_(columns_ - columns_ % group),
        centreX_(f32(roi.width - 1) * 0.5f),
        centreY_(f32(roi.height - 1) * 0.5f),
        perHeight_(1 / f32(roi.height)) {}

  Index columns() const { return columns_; }

  /// Writes whole vectors.
  void write(f32* phases, Index x, Index y, Index count) const {
    // The phase is (dx * dx + dy * dy) * pi / (2 * height), so the width moves the centre but does
    // not change the ring spacing.
    const Vec<f32> dy = splat<f32>(f32(y) - centreY_),
                   quarterTurn = splat<f32>(std::numbers::pi / 2);
    const Vec<f32> perHeight = splat<f32>(perHeight_);
    for (Index i = 0; i < count; i += lanesOf<f32>) {
      const Vec<f32> dx =
          toFloat(splat<s32>(s32(x + i)) + vecOf<s32>(0, 1, 2, 3)) - splat<f32>(centreX_);
      const Vec<f32> square = dx * dx + dy * dy;
      // The two groupings can round differently, so merging them may change the last bits. With 21
      // columns and a group of 8, columns 0 to 7 take the first form and 8 to 10 the second. Both
      // x + i and the limit are multiples of four, so no vector straddles it.
      store(phases + i, x + i < groupedColumns_ ? square * (quarterTurn * perHeight)
                                                : square * quarterTurn * perHeight);
    }
  }

 private:
  // Keep this order: groupedColumns_ is initialised from columns_.
  Index columns_, groupedColumns_;
  f32 centreX_, centreY_, perHeight_;
};

// Works in place: `phases` holds the sines, then the levels, and is no longer usable as phases
// afterwards.
template <class T>
void shade(f32* phases, T* values, Index count) {
  const auto level = [](Vec<f32> sine) {
    return sine * splat<f32>(amplitude<T>) + splat<f32>(middle<T>);
  };
  // Ties go to even whatever the caller's rounding mode, so 2.5 becomes 2; the truncation then
  // only converts.
  const auto nearest = [](Vec<f32> v) {
    return truncateToInt(Vec<f32>(_mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT)));
  };
  ownsSin_32f(phases, phases, count);
  mapRow(count, phases, level, phases);
  storeValues(phases, values, count, nearest);
}

template <class T, class Layout>
ZubResult imageJaehne(Image<T> dst, Size roi) {
  if (ZubResult status = checkTestImage(dst, roi)) return status;

  const Phases phases(roi, isFloat<T> && Layout::channels == 1 ? 4 : 8);
  f32 reals[valuesInBlock];
  T values[valuesInBlock];
  // The rows close in from both ends. With a height of 5, rows 0 and 1 are copied to 4 and 3, and
  // row 2 is its own mirror.
  for (Index y = 0, mirrorY = roi.height - 1; y <= mirrorY; ++y, --mirrorY) {
    for (Index x = 0; x < phases.columns(); x += valuesInBlock) {
      const Index count = std::min(valuesInBlock, phases.columns() - x);
      phases.write(reals, x, y, count);
      shade(reals, values, count);
      spread<Layout>(values, dst.row(y) + x * Layout::channels, count);
      // Reverses the block in place, so the left half must be stored first.
      ownsFlipImpl_I(values, count);
      // With a width of 5, three values go to columns 0 to 2 and, reversed, to 2 to 4; the shared
      // middle column gets the same value twice.
      spread<Layout>(values, dst.row(y) + (roi.width - x - count) * Layout::channels, count);
    }
    if (y < mirrorY) copyPixels<Layout>(dst.from(0, y), dst.from(0, mirrorY), {roi.width, 1});
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::synthetic

using namespace zub;

#define ZUB_ZONE_PLATE(name, T, Layout)                                 \
  extern "C" ZubResult name(T* pDst, int dstStep, ZubRoiSize roiSize) { \
    return synthetic::imageJaehne<T, Layout>({pDst, dstStep}, roiSize); \
  }

ZUB_ZONE_PLATE(zubiImageJaehne_8u_C1R, u8, C1)
ZUB_ZONE_PLATE(zubiImageJaehne_8u_C3R, u8, C3)
ZUB_ZONE_PLATE(zubiImageJaehne_8u_C4R, u8, C4)
ZUB_ZONE_PLATE(zubiImageJaehne_8u_AC4R, u8, AC4)
ZUB_ZONE_PLATE(zubiImageJaehne_16u_C1R, u16, C1)
ZUB_ZONE_PLATE(zubiImageJaehne_16u_C3R, u16, C3)
ZUB_ZONE_PLATE(zubiImageJaehne_16u_C4R, u16, C4)
ZUB_ZONE_PLATE(zubiImageJaehne_16u_AC4R, u16, AC4)
ZUB_ZONE_PLATE(zubiImageJaehne_16s_C1R, s16, C1)
ZUB_ZONE_PLATE(zubiImageJaehne_16s_C3R, s16, C3)
ZUB_ZONE_PLATE(zubiImageJaehne_16s_C4R, s16, C4)
ZUB_ZONE_PLATE(zubiImageJaehne_16s_AC4R, s16, AC4)
ZUB_ZONE_PLATE(zubiImageJaehne_32f_C1R, f32, C1)
ZUB_ZONE_PLATE(zubiImageJaehne_32f_C3R, f32, C3)
ZUB_ZONE_PLATE(zubiImageJaehne_32f_C4R, f32, C4)
ZUB_ZONE_PLATE(zubiImageJaehne_32f_AC4R, f32, AC4)
