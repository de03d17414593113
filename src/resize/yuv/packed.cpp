// The resizes of 4:2:2 frames packed in pairs, through a record.
//
// One destination pair is four values, Y U Y V, which the linear path keeps as one float vector:
// a horizontally filtered source row is a run of such vectors, and the vertical pass blends two
// of them and narrows them to bytes in the pixels' own order.
#include <immintrin.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "resize/yuv/record422.hpp"

namespace zub::yuv {
namespace {

/// The tile's first checks, common to both resizes, up to the offset rules.
ZubResult checkResize(const void* src, const void* dst, const ZubResizeYUV422Spec* spec,
                      const void* buffer, ZubRoiPoint offset, ZubRoiSize size,
                      ZubInterpolation interpolation) {
  if (size.width == 0 || size.height == 0) return zubWarnNoOperation;
  if (size.width < 2 || size.height < 1) return zubErrSize;
  if (!src || !dst || !spec || !buffer) return zubErrNullPtr;
  const Yuv422Record& record = *recordAt(spec);
  if (record.identifier != yuv422Identifier) return zubErrSpecMismatch;
  // A record of the other method lacks the tables that this one reads.
  if (record.interpolation != interpolation) return zubErrSpecMismatch;
  return checkOffset(record, offset);
}

/// The address of source pixel (0, 0), from the pointer that addresses the tile's source offset.
const u8* sourceOrigin(const u8* src, Index step, const Yuv422Tile& tile) {
  const auto address =
      reinterpret_cast<intptr_t>(src) - Index(tile.srcY) * step - 2 * Index(tile.srcX & ~1);
  return reinterpret_cast<const u8*>(address);
}

const u8* sourceRow(const u8* origin, Index step, Index row) {
  return reinterpret_cast<const u8*>(reinterpret_cast<intptr_t>(origin) + row * step);
}

ZubResult nearest(const u8* src, Index srcStep, u8* dst, Index dstStep, ZubRoiPoint offset,
                  ZubRoiSize size, const ZubResizeYUV422Spec* spec, u8* buffer) {
  if (const ZubResult status = checkResize(src, dst, spec, buffer, offset, size, zubInterpNearest))
    return status;
  const Yuv422Record& record = *recordAt(spec);
  const Yuv422Tile tile = clipTile(record, offset, size);
  const u8* const origin = sourceOrigin(src, srcStep, tile);
  const int32_t* const luma = record.luma + tile.x;
  const int32_t* const chroma = record.chroma + tile.x / 2;
  const u8* previous = nullptr;
  for (int32_t i = 0; i < tile.height; ++i, dst += dstStep) {
    const int32_t row = record.rows[tile.y + i];
    if (i > 0 && row == record.rows[tile.y + i - 1]) {
      std::memcpy(dst, previous, size_t(tile.pairs) * 4);
    } else {
      const u8* const s = sourceRow(origin, srcStep, row);
      for (int32_t k = 0; k < tile.pairs; ++k) {
        const int32_t c = chroma[k];
        dst[4 * k] = s[luma[2 * k]];
        dst[4 * k + 1] = s[c + 1];
        dst[4 * k + 2] = s[luma[2 * k + 1]];
        dst[4 * k + 3] = s[c + 3];
      }
    }
    previous = dst;
  }
  return tileStatus(record, size);
}

u8 toByte(float v) { return u8(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); }

/// The eight bytes that one destination pair blends, Y U Y V at the first taps and then at the
/// second, as one 16-byte load from `base` and a shuffle. A pair whose taps do not fit one load
/// has a negative mask and is gathered byte by byte.
struct PairGather {
  int32_t base;
  u8 mask[8];
};

/// What the linear path needs of the tile: its tables, and how far its taps may reach.
struct LinearTile {
  const Yuv422Record* record;
  Yuv422Tile tile;
  const u8* origin;
  Index srcStep;
  bool replicate;  ///< clamp every tap to the image; otherwise read the margin in memory
  int32_t lastColumn, lastPair, lastRow;
  PairGather* gathers;
};

/// The byte offsets within a source row of the taps of tile pair q, in the order of PairGather.
void pairTaps(const LinearTile& lt, int32_t q, int32_t taps[8]) {
  const Yuv422Record& record = *lt.record;
  for (int half = 0; half < 2; ++half) {
    int32_t a = record.luma[lt.tile.x + 2 * q + half] / 2, b = a + 1;
    if (lt.replicate) {
      a = std::clamp(a, 0, lt.lastColumn);
      b = std::clamp(b, 0, lt.lastColumn);
    }
    taps[2 * half] = 2 * a;
    taps[4 + 2 * half] = 2 * b;
  }
  int32_t a = record.chroma[lt.tile.x / 2 + q] / 4, b = a + 1;
  if (lt.replicate) {
    a = std::clamp(a, 0, lt.lastPair);
    b = std::clamp(b, 0, lt.lastPair);
  } else if (b > lt.lastPair && (record.srcWidth & 1)) {
    // The half pair at the end of an odd row has no V of its own.
    b = lt.lastPair;
  }
  taps[1] = 4 * a + 1;
  taps[3] = 4 * a + 3;
  taps[5] = 4 * b + 1;
  taps[7] = 4 * b + 3;
}

/// One load and shuffle a pair where the taps allow it. The loads stay within the bytes that the
/// tile's own taps span, which the caller vouches for in either border mode.
void planGathers(LinearTile& lt, PairGather* gathers) {
  constexpr int32_t load = 16;
  int32_t taps[8];
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (int32_t q = 0; q < lt.tile.pairs; ++q) {
    pairTaps(lt, q, taps);
    low = std::min(low, *std::min_element(taps, taps + 8));
    high = std::max(high, *std::max_element(taps, taps + 8));
  }
  for (int32_t q = 0; q < lt.tile.pairs; ++q) {
    pairTaps(lt, q, taps);
    const bool wide = high + 1 - low >= load;
    const int32_t first = *std::min_element(taps, taps + 8);
    const int32_t base = wide ? std::clamp(first, low, high + 1 - load) : low;
    PairGather& g = gathers[q];
    g.base = base;
    const bool fits = wide && *std::max_element(taps, taps + 8) - base < load;
    for (int k = 0; k < 8; ++k) g.mask[k] = fits ? u8(taps[k] - base) : 0x80;
  }
  lt.gathers = gathers;
}

/// Row s of the source filtered horizontally into one Y U Y V vector per destination pair, each
/// value (b - a) * f + a.
void filterRow(const LinearTile& lt, Index s, float* out) {
  const Yuv422Record& record = *lt.record;
  const u8* const row = sourceRow(lt.origin, lt.srcStep, s);
  const float* const lumaFractions = record.lumaFractions + lt.tile.x;
  const float* const chromaFractions = record.chromaFractions + lt.tile.x / 2;
  for (int32_t q = 0; q < lt.tile.pairs; ++q) {
    const PairGather& g = lt.gathers[q];
    __m128i bytes;
    if (g.mask[0] != 0x80) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + g.base));
      bytes = _mm_shuffle_epi8(v, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(g.mask)));
    } else {
      int32_t taps[8];
      pairTaps(lt, q, taps);
      alignas(16) u8 gathered[16] = {};
      for (int k = 0; k < 8; ++k) gathered[k] = row[taps[k]];
      bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(gathered));
    }
    const __m128 a = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(bytes));
    const __m128 b = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_srli_si128(bytes, 4)));
    const __m128 luma =
        _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lumaFractions + 2 * q)));
    const __m128 f = _mm_unpacklo_ps(luma, _mm_set1_ps(chromaFractions[q]));
    _mm_store_ps(out + 4 * q, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, a), f), a));
  }
}

/// Two filtered rows, kept by source row index so that a row is filtered once a call.
class RowCache {
 public:
  RowCache(const LinearTile& lt, float* first, float* second) : lt_(lt), rows_{first, second} {}

  /// The filtered row s, keeping the row `keep` if it is held.
  const float* get(Index s, Index keep) {
    for (int slot = 0; slot < 2; ++slot) {
      if (held_[slot] == s) return rows_[slot];
    }
    const int slot = held_[0] == keep ? 1 : 0;
    filterRow(lt_, s, rows_[slot]);
    held_[slot] = s;
    return rows_[slot];
  }

 private:
  static constexpr Index none = -2;
  const LinearTile& lt_;
  float* rows_[2];
  Index held_[2] = {none, none};
};

/// (lower - upper) * fy + upper for each value of `pairs` pairs, rounded in the caller's mode and
/// saturated to bytes.
void blendRows(const float* upper, const float* lower, float fy, int32_t pairs, u8* dst) {
  const __m128 f = _mm_set1_ps(fy);
  auto blend = [&](int32_t q) {
    const __m128 a = _mm_load_ps(upper + 4 * q), b = _mm_load_ps(lower + 4 * q);
    return _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(b, a), f), a));
  };
  int32_t q = 0;
  for (; q + 4 <= pairs; q += 4) {
    const __m128i low = _mm_packs_epi32(blend(q), blend(q + 1));
    const __m128i high = _mm_packs_epi32(blend(q + 2), blend(q + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * q), _mm_packus_epi16(low, high));
  }
  for (; q < pairs; ++q) {
    const __m128i v = blend(q);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, v), v));
    std::memcpy(dst + 4 * q, &bytes, 4);
  }
}

/// The luma columns [first, end) of a middle row, each between two source columns inside the
/// image, blended in the order of the edge path: the upper row first, then the lower one's offset
/// from it.
void blendEdgeLuma(const LinearTile& lt, Index s, float fy, int32_t first, int32_t end, u8* dst) {
  const u8* const upper = sourceRow(lt.origin, lt.srcStep, s);
  const u8* const lower = sourceRow(lt.origin, lt.srcStep, s + 1);
  if (s < 0 || s + 1 > lt.lastRow) return;
  for (int32_t c = first; c < end; ++c) {
    const int32_t e = lt.record->luma[lt.tile.x + c];
    if (e < 0 || e / 2 + 1 > lt.lastColumn) continue;
    const float fx = lt.record->lumaFractions[lt.tile.x + c];
    const float a0 = upper[e], b0 = upper[e + 2], a1 = lower[e], b1 = lower[e + 2];
    const float u = (b0 - a0) * fx + a0;
    dst[2 * c] = toByte(((a1 - u) + (b1 - a1) * fx) * fy + u);
  }
}

ZubResult linear(const u8* src, Index srcStep, u8* dst, Index dstStep, ZubRoiPoint offset,
                 ZubRoiSize size, ZubBorderType border, const ZubResizeYUV422Spec* spec,
                 u8* buffer) {
  if (const ZubResult status = checkResize(src, dst, spec, buffer, offset, size, zubInterpLinear))
    return status;
  if (border < 0 || border > 255 || (border != zubBorderReplicate && border != zubBorderInMem))
    return zubErrBorder;
  const Yuv422Record& record = *recordAt(spec);
  LinearTile lt{&record,
                clipTile(record, offset, size),
                nullptr,
                srcStep,
                border == zubBorderReplicate,
                record.srcWidth - 1,
                record.srcWidth / 2 - 1,
                record.srcHeight - 1,
                nullptr};
  const Yuv422Tile& tile = lt.tile;
  lt.origin = sourceOrigin(src, srcStep, tile);
  if (tile.pairs == 0) return tileStatus(record, size);

  // Two filtered rows of four floats a pair, 16-byte aligned, then the gathers.
  const auto base = (reinterpret_cast<uintptr_t>(buffer) + 15) & ~uintptr_t(15);
  float* const first = reinterpret_cast<float*>(base);
  planGathers(lt, reinterpret_cast<PairGather*>(first + 8 * Index(tile.pairs)));
  RowCache cache(lt, first, first + 4 * Index(tile.pairs));

  // The luma columns whose taps reach past the image only through their pair's chroma: there the
  // edge path blends in its own order.
  const int32_t even = 2 * tile.pairs;
  const int32_t right = record.dstWidth - tile.x - even;
  auto band = [&](int32_t count, int32_t distance, int32_t length) {
    return std::clamp(count - distance, 0, length);
  };
  const int32_t top = band(record.top, tile.y, tile.height);
  const int32_t bottom = band(record.bottom, record.dstHeight - tile.y - tile.height, tile.height);
  const int32_t lumaLeft = band(record.left, tile.x, even);
  const int32_t chromaLeft = band(2 * record.left, tile.x, even);
  const int32_t lumaRight = band(record.right, right, even);
  const int32_t chromaRight = band(2 * record.right, right, even);

  for (int32_t i = 0; i < tile.height; ++i, dst += dstStep) {
    const Index s = record.rows[tile.y + i];
    const float fy = record.rowFractions[tile.y + i];
    Index upper = s, lower = s + 1;
    if (lt.replicate) {
      upper = std::clamp<Index>(upper, 0, lt.lastRow);
      lower = std::clamp<Index>(lower, 0, lt.lastRow);
    }
    const float* const a = cache.get(upper, lower);
    const float* const b = cache.get(lower, upper);
    blendRows(a, b, fy, tile.pairs, dst);
    if (lt.replicate && i >= top && i < tile.height - bottom) {
      blendEdgeLuma(lt, s, fy, lumaLeft, chromaLeft, dst);
      blendEdgeLuma(lt, s, fy, even - chromaRight, even - lumaRight, dst);
    }
  }
  return tileStatus(record, size);
}

}  // namespace
}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                    int dstStep, ZubRoiPoint dstOffset,
                                                    ZubRoiSize dstSize,
                                                    const ZubResizeYUV422Spec* pSpec,
                                                    uint8_t* pBuffer) {
  return nearest(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, pSpec, pBuffer);
}

extern "C" ZubResult zubiResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                   int dstStep, ZubRoiPoint dstOffset,
                                                   ZubRoiSize dstSize, ZubBorderType border,
                                                   const uint8_t* pBorderValue,
                                                   const ZubResizeYUV422Spec* pSpec,
                                                   uint8_t* pBuffer) {
  (void)pBorderValue;
  return linear(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}
