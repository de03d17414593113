// Element-by-element arithmetic on runs of `len` elements, at any address. A destination may be a
// source of its own type.
//
// The forms without a status check nothing. The others answer a null pointer with zubErrNullPtr,
// and then a length below 1 with zubErrSize.
#pragma once

#include "core/element.hpp"

namespace zub {

/// A complex element, `16sc`.
struct s16c {
  s16 re, im;
};

/// A factor of 1 copies the bits, and a factor of zero stores +0 whatever the source holds.
ZubResult ownsMulC_32f(const f32* src, f32 factor, f32* dst, Index len);
ZubResult ownsMulC_32f_I(f32 factor, f32* srcDst, Index len);
ZubResult ownsMulC_64f(const f64* src, f64 factor, f64* dst, Index len);

/// The plain product, without those two cases.
void ownsMulCImpl_32f(const f32* src, f32 factor, f32* dst, Index len);

/// Each of the four products is rounded before the sum or difference.
ZubResult ownsMul_32fc(const f32c* src1, const f32c* src2, f32c* dst, Index len);
ZubResult ownsMul_32fc_I(const f32c* src, f32c* srcDst, Index len);
void ownsMulImpl_32fc(const f32c* src1, const f32c* src2, f32c* dst, Index len);

/// Floats have their sign bit inverted; integers are negated with saturation.
ZubResult ownsConj_32fc(const f32c* src, f32c* dst, Index len);
void ownsConjImpl_32fc(const f32c* src, f32c* dst, Index len);
void ownsConjImpl_16sc(const s16c* src, s16c* dst, Index len);

/// sqrt(re^2 + im^2) in single precision, without scaling against overflow.
ZubResult ownsMagnitude_32f(const f32* re, const f32* im, f32* dst, Index len);

/// The exact sqrt(re^2 + im^2) * 2^-scaleFactor, rounded half to even and saturated.
ZubResult ownsMagnitude_16s_Sfs(const s16* re, const s16* im, s16* dst, Index len, int scaleFactor);

/// The same in double precision, for a scale factor within +-1022.
void ownsMagnitudeImpl_32sc_Sfs(const s32c* src, s32* dst, Index len, int scaleFactor);

/// Exact, or saturated where the destination is narrower.
ZubResult ownsConvert_16s32s(const s16* src, s32* dst, Index len);
void ownsConvertImpl_16s32s(const s16* src, s32* dst, Index len);
void ownsConvertImpl_32s16s(const s32* src, s16* dst, Index len);
void ownsConvertImpl_8s32f(const s8* src, f32* dst, Index len);

}  // namespace zub
