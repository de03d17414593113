// Raw moments of each channel, and the moments that follow from them.
#include <cstring>

#include "stats/reduce.hpp"
#include "vector/scalar.hpp"
#include "zubip/stats.h"

namespace zub::stats {
namespace {

// Written into word 0 of the state by zubiMomentInit_64f; the sums and the getters refuse a state
// whose word 0 differs.
constexpr s32 momentIdentifier = 35;
// A header of 16 bytes and three blocks of 16 doubles: 16 + 3 * 16 * 8 = 400. It must grow with
// either part, since callers allocate by this figure.
constexpr int momentStateBytes = 400;
// The header's words are the identifier at byte 0, the hint at byte 4 and the channel count at
// byte 8; the blocks start after it.
constexpr int blocksOffset = 16;
// A block is a 4 by 4 grid indexed by at(m, n). The ten slots with m + n <= 3 are filled; the
// other six stay zero.
constexpr int blockDoubles = 16;

/// M(m, n) of a block.
constexpr int at(int m, int n) { return 4 * n + m; }

// Three blocks exist whatever the layout, zeroed at the start. The whole struct is copied into the
// state, so a one-channel image also clears the blocks that an earlier three-channel one left.
struct Blocks {
  f64 moments[3][blockDoubles] = {};
};

u8* stateBytes(ZubMomentState* state) { return reinterpret_cast<u8*>(state); }
const u8* stateBytes(const ZubMomentState* state) { return reinterpret_cast<const u8*>(state); }

// The index counts 32-bit words and not bytes: index 2 is the channel count at byte 8.
s32 wordAt(const ZubMomentState* state, int index) {
  return loadElement(reinterpret_cast<const s32*>(stateBytes(state)) + index);
}

/// The four sums of a row of one channel: S0 to S3 of v, v x, v x^2 and v x^3.
using RowSums = f64[4];

/// Two partial sums, of the even and of the odd columns of the whole groups of `group` pixels, the
/// columns after the groups going to the first; the row sum is the first plus the second. The two
/// lanes of a vector hold them.
template <class T>
void rowSums(const T* row, int channels, Index width, int group, RowSums& sums) {
  Vec<f64> s0 = zeros<f64>(), s1 = s0, s2 = s0, s3 = s0;
  // For width 11 and group 4 this is 8, so columns 8, 9 and 10 go to the first partial sum, the
  // odd one included. With group 2 it is 10. The split changes the rounding of the result and not
  // its meaning.
  const Index grouped = width / group * group;
  // _mm_set_pd takes the high lane first, so lane 0 starts at column 0 and lane 1 at column 1.
  Vec<f64> columns = _mm_set_pd(1.0, 0.0);
  const Vec<f64> two = splat<f64>(2.0);
  const auto add = [&](Vec<f64> v, Vec<f64> x) {
    // Each product extends the one before, giving ((v x) x) x. The loop over the last columns
    // multiplies in the same order, so a column rounds alike in both.
    const Vec<f64> t1 = v * x, t2 = t1 * x, t3 = t2 * x;
    s0 += v, s1 += t1, s2 += t2, s3 += t3;
  };
  Index x = 0;
  // Both group sizes are even, so the pair x and x + 1 stays within the grouped columns and reads
  // nothing past the row.
  for (; x < grouped; x += 2, columns += two) {
    add(_mm_set_pd(f64(loadElement(row + (x + 1) * channels)),
                   f64(loadElement(row + x * channels))),
        columns);
  }
  for (; x < width; ++x) {
    // Nothing enters the second lane: its zero column and value add +0 to sums that are not -0.
    const Vec<f64> v = _mm_set_pd(-0.0, f64(loadElement(row + x * channels)));
    const Vec<f64> column = _mm_set_pd(0.0, f64(x));
    s0 += v, s1 += v * column, s2 += v * column * column, s3 += v * column * column * column;
  }
  sums[0] = lane<0>(s0) + lane<1>(s0);
  sums[1] = lane<0>(s1) + lane<1>(s1);
  sums[2] = lane<0>(s2) + lane<1>(s2);
  sums[3] = lane<0>(s3) + lane<1>(s3);
}

/// Bytes in runs of 64 columns about a centre x0, with offsets i from -32 to 31 whose cubes fit
/// 16 bits: sums of v, v i, v i^2 and v i^3 in 32-bit lanes, then moved to x0 exactly.
struct ByteRuns {
  static constexpr int run = 64;
  // The extreme offset fills the type exactly: -32 cubed is -32768, the least s16, and 31 cubed is
  // 29791. A longer run would overflow the table of cubes.
  alignas(16) s16 powers[3][run] = {};

  static constexpr ByteRuns make() {
    ByteRuns runs;
    for (int i = 0; i < run; ++i) {
      const int offset = i - run / 2;
      runs.powers[0][i] = s16(offset);
      runs.powers[1][i] = s16(offset * offset);
      runs.powers[2][i] = s16(offset * offset * offset);
    }
    return runs;
  }

  /// Adds the exact integer row sums of `width` bytes of one channel, the first at column `first`.
  void sums(const u8* row, Index width, Index first, s64 (&exact)[4]) const {
    Index x = 0;
    for (; x + run <= width; x += run) {
      // The 32-bit lanes cannot overflow within a run. The cubes of -32 to -1 add up to -278784,
      // and times 255 that is about -71 million, far inside the range. The totals widen to 64 bits
      // after each run.
      Vec<s32> a1 = zeros<s32>(), a2 = a1, a3 = a1;
      Vec<u64> a0 = zeros<u64>();
      unrolled<run / 16>([&](auto k) {
        const Vec<u8> bytes = load(row + x + 16 * k);
        a0 += sumAbsDiff(bytes, zeros<u8>());
        // Interleaving with zeros widens the bytes to 16 bits. Values of 0 to 255 stay
        // non-negative as s16, as the signed multiplication with the powers needs.
        const Vec<s16> halves[2] = {bitCast<s16>(zipLow(bytes, zeros<u8>())),
                                    bitCast<s16>(zipHigh(bytes, zeros<u8>()))};
        unrolled<2>([&](auto h) {
          const int i = 16 * k + 8 * h;
          a1 += mulAddPairs(halves[h], load(powers[0] + i));
          a2 += mulAddPairs(halves[h], load(powers[1] + i));
          a3 += mulAddPairs(halves[h], load(powers[2] + i));
        });
      });
      // c is the column, counted from the start of the row, at which the offset is 0. For the
      // first run of a row c = 32, and offsets -32 to 31 cover columns 0 to 63.
      const s64 c = first + x + run / 2, s0 = s64(sumOfLanes(a0)), s1 = sumOfLanes(a1),
                s2 = sumOfLanes(a2), s3 = sumOfLanes(a3);
      // The sums of v (c + i)^k from those of v i^k.
      exact[0] += s0;
      // This and the next two lines are the binomial expansions of (c + i)^k. A byte 5 at column
      // 40 has c = 32 and i = 8, so s0 = 5, s1 = 40 and s2 = 320: 32 * 5 + 40 = 200 = 5 * 40, and
      // 5120 + 2560 + 320 = 8000 = 5 * 40^2.
      exact[1] += c * s0 + s1;
      exact[2] += c * c * s0 + 2 * c * s1 + s2;
      exact[3] += c * c * c * s0 + 3 * c * c * s1 + 3 * c * s2 + s3;
    }
    // Fewer than 64 columns remain here, and they are summed directly in 64-bit integers about
    // column 0, so no move of the centre is needed.
    for (; x < width; ++x) {
      const s64 v = row[x], column = first + x;
      exact[0] += v, exact[1] += v * column, exact[2] += v * column * column,
          exact[3] += v * column * column * column;
    }
  }
};

constexpr ByteRuns byteRuns = ByteRuns::make();

/// Below this width every partial sum of a row of bytes is an integer below 2^53, so that the row
/// sums in double precision are exact in any order, and integer sums give the same bits.
constexpr Index exactByteRow = 3000;

/// The exact row sums of each colour of a row of bytes. Pixels of several channels are split into
/// planes a piece of the row at a time.
template <int channels, int colours>
void exactByteRowSums(const u8* row, Index width, s64 (&exact)[colours][4]) {
  // ByteRuns::sums adds to what it finds, so the totals must start at zero and can then gather
  // several pieces.
  for (auto& sums : exact) std::fill_n(sums, 4, 0);
  if constexpr (channels == 1) {
    byteRuns.sums(row, width, 0, exact[0]);
  } else {
    // A piece is a whole number of runs, 512 = 8 * 64, so that just the last piece of a row can
    // leave columns to the slower scalar loop.
    constexpr Index piece = 512;
    alignas(16) u8 planes[colours][piece];
    for (Index first = 0; first < width; first += piece) {
      const Index count = std::min(piece, width - first);
      forEachGroup<16>(count, [&](Index x, auto part) {
        const auto split =
            deinterleave(loadVecs<channels>(row + (first + x) * channels, part * channels));
        // Planes are stored for the colours alone; a further channel that the split yields is
        // dropped.
        unrolled<colours>([&](auto c) { store(planes[c] + x, split[c], part); });
      });
      // Passing `first` keeps the columns relative to the row although each plane starts again at
      // index 0.
      for (int c = 0; c < colours; ++c) byteRuns.sums(planes[c], count, first, exact[c]);
    }
  }
}

/// Adds a row's contribution, each product formed left to right.
void addRow(f64* m, const RowSums& s, f64 y) {
  m[at(0, 0)] += s[0];
  m[at(1, 0)] += s[1];
  m[at(2, 0)] += s[2];
  m[at(3, 0)] += s[3];
  // The powers of y build on these products, as (s0 y) y and then ((s0 y) y) y. Regrouping them
  // would change the last bits of the results.
  const f64 a = s[0] * y, b = s[1] * y;
  m[at(0, 1)] += a;
  m[at(1, 1)] += b;
  m[at(2, 1)] += s[2] * y;
  const f64 a2 = a * y, b2 = b * y;
  m[at(0, 2)] += a2;
  m[at(1, 2)] += b2;
  m[at(0, 3)] += a2 * y;
}

template <class T, class Layout>
ZubResult moments(Source<T> src, Size roi, ZubMomentState* state) {
  if (anyNull(src, state)) return zubErrNullPtr;
  // The state must have been through zubiMomentInit_64f. It is read before the step and the size
  // are looked at, so a foreign state is the error reported when several things are wrong.
  if (wordAt(state, 0) != momentIdentifier) return zubErrSpecMismatch;
  if (src.step < 1) return zubErrStep;
  if (isBadSize(roi)) return zubErrSize;
  // The `>>` closes the template argument and then compares; it is no shift. A row of 10 pixels of
  // three u16 channels needs a step of at least 60 bytes.
  if (roi.width * Layout::channels * bytesOf < T >> src.step) return zubErrStepTooSmall;

  constexpr int channels = Layout::channels, colours = Layout::colours;
  const int group = isFloat<T> && Layout::keepsAlpha ? 2 : 4;
  Blocks blocks;
  // The largest row sum at this width is 255 times the sum of the cubes of 0 to 2999, about
  // 5.16e15, which is below 2^53, about 9.01e15. The integers therefore convert to double without
  // rounding.
  const bool exactRows = isOneOf<T, u8> && roi.width <= exactByteRow;
  if constexpr (isOneOf<T, u8>) {
    if (exactRows) {
      for (Index y = 0; y < roi.height; ++y) {
        s64 exact[colours][4];
        exactByteRowSums<channels, colours>(src.row(y), roi.width, exact);
        for (int c = 0; c < colours; ++c) {
          const RowSums sums = {f64(exact[c][0]), f64(exact[c][1]), f64(exact[c][2]),
                                f64(exact[c][3])};
          addRow(blocks.moments[c], sums, f64(y));
        }
      }
    }
  }
  // Taken by the wider element types at any width, and by bytes in rows of more than 3000 pixels.
  if (!exactRows) {
    for (Index y = 0; y < roi.height; ++y) {
      for (int c = 0; c < colours; ++c) {
        RowSums sums;
        // The row pointer starts at the channel and rowSums strides over the others, so an
        // interleaved row is walked once per colour.
        rowSums(src.row(y) + c, channels, roi.width, group, sums);
        addRow(blocks.moments[c], sums, f64(y));
      }
    }
  }
  // The state is written after the sums are complete. The count replaces the -1 of a fresh state,
  // which is what lets the getters accept a channel.
  const s32 count = colours;
  std::memcpy(stateBytes(state) + 8, &count, sizeof count);
  std::memcpy(stateBytes(state) + blocksOffset, &blocks, sizeof blocks);
  return zubOk;
}

// The getters.

bool isOrder(int m, int n) { return m >= 0 && n >= 0 && m <= 3 && n <= 3 - m; }

/// The checks that every getter shares, and the block of the channel.
ZubResult readBlock(const ZubMomentState* state, int channel, f64 (&m)[blockDoubles]) {
  if (wordAt(state, 0) != momentIdentifier) return zubErrSpecMismatch;
  // A state that was initialised but never filled holds a count of -1, so channel 0 already fails
  // here and the unset blocks are not read.
  if (channel < 0 || channel >= wordAt(state, 2)) return zubErrChannel;
  // m is a reference to the array, so sizeof m is 128 bytes and channel 1 starts at byte 16 + 128
  // = 144.
  std::memcpy(m, stateBytes(state) + blocksOffset + channel * sizeof m, sizeof m);
  return zubOk;
}

constexpr f64 leastMoment = 0x1p-52;

// The comparison is negated so that a NaN also counts as zero; the absolute value lets a negative
// total of float pixels through.
bool isZeroMoment(f64 m00) { return !(std::abs(m00) > leastMoment); }

// Moves the origin: the result is the sum of v (x + a)^mOrd (y + b)^nOrd, expanded in the stored
// moments. Order (1, 1) gives m11 + b m10 + a m01 + a b m00. The grouping of the terms fixes the
// rounding.
f64 spatial(const f64* M, int mOrd, int nOrd, f64 a, f64 b) {
  const auto m = [&](int p, int q) { return M[at(p, q)]; };
  const f64 a2 = a + a, a3 = 3.0 * a, b2 = b + b, b3 = 3.0 * b;
  switch (at(mOrd, nOrd)) {
    case at(0, 0): return m(0, 0);
    case at(0, 1): return b * m(0, 0) + m(0, 1);
    case at(0, 2): return (m(0, 0) * b + (m(0, 1) + m(0, 1))) * b + m(0, 2);
    case at(0, 3): return (m(0, 2) * b3 + m(0, 3)) + ((b * b) * m(0, 0) + b3 * m(0, 1)) * b;
    case at(1, 0): return a * m(0, 0) + m(1, 0);
    case at(1, 1): return (m(1, 0) * b + m(1, 1)) + (b * m(0, 0) + m(0, 1)) * a;
    case at(1, 2):
      return ((m(1, 1) * b2 + m(1, 2)) + m(1, 0) * (b * b)) +
             ((b2 * m(0, 1) + m(0, 2)) + (b * b) * m(0, 0)) * a;
    case at(2, 0): return (m(0, 0) * a + (m(1, 0) + m(1, 0))) * a + m(2, 0);
    case at(2, 1):
      return ((m(1, 1) * a2 + m(2, 1)) + m(0, 1) * (a * a)) +
             ((a2 * m(1, 0) + m(2, 0)) + (a * a) * m(0, 0)) * b;
    // isOrder has already confined the orders, so (3, 0) is the one left for the default.
    default: return (m(2, 0) * a3 + m(3, 0)) + ((a * a) * m(0, 0) + a3 * m(1, 0)) * a;
  }
}

f64 central(const f64* M, int mOrd, int nOrd) {
  const auto m = [&](int p, int q) { return M[at(p, q)]; };
  // x and y are the centroid. Callers must have ruled out a zero m00 before this division.
  const f64 r = 1.0 / m(0, 0), x = m(1, 0) * r, y = r * m(0, 1), x2 = x + x, y2 = y + y;
  switch (at(mOrd, nOrd)) {
    case at(0, 0): return m(0, 0);
    case at(1, 0):
    // First-order moments about the centroid vanish by definition, and returning the constant
    // avoids a rounding residue.
    case at(0, 1): return 0.0;
    case at(2, 0): return m(2, 0) - x * m(1, 0);
    case at(1, 1): return m(1, 1) - x * m(0, 1);
    case at(0, 2): return m(0, 2) - y * m(0, 1);
    // The expansion about the centroid, m30 - 3 x m20 + 2 x^2 m10, in nested form. The default
    // case is its counterpart in y.
    case at(3, 0): return ((m(1, 0) + m(1, 0)) * x + m(2, 0) * -3.0) * x + m(3, 0);
    case at(2, 1): return ((m(0, 1) * x) * x2 + m(2, 1)) - (y * m(2, 0) + x2 * m(1, 1));
    case at(1, 2): return ((m(1, 0) * y) * y2 + m(1, 2)) - (x * m(0, 2) + m(1, 1) * y2);
    default: return ((m(0, 1) + m(0, 1)) * y + m(0, 2) * -3.0) * y + m(0, 3);
  }
}

f64 normalising(f64 m00, int mOrd, int nOrd) {
  // The exponent is -((mOrd + nOrd) / 2 + 1): -1 for order 0, -2 for order 2 and -2.5 for order 3.
  return ownPow_64f(m00, f64(mOrd + nOrd + 2) * -0.5);
}

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

extern "C" ZubResult zubiMomentGetStateSize_64f(ZubHint, int* pSize) {
  if (isNull(pSize)) return zubErrNullPtr;
  *pSize = momentStateBytes;
  return zubOk;
}

extern "C" ZubResult zubiMomentInit_64f(ZubMomentState* pState, ZubHint hint) {
  if (isNull(pState)) return zubErrNullPtr;
  // Just these 12 bytes are written. The count of -1 marks the state as holding no moments yet.
  const s32 head[3] = {momentIdentifier, hint, -1};
  std::memcpy(pState, head, sizeof head);
  return zubOk;
}

extern "C" ZubResult zubiGetSpatialMoment_64f(const ZubMomentState* pState, int mOrd, int nOrd,
                                              int channel, ZubRoiPoint roiOffset, double* pValue) {
  if (anyNull(pState, pValue)) return zubErrNullPtr;
  // readBlock repeats this test, but making it here reports a foreign state ahead of a bad order.
  if (wordAt(pState, 0) != momentIdentifier) return zubErrSpecMismatch;
  if (!isOrder(mOrd, nOrd)) return zubErrSize;
  f64 m[blockDoubles];
  if (const ZubResult error = readBlock(pState, channel, m)) return error;
  *pValue = spatial(m, mOrd, nOrd, f64(roiOffset.x), f64(roiOffset.y));
  return zubOk;
}

extern "C" ZubResult zubiGetCentralMoment_64f(const ZubMomentState* pState, int mOrd, int nOrd,
                                              int channel, double* pValue) {
  if (anyNull(pState, pValue)) return zubErrNullPtr;
  if (wordAt(pState, 0) != momentIdentifier) return zubErrSpecMismatch;
  if (!isOrder(mOrd, nOrd)) return zubErrSize;
  f64 m[blockDoubles];
  if (const ZubResult error = readBlock(pState, channel, m)) return error;
  if (isZeroMoment(m[0])) return zubErrMomentZero;
  *pValue = central(m, mOrd, nOrd);
  return zubOk;
}

extern "C" ZubResult zubiGetNormalizedSpatialMoment_64f(const ZubMomentState* pState, int mOrd,
                                                        int nOrd, int channel,
                                                        ZubRoiPoint roiOffset, double* pValue) {
  if (isNull(pValue)) return zubErrNullPtr;
  f64 value;
  if (const ZubResult error =
          zubiGetSpatialMoment_64f(pState, mOrd, nOrd, channel, roiOffset, &value))
    return error;
  f64 m[blockDoubles];
  // The result can be ignored, because the call above has passed the same checks on the same state
  // and channel.
  readBlock(pState, channel, m);
  // The spatial moment itself is defined for a zero m00, so the test is needed here before the
  // negative power. The central getter below makes it within its own call.
  if (isZeroMoment(m[0])) return zubErrMomentZero;
  *pValue = normalising(m[0], mOrd, nOrd) * value;
  return zubOk;
}

extern "C" ZubResult zubiGetNormalizedCentralMoment_64f(const ZubMomentState* pState, int mOrd,
                                                        int nOrd, int channel, double* pValue) {
  if (isNull(pValue)) return zubErrNullPtr;
  f64 value;
  if (const ZubResult error = zubiGetCentralMoment_64f(pState, mOrd, nOrd, channel, &value))
    return error;
  f64 m[blockDoubles];
  readBlock(pState, channel, m);
  *pValue = normalising(m[0], mOrd, nOrd) * value;
  return zubOk;
}

extern "C" ZubResult zubiGetHuMoments_64f(const ZubMomentState* pState, int channel,
                                          double pHm[7]) {
  if (anyNull(pState, pHm)) return zubErrNullPtr;
  f64 M[blockDoubles];
  if (const ZubResult error = readBlock(pState, channel, M)) return error;
  const auto m = [&](int p, int q) { return M[at(p, q)]; };
  if (isZeroMoment(m(0, 0))) return zubErrMomentZero;
  // The scales of second and third order, equal to what normalising() gives for them.
  const f64 p2 = ownPow_64f(m(0, 0), -2.0), p3 = ownPow_64f(m(0, 0), -2.5);
  const f64 r = 1.0 / m(0, 0), x = m(1, 0) * r, y = r * m(0, 1), x2 = x + x, y2 = y + y;
  const f64 n20 = (m(2, 0) - m(1, 0) * x) * p2;
  const f64 n11 = (m(1, 1) - m(0, 1) * x) * p2;
  const f64 n02 = (m(0, 2) - m(0, 1) * y) * p2;
  const f64 n30 = ((m(1, 0) * (x2 * x) + (-3.0 * m(2, 0)) * x) + m(3, 0)) * p3;
  const f64 n21 = (((x2 * x) * m(0, 1) + m(2, 1)) - (m(2, 0) * y + m(1, 1) * x2)) * p3;
  const f64 n12 = ((m(1, 0) * (y2 * y) + m(1, 2)) - (x * m(0, 2) + m(1, 1) * y2)) * p3;
  const f64 n03 = (((y2 * y) * m(0, 1) + (m(0, 2) * -3.0) * y) + m(0, 3)) * p3;
  // d and k / 4 are the second-order differences, s and t the sums of third-order moments from
  // which five of the seven results are built.
  const f64 s = n12 + n30, t = n03 + n21, S = s * s, T = t * t, d = n20 - n02, k = 4.0 * n11;
  const f64 u = n21 * 3.0 - n03, w = n12 * -3.0 + n30;
  // P = s (s^2 - 3 t^2) and Q = t (3 s^2 - t^2), shared by the fifth and the seventh moment.
  const f64 P = (-3.0 * T + S) * s, Q = (3.0 * S - T) * t;
  pHm[0] = n02 + n20;
  pHm[1] = n11 * k + d * d;
  pHm[2] = u * u + w * w;
  pHm[3] = T + S;
  pHm[4] = Q * u + P * w;
  pHm[5] = (s * k) * t + (S - T) * d;
  // The one result that changes sign when the image is mirrored; swapping the sign would report
  // the mirrored shape.
  pHm[6] = P * u - Q * w;
  return zubOk;
}

// Braces build the Source from pointer and step. The state comes last in the exports, as in
// moments().
#define ZUB_MOMENTS(name, T, Layout)                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, \
                            ZubMomentState* pState) {                       \
    return moments<T, Layout>({pSrc, srcStep}, roiSize, pState);            \
  }

ZUB_MOMENTS(zubiMoments64f_8u_C1R, u8, C1)
ZUB_MOMENTS(zubiMoments64f_8u_C3R, u8, C3)
ZUB_MOMENTS(zubiMoments64f_8u_AC4R, u8, AC4)
ZUB_MOMENTS(zubiMoments64f_16u_C1R, u16, C1)
ZUB_MOMENTS(zubiMoments64f_16u_C3R, u16, C3)
ZUB_MOMENTS(zubiMoments64f_16u_AC4R, u16, AC4)
ZUB_MOMENTS(zubiMoments64f_32f_C1R, f32, C1)
ZUB_MOMENTS(zubiMoments64f_32f_C3R, f32, C3)
ZUB_MOMENTS(zubiMoments64f_32f_AC4R, f32, AC4)
