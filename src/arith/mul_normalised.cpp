// Products of fractions of full scale.
#include "arith/checks.hpp"
#include "arith/mul.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "zubip/mul.h"

namespace zub::arith {
namespace {

// Multiplies two images element by element. Every test runs before mapPixels, so a rejected call
// leaves dst as it was.
template <class T, class Layout>
ZubResult mulScale(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  // Where this holds for the layout, the call answers zubErrSize even if a pointer is null or a
  // step is bad too. It has to stay ahead of the general check, which would otherwise report its
  // own first finding.
  if (sizeFailsFirst<Layout>(roi)) return zubErrSize;
  if (const ZubResult error = checkPointersStepsSize(roi, a, b, dst)) return error;
  return mapPixels<Layout>(roi, dst, MulNormalised<T>{}, a, b);
}

// The constant stands in for the second image, so the kernel is the same as in mulScale. No layout
// gets the early size test here, and a bad roi is reported in the order that the shared check
// follows.
template <class T, class Layout>
ZubResult mulCScale(Source<T> src, const T* values, Image<T> dst, Size roi) {
  // The constants pass through the check along with the image pointers, before patternOf is handed
  // them.
  if (const ZubResult error = checkPointersStepsSize(roi, src, values, dst)) return error;
  return mapPixels<Layout>(roi, dst, MulNormalised<T>{}, src, patternOf<Layout>(values));
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Each line ties an exported name to a function, an element type and a layout:
// zubiMulScale_16u_C3R is mulScale for u16 and C3.
ZUB_BINARY(zubiMulScale_8u_C1R, mulScale, u8, C1)
ZUB_BINARY(zubiMulScale_8u_C3R, mulScale, u8, C3)
ZUB_BINARY(zubiMulScale_8u_C4R, mulScale, u8, C4)
ZUB_BINARY(zubiMulScale_8u_AC4R, mulScale, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiMulScale_8u_C1IR, mulScale, u8, C1)
ZUB_BINARY_IN_PLACE(zubiMulScale_8u_C3IR, mulScale, u8, C3)
ZUB_BINARY_IN_PLACE(zubiMulScale_8u_C4IR, mulScale, u8, C4)
ZUB_BINARY_IN_PLACE(zubiMulScale_8u_AC4IR, mulScale, u8, AC4)

ZUB_BINARY(zubiMulScale_16u_C1R, mulScale, u16, C1)
ZUB_BINARY(zubiMulScale_16u_C3R, mulScale, u16, C3)
ZUB_BINARY(zubiMulScale_16u_C4R, mulScale, u16, C4)
ZUB_BINARY(zubiMulScale_16u_AC4R, mulScale, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiMulScale_16u_C1IR, mulScale, u16, C1)
ZUB_BINARY_IN_PLACE(zubiMulScale_16u_C3IR, mulScale, u16, C3)
ZUB_BINARY_IN_PLACE(zubiMulScale_16u_C4IR, mulScale, u16, C4)
ZUB_BINARY_IN_PLACE(zubiMulScale_16u_AC4IR, mulScale, u16, AC4)

ZUB_CONSTANT(zubiMulCScale_8u_C1R, mulCScale, u8, C1)
ZUB_CONSTANT(zubiMulCScale_8u_C3R, mulCScale, u8, C3)
ZUB_CONSTANT(zubiMulCScale_8u_C4R, mulCScale, u8, C4)
ZUB_CONSTANT(zubiMulCScale_8u_AC4R, mulCScale, u8, AC4)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_8u_C1IR, mulCScale, u8, C1)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_8u_C3IR, mulCScale, u8, C3)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_8u_C4IR, mulCScale, u8, C4)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_8u_AC4IR, mulCScale, u8, AC4)

ZUB_CONSTANT(zubiMulCScale_16u_C1R, mulCScale, u16, C1)
ZUB_CONSTANT(zubiMulCScale_16u_C3R, mulCScale, u16, C3)
ZUB_CONSTANT(zubiMulCScale_16u_C4R, mulCScale, u16, C4)
ZUB_CONSTANT(zubiMulCScale_16u_AC4R, mulCScale, u16, AC4)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_16u_C1IR, mulCScale, u16, C1)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_16u_C3IR, mulCScale, u16, C3)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_16u_C4IR, mulCScale, u16, C4)
ZUB_CONSTANT_IN_PLACE(zubiMulCScale_16u_AC4IR, mulCScale, u16, AC4)
