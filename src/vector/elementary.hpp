// Elementary functions of a run of `len` elements, at any address. A destination may be a source.
//
// A length below 1 gives zubErrSize, and then a null pointer zubErrNullPtr. Otherwise every element
// is written, and the status is the warning of the last element that has one. The results do not
// depend on the caller's floating-point mode; nothing traps, and no flag but precision is raised.
#pragma once

#include "core/element.hpp"

namespace zub {

/// Within 3 units in the last place (ulp). zubWarnOverflow above 88.72283, and zubWarnUnderflow
/// below -87.33654, even where the result is not zero. Infinities and NaNs give no warning.
ZubResult ownsExp_32f(const f32* src, f32* dst, Index len);

/// Within 4 ulp. Zero gives -infinity and zubWarnSingularity; a negative value gives the NaN
/// 0x7FC00000 and zubWarnDomain.
ZubResult ownsLn_32f(const f32* src, f32* dst, Index len);

/// The angle of (x, y), from -pi to pi, within 3 ulp. There are no warnings.
ZubResult ownsAtan2_32f(const f32* y, const f32* x, f32* dst, Index len);

/// Within 3 ulp, or 1 in the Accurate forms. An infinity gives NaN and zubWarnDomain.
ZubResult ownsSin_32f(const f32* src, f32* dst, Index len);
ZubResult ownsSinCos_32f(const f32* src, f32* sines, f32* cosines, Index len);
ZubResult ownsCos_64f(const f64* src, f64* dst, Index len);
ZubResult ownsSinAccurate_32f(const f32* src, f32* dst, Index len);
ZubResult ownsCosAccurate_32f(const f32* src, f32* dst, Index len);

/// The slots of a dispatch record: within a few ulp, within one, and with half the bits.
enum MathVariant { mathDefault, mathPrecise, mathFast };

/// The three implementations of a function. Each entry above stands for one slot.
template <class Function>
struct ZubVecMathDispatch {
  Function* impl[3];
  f32 figures[3];  ///< One for each slot, growing with its cost. Nothing reads them.
  u32 reserved = 0;
};

extern const ZubVecMathDispatch<decltype(ownsExp_32f)> ownsExpDispatch_32f, ownsLnDispatch_32f,
    ownsSinDispatch_32f, ownsCosDispatch_32f;
extern const ZubVecMathDispatch<decltype(ownsAtan2_32f)> ownsAtan2Dispatch_32f;
extern const ZubVecMathDispatch<decltype(ownsSinCos_32f)> ownsSinCosDispatch_32f;
extern const ZubVecMathDispatch<decltype(ownsCos_64f)> ownsCosDispatch_64f;

}  // namespace zub
