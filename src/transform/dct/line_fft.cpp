// The DCT of powers of two through one real FFT, and of other long lengths through a chirp-z DFT
// of half the length. Both fold the normalisation into their twiddles.
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/arena.hpp"
#include "core/simd.hpp"
#include "transform/dct/line.hpp"

namespace zub::dct {
namespace {

using fourier::Domain;
constexpr f64 pi = std::numbers::pi;

ZUB_INLINE f32 at(const f32* p, Index i) { return loadElement(p + i); }
ZUB_INLINE void put(f32* p, Index i, f32 v) { storeElement(p + i, v); }

/// The scale of the twiddles: sqrt(2 / N) forward, and half of it inverse.
f64 twiddleScale(Direction direction, Index length) {
  // The inverse is halved because its unnormalised FFT counts each inner bin twice, once as its
  // conjugate mirror. For N = 16 the scales are about 0.354 and 0.177.
  return (direction == Direction::forward ? std::sqrt(2.0) : std::sqrt(2.0) * 0.5) /
         std::sqrt(f64(length));
}

ZUB_INLINE Vec<f32> reversed(Vec<f32> v) {
  return _mm_shuffle_ps(v.raw, v.raw, _MM_SHUFFLE(0, 1, 2, 3));
}

/// Even samples, then the odd ones backwards.
void reorder(const f32* x, f32* v, Index n) {
  Index i = 0;
  // Each round takes eight inputs and fills four places at either end of v, so v must not overlap
  // x. Eight values end up as x0 x2 x4 x6 x7 x5 x3 x1. The scalar loop finishes halves that are no
  // multiple of four.
  for (; i + 4 <= n / 2; i += 4) {
    const Vec<f32> a = load(x + 2 * i), b = load(x + 2 * i + 4);
    store(v + i, Vec<f32>(_mm_shuffle_ps(a.raw, b.raw, _MM_SHUFFLE(2, 0, 2, 0))));
    store(v + n - 4 - i, reversed(_mm_shuffle_ps(a.raw, b.raw, _MM_SHUFFLE(3, 1, 3, 1))));
  }
  for (; i < n / 2; ++i) {
    v[i] = at(x, 2 * i);
    v[n - 1 - i] = at(x, 2 * i + 1);
  }
}

// Undoes reorder by interleaving the front half with the back half read backwards. It needs
// separate arrays too, which holds as v is the work buffer.
void unreorder(const f32* v, f32* x, Index n) {
  Index i = 0;
  for (; i + 4 <= n / 2; i += 4) {
    const Vec<f32> even = load(v + i), odd = reversed(load(v + n - 4 - i));
    store(x + 2 * i, zipLow(even, odd));
    store(x + 2 * i + 4, zipHigh(even, odd));
  }
  for (; i < n / 2; ++i) {
    put(x, 2 * i, v[i]);
    put(x, 2 * i + 1, v[n - 1 - i]);
  }
}

ZUB_INLINE f32c times(f32c a, f32c b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

/// The products of two complex values at once, with the roundings of times().
ZUB_INLINE Vec<f32> times(Vec<f32> a, Vec<f32> b) {
  // Real and imaginary parts of b are spread over both lanes of each value. The final step
  // subtracts in the real lanes and adds in the imaginary ones, which gives both parts of the
  // product.
  const Vec<f32> real = _mm_moveldup_ps(b.raw), imaginary = _mm_movehdup_ps(b.raw);
  const Vec<f32> swapped = _mm_shuffle_ps(a.raw, a.raw, _MM_SHUFFLE(2, 3, 0, 1));
  return _mm_addsub_ps((a * real).raw, (swapped * imaginary).raw);
}

/// z[k] = z[k] w[k] for k < count.
void multiply(f32c* z, const f32c* w, Index count) {
  f32* const zf = reinterpret_cast<f32*>(z);
  const f32* const wf = reinterpret_cast<const f32*>(w);
  Index k = 0;
  // Two values at a time; an odd count leaves one for the scalar form.
  for (; k + 2 <= count; k += 2) store(zf + 2 * k, times(load(zf + 2 * k), load(wf + 2 * k)));
  for (; k < count; ++k) z[k] = times(z[k], w[k]);
}

}  // namespace

// Expects a length that ownsDCTInit_32f has checked, since the status of the size query is dropped
// here.
void ownsDCTInitPow2_32f(Direction direction, LineSpec& spec, u8* tables, u8* init) {
  const Index n = spec.length;
  fourier::Sizes fft;
  fourier::ownsFFTGetSize(Domain::real, std::countr_zero(u64(n)), zubFftNoDiv, fft);
  spec.workSize = s32(4 * n + fft.work);
  f32c* const twiddles = reinterpret_cast<f32c*>(tables);
  const f64 g = twiddleScale(direction, n);
  // Entry 0 is kept apart because outputs 0 and N / 2 both scale by 1 / sqrt(N): at N / 2 the
  // sqrt(2) cancels against cos(pi / 4).
  twiddles[0] = {f32(1 / std::sqrt(f64(n))), 0};
  for (Index j = 1; j < n / 2; ++j) {
    const f64 theta = f64(j) * pi * (1 / f64(2 * n));
    // The cosine is stored negated, unlike in the chirp's table, and both power-of-two transforms
    // count on that sign.
    twiddles[j] = {-f32(std::cos(theta) * g), f32(std::sin(theta) * g)};
  }
  spec.twiddles = twiddles;
  // The plan starts right behind the N / 2 twiddles of 8 bytes each.
  spec.fft = fourier::ownsFFTInit(Domain::real, std::countr_zero(u64(n)), zubFftNoDiv,
                                  tables + 4 * n, init);
}

void ownsDCTFwdPow2_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work) {
  const Index n = spec.length;
  reorder(src, work, n);
  // Runs in place, with the scratch behind the N values. The result has the real bins 0 and N / 2
  // in work[0] and work[1], then bin k in work[2k] and work[2k + 1].
  fourier::transformReal(*spec.fft, fourier::Direction::forward, work, work, work + n,
                         fourier::RealOrder::halfCplx);
  const f32c* w = spec.twiddles;
  put(dst, 0, w[0].re * work[0]);
  put(dst, n / 2, w[0].re * work[1]);
  for (Index k = 1; k < n / 2; ++k) {
    const f32 a = work[2 * k], b = work[2 * k + 1];
    // Turning bin k by its twiddle gives output k from the real part and output N - k from the
    // negated imaginary part. With N = 16, k from 1 to 7 fills 1 to 7 and 15 to 9, and the two
    // lines above fill 0 and 8.
    put(dst, k, w[k].im * b - w[k].re * a);
    put(dst, n - k, w[k].im * a + w[k].re * b);
  }
}

void ownsDCTInvPow2_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work) {
  const Index n = spec.length;
  const f32c* w = spec.twiddles;
  work[0] = w[0].re * at(src, 0);
  work[1] = w[0].re * at(src, n / 2);
  for (Index k = 1; k < n / 2; ++k) {
    const f32 a = at(src, k), b = at(src, n - k);
    // The same formulas as forward, because this two-by-two rotation with reflection is its own
    // inverse apart from the scale. All of src is in work before dst is written, so both may be
    // one array.
    work[2 * k] = w[k].im * b - w[k].re * a;
    work[2 * k + 1] = w[k].im * a + w[k].re * b;
  }
  fourier::transformReal(*spec.fft, fourier::Direction::inverse, work, work, work + n,
                         fourier::RealOrder::halfCplx);
  unreorder(work, dst, n);
}

void ownsDCTInitChirp_32f(Direction direction, LineSpec& spec, u8* tables, u8* init) {
  const Index n = spec.length;
  const ChirpLengths lengths = chirpLengthsOf(n);
  const Index m = lengths.complex, l = lengths.convolution;
  fourier::Sizes fft;
  fourier::ownsFFTGetSize(Domain::complex, lengths.order, zubFftNoDiv, fft);
  spec.chirpLength = s32(l);
  spec.workSize = s32(8 * l + fft.work);
  // The order is chirp (M), filter (L), split (M), twiddles (M), then the plan. The sum must agree
  // with the size given by classSizes.
  f32c* const chirp = reinterpret_cast<f32c*>(tables);
  f32c* const filter = chirp + m;
  f32c* const split = filter + l;
  f32c* const twiddles = split + m;

  // e^(-i pi j / M) for j < 2M, in the filter's place: an eighth or a quarter of it computed, the
  // rest exact changes of sign.
  f32c* const circle = filter;
  // The circle's 2M entries fit in the filter's L: L is a power of two not below 2M - 1, which is
  // odd and above 1 here, so L is at least 2M.
  const auto direct = [&](Index j) {
    const f64 angle = f64(j) * pi / f64(m);
    circle[j] = {f32(std::cos(angle)), -f32(std::sin(angle))};
  };
  if (m % 2 == 1) {
    for (Index j = 0; j <= (m - 1) / 2; ++j) direct(j);
  } else {
    // For M = 18, entries 0 to 4 are computed and 5 to 9 are taken from 4 to 0 by swapping the
    // parts, so the quarter turn at 9 is exactly -i.
    for (Index j = 0; j <= m / 4; ++j) direct(j);
    for (Index j = m / 4 + 1; j <= m / 2; ++j)
      circle[j] = {-circle[m / 2 - j].im, -circle[m / 2 - j].re};
  }
  // The next loops mirror entries already filled, so their order matters: the second quarter comes
  // from the first, then the lower half of the circle from the upper as conjugates.
  for (Index j = m / 2 + 1; j <= m; ++j) circle[j] = {-circle[m - j].re, circle[m - j].im};
  for (Index j = m + 1; j < 2 * m; ++j) circle[j] = {circle[2 * m - j].re, -circle[2 * m - j].im};

  // w[n] = e^(-i pi n^2 / M), n^2 taken modulo 2M.
  for (Index i = 0, q = 0; i < m; ++i) {
    chirp[i] = circle[q];
    // The step from i^2 to (i + 1)^2 is 2i + 1, below 2M, so one subtraction is enough. For M =
    // 18, q goes from 25 to 25 + 11 - 36 = 0.
    q += 2 * i + 1;
    if (q >= 2 * m) q -= 2 * m;
  }
  // Overwrites the circle, which the chirp no longer needs. The filter is the conjugate chirp,
  // with its negative positions wrapped to the end of the L entries; L is large enough that the
  // two parts do not meet.
  for (Index i = 0; i < m; ++i) filter[i] = {chirp[i].re, -chirp[i].im};
  std::memset(filter + m, 0, (l - m) * sizeof(f32c));
  for (Index i = 1; i < m; ++i) filter[l - i] = filter[i];

  spec.fft = fourier::ownsFFTInit(Domain::complex, lengths.order, zubFftNoDiv,
                                  reinterpret_cast<u8*>(twiddles + m), init);
  f32* const values = reinterpret_cast<f32*>(filter);
  // The plan is built by now, so the initialisation buffer can serve as the FFT's scratch.
  fourier::transformComplex(*spec.fft, fourier::Direction::forward, values, values, init);
  // The FFTs do not divide, so the 1 / L of the convolution is put into the filter once and costs
  // nothing per line.
  const f32 inverseLength = f32(1 / f64(l));
  for (Index i = 0; i < 2 * l; ++i) values[i] *= inverseLength;

  for (Index j = 0; j < m; ++j) {
    const f64 phi = f64(j) * 2 * pi / f64(2 * m);
    // The forward form has the factor 1/2 of the split, and an extra 1/2 in the imaginary part
    // that saves additions in ownsDCTFwdChirp_32f. The inverse keeps plain cosines and sines.
    split[j] = direction == Direction::forward
                   ? f32c{f32(0.5 * std::cos(phi)), f32(0.5 - 0.5 * std::sin(phi))}
                   : f32c{f32(std::cos(phi)), -f32(std::sin(phi))};
  }
  const f64 g = twiddleScale(direction, n);
  twiddles[0] = {f32(1 / std::sqrt(f64(n))), 0};
  for (Index k = 1; k < m; ++k) {
    const f64 theta = f64(k) * pi * (1 / f64(2 * n));
    twiddles[k] = {f32(std::cos(theta) * g), f32(std::sin(theta) * g)};
  }
  spec.chirp = chirp;
  spec.filterSpectrum = filter;
  spec.split = split;
  spec.twiddles = twiddles;
}

namespace {

/// The DFT of the first M entries of z, whose entries from M to L are zero and the first of which
/// are already multiplied by the chirp.
void chirpTransform(const LineSpec& spec, f32c* z, f32* fftWork) {
  // Since 2nk = n^2 + k^2 - (k - n)^2, the DFT becomes a chirp product, a convolution with the
  // conjugate chirp and a second chirp product. The convolution is done as a product of spectra of
  // length L.
  const Index m = chirpLengthsOf(spec.length).complex, l = spec.chirpLength;
  f32* const values = reinterpret_cast<f32*>(z);
  fourier::transformComplex(*spec.fft, fourier::Direction::forward, values, values, fftWork);
  multiply(z, spec.filterSpectrum, l);
  fourier::transformComplex(*spec.fft, fourier::Direction::inverse, values, values, fftWork);
  // Only the first M entries are results; those above are left over from the convolution.
  multiply(z, spec.chirp, m);
}

}  // namespace

void ownsDCTFwdChirp_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work) {
  const Index n = spec.length, m = chirpLengthsOf(n).complex, l = spec.chirpLength;
  f32c* const z = reinterpret_cast<f32c*>(work);
  const f32c* const w = spec.chirp;
  if (n % 2 == 0) {
    // An even length packs its N reordered values as N / 2 complex ones.
    reorder(src, work, n);
    multiply(z, w, m);
    std::memset(work + n, 0, (2 * l - n) * sizeof(f32));
  } else {
    // An odd length is not reordered. It is taken as 2N real values, the upper N of them zero, and
    // packed in pairs: N = 37 gives 18 pairs, a last value with imaginary part 0, and zeros from
    // there to L.
    for (Index k = 0; k < (n - 1) / 2; ++k)
      z[k] = times(w[k], {at(src, 2 * k), at(src, 2 * k + 1)});
    const f32 last = at(src, n - 1);
    z[(n - 1) / 2] = {w[(n - 1) / 2].re * last, w[(n - 1) / 2].im * last};
    std::memset(work + n + 1, 0, (2 * l - n - 1) * sizeof(f32));
  }
  chirpTransform(spec, z, work + 2 * l);

  // From the DFT of the pairs to the spectrum of the real sequence of 2M values.
  const f32c* s = spec.split;
  const f32 a0 = z[0].re, b0 = z[0].im;
  // Bins 0 and M of the real sequence are both real and share z[0].
  z[0] = {b0 + a0, a0 - b0};
  for (Index j = 1; 2 * j < m; ++j) {
    const f32c a = z[j], c = z[m - j];
    const f32 p = (c.im + a.im) * s[j].im - (a.re - c.re) * s[j].re;
    // The extra 1/2 in s[j].im turns c.re + q into the mean of a.re and c.re plus the turned part,
    // and a.re - q into the mean minus it.
    const f32 q = s[j].im * (a.re - c.re) + (c.im + a.im) * s[j].re;
    z[j] = {q + c.re, p - c.im};
    z[m - j] = {a.re - q, p - a.im};
  }
  // The middle bin is its own partner, so the loop skips it; there the split comes down to a
  // conjugation.
  if (m % 2 == 0) z[m / 2].im = -z[m / 2].im;

  const f32c* t = spec.twiddles;
  if (n % 2 == 1) {
    // Every output is the real part of its turned bin. Bin M, stored in z[0].im, drops out because
    // t[0].im is 0.
    for (Index k = 0; k < n; ++k) put(dst, k, z[k].re * t[k].re + z[k].im * t[k].im);
  } else {
    put(dst, 0, t[0].re * z[0].re);
    put(dst, n / 2, t[0].re * z[0].im);
    Index k = 1;
    const f32* const zf = reinterpret_cast<const f32*>(z);
    const f32* const tf = reinterpret_cast<const f32*>(t);
    // Four outputs from each end at a time: the products pairwise, then their sums and differences.
    for (; k + 4 <= m; k += 4) {
      const Vec<f32> z0 = load(zf + 2 * k), z1 = load(zf + 2 * k + 4);
      const Vec<f32> t0 = load(tf + 2 * k), t1 = load(tf + 2 * k + 4);
      const auto swapped = [](Vec<f32> v) {
        return Vec<f32>(_mm_shuffle_ps(v.raw, v.raw, _MM_SHUFFLE(2, 3, 0, 1)));
      };
      store(dst + k, Vec<f32>(_mm_hadd_ps((z0 * t0).raw, (z1 * t1).raw)));
      store(dst + n - k - 3, reversed(_mm_hsub_ps((z0 * swapped(t0)).raw, (z1 * swapped(t1)).raw)));
    }
    for (; k < m; ++k) {
      put(dst, k, t[k].im * z[k].im + t[k].re * z[k].re);
      put(dst, n - k, t[k].im * z[k].re - t[k].re * z[k].im);
    }
  }
}

void ownsDCTInvChirp_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work) {
  const Index n = spec.length, m = chirpLengthsOf(n).complex, l = spec.chirpLength;
  f32c* const z = reinterpret_cast<f32c*>(work);
  const f32c* t = spec.twiddles;
  if (n % 2 == 1) {
    for (Index k = 0; k < n; ++k) {
      const f32 x = at(src, k);
      // Here t[0].im = 0 makes bin M zero, as the split below reads it from z[0].im.
      z[k] = {t[k].re * x, t[k].im * x};
    }
  } else {
    z[0] = {t[0].re * at(src, 0), t[0].re * at(src, n / 2)};
    for (Index k = 1; k < m; ++k) {
      const f32 a = at(src, k), b = at(src, n - k);
      z[k] = {t[k].im * b + t[k].re * a, t[k].im * a - t[k].re * b};
    }
  }

  const f32c* s = spec.split;
  const f32 a0 = z[0].re, b0 = z[0].im;
  z[0] = {b0 + a0, a0 - b0};
  for (Index j = 1; 2 * j < m; ++j) {
    const f32c a = z[j], c = z[m - j];
    const f32 p = s[j].im * (a.re - c.re) - s[j].re * (c.im + a.im);
    const f32 q = (c.im + a.im) * s[j].im + (a.re - c.re) * s[j].re;
    // Bin j is stored at M - j and the other way round. With the indices reversed, the forward DFT
    // in chirpTransform computes the inverse one, so one filter serves both directions.
    z[m - j] = {p + (c.re + a.re), q + (a.im - c.im)};
    z[j] = {(c.re + a.re) - p, q - (a.im - c.im)};
  }
  // Its own mirror, so the sum of the two partners becomes a factor 2.
  if (m % 2 == 0) z[m / 2] = {2 * z[m / 2].re, -2 * z[m / 2].im};

  multiply(z, spec.chirp, m);
  // Clears what an earlier use left in the buffer, as chirpTransform needs zeros above M.
  std::memset(z + m, 0, (l - m) * sizeof(f32c));
  chirpTransform(spec, z, work + 2 * l);

  if (n % 2 == 1) {
    // The DFT yields 2N real values for an odd length, and the first N are the line.
    for (Index k = 0; k < n; ++k) put(dst, k, work[k]);
  } else {
    unreorder(work, dst, n);
  }
}

}  // namespace zub::dct
