// Sums of absolute differences of a template at every valid position of a source.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/checks.hpp"
#include "core/simd.hpp"
#include "zubip/matching.h"

namespace zub::matching {
namespace {

inline constexpr ZubAlgType validShape = zubAlgShapeValid;

/// Whether a corner element of `b` starts inside the span of a row of `a`.
bool cornerInRows(const void* aData, Index aStep, Size aSize, Index aBytes, const void* bData,
                  Index bStep, Size bSize, Index bBytes) {
  const auto a0 = reinterpret_cast<uintptr_t>(aData), b0 = reinterpret_cast<uintptr_t>(bData);
  const u64 corners[4] = {b0, b0 + u64((bSize.width - 1) * bBytes),
                          b0 + u64((bSize.height - 1) * bStep),
                          b0 + u64((bSize.height - 1) * bStep + (bSize.width - 1) * bBytes)};
  for (Index y = 0; y < aSize.height; ++y) {
    const u64 first = a0 + u64(y * aStep), last = first + u64((aSize.width - 1) * aBytes);
    for (const u64 corner : corners)
      if (corner >= first && corner <= last) return true;
  }
  return false;
}

/// The exact sum, divided by 2^shift rounding half to even, saturated to the largest int32.
s32 scaledSum(u64 sum, int shift) {
  if (shift > 0) {
    const u64 half = (u64{1} << (shift - 1)) - 1;
    sum = (sum + half + ((sum >> shift) & 1)) >> shift;
  }
  return sum >= u64(highestOf<s32>) ? highestOf<s32> : s32(sum);
}

/// Positions summed at once, in a fixed scratch on the stack.
constexpr Index blockPositions = 512;

/// Each position adds its terms in template raster order, a block of positions at a time; the
/// integer sums are exact in `Sum`.
template <class T, class D, class Sum>
void sweepRows(Image<const T> src, Image<const T> tpl, Size tplSize, Image<D> dst, Size out,
               int shift) {
  Sum sums[blockPositions];
  for (Index y = 0; y < out.height; ++y)
    for (Index x0 = 0; x0 < out.width; x0 += blockPositions) {
      const Index n = std::min(blockPositions, out.width - x0);
      std::fill(sums, sums + n, Sum(0));
      for (Index j = 0; j < tplSize.height; ++j) {
        const T* row = src.row(y + j) + x0;
        const T* taps = tpl.row(j);
        if constexpr (std::is_same_v<T, u8>) {
          // A row of at most 257 terms of at most 255 fits 16 bits.
          if (tplSize.width <= 257) {
            u16 part[blockPositions] = {};
            for (Index i = 0; i < tplSize.width; ++i) {
              const s16 t = taps[i];
              for (Index x = 0; x < n; ++x) part[x] += u16(std::abs(s16(row[x + i]) - t));
            }
            for (Index x = 0; x < n; ++x) sums[x] += part[x];
            continue;
          }
        }
        for (Index i = 0; i < tplSize.width; ++i) {
          const T t = taps[i];
          for (Index x = 0; x < n; ++x) {
            if constexpr (isFloat<T>)
              sums[x] += std::fabs(row[x + i] - t);
            else
              sums[x] += Sum(std::abs(s32(row[x + i]) - s32(t)));
          }
        }
      }
      D* to = dst.row(y) + x0;
      for (Index x = 0; x < n; ++x) {
        if constexpr (isFloat<T>)
          to[x] = sums[x];
        else
          to[x] = scaledSum(u64(sums[x]), shift);
      }
    }
}

/// 8u, one position: 64-bit lanes of byte differences, 16 template columns at a time.
u64 bytesAt(Image<const u8> src, Image<const u8> tpl, Size tplSize, Index x, Index y) {
  constexpr Index lanes = 16;
  __m128i sums = _mm_setzero_si128();
  for (Index j = 0; j < tplSize.height; ++j) {
    const u8* s = src.row(y + j) + x;
    const u8* t = tpl.row(j);
    Index i = 0;
    for (; i + lanes <= tplSize.width; i += lanes)
      sums = _mm_add_epi64(sums, _mm_sad_epu8(load(s + i).raw, load(t + i).raw));
    if (i < tplSize.width) {
      const Index rest = tplSize.width - i;  // the zeros beyond it add nothing
      sums = _mm_add_epi64(sums, _mm_sad_epu8(load(s + i, rest).raw, load(t + i, rest).raw));
    }
  }
  return u64(_mm_cvtsi128_si64(sums)) + u64(_mm_extract_epi64(sums, 1));
}

/// 8u, eight positions at once: one multiple sum of absolute differences for each four template
/// columns, whose 16-bit sums are widened after every template row. Exact while the whole sum
/// fits 32 bits; the columns beyond the last four are added one by one.
void sweepBytes(Image<const u8> src, Image<const u8> tpl, Size srcSize, Size tplSize,
                Image<s32> dst, Size out, int shift) {
  constexpr Index group = 8, block = 4, read = 16;
  const bool exact32 = u64(tplSize.width) * u64(tplSize.height) * 255 <= highestOf<u32>;
  const Index blocks = tplSize.width / block;
  for (Index y = 0; y < out.height; ++y) {
    s32* to = dst.row(y);
    Index x = 0;
    for (; exact32 && x + group <= out.width; x += group) {
      __m128i low = _mm_setzero_si128(), high = _mm_setzero_si128();
      for (Index j = 0; j < tplSize.height; ++j) {
        const u8* s = src.row(y + j);
        const u8* t = tpl.row(j);
        __m128i row = _mm_setzero_si128();
        for (Index k = 0; k < blocks; ++k) {
          const Index at = x + k * block;
          // Eleven bytes are needed; no more are read than the row holds.
          const __m128i pixels =
              at + read <= srcSize.width ? load(s + at).raw : load(s + at, srcSize.width - at).raw;
          const __m128i taps =
              _mm_cvtsi32_si128(s32(loadElement(reinterpret_cast<const u32*>(t + k * block))));
          row = _mm_add_epi16(row, _mm_mpsadbw_epu8(pixels, taps, 0));
        }
        low = _mm_add_epi32(low, _mm_cvtepu16_epi32(row));
        high = _mm_add_epi32(high, _mm_cvtepu16_epi32(_mm_srli_si128(row, 8)));
        for (Index i = blocks * block; i < tplSize.width; ++i) {
          alignas(16) u32 part[group];
          for (Index p = 0; p < group; ++p) part[p] = u32(std::abs(s32(s[x + p + i]) - s32(t[i])));
          low = _mm_add_epi32(low, _mm_load_si128(reinterpret_cast<const __m128i*>(part)));
          high = _mm_add_epi32(high, _mm_load_si128(reinterpret_cast<const __m128i*>(part + 4)));
        }
      }
      alignas(16) u32 sums[group];
      _mm_store_si128(reinterpret_cast<__m128i*>(sums), low);
      _mm_store_si128(reinterpret_cast<__m128i*>(sums + 4), high);
      for (Index p = 0; p < group; ++p) storeElement(to + x + p, scaledSum(sums[p], shift));
    }
    for (; x < out.width; ++x)
      storeElement(to + x, scaledSum(bytesAt(src, tpl, tplSize, x, y), shift));
  }
}

template <class T, class D>
ZubResult sad(Image<const T> src, Size srcSize, Image<const T> tpl, Size tplSize, Image<D> dst,
              ZubAlgType algType, int scaleFactor) {
  if (anyNull(src, tpl, dst)) return zubErrNullPtr;
  if (src.step < 1 || tpl.step < 1 || dst.step < 1) return zubErrStep;
  if (dst.step % 4 != 0) return zubErrStep;
  if (sizeof(T) == 2 && (src.step % 2 != 0 || tpl.step % 2 != 0)) return zubErrStep;
  if (sizeof(T) == 4 && (src.step % 4 != 0 || tpl.step % 4 != 0)) return zubErrStep;
  if (isEmpty(srcSize) || isEmpty(tplSize)) return zubErrSize;
  if (algType != validShape) return zubErrMode;
  const Size out{srcSize.width - tplSize.width + 1, srcSize.height - tplSize.height + 1};
  // Without a valid position there is nothing to write, and nothing to overlap.
  if (isEmpty(out)) return zubOk;
  if (cornerInRows(src.data, src.step, srcSize, sizeof(T), dst.data, dst.step, out, 4) ||
      cornerInRows(tpl.data, tpl.step, tplSize, sizeof(T), dst.data, dst.step, out, 4) ||
      cornerInRows(dst.data, dst.step, out, 4, tpl.data, tpl.step, tplSize, sizeof(T)))
    return zubErrMode;
  if (scaleFactor < 0) return zubErrBadArgument;
  const int shift = scaleFactor % 32;
  const u64 largestTerm = isFloat<T> ? 0 : std::is_same_v<T, u8> ? 255 : 65535;
  const bool narrow = u64(tplSize.width) * u64(tplSize.height) * largestTerm <= highestOf<u32>;
  if constexpr (std::is_same_v<T, u8>)
    sweepBytes(src, tpl, srcSize, tplSize, dst, out, shift);
  else if constexpr (isFloat<T>)
    sweepRows<T, D, f32>(src, tpl, tplSize, dst, out, shift);
  else if (narrow)
    sweepRows<T, D, u32>(src, tpl, tplSize, dst, out, shift);
  else
    sweepRows<T, D, u64>(src, tpl, tplSize, dst, out, shift);
  return zubOk;
}

}  // namespace
}  // namespace zub::matching

extern "C" ZubResult zubiSADGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                          ZubDataType dataType, int numChannels, ZubAlgType algType,
                                          int* pBufferSize) {
  if (pBufferSize == nullptr) return zubErrNullPtr;
  if (zub::isEmpty(srcRoiSize) || zub::isEmpty(tplRoiSize)) return zubErrSize;
  if (dataType != zubType8u && dataType != zubType16u && dataType != zubType16s &&
      dataType != zubType32f)
    return zubErrDataType;
  if (numChannels != 1 || algType != zubAlgShapeValid) return zubErrMode;
  *pBufferSize = 0;
  return zubOk;
}

#define ZUB_SAD_SFS(name, T)                                                                  \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize srcRoiSize, const T* pTpl, \
                            int tplStep, ZubRoiSize tplRoiSize, int32_t* pDst, int dstStep,   \
                            ZubAlgType algType, int scaleFactor, uint8_t*) {                  \
    return zub::matching::sad<T, int32_t>({pSrc, srcStep}, srcRoiSize, {pTpl, tplStep},       \
                                          tplRoiSize, {pDst, dstStep}, algType, scaleFactor); \
  }

ZUB_SAD_SFS(zubiSAD_8u32s_C1RSfs, uint8_t)
ZUB_SAD_SFS(zubiSAD_16u32s_C1RSfs, uint16_t)
ZUB_SAD_SFS(zubiSAD_16s32s_C1RSfs, int16_t)

extern "C" ZubResult zubiSAD_32f_C1R(const float* pSrc, int srcStep, ZubRoiSize srcRoiSize,
                                     const float* pTpl, int tplStep, ZubRoiSize tplRoiSize,
                                     float* pDst, int dstStep, ZubAlgType algType, uint8_t*) {
  return zub::matching::sad<float, float>({pSrc, srcStep}, srcRoiSize, {pTpl, tplStep}, tplRoiSize,
                                          {pDst, dstStep}, algType, 0);
}
