// The absolute value, and the change between the two encodings of a sign.
#include "arith/checks.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "zubip/elementary.h"

namespace zub::arith {
namespace {

// An absolute value that stays in range for the lowest integer too, which has no positive
// counterpart: for s16, -32768 gives 32767.
template <class T>
struct AbsSat {
  static constexpr bool streams = true;

  Vec<T> operator()(Vec<T> v) const {
    // Floats have a negative for every magnitude and need no clamp. For integers the clamp must
    // come before abs: -32768 is first raised to -32767, whose absolute value fits in s16.
    if constexpr (isFloat<T>)
      return abs(v);
    else
      return abs(max(v, splat<T>(-highestOf<T>)));
  }
};

// Turns two's complement into a sign bit with a magnitude below it, and back again, since the same
// step undoes itself. In s8, -5 is 0xFB and becomes 0x80 | 0x05 = 0x85. Read as two's complement
// that is -123, which becomes 0x80 | 0x7B = 0xFB.
template <class T>
struct SignAndMagnitude {
  static constexpr bool streams = true;

  // The mask keeps the sign bit alone, as lowestOf has no other bit set. An element that is not
  // negative therefore comes through unchanged.
  Vec<T> operator()(Vec<T> v) const { return (v & splat<T>(lowestOf<T>)) | abs(v); }
};

template <class T, class Layout>
ZubResult absolute(Source<T> src, Image<T> dst, Size roi) {
  // The size is tested ahead of the steps, the other way round from complement, so a call that is
  // wrong in both gets a different code from each. The two helpers are not interchangeable.
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  return mapPixels<Layout>(roi, dst, AbsSat<T>{}, src);
}

template <class T, class Layout>
ZubResult complement(Source<T> src, Image<T> dst, Size roi) {
  if (const ZubResult error = checkPointersStepsSize(roi, src, dst)) return error;
  return mapPixels<Layout>(roi, dst, SignAndMagnitude<T>{}, src);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// Absolute values are exported for s16 and f32, the change of encoding for s8, s16 and s32, each
// with a separate in-place form.
ZUB_UNARY(zubiAbs_16s_C1R, absolute, s16, C1)
ZUB_UNARY(zubiAbs_16s_C3R, absolute, s16, C3)
ZUB_UNARY(zubiAbs_16s_C4R, absolute, s16, C4)
ZUB_UNARY(zubiAbs_16s_AC4R, absolute, s16, AC4)
ZUB_UNARY_IN_PLACE(zubiAbs_16s_C1IR, absolute, s16, C1)
ZUB_UNARY_IN_PLACE(zubiAbs_16s_C3IR, absolute, s16, C3)
ZUB_UNARY_IN_PLACE(zubiAbs_16s_C4IR, absolute, s16, C4)
ZUB_UNARY_IN_PLACE(zubiAbs_16s_AC4IR, absolute, s16, AC4)

ZUB_UNARY(zubiAbs_32f_C1R, absolute, f32, C1)
ZUB_UNARY(zubiAbs_32f_C3R, absolute, f32, C3)
ZUB_UNARY(zubiAbs_32f_C4R, absolute, f32, C4)
ZUB_UNARY(zubiAbs_32f_AC4R, absolute, f32, AC4)
ZUB_UNARY_IN_PLACE(zubiAbs_32f_C1IR, absolute, f32, C1)
ZUB_UNARY_IN_PLACE(zubiAbs_32f_C3IR, absolute, f32, C3)
ZUB_UNARY_IN_PLACE(zubiAbs_32f_C4IR, absolute, f32, C4)
ZUB_UNARY_IN_PLACE(zubiAbs_32f_AC4IR, absolute, f32, AC4)

ZUB_UNARY(zubiComplement_8s_C1R, complement, s8, C1)
ZUB_UNARY(zubiComplement_8s_C3R, complement, s8, C3)
ZUB_UNARY(zubiComplement_8s_C4R, complement, s8, C4)
ZUB_UNARY(zubiComplement_8s_AC4R, complement, s8, AC4)
ZUB_UNARY_IN_PLACE(zubiComplement_8s_C1IR, complement, s8, C1)
ZUB_UNARY_IN_PLACE(zubiComplement_8s_C3IR, complement, s8, C3)
ZUB_UNARY_IN_PLACE(zubiComplement_8s_C4IR, complement, s8, C4)
ZUB_UNARY_IN_PLACE(zubiComplement_8s_AC4IR, complement, s8, AC4)

ZUB_UNARY(zubiComplement_16s_C1R, complement, s16, C1)
ZUB_UNARY(zubiComplement_16s_C3R, complement, s16, C3)
ZUB_UNARY(zubiComplement_16s_C4R, complement, s16, C4)
ZUB_UNARY(zubiComplement_16s_AC4R, complement, s16, AC4)
ZUB_UNARY_IN_PLACE(zubiComplement_16s_C1IR, complement, s16, C1)
ZUB_UNARY_IN_PLACE(zubiComplement_16s_C3IR, complement, s16, C3)
ZUB_UNARY_IN_PLACE(zubiComplement_16s_C4IR, complement, s16, C4)
ZUB_UNARY_IN_PLACE(zubiComplement_16s_AC4IR, complement, s16, AC4)

ZUB_UNARY(zubiComplement_32s_C1R, complement, s32, C1)
ZUB_UNARY(zubiComplement_32s_C3R, complement, s32, C3)
ZUB_UNARY(zubiComplement_32s_C4R, complement, s32, C4)
ZUB_UNARY(zubiComplement_32s_AC4R, complement, s32, AC4)
ZUB_UNARY_IN_PLACE(zubiComplement_32s_C1IR, complement, s32, C1)
ZUB_UNARY_IN_PLACE(zubiComplement_32s_C3IR, complement, s32, C3)
ZUB_UNARY_IN_PLACE(zubiComplement_32s_C4IR, complement, s32, C4)
ZUB_UNARY_IN_PLACE(zubiComplement_32s_AC4IR, complement, s32, AC4)
