// The remap exports: checks, the source region trimmed to the image, the interpolation lowered
// for small images, and one call of the chosen sampler for the whole destination.
#include "core/element.hpp"
#include "remap/rows.hpp"
#include "zubip/remap.h"

namespace zub::remap {
namespace {

// A flag carried in the top bit of the interpolation argument, beside the method. It is unsigned,
// so the argument is converted to u32 before the bit is tested or cleared.
constexpr u32 smoothEdgeBit = 0x80000000u;

/// Lanczos needs six pixels an axis, the cubics four, linear two.
int lowered(int method, int smallerSide) {
  // The tests run from the smallest side up, so the first match is the strongest reduction:
  // Lanczos becomes nearest at side 1, linear at 2 or 3, and cubic at 4 or 5.
  if (smallerSide == 1) return zubInterpNearest;
  // Nearest is excluded because it would otherwise be raised to linear.
  if (smallerSide <= 3 && method != zubInterpNearest) return zubInterpLinear;
  if (smallerSide <= 5 && method == zubInterpLanczos) return zubInterpCubic;
  return method;
}

// `Stride` is the distance between pixels in elements and `Channels` the number of them that are
// computed.
template <class T, int Stride, int Channels>
ZubResult remap(const T* src, ZubRoiSize srcSize, int srcStep, ZubRoiRect srcRoi,
                const MapOf<T>* xMap, int xMapStep, const MapOf<T>* yMap, int yMapStep, T* dst,
                int dstStep, ZubRoiSize dstSize, int interpolation) {
  if (!src || !dst || !xMap || !yMap) return zubErrNullPtr;
  // A negative origin is an error and is not trimmed; only the right and bottom sides of the
  // region may reach past the image.
  if (srcSize.width < 1 || srcSize.height < 1 || srcRoi.x < 0 || srcRoi.y < 0 || srcRoi.width < 1 ||
      srcRoi.height < 1 || dstSize.width < 1 || dstSize.height < 1)
    return zubErrSize;
  const bool smooth = u32(interpolation) & smoothEdgeBit;
  // Without the flag removed, no smooth request would match a method below.
  const int method = int(u32(interpolation) & ~smoothEdgeBit);
  // Must precede the switch, whose default case would run Lanczos for any unknown value.
  if (method != zubInterpNearest && method != zubInterpLinear && method != zubInterpCubic &&
      method != zubInterpCubicBC && method != zubInterpLanczos)
    return zubErrInterpolation;
  if (srcStep < 1 || dstStep < 1 || xMapStep < 1 || yMapStep < 1) return zubErrStep;
  // Returns with the destination untouched. Past this line at least one column and one row of the
  // region lie in the image, so width and height below are at least 1.
  if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return zubWarnRoiOutsideSource;
  // For an image 100 wide and a region at x = 90 of width 30, this is min(30, 10) = 10.
  // Subtracting avoids the sum x + width, which could overflow.
  const int width = std::min(srcRoi.width, srcSize.width - srcRoi.x);
  const int height = std::min(srcRoi.height, srcSize.height - srcRoi.y);
  // All bounds are inclusive. The first four describe the trimmed region and the last two the
  // whole image.
  const Limits limits{
      srcRoi.x,          srcRoi.y,          srcRoi.x + width - 1, srcRoi.y + height - 1,
      srcSize.width - 1, srcSize.height - 1};
  const Job<T> job{src,  srcStep,  dst,           dstStep,        xMap,  xMapStep,
                   yMap, yMapStep, dstSize.width, dstSize.height, limits};
  // The side is the image's, not the region's, since windows may read image pixels outside the
  // region. A narrow region in a large image therefore keeps its method.
  switch (lowered(method, std::min(srcSize.width, srcSize.height))) {
    case zubInterpNearest: remapNearest<T, Stride, Channels>(job, smooth); break;
    case zubInterpLinear: remapLinear<T, Stride, Channels>(job, smooth); break;
    // Also reached by Lanczos on sides of 4 or 5; four pixels an axis are what the sliding window
    // of four taps needs.
    case zubInterpCubic: remapLagrange<T, Stride, Channels>(job, smooth); break;
    case zubInterpCubicBC: remapCatmullRom<T, Stride, Channels>(job, smooth); break;
    // Only Lanczos arrives here, as other values were refused above.
    default: remapLanczos<T, Stride, Channels>(job, smooth);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::remap

using namespace zub;

// The map type follows from the element type through `MapOf`, so both maps share one precision.
#define ZUB_REMAP(name, T, Stride, Channels)                                                   \
  extern "C" ZubResult name(const T* pSrc, ZubRoiSize srcSize, int srcStep, ZubRoiRect srcRoi, \
                            const remap::MapOf<T>* pxMap, int xMapStep,                        \
                            const remap::MapOf<T>* pyMap, int yMapStep, T* pDst, int dstStep,  \
                            ZubRoiSize dstRoiSize, int interpolation) {                        \
    return remap::remap<T, Stride, Channels>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep,  \
                                             pyMap, yMapStep, pDst, dstStep, dstRoiSize,       \
                                             interpolation);                                   \
  }

// The last two arguments differ only for AC4: pixels lie four elements apart, but three channels
// are computed.
ZUB_REMAP(zubiRemap_8u_C1R, u8, 1, 1)
ZUB_REMAP(zubiRemap_8u_C3R, u8, 3, 3)
ZUB_REMAP(zubiRemap_8u_C4R, u8, 4, 4)
ZUB_REMAP(zubiRemap_8u_AC4R, u8, 4, 3)
ZUB_REMAP(zubiRemap_16u_C1R, u16, 1, 1)
ZUB_REMAP(zubiRemap_16u_C3R, u16, 3, 3)
ZUB_REMAP(zubiRemap_16u_C4R, u16, 4, 4)
ZUB_REMAP(zubiRemap_16u_AC4R, u16, 4, 3)
ZUB_REMAP(zubiRemap_16s_C1R, s16, 1, 1)
ZUB_REMAP(zubiRemap_16s_C3R, s16, 3, 3)
ZUB_REMAP(zubiRemap_16s_C4R, s16, 4, 4)
ZUB_REMAP(zubiRemap_16s_AC4R, s16, 4, 3)
ZUB_REMAP(zubiRemap_32f_C1R, f32, 1, 1)
ZUB_REMAP(zubiRemap_32f_C3R, f32, 3, 3)
ZUB_REMAP(zubiRemap_32f_C4R, f32, 4, 4)
ZUB_REMAP(zubiRemap_32f_AC4R, f32, 4, 3)
ZUB_REMAP(zubiRemap_64f_C1R, f64, 1, 1)
ZUB_REMAP(zubiRemap_64f_C3R, f64, 3, 3)
ZUB_REMAP(zubiRemap_64f_C4R, f64, 4, 4)
ZUB_REMAP(zubiRemap_64f_AC4R, f64, 4, 3)
