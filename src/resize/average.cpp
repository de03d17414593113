/*
 * Halves an image in both directions by adding each 2x2 block in 32-bit lanes and dividing by four
 * with a rounding shift. Each destination row reads two source rows: horizontal neighbours are
 * added first, then the sums of the two rows. Unsigned samples are moved into the signed range for
 * this and back afterwards, since the multiply-add works on signed 16-bit lanes.
 */
#include "resize/average.hpp"

#include "core/rounding.hpp"

namespace zub::resize {
namespace {

/// Between T and s16, in either direction. The bias of 2^15 is even, so it moves no tie.
template <class To, class From>
ZUB_INLINE Vec<To> rebiased(Vec<From> v) {
  if constexpr (isOneOf<To, From>)
    return v;
  else
    return flipSign(v);
}

/// The sums of horizontal neighbours, for a run of 16 source pixels.
template <int channels, class T, class Count>
ZUB_INLINE Vecs<s32, 2 * channels> neighbourSums(const T* src, Count elements) {
  auto pairs = loadVecs<2 * channels>(src, elements);
  if constexpr (channels > 1) {
    // Puts the two neighbours of one channel side by side, as mulAddPairs() adds adjacent lanes.
    // With three channels, positions 0, 1, 2, 3 take elements 0, 3, 1, 4.
    pairs = rearrange<2 * channels>(pairs, [](int at) {
      const int pixel = at / 2 / channels, channel = at / 2 % channels;
      return (2 * pixel + at % 2) * channels + channel;
    });
  }
  Vecs<s32, 2 * channels> sums;
  unrolled<2 * channels>(
      [&](auto i) { sums[i] = mulAddPairs(rebiased<s16>(pairs[i]), splat<s16>(1)); });
  return sums;
}

}  // namespace

template <class T, int channels>
[[gnu::flatten]] void owniResizeAverage2x2(Source<T> src, Image<T> dst, Size dstSize) {
  const RoundingShift<s32> quarter(2);
  for (Index y = 0; y < dstSize.height; ++y) {
    const T *const upperRow = src.row(2 * y), *const lowerRow = src.row(2 * y + 1);
    T* const out = dst.row(y);
    forEachGroup<lanesOf<T> * channels>(dstSize.width * channels, [&](Index first, auto count) {
      const auto upper = neighbourSums<channels>(upperRow + 2 * first, count * 2);
      const auto lower = neighbourSums<channels>(lowerRow + 2 * first, count * 2);
      const auto mean = [&](int i) { return quarter(upper[i] + lower[i]); };
      Vecs<T, channels> means;
      unrolled<channels>([&](auto i) {
        // For u16 each sample was lowered by 32768, hence the mean by exactly 32768, which the
        // second flip restores. A mean of four s16 values fits s16, so saturation alters nothing.
        means[i] = rebiased<T>(narrowSaturated<s16>(mean(2 * i), mean(2 * i + 1)));
      });
      store(out + first, means, count);
    });
  }
}

template void owniResizeAverage2x2<u16, 1>(Source<u16>, Image<u16>, Size);
template void owniResizeAverage2x2<u16, 3>(Source<u16>, Image<u16>, Size);
template void owniResizeAverage2x2<u16, 4>(Source<u16>, Image<u16>, Size);
template void owniResizeAverage2x2<s16, 1>(Source<s16>, Image<s16>, Size);
template void owniResizeAverage2x2<s16, 3>(Source<s16>, Image<s16>, Size);
template void owniResizeAverage2x2<s16, 4>(Source<s16>, Image<s16>, Size);

}  // namespace zub::resize
