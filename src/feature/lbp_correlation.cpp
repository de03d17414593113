// The number of bits in which two images of codes differ, over a 5x5 window.
#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "feature/replicated.hpp"
#include "zubip/feature.h"

namespace zub::lbp {
namespace {

constexpr int radius = 2, window = 2 * radius + 1;

/// Rows are taken in pieces of this many pixels, so that their counts need only stack memory.
constexpr Index pieceWidth = 256;

template <class T>
struct DifferingBits {
  Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    const auto bitsOfNibble = vecOf<u8>(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const auto count = [&](Vec<u16> nibbles) {
      return shuffleBytes(bitsOfNibble, bitCast<u8>(nibbles) & splat<u8>(0x0F));
    };
    const Vec<u16> different = bitCast<u16>(a ^ b);
    const Vec<u8> inBytes = count(different) + count(different >> 4);
    if constexpr (isOneOf<T, u8>)
      return inBytes;
    else
      return _mm_maddubs_epi16(inBytes, splat<s8>(1));
  }
};

/// The counts of a whole window fit the type of the codes.
struct Sum {
  template <class... Terms>
  auto operator()(Terms... terms) const {
    return (terms + ...);
  }
};

/// Goes down one piece of the columns, so that each row's bits are counted once.
template <class T>
void correlatePiece(const Replicated<T>& src, const Replicated<T>& reference, Index shift,
                    Image<T> dst, Index x, Index width) {
  const Index span = width + 2 * radius;
  T counts[window][pieceWidth + 2 * radius], scratch[2][pieceWidth + 2 * radius];
  for (Index y = -radius; y < src.size.height + radius; ++y) {
    mapRow(span, counts[(y + radius) % window], DifferingBits<T>{},
           src.run(x - radius, y, span, scratch[0]),
           reference.run(x - radius + shift, y, span, scratch[1]));
    if (y < radius) continue;
    T* const columns = scratch[0];
    mapRow(span, columns, Sum{}, counts[0], counts[1], counts[2], counts[3], counts[4]);
    mapRow(width, dst.row(y - radius) + x, Sum{}, columns, columns + 1, columns + 2, columns + 3,
           columns + 4);
  }
}

template <class T>
ZubResult owniLBPImageHorizCorr(Source<T> src, Source<T> reference, Image<T> dst, Size roi,
                                Index shift, ZubBorderType border) {
  if (anyNull(src, reference, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  shift = std::clamp(shift, -roi.width, roi.width);
  for (Index x = 0; x < roi.width; x += pieceWidth) {
    correlatePiece<T>({src, roi, border}, {reference, roi, border}, shift, dst, x,
                      std::min(pieceWidth, roi.width - x));
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::lbp

using namespace zub;

#define ZUB_LBP_CORRELATION(name, T)                                                            \
  extern "C" ZubResult name(const T* pSrc, int srcStep, const T* pRef, int refStep, T* pDst,    \
                            int dstStep, ZubRoiSize roiSize, int shift, ZubBorderType border) { \
    return lbp::owniLBPImageHorizCorr<T>({pSrc, srcStep}, {pRef, refStep}, {pDst, dstStep},     \
                                         roiSize, shift, border);                               \
  }

ZUB_LBP_CORRELATION(zubiLBPImageHorizCorr_8u_C1R, u8)
ZUB_LBP_CORRELATION(zubiLBPImageHorizCorr_16u_C1R, u16)
