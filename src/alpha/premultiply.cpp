// Multiplying colours by their own alpha or by a constant one.
#include "alpha/operation.hpp"
#include "alpha/quotient.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "frame/copy.hpp"
#include "frame/fill.hpp"
#include "zubip/alpha.h"

namespace zub::alpha {
namespace {

// The two overloads give each element type its own operand for attenuated(): a ConstantAlpha for
// u8, a plain vector for u16.
inline ConstantAlpha constantAlpha(u8 alpha) { return ConstantAlpha(alpha); }
inline Words constantAlpha(u16 alpha) { return splat<u16>(alpha); }

template <class T>
struct ByOwnAlpha {
  static constexpr bool streams = true;

  Vec<T> operator()(Vec<T> pixels) const {
    // The alpha lanes are raised to the maximum before all lanes are multiplied, so in 8u they
    // come out as 255 * alpha / 255 = alpha. A pixel 200, 100, 50 with alpha 51 becomes 40, 20, 10
    // with alpha 51.
    return attenuated(withFullAlpha(pixels), alphaWords(pixels));
  }
};

template <class T>
struct ByPlane {
  Vec<T> operator()(Vec<T> colours, Vec<T> alpha) const { return attenuated(colours, alpha); }
};

/// With `setsAlpha`, every fourth lane becomes the constant itself.
template <class T, bool setsAlpha>
struct ByConstant {
  static constexpr bool streams = true;

  // The type follows from the overload that T selects; the call inside decltype is never run.
  decltype(constantAlpha(T{})) alpha;

  Vec<T> operator()(Vec<T> colours) const {
    // A full lane times the constant is the constant, which replaces whatever alpha the source
    // held. Without `setsAlpha` the fourth lane is scaled like a colour.
    return attenuated(setsAlpha ? withFullAlpha(colours) : colours, alpha);
  }
};

template <class T, class Layout>
ZubResult premul(Source<T> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // Mapped as four plain channels, since the alpha lane that the kernel returns has to reach the
  // destination as well.
  return mapPixels<C4>(roi, dst, ByOwnAlpha<T>{}, src);
}

template <class T, class Layout>
ZubResult premulC(Source<T> src, T alpha, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The channel count alone sets the layout of the mapping. AC4 and C4 both have four channels
  // here and differ only in `setsAlpha`, so AC4 writes the constant to the destination's alpha.
  return mapPixels<Interleaved<Layout::channels>>(
      roi, dst, ByConstant<T, isOneOf<Layout, AC4>>{constantAlpha(alpha)}, src);
}

template <class T>
ZubResult premulPlanes(Planes<const T, 4> src, Planes<T, 4> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // All three colour passes read this plane, which in place is also the destination's, so nothing
  // may write to it before they are done.
  const Source<T> alpha = src[alphaPlane];
  for (int c = 0; c < alphaPlane; ++c) {
    mapPixels<C1>(roi, dst[c], ByPlane<T>{}, src[c], alpha);
  }
  // With equal pointer and step the alpha is already where it belongs, and the copy is skipped. A
  // different step puts later rows elsewhere, so the pointer alone does not prove it.
  const bool inPlace = alpha.data == dst[alphaPlane].data && src.step == dst.step;
  return inPlace ? zubOk : copyPixels<C1>(alpha, dst[alphaPlane], roi);
}

template <class T, class Layout>
ZubResult premulCPlanes(Planes<const T, 4> src, T alpha, Planes<T, 4> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  for (int c = 0; c < alphaPlane; ++c) premulC<T, Layout>(src[c], alpha, dst[c], roi);
  // The alpha values of the source play no part in the result; the destination's plane is filled
  // with the constant.
  return fillPixels<Layout>(&alpha, dst[alphaPlane], roi);
}

}  // namespace
}  // namespace zub::alpha

using namespace zub;
using namespace zub::alpha;

#define ZUB_PREMUL_PLANES(name, T)                                                            \
  extern "C" ZubResult name(const T* const pSrc[], int srcStep, T* const pDst[], int dstStep, \
                            ZubRoiSize roiSize) {                                             \
    return premulPlanes<T>({pSrc, srcStep}, {pDst, dstStep}, roiSize);                        \
  }

// Source and destination are the same planes, so premulPlanes() finds equal pointers and steps and
// leaves the alpha plane alone.
#define ZUB_PREMUL_PLANES_IN_PLACE(name, T)                                           \
  extern "C" ZubResult name(T* const pSrcDst[], int srcDstStep, ZubRoiSize roiSize) { \
    return premulPlanes<T>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize);    \
  }

#define ZUB_PREMUL_C(name, body, T, Layout, Argument)                                       \
  extern "C" ZubResult name(Argument<const T> pSrc, int srcStep, T alpha, Argument<T> pDst, \
                            int dstStep, ZubRoiSize roiSize) {                              \
    return body<T, Layout>({pSrc, srcStep}, alpha, {pDst, dstStep}, roiSize);               \
  }

// Here alpha is the first parameter, unlike in ZUB_PREMUL_C, where it follows the source.
#define ZUB_PREMUL_C_IN_PLACE(name, body, T, Layout, Argument)                                  \
  extern "C" ZubResult name(T alpha, Argument<T> pSrcDst, int srcDstStep, ZubRoiSize roiSize) { \
    return body<T, Layout>({pSrcDst, srcDstStep}, alpha, {pSrcDst, srcDstStep}, roiSize);       \
  }

// Only 8u and 16u are offered, the two element types with a constantAlpha() overload.
ZUB_UNARY(zubiAlphaPremul_8u_AC4R, premul, u8, AC4)
ZUB_UNARY_IN_PLACE(zubiAlphaPremul_8u_AC4IR, premul, u8, AC4)
ZUB_PREMUL_PLANES(zubiAlphaPremul_8u_AP4R, u8)
ZUB_PREMUL_PLANES_IN_PLACE(zubiAlphaPremul_8u_AP4IR, u8)
ZUB_UNARY(zubiAlphaPremul_16u_AC4R, premul, u16, AC4)
ZUB_UNARY_IN_PLACE(zubiAlphaPremul_16u_AC4IR, premul, u16, AC4)
ZUB_PREMUL_PLANES(zubiAlphaPremul_16u_AP4R, u16)
ZUB_PREMUL_PLANES_IN_PLACE(zubiAlphaPremul_16u_AP4IR, u16)

ZUB_PREMUL_C(zubiAlphaPremulC_8u_C1R, premulC, u8, C1, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_8u_C1IR, premulC, u8, C1, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_8u_C3R, premulC, u8, C3, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_8u_C3IR, premulC, u8, C3, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_8u_C4R, premulC, u8, C4, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_8u_C4IR, premulC, u8, C4, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_8u_AC4R, premulC, u8, AC4, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_8u_AC4IR, premulC, u8, AC4, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_8u_AP4R, premulCPlanes, u8, C1, PlanePointers)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_8u_AP4IR, premulCPlanes, u8, C1, PlanePointers)
ZUB_PREMUL_C(zubiAlphaPremulC_16u_C1R, premulC, u16, C1, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_16u_C1IR, premulC, u16, C1, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_16u_C3R, premulC, u16, C3, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_16u_C3IR, premulC, u16, C3, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_16u_C4R, premulC, u16, C4, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_16u_C4IR, premulC, u16, C4, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_16u_AC4R, premulC, u16, AC4, PixelPointer)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_16u_AC4IR, premulC, u16, AC4, PixelPointer)
ZUB_PREMUL_C(zubiAlphaPremulC_16u_AP4R, premulCPlanes, u16, C1, PlanePointers)
ZUB_PREMUL_C_IN_PLACE(zubiAlphaPremulC_16u_AP4IR, premulCPlanes, u16, C1, PlanePointers)
