// The classes of lengths, and the sizes that callers allocate for them. The sizes are a part of the
// interface; a plan needs no more, and lays its tables out as it likes.
#include <algorithm>

#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

// This is 2^27 - 1 and is compared with the whole length, before any halving. An even real length
// therefore has a core of at most 2^26 - 1, which equals longestChirp, so only an unhalved length
// can be too long for the chirp.
constexpr Index longestFactored = 0x7FFFFFF;
constexpr Index longestChirp = 0x3FFFFFF;
constexpr Index tableLimit = 0x7FFFFFFF;
constexpr int highestComplexOrder = 28;

constexpr Index aligned(Index bytes) { return roundUp(bytes, blockAlignment); }
// The added bytes leave room to round an arbitrary address up to blockAlignment. Zero stays zero,
// so a buffer that is not needed is reported with no bytes.
constexpr Index withSlack(Index bytes) { return bytes > 0 ? bytes + blockAlignment : 0; }

bool isFlag(ZubFftFlag flag) { return flag > 0 && flag <= zubFftNoDiv && isPowerOfTwo(flag); }

/// Merges an even first factor with a following 4, and moves it to the first pass.
void moveEvenRadixToFirstPass(Factors& factors) {
  // There must be two factors here, which ownsDFTFactorize() ensures by appending the rest before
  // the call. For 96, the factors 2, 4, 4, 3 become 8, 4, 3 and, after the swap, 3, 4, 8.
  int* const radix = factors.radix;
  if (radix[1] == 4) {
    radix[1] *= radix[0];
    std::copy(radix + 1, radix + factors.count--, radix);
  }
  if (radix[0] % 2 == 0) std::swap(radix[0], radix[factors.count - 1]);
}

/// The tables and the work area of a complex power of two, without header and slack.
Sizes fftTableSizes(int order) {
  const Index length = Index{1} << order;
  if (order <= 5) return {};
  Sizes sizes;
  int leaf = order;
  // Each round takes columnBits(leaf) off the order until the leaf is below firstLargeOrder. The
  // tables of the rounds add up, while the work area only has to fit the largest.
  for (; leaf >= firstLargeOrder; leaf -= columnBits(leaf)) {
    sizes.spec += Index{4} << leaf;
    sizes.work = std::max(sizes.work, Index{512} << columnBits(leaf));
  }
  sizes.spec += aligned((Index{8} << leaf) + 8);
  sizes.work = std::max(sizes.work, Index{8} << leaf);
  if (order <= firstLargeOrder) {
    sizes.spec += aligned(length + 4);
  } else {
    sizes.spec += length / 1024 + 4160;
    sizes.work = std::max<Index>(sizes.work, 65536);
  }
  return sizes;
}

/// A complex transform counts a table of roots for each run of equal radices, a real one for each
/// distinct radix wherever it stands among the factors. The plan shares one table among all equal
/// radices, which either count leaves room for.
Sizes factoredSizes(Domain domain, Index length, const Factors& factors) {
  constexpr Index depthFirstLength = 2001;
  // If no radix exceeds longestShort, 45 = 3 * 3 * 5 gives tables of 360 and 120 bytes, none for
  // the last factor, then 4 * 3 bytes for the blocks, and a work area of 360 + 128, each rounded
  // up.
  Index tables = 0, scratch = 0, span = length, blocks = 1;
  int lastGeneral = 1;
  for (int i = 0; i < factors.count; ++i) {
    const int radix = factors.radix[i];
    const bool isTwiddled = i < factors.count - 1;
    if (isTwiddled) tables += aligned(8 * span);
    // The span still includes this radix. While it is 2001 or more the product restarts at 1, so
    // only factors met at shorter spans count, without the last two.
    if (i < factors.count - 2) blocks = span >= depthFirstLength ? 1 : blocks * radix;
    span /= radix;
    if (radix > longestShort) {
      const bool isCounted = domain == Domain::real ? std::find(factors.radix, factors.radix + i,
                                                                radix) != factors.radix + i
                                                    : radix == lastGeneral;
      if (!isCounted) tables += aligned(16 * radix);
      lastGeneral = radix;
      scratch = std::max<Index>(scratch, span % 4 == 0 ? 4 * radix : radix);
    }
  }
  return {tables + aligned(4 * blocks), 0, aligned(8 * (length + scratch) + 128)};
}

ZubResult chirpSizes(Index length, bool isHalf, Sizes& sizes) {
  const Index padded = chirpPaddedLength(length);
  Sizes inner;
  if (const ZubResult status = ownsDFTGetSize(Domain::complex, padded, zubFftNoDiv, inner)) {
    return status;
  }
  const Index convolution = aligned(8 * padded + aligned(inner.work) + 64);
  sizes = {aligned(8 * length) + aligned(8 * padded) + aligned(inner.spec),
           (isHalf ? 0 : aligned(2 * length)) + aligned(inner.init) + convolution,
           aligned(inner.work) + convolution};
  return zubOk;
}

/// The same as fftTableSizes() for a length that is neither short nor a power of two.
ZubResult dftTableSizes(Domain domain, Index length, Sizes& sizes) {
  const bool isHalved = domain == Domain::real && length % 2 == 0;
  const Index core = isHalved ? length / 2 : length;
  if (length > longestFactored) return zubErrSize;
  // The order of the cases matters: a short core needs no tables, factors are preferred to the
  // direct method even below longestDirect, and the chirp takes what is left.
  if (core <= longestShort) {
    sizes = {};
  } else if (const Factors factors = ownsDFTFactorize(core); factors.count > 0) {
    sizes = factoredSizes(domain, core, factors);
  } else if (core <= longestDirect) {
    sizes = {aligned(16 * core), 0, aligned((domain == Domain::real ? 4 : 8) * length)};
  } else if (core > longestChirp) {
    return zubErrSize;
  } else if (const ZubResult status = chirpSizes(core, isHalved, sizes)) {
    return status;
  }
  if (std::max({sizes.spec, sizes.init, sizes.work}) >= tableLimit) return zubErrSize;
  sizes.init += aligned(8 * length);
  if (isHalved) sizes.spec += 2 * aligned(8 * divideUp(length, 4));
  return zubOk;
}

}  // namespace

// Takes twos off in pairs, then odd divisors by trial; an empty result sends the caller to another
// method. For 90, the 2 absorbs the first 3, giving 6, 3, 5, and the even radix then moves to the
// end: 5, 3, 6.
Factors ownsDFTFactorize(Index length) {
  Factors factors;
  const int twos = std::countr_zero(u64(length));
  Index rest = length >> twos;
  if (twos % 2 == 1) factors.append(2);
  for (int i = 0; i < twos / 2; ++i) factors.append(4);
  for (int divisor = 3; divisor * divisor <= rest;) {
    if (divisor >= 49) return {};
    if (rest % divisor != 0) {
      divisor += 2;
      continue;
    }
    rest /= divisor;
    if (divisor == 3 && twos == 1 && factors.radix[0] == 2)
      factors.radix[0] = 6;
    else
      factors.append(divisor);
  }
  if (factors.count == 0 || rest > (twos >= 2 ? largestRadix : longestDirect)) return {};
  factors.append(int(rest));
  moveEvenRadixToFirstPass(factors);
  return factors;
}

// The chirp's cyclic convolution needs 2n - 1 points so that wrapped terms stay apart. A length of
// 65 needs 129 and gets 144; 4097 needs 8193 and gets 16384. The list must stay ascending, as the
// first fit is returned.
Index chirpPaddedLength(Index length) {
  static constexpr int smoothLengths[] = {
      128,  144,  160,  192,  200,  256,  288,  320,  384,  400,  512,  576,  640,  768,  800, 1024,
      1152, 1280, 1536, 1600, 2048, 2304, 2560, 3072, 3200, 4096, 4608, 5120, 6144, 6400, 8192};
  for (const int padded : smoothLengths) {
    if (padded >= 2 * length - 1) return padded;
  }
  return Index(std::bit_ceil(u64(2 * length - 1)));
}

ZubResult ownsFFTGetSize(Domain domain, int order, ZubFftFlag flag, Sizes& sizes) {
  if (order < 0 || order > 30) return zubErrFftOrder;
  if (!isFlag(flag)) return zubErrFftFlag;
  const int coreOrder = domain == Domain::real ? order - 1 : order;
  // A real transform runs on half its length, so real orders reach 29 and complex ones 28.
  if (coreOrder > highestComplexOrder) return zubErrFftOrder;

  const Index length = Index{1} << order;
  Sizes tables = coreOrder > 0 ? fftTableSizes(coreOrder) : Sizes{};
  if (domain == Domain::real && length > longestShort) {
    // At order 20 each of the two tables takes 2097152 bytes; at order 21 the other formula gives
    // 4096 + 8192 = 12288.
    tables.spec += 2 * (order <= 20 ? 2 * length : length / 512 + 8192);
  }
  sizes = {tables.spec > 0 ? 256 + tables.spec : 208, order >= 11 ? length + 128 : 0,
           withSlack(tables.work)};
  return zubOk;
}

ZubResult ownsDFTGetSize(Domain domain, Index length, ZubFftFlag flag, Sizes& sizes) {
  constexpr Index headerBytes = 768;
  if (length < 1) return zubErrSize;
  if (!isFlag(flag)) return zubErrFftFlag;
  Sizes tables;
  if (length > longestShort) {
    // A power of two that is too long thus reports zubErrFftOrder, where other lengths report
    // zubErrSize.
    const ZubResult status = isPowerOfTwo(length)
                                 ? ownsFFTGetSize(domain, orderOf(length), flag, tables)
                                 : dftTableSizes(domain, length, tables);
    if (status != zubOk) return status;
  }
  sizes = {withSlack(headerBytes + aligned(tables.spec)), withSlack(aligned(tables.init)),
           withSlack(aligned(tables.work))};
  return zubOk;
}

}  // namespace zub::fourier
