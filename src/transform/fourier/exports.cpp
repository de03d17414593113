/*
 * Puts a C interface over the image transforms, for complex and real data, with sides given as
 * powers of two or as plain lengths. The caller asks for the sizes, has a plan built in the spec
 * block, then runs transforms with it; the flag goes to the first two steps only. The entry points
 * pass on to shared helpers, which test the arguments in a set order, so with several bad ones the
 * first test decides the status.
 */
#include <algorithm>

#include "core/checks.hpp"
#include "transform/fourier/image_transform.hpp"
#include "zubip/fourier.h"

namespace zub::fourier {
namespace {

// Entry points fill this by position and all members are int*, so a swapped pair would compile and
// report the sizes in the wrong places.
struct SizeOutputs {
  int *spec, *init, *work;

  bool hasNull() const { return anyNull(spec, init, work); }
  void report(Sizes sizes) const {
    *spec = int(sizes.spec);
    *init = int(sizes.init);
    *work = int(sizes.work);
  }
};

// The outputs are written only on zubOk; after a failure they keep what they held.
ZubResult getFftSize(Kind kind, Size orders, ZubFftFlag flag, SizeOutputs outputs) {
  if (outputs.hasNull()) return zubErrNullPtr;
  Sizes sizes;
  const ZubResult status = getImageSizes(kind, orders, flag, sizes);
  if (status == zubOk) outputs.report(sizes);
  return status;
}

ZubResult getDftSize(Kind kind, Size size, ZubFftFlag flag, SizeOutputs outputs) {
  if (outputs.hasNull()) return zubErrNullPtr;
  if (isEmpty(size)) return zubErrSize;
  Sizes sizes;
  const ZubResult status = getImageSizes(kind, size, flag, sizes);
  // A failed query may still report the spec and init sizes, but leaves work as it was. Both must
  // fit an int, and zubErrTooBig reports nothing. Since sizes starts at 0, a failure that filled
  // in nothing stores 0 in both.
  if (status == zubOk) {
    outputs.report(sizes);
  } else if (status != zubErrTooBig && std::max(sizes.spec, sizes.init) <= highestOf<int>) {
    *outputs.spec = int(sizes.spec);
    *outputs.init = int(sizes.init);
  }
  return status;
}

ZubResult initFft(Kind kind, Size orders, ZubFftFlag flag, void* spec, void* init) {
  // Orders 0 to 30 stand for 1 to 1073741824 values a side; 31 gives zubErrFftOrder. This comes
  // before the null test, so a bad order with a null spec reports the order.
  const auto isOrder = [](Index order) { return order >= 0 && order <= 30; };
  if (!isOrder(orders.width) || !isOrder(orders.height)) return zubErrFftOrder;
  if (isNull(spec)) return zubErrNullPtr;
  // init is passed on untested, since it may be null where the query gave 0 for it.
  return initImagePlan(kind, orders, flag, spec, init);
}

// The null test comes first here, the reverse of initFft(): a null spec with an empty size gives
// zubErrNullPtr.
ZubResult initDft(Kind kind, Size size, ZubFftFlag flag, void* spec, void* init) {
  if (isNull(spec)) return zubErrNullPtr;
  if (isEmpty(size)) return zubErrSize;
  return initImagePlan(kind, size, flag, spec, init);
}

// The overload is chosen by the pointer's static type and the pointer is never read, so a null
// spec still gets its kind and transform() can answer zubErrNullPtr.
constexpr Kind kindOf(const ZubFFT2DSpec_C_32fc*) { return Kind::complexFft; }
constexpr Kind kindOf(const ZubFFT2DSpec_R_32f*) { return Kind::realFft; }
constexpr Kind kindOf(const ZubDFT2DSpec_C_32fc*) { return Kind::complexDft; }
constexpr Kind kindOf(const ZubDFT2DSpec_R_32f*) { return Kind::realDft; }

template <class T, class Layout>
ZubResult transform(Kind kind, Direction direction, Source<T> src, Image<T> dst, const void* spec,
                    u8* buffer) {
  if (isNull(spec)) return zubErrNullPtr;
  const ImagePlan& plan = imagePlanAt(spec);
  // Reading the kind needs a spec that is not null, hence the order so far. A DFT spec cast to an
  // FFT one ends here, even if the images are null too.
  if (plan.kind != kind) return zubErrSpecMismatch;
  if (anyNull(src, dst)) return zubErrNullPtr;
  // The least step accepted is 1, so a negative step, for rows stored bottom up, is refused.
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isNull(buffer)) return zubErrNullPtr;
  // Decided at compile time, because src and dst have the element type of one branch only. The
  // complex branch takes no Layout; its entry points name C1 just to fill the parameter.
  if constexpr (isOneOf<T, f32c>)
    transformComplexImage(plan, direction, src, dst, buffer);
  else
    transformRealImage<Layout>(plan, direction, src, dst, buffer);
  return zubOk;
}

}  // namespace
}  // namespace zub::fourier

using namespace zub;
using namespace zub::fourier;

// The direction is given as a bare enumerator: forward becomes Direction::forward. Spec sets the
// public signature and, through kindOf(), the kind the plan must have.
#define TRANSFORM(name, Spec, direction, T, Layout)                                              \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, const Spec* pSpec, \
                            u8* pBuffer) {                                                       \
    return transform<T, Layout>(kindOf(pSpec), Direction::direction, {pSrc, srcStep},            \
                                {pDst, dstStep}, pSpec, pBuffer);                                \
  }

// One pointer and step serve as both source and destination, so the checks and statuses are those
// of the form with two images.
#define TRANSFORM_IN_PLACE(name, Spec, direction, T, Layout)                                \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, const Spec* pSpec, u8* pBuffer) {   \
    return transform<T, Layout>(kindOf(pSpec), Direction::direction, {pSrcDst, srcDstStep}, \
                                {pSrcDst, srcDstStep}, pSpec, pBuffer);                     \
  }

// Orders are exponents, width first: 3 and 4 mean 8 columns by 16 rows. The unnamed ZubHint has no
// effect.
extern "C" ZubResult zubiFFTGetSize_C_32fc(int orderX, int orderY, ZubFftFlag flag, ZubHint,
                                           int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  return getFftSize(Kind::complexFft, {orderX, orderY}, flag,
                    {pSpecSize, pInitBufSize, pWorkBufSize});
}

// The kind written here has to be the one kindOf() gives for the same spec type, since transform()
// compares the two.
extern "C" ZubResult zubiFFTInit_C_32fc(int orderX, int orderY, ZubFftFlag flag, ZubHint,
                                        ZubFFT2DSpec_C_32fc* pSpec, uint8_t* pMemInit) {
  return initFft(Kind::complexFft, {orderX, orderY}, flag, pSpec, pMemInit);
}

extern "C" ZubResult zubiFFTGetSize_R_32f(int orderX, int orderY, ZubFftFlag flag, ZubHint,
                                          int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  return getFftSize(Kind::realFft, {orderX, orderY}, flag, {pSpecSize, pInitBufSize, pWorkBufSize});
}

extern "C" ZubResult zubiFFTInit_R_32f(int orderX, int orderY, ZubFftFlag flag, ZubHint,
                                       ZubFFT2DSpec_R_32f* pSpec, uint8_t* pMemInit) {
  return initFft(Kind::realFft, {orderX, orderY}, flag, pSpec, pMemInit);
}

// roiSize holds the lengths themselves, so 8 by 16 is passed as 8 and 16.
extern "C" ZubResult zubiDFTGetSize_C_32fc(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint,
                                           int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  return getDftSize(Kind::complexDft, roiSize, flag, {pSpecSize, pInitBufSize, pWorkBufSize});
}

extern "C" ZubResult zubiDFTInit_C_32fc(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint,
                                        ZubDFT2DSpec_C_32fc* pSpec, uint8_t* pMemInit) {
  return initDft(Kind::complexDft, roiSize, flag, pSpec, pMemInit);
}

extern "C" ZubResult zubiDFTGetSize_R_32f(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint,
                                          int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  return getDftSize(Kind::realDft, roiSize, flag, {pSpecSize, pInitBufSize, pWorkBufSize});
}

extern "C" ZubResult zubiDFTInit_R_32f(ZubRoiSize roiSize, ZubFftFlag flag, ZubHint,
                                       ZubDFT2DSpec_R_32f* pSpec, uint8_t* pMemInit) {
  return initDft(Kind::realDft, roiSize, flag, pSpec, pMemInit);
}

// T picks the branch in transform() and Spec the kind, so they must agree in each row: f32c with
// the C_32fc specs, f32 with the R_32f ones.
TRANSFORM(zubiFFTFwd_CToC_32fc_C1R, ZubFFT2DSpec_C_32fc, forward, f32c, C1)
TRANSFORM_IN_PLACE(zubiFFTFwd_CToC_32fc_C1IR, ZubFFT2DSpec_C_32fc, forward, f32c, C1)
TRANSFORM(zubiFFTInv_CToC_32fc_C1R, ZubFFT2DSpec_C_32fc, inverse, f32c, C1)
TRANSFORM_IN_PLACE(zubiFFTInv_CToC_32fc_C1IR, ZubFFT2DSpec_C_32fc, inverse, f32c, C1)
TRANSFORM(zubiFFTFwd_RToPack_32f_C1R, ZubFFT2DSpec_R_32f, forward, f32, C1)
TRANSFORM_IN_PLACE(zubiFFTFwd_RToPack_32f_C1IR, ZubFFT2DSpec_R_32f, forward, f32, C1)
TRANSFORM(zubiFFTFwd_RToPack_32f_C3R, ZubFFT2DSpec_R_32f, forward, f32, C3)
TRANSFORM_IN_PLACE(zubiFFTFwd_RToPack_32f_C3IR, ZubFFT2DSpec_R_32f, forward, f32, C3)
TRANSFORM(zubiFFTFwd_RToPack_32f_C4R, ZubFFT2DSpec_R_32f, forward, f32, C4)
TRANSFORM_IN_PLACE(zubiFFTFwd_RToPack_32f_C4IR, ZubFFT2DSpec_R_32f, forward, f32, C4)
TRANSFORM(zubiFFTFwd_RToPack_32f_AC4R, ZubFFT2DSpec_R_32f, forward, f32, AC4)
TRANSFORM_IN_PLACE(zubiFFTFwd_RToPack_32f_AC4IR, ZubFFT2DSpec_R_32f, forward, f32, AC4)
TRANSFORM(zubiFFTInv_PackToR_32f_C1R, ZubFFT2DSpec_R_32f, inverse, f32, C1)
TRANSFORM_IN_PLACE(zubiFFTInv_PackToR_32f_C1IR, ZubFFT2DSpec_R_32f, inverse, f32, C1)
TRANSFORM(zubiFFTInv_PackToR_32f_C3R, ZubFFT2DSpec_R_32f, inverse, f32, C3)
TRANSFORM_IN_PLACE(zubiFFTInv_PackToR_32f_C3IR, ZubFFT2DSpec_R_32f, inverse, f32, C3)
TRANSFORM(zubiFFTInv_PackToR_32f_C4R, ZubFFT2DSpec_R_32f, inverse, f32, C4)
TRANSFORM_IN_PLACE(zubiFFTInv_PackToR_32f_C4IR, ZubFFT2DSpec_R_32f, inverse, f32, C4)
TRANSFORM(zubiFFTInv_PackToR_32f_AC4R, ZubFFT2DSpec_R_32f, inverse, f32, AC4)
TRANSFORM_IN_PLACE(zubiFFTInv_PackToR_32f_AC4IR, ZubFFT2DSpec_R_32f, inverse, f32, AC4)
TRANSFORM(zubiDFTFwd_CToC_32fc_C1R, ZubDFT2DSpec_C_32fc, forward, f32c, C1)
TRANSFORM_IN_PLACE(zubiDFTFwd_CToC_32fc_C1IR, ZubDFT2DSpec_C_32fc, forward, f32c, C1)
TRANSFORM(zubiDFTInv_CToC_32fc_C1R, ZubDFT2DSpec_C_32fc, inverse, f32c, C1)
TRANSFORM_IN_PLACE(zubiDFTInv_CToC_32fc_C1IR, ZubDFT2DSpec_C_32fc, inverse, f32c, C1)
TRANSFORM(zubiDFTFwd_RToPack_32f_C1R, ZubDFT2DSpec_R_32f, forward, f32, C1)
TRANSFORM_IN_PLACE(zubiDFTFwd_RToPack_32f_C1IR, ZubDFT2DSpec_R_32f, forward, f32, C1)
TRANSFORM(zubiDFTFwd_RToPack_32f_C3R, ZubDFT2DSpec_R_32f, forward, f32, C3)
TRANSFORM_IN_PLACE(zubiDFTFwd_RToPack_32f_C3IR, ZubDFT2DSpec_R_32f, forward, f32, C3)
TRANSFORM(zubiDFTFwd_RToPack_32f_C4R, ZubDFT2DSpec_R_32f, forward, f32, C4)
TRANSFORM_IN_PLACE(zubiDFTFwd_RToPack_32f_C4IR, ZubDFT2DSpec_R_32f, forward, f32, C4)
TRANSFORM(zubiDFTFwd_RToPack_32f_AC4R, ZubDFT2DSpec_R_32f, forward, f32, AC4)
TRANSFORM_IN_PLACE(zubiDFTFwd_RToPack_32f_AC4IR, ZubDFT2DSpec_R_32f, forward, f32, AC4)
TRANSFORM(zubiDFTInv_PackToR_32f_C1R, ZubDFT2DSpec_R_32f, inverse, f32, C1)
TRANSFORM_IN_PLACE(zubiDFTInv_PackToR_32f_C1IR, ZubDFT2DSpec_R_32f, inverse, f32, C1)
TRANSFORM(zubiDFTInv_PackToR_32f_C3R, ZubDFT2DSpec_R_32f, inverse, f32, C3)
TRANSFORM_IN_PLACE(zubiDFTInv_PackToR_32f_C3IR, ZubDFT2DSpec_R_32f, inverse, f32, C3)
TRANSFORM(zubiDFTInv_PackToR_32f_C4R, ZubDFT2DSpec_R_32f, inverse, f32, C4)
TRANSFORM_IN_PLACE(zubiDFTInv_PackToR_32f_C4IR, ZubDFT2DSpec_R_32f, inverse, f32, C4)
TRANSFORM(zubiDFTInv_PackToR_32f_AC4R, ZubDFT2DSpec_R_32f, inverse, f32, AC4)
TRANSFORM_IN_PLACE(zubiDFTInv_PackToR_32f_AC4IR, ZubDFT2DSpec_R_32f, inverse, f32, AC4)
