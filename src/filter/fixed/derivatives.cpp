// The derivative filters: Sobel, Scharr, Prewitt and Roberts.
#include "filter/fixed/derivatives.hpp"

#include "core/checks.hpp"
#include "zubip/filter_fixed.h"

namespace zub::fixed {
namespace {

// Separable takes the pass down the columns first and the pass along the row second, so this
// smooths vertically and takes left minus right. SobelNegVert swaps the difference and so gives
// the opposite sign.
template <int r>
using SobelVert = Separable<Smooth<r>, LeftMinusRight<r>>;
template <int r>
using SobelHoriz = Separable<RightMinusLeft<r>, Smooth<r>>;
template <int r>
using SobelVertSecond = Separable<Smooth<r>, SecondDifference<r>>;
template <int r>
using SobelHorizSecond = Separable<SecondDifference<r>, Smooth<r>>;
template <int r>
using SobelNegVert = Separable<Smooth<r>, RightMinusLeft<r>>;
// The reach is ignored, because these operators have a single size. The parameter stays so that
// filter() can name Filter<1> and Filter<2> alike; both are then the same type. Unlike the Sobel
// and Prewitt forms, this one takes right minus left.
template <int>
using ScharrVert = Separable<ScharrSmooth, RightMinusLeft<1>>;
template <int>
using ScharrHoriz = Separable<RightMinusLeft<1>, ScharrSmooth>;
template <int>
using PrewittVert = Separable<PrewittSmooth, LeftMinusRight<1>>;
template <int>
using PrewittHoriz = Separable<RightMinusLeft<1>, PrewittSmooth>;
// Roberts is not a Separable, so filterPiece finds no Vertical pass in it and calls the roberts
// kernel for every piece, whatever byRows says.
template <int>
using RobertsDown = Roberts<-1>;
template <int>
using RobertsUp = Roberts<1>;

template <class T>
constexpr bool hasMisalignedStep(Source<T> src, Index dstStep, Index dstAlignment) {
  if (dstStep % dstAlignment != 0) return true;
  // A step must be a whole number of elements: 10 bytes fails for 32f, as 10 % 4 is 2. Sources of
  // 8u need no test, since every step is a multiple of one byte.
  return !isOneOf<T, u8> && src.step % bytesOf<T> != 0;
}

template <class T, class Out>
ZubResult check(const DerivativeCall<T, Out>& call, bool takes5x5) {
  // The order of these tests decides which error a caller sees when several arguments are wrong:
  // pointers, size, steps, mask, then border.
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  if (call.roi.width < 1 || call.roi.height < 1) return zubErrSize;
  if (hasMisalignedStep(call.src, call.dst.step, bytesOf<Out>)) return zubErrStepAlign;
  if (call.mask != zubMask3x3 && !(takes5x5 && call.mask == zubMask5x5)) return zubErrMaskSize;
  // The unsigned cast turns a negative value into a huge one, so this comparison refuses negative
  // values as well as bits above the lowest byte before the border itself is looked up.
  if (u32(call.border) > 0xFF || !isFilterBorder(call.border)) return zubErrBorder;
  return zubOk;
}

template <template <int> class Filter, class T, class Out>
ZubResult filter(const DerivativeCall<T, Out>& call, bool takes5x5) {
  // zubOk has to be zero here, because any other value counts as a failure and ends the call
  // before a pixel is read or written.
  if (const ZubResult status = check(call, takes5x5)) return status;
  if (call.mask == zubMask5x5) {
    runDerivative<Filter<2>>(call);
  } else {
    runDerivative<Filter<1>>(call);
  }
  return zubOk;
}

// What a query refuses beyond the common checks. It has to match the filters defined at the end:
// noSigned16 goes with those that have no 16s version, and only3x3 with those whose takes5x5 is
// false.
enum class QueryKind { common, noSigned16, only3x3 };

ZubResult derivativeBufferSize(QueryKind kind, Size roi, ZubMaskSize mask, ZubDataType srcType,
                               ZubDataType dstType, int channels, int* size) {
  // The checks of the kind come before the null test, so a 16s query of kind noSigned16 reports
  // the data type even when size is null.
  if (kind == QueryKind::noSigned16 && srcType == zubType16s) return zubErrDataType;
  if (kind == QueryKind::only3x3 && mask != zubMask3x3) return zubErrMaskSize;
  if (isNull(size)) return zubErrNullPtr;
  if (roi.width < 1 || roi.height < 1) return zubErrSize;
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  // The pairs that pass are 32f to 32f, 8u to 16s and 16s to 16s. A pair such as 8u to 32f is
  // refused.
  const bool typesFit = dstType == zubType32f   ? srcType == zubType32f
                        : dstType == zubType16s ? srcType == zubType8u || srcType == zubType16s
                                                : false;
  if (!typesFit) return zubErrDataType;
  if (channels != 1) return zubErrNumChannels;
  return reportSize(derivativeBufferBytes(roi, mask == zubMask5x5 ? 2 : 1, srcType), size);
}

}  // namespace

CheckedSize derivativeBufferBytes(Size roi, int reach, ZubDataType srcType) {
  // For 8u, a region of 100 by 50 and a reach of 1, the strip is 3 * (100 + 2) = 306 bytes,
  // rounded up to 320. The extra 32 let runDerivative move its start to a multiple of 32, so the
  // query reports 352.
  const CheckedSize strip = stripElements(roi, reach);
  if (srcType == zubType8u) return strip.roundedUp(32) + 32;
  // For the type pairs that the query admits, a result is as large as a source element, so one
  // size serves both the strip and the ring of waiting results.
  const Index e = srcType == zubType32f ? 4 : 2;
  const CheckedSize held = CheckedSize(2 * reach) * (CheckedSize(roi.width) * 4).roundedUp(32);
  const CheckedSize ring = (ringElements(roi, reach) * e).roundedUp(32);
  // Each part is rounded by itself, as in runDerivative, which places strip, ring and held rows
  // one after another. For 32f, 100 by 50 and a reach of 1, this is 1248 + 832 + 1216 + 32 = 3328
  // bytes. A change to the layout there has to be repeated here.
  return ((strip * e).roundedUp(32) + held + ring).roundedUp(32) + 32;
}

}  // namespace zub::fixed

using namespace zub;
using namespace zub::fixed;

// Each query is a thin C entry that fixes the kind and passes everything else on, so all of them
// share one order of checks.
#define ZUB_DERIVATIVE_QUERY(name, kind)                                                   \
  extern "C" ZubResult name(ZubRoiSize roiSize, ZubMaskSize mask, ZubDataType srcDataType, \
                            ZubDataType dstDataType, int numChannels, int* pBufferSize) {  \
    return derivativeBufferSize(QueryKind::kind, roiSize, mask, srcDataType, dstDataType,  \
                                numChannels, pBufferSize);                                 \
  }

// A filter added below needs its line here, with a kind that agrees with its types and masks.
ZUB_DERIVATIVE_QUERY(zubiFilterSobelVertBorderGetBufferSize, common)
ZUB_DERIVATIVE_QUERY(zubiFilterSobelHorizBorderGetBufferSize, common)
ZUB_DERIVATIVE_QUERY(zubiFilterSobelVertSecondBorderGetBufferSize, noSigned16)
ZUB_DERIVATIVE_QUERY(zubiFilterSobelHorizSecondBorderGetBufferSize, noSigned16)
ZUB_DERIVATIVE_QUERY(zubiFilterSobelNegVertBorderGetBufferSize, noSigned16)
ZUB_DERIVATIVE_QUERY(zubiFilterPrewittVertBorderGetBufferSize, only3x3)
ZUB_DERIVATIVE_QUERY(zubiFilterPrewittHorizBorderGetBufferSize, only3x3)
ZUB_DERIVATIVE_QUERY(zubiFilterRobertsDownBorderGetBufferSize, only3x3)
ZUB_DERIVATIVE_QUERY(zubiFilterRobertsUpBorderGetBufferSize, only3x3)
ZUB_DERIVATIVE_QUERY(zubiFilterScharrVertMaskBorderGetBufferSize, only3x3)
ZUB_DERIVATIVE_QUERY(zubiFilterScharrHorizMaskBorderGetBufferSize, only3x3)

#define ZUB_DERIVATIVE(name, Filter, takes5x5, T, Out)                                          \
  extern "C" ZubResult name(const T* pSrc, int srcStep, Out* pDst, int dstStep,                 \
                            ZubRoiSize roiSize, ZubMaskSize mask, ZubBorderType borderType,     \
                            T borderValue, uint8_t* pBuffer) {                                  \
    return filter<Filter>(                                                                      \
        DerivativeCall<T, Out>{                                                                 \
            {pSrc, srcStep}, {pDst, dstStep}, roiSize, mask, borderType, borderValue, pBuffer}, \
        takes5x5);                                                                              \
  }

ZUB_DERIVATIVE(zubiFilterSobelVertBorder_8u16s_C1R, SobelVert, true, u8, s16)
ZUB_DERIVATIVE(zubiFilterSobelVertBorder_32f_C1R, SobelVert, true, f32, f32)
ZUB_DERIVATIVE(zubiFilterSobelHorizBorder_8u16s_C1R, SobelHoriz, true, u8, s16)
ZUB_DERIVATIVE(zubiFilterSobelHorizBorder_32f_C1R, SobelHoriz, true, f32, f32)
ZUB_DERIVATIVE(zubiFilterScharrVertMaskBorder_8u16s_C1R, ScharrVert, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterScharrVertMaskBorder_32f_C1R, ScharrVert, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterScharrHorizMaskBorder_8u16s_C1R, ScharrHoriz, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterScharrHorizMaskBorder_32f_C1R, ScharrHoriz, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterPrewittVertBorder_8u16s_C1R, PrewittVert, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterPrewittVertBorder_32f_C1R, PrewittVert, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterPrewittHorizBorder_8u16s_C1R, PrewittHoriz, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterPrewittHorizBorder_32f_C1R, PrewittHoriz, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterRobertsDownBorder_8u16s_C1R, RobertsDown, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterRobertsDownBorder_32f_C1R, RobertsDown, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterRobertsUpBorder_8u16s_C1R, RobertsUp, false, u8, s16)
ZUB_DERIVATIVE(zubiFilterRobertsUpBorder_32f_C1R, RobertsUp, false, f32, f32)
ZUB_DERIVATIVE(zubiFilterSobelVertSecondBorder_8u16s_C1R, SobelVertSecond, true, u8, s16)
ZUB_DERIVATIVE(zubiFilterSobelVertSecondBorder_32f_C1R, SobelVertSecond, true, f32, f32)
ZUB_DERIVATIVE(zubiFilterSobelHorizSecondBorder_8u16s_C1R, SobelHorizSecond, true, u8, s16)
ZUB_DERIVATIVE(zubiFilterSobelHorizSecondBorder_32f_C1R, SobelHorizSecond, true, f32, f32)
ZUB_DERIVATIVE(zubiFilterSobelNegVertBorder_8u16s_C1R, SobelNegVert, true, u8, s16)
ZUB_DERIVATIVE(zubiFilterSobelNegVertBorder_32f_C1R, SobelNegVert, true, f32, f32)

ZUB_DERIVATIVE(zubiFilterSobelVertBorder_16s_C1R, SobelVert, true, s16, s16)
ZUB_DERIVATIVE(zubiFilterSobelHorizBorder_16s_C1R, SobelHoriz, true, s16, s16)
ZUB_DERIVATIVE(zubiFilterScharrVertMaskBorder_16s_C1R, ScharrVert, false, s16, s16)
ZUB_DERIVATIVE(zubiFilterScharrHorizMaskBorder_16s_C1R, ScharrHoriz, false, s16, s16)
ZUB_DERIVATIVE(zubiFilterPrewittVertBorder_16s_C1R, PrewittVert, false, s16, s16)
ZUB_DERIVATIVE(zubiFilterPrewittHorizBorder_16s_C1R, PrewittHoriz, false, s16, s16)
ZUB_DERIVATIVE(zubiFilterRobertsDownBorder_16s_C1R, RobertsDown, false, s16, s16)
ZUB_DERIVATIVE(zubiFilterRobertsUpBorder_16s_C1R, RobertsUp, false, s16, s16)
