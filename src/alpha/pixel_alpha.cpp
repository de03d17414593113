// Compositing of images that carry their own alpha.
#include "alpha/float_formulas.hpp"
#include "alpha/narrow_formulas.hpp"
#include "core/pointwise.hpp"
#include "zubip/alpha.h"

namespace zub::alpha {
namespace {

/// One colour plane of 8u or 16u, by its main evaluation.
template <class Type>
struct PlaneKernel {
  static constexpr bool isLong = true;

  template <class V>
  V operator()(V a, V alphaA, V b, V alphaB) const {
    if constexpr (isExact<Type>)
      return exactColour<Type>(a, alphaA, b, alphaB);
    else
      return straightColour<Type>(a, alphaA, b, alphaB);
  }
};

// Takes the last one to three columns of a plane, which do not fill a block of four.
template <class Type>
struct ShiftedPlaneKernel {
  static constexpr bool isLong = true;

  template <class V>
  V operator()(V a, V alphaA, V b, V alphaB) const {
    return shiftedColour<Type>(a, alphaA, b, alphaB);
  }
};

/// Four-channel pixels of any type, by their main evaluation.
template <class Type>
struct PixelKernel {
  static constexpr bool isLong = Type::op != Op::over || !Type::premultiplied;

  template <class T>
  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    const Vec<T> alphaA = ownAlpha(a), alphaB = ownAlpha(b);
    if constexpr (!Narrow<T>) {
      // The mask picks the alpha lanes: they get the composite alpha, and what colour() computes
      // in those lanes is thrown away.
      return select(alphaLanes<T>(), pixelAlpha<Type>(alphaA, alphaB),
                    colour<Type, Alphas::perPixel>(a, alphaA, b, alphaB));
    } else if constexpr (Type::premultiplied && Type::op == Op::over) {
      // The alpha lane needs no care of its own, because a + b * (1 - alphaA) is also the rule for
      // the composite alpha.
      return addSaturated(a, attenuated(b, alphaWords(~a)));
    } else if constexpr (Type::premultiplied) {
      return exactColour<Type>(a, alphaA, b, alphaB);
    } else if constexpr (isOneOf<T, u16> && !isExact<Type>) {
      // With the fourth lane set to full, the colour formula returns alphaA * shareOfA + alphaB *
      // shareOfB there. `true` selects the grouping of products for interleaved pixels.
      return straightColour<Type, true>(withFullAlpha(a), alphaA, withFullAlpha(b), alphaB);
    } else {
      // 8u comes here, and 16u only for plus.
      return PlaneKernel<Type>{}(withFullAlpha(a), alphaA, withFullAlpha(b), alphaB);
    }
  }
};

/// Straight 16u pixels by the integer evaluation, which has formulas of its own for alpha.
template <class Type>
struct ShiftedPixelKernel {
  Words operator()(Words a, Words b) const {
    const Words alphaA = ownAlpha(a), alphaB = ownAlpha(b);
    return select(alphaLanes<u16>(), compositeAlpha(alphaA, alphaB),
                  shiftedColour<Type>(a, alphaA, b, alphaB));
  }

  static Words compositeAlpha(Words alphaA, Words alphaB) {
    if constexpr (Type::op == Op::exclusiveOr) {
      const auto overlap = [](Quads x, Quads y) {
        return shiftedByMaximum<16>((product(x, y) << 1) - splat<u64>(1));
      };
      // Exclusive or gives alphaA + alphaB - 2 * alphaA * alphaB / 65535. The overlap can pass 16
      // bits, but both sides wrap alike: for two full alphas the sum 131070 and an overlap of
      // 131070 both become 65534, and the difference is 0.
      return alphaA + alphaB - inQuads<u16>(overlap, alphaA, alphaB);
    } else {
      // With alphas in place of colours, the premultiplied formula gives the composite alpha.
      // `alpha::Type` is spelt out because plain `Type` is this struct's parameter.
      return exactColour<alpha::Type<Type::op, true>>(alphaA, alphaA, alphaB, alphaB);
    }
  }
};

/// Two kernels that take a row's vectors in turn. The row has an even number of them.
template <class First, class Second>
struct Alternating {
  static constexpr bool isLong = true;
  // Carries over from one call to the next, and so from row to row. An odd number of vectors would
  // make the next row begin with `Second`.
  bool secondIsNext = false;

  template <class... Operands>
  Words operator()(Operands... operands) {
    // Flipped before it is read, so the first call runs `First`, and after two calls the state is
    // as it began.
    secondIsNext = !secondIsNext;
    return secondIsNext ? First{}(operands...) : Second{}(operands...);
  }
};

/// Runs the alternating kernel as far as it gets whole turns, and `First` on the rest.
template <class First, class Second, class... Sources>
void mapAlternately(Size elements, Image<u16> dst, Sources... sources) {
  // With eight 16-bit lanes in a vector, a turn is 16 elements or four whole AC4 pixels, so the
  // split does not part a pixel from its alpha. A row of 40 elements gets First, Second, First,
  // Second, and then `First` on the last 8.
  const Strips strips(elements, 2 * lanesOf<u16>);
  mapPixels<C1>(strips.main, dst, Alternating<First, Second>{}, sources...);
  mapPixels<C1>(strips.rest, strips.restOf(dst), First{}, strips.restOf(sources)...);
}

template <class Type, class T, class... Sources>
void compositePlane(Size roi, Image<T> dst, Sources... sources) {
  if constexpr (isExact<Type>) {
    mapPixels<C1>(roi, dst, PlaneKernel<Type>{}, sources...);
  } else {
    // For 16u atop and exclusive or, two splits nest. A width of 39 leaves 3 columns to the
    // shifted kernel; of the other 36, 32 alternate and 4 take PlaneKernel.
    const Strips strips(roi, blockElements);
    if constexpr (isOneOf<T, u16> && (Type::op == Op::atop || Type::op == Op::exclusiveOr)) {
      mapAlternately<PlaneKernel<Type>, ShiftedPlaneKernel<Type>>(strips.main, dst, sources...);
    } else {
      mapPixels<C1>(strips.main, dst, PlaneKernel<Type>{}, sources...);
    }
    mapPixels<C1>(strips.rest, strips.restOf(dst), ShiftedPlaneKernel<Type>{},
                  strips.restOf(sources)...);
  }
}

// One kernel serves both types of an operation, as the composite alpha does not depend on whether
// colours are premultiplied. In 8u, over with alphas 51 and 100 gives 51 + 100 * 204 / 255 = 131.
template <Op op>
struct LoneAlphaKernel {
  static constexpr bool isLong = true;

  template <class T>
  Vec<T> operator()(Vec<T> alphaA, Vec<T> alphaB) const {
    if constexpr (Narrow<T>)
      return exactColour<Type<op, true>>(alphaA, alphaA, alphaB, alphaB);
    else
      return loneAlpha<op>(alphaA, alphaB);
  }
};

template <class T>
ZubResult compositeAlphas(Source<T> a, Source<T> b, Image<T> dst, Size roi, ZubAlphaType code) {
  if (ZubResult status = check(roi, code, a, b, dst)) return status;
  return withType(
      code, [&]<class Type>(Type) { mapPixels<C1>(roi, dst, LoneAlphaKernel<Type::op>{}, a, b); });
}

template <class T>
ZubResult compositePixels(Source<T> a, Source<T> b, Image<T> dst, Size roi, ZubAlphaType code) {
  if (ZubResult status = check(roi, code, a, b, dst)) return status;
  return withType(code, [&]<class Type>(Type) {
    if constexpr (isOneOf<T, u16> && !isExact<Type>) {
      // mapAlternately() counts elements, so the width is multiplied by the four channels. Only
      // straight 16u types other than plus alternate.
      mapAlternately<PixelKernel<Type>, ShiftedPixelKernel<Type>>(
          {roi.width * C4::channels, roi.height}, dst, a, b);
    } else {
      mapPixels<C4>(roi, dst, PixelKernel<Type>{}, a, b);
    }
  });
}

template <class T>
ZubResult compositePlanes(Planes<const T, 4> a, Planes<const T, 4> b, Planes<T, 4> dst, Size roi,
                          ZubAlphaType code) {
  if (ZubResult status = check(roi, code, a, b, dst)) return status;
  // The returned status can be ignored, since check() has already accepted the code.
  withType(code, [&]<class Type>(Type) {
    for (int c = 0; c < alphaPlane; ++c) {
      // Each colour pass reads the alpha planes of both sources, in the order that the plane
      // kernels expect: a, alphaA, b, alphaB.
      compositePlane<Type>(roi, dst[c], a[c], a[alphaPlane], b[c], b[alphaPlane]);
    }
  });
  // Last, since in place it replaces the alpha that the colours need.
  return compositeAlphas(a[alphaPlane], b[alphaPlane], dst[alphaPlane], roi, code);
}

}  // namespace
}  // namespace zub::alpha

using namespace zub;
using namespace zub::alpha;

#define ZUB_COMPOSITE(name, body, T, Argument)                                                 \
  extern "C" ZubResult name(Argument<const T> pSrc1, int src1Step, Argument<const T> pSrc2,    \
                            int src2Step, Argument<T> pDst, int dstStep, ZubRoiSize roiSize,   \
                            ZubAlphaType alphaType) {                                          \
    return body<T>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize, alphaType); \
  }

// B is the image that is overwritten, so the two arguments cannot be swapped freely: over puts
// pSrc on top of pSrcDst.
#define ZUB_COMPOSITE_IN_PLACE(name, body, T, Argument)                                    \
  extern "C" ZubResult name(Argument<const T> pSrc, int srcStep, Argument<T> pSrcDst,      \
                            int srcDstStep, ZubRoiSize roiSize, ZubAlphaType alphaType) {  \
    return body<T>({pSrc, srcStep}, {pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, \
                   alphaType);                                                             \
  }

// AC1 images hold alphas alone and go to compositeAlphas(). Only 8u and 16u have planar forms.
ZUB_COMPOSITE(zubiAlphaComp_8u_AC1R, compositeAlphas, u8, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_8u_AC4R, compositePixels, u8, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_8u_AC4IR, compositePixels, u8, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_8u_AP4R, compositePlanes, u8, PlanePointers)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_8u_AP4IR, compositePlanes, u8, PlanePointers)
ZUB_COMPOSITE(zubiAlphaComp_16u_AC1R, compositeAlphas, u16, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_16u_AC4R, compositePixels, u16, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_16u_AC4IR, compositePixels, u16, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_16u_AP4R, compositePlanes, u16, PlanePointers)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_16u_AP4IR, compositePlanes, u16, PlanePointers)
ZUB_COMPOSITE(zubiAlphaComp_16s_AC1R, compositeAlphas, s16, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_16s_AC4R, compositePixels, s16, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_16s_AC4IR, compositePixels, s16, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32u_AC1R, compositeAlphas, u32, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32u_AC4R, compositePixels, u32, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_32u_AC4IR, compositePixels, u32, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32s_AC1R, compositeAlphas, s32, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32s_AC4R, compositePixels, s32, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_32s_AC4IR, compositePixels, s32, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32f_AC1R, compositeAlphas, f32, PixelPointer)
ZUB_COMPOSITE(zubiAlphaComp_32f_AC4R, compositePixels, f32, PixelPointer)
ZUB_COMPOSITE_IN_PLACE(zubiAlphaComp_32f_AC4IR, compositePixels, f32, PixelPointer)
