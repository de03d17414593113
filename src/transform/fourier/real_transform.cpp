// Real transforms, by way of complex ones: of half the length where that is even and not short,
// otherwise of the whole length.
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

/// The places of a real sequence's spectrum among its `length` floats.
struct Places {
  Index length;
  RealOrder order;

  bool hasNyquist() const { return length % 2 == 0; }
  bool isShifted() const { return order == RealOrder::pack || !hasNyquist(); }
  Index ofNyquist() const { return isShifted() ? length - 1 : 1; }
  /// The real part of a bin that has an imaginary part.
  Index ofBin(Index k) const { return 2 * k - isShifted(); }
};

/// From the transform `z` of the samples, read as complex pairs, to their own spectrum.
void ownsDFTFwdSplit(const Plan& plan, const f32* z, f32 scale, Places places, f32* dst) {
  const f32 *const cosines = plan.cosines, *const sines = plan.sines;
  const f32 evenSum = loadElement(z), oddSum = loadElement(z + 1);
  forEachBinPair(plan.length, [=](Index k, Index mirror) {
    const Vec<f32> half = splat<f32>(0.5f);
    const Quad a = loadInterleaved(z + 2 * k), b = reversed(loadInterleaved(z + 2 * mirror));
    const Quad factor = {half - half * load(sines + k), splat<f32>(-0.5f) * load(cosines + k)};
    const Quad t = Quad{a.re - b.re, a.im + b.im} * factor;
    storeInterleaved(dst + places.ofBin(k), Quad{b.re + t.re, t.im - b.im} * scale);
    storeInterleaved(dst + places.ofBin(mirror), reversed({a.re - t.re, t.im - a.im}) * scale);
  });
  storeElement(dst, (evenSum + oddSum) * scale);
  storeElement(dst + places.ofNyquist(), (evenSum - oddSum) * scale);
}

/// The reverse, times two.
void ownsDFTInvSplit(const Plan& plan, const f32* src, Places places, f32* z) {
  const f32 *const cosines = plan.cosines, *const sines = plan.sines;
  const f32 mean = loadElement(src), nyquist = loadElement(src + places.ofNyquist());
  forEachBinPair(plan.length, [=](Index k, Index mirror) {
    const Quad a = loadInterleaved(src + places.ofBin(k));
    const Quad b = reversed(loadInterleaved(src + places.ofBin(mirror)));
    const Quad sum = {a.re + b.re, a.im - b.im};
    const Quad t = Quad{a.re - b.re, a.im + b.im} * Quad{load(cosines + k), load(sines + k)};
    storeInterleaved(z + 2 * k, plusI(sum, t));
    storeInterleaved(z + 2 * mirror, reversed({sum.re + t.im, t.re - sum.im}));
  });
  storeElement(z, mean + nyquist);
  storeElement(z + 1, mean - nyquist);
}

/// Copies the spectrum of an even length into another order. src may be dst.
void reorder(const f32* src, Places from, f32* dst, Places to) {
  const f32 mean = loadElement(src), nyquist = loadElement(src + from.ofNyquist());
  std::memmove(static_cast<void*>(dst + to.ofBin(1)), static_cast<const void*>(src + from.ofBin(1)),
               (to.length - 2) * sizeof(f32));
  storeElement(dst, mean);
  storeElement(dst + to.ofNyquist(), nyquist);
}

/// One call's arguments. `complex` has room for plan.length complex values.
struct RealCall {
  const Plan& plan;
  f32 scale;
  Places places;
  const f32* src;
  f32 *dst, *complex, *work;
};

void forwardHalved(const RealCall& call) {
  // A power of two scales in its complex transform, any other length after the split.
  const bool scalesEarly = isPowerOfTwo(call.plan.length);
  runComplex(call.plan, {Direction::forward, scalesEarly ? call.scale : 1}, call.src, call.complex,
             call.work);
  ownsDFTFwdSplit(call.plan, call.complex, scalesEarly ? 1 : call.scale, call.places, call.dst);
}

void inverseHalved(const RealCall& call) {
  ownsDFTInvSplit(call.plan, call.src, call.places, call.complex);
  runComplex(call.plan, {Direction::inverse, call.scale}, call.complex, call.dst, call.work);
}

/// A large plan has only the destination for its complex values, where nothing may shift.
void transformLarge(RealCall call, Direction direction) {
  const Places outside = call.places;
  call.places.order = RealOrder::halfCplx;
  call.complex = call.dst;
  if (direction == Direction::forward) {
    forwardHalved(call);
    reorder(call.dst, call.places, call.dst, outside);
  } else {
    reorder(call.src, outside, call.dst, call.places);
    call.src = call.dst;
    inverseHalved(call);
  }
}

/// The complex spectrum of real samples at their whole length, into call.complex.
void transformSamples(const RealCall& call, const f32* samples, f32 scale) {
  const Plan& plan = call.plan;
  if (plan.method == Method::passes) {
    runFirstPass(plan, Domain::real, Direction::forward, samples, call.complex);
    return runTwiddledPasses(plan, {Direction::forward, scale}, call.complex, call.complex);
  }
  const bool scalesEarly = plan.length <= longestShort;
  for (Index j = 0; j < plan.length; ++j) {
    call.complex[2 * j] = loadElement(samples + j) * (scalesEarly ? scale : 1);
    call.complex[2 * j + 1] = 0;
  }
  runComplex(plan, {Direction::forward, scalesEarly ? 1 : scale}, call.complex, call.complex,
             call.work);
}

void forwardWhole(const RealCall& call) {
  const Places places = call.places;
  transformSamples(call, call.src, call.scale);
  storeElement(call.dst, call.complex[0]);
  copyElements(call.complex + 2, call.dst + places.ofBin(1), (places.length - 1) / 2 * 2);
  if (places.hasNyquist()) storeElement(call.dst + places.ofNyquist(), call.complex[places.length]);
}

/// The samples are the forward transform of the conjugate of their whole spectrum.
void inverseWhole(const RealCall& call) {
  const Index length = call.places.length;
  const bool scalesEarly = length <= longestShort;
  const auto value = [&](Index at) {
    return loadElement(call.src + at) * (scalesEarly ? call.scale : 1);
  };
  f32c* const bins = asComplex(call.complex);
  bins[0] = {value(0), 0};
  if (call.places.hasNyquist()) bins[length / 2] = {value(call.places.ofNyquist()), 0};
  for (Index k = 1; 2 * k < length; ++k) {
    const f32 re = value(call.places.ofBin(k)), im = value(call.places.ofBin(k) + 1);
    bins[k] = {re, -im};
    bins[length - k] = {re, im};
  }
  runComplex(call.plan, {Direction::forward, scalesEarly ? 1 : call.scale}, call.complex,
             call.complex, call.work);
  for (Index j = 0; j < length; ++j) storeElement(call.dst + j, call.complex[2 * j]);
}

/// Passes cannot run in place, and an odd length has room for only one complex sequence. But
/// Re X - Im X is the Hartley transform, which is real and is its own inverse.
void inverseByHartley(const RealCall& call) {
  const Index length = call.places.length;
  f32* const hartley = call.complex;
  hartley[0] = loadElement(call.src);
  for (Index k = 1; 2 * k < length; ++k) {
    const f32 re = loadElement(call.src + 2 * k - 1), im = loadElement(call.src + 2 * k);
    hartley[k] = re - im;
    hartley[length - k] = re + im;
  }
  copyElements(hartley, call.dst, length);
  transformSamples(call, call.dst, 1);
  for (Index j = 0; j < length; ++j) {
    storeElement(call.dst + j, (call.complex[2 * j] - call.complex[2 * j + 1]) * call.scale);
  }
}

}  // namespace

void transformReal(const Plan& plan, Direction direction, const f32* src, f32* dst, void* work,
                   RealOrder order) {
  f32 onStack[2 * longestDirect];
  f32* const buffer = static_cast<f32*>(alignUp(work, blockAlignment));
  f32* const complex = plan.length <= longestDirect ? onStack : buffer;
  const RealCall call = {plan,  plan.scale(direction), {plan.realLength, order}, src, dst, complex,
                         buffer};
  const bool isForward = direction == Direction::forward;

  if (plan.method == Method::large) return transformLarge(call, direction);
  if (plan.length < plan.realLength) return isForward ? forwardHalved(call) : inverseHalved(call);
  if (isForward) return forwardWhole(call);
  return plan.method == Method::passes ? inverseByHartley(call) : inverseWhole(call);
}

}  // namespace zub::fourier
