// The older 16-bit volume filter: a convolution with integer coefficients and a divisor, without
// borders, for volumes with a plane step and for arrays of plane pointers.
#include <bit>
#include <cmath>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "volume/export.hpp"
#include "volume/filter/kernels.hpp"
#include "volume/filter/vector_kernels.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

/// Planes found by a byte step, which may leave them off their alignment. Row steps count whole
/// elements.
struct SteppedPlanes {
  const s16* src;
  Index srcPlaneStep;
  s16* dst;
  Index dstPlaneStep;

  const s16* source(Index k) const { return advanceBytes(src, k * srcPlaneStep); }
  s16* destination(Index z) const { return advanceBytes(dst, z * dstPlaneStep); }
};

/// Planes found in arrays; the source entries may lie before the array's address.
struct ListedPlanes {
  const s16* const* src;
  s16* const* dst;

  const s16* source(Index k) const { return src[k]; }
  s16* destination(Index z) const { return dst[z]; }
};

/// How a sum becomes a voxel. The fast paths of 3x3x3 and 5x5x5 kernels whose coefficients do
/// not suit them total their row sums in single precision; every other sum is exact.
enum class Finish { exact, singleTotal, wide };

struct Divisor {
  int value;
  int shift = 0;  ///< For a power of two above 1.
  bool isIdentity() const { return value == 1; }
  explicit Divisor(int divisor) : value(divisor) {
    if (divisor > 1 && std::has_single_bit(unsigned(divisor)))
      shift = std::countr_zero(unsigned(divisor));
  }
};

/// The quotient by 2^shift, to nearest with ties to even, without loss.
constexpr Index shiftRounded(Index sum, int shift) {
  const Index floor = sum >> shift;
  const Index remainder = sum - (floor << shift), half = Index{1} << (shift - 1);
  return floor + (remainder > half || (remainder == half && (floor & 1)));
}

/// The rule of the 32-bit fast paths, for an exact sum.
s16 finishFast(Index sum, const Divisor& divisor) {
  if (divisor.isIdentity()) return saturate<s16>(sum);
  if (divisor.shift) return saturate<s16>(shiftRounded(sum, divisor.shift));
  return roundSaturated<s16>(float(sum) * (1.0f / float(divisor.value)));
}

s16 finishWide(Index sum, const Divisor& divisor) {
  if (divisor.isIdentity()) return saturate<s16>(sum);
  if (divisor.shift) return saturate<s16>(shiftRounded(sum, divisor.shift));
  return roundSaturated<s16>(double(sum) * (1.0 / double(float(divisor.value))));
}

Finish finishOf(const s32* kernel, VolSize k, Index width) {
  const Index count = k.width * k.height * k.depth;
  bool fits = width >= 16;
  Index sum = 0;
  for (Index t = 0; t < count; ++t) {
    fits &= kernel[t] >= -32767 && kernel[t] <= 32766;
    sum += kernel[t];
  }
  fits &= sum <= 3 * 32767;
  const bool cube = k.width == k.height && k.height == k.depth && (k.width == 3 || k.width == 5);
  if (cube) return fits ? Finish::exact : Finish::singleTotal;
  return fits && k.width >= 3 && k.height >= 3 && k.depth >= 3 ? Finish::exact : Finish::wide;
}

/// Kernels whose exact sums stay within s32 run through the bordered filter's pair kernel, one
/// window plane at a time. Returns false for the others.
template <class Planes>
bool convolvePairs(const Planes& planes, Index srcStep, Index dstStep, VolSize size,
                   const s32* kernel, VolSize k, ZubVolPoint anchor, Finish finish,
                   const Divisor& divisor) {
  constexpr Index planeTaps = 256;
  const Index count = k.width * k.height * k.depth, perPlane = k.width * k.height;
  if (finish == Finish::singleTotal || perPlane > planeTaps || k.depth > 8) return false;
  Index magnitude = 0;
  for (Index t = 0; t < count; ++t) {
    if (kernel[t] < lowestOf<s16> || kernel[t] > highestOf<s16>) return false;
    magnitude += kernel[t] < 0 ? -Index{kernel[t]} : Index{kernel[t]};
  }
  if (magnitude > INT32_MAX / 32768) return false;
  // Window plane p meets the kernel backwards, from its last tap.
  s32 pairs[8][planeTaps / 2];
  for (Index p = 0; p < k.depth; ++p)
    pairTaps([&](Index t) { return kernel[count - 1 - (p * perPlane + t)]; }, perPlane, pairs[p]);
  const Index srcRow = srcStep >> 1, dstRow = dstStep >> 1;
  Index table[planeTaps];
  const TapOffsets offsets =
      TapOffsets::build(Volume<const s16>{nullptr, 0, 2 * srcRow}, {k.width, k.height, 1}, table);
  const Index firstPlane = anchor.z - (k.depth - 1), firstRow = anchor.y - (k.height - 1),
              firstColumn = anchor.x - (k.width - 1);
  for (Index z = 0; z < size.depth; ++z)
    for (Index y = 0; y < size.height; ++y) {
      s16* out = planes.destination(z) + y * dstRow;
      const auto group = [&]<bool whole>(Index x, Index outputs) {
        Vec<s32> sums[4];
        for (auto& sum : sums) sum = splat<s32>(0);
        for (Index p = 0; p < k.depth; ++p) {
          const s16* first =
              planes.source(z + firstPlane + p) + (y + firstRow) * srcRow + firstColumn + x;
          addPairSums<whole>(sums, first, offsets, pairs[p], outputs);
        }
        alignas(16) s32 exact[16];
        for (int v = 0; v < 4; ++v) store(exact + 4 * v, sums[v]);
        for (Index i = 0; i < outputs; ++i)
          storeElement(out + x + i, finish == Finish::exact ? finishFast(exact[i], divisor)
                                                            : finishWide(exact[i], divisor));
      };
      Index x = 0;
      for (; x + 16 <= size.width; x += 16) group.template operator()<true>(x, Index{16});
      if (x < size.width) group.template operator()<false>(x, size.width - x);
    }
  return true;
}

template <class Planes>
void convolve(const Planes& planes, Index srcStep, Index dstStep, VolSize size, const s32* kernel,
              VolSize k, ZubVolPoint anchor, int divisorValue) {
  const Finish finish = finishOf(kernel, k, size.width);
  const Divisor divisor(divisorValue);
  if (convolvePairs(planes, srcStep, dstStep, size, kernel, k, anchor, finish, divisor)) return;
  const float reciprocal = 1.0f / float(divisorValue);
  const Index srcRow = srcStep >> 1, dstRow = dstStep >> 1;
  const Index count = k.width * k.height * k.depth;
  const Index firstPlane = anchor.z - (k.depth - 1), firstRow = anchor.y - (k.height - 1),
              firstColumn = anchor.x - (k.width - 1);
  Index sums[volRowChunk], rowSums[volRowChunk];
  float totals[volRowChunk];
  for (Index z = 0; z < size.depth; ++z)
    for (Index y = 0; y < size.height; ++y)
      for (Index x0 = 0; x0 < size.width; x0 += volRowChunk) {
        const Index n = std::min(volRowChunk, size.width - x0);
        std::fill_n(sums, n, 0);
        std::fill_n(totals, n, 0.0f);
        // Window row r of window plane p meets the kernel backwards.
        const s32* reversed = kernel + count;
        for (Index p = 0; p < k.depth; ++p)
          for (Index r = 0; r < k.height; ++r) {
            const s16* row =
                planes.source(z + firstPlane + p) + (y + firstRow + r) * srcRow + firstColumn + x0;
            std::fill_n(rowSums, n, 0);
            for (Index i = 0; i < k.width; ++i) {
              const Index weight = *--reversed;
              for (Index x = 0; x < n; ++x) rowSums[x] += weight * loadElement(row + x + i);
            }
            if (finish == Finish::singleTotal)
              for (Index x = 0; x < n; ++x) totals[x] += float(rowSums[x]);
            else
              for (Index x = 0; x < n; ++x) sums[x] += rowSums[x];
          }
        s16* out = planes.destination(z) + y * dstRow + x0;
        for (Index x = 0; x < n; ++x)
          storeElement(out + x, finish == Finish::singleTotal
                                    ? roundSaturated<s16>(totals[x] * reciprocal)
                                : finish == Finish::exact ? finishFast(sums[x], divisor)
                                                          : finishWide(sums[x], divisor));
      }
}

ZubResult checkFilter(const void* src, const void* dst, const s32* kernel, const void* buffer,
                      VolSize size, VolSize k, int divisor) {
  if (isNull(src) || isNull(dst) || isNull(kernel) || isNull(buffer)) return zubErrNullPtr;
  if (size.isEmpty() || k.isEmpty()) return zubErrSize;
  if (divisor == 0) return zubErrSize;
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

extern "C" ZubResult zubrFilterGetBufSize(ZubVolSize dstVolume, ZubVolSize kernelVolume,
                                          int nChannels, int* pBufferSize) {
  if (isNull(pBufferSize)) return zubErrNullPtr;
  const VolSize size = dstVolume, k = kernelVolume;
  if (size.isEmpty() || k.isEmpty()) return zubErrSize;
  if (nChannels != 1) return zubErrNumChannels;
  // 32 bytes for each pair of taps of a kernel row, a row of 32-bit sums, and alignment slack.
  const CheckedSize packed =
      CheckedSize(k.height) * k.depth * ((CheckedSize(k.width) * 16 + 16) / 32 * 32);
  const CheckedSize row = (CheckedSize(size.width) * 4 + 60) / 64 * 64;
  return reportSize(packed + row + 64, pBufferSize);
}

extern "C" ZubResult zubrFilter_16s_C1V(const int16_t* pSrc, int srcStep, int srcPlaneStep,
                                        int16_t* pDst, int dstStep, int dstPlaneStep,
                                        ZubVolSize dstVolume, const int32_t* pKernel,
                                        ZubVolSize kernelVolume, ZubVolPoint anchor, int divisor,
                                        uint8_t* pBuffer) {
  if (const ZubResult status =
          checkFilter(pSrc, pDst, pKernel, pBuffer, dstVolume, kernelVolume, divisor))
    return status;
  convolve(SteppedPlanes{pSrc, srcPlaneStep, pDst, dstPlaneStep}, srcStep, dstStep, dstVolume,
           pKernel, kernelVolume, anchor, divisor);
  return zubOk;
}

extern "C" ZubResult zubrFilter_16s_C1PV(const int16_t* const* pSrc, int srcStep,
                                         int16_t* const* pDst, int dstStep, ZubVolSize dstVolume,
                                         const int32_t* pKernel, ZubVolSize kernelVolume,
                                         ZubVolPoint anchor, int divisor, uint8_t* pBuffer) {
  if (const ZubResult status =
          checkFilter(pSrc, pDst, pKernel, pBuffer, dstVolume, kernelVolume, divisor))
    return status;
  convolve(ListedPlanes{pSrc, pDst}, srcStep, dstStep, dstVolume, pKernel, kernelVolume, anchor,
           divisor);
  return zubOk;
}
