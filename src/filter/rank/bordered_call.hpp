// What the bordered rank filters share: their arguments, their export shapes, and a copy of the
// colours of a block of pixels.
#pragma once

#include "core/view.hpp"

namespace zub::rank {

template <class T>
struct BorderedCall {
  Source<T> src;
  Image<T> dst;
  Size roi, mask;
  ZubBorderType border;
  const T* borderValue;
  u8* buffer;
};

/// Copies the colours of a block of pixels, and leaves a kept alpha as it was.
template <class T, class Layout>
void copyColours(Source<T> from, Image<T> to, Size size) {
  constexpr int channels = Layout::channels;
  for (Index y = 0; y < size.height; ++y) {
    const T* in = from.row(y);
    T* out = to.row(y);
    for (Index i = 0; i < size.width * channels; ++i) {
      if (i % channels < Layout::colours) storeElement(out + i, loadElement(in + i));
    }
  }
}

}  // namespace zub::rank

/// One channel takes its border value by value, the other layouts by pointer.
#define ZUB_RANK_BORDERED_C1(name, filter, T)                                                      \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize,  \
                            ZubRoiSize maskSize, ZubBorderType borderType, T borderValue,          \
                            uint8_t* pBuffer) {                                                    \
    return filter(                                                                                 \
        {{pSrc, srcStep}, {pDst, dstStep}, roiSize, maskSize, borderType, &borderValue, pBuffer}); \
  }

#define ZUB_RANK_BORDERED(name, filter, T)                                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubRoiSize maskSize, ZubBorderType borderType, const T* borderValue,  \
                            uint8_t* pBuffer) {                                                   \
    return filter(                                                                                \
        {{pSrc, srcStep}, {pDst, dstStep}, roiSize, maskSize, borderType, borderValue, pBuffer}); \
  }
