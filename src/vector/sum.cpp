// Every sum is first taken as a pair: of the even and of the odd positions. For a complex run these
// are the real and the imaginary part, and for a real one they are added last.
#include "vector/sum.hpp"

#include "core/rounding.hpp"
#include "vector/floats.hpp"
#include "vector/move.hpp"

namespace zub {
namespace {

using Pair = Vec<f64>;

f64c asComplex(Pair sums) { return {lane<0>(sums), lane<1>(sums)}; }

/// Four independent sums of vectors over the whole rounds, which hide the latency of an addition.
/// `at` ends after the last round.
template <class T, class VectorAt>
ZUB_INLINE Vecs<T, 4> sumRounds(Index& at, Index len, VectorAt vectorAt) {
  // Stays zero if the run is shorter than one round: the loop's bound is then negative and `at`
  // does not move.
  Vecs<T, 4> sums{};
  for (; at <= len - 4 * lanesOf<T>; at += 4 * lanesOf<T>) {
    unrolled<4>([&](int i) { sums[i] += vectorAt(at + i * lanesOf<T>); });
  }
  return sums;
}

/// Adds blockSum(first, count) for consecutive blocks.
template <class BlockSum>
Pair sumBlocks(Index len, Index blockSize, BlockSum blockSum) {
  Pair sums = zeros<f64>();
  // The last block may be shorter. The block size has to be even, or the next block would swap the
  // even and odd positions.
  for (Index at = 0; at < len; at += blockSize) sums += blockSum(at, std::min(blockSize, len - at));
  return sums;
}

Pair ownsSumBlock_32f(const f32* src, Index len) {
  Index at = 0;
  const auto rounds = sumRounds<f32>(at, len, [&](Index i) { return load(src + i); });
  // This pairing differs from the one in sumDoubles. Float addition isn't associative, so another
  // order can change the last bits.
  Vec<f32> sums = (rounds[0] + rounds[2]) + (rounds[1] + rounds[3]);
  for (; at <= len - 4; at += 4) sums += load(src + at);
  if (len & 2) sums += loadFirst<2>(src + at);
  // In an odd run the last index is even, so its element belongs in lane 0, where loadFirst<1>
  // puts it.
  if (len & 1) sums += loadFirst<1>(src + len - 1);
  // Folds lanes 2 and 3 onto 0 and 1, which keeps even positions with even ones. This addition is
  // still in floats; only its result is widened.
  return toDouble(sums + slide<2>(sums, sums))[0];
}

Pair sumInFloatBlocks(const f32* src, Index len) {
  return sumBlocks(len, 32768, [&](Index at, Index n) { return ownsSumBlock_32f(src + at, n); });
}

Pair sumWidened(const f32* src, Index len) {
  const auto pairAt = [&](Index i) { return toDouble(loadFirst<2>(src + i))[0]; };
  Index at = 0;
  const auto rounds = sumRounds<f64>(at, len, pairAt);
  Pair first = rounds[0] + rounds[2], second = rounds[1] + rounds[3];
  // At most 7 floats remain after the rounds of 8, taken as 4, 2 and 1 by the bits of len. With 13
  // floats, the round takes 8, this step 4 and the last one 1.
  if (len & 4) {
    first += pairAt(at);
    second += pairAt(at + 2);
    at += 4;
  }
  if (len & 2) first += pairAt(at);
  if (len & 1) first += toDouble(loadFirst<1>(src + len - 1))[0];
  return first + second;
}

Pair sumDoubles(const f64* src, Index len) {
  Index at = 0;
  const auto rounds = sumRounds<f64>(at, len, [&](Index i) { return load(src + i); });
  Pair sums = (rounds[0] + rounds[1]) + (rounds[2] + rounds[3]);
  for (; at < len; at += 2) sums += load(src + at, len - at);
  return sums;
}

// In a block of 65536 each of the four s32 lanes takes 16384 shorts, at most 2^14 * 2^15 = 2^29 in
// size. The fold of two lanes reaches 2^30, which still fits.
Pair sumShorts(const s16* src, Index len) {
  constexpr Index blockWithoutOverflow = 65536;
  return sumBlocks(len, blockWithoutOverflow, [&](Index first, Index size) {
    Vec<s32> sums = zeros<s32>();
    forEachGroup<lanesOf<s16>>(size, [&](Index at, auto count) {
      const Vec<s16> v = load(src + first + at, count);
      // Lanes i and i + 4 of the shorts meet in one s32 lane, so even and odd positions stay
      // apart.
      sums += widenLow(v) + widenHigh(v);
    });
    return toDouble(sums + slide<2>(sums, sums))[0];
  });
}

}  // namespace

f64 ownsSumFloatBlocks_32f(const f32* src, Index len) {
  return sumOfLanes(sumInFloatBlocks(src, len));
}
f64c ownsSumFloatBlocks_32fc(const f32c* src, Index len) {
  return asComplex(sumInFloatBlocks(reinterpret_cast<const f32*>(src), 2 * len));
}

f64 ownsSumDouble_32f(const f32* src, Index len) { return sumOfLanes(sumWidened(src, len)); }
f64c ownsSumDouble_32fc(const f32c* src, Index len) {
  return asComplex(sumWidened(reinterpret_cast<const f32*>(src), 2 * len));
}

f64 ownsSumImpl_64f(const f64* src, Index len) { return sumOfLanes(sumDoubles(src, len)); }
f64c ownsSumImpl_64fc(const f64c* src, Index len) {
  return asComplex(sumDoubles(reinterpret_cast<const f64*>(src), 2 * len));
}

f64 ownsSumImpl_16s(const s16* src, Index len) { return sumOfLanes(sumShorts(src, len)); }
f64c ownsSumImpl_16sc(const s16c* src, Index len) {
  return asComplex(sumShorts(reinterpret_cast<const s16*>(src), 2 * len));
}

ZubResult ownsMean_32f(const f32* src, Index len, f32* mean, ZubHint hint) {
  const auto work = [&] {
    const f64 sum =
        hint == zubHintFast ? ownsSumFloatBlocks_32f(src, len) : ownsSumDouble_32f(src, len);
    // The sum is narrowed to a float before the division, so the mean is rounded twice. Dividing
    // the double sum directly could change the last bit.
    storeElement(mean, f32(f32(sum) / f64(len)));
  };
  return ifValidRun(work, len, src, mean);
}

s32 ownsRoundScaled_64f32s_Sfs(f64 sum, int scaleFactor) {
  // At the ends of this range the exponent field encodes infinity and zero.
  const f64 factor = math::powerOfTwo<f64>(-std::clamp(scaleFactor, -1024, 1023));
  // For a scaleFactor of -1024 or less the factor is infinity, and 0 * infinity would be NaN.
  // Other sums then become infinite and saturate in the clamp.
  if (sum == 0) return 0;
  // Clamping comes before rounding, so the conversion never meets a value beyond s32. A sum of 5
  // with scaleFactor 1 gives 2.5, which rounds to 2 in the default mode.
  return roundToInt(std::clamp<f64>(sum * factor, lowestOf<s32>, highestOf<s32>));
}

s32c ownsRoundScaled_64fc32sc_Sfs(f64c sum, int scaleFactor) {
  return {ownsRoundScaled_64f32s_Sfs(sum.re, scaleFactor),
          ownsRoundScaled_64f32s_Sfs(sum.im, scaleFactor)};
}

}  // namespace zub
