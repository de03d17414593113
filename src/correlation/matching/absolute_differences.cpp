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

/// 8u: each position sums its template rows sixteen columns at a time with one sum of absolute
/// differences into 64-bit lanes, so every sum is exact. Templates of up to 256 such chunks keep
/// them on the stack, the last chunk of each row zero-padded with the source bytes under it
/// masked off; four positions share each chunk. Positions whose last chunk would read past the
/// source row, and larger templates, go one position at a time with partial loads.
void sweepBytes(Image<const u8> src, Image<const u8> tpl, Size srcSize, Size tplSize,
                Image<s32> dst, Size out, int shift) {
  constexpr Index lanes = 16, cachedChunks = 256, together = 4;
  const Index chunks = (tplSize.width + lanes - 1) / lanes;
  const Index rest = tplSize.width - (chunks - 1) * lanes;
  const bool cached = chunks * tplSize.height <= cachedChunks;
  __m128i taps[cachedChunks];
  alignas(16) u8 maskBytes[lanes] = {};
  for (Index i = 0; i < rest; ++i) maskBytes[i] = 0xFF;
  const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(maskBytes));
  if (cached)
    for (Index j = 0; j < tplSize.height; ++j)
      for (Index c = 0; c < chunks; ++c)
        taps[j * chunks + c] = load(tpl.row(j) + c * lanes, c + 1 < chunks ? lanes : rest).raw;
  // Positions from which every chunk may be loaded whole.
  const Index wholeEnd = cached ? std::max<Index>(0, srcSize.width - chunks * lanes + 1) : 0;
  const Index wholePositions = std::min(out.width, wholeEnd);
  const auto chunk = [&](const u8* at, Index c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + c * lanes));
    return c + 1 < chunks || rest == lanes ? v : _mm_and_si128(v, mask);
  };
  const auto total = [](__m128i sums) {
    return u64(_mm_cvtsi128_si64(sums)) + u64(_mm_extract_epi64(sums, 1));
  };
  // Four positions at once; `single` for templates of one chunk a row, `whole` for a last chunk
  // that needs no mask.
  const auto four = [&]<bool single, bool whole>(Index x, Index y, s32* to) {
    __m128i s0 = _mm_setzero_si128(), s1 = s0, s2 = s0, s3 = s0;
    for (Index j = 0; j < tplSize.height; ++j) {
      const u8* s = src.row(y + j) + x;
      const __m128i* t = taps + j * chunks;
      for (Index c = 0; c < (single ? 1 : chunks); ++c) {
        const __m128i tap = _mm_load_si128(t + c);
        const auto at = [&](Index p) {
          const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p + c * lanes));
          return whole || c + 1 < chunks ? v : _mm_and_si128(v, mask);
        };
        s0 = _mm_add_epi64(s0, _mm_sad_epu8(at(0), tap));
        s1 = _mm_add_epi64(s1, _mm_sad_epu8(at(1), tap));
        s2 = _mm_add_epi64(s2, _mm_sad_epu8(at(2), tap));
        s3 = _mm_add_epi64(s3, _mm_sad_epu8(at(3), tap));
      }
    }
    storeElement(to + x, scaledSum(total(s0), shift));
    storeElement(to + x + 1, scaledSum(total(s1), shift));
    storeElement(to + x + 2, scaledSum(total(s2), shift));
    storeElement(to + x + 3, scaledSum(total(s3), shift));
  };
  for (Index y = 0; y < out.height; ++y) {
    s32* to = dst.row(y);
    Index x = 0;
    for (; x + together <= wholePositions; x += together) {
      if (chunks == 1 && rest == lanes)
        four.template operator()<true, true>(x, y, to);
      else if (chunks == 1)
        four.template operator()<true, false>(x, y, to);
      else if (rest == lanes)
        four.template operator()<false, true>(x, y, to);
      else
        four.template operator()<false, false>(x, y, to);
    }
    for (; x < wholePositions; ++x) {
      __m128i sums = _mm_setzero_si128();
      for (Index j = 0; j < tplSize.height; ++j)
        for (Index c = 0; c < chunks; ++c)
          sums =
              _mm_add_epi64(sums, _mm_sad_epu8(chunk(src.row(y + j) + x, c), taps[j * chunks + c]));
      storeElement(to + x, scaledSum(total(sums), shift));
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
