// Sums of absolute differences of a template at every valid position of a source.
#include <cmath>
#include <cstdlib>

#include "core/checks.hpp"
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
  for (Index y = 0; y < out.height; ++y) {
    D* row = dst.row(y);
    for (Index x = 0; x < out.width; ++x) {
      if constexpr (isFloat<T>) {
        f32 sum = 0.0f;
        for (Index j = 0; j < tplSize.height; ++j) {
          const T* s = src.row(y + j) + x;
          const T* t = tpl.row(j);
          for (Index i = 0; i < tplSize.width; ++i) sum += std::fabs(s[i] - t[i]);
        }
        row[x] = sum;
      } else {
        u64 sum = 0;
        for (Index j = 0; j < tplSize.height; ++j) {
          const T* s = src.row(y + j) + x;
          const T* t = tpl.row(j);
          u32 part = 0;  // a row of at most 2^16 terms of at most 65535
          for (Index i0 = 0; i0 < tplSize.width; i0 += 65536) {
            const Index end = std::min(tplSize.width, i0 + 65536);
            part = 0;
            for (Index i = i0; i < end; ++i) part += u32(std::abs(s32(s[i]) - s32(t[i])));
            sum += part;
          }
        }
        row[x] = scaledSum(sum, shift);
      }
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::matching

extern "C" ZubResult zubiSADGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                          ZubDataType dataType, int numChannels,
                                          ZubAlgType algType, int* pBufferSize) {
  if (pBufferSize == nullptr) return zubErrNullPtr;
  if (zub::isEmpty(srcRoiSize) || zub::isEmpty(tplRoiSize)) return zubErrSize;
  if (dataType != zubType8u && dataType != zubType16u && dataType != zubType16s &&
      dataType != zubType32f)
    return zubErrDataType;
  if (numChannels != 1 || algType != zubAlgShapeValid) return zubErrMode;
  *pBufferSize = 0;
  return zubOk;
}

#define ZUB_SAD_SFS(name, T)                                                                   \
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
  return zub::matching::sad<float, float>({pSrc, srcStep}, srcRoiSize, {pTpl, tplStep},
                                          tplRoiSize, {pDst, dstStep}, algType, 0);
}
