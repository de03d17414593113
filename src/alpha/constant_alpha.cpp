// Compositing with one alpha for each image.
#include "alpha/float_formulas.hpp"
#include "alpha/narrow_formulas.hpp"
#include "core/pointwise.hpp"
#include "zubip/alpha.h"

namespace zub::alpha {
namespace {

/// The main evaluation, except of straight 16u. The compiler forms the factors outside the loop.
template <class Type, class T>
struct ConstantKernel {
  static constexpr bool isLong = true;
  Vec<T> alphaA, alphaB;

  // Straight types other than plus reach straightColour() here only in 8u, since mapMain() gives
  // 16u to FactorKernel. The wider types use the form of colour() that is meant for constant
  // alphas.
  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    if constexpr (!Narrow<T>)
      return colour<Type, Alphas::constant>(a, alphaA, b, alphaB);
    else if constexpr (isExact<Type>)
      return exactColour<Type>(a, alphaA, b, alphaB);
    else
      return straightColour<Type>(a, alphaA, b, alphaB);
  }
};

// Evaluates the last one to three elements of a row with exact 64-bit products. Its results can
// differ by one from the main evaluation, so moving the boundary changes pixels.
template <class Type, class T>
struct ShiftedKernel {
  static constexpr bool isLong = true;
  Vec<T> alphaA, alphaB;

  Vec<T> operator()(Vec<T> a, Vec<T> b) const { return shiftedColour<Type>(a, alphaA, b, alphaB); }
};

/// 8u over an opaque image. Its weights add up to 255, so both products fit one instruction.
struct CrossFade {
  static constexpr bool streams = true;
  // Bytes alternate between alphaA and 255 - alphaA, to match the a, b, a, b order of the zipped
  // pixels.
  Vec<u8> weights;

  explicit CrossFade(u8 alphaA) : weights(zipLow(splat<u8>(alphaA), ~splat<u8>(alphaA))) {}

  Vec<u8> operator()(Vec<u8> a, Vec<u8> b) const {
    // The instruction wants signed pixels; their bias of 128 takes 128 * 255 from the sum.
    const auto mix = [&](Vec<s8> pairs) {
      // Lies between -128 * 255 = -32640 and 127 * 255 = 32385, because each pair of weights adds
      // up to 255. The signed 16-bit sum therefore cannot saturate.
      const Words sum = _mm_maddubs_epi16(weights, pairs);
      // Adding 128 and taking the high half of a product with 257 divides by 255, rounding to
      // nearest. With alphaA 51, a 200 and b 100 the instruction gives 51 * 72 - 204 * 28 = -2040;
      // the offset makes it 30728, and 30728 * 257 >> 16 is 120. The largest input, 65025 + 128,
      // still fits 16 unsigned bits.
      return bitCast<s16>(mulHigh(sum + splat<u16>(128 * 255 + 128), splat<u16>(257)));
    };
    return narrowSaturated<u8>(mix(zipLow(flipSign(a), flipSign(b))),
                               mix(zipHigh(flipSign(a), flipSign(b))));
  }
};

/// The main evaluation of straight 16u: a * factorA + b * factorB in single precision.
struct FactorKernel {
  static constexpr bool isLong = true;
  f32 factorA, factorB;

  // Single precision holds every 16-bit value exactly. rounded() saturates, so a sum that rounding
  // lifts above 65535 does not wrap.
  Words operator()(Words a, Words b) const {
    return rounded<u16>(reals(a) * factorA + reals(b) * factorB);
  }
};

/// AC4 groups the factors of out, atop and xor differently from the other layouts.
template <class Type, class Layout>
FactorKernel factorsOf(f32 alphaA, f32 alphaB) {
  using S = Scale<u16>;
  // The order of the multiplications below is part of the result. A product of two 16-bit alphas
  // can need 32 bits, more than single precision keeps, so regrouping can change a last bit and
  // with it a pixel.
  constexpr f32 scale = S::inverseSquare;
  const f32 shareA = shareOfA<Type::op>(alphaB, S::full), shareB = S::full - alphaA;
  if (Type::op == Op::over) return {alphaA * S::inverse, shareB * alphaB * scale};
  if (Type::op == Op::in) return {alphaA * scale * shareA, 0};
  // Out has no term for B. A zero weight makes factorB 0, whatever pixels the kernel receives as
  // b.
  const f32 weightB = Type::usesB ? alphaB : 0;
  if (!Layout::keepsAlpha) return {shareA * alphaA * scale, shareB * weightB * scale};
  if (Type::op == Op::atop) return {alphaA * (alphaB * scale), shareB * (alphaB * scale)};
  return {alphaA * scale * shareA, weightB * scale * shareB};
}

/// A source and its alpha.
template <class View, class T>
struct Layer {
  View image;
  T alpha;
};

template <class Type, class Layout, class T>
void mapMain(Layer<Source<T>, T> a, Layer<Source<T>, T> b, Image<T> dst, Size roi) {
  const auto map = [&](const auto& kernel) {
    mapPixels<Layout>(roi, dst, kernel, a.image, b.image);
  };
  if constexpr (isOneOf<T, u8> && Type::op == Op::over && !Type::premultiplied) {
    // With alphaB 255 the weight of B, alphaB * (255 - alphaA) / 255, is just 255 - alphaA, as
    // CrossFade needs. Any smaller alphaB goes on to ConstantKernel.
    if (b.alpha == opaque<T>) return map(CrossFade(a.alpha));
  }
  if constexpr (isOneOf<T, u16> && !isExact<Type>)
    map(factorsOf<Type, Layout>(a.alpha, b.alpha));
  else
    map(ConstantKernel<Type, T>{splat<T>(a.alpha), splat<T>(b.alpha)});
}

/// `Layout` is AC4, or C1 for rows whose elements are all composited.
template <class Type, class Layout, class T>
void compositeRows(Layer<Source<T>, T> a, Layer<Source<T>, T> b, Image<T> dst, Size roi) {
  // A null second source is refused all the same, since composite() has checked both images before
  // this point.
  if constexpr (!Type::usesB) b.image = a.image;  // the second source is not to be read
  if constexpr (Narrow<T> && !isExact<Type> && !Layout::keepsAlpha) {
    // The width counts elements here, because composite() has already turned C3 and C4 into C1.
    // Five C3 pixels are 15 elements: 12 go to mapMain() and 3 to ShiftedKernel.
    const Strips strips(roi, blockElements);
    mapMain<Type, C1>(a, b, dst, strips.main);
    mapPixels<C1>(strips.rest, strips.restOf(dst),
                  ShiftedKernel<Type, T>{splat<T>(a.alpha), splat<T>(b.alpha)},
                  strips.restOf(a.image), strips.restOf(b.image));
  } else {
    mapMain<Type, Layout>(a, b, dst, roi);
  }
}

template <class T, class Layout>
ZubResult composite(Layer<Source<T>, T> a, Layer<Source<T>, T> b, Image<T> dst, Size roi,
                    ZubAlphaType code) {
  if (ZubResult status = check(roi, code, a.image, b.image, dst)) return status;
  if constexpr (isOneOf<Layout, C3, C4>) {
    // One alpha applies to the whole image, so a row can be treated as width * channels single
    // elements. The fourth channel of C4 is thus composited like a colour, unlike that of AC4.
    return composite<T, C1>(a, b, dst, {roi.width * Layout::channels, roi.height}, code);
  } else {
    return withType(code, [&]<class Type>(Type) { compositeRows<Type, Layout>(a, b, dst, roi); });
  }
}

template <class T, class Layout>
ZubResult compositePlanes(Layer<Planes<const T, 4>, T> a, Layer<Planes<const T, 4>, T> b,
                          Planes<T, 4> dst, Size roi, ZubAlphaType code) {
  if (ZubResult status = check(roi, code, a.image, b.image, dst)) return status;
  // Stops before plane 3, so the alpha plane of the destination stays as it is. The arguments were
  // checked above, before any plane is written.
  for (int c = 0; c < alphaPlane; ++c) {
    composite<T, Layout>({a.image[c], a.alpha}, {b.image[c], b.alpha}, dst[c], roi, code);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::alpha

using namespace zub;
using namespace zub::alpha;

#define ZUB_COMPOSITE_C(name, body, T, Layout, Argument)                                       \
  extern "C" ZubResult name(Argument<const T> pSrc1, int src1Step, T alpha1,                   \
                            Argument<const T> pSrc2, int src2Step, T alpha2, Argument<T> pDst, \
                            int dstStep, ZubRoiSize roiSize, ZubAlphaType alphaType) {         \
    return body<T, Layout>({{pSrc1, src1Step}, alpha1}, {{pSrc2, src2Step}, alpha2},           \
                           {pDst, dstStep}, roiSize, alphaType);                               \
  }

// pSrcDst is the second source as well as the destination, so B is the image that gets replaced
// and alpha2 belongs to it.
#define ZUB_COMPOSITE_C_IN_PLACE(name, body, T, Layout, Argument)                               \
  extern "C" ZubResult name(Argument<const T> pSrc, int srcStep, T alpha1, Argument<T> pSrcDst, \
                            int srcDstStep, T alpha2, ZubRoiSize roiSize,                       \
                            ZubAlphaType alphaType) {                                           \
    return body<T, Layout>({{pSrc, srcStep}, alpha1}, {{pSrcDst, srcDstStep}, alpha2},          \
                           {pSrcDst, srcDstStep}, roiSize, alphaType);                          \
  }

// AP4 takes C1 because compositePlanes() hands over one single-channel plane at a time. 16s, 32u,
// 32s and 32f are not Narrow, so their whole row takes one evaluation.
ZUB_COMPOSITE_C(zubiAlphaCompC_8u_C1R, composite, u8, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_8u_C1IR, composite, u8, C1, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_8u_C3R, composite, u8, C3, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_8u_C3IR, composite, u8, C3, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_8u_C4R, composite, u8, C4, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_8u_C4IR, composite, u8, C4, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_8u_AC4R, composite, u8, AC4, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_8u_AC4IR, composite, u8, AC4, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_8u_AP4R, compositePlanes, u8, C1, PlanePointers)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_8u_AP4IR, compositePlanes, u8, C1, PlanePointers)
ZUB_COMPOSITE_C(zubiAlphaCompC_16u_C1R, composite, u16, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16u_C1IR, composite, u16, C1, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_16u_C3R, composite, u16, C3, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16u_C3IR, composite, u16, C3, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_16u_C4R, composite, u16, C4, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16u_C4IR, composite, u16, C4, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_16u_AC4R, composite, u16, AC4, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16u_AC4IR, composite, u16, AC4, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_16u_AP4R, compositePlanes, u16, C1, PlanePointers)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16u_AP4IR, compositePlanes, u16, C1, PlanePointers)
ZUB_COMPOSITE_C(zubiAlphaCompC_16s_C1R, composite, s16, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_16s_C1IR, composite, s16, C1, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_32u_C1R, composite, u32, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_32u_C1IR, composite, u32, C1, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_32s_C1R, composite, s32, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_32s_C1IR, composite, s32, C1, PixelPointer)
ZUB_COMPOSITE_C(zubiAlphaCompC_32f_C1R, composite, f32, C1, PixelPointer)
ZUB_COMPOSITE_C_IN_PLACE(zubiAlphaCompC_32f_C1IR, composite, f32, C1, PixelPointer)
