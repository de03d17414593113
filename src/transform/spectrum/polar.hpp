// Runs of complex values between Cartesian and polar form, at any address. Nothing here checks.
#pragma once

#include "core/checks.hpp"

namespace zub::spectrum {

/// Takes the exact root for a whole group of eight if the estimate cannot serve one of them.
void ownsMagnitude_32fc(const f32c* src, f32* dst, Index len);
void ownsPhase_32fc(const f32c* src, f32* dst, Index len);
void ownsPolarToCart_32fc(const f32* magnitudes, const f32* phases, f32c* dst, Index len);

/// Split and join, bit for bit. A null source of the join stands for parts of +0.
void ownsCplxToReal_32fc(const f32c* src, f32* re, f32* im, Index len);
void ownsRealToCplx_32f(const f32* re, const f32* im, f32c* dst, Index len);

using RowOperation = decltype(ownsPhase_32fc);

/// The checks of every conversion between forms of a spectrum.
template <class... T>
ZubResult checkConversion(Size roi, Image<T>... images) {
  if (anyNull(images...)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  return anyStepBelow(1, images...) ? zubErrStep : zubOk;
}

}  // namespace zub::spectrum
