// Between a packed spectrum and the whole complex one. Values are only moved and conjugated.
#include "core/arena.hpp"
#include "transform/fourier/strip.hpp"
#include "transform/spectrum/packed_layout.hpp"
#include "transform/spectrum/polar.hpp"
#include "zubip/spectrum.h"

namespace zub::spectrum {
namespace {

using namespace fourier;

// The rebuilt row starts on a multiple of 64 bytes. rowBufferSize adds the same amount as slack,
// so pBuffer itself may have any alignment.
constexpr int rowAlignment = 64;

/// One complex pixel, with a channel in each lane.
template <int channels>
ZUB_INLINE Quad loadComplexPixel(const f32c* src) {
  // For three channels, low holds the first two complex values and high the third, read from src +
  // 2, so the load stays within the pixel. For one channel both read the same value and leave a
  // copy in the third lane, which the stores below leave out because they write just the first
  // `channels` lanes.
  const Vec<f32> low = loadFirst<std::min(2 * channels, 4)>(asFloats(src));
  const Vec<f32> high = loadFirst<2>(asFloats(src + channels - 1));
  return {_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)),
          _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))};
}

// Zips the lanes back into Re, Im order and writes exactly one pixel. rebuildRow fills a row from
// both ends, so a wider store could overwrite a neighbour that is already in place.
template <int channels>
ZUB_INLINE void storeComplexPixel(f32c* dst, Quad pixel) {
  storeFirst<std::min(2 * channels, 4)>(asFloats(dst), zipLow(pixel.re, pixel.im));
  if constexpr (channels == 3) storeFirst<2>(asFloats(dst + 2), zipHigh(pixel.re, pixel.im));
}

/// Vertical frequency `u` of the real column that starts at column.data.
template <int channels>
Quad realColumnTerm(Source<f32> column, Index height, Index u) {
  const auto at = [&](Index y) { return loadFirst<channels>(column.row(y)); };
  // Frequencies 0 and height / 2 are real and take one row each, the first and the last. Those
  // between take two rows, Re above Im. For height 6, u = 1 reads rows 1 and 2, u = 2 reads rows 3
  // and 4, and u = 3 reads row 5.
  if (u == 0) return {at(0), zeros<f32>()};
  if (2 * u == height) return {at(height - 1), zeros<f32>()};
  if (2 * u < height) return {at(2 * u - 1), at(2 * u)};
  // The upper frequencies are the lower ones conjugated: for height 6, u = 4 reads rows 3 and 4,
  // as u = 2 does, and negates Im.
  return conjugate({at(2 * (height - u) - 1), at(2 * (height - u))});
}

/// Row `u` of the whole spectrum. Its right half mirrors the left half of row -u.
template <class Layout>
void rebuildRow(Source<f32> packed, Size size, Index u, f32c* dst) {
  constexpr int channels = Layout::channels;
  const auto put = [&](Index v, Quad pixel) {
    storeComplexPixel<channels>(dst + v * channels, pixel);
  };
  put(0, realColumnTerm<channels>(packed, size.height, u));
  // An even width has a second column that mirrors itself, width / 2. It is packed like column 0,
  // in the last packed column: for width 8, packed column 7 supplies column 4.
  if (size.width % 2 == 0) {
    const Source<f32> lastColumn = packed.from((size.width - 1) * channels, 0);
    put(size.width / 2, realColumnTerm<channels>(lastColumn, size.height, u));
  }

  // Row 0 is its own mirror; height - 0 would point one row past the image.
  const f32 *const own = packed.row(u), *const mirror = packed.row(u == 0 ? 0 : size.height - u);
  Index k = 1;
  if constexpr (channels == 1) {
    // The mirrored columns run leftwards as k rises, hence the reversal. For width 10 and four
    // lanes, k = 1 copies columns 1 to 4 and fills columns 9 down to 6 from the mirror row.
    for (; k + quadLanes - 1 <= rowPairsOf(size); k += quadLanes) {
      store(asFloats(dst + k), loadVecs<2>(own + 2 * k - 1));
      storeInterleaved(asFloats(dst + size.width - k - (quadLanes - 1)),
                       conjugate(reversed(loadInterleaved(mirror + 2 * k - 1))));
    }
  }
  // Finishes the pairs that do not fill a vector, and does all of them for three channels. Pair k
  // has Re at packed pixel 2k - 1 and Im at 2k.
  for (; k <= rowPairsOf(size); ++k) {
    const auto pairOf = [&](const f32* row) {
      return Quad{loadFirst<channels>(row + (2 * k - 1) * channels),
                  loadFirst<channels>(row + 2 * k * channels)};
    };
    put(k, pairOf(own));
    put(size.width - k, conjugate(pairOf(mirror)));
  }
}

// Each output row draws on packed rows other than its own, through the real columns and the
// mirror, so dst must not overlap src.
ZubResult extend(Source<f32> src, Image<f32c> dst, Size roi) {
  if (const ZubResult status = checkConversion(roi, src, dst)) return status;
  for (Index u = 0; u < roi.height; ++u) rebuildRow<C1>(src, roi, u, dst.row(u));
  return zubOk;
}

// The reverse of rebuildRow: walkPacked visits the places of the packed image, and the three
// callbacks fetch the terms that belong there.
template <class Layout>
ZubResult pack(Source<f32c> src, Image<f32> dst, Size roi) {
  constexpr int channels = Layout::channels;
  if (const ZubResult status = checkConversion(roi, src, dst)) return status;
  const auto get = [&](Point p) {
    return loadComplexPixel<channels>(src.row(p.y) + p.x * channels);
  };
  const auto put = [&](Index x, Index y, Vec<f32> pixel) {
    storeFirst<channels>(dst.row(y) + x * channels, pixel);
  };
  // Stores Re alone, so whatever Im the source holds at such a frequency is dropped.
  const auto realTerm = [&](Point p, Point frequency) { put(p.x, p.y, get(frequency).re); };
  const auto columnPair = [&](Point p, Point frequency) {
    const Quad term = get(frequency);
    put(p.x, p.y, term.re);
    put(p.x, p.y + 1, term.im);
  };
  walkPacked(roi, realTerm, columnPair, [&](Index y) {
    // With one channel a complex row already runs Re, Im, so the pairs are one straight copy from
    // complex column 1 to packed float 1.
    if constexpr (channels == 1) {
      copyElements(asFloats(src.row(y) + 1), dst.row(y) + 1, 2 * rowPairsOf(roi));
    } else {
      // With three channels the Re and Im of each channel must be regrouped into a pixel of Re and
      // a pixel of Im: pair 1 fills floats 3 to 8 of the packed row.
      for (Index k = 1; k <= rowPairsOf(roi); ++k) {
        Strip<Layout>::store(dst.row(y) + (2 * k - 1) * channels, get({k, y}), Whole{});
      }
    }
  });
  return zubOk;
}

// Room for one complex row and the slack to align it: 100 pixels of three channels need 100 * 3 *
// 8 + 64 = 2464 bytes.
CheckedSize rowBufferSize(int channels, Index width) {
  return CheckedSize(width) * channels * bytesOf<f32c> + rowAlignment;
}

// Since the buffer holds a single row at a time, the height plays no part in the size.
ZubResult getRowBufferSize(int channels, Size roi, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (roi.width < 1) return zubErrSize;
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  return reportSize(rowBufferSize(channels, roi.width), size);
}

// Rebuilds one whole complex row at a time in the buffer and lets `operation` reduce it to real
// values. Later rows still read packed rows above them, so dst must not overwrite src.
template <class Layout>
ZubResult fromPacked(RowOperation operation, Source<f32> src, Image<f32> dst, Size roi,
                     u8* buffer) {
  if (isNull(buffer)) return zubErrNullPtr;
  if (const ZubResult status = checkConversion(roi, src, dst)) return status;
  const Index count = roi.width * Layout::channels;
  Arena arena(buffer, rowBufferSize(Layout::channels, roi.width));
  f32c* const row = arena.take<f32c>(count, rowAlignment);
  for (Index u = 0; u < roi.height; ++u) {
    rebuildRow<Layout>(src, roi, u, row);
    // The count is in complex values, not pixels, because the operation treats the channels as
    // independent elements.
    operation(row, dst.row(u), count);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::spectrum

using namespace zub;
using namespace zub::spectrum;

#define ROW_BUFFER_SIZE(name)                                                  \
  extern "C" ZubResult name(int numChannels, ZubRoiSize roiSize, int* pSize) { \
    return getRowBufferSize(numChannels, roiSize, pSize);                      \
  }

#define FROM_PACKED(name, operation, Layout)                                                  \
  extern "C" ZubResult name(const f32* pSrc, int srcStep, f32* pDst, int dstStep,             \
                            ZubRoiSize roiSize, u8* pBuffer) {                                \
    return fromPacked<Layout>(operation, {pSrc, srcStep}, {pDst, dstStep}, roiSize, pBuffer); \
  }

// The size comes between the source and the destination here, unlike in FROM_PACKED, where it
// follows both.
#define TO_PACKED(name, Layout)                                                           \
  extern "C" ZubResult name(const f32c* pSrc, int srcStep, ZubRoiSize roiSize, f32* pDst, \
                            int dstStep) {                                                \
    return pack<Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize);                       \
  }

// Both queries run the same code, so one buffer serves magnitude and phase for the same size and
// channels.
ROW_BUFFER_SIZE(zubiMagnitudePackGetBufferSize_32f)
ROW_BUFFER_SIZE(zubiPhasePackGetBufferSize_32f)
FROM_PACKED(zubiMagnitudePack_32f_C1R, ownsMagnitude_32fc, C1)
FROM_PACKED(zubiMagnitudePack_32f_C3R, ownsMagnitude_32fc, C3)
FROM_PACKED(zubiPhasePack_32f_C1R, ownsPhase_32fc, C1)
FROM_PACKED(zubiPhasePack_32f_C3R, ownsPhase_32fc, C3)
TO_PACKED(zubiCplxExtendToPack_32fc32f_C1R, C1)
TO_PACKED(zubiCplxExtendToPack_32fc32f_C3R, C3)

extern "C" ZubResult zubiPackToCplxExtend_32f32fc_C1R(const f32* pSrc, ZubRoiSize roiSize,
                                                      int srcStep, f32c* pDst, int dstStep) {
  return spectrum::extend({pSrc, srcStep}, {pDst, dstStep}, roiSize);
}
