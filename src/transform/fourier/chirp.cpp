// The chirp-z transform. Since jk = (j^2 + k^2 - (k - j)^2) / 2, a transform of any length is a
// cyclic convolution with a chirp, which can be padded to a convenient length.
#include <algorithm>

#include "transform/fourier/plan.hpp"
#include "transform/fourier/unit_root.hpp"
#include "vector/arithmetic.hpp"

namespace zub::fourier {

void buildChirp(Plan& plan, Arena& arena, void* init) {
  const Index length = plan.length, padded = chirpPaddedLength(length);
  f32c *const chirp = arena.take<f32c>(length), *const filter = arena.take<f32c>(padded);
  std::fill_n(filter, padded, f32c{0, 0});
  for (Index j = 0; j < length; ++j) {
    chirp[j] = unitRoot(j * j % (2 * length), 2 * length);
    filter[j] = filter[(padded - j) % padded] = {chirp[j].re, -chirp[j].im};
  }

  Sizes inner;
  ownsDFTGetSize(Domain::complex, padded, zubFftNoDiv, inner);
  plan.inner = ownsDFTInit(Domain::complex, padded, zubFftNoDiv, arena.take<u8>(inner.spec), init);
  f32* const spectrum = asFloats(filter);
  transformComplex(*plan.inner, Direction::forward, spectrum, spectrum, init);
  ownsMulCImpl_32f(spectrum, 1.0f / f32(padded), spectrum, 2 * padded);

  plan.method = Method::chirp;
  plan.chirp = chirp;
  plan.chirpSpectrum = filter;
}

void runChirp(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work) {
  const Index length = plan.length, padded = plan.inner->length;
  f32* const innerWork = work + 2 * padded;
  f32c* const values = asComplex(work);
  ownsMulImpl_32fc(plan.chirp, asComplex(src), values, length);
  std::fill(work + 2 * length, innerWork, 0.0f);
  runComplex(*plan.inner, {Direction::forward}, work, work, innerWork);
  ownsMulImpl_32fc(values, plan.chirpSpectrum, values, padded);
  runComplex(*plan.inner, {Direction::inverse}, work, work, innerWork);
  ownsMulImpl_32fc(plan.chirp, values, values, length);

  // Bin k of the inverse transform is bin length - k of the forward one.
  if (finish.direction == Direction::inverse) std::reverse(values + 1, values + length);
  ownsMulCImpl_32f(work, finish.scale, dst, 2 * length);
}

}  // namespace zub::fourier
