/*
 * Sorts line lengths into four classes, sizes and builds the record for each, and sends a
 * transform to the code of its class. The size query and the builder both rely on classOf and
 * chirpLengthsOf, so the memory asked for and the tables laid out follow the same choice. The
 * builder zeroes the record, fills the tables behind it and stamps the direction's identifier
 * last; the checked entry points compare that identifier before they run. The fixed kernels and
 * direct sums are computed here, while the FFT-based classes get an aligned work buffer and run in
 * their own functions.
 */
#include "transform/dct/line.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/arena.hpp"

namespace zub::dct {
namespace {

// Also the size of the stack arrays in the two direct transforms, which therefore must not be
// called with a longer line.
constexpr Index longestDirect = 35;
constexpr Index longestPower = Index{1} << 27;
constexpr Index longestChirpQuery = 33554431, longestChirpInit = 67108863;
// Has to cover the alignment too, since this class gets no recordSlack: up to 63 bytes of rounding
// plus 88 of record with 8-byte pointers make 151.
constexpr Index fixedSpecSize = 160;
/// The 128 bytes before the tables and the slack for aligning the record.
constexpr Index recordSlack = lineRecordBytes + lineAlignment;

// Zero passes this test as well, so lengths below 1 must be turned away first, as the query and
// Init do.
constexpr bool isPowerOfTwo(Index n) { return (n & (n - 1)) == 0; }
// The logarithm only if the argument is a power of two: 16 gives 4, but 24 would give 3.
int orderOf(Index powerOfTwo) { return std::countr_zero(u64(powerOfTwo)); }

/// Loads and stores of the caller's floats, which may lie at any address.
ZUB_INLINE f32 at(const f32* p, Index i) { return loadElement(p + i); }
ZUB_INLINE void put(f32* p, Index i, f32 v) { storeElement(p + i, v); }

// The fixed kernels. Each reads all its inputs before it writes.

constexpr f32 r = 0.70710677f, h = 0.5f, a1 = 0.6532815f, a3 = 0.27059805f, c4 = 0.35355338f,
              s2 = 1.4142135f, b2 = 0.46193975f, b6 = 0.19134171f, k1 = 0.34675997f,
              k3 = 0.2939689f, k5 = 0.19642374f, k7 = 0.068974845f;

// For one value the orthonormal factor is 1, so both directions are a copy.
void lengthOne(const f32* src, f32* dst) { put(dst, 0, at(src, 0)); }

/// The orthonormal DCT-II and DCT-III of two values are the same matrix.
void lengthTwo(const f32* src, f32* dst) {
  const f32 p = at(src, 0) * r, q = at(src, 1) * r;
  put(dst, 0, q + p);
  put(dst, 1, p - q);
}

// Mirrored inputs are folded first: their sums give the even outputs and their differences the odd
// ones. Four ones give y0 = 4 * 0.5 = 2 and zeros elsewhere.
void forwardFour(const f32* src, f32* dst) {
  f32 x[4];
  for (int i = 0; i < 4; ++i) x[i] = at(src, i);
  const f32 y0 = ((x[2] + x[1]) + (x[3] + x[0])) * h;
  const f32 y2 = ((x[3] + x[0]) - (x[2] + x[1])) * h;
  const f32 y1 = (x[1] - x[2]) * a3 + (x[0] - x[3]) * a1;
  const f32 y3 = (x[0] - x[3]) * a3 - (x[1] - x[2]) * a1;
  const f32 y[4] = {y0, y1, y2, y3};
  for (int i = 0; i < 4; ++i) put(dst, i, y[i]);
}

// The transpose of forwardFour: x[0] and x[2] build the part that is equal in mirrored outputs,
// x[1] and x[3] the part (u, v) that changes sign there.
void inverseFour(const f32* src, f32* dst) {
  f32 x[4];
  for (int i = 0; i < 4; ++i) x[i] = at(src, i);
  const f32 u = x[1] * a3 - x[3] * a1, v = x[3] * a3 + x[1] * a1;
  const f32 y[4] = {v + (x[2] + x[0]) * h, u + (x[0] - x[2]) * h, (x[0] - x[2]) * h - u,
                    (x[2] + x[0]) * h - v};
  for (int i = 0; i < 4; ++i) put(dst, i, y[i]);
}

// The same folding twice over for the even outputs. For the odd ones the outer differences carry a
// factor sqrt(2) that is divided out of k1 to k7, so the middle differences enter by plain
// additions. Eight ones give y[0] = 8 * c4, about 2.828, the square root of 8.
void forwardEight(const f32* src, f32* dst) {
  f32 x[8];
  for (int i = 0; i < 8; ++i) x[i] = at(src, i);
  const f32 e0 = (x[4] + x[3]) + (x[7] + x[0]), e1 = (x[5] + x[2]) + (x[6] + x[1]);
  const f32 e2 = (x[7] + x[0]) - (x[4] + x[3]), e3 = (x[6] + x[1]) - (x[5] + x[2]);
  const f32 g0 = (x[0] - x[7]) * s2, g3 = (x[3] - x[4]) * s2;
  const f32 g1 = (x[2] - x[5]) + (x[1] - x[6]), g2 = (x[1] - x[6]) - (x[2] - x[5]);
  const f32 p = g1 + g0, q = g3 - g2, t = g0 - g1, w = g3 + g2;
  const f32 y[8] = {(e0 + e1) * c4, w * k7 + p * k1, e3 * b6 + e2 * b2, t * k3 - q * k5,
                    (e0 - e1) * c4, q * k3 + t * k5, e2 * b6 - e3 * b2, p * k7 - w * k1};
  for (int i = 0; i < 8; ++i) put(dst, i, y[i]);
}

// Outputs i and 7 - i share both of their terms and differ only in the sign of the odd one, p, w,
// t or q.
void inverseEight(const f32* src, f32* dst) {
  f32 x[8];
  for (int i = 0; i < 8; ++i) x[i] = at(src, i);
  const f32 o1 = x[5] * k3 - x[3] * k5, o2 = x[1] * k7 - x[7] * k1;
  const f32 o3 = x[3] * k3 + x[5] * k5, o4 = x[7] * k7 + x[1] * k1;
  const f32 e0 = (x[4] + x[0]) * c4, e1 = (x[0] - x[4]) * c4;
  const f32 e2 = x[6] * b6 + x[2] * b2, e3 = x[2] * b6 - x[6] * b2;
  const f32 p = (o3 + o4) * s2, q = (o1 + o2) * s2;
  const f32 t = (o4 - o3) - (o2 - o1), w = (o4 - o3) + (o2 - o1);
  const f32 y[8] = {(e2 + e0) + p, (e3 + e1) + w, (e1 - e3) + t, (e0 - e2) + q,
                    (e0 - e2) - q, (e1 - e3) - t, (e3 + e1) - w, (e2 + e0) - p};
  for (int i = 0; i < 8; ++i) put(dst, i, y[i]);
}

using Kernel = void (*)(const f32*, f32*);
// Indexed by length - 1. The null entries stand for 3, 5, 6 and 7, which classOf puts in the
// direct class, so they are not reached.
constexpr Kernel forwardKernels[8] = {lengthOne, lengthTwo, nullptr, forwardFour,
                                      nullptr,   nullptr,   nullptr, forwardEight};
constexpr Kernel inverseKernels[8] = {lengthOne, lengthTwo, nullptr, inverseFour,
                                      nullptr,   nullptr,   nullptr, inverseEight};

/// The sizes before the record's own slack.
ZubResult classSizes(Index length, LengthClass lengthClass, LineSizes& sizes) {
  fourier::Sizes fft;
  switch (lengthClass) {
    case LengthClass::fixed: sizes = {fixedSpecSize, 0, 0}; return zubOk;
    case LengthClass::direct:
      // The table is 4N floats, one full circle of cosines, and the work buffer holds the N folded
      // or scaled inputs.
      sizes = {CheckedSize(16) * length, 0, CheckedSize(4) * length};
      return zubOk;
    case LengthClass::power: {
      if (length > longestPower) return zubErrSize;
      const ZubResult status =
          fourier::ownsFFTGetSize(fourier::Domain::real, orderOf(length), zubFftNoDiv, fft);
      if (status != zubOk) return status;
      // N / 2 complex twiddles take 4N bytes ahead of the FFT plan, and the N reordered floats
      // take 4N bytes ahead of the FFT's scratch. ownsDCTInitPow2_32f lays them out the same way.
      sizes = {CheckedSize(fft.spec) + 4 * length, fft.init, CheckedSize(fft.work) + 4 * length};
      return zubOk;
    }
    case LengthClass::chirp: {
      if (length > longestChirpQuery) return zubErrSize;
      const ChirpLengths lengths = chirpLengthsOf(length);
      const ZubResult status =
          fourier::ownsFFTGetSize(fourier::Domain::complex, lengths.order, zubFftNoDiv, fft);
      if (status != zubOk) return status;
      // The tables are chirp, split and twiddles of M entries each and the filter of L. For N =
      // 36, M is 18 and L is 64, so they take 8 * (54 + 64) = 944 bytes. The initialisation buffer
      // serves first the plan and then the filter's transform, hence the larger of the two needs.
      sizes = {CheckedSize(fft.spec) + CheckedSize(8) * (3 * lengths.complex + lengths.convolution),
               std::max(fft.init, fft.work), CheckedSize(fft.work) + 8 * lengths.convolution};
      return zubOk;
    }
  }
  return zubErrSize;
}

}  // namespace

LengthClass classOf(Index length) {
  // The order of the tests matters: 16 and 32 lie below the direct limit but must be caught as
  // powers first. So 32 is a power, 35 direct and 36 chirp.
  if (length == 1 || length == 2 || length == 4 || length == 8) return LengthClass::fixed;
  if (isPowerOfTwo(length)) return LengthClass::power;
  return length <= longestDirect ? LengthClass::direct : LengthClass::chirp;
}

// L is at least 2M - 1 so that the cyclic convolution does not wrap into the M results that are
// kept. N = 36 gives M = 18, L = 64 and order 6; the odd N = 37 gives M = 37, L = 128 and order 7.
ChirpLengths chirpLengthsOf(Index length) {
  const Index complex = length % 2 == 0 ? length >> 1 : length;
  Index convolution = 1;
  int order = 0;
  for (; convolution < 2 * complex - 1; convolution *= 2) ++order;
  return {complex, convolution, order};
}

ZubResult ownsDCTGetSize_32f(Index length, LineSizes& sizes) {
  if (length < 1) return zubErrSize;
  const LengthClass lengthClass = classOf(length);
  LineSizes own;
  // Works on a local copy, so the caller's sizes stay untouched on failure.
  if (const ZubResult status = classSizes(length, lengthClass, own); status != zubOk) return status;
  if (lengthClass != LengthClass::fixed) {
    own.spec += recordSlack;
    // A need of zero stays zero, so that the caller can leave out the buffer. The value is read
    // only once it is known to fit.
    if (own.init.fits() && own.init.value() > 0) own.init += lineAlignment;
    own.work += lineAlignment;
  }
  sizes = own;
  return zubOk;
}

ZubResult ownsDCTInit_32f(Direction direction, const LineSpec** spec, Index length, int hint,
                          u8* pMemSpec, u8* pMemInit) {
  if (length < 1) return zubErrSize;
  if (spec == nullptr || pMemSpec == nullptr) return zubErrNullPtr;
  // The record later holds pointers into this same block, so the memory must stay where it is for
  // as long as the record is used.
  LineSpec* const record = reinterpret_cast<LineSpec*>(alignUp(pMemSpec, lineAlignment));
  // Clears the identifier, so a record abandoned by an early return is refused by checkedRun. It
  // also leaves workSize at 0 for the fixed class, which lets that class run with a null buffer.
  std::memset(record, 0, sizeof *record);
  record->length = s32(length);
  record->hint = hint;
  record->lengthClass = classOf(length);
  if (record->lengthClass != LengthClass::fixed) {
    record->scale0 = f32(1 / std::sqrt(f64(length)));
    record->scale1 = f32(std::sqrt(2.0) / std::sqrt(f64(length)));
    // 128 is a multiple of 64, so the tables are aligned like the record.
    u8* const tables = reinterpret_cast<u8*>(record) + lineRecordBytes;
    if (record->lengthClass == LengthClass::direct) {
      f32* const cosines = reinterpret_cast<f32*>(tables);
      ownsDCTCosTable_32f(length, cosines);
      record->cosines = cosines;
      record->workSize = s32(4 * length);
    } else {
      const bool isChirp = record->lengthClass == LengthClass::chirp;
      if (length > (isChirp ? longestChirpInit : longestPower)) return zubErrSize;
      fourier::Sizes fft;
      const ChirpLengths lengths = chirpLengthsOf(length);
      const ZubResult status =
          isChirp
              ? fourier::ownsFFTGetSize(fourier::Domain::complex, lengths.order, zubFftNoDiv, fft)
              : fourier::ownsFFTGetSize(fourier::Domain::real, orderOf(length), zubFftNoDiv, fft);
      // Must be checked here: the two builders below repeat this query without looking at its
      // status.
      if (status != zubOk) return status;
      // The chirp's filter is transformed in the initialisation buffer.
      if ((fft.init > 0 || (isChirp && fft.work > 0)) && pMemInit == nullptr) return zubErrNullPtr;
      if (isChirp)
        ownsDCTInitChirp_32f(direction, *record, tables, pMemInit);
      else
        ownsDCTInitPow2_32f(direction, *record, tables, pMemInit);
    }
  }
  // Set last, after every step that can fail.
  record->id = lineIdentifier(direction);
  *spec = record;
  return zubOk;
}

void ownsDCTRun_32f(const LineSpec& spec, const f32* src, f32* dst, u8* buffer) {
  // Whatever is not the forward identifier runs as an inverse, so the caller must pass a finished
  // record.
  const bool forward = spec.id == lineIdentifier(Direction::forward);
  const Index length = spec.length;
  // Returns before the buffer is looked at, since these kernels need none.
  if (spec.lengthClass == LengthClass::fixed) {
    (forward ? forwardKernels : inverseKernels)[length - 1](src, dst);
    return;
  }
  f32* const work = reinterpret_cast<f32*>(alignUp(buffer, lineAlignment));
  switch (spec.lengthClass) {
    case LengthClass::power:
      forward ? ownsDCTFwdPow2_32f(spec, src, dst, work) : ownsDCTInvPow2_32f(spec, src, dst, work);
      return;
    case LengthClass::chirp:
      forward ? ownsDCTFwdChirp_32f(spec, src, dst, work)
              : ownsDCTInvChirp_32f(spec, src, dst, work);
      return;
    // Leaves the direct class to the code below.
    default: break;
  }
  if (forward) {
    // The direct sums come out without normalisation. Scaling them in dst is possible even when it
    // is also src, because the input has been read completely by then.
    ownsDCTFwdDirect_32f(src, dst, length, spec.cosines, work);
    put(dst, 0, at(dst, 0) * spec.scale0);
    for (Index i = 1; i < length; ++i) put(dst, i, at(dst, i) * spec.scale1);
  } else {
    // The inverse has to scale before summing, since the first coefficient has its own factor. The
    // scaled copy goes to the work buffer because src is read-only.
    work[0] = at(src, 0) * spec.scale0;
    for (Index i = 1; i < length; ++i) work[i] = at(src, i) * spec.scale1;
    ownsDCTInvDirect_32f(work, dst, length, spec.cosines);
  }
}

namespace {

ZubResult checkedRun(Direction direction, const f32* src, f32* dst, const LineSpec* spec,
                     u8* buffer) {
  if (spec == nullptr || src == nullptr || dst == nullptr) return zubErrNullPtr;
  // Reads the record, so it has to follow the null test.
  if (spec->id != lineIdentifier(direction)) return zubErrSpecMismatch;
  if (buffer == nullptr && spec->workSize > 0) return zubErrNullPtr;
  ownsDCTRun_32f(*spec, src, dst, buffer);
  return zubOk;
}

}  // namespace

ZubResult ownsDCTFwd_32f(const f32* src, f32* dst, const LineSpec* spec, u8* buffer) {
  return checkedRun(Direction::forward, src, dst, spec, buffer);
}

ZubResult ownsDCTInv_32f(const f32* src, f32* dst, const LineSpec* spec, u8* buffer) {
  return checkedRun(Direction::inverse, src, dst, spec, buffer);
}

// Entry j is the cosine of j / 4N of a circle, so the DCT's cos(pi (2i + 1) k / 2N) is entry (2i +
// 1) k modulo 4N. For N = 3, entry 2 is cos(60 degrees) = 0.5.
void ownsDCTCosTable_32f(Index length, f32* table) {
  // The angle is (j 2 pi) (1 / 4N), in that order: near the zeros of the cosine the grouping
  // decides the float.
  const f64 twoPi = 2 * std::numbers::pi, reciprocal = 1.0 / f64(4 * length);
  for (Index j = 0; j < 4 * length; ++j) table[j] = f32(std::cos(f64(j) * twoPi * reciprocal));
}

void ownsDCTFwdDirect_32f(const f32* src, f32* dst, Index n, const f32* t, f32* work) {
  const Index half = n / 2, circle = 4 * n;
  const bool odd = n % 2 == 1;
  // The middle sample of an odd length has no partner. Its cosine is 0 for odd outputs and 1 or -1
  // for even ones.
  const f32 centre = odd ? at(src, half) : 0;
  f32 y[longestDirect];
  // Fold into sums and differences, and form Y[1] of an even length on the way.
  f32 first = 0;
  Index index = 1;
  for (Index i = 0; i < half; ++i) {
    const f32 a = at(src, i), b = at(src, n - 1 - i);
    // Sums and differences are interleaved in work; even outputs need only the sums, odd ones only
    // the differences.
    work[2 * i] = a + b;
    work[2 * i + 1] = a - b;
    if (!odd) {
      first += work[2 * i + 1] * t[index];
      index += 2;
      if (index >= circle) index -= circle;
    }
  }
  f32 dc = odd ? centre : 0;
  for (Index i = 0; i < half; ++i) dc += work[2 * i];
  y[0] = dc;
  if (!odd) y[1] = first;
  // Each pass gives one output from the sums and one from the differences.
  for (Index k = odd ? 1 : 2; k + 1 < n; k += 2) {
    // An even length has 0 and 1 done already and goes on with (2, 3), (4, 5); an odd one has only
    // 0 done and takes (1, 2), (3, 4).
    const Index sumK = odd ? k + 1 : k, differenceK = odd ? k : k + 1;
    f32 sums = odd ? ((sumK / 2) % 2 == 0 ? centre : -centre) : 0, differences = 0;
    Index sumIndex = sumK % circle, differenceIndex = differenceK % circle;
    for (Index i = 0; i < half; ++i) {
      sums += work[2 * i] * t[sumIndex];
      differences += work[2 * i + 1] * t[differenceIndex];
      // The index moves by 2k, less than a circle, so one subtraction brings it back. For n = 6
      // and k = 5 it runs 5, 15, 25 - 24 = 1.
      sumIndex += 2 * sumK;
      if (sumIndex >= circle) sumIndex -= circle;
      differenceIndex += 2 * differenceK;
      if (differenceIndex >= circle) differenceIndex -= circle;
    }
    y[sumK] = sums;
    y[differenceK] = differences;
  }
  for (Index i = 0; i < n; ++i) put(dst, i, y[i]);
}

// Expects coefficients already scaled. Each round gathers the even and odd coefficients apart and
// gets two mirrored samples from their sum and difference.
void ownsDCTInvDirect_32f(const f32* src, f32* dst, Index n, const f32* t) {
  const Index half = n / 2, circle = 4 * n;
  f32 x[longestDirect];
  for (Index i = 0; i < half; ++i) {
    const Index step = 2 * i + 1;
    f32 even = src[0], odd = 0;
    Index index = step % circle;
    for (Index k = 1; k < n; ++k) {
      (k % 2 == 0 ? even : odd) += src[k] * t[index];
      index += step;
      if (index >= circle) index -= circle;
    }
    x[i] = odd + even;
    x[n - 1 - i] = even - odd;
  }
  // At the middle sample the odd coefficients vanish and the even ones alternate in sign: for n =
  // 5 it is src[0] - src[2] + src[4].
  if (n % 2 == 1) {
    f32 plus = 0, minus = 0;
    for (Index k = 0; k < n; k += 4) plus += src[k];
    for (Index k = 2; k < n; k += 4) minus += src[k];
    x[half] = plus - minus;
  }
  for (Index i = 0; i < n; ++i) put(dst, i, x[i]);
}

}  // namespace zub::dct
