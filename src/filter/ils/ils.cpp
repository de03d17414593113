// The iterative-least-squares filter: each iteration solves a least-squares problem in the
// frequency domain, with a correction term from a robust penalty on the periodic differences.
#include "zubip/ils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/rounding.hpp"
#include "core/view.hpp"
#include "vector/scalar.hpp"
#include "zubip/add.h"
#include "zubip/div.h"
#include "zubip/elementary.h"
#include "zubip/fourier.h"
#include "zubip/mul.h"
#include "zubip/set.h"
#include "zubip/spectrum.h"

namespace zub::ils {
namespace {

constexpr Index headerBytes = 128;

/// The record at the caller's block. The transform's specification follows at byte 128, then
/// the multipliers of the solve, one for each float of a packed spectrum.
struct Record {
  s32 penalty;
  s32 reserved[7];
  u8* transform;
  s64 reserved2;
  f32* multipliers;
  f32 lambda;
  s32 reserved3;
  f64 epsilon, power, shapeParam, slopeBound;
};
static_assert(offsetof(Record, transform) == 32 && offsetof(Record, multipliers) == 48 &&
              offsetof(Record, lambda) == 56 && offsetof(Record, slopeBound) == 88);

constexpr Index roundedTo64(Index n) { return (n + 63) / 64 * 64; }

struct Sizes {
  int transformSpec, transformInit, transformWork;
};

ZubResult transformSizes(Size roi, Sizes& sizes) {
  const ZubRoiSize size = {int(roi.width), int(roi.height)};
  return zubiDFTGetSize_R_32f(size, zubFftDivInverseByN, zubHintNone, &sizes.transformSpec,
                              &sizes.transformInit, &sizes.transformWork);
}

ZubResult checkSetup(s32 penalty, Size roi, ZubDataType type, int channels) {
  if (penalty != zubILSCharbonnier && penalty != zubILSWelsch) return zubErrBadArgument;
  if (isEmpty(roi)) return zubErrSize;
  if (type != zubType8u) return zubErrDataType;
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  return zubOk;
}

/// A plane of floats with rows a whole number of 64 bytes apart.
CheckedSize planeBytes(Size roi) { return CheckedSize(roundedTo64(4 * roi.width)) * roi.height; }

ZubResult getSizes(s32 penalty, Size roi, ZubDataType type, int channels, int* specSize,
                   int* initSize, int* bufferSize) {
  if (const ZubResult status = checkSetup(penalty, roi, type, channels); status != zubOk) {
    return status;
  }
  if (specSize == nullptr || initSize == nullptr || bufferSize == nullptr) return zubErrNullPtr;
  if (roi.width > highestOf<int> / 16 || roi.height > highestOf<int> / 16) return zubErrTooBig;
  Sizes t;
  if (const ZubResult status = transformSizes(roi, t); status != zubOk) return status;
  const CheckedSize spec = CheckedSize(roi.width) * roundedTo64(4 * roi.height) +
                           roundedTo64(t.transformSpec) + headerBytes;
  const CheckedSize init =
      CheckedSize(std::max(t.transformInit, t.transformWork)) + planeBytes(roi) * 6;
  const CheckedSize buffer = (CheckedSize(roundedTo64(roi.width)) * roi.height) +
                             planeBytes(roi) * 5 + t.transformWork + 512;
  if (!spec.fits<int>() || !init.fits<int>() || !buffer.fits<int>()) return zubErrTooBig;
  *specSize = int(spec.value());
  *initSize = int(init.value());
  *bufferSize = int(buffer.value());
  return zubOk;
}

/// The reciprocal denominators are kept by column of frequencies: row 0 holds column 0 packed
/// along the vertical frequency, the pair of rows 2k - 1 and 2k the 2H floats of column k with each
/// value twice, and for an even width row W - 1 column W / 2 packed like row 0.
struct Multipliers {
  f32* data;
  Index step;  ///< in floats
  Size roi;

  /// The multiplier of the float at (x, y) of a spectrum in the library's packed layout.
  f32 at(Index x, Index y) const {
    const Index w = roi.width, h = roi.height;
    if (x == 0) return data[y];
    if (w % 2 == 0 && x == w - 1) return data[(w - 1) * step + y];
    const Index k = (x + 1) / 2, pairAt = 2 * y;  // both floats of (y, k) hold D(y, k)
    return pairAt < h ? data[(2 * k - 1) * step + pairAt] : data[2 * k * step + pairAt - h];
  }
};

/// The planes of the initialisation buffer, rows a whole number of 64 bytes apart.
struct InitPlanes {
  Image<f32> kernel, spectrum, magnitude, sum;
  Image<f32c> complex;
  u8* work;
};

/// Adds the squared magnitudes of the spectrum of the difference kernel in `kernel` to `sum`, or
/// writes them there first.
void addSquaredMagnitudes(const InitPlanes& planes, ZubRoiSize roi,
                          const ZubDFT2DSpec_R_32f* transform, bool first) {
  const int step = int(planes.kernel.step), complexStep = int(planes.complex.step);
  zubiDFTFwd_RToPack_32f_C1R(planes.kernel.data, step, planes.spectrum.data, step, transform,
                             planes.work);
  zubiPackToCplxExtend_32f32fc_C1R(planes.spectrum.data, roi, step,
                                   reinterpret_cast<ZubComplex32f*>(planes.complex.data),
                                   complexStep);
  zubiMagnitude_32fc32f_C1R(reinterpret_cast<const ZubComplex32f*>(planes.complex.data),
                            complexStep, planes.magnitude.data, step, roi);
  if (first) {
    zubiSqr_32f_C1R(planes.magnitude.data, step, planes.sum.data, step, roi);
  } else {
    zubiSqr_32f_C1IR(planes.magnitude.data, step, roi);
    zubiAdd_32f_C1IR(planes.magnitude.data, step, planes.sum.data, step, roi);
  }
}

/// D = 1 / (1 + kappa K) over the whole grid of frequencies, where K is the sum of the squared
/// magnitudes of the spectra of the periodic difference kernels; then the table of `Multipliers`.
void writeMultipliers(const Multipliers& table, f32 kappa, const ZubDFT2DSpec_R_32f* transform,
                      u8* initBuffer) {
  const Size size = table.roi;
  const ZubRoiSize roi = {int(size.width), int(size.height)};
  const Index step = roundedTo64(4 * size.width), plane = step * size.height;
  const auto planeAt = [&](Index i) {
    return Image<f32>{reinterpret_cast<f32*>(initBuffer + i * plane), step};
  };
  const InitPlanes planes = {planeAt(0),
                             planeAt(1),
                             planeAt(4),
                             planeAt(5),
                             Image<f32c>{reinterpret_cast<f32c*>(initBuffer + 2 * plane), 2 * step},
                             initBuffer + 6 * plane};
  const int s = int(step);
  f32* const kernel = planes.kernel.data;
  // Each kernel is -1 at the origin and +1 at its far neighbour; on an axis of one pixel the two
  // meet and leave 0.
  zubiSet_32f_C1R(0, kernel, s, roi);
  kernel[0] = -1;
  kernel[size.width - 1] += 1;
  addSquaredMagnitudes(planes, roi, transform, true);
  zubiSet_32f_C1R(0, kernel, s, roi);
  kernel[0] = -1;
  planes.kernel.row(size.height - 1)[0] += 1;
  addSquaredMagnitudes(planes, roi, transform, false);
  zubiMulC_32f_C1IR(kappa, planes.sum.data, s, roi);
  zubiAddC_32f_C1IR(1, planes.sum.data, s, roi);
  zubiSet_32f_C1R(1, kernel, s, roi);
  zubiDiv_32f_C1IR(planes.sum.data, s, kernel, s, roi);

  const Index w = size.width, h = size.height;
  const auto d = [&](Index u, Index v) { return planes.kernel.row(u)[v]; };
  // Along a packed column, 2j - 1 and 2j hold frequency j, and the last float of an even height
  // frequency h / 2.
  const auto packedColumn = [&](f32* row, Index v) {
    for (Index i = 0; i < h; ++i) row[i] = d((i + 1) / 2, v);
  };
  packedColumn(table.data, 0);
  for (Index k = 1; 2 * k < w; ++k) {
    for (Index at = 0; at < 2 * h; ++at) {
      table.data[(at < h ? 2 * k - 1 : 2 * k) * table.step + at % h] = d(at / 2, k);
    }
  }
  if (w % 2 == 0 && w > 1) packedColumn(table.data + (w - 1) * table.step, w / 2);
}

ZubResult init(s32 penalty, Size roi, ZubDataType type, int channels, f64 lambda, f64 epsilon,
               f64 power, f64 sigma, void* block, u8* initBuffer) {
  if (const ZubResult status = checkSetup(penalty, roi, type, channels); status != zubOk) {
    return status;
  }
  if (block == nullptr || initBuffer == nullptr) return zubErrNullPtr;
  if (penalty == zubILSWelsch && sigma == 0) return zubErrZeroParameter;
  // The Charbonnier penalty without an offset has an infinite slope at 0 below the power 2.
  if (penalty == zubILSCharbonnier && epsilon == 0 && power < 2) return zubErrZeroParameter;
  if (roi.width > highestOf<int> / 16 || roi.height > highestOf<int> / 16) return zubErrTooBig;
  Sizes t;
  if (const ZubResult status = transformSizes(roi, t); status != zubOk) return status;

  Record record;
  std::memcpy(&record, block, sizeof record);
  record.penalty = penalty;
  record.lambda = f32(lambda);
  if (penalty == zubILSCharbonnier) {
    record.epsilon = epsilon;
    record.power = power;
    record.shapeParam = 0.5 * power - 1;
    record.slopeBound = ownPow_64f(epsilon, record.shapeParam) * power;
  } else {
    record.epsilon = 0;
    record.power = 0;
    record.shapeParam = sigma;
    record.slopeBound = 2.0;
  }
  u8* const bytes = static_cast<u8*>(block);
  record.transform = bytes + headerBytes;
  record.multipliers = reinterpret_cast<f32*>(bytes + headerBytes + roundedTo64(t.transformSpec));
  const ZubRoiSize size = {int(roi.width), int(roi.height)};
  const ZubResult status =
      zubiDFTInit_R_32f(size, zubFftDivInverseByN, zubHintNone,
                        reinterpret_cast<ZubDFT2DSpec_R_32f*>(record.transform),
                        initBuffer + 6 * planeBytes(roi).value());
  if (status != zubOk) return status;
  writeMultipliers({record.multipliers, roundedTo64(4 * roi.height) / 4, roi},
                   f32((lambda * 0.5) * record.slopeBound),
                   reinterpret_cast<const ZubDFT2DSpec_R_32f*>(record.transform), initBuffer);
  std::memcpy(block, &record, sizeof record);
  return zubOk;
}

/// The correction of a difference, by the penalty.
struct Correction {
  s32 penalty;
  f32 c, p, e, epsilon, k;

  f32 operator()(f32 d) const {
    if (penalty == zubILSCharbonnier) {
      return (c - p * f32(ownPow_64f(f64(d * d + epsilon), f64(e)))) * d;
    }
    const f32 w = ownExp_32f(std::max(d * d * k, -87.0f));
    return (c - (w + w)) * d;
  }
};

/// The planes of the work buffer, each with rows a whole number of 64 bytes apart.
struct Planes {
  Image<f32> estimate, scratch, spectrum, correction, correctionSpectrum;
  u8* work;
};

/// M = the adjoint differences of the corrections of the periodic forward differences of U.
void correctionPlane(const Planes& planes, Size roi, const Correction& psi) {
  const Index w = roi.width, h = roi.height;
  const Image<f32> u = planes.estimate, t = planes.scratch, m = planes.correction;
  for (Index y = 0; y < h; ++y) {
    const f32* below = u.row((y + 1) % h);
    for (Index x = 0; x < w; ++x) t.row(y)[x] = psi(below[x] - u.row(y)[x]);
  }
  for (Index y = 0; y < h; ++y) {
    const f32* above = t.row((y + h - 1) % h);
    for (Index x = 0; x < w; ++x) m.row(y)[x] = above[x] - t.row(y)[x];
  }
  f32* tx = t.row(0);
  for (Index y = 0; y < h; ++y) {
    const f32* row = u.row(y);
    for (Index x = 0; x < w; ++x) tx[x] = psi(row[(x + 1) % w] - row[x]);
    for (Index x = 0; x < w; ++x) m.row(y)[x] = (tx[(x + w - 1) % w] - tx[x]) + m.row(y)[x];
  }
}

/// Rounded to the nearest byte, halves to even, whatever the caller's rounding mode; saturated,
/// and 0 for NaN.
u8 toByte(f32 v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  const __m128 value = _mm_set_ss(v);
  return u8(truncateToInt(
      _mm_cvtss_f32(_mm_round_ss(value, value, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC))));
}

/// One channel, from bytes in `src` (every `stride`-th byte of a row) to bytes in `dst`.
void filterChannel(Source<u8> src, Image<u8> dst, int stride, Size roi, int iterations,
                   const Record& record, const Planes& planes) {
  const Index w = roi.width, h = roi.height;
  const auto* spec = reinterpret_cast<const ZubDFT2DSpec_R_32f*>(record.transform);
  const int step = int(planes.estimate.step);
  for (Index y = 0; y < h; ++y) {
    for (Index x = 0; x < w; ++x)
      planes.estimate.row(y)[x] = f32(f64(src.row(y)[x * stride]) * (1.0 / 255));
  }
  zubiDFTFwd_RToPack_32f_C1R(planes.estimate.data, step, planes.spectrum.data, step, spec,
                             planes.work);
  const Correction psi = {
      record.penalty,      f32(record.slopeBound),
      f32(record.power),   f32(record.shapeParam),
      f32(record.epsilon), f32(-0.5 / (f64(f32(record.shapeParam)) * f64(f32(record.shapeParam))))};
  const f32 halfLambda = f32(f64(record.lambda) * 0.5);
  const Multipliers multipliers = {record.multipliers, roundedTo64(4 * h) / 4, roi};
  for (int i = 0; i < iterations; ++i) {
    correctionPlane(planes, roi, psi);
    zubiDFTFwd_RToPack_32f_C1IR(planes.correction.data, step, spec, planes.work);
    for (Index y = 0; y < h; ++y) {
      f32* f = planes.spectrum.row(y);
      const f32* g = planes.correction.row(y);
      for (Index x = 0; x < w; ++x) f[x] = ((g[x] * halfLambda) + f[x]) * multipliers.at(x, y);
    }
    zubiDFTInv_PackToR_32f_C1R(planes.spectrum.data, step, planes.estimate.data, step, spec,
                               planes.work);
  }
  for (Index y = 0; y < h; ++y) {
    for (Index x = 0; x < w; ++x)
      dst.row(y)[x * stride] = toByte(planes.estimate.row(y)[x] * 255.0f);
  }
}

template <int channels>
ZubResult filter(Source<u8> src, Image<u8> dst, Size roi, int iterations, const void* spec,
                 u8* buffer) {
  if (anyNull(src, dst, spec, buffer)) return zubErrNullPtr;
  if (src.step < 0 || dst.step < 0) return zubErrStep;
  if (isEmpty(roi)) return zubErrSize;
  if (iterations < 0) return zubErrBadArgument;

  Record record;
  std::memcpy(&record, spec, sizeof record);
  const Index planeStep = roundedTo64(4 * roi.width);
  const Index plane = planeStep * roi.height;
  u8* const planesStart = buffer + roundedTo64(roi.width) * roi.height;
  const auto planeAt = [&](int i) {
    return Image<f32>{reinterpret_cast<f32*>(planesStart + i * plane), planeStep};
  };
  const Planes planes = {
      planeAt(0),
      planeAt(1),
      planeAt(2),
      planeAt(3),
      planeAt(4),
      reinterpret_cast<u8*>(roundedTo64(reinterpret_cast<uintptr_t>(planesStart + 5 * plane)))};
  for (int c = 0; c < channels; ++c) {
    // The whole channel is read before any of it is written, so the filter may work in place.
    filterChannel(src.from(c, 0), dst.from(c, 0), channels, roi, iterations, record, planes);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::ils

using namespace zub;

extern "C" ZubResult zubiFilterILSGetBufferSize(ZubILSPenalty penalty, ZubRoiSize roiSize,
                                                ZubDataType dataType, int numChannels,
                                                int* pSpecSize, int* pInitBufSize,
                                                int* pBufferSize) {
  return ils::getSizes(penalty, roiSize, dataType, numChannels, pSpecSize, pInitBufSize,
                       pBufferSize);
}

extern "C" ZubResult zubiFilterILSInit(ZubILSPenalty penalty, ZubRoiSize roiSize,
                                       ZubDataType dataType, int numChannels, double lambda,
                                       double epsilon, double power, double sigma,
                                       ZubFilterILSSpec* pSpec, uint8_t* pInitBuf) {
  return ils::init(penalty, roiSize, dataType, numChannels, lambda, epsilon, power, sigma, pSpec,
                   pInitBuf);
}

extern "C" ZubResult zubiFilterILS_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, int nIter,
                                          const ZubFilterILSSpec* pSpec, uint8_t* pBuffer) {
  return ils::filter<1>({pSrc, srcStep}, {pDst, dstStep}, roiSize, nIter, pSpec, pBuffer);
}

extern "C" ZubResult zubiFilterILS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, ZubRoiSize roiSize, int nIter,
                                          const ZubFilterILSSpec* pSpec, uint8_t* pBuffer) {
  return ils::filter<3>({pSrc, srcStep}, {pDst, dstStep}, roiSize, nIter, pSpec, pBuffer);
}
