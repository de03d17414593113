// The adaptive thresholds: their buffer query, the Gaussian record, and the driver that cuts a
// region into bands of whole rows on the shared bordered neighbourhood.
#include <cmath>
#include <cstring>

#include "border/neighbourhood/neighbourhood.hpp"
#include "compare/threshold/adaptive_kernels.hpp"
#include "core/arena.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "frame/fill.hpp"
#include "vector/scalar.hpp"
#include "zubip/threshold.h"

namespace zub::threshold {
namespace {

constexpr CheckedSize rounded32(CheckedSize size) { return size.roundedUp(32); }

/// The work buffer of a region and a mask: the kernel scratch, then the side strips and the
/// area they are built in, or the padded copy of a region smaller than the mask.
CheckedSize bufferSize(Size roi, Index k) {
  const Index r = k / 2;
  const CheckedSize width = roi.width, height = roi.height;
  const CheckedSize scratch = rounded32(CheckedSize(k) * (rounded32(width + 2 * r) + 8) +
                                        CheckedSize(k + 1) * rounded32(width * 4));
  if (k > roi.width || k > roi.height) {
    return rounded32((width + 2 * r) * (height + 2 * r)) + scratch;
  }
  return scratch + rounded32(width * r) * 2 + rounded32(height * r) * 2 +
         rounded32(CheckedSize(3 * r) * (max(width, height) + 2 * r));
}

constexpr bool isMask(Size mask) {
  return mask.width == mask.height && mask.width >= 1 && mask.width % 2 == 1;
}

ZubResult getBufferSize(Size roi, Size mask, ZubDataType type, int channels, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (!isMask(mask)) return zubErrMaskSize;
  if (type != zubType8u) return zubErrDataType;
  if (channels != 1) return zubErrNumChannels;
  return reportSize(bufferSize(roi, mask.width), size);
}

// The Gaussian record lies behind a header aligned to 8, whose distance from the block start, 1 to
// 8, the block's first byte holds.

inline constexpr u32 gaussIdentifier = 0x4B61738E;
inline constexpr Index headerAlignment = 8;

struct GaussHeader {
  u32 identifier;
  s32 dataType, channels, mask;
  f32 sigma;
  u32 reserved;
  const f32* weights;
};
static_assert(sizeof(GaussHeader) == 32);

inline constexpr f32 defaultSigmaSlope = 0.15f, defaultSigmaBase = 0.5f;
inline constexpr Index weightBlock = 64;

/// The exponent of offset x for the mask's weights; inv is 1 / sigma^2. A sigma so small that inv
/// is infinite leaves the centre's exponent 0, so that the weights are 1 at the centre and 0 else.
f32 exponentOf(f32 x, f32 inv, bool twoRoundings) {
  if (x == 0) return 0;
  if (twoRoundings) return (-x) * (x * (0.5f * inv));
  return (-(x * x) / 2) * inv;
}

ZubResult gaussInit(Size roi, Size mask, ZubDataType type, int channels, f32 sigma, u8* block) {
  if (isNull(block)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (!isMask(mask)) return zubErrMaskSize;
  if (type != zubType8u) return zubErrDataType;
  if (channels != 1) return zubErrNumChannels;

  const Index k = mask.width, r = k / 2;
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const u8 distance = u8(headerAlignment - address % headerAlignment);
  u8* const header = block + distance;
  auto* const weights = reinterpret_cast<f32*>(header + sizeof(GaussHeader));

  if (!(sigma > 0) && !std::isnan(sigma)) sigma = f32(k - 1) * defaultSigmaSlope + defaultSigmaBase;
  const f32 inv = 1 / (sigma * sigma);
  // The weights' exponential is 2^(n / 256) times (1 + c1 f) + (c2 f) f. The shared one groups its
  // polynomial as Horner's rule; for every float from -128 to 0, the only exponents a weight has,
  // the two round to the same float.
  for (Index start = 0; start < k; start += weightBlock) {
    const Index count = std::min(k - start, weightBlock),
                paired = k > weightBlock ? count / 4 * 4 : 0;
    for (Index i = start; i < start + count; ++i) {
      weights[i] = ownExp_32f(exponentOf(f32(i - r), inv, i - start < paired));
    }
  }
  // Sums in blocks of 64, each in groups of eight and then one by one.
  f32 sum = 0;
  for (Index start = 0; start < k; start += weightBlock) {
    const Index count = std::min(k - start, weightBlock);
    const f32* e = weights + start;
    Index i = 0;
    for (; i + 8 <= count; i += 8, e += 8) {
      sum = (e[6] + e[7]) + (((e[3] + e[4]) + e[5]) + ((e[1] + e[2]) + (sum + e[0])));
    }
    for (; i < count; ++i) sum = sum + *e++;
  }
  const f32 reciprocal = 1 / sum;
  for (Index i = 0; i < k; ++i) weights[i] = weights[i] * reciprocal;

  const GaussHeader fields = {gaussIdentifier, zubType8u, 1, s32(k), sigma, 0, weights};
  std::memcpy(header, &fields, sizeof fields);
  block[0] = distance;
  return zubOk;
}

/// Reads the header of a record, and says whether the record is one of its kind.
bool readGauss(const u8* block, GaussHeader* header) {
  const u8 distance = block[0];
  if (distance < 1 || distance > headerAlignment) return false;
  std::memcpy(header, block + distance, sizeof *header);
  return header->identifier == gaussIdentifier && header->dataType == zubType8u &&
         header->channels == 1 && header->mask >= 1 && header->mask % 2 == 1 &&
         header->weights != nullptr;
}

// The thresholds.

struct Call {
  Source<u8> src;
  Image<u8> dst;
  Size roi;
  f32 delta;
  u8 valGT, valLE;
  ZubBorderType border;
  u8 borderValue;
  u8* buffer;
};

constexpr bool isAdaptiveBorder(ZubBorderType border) {
  return isBorderOneOf(border, {zubBorderReplicate, zubBorderConstant});
}

ZubResult fill(const Call& call, u8 value) {
  return fillUniformly<C1, u8>(value, call.dst, call.roi);
}

/// Runs the kernel on bands of whole rows. In place, the windows of a band are copied before the
/// band before it is written.
template <class Kernel>
void runBands(const Call& call, Index k, Index workBytes, Kernel kernel) {
  const Index width = call.roi.width, height = call.roi.height;
  const Neighbourhood around = Neighbourhood::of<C1>(call.src, call.roi, Reach::centred({k, k}),
                                                     call.border, &call.borderValue);
  Arena arena(call.buffer, bufferSize(call.roi, k));
  u8* const work = arena.take<u8>(workBytes, 1);
  const bool inPlace = call.src.data == call.dst.data;
  const Rect whole = {0, 0, width, height};
  if (liesInMemory(call.border) && !inPlace) {
    return kernel(around.windowsInMemory(whole), call.dst, call.roi, 0, false, work);
  }

  // The strips take the rest of the buffer: one band after another, or in place two in turn.
  const Index r = k / 2, rowBytes = width + 2 * r, area = arena.bytesLeft();
  const auto rowsOf = [&](Index strips) {
    return std::max<Index>(area / strips / rowBytes - 2 * r, 1);
  };
  const auto runBand = [&](Source<u8> windows, Index y, Index rows) {
    kernel(windows, call.dst.from(0, y), Size{width, rows}, y, y > 0, work);
  };
  const Index single = std::min(rowsOf(1), height);
  if (single == height || !inPlace) {
    u8* const strip = arena.take<u8>((single + 2 * r) * rowBytes, 1);
    for (Index y = 0; y < height; y += single) {
      const Index rows = std::min(single, height - y);
      runBand(around.buildStrip({0, y, width, rows}, strip), y, rows);
    }
    return;
  }
  const Index rows = rowsOf(2), stripBytes = (rows + 2 * r) * rowBytes;
  u8* const strips[2] = {arena.take<u8>(stripBytes, 1), arena.take<u8>(stripBytes, 1)};
  Source<u8> windows = around.buildStrip({0, 0, width, std::min(rows, height)}, strips[0]);
  for (Index y = 0, band = 0; y < height; y += rows, ++band) {
    const Index next = y + rows;
    Source<u8> following = {};
    if (next < height) {
      following = around.buildStrip({0, next, width, std::min(rows, height - next)},
                                    strips[(band + 1) % 2]);
    }
    runBand(windows, y, std::min(rows, height - y));
    windows = following;
  }
}

/// The constant results, after all checks: a delta beyond the pixels' range, a mask of one pixel,
/// or no delta at all. Returns whether the region is done.
bool fillsConstant(const Call& call, Index k, ZubResult* status) {
  const bool fills = call.delta > 255 || call.delta <= -255 || k == 1 || std::isnan(call.delta);
  if (fills) *status = fill(call, call.delta > 0 ? call.valGT : call.valLE);
  return fills;
}

ZubResult thresholdBox(const Call& call, Size mask) {
  if (anyNull(call.src, call.dst, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  if (!isMask(mask)) return zubErrMaskSize;
  if (!isAdaptiveBorder(call.border)) return zubErrBorder;
  const Index k = mask.width;
  if (!bufferSize(call.roi, k).fits<int>()) return zubErrTooBig;
  if (ZubResult status; fillsConstant(call, k, &status)) return status;

  const Index count = k * k;
  const f32 scaled = f32(count) * call.delta;
  const s64 ceiling = s64(scaled) + (scaled > 0 && scaled != std::trunc(scaled));
  const BoxRule rule = {k, count, ceiling, call.valGT, call.valLE};
  runBands(call, k, boxWorkBytes(call.roi.width, k),
           [&](Source<u8> windows, Image<u8> dst, Size band, Index, bool, u8* work) {
             threshold::thresholdBox(windows, dst, band, rule, work);
           });
  return zubOk;
}

ZubResult thresholdGauss(const Call& call, const u8* spec) {
  if (anyNull(call.src, call.dst, spec, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  if (!isAdaptiveBorder(call.border)) return zubErrBorder;
  GaussHeader header;
  if (!readGauss(spec, &header)) return zubErrSpecMismatch;
  const Index k = header.mask;
  if (!bufferSize(call.roi, k).fits<int>()) return zubErrTooBig;
  if (ZubResult status; fillsConstant(call, k, &status)) return status;

  const GaussRule rule = {k / 2, header.weights, call.delta, call.valGT, call.valLE};
  runBands(
      call, k, gaussWorkBytes(call.roi.width, k),
      [&](Source<u8> windows, Image<u8> dst, Size band, Index first, bool continues, u8* work) {
        threshold::thresholdGauss(windows, dst, band, first, continues, rule, work);
      });
  return zubOk;
}

}  // namespace
}  // namespace zub::threshold

using namespace zub;
using namespace zub::threshold;

extern "C" ZubResult zubiThresholdAdaptiveBoxGetBufferSize(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                           ZubDataType dataType, int numChannels,
                                                           int* pBufferSize) {
  return getBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

extern "C" ZubResult zubiThresholdAdaptiveGaussGetBufferSize(ZubRoiSize roiSize,
                                                             ZubRoiSize maskSize,
                                                             ZubDataType dataType, int numChannels,
                                                             int* pSpecSize, int* pBufferSize) {
  if (isNull(pSpecSize)) return zubErrNullPtr;
  if (const ZubResult status =
          getBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize)) {
    return status;
  }
  *pSpecSize = 4 * maskSize.width + 40;
  return zubOk;
}

extern "C" ZubResult zubiThresholdAdaptiveGaussInit(ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                    ZubDataType dataType, int numChannels,
                                                    float sigma, ZubThresholdAdaptiveSpec* pSpec) {
  return gaussInit(roiSize, maskSize, dataType, numChannels, sigma, reinterpret_cast<u8*>(pSpec));
}

extern "C" ZubResult zubiThresholdAdaptiveBox_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                     uint8_t* pDst, int dstStep, ZubRoiSize roiSize,
                                                     ZubRoiSize maskSize, float delta,
                                                     uint8_t valGT, uint8_t valLE,
                                                     ZubBorderType borderType, uint8_t borderValue,
                                                     uint8_t* pBuffer) {
  return thresholdBox({{pSrc, srcStep},
                       {pDst, dstStep},
                       roiSize,
                       delta,
                       valGT,
                       valLE,
                       borderType,
                       borderValue,
                       pBuffer},
                      maskSize);
}

extern "C" ZubResult zubiThresholdAdaptiveBox_8u_C1IR(uint8_t* pSrcDst, int srcDstStep,
                                                      ZubRoiSize roiSize, ZubRoiSize maskSize,
                                                      float delta, uint8_t valGT, uint8_t valLE,
                                                      ZubBorderType borderType, uint8_t borderValue,
                                                      uint8_t* pBuffer) {
  return thresholdBox({{pSrcDst, srcDstStep},
                       {pSrcDst, srcDstStep},
                       roiSize,
                       delta,
                       valGT,
                       valLE,
                       borderType,
                       borderValue,
                       pBuffer},
                      maskSize);
}

extern "C" ZubResult zubiThresholdAdaptiveGauss_8u_C1R(
    const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ZubRoiSize roiSize, float delta,
    uint8_t valGT, uint8_t valLE, ZubBorderType borderType, uint8_t borderValue,
    const ZubThresholdAdaptiveSpec* pSpec, uint8_t* pBuffer) {
  return thresholdGauss({{pSrc, srcStep},
                         {pDst, dstStep},
                         roiSize,
                         delta,
                         valGT,
                         valLE,
                         borderType,
                         borderValue,
                         pBuffer},
                        reinterpret_cast<const u8*>(pSpec));
}

extern "C" ZubResult zubiThresholdAdaptiveGauss_8u_C1IR(
    uint8_t* pSrcDst, int srcDstStep, ZubRoiSize roiSize, float delta, uint8_t valGT, uint8_t valLE,
    ZubBorderType borderType, uint8_t borderValue, const ZubThresholdAdaptiveSpec* pSpec,
    uint8_t* pBuffer) {
  return thresholdGauss({{pSrcDst, srcDstStep},
                         {pSrcDst, srcDstStep},
                         roiSize,
                         delta,
                         valGT,
                         valLE,
                         borderType,
                         borderValue,
                         pBuffer},
                        reinterpret_cast<const u8*>(pSpec));
}
