#include "transform/wavelet/filters.hpp"

namespace zub::wavelet {
namespace {

using V = Vec<f32>;

constexpr Index lanes = lanesOf<f32>;

/// Floats i, i + 2, i + 4 and i + 6 from i on, reading i + 7 too.
ZUB_INLINE V evenLanes(const f32* at) {
  return _mm_shuffle_ps(load(at).raw, load(at + lanes).raw, _MM_SHUFFLE(2, 0, 2, 0));
}

}  // namespace

void owniWTColFilter_32f(const f32* src, Index srcStep, const f32* weights, Index weightStep,
                         Index taps, f32* dst, Index count, bool add) {
  for (Index x = 0; x < count; x += lanes) {
    const Index n = std::min(lanes, count - x);
    V sum = zeros<f32>();
    const f32* row = src + x;
    for (Index t = 0; t < taps; ++t, row = advanceBytes(row, srcStep)) {
      sum += splat<f32>(weights[t * weightStep]) * load(row, n);
    }
    if (add) sum = load(dst + x, n) + sum;
    store(dst + x, sum, n);
  }
}

template <int channels>
void owniWTFwdRow_32f(const f32* src, const f32* taps, Index length, f32* dst, Index count) {
  Index i = 0;
  if constexpr (channels == 1) {
    // The vector reads one float past the last sample it uses.
    for (; i + lanes <= count - 1; i += lanes) {
      V sum = zeros<f32>();
      for (Index k = 0; k < length; ++k) sum += splat<f32>(taps[k]) * evenLanes(src + 2 * i - k);
      store(dst + i, sum);
    }
  }
  for (; i < count; ++i) {
    for (int c = 0; c < channels; ++c) {
      f32 sum = 0;
      for (Index k = 0; k < length; ++k) sum += taps[k] * loadElement(src + (2 * i - k) * channels + c);
      storeElement(dst + i * channels + c, sum);
    }
  }
}

template <int channels>
void owniWTInvRow_32f(const f32* src, const f32* taps, Index length, Index anchor, f32* dst,
                      Index count, bool add) {
  // Output 2m sums the taps of the anchor's parity, output 2m + 1 the others; tap k meets pixel
  // m + (anchor - k) / 2, or m + (anchor + 1 - k) / 2.
  const Index parity = anchor % 2;
  Index m = 0;
  if constexpr (channels == 1) {
    for (; m + lanes <= count; m += lanes) {
      V even = zeros<f32>(), odd = zeros<f32>();
      for (Index k = parity; k < length; k += 2) {
        even += splat<f32>(taps[k]) * load(src + m + (anchor - k) / 2);
      }
      for (Index k = 1 - parity; k < length; k += 2) {
        odd += splat<f32>(taps[k]) * load(src + m + (anchor + 1 - k) / 2);
      }
      V low = zipLow(even, odd), high = zipHigh(even, odd);
      if (add) {
        low = load(dst + 2 * m) + low;
        high = load(dst + 2 * m + lanes) + high;
      }
      store(dst + 2 * m, low);
      store(dst + 2 * m + lanes, high);
    }
  }
  for (; m < count; ++m) {
    for (int c = 0; c < channels; ++c) {
      f32 even = 0, odd = 0;
      for (Index k = parity; k < length; k += 2) {
        even += taps[k] * loadElement(src + (m + (anchor - k) / 2) * channels + c);
      }
      for (Index k = 1 - parity; k < length; k += 2) {
        odd += taps[k] * loadElement(src + (m + (anchor + 1 - k) / 2) * channels + c);
      }
      f32* const pair = dst + 2 * m * channels + c;
      if (add) {
        even = loadElement(pair) + even;
        odd = loadElement(pair + channels) + odd;
      }
      storeElement(pair, even);
      storeElement(pair + channels, odd);
    }
  }
}

template void owniWTFwdRow_32f<1>(const f32*, const f32*, Index, f32*, Index);
template void owniWTFwdRow_32f<3>(const f32*, const f32*, Index, f32*, Index);
template void owniWTInvRow_32f<1>(const f32*, const f32*, Index, Index, f32*, Index, bool);
template void owniWTInvRow_32f<3>(const f32*, const f32*, Index, Index, f32*, Index, bool);

}  // namespace zub::wavelet
