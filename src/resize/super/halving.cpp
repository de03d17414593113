#include "resize/super/halving.hpp"

#include <type_traits>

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
  constexpr int outputs = outputsPerBlock<channels>, blockBytes = 2 * outputs;
  const Vec<u8> pairing = pairingShuffle<channels>();
  const Vec<u8> ones = splat<u8>(1);
  const Index elements = dstSize.width * channels, rowBytes = 2 * elements;
  // The sums of the pairs of one block; a block of three channels has 12 bytes, and reads 16
  // where the row has them.
  // Blocks of 16 bytes need no test of the row's end in the main loop.
  constexpr bool wholeBlocks = blockBytes == 16;
  const auto pairSums = [&](const u8* row, Index at, auto inside) {
    const Vec<u8> bytes = decltype(inside)::value || at + 16 <= rowBytes
                              ? load(row + at)
                              : load(row + at, std::min<Index>(16, rowBytes - at));
    const Vec<u8> paired = channels > 1 ? Vec<u8>(_mm_shuffle_epi8(bytes, pairing)) : bytes;
    return Vec<s16>(_mm_maddubs_epi16(paired, ones));
  };
  // A quarter rounded half up, (s + 2) >> 2, less one for the ties that it takes up to an odd
  // quarter: those with s & 7 == 2.
  const Vec<s16> quarter = splat<s16>(1 << 13), seven = splat<s16>(7), two = splat<s16>(2);
  const auto mean = [&](const u8* upper, const u8* lower, Index at, auto inside) {
    const Vec<s16> sum = pairSums(upper, at, inside) + pairSums(lower, at, inside);
    const Vec<s16> up = _mm_mulhrs_epi16(sum, quarter);
    return up + Vec<s16>(_mm_cmpeq_epi16(sum & seven, two));
  };
  for (Index y = 0; y < dstSize.height; ++y) {
    const u8 *const upper = src.row(2 * y), *const lower = src.row(2 * y + 1);
    u8* const out = dst.row(y);
    Index first = 0;
    if constexpr (wholeBlocks) {
      // Two steps at once, which keeps more loads in flight.
      for (; first + 4 * outputs <= elements; first += 4 * outputs) {
        const std::true_type inside;
        const Index at = 2 * first;
        const Vec<s16> a = mean(upper, lower, at, inside), b = mean(upper, lower, at + 16, inside);
        const Vec<s16> c = mean(upper, lower, at + 32, inside);
        const Vec<s16> d = mean(upper, lower, at + 48, inside);
        store(out + first, narrowSaturated<u8>(a, b));
        store(out + first + 16, narrowSaturated<u8>(c, d));
      }
    }
    if constexpr (!wholeBlocks) {
      // Four blocks of 12 bytes at once: their loads of 16 bytes, and the stores of 16 bytes that
      // the next step overwrites in part, stay inside the row.
      const Vec<u8> together =
          _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
      for (; first + 4 * outputs + 4 <= elements; first += 4 * outputs) {
        const std::true_type inside;
        const Index at = 2 * first;
        const Vec<s16> a = mean(upper, lower, at, inside), b = mean(upper, lower, at + 12, inside);
        const Vec<s16> c = mean(upper, lower, at + 24, inside);
        const Vec<s16> d = mean(upper, lower, at + 36, inside);
        store(out + first, Vec<u8>(_mm_shuffle_epi8(narrowSaturated<u8>(a, b), together)));
        store(out + first + 12, Vec<u8>(_mm_shuffle_epi8(narrowSaturated<u8>(c, d), together)));
      }
    }
    for (; first + 2 * outputs <= elements; first += 2 * outputs) {
      const std::bool_constant<wholeBlocks> inside;
      const Vec<s16> low = mean(upper, lower, 2 * first, inside);
      const Vec<s16> high = mean(upper, lower, 2 * first + blockBytes, inside);
      if constexpr (outputs == 8) {
        store(out + first, narrowSaturated<u8>(low, high));
      } else {
        // Six outputs of each half: the high half moves down beside the low one.
        const Vec<u8> packed = narrowSaturated<u8>(low, high);
        const Vec<u8> together = _mm_shuffle_epi8(
            packed, _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1));
        // The four bytes beyond belong to the next step, which writes them again.
        if (first + 16 <= elements)
          store(out + first, together);
        else
          store(out + first, together, Index(2 * outputs));
      }
    }
    for (; first < elements; first += outputs) {
      const Vec<s16> low = mean(upper, lower, 2 * first, std::false_type{});
      store(out + first, narrowSaturated<u8>(low, low), std::min<Index>(outputs, elements - first));
    }
  }
}

template void owniResizeSuperHalve<1>(Source<u8>, Image<u8>, Size);
template void owniResizeSuperHalve<2>(Source<u8>, Image<u8>, Size);
template void owniResizeSuperHalve<3>(Source<u8>, Image<u8>, Size);
template void owniResizeSuperHalve<4>(Source<u8>, Image<u8>, Size);

}  // namespace zub::resize
