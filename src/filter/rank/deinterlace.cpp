// The vertical-temporal deinterlacing filter: even rows are kept, odd rows are rebuilt.
#include <cstring>

#include "core/checks.hpp"
#include "filter/rank/extremum.hpp"
#include "zubip/rank.h"

namespace zub::rank {
namespace {

/// The seven rows around an odd row, from three above to three below.
using Around = const u8* [7];

/// Eight pixels of a rebuilt row in 16-bit lanes. The weighted sum lies in -8 * 255 + 8 to
/// 24 * 255 + 8, and the high-pass term t in -8 * 255 to 8 * 255.
ZUB_INLINE __m128i rebuilt(const __m128i (&s)[7], __m128i threshold) {
  const __m128i above = s[2], below = s[4];
  const __m128i t =
      _mm_sub_epi16(_mm_slli_epi16(s[3], 3), _mm_slli_epi16(_mm_add_epi16(s[1], s[5]), 2));
  const __m128i nearest = _mm_mullo_epi16(_mm_add_epi16(above, below), _mm_set1_epi16(7));
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_add_epi16(s[0], s[6]), nearest),
                                    _mm_add_epi16(t, _mm_set1_epi16(8)));
  const __m128i value = _mm_srai_epi16(sum, 4);
  const __m128i held =
      _mm_max_epi16(_mm_min_epi16(above, below), _mm_min_epi16(value, _mm_max_epi16(above, below)));
  const __m128i isQuiet = _mm_cmpgt_epi16(threshold, _mm_abs_epi16(t));
  return _mm_blendv_epi8(value, held, isQuiet);
}

void rebuildRow(const Around& rows, u8* dst, Index width, u16 threshold) {
  // |t| is at most 2040, so any larger threshold holds every pixel.
  const __m128i limit = _mm_set1_epi16(short(std::min<int>(threshold, 2041)));
  const auto compute = [&](Index i, auto count) __attribute__((always_inline)) {
    __m128i low[7], high[7];
    for (int r = 0; r < 7; ++r) {
      const __m128i bytes = load(rows[r] + i, count);
      low[r] = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
      high[r] = _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
    }
    return Vec<u8>(_mm_packus_epi16(rebuilt(low, limit), rebuilt(high, limit)));
  };
  const auto put = [&](Index i, Vec<u8> v, auto count) { store(dst + i, v, count); };
  forEachBlock<u8>(width, compute, put);
}

ZubResult deinterlace(Source<u8> src, Image<u8> dst, Size roi, u16 threshold) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  const Index width = roi.width, height = roi.height;
  if (width < 1 || height % 2 != 0 || height < 8) return zubErrSize;

  // A row beyond the frame stands for the nearest row of its parity inside it.
  const auto row = [&](Index y) {
    if (y < 0) y += 2;
    if (y >= height) y = height - 2 + (y - height) % 2;
    return src.row(y);
  };
  for (Index y = 0; y < height; y += 2) std::memcpy(dst.row(y), src.row(y), size_t(width));
  for (Index y = 1; y < height; y += 2) {
    const Around rows = {row(y - 3), row(y - 2), row(y - 1), row(y),
                         row(y + 1), row(y + 2), row(y + 3)};
    rebuildRow(rows, dst.row(y), width, threshold);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::rank

using namespace zub;
using namespace zub::rank;

extern "C" ZubResult zubiDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int srcStep,
                                                      uint8_t* pDst, int dstStep,
                                                      uint16_t threshold, ZubRoiSize roiSize) {
  return deinterlace({pSrc, srcStep}, {pDst, dstStep}, roiSize, threshold);
}
