// Decimation by a fixed fraction: each phase of a group has its own weights, which add up to 256.
#include "zubip/decimate.h"

#include "core/checks.hpp"
#include "core/simd.hpp"

namespace zub::decimate {
namespace {

constexpr int mostTaps = 10;

/// The weights of one phase, for the lines from `first` on, counted from the group's first line.
struct Phase {
  int first, taps;
  s16 weight[mostTaps];
};

struct Fraction {
  int p, q;
  Phase phase[7];
};

// Indexed by the fraction's code.
constexpr Fraction fractions[] = {
    {1, 2, {{-4, 10, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}},
    {3,
     5,
     {{-4, 9, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, 9, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, 8, {1, -16, 13, 130, 130, 13, -16, 1}}}},
    {2,
     3,
     {{-3, 8, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, 8, {1, -5, -16, 102, 163, 27, -18, 2}}}},
    {7,
     10,
     {{-3, 8, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, 8, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, 7, {2, -21, 46, 180, 70, -22, 1}},
      {1, 8, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, 7, {1, -22, 70, 180, 46, -21, 2}},
      {4, 8, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, 8, {1, -1, -20, 94, 171, 25, -17, 3}}}},
    {3,
     4,
     {{-3, 7, {2, -15, 22, 187, 81, -23, 2}},
      {-2, 8, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, 7, {2, -23, 81, 187, 22, -15, 2}}}},
};

constexpr bool addsUpTo256(const Phase& phase) {
  int sum = 0;
  for (int i = 0; i < phase.taps; ++i) sum += phase.weight[i];
  return sum == 256;
}
static_assert([] {
  for (const Fraction& fraction : fractions) {
    for (int j = 0; j < fraction.p; ++j) {
      if (!addsUpTo256(fraction.phase[j])) return false;
    }
  }
  return true;
}());

/// Halves round up; the exact sum lies well inside 32 bits.
constexpr u8 finished(s32 sum) {
  const s32 rounded = (sum + 128) >> 8;
  return u8(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
}

/// Both weights of a pair of lines in each 32-bit lane, for a multiply-add of interleaved lines.
Vec<s16> weightPair(const Phase& phase, int i) {
  const s16 second = i + 1 < phase.taps ? phase.weight[i + 1] : s16(0);
  return bitCast<s16>(splat<s32>(s32(u16(phase.weight[i])) | s32(u32(u16(second)) << 16)));
}

/// Eight columns of one destination row from the source rows of a phase, exactly. `load` reads
/// eight bytes, or the columns that are left, as 16-bit lanes.
template <class Load>
ZUB_INLINE Vec<u8> columnStep(const u8* lines, Index step, const Phase& phase, Load load) {
  Vec<s32> low = splat<s32>(128), high = low;
  const u8* line = lines + phase.first * step;
  for (int i = 0; i < phase.taps; i += 2, line += 2 * step) {
    const Vec<s16> first = load(line);
    const Vec<s16> second = i + 1 < phase.taps ? load(line + step) : zeros<s16>();
    const Vec<s16> weights = weightPair(phase, i);
    low += mulAddPairs(zipLow(first, second), weights);
    high += mulAddPairs(zipHigh(first, second), weights);
  }
  return narrowSaturated<u8>(narrowSaturated<s16>(low >> 8, high >> 8), zeros<s16>());
}

/// Sixteen columns, as two halves of the same loads.
ZUB_INLINE Vec<u8> wideColumnStep(const u8* lines, Index step, const Phase& phase) {
  Vec<s32> sums[4] = {splat<s32>(128), splat<s32>(128), splat<s32>(128), splat<s32>(128)};
  const u8* line = lines + phase.first * step;
  for (int i = 0; i < phase.taps; i += 2, line += 2 * step) {
    const Vec<u8> first = load(line);
    const Vec<u8> second = i + 1 < phase.taps ? load(line + step) : zeros<u8>();
    const Vec<s16> weights = weightPair(phase, i);
    const Vec<s16> low = bitCast<s16>(zipLow(first, second)),
                   high = bitCast<s16>(zipHigh(first, second));
    // Each 16-bit lane holds one byte of each line; spread them into pairs of 16-bit lanes.
    sums[0] += mulAddPairs(bitCast<s16>(widenLow(bitCast<u8>(low))), weights);
    sums[1] += mulAddPairs(bitCast<s16>(widenHigh(bitCast<u8>(low))), weights);
    sums[2] += mulAddPairs(bitCast<s16>(widenLow(bitCast<u8>(high))), weights);
    sums[3] += mulAddPairs(bitCast<s16>(widenHigh(bitCast<u8>(high))), weights);
  }
  return narrowSaturated<u8>(narrowSaturated<s16>(sums[0] >> 8, sums[1] >> 8),
                             narrowSaturated<s16>(sums[2] >> 8, sums[3] >> 8));
}

void columnPhase(const u8* lines, Index step, const Phase& phase, u8* dst, Index width) {
  Index x = 0;
  for (; x + 16 <= width; x += 16) store(dst + x, wideColumnStep(lines + x, step, phase));
  for (; x + 8 <= width; x += 8) {
    const auto whole = [](const u8* at) { return loadAs<s16>(at); };
    storeFirst<8>(dst + x, columnStep(lines + x, step, phase, whole));
  }
  if (x < width) {
    const Index count = width - x;
    const auto rest = [=](const u8* at) { return loadAs<s16>(at, count); };
    store(dst + x, columnStep(lines + x, step, phase, rest), count);
  }
}

void decimateColumns(Source<u8> src, Image<u8> dst, Size size, const Fraction& fraction) {
  for (Index g = 0; g * fraction.p < size.height; ++g) {
    const u8* group = src.row(g * fraction.q);
    for (int j = 0; j < fraction.p; ++j) {
      columnPhase(group, src.step, fraction.phase[j], dst.row(g * fraction.p + j), size.width);
    }
  }
}

s32 weightedSum(const u8* line, const Phase& phase) {
  s32 sum = 0;
  for (int i = 0; i < phase.taps; ++i) sum += phase.weight[i] * s32(line[phase.first + i]);
  return sum;
}

/// Halving a row, 8 pixels a step: the source bytes 2i + t and 2i + t + 1 of destination pixel i
/// are neighbours, so a 16-byte load at offset t holds the pairs of eight pixels in order.
Index halveRow(const u8* src, u8* dst, Index width) {
  const Phase& phase = fractions[zubFraction1_2].phase[0];
  Index x = 0;
  for (; x + 8 <= width; x += 8) {
    const u8* group = src + 2 * x + phase.first;
    Vec<s32> low = splat<s32>(128), high = low;
    for (int i = 0; i < phase.taps; i += 2) {
      const Vec<u8> bytes = load(group + i);
      const Vec<s16> weights = weightPair(phase, i);
      low += mulAddPairs(bitCast<s16>(widenLow(bytes)), weights);
      high += mulAddPairs(bitCast<s16>(widenHigh(bytes)), weights);
    }
    storeFirst<8>(dst + x,
                  narrowSaturated<u8>(narrowSaturated<s16>(low >> 8, high >> 8), zeros<s16>()));
  }
  return x;
}

void decimateRows(Source<u8> src, Image<u8> dst, Size size, ZubFraction code) {
  const Fraction& fraction = fractions[code];
  for (Index y = 0; y < size.height; ++y) {
    const u8* line = src.row(y);
    u8* out = dst.row(y);
    const Index done = code == zubFraction1_2 ? halveRow(line, out, size.width) : 0;
    for (Index x = done; x < size.width; ++x) {
      const Index g = x / fraction.p;
      out[x] = finished(weightedSum(line + g * fraction.q, fraction.phase[x % fraction.p]));
    }
  }
}

ZubResult check(Source<u8> src, Image<u8> dst, Size size, ZubFraction code) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (anyStepBelow(1, src, dst)) return zubErrStep;
  if (isEmpty(size)) return zubErrSize;
  if (u32(code) > u32(zubFraction3_4)) return zubErrDecimation;
  return zubOk;
}

Index decimated(Index length, const Fraction& fraction) { return length / fraction.q * fraction.p; }

ZubResult decimateColumn(Source<u8> src, Size size, Image<u8> dst, ZubFraction code) {
  if (const ZubResult status = check(src, dst, size, code); status != zubOk) return status;
  const Fraction& fraction = fractions[code];
  decimateColumns(src, dst, {size.width, decimated(size.height, fraction)}, fraction);
  return zubOk;
}

ZubResult decimateRow(Source<u8> src, Size size, Image<u8> dst, ZubFraction code) {
  if (const ZubResult status = check(src, dst, size, code); status != zubOk) return status;
  decimateRows(src, dst, {decimated(size.width, fractions[code]), size.height}, code);
  return zubOk;
}

}  // namespace
}  // namespace zub::decimate

using namespace zub;

extern "C" ZubResult zubiDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                     ZubRoiSize srcRoiSize, uint8_t* pDst,
                                                     int dstStep, ZubFraction fraction) {
  return decimate::decimateColumn({pSrc, srcStep}, srcRoiSize, {pDst, dstStep}, fraction);
}

extern "C" ZubResult zubiDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                  ZubRoiSize srcRoiSize, uint8_t* pDst, int dstStep,
                                                  ZubFraction fraction) {
  return decimate::decimateRow({pSrc, srcStep}, srcRoiSize, {pDst, dstStep}, fraction);
}
