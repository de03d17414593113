#include "resize/super/halving.hpp"

#include "core/simd.hpp"

namespace zub::resize {
namespace {

/// The outputs of one block: as many whole pairs of pixels as 16 bytes hold.
template <int channels>
constexpr int outputsPerBlock = 16 / (2 * channels) * channels;

/// Puts the two bytes of each output side by side: output e, channel c of pixel p, takes bytes
/// 2p * channels + c and (2p + 1) * channels + c.
template <int channels>
Vec<u8> pairingShuffle() {
  alignas(16) u8 order[16];
  for (int e = 0; e < 8; ++e) {
    const int p = e / channels, c = e % channels;
    const bool used = e < outputsPerBlock<channels>;
    order[2 * e] = used ? u8(2 * p * channels + c) : 0x80;
    order[2 * e + 1] = used ? u8((2 * p + 1) * channels + c) : 0x80;
  }
  return load(order);
}

}  // namespace

template <int channels>
[[gnu::flatten]] void owniResizeSuperHalve(Source<u8> src, Image<u8> dst, Size dstSize) {
  constexpr int outputs = outputsPerBlock<channels>;
  const Vec<u8> pairing = pairingShuffle<channels>();
  const Vec<u8> ones = splat<u8>(1);
  const Vec<s16> one = splat<s16>(1);
  const Index elements = dstSize.width * channels;
  const auto pairSums = [&](const u8* at, auto count) {
    Vec<u8> bytes = load(at, count);
    if constexpr (channels > 1) bytes = _mm_shuffle_epi8(bytes, pairing);
    return Vec<s16>(_mm_maddubs_epi16(bytes, ones));
  };
  for (Index y = 0; y < dstSize.height; ++y) {
    const u8 *const upper = src.row(2 * y), *const lower = src.row(2 * y + 1);
    u8* const out = dst.row(y);
    forEachGroup<outputs>(elements, [&](Index first, auto count) {
      const Index at = first * 2;
      // A block of three channels reads 12 bytes.
      const auto bytes = [&] {
        if constexpr (std::is_same_v<decltype(count), Whole> && 2 * outputs == 16)
          return count;
        else if constexpr (std::is_same_v<decltype(count), Whole>)
          return Index(2 * outputs);
        else
          return Index(count * 2);
      }();
      const Vec<s16> sum = pairSums(upper + at, bytes) + pairSums(lower + at, bytes);
      // (s + 1 + ((s >> 2) & 1)) >> 2: a quarter, rounded half to even.
      const Vec<s16> mean = (sum + one + ((sum >> 2) & one)) >> 2;
      const Vec<u8> packed = narrowSaturated<u8>(mean, mean);
      if constexpr (std::is_same_v<decltype(count), Whole>)
        store(out + first, packed, Index(outputs));
      else
        store(out + first, packed, count);
    });
  }
}

template void owniResizeSuperHalve<1>(Source<u8>, Image<u8>, Size);
template void owniResizeSuperHalve<3>(Source<u8>, Image<u8>, Size);
template void owniResizeSuperHalve<4>(Source<u8>, Image<u8>, Size);

}  // namespace zub::resize
