// The convolution entries and the work-buffer query: checks, the plan, and one of the three
// drivers (direct sums, the general filter, or overlap-save tiles of the real FFT).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "core/checks.hpp"
#include "correlation/convolution/job.hpp"
#include "filter/general/general.hpp"
#include "zubip/convert.h"
#include "zubip/convolution.h"
#include "zubip/copy.h"
#include "zubip/filter.h"
#include "zubip/fourier.h"
#include "zubip/mul.h"
#include "zubip/spectrum.h"

namespace zub::convolution {
namespace {

u8* alignedUp(u8* address, Index alignment) {
  const auto bits = reinterpret_cast<uintptr_t>(address);
  return address + ((alignment - bits % alignment) % alignment);
}

ZubRoiSize roi(Size size) { return {int(size.width), int(size.height)}; }

// ---- Direct sums --------------------------------------------------------------------------------

/// Destination pixels summed at once, in a fixed scratch on the stack.
constexpr Index blockPixels = 256;

/// The result of an integer sum: times the reciprocal, rounded and saturated.
template <class T>
T finishInteger(f32 sum, f32 invDivisor, bool halvesUp) {
  const f32 value = sum * invDivisor;
  constexpr f32 low = f32(lowestOf<T>), high = f32(highestOf<T>);
  if (halvesUp) {
    if (value <= 0) return 0;
    if (value > high) return T(highestOf<T>);
    return T(s32(value + 0.5f));
  }
  if (!(value > low)) return value != value ? T(0) : T(lowestOf<T>);
  if (value >= high) return T(highestOf<T>);
  return T(std::nearbyint(value));  // the caller's rounding mode
}

/// Destination pixels that the interior kernel keeps in registers.
template <int channels>
inline constexpr Index registerPixels = channels == 1 ? 32 : 8;

/// A run of registerPixels destination pixels whose every tap lies inside the image: the sums
/// stay in registers across all kernel rows, in the same order as the block sums. The image and
/// the kernel are aligned to their elements.
template <class T, int channels, class Sum>
ZUB_INLINE void sumInterior(const Job<T>& job, Index y, Index x0, Index firstRow, Index lastRow,
                            Sum* out) {
  constexpr Index count = registerPixels<channels> * channels;
  const Plan& p = job.plan;
  const bool valid = p.valid();
  const Index kw = p.kernel.width, kh = p.kernel.height;
  Sum sums[count] = {};
  for (Index j = firstRow; j <= lastRow; ++j) {
    const T* src = job.image.row(valid ? y + kh - 1 - j : y - j);
    const T* taps = job.kernel.row(j);
    for (Index i = 0; i < kw; ++i) {
      const T* from = src + (x0 - (valid ? i - (kw - 1) : i)) * channels;
      const T* tap = taps + i * channels;
      const T* pixels = from;
#pragma GCC unroll 32
      for (Index e = 0; e < count; ++e) sums[e] += Sum(tap[e % channels]) * Sum(pixels[e]);
    }
  }
  for (Index e = 0; e < count; ++e) out[e] = sums[e];
}

/// Integer sums are exact (the caller picks a Sum wide enough); float sums round each product and
/// each addition in single precision, kernel rows in order and taps in order within a row. With
/// `floatRows`, each kernel row's exact sum is added to a float total instead.
template <class T, int channels, class Sum>
void sumDirect(const Job<T>& job, bool halvesUp, bool floatRows) {
  const Plan& p = job.plan;
  const Index w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
  const bool valid = p.valid();
  Sum sums[blockPixels * channels];
  f32 rows[blockPixels * channels];
  const auto misalignment = [](const auto& image) {
    return Index(reinterpret_cast<uintptr_t>(image.data) % sizeof(T)) |
           image.step % Index(sizeof(T));
  };
  const bool aligned = (misalignment(job.image) | misalignment(job.kernel)) == 0;
  // Destination columns whose taps all lie inside the image.
  const Index interiorFirst = valid ? 0 : kw - 1, interiorEnd = valid ? p.dst.width : w;
  for (Index y = 0; y < p.dst.height; ++y) {
    const Index firstRow = valid ? 0 : std::max<Index>(0, y - (h - 1));
    const Index lastRow = valid ? kh - 1 : std::min<Index>(kh - 1, y);
    for (Index x0 = 0; x0 < p.dst.width; x0 += blockPixels) {
      const Index n = std::min(blockPixels, p.dst.width - x0);
      std::fill(sums, sums + n * channels, Sum(0));
      std::fill(rows, rows + n * channels, 0.0f);
      // The interior in registers, unless the rows are summed apart.
      Index fastFirst = 0, fastEnd = 0;
      if (!floatRows && aligned) {
        fastFirst = std::clamp(interiorFirst, x0, x0 + n);
        const Index runs = std::max<Index>(0, std::min(interiorEnd, x0 + n) - fastFirst) /
                           registerPixels<channels>;
        fastEnd = fastFirst + runs * registerPixels<channels>;
        for (Index x = fastFirst; x < fastEnd; x += registerPixels<channels>)
          sumInterior<T, channels, Sum>(job, y, x, firstRow, lastRow, sums + (x - x0) * channels);
      }
      // Image rows from the top: in the valid shape kernel rows from the bottom, which orders the
      // float additions of the row sums.
      for (Index j = firstRow; j <= lastRow; ++j) {
        const T* src = job.image.row(valid ? y + j : y - j);
        const T* taps = job.kernel.row(valid ? kh - 1 - j : j);
        for (Index i = 0; i < kw; ++i) {
          // Destination column x reads image column x - shift.
          const Index shift = valid ? i - (kw - 1) : i;
          const Index low = std::max(x0, valid ? Index{0} : i);
          const Index high = std::min(x0 + n, valid ? p.dst.width : i + w);
          Sum tap[channels];
          for (int c = 0; c < channels; ++c) tap[c] = Sum(loadElement(taps + i * channels + c));
          // The columns left and right of the run that is already summed.
          const Index ranges[2][2] = {{low, std::min(high, fastFirst)},
                                      {std::max(low, fastEnd), high}};
          for (const auto& [first, end] : ranges) {
            const T* from = src + (first - shift) * channels;
            Sum* to = sums + (first - x0) * channels;
            for (Index x = 0; x < end - first; ++x)
              for (int c = 0; c < channels; ++c)
                to[x * channels + c] += tap[c] * Sum(loadElement(from + x * channels + c));
          }
        }
        if (floatRows) {
          for (Index e = 0; e < n * channels; ++e) rows[e] += f32(sums[e]);
          std::fill(sums, sums + n * channels, Sum(0));
        }
      }
      T* out = job.dst.row(y) + x0 * channels;
      for (Index e = 0; e < n * channels; ++e) {
        if constexpr (isFloat<T>)
          storeElement(out + e, sums[e]);
        else
          storeElement(out + e, finishInteger<T>(floatRows ? rows[e] : f32(sums[e]), job.invDivisor,
                                                 halvesUp));
      }
    }
  }
}

/// Valid rows of three and four channels shorter than this (outputs plus kernel columns) keep
/// float sums.
constexpr Index shortRowLimit = 12;

template <class T, int channels>
ZubResult direct(const Job<T>& job) {
  if constexpr (isFloat<T>) {
    sumFloat<channels>(job);
  } else if constexpr (std::is_same_v<T, s16>) {
    sumShort<channels>(job);
  } else {
    // The full 8u shape of an image under 4 pixels wide rounds halves up.
    const bool halvesUp = std::is_same_v<T, u8> && !job.plan.valid() && job.plan.image.width < 4;
    u64 absolute = 0;
    for (Index j = 0; j < job.plan.kernel.height; ++j)
      for (Index e = 0; e < job.plan.kernel.width * channels; ++e)
        absolute += u64(std::abs(s32(loadElement(job.kernel.row(j) + e))));
    const u64 largest = std::is_same_v<T, u8> ? 255 : 32768;
    // The valid 8u rows add their sums in float, kernel row by kernel row, for one channel and
    // for short rows of three and four.
    const bool floatRows =
        std::is_same_v<T, u8> && job.plan.valid() &&
        (channels == 1 || job.plan.dst.width + job.plan.kernel.width < shortRowLimit);
    if (absolute <= u64(highestOf<s32>) / largest)
      sumBytes<channels>(job, halvesUp, floatRows);
    else
      sumDirect<T, channels, s64>(job, halvesUp, floatRows);
  }
  return zubOk;
}

// ---- The general filter, for one channel of 16s and 32f in the valid shape ----------------------

/// The kernel rotated by 180 degrees (for 16s its taps times the reciprocal), a record built
/// from it, and the filter run over the image in place from the anchor on.
template <class T>
ZubResult throughFilter(const Job<T>& job) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height;
  // The float kernel wants 4-byte alignment; the query's spare bytes pay for it.
  u8* base = alignedUp(job.buffer, 16);
  auto* taps = reinterpret_cast<f32*>(base);
  for (Index j = 0; j < kh; ++j)
    for (Index i = 0; i < kw; ++i) {
      const f32 tap = f32(loadElement(job.kernel.row(kh - 1 - j) + kw - 1 - i));
      taps[j * kw + i] = std::is_same_v<T, f32> ? tap : tap * job.invDivisor;
    }
  auto* spec = reinterpret_cast<ZubFilterBorderSpec*>(
      base + (CheckedSize(kw) * kh * 4).roundedUp(64).value() + 4 * kw);
  int specSize = 0, bufferSize = 0;
  zubiFilterBorderGetSize(roi(p.kernel), roi(p.dst), dataTypeOf<T>, zubType32f, 1, &specSize,
                          &bufferSize);
  ZubResult status =
      zubiFilterBorderInit_32f(taps, roi(p.kernel), dataTypeOf<T>, 1, zubRoundNearestEven, spec);
  if (status < zubOk) return status;
  u8* work = reinterpret_cast<u8*>(spec) + specSize;
  const T* anchor = job.image.row((kh - 1) / 2) + (kw - 1) / 2;
  if constexpr (std::is_same_v<T, s16>)
    status = zubiFilterBorder_16s_C1R(anchor, int(job.image.step), job.dst.data, int(job.dst.step),
                                      roi(p.dst), zubBorderInMem, nullptr, spec, work);
  else
    status = zubiFilterBorder_32f_C1R(anchor, int(job.image.step), job.dst.data, int(job.dst.step),
                                      roi(p.dst), zubBorderInMem, nullptr, spec, work);
  return status;
}

/// The valid one-channel 32f sums of large kernels over small outputs: the general filter once
/// for each kernel row into a partial image, each added to the destination in ascending rows.
ZubResult throughFilterRows(const Job<f32>& job) {
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height;
  const Index rowStep = (CheckedSize(4) * p.dst.width).roundedUp(64).value();
  u8* base = alignedUp(job.buffer, 16);
  auto* partial = reinterpret_cast<f32*>(base);
  auto* taps = reinterpret_cast<f32*>(base + rowStep * p.dst.height);
  auto* record = reinterpret_cast<ZubFilterBorderSpec*>(reinterpret_cast<u8*>(taps) + 4 * kw);
  int recordSize = 0, bufferSize = 0;
  zubiFilterBorderGetSize({int(kw), 1}, roi(p.dst), zubType32f, zubType32f, 1, &recordSize,
                          &bufferSize);
  u8* work = reinterpret_cast<u8*>(record) + recordSize;
  const f32 zero = 0.0f;
  ZubResult status = zubOk;
  for (Index j = 0; j < kh; ++j) {
    const f32* row = job.kernel.row(kh - 1 - j);
    for (Index i = 0; i < kw; ++i) taps[i] = loadElement(row + kw - 1 - i);
    zubiFilterBorderInit_32f(taps, {int(kw), 1}, zubType32f, 1, zubRoundNearestEven, record);
    status =
        zubiFilterBorder_32f_C1R(job.image.row(j) + (kw - 1) / 2, int(job.image.step), partial,
                                 int(rowStep), roi(p.dst), zubBorderInMem, &zero, record, work);
    for (Index y = 0; y < p.dst.height; ++y) {
      const f32* from = advanceBytes(partial, y * rowStep);
      f32* to = job.dst.row(y);
      for (Index x = 0; x < p.dst.width; ++x)
        storeElement(to + x, from[x] + (j == 0 ? 0.0f : loadElement(to + x)));
    }
  }
  return status;
}

// ---- Overlap-save tiles of the real FFT ---------------------------------------------------------

/// Places a window of the image (or the kernel) in the top left of a tile of floats and zeroes
/// the rest.
template <class T, int channels>
void fillTile(Image<const T> src, Size window, f32* tile, Size tileSize) {
  const Index rowElements = tileSize.width * channels;
  for (Index y = 0; y < tileSize.height; ++y) {
    f32* row = tile + y * rowElements;
    Index e = 0;
    if (y < window.height) {
      const T* from = src.row(y);
      for (; e < window.width * channels; ++e) row[e] = f32(loadElement(from + e));
    }
    std::fill(row + e, row + rowElements, 0.0f);
  }
}

template <int channels>
struct Transforms;
template <>
struct Transforms<1> {
  static constexpr auto forward = zubiFFTFwd_RToPack_32f_C1IR;
  static constexpr auto inverse = zubiFFTInv_PackToR_32f_C1IR;
  static constexpr auto product = zubiMulPack_32f_C1IR;
};
template <>
struct Transforms<3> {
  static constexpr auto forward = zubiFFTFwd_RToPack_32f_C3IR;
  static constexpr auto inverse = zubiFFTInv_PackToR_32f_C3IR;
  static constexpr auto product = zubiMulPack_32f_C3IR;
};
template <>
struct Transforms<4> {
  static constexpr auto forward = zubiFFTFwd_RToPack_32f_C4IR;
  static constexpr auto inverse = zubiFFTInv_PackToR_32f_C4IR;
  static constexpr auto product = zubiMulPack_32f_C4IR;
};

/// Writes the kept rectangle of a tile: copied for 32f; else scaled in place in the tile, then
/// converted rounding half to even, with saturation.
template <class T, int channels>
void storeBlock(f32* tile, int tileStep, Image<T> dst, Size block, f32 invDivisor) {
  const ZubRoiSize size = roi(block);
  if constexpr (isFloat<T>) {
    for (Index y = 0; y < block.height; ++y)
      std::memcpy(dst.row(y), advanceBytes(tile, y * tileStep), block.width * channels * 4);
  } else {
    zubiMulC_32f_C1R(tile, tileStep, invDivisor, tile, tileStep,
                     {int(block.width * channels), int(block.height)});
    using Convert = ZubResult (*)(const float*, int, T*, int, ZubRoiSize, ZubRoundMode);
    Convert convert;
    if constexpr (std::is_same_v<T, u8>)
      convert = channels == 1   ? zubiConvert_32f8u_C1R
                : channels == 3 ? zubiConvert_32f8u_C3R
                                : zubiConvert_32f8u_C4R;
    else
      convert = channels == 1   ? zubiConvert_32f16s_C1R
                : channels == 3 ? zubiConvert_32f16s_C3R
                                : zubiConvert_32f16s_C4R;
    convert(tile, tileStep, dst.data, int(dst.step), size, zubRoundNearestEven);
  }
}

template <class T, int channels>
ZubResult frequency(const Job<T>& job) {
  using F = Transforms<channels>;
  const Plan& p = job.plan;
  const Index kw = p.kernel.width, kh = p.kernel.height, w = p.image.width, h = p.image.height;
  // The parts are laid out from a 64-byte boundary, which the spare bytes pay for.
  u8* base = alignedUp(job.buffer, 64);
  auto* spec = reinterpret_cast<ZubFFT2DSpec_R_32f*>(base);
  u8* init = base + p.specSize;
  u8* work = init + p.initSize;
  auto* kernelTile = reinterpret_cast<f32*>(work + p.workSize);
  f32* imageTile = kernelTile + p.tile.width * p.tile.height * channels;
  const int tileStep = int(p.tile.width * channels * 4);

  ZubResult status = zubiFFTInit_R_32f(p.orderX, p.orderY, zubFftDivInverseByN, 0, spec, init);
  if (status != zubOk) return status;
  fillTile<T, channels>(job.kernel, p.kernel, kernelTile, p.tile);
  status = F::forward(kernelTile, tileStep, spec, work);
  if (status < zubOk) return status;

  const bool valid = p.valid();
  for (Index y = 0; y < p.dst.height; y += p.block.height) {
    const Index oy = valid ? kh - 1 : (y == 0 ? 0 : kh - 1);
    const Index top = valid ? y : y - oy;
    const Index rows = valid ? std::min(h - y, p.block.height + kh - 1)
                             : std::min({h, h - y + oy, oy + p.block.height});
    for (Index x = 0; x < p.dst.width; x += p.block.width) {
      const Index ox = valid ? kw - 1 : (x == 0 ? 0 : kw - 1);
      const Index left = valid ? x : x - ox;
      const Index columns = valid ? std::min(w - x, p.block.width + kw - 1)
                                  : std::min({w, w - x + ox, ox + p.block.width});
      fillTile<T, channels>(job.image.from(left * channels, top), {columns, rows}, imageTile,
                            p.tile);
      status = F::forward(imageTile, tileStep, spec, work);
      if (status < zubOk) return status;
      F::product(kernelTile, tileStep, imageTile, tileStep, roi(p.tile));
      status = F::inverse(imageTile, tileStep, spec, work);
      if (status < zubOk) return status;
      const Size kept{std::min(p.block.width, p.dst.width - x),
                      std::min(p.block.height, p.dst.height - y)};
      storeBlock<T, channels>(imageTile + oy * p.tile.width * channels + ox * channels, tileStep,
                              job.dst.from(x * channels, y), kept, job.invDivisor);
    }
  }
  return zubOk;
}

// ---- Entries ------------------------------------------------------------------------------------

template <class T, int channels>
ZubResult convolve(Image<const T> src1, Size size1, Image<const T> src2, Size size2, Image<T> dst,
                   int divisor, ZubAlgType algType, u8* buffer) {
  if (anyNull(src1, src2, dst)) return zubErrNullPtr;
  if (isEmpty(size1) || isEmpty(size2)) return zubErrSize;
  if (src1.step < 1 || src2.step < 1 || dst.step < 1) return zubErrStep;
  if (buffer == nullptr) return zubErrNullPtr;
  if (!isFloat<T> && divisor == 0) return zubErrDivisor;
  if (algorithmOf(algType) > 2) return zubErrAlgType;
  if (shapeOf(algType) != shapeFull && shapeOf(algType) != shapeValid) return zubErrAlgType;
  Job<T> job{};
  const ZubResult status = makePlan(size1, size2, dataTypeOf<T>, channels, algType, job.plan);
  if (status != zubOk) return status;
  job.image = job.plan.swapped ? src2 : src1;
  job.kernel = job.plan.swapped ? src1 : src2;
  job.dst = dst;
  job.buffer = buffer;
  job.invDivisor = isFloat<T> ? 1.0f : 1.0f / f32(divisor);
  if (job.plan.frequency()) return frequency<T, channels>(job);
  const bool oneChannelFilter =
      channels == 1 && !std::is_same_v<T, u8> && job.plan.route == Route::validDirect;
  if constexpr (channels == 1 && !std::is_same_v<T, u8>)
    if (oneChannelFilter) return throughFilter<T>(job);
  if constexpr (channels == 1 && std::is_same_v<T, u8>)
    if (job.plan.route == Route::validDirect && sumTapPairs(job)) return zubOk;
  if constexpr (channels == 1 && isFloat<T>)
    if (job.plan.route == Route::validLargeKernel) return throughFilterRows(job);
  return direct<T, channels>(job);
}

}  // namespace

static ZubResult bufferSize(Size size1, Size size2, ZubDataType type, int channels,
                            ZubAlgType algType, int* size) {
  if (size == nullptr) return zubErrNullPtr;
  if (isEmpty(size1) || isEmpty(size2)) return zubErrSize;
  if (algorithmOf(algType) > 2) return zubErrAlgType;
  if (channels != 1 && channels != 3 && channels != 4) return zubErrNumChannels;
  ZubResult status = zubOk;
  if (shapeOf(algType) != shapeFull && shapeOf(algType) != shapeValid)
    status = zubErrAlgType;
  else if (type != zubType8u && type != zubType16s && type != zubType32f)
    status = zubErrDataType;
  Plan plan;
  if (status == zubOk) status = makePlan(size1, size2, type, channels, algType, plan);
  *size = 0;
  if (status != zubOk) return status;
  return reportSize(CheckedSize(plan.bufferBytes()) + spareBytes, size);
}

}  // namespace zub::convolution

using zub::convolution::convolve;

extern "C" ZubResult zubiConvGetBufferSize(ZubRoiSize src1Size, ZubRoiSize src2Size,
                                           ZubDataType dataType, int numChannels,
                                           ZubAlgType algType, int* pBufferSize) {
  return zub::convolution::bufferSize(src1Size, src2Size, dataType, numChannels, algType,
                                      pBufferSize);
}

#define ZUB_CONV_INT(name, T, channels)                                                           \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, ZubRoiSize src1Size, const T* pSrc2,    \
                            int src2Step, ZubRoiSize src2Size, T* pDst, int dstStep, int divisor, \
                            ZubAlgType algType, uint8_t* pBuffer) {                               \
    return convolve<T, channels>({pSrc1, src1Step}, src1Size, {pSrc2, src2Step}, src2Size,        \
                                 {pDst, dstStep}, divisor, algType, pBuffer);                     \
  }
#define ZUB_CONV_FLOAT(name, T, channels)                                                      \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, ZubRoiSize src1Size, const T* pSrc2, \
                            int src2Step, ZubRoiSize src2Size, T* pDst, int dstStep,           \
                            ZubAlgType algType, uint8_t* pBuffer) {                            \
    return convolve<T, channels>({pSrc1, src1Step}, src1Size, {pSrc2, src2Step}, src2Size,     \
                                 {pDst, dstStep}, 1, algType, pBuffer);                        \
  }

using zub::f32, zub::s16, zub::u8;
ZUB_CONV_INT(zubiConv_8u_C1R, u8, 1)
ZUB_CONV_INT(zubiConv_8u_C3R, u8, 3)
ZUB_CONV_INT(zubiConv_8u_C4R, u8, 4)
ZUB_CONV_INT(zubiConv_16s_C1R, s16, 1)
ZUB_CONV_INT(zubiConv_16s_C3R, s16, 3)
ZUB_CONV_INT(zubiConv_16s_C4R, s16, 4)
ZUB_CONV_FLOAT(zubiConv_32f_C1R, f32, 1)
ZUB_CONV_FLOAT(zubiConv_32f_C3R, f32, 3)
ZUB_CONV_FLOAT(zubiConv_32f_C4R, f32, 4)
