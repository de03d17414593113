// The analysis and the synthesis, strip by strip, so that work rows stay short whatever the width.
#include <algorithm>

#include "core/checks.hpp"
#include "transform/wavelet/filters.hpp"
#include "transform/wavelet/record.hpp"
#include "zubip/wavelet.h"

namespace zub::wavelet {
namespace {

/// Subband columns in a strip.
constexpr Index stripWidth = 256;

/// floor(a / 2) for either sign.
constexpr Index halfDown(Index a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }

// The id is compared before the filter pointers, so a header of the other direction or layout is
// refused whatever its remaining fields hold.
bool isValid(const Header& header, Direction direction, int channels) {
  return header.id == identifierOf(direction, channels) && !anyNull(header.low, header.high);
}

struct Band {
  const f32* data;
  Index step;
};

struct OutBand {
  f32* data;
  Index step;
};

/// The column filter of `f` over the source rows of output row j, from column -border.
template <int channels>
ColumnTaps analysisColumns(const Band& src, const Filter& f, Index j, Index border) {
  // Tap t meets source row 2j + anchor - t, so the walk starts at the topmost row with the last
  // tap and steps back through the taps. With length 4 and anchor 1, output row j reads source
  // rows 2j - 2 to 2j + 1. Nothing is clamped at the image edge: the caller must supply readable
  // pixels around the region.
  const f32* const first =
      advanceBytes(src.data, (2 * j - f.leftExtent()) * src.step) - border * channels;
  return {first, src.step, f.taps + f.length - 1, -1, f.length};
}

// For each output row the two column filters fill one work row each, and four row filters then
// turn those into one row of every subband. The next j overwrites the work rows.
template <int channels>
void forwardStrip(const Header& header, u8* buffer, Index secondRow, Band src, OutBand dst[4],
                  Index ws, Index h) {
  const Filter &low = *header.low, &high = *header.high;
  // The wider reach of the two filters sets the range for both, so the work rows share one origin.
  // Two filters of length 4 and anchor 1 over 256 columns give left 2, right 0 and 514 pixels: the
  // last output reads source columns 508 to 511.
  const Index left = std::max(low.leftExtent(), high.leftExtent());
  const Index right = std::max(low.anchor, high.anchor) - 1;
  const Index pixels = left + 2 * ws + right;
  f32* const rows[2] = {reinterpret_cast<f32*>(buffer), reinterpret_cast<f32*>(buffer + secondRow)};
  for (Index j = 0; j < h; ++j) {
    constexpr bool split = channels == 1;
    owniWTColFilterBoth_32f(analysisColumns<channels>(src, low, j, left),
                            analysisColumns<channels>(src, high, j, left), rows[0], rows[1],
                            pixels * channels, split);
    // Bands 1 and 3 come from the low-pass columns, 2 and 4 from the high-pass ones.
    for (int band = 0; band < 4; ++band) {
      const Filter& alongRows = band < 2 ? low : high;
      f32* const out = advanceBytes(dst[band].data, j * dst[band].step);
      const f32* const row = rows[band % 2];
      if constexpr (split) {
        // With one channel the work row is split: even-numbered samples first, the odd ones from
        // (pixels + 1) / 2 on, rounded up because an odd count has one more even sample. The
        // position left + anchor is where tap 0 falls for the first output.
        owniWTFwdRow_32f(row, row + (pixels + 1) / 2, left + alongRows.anchor, alongRows.taps,
                         alongRows.length, out, ws);
      } else {
        owniWTFwdRow_32f_C3(row + (left + alongRows.anchor) * channels, alongRows.taps,
                            alongRows.length, out, ws);
      }
    }
  }
}

template <int channels>
ZubResult forward(const f32* pSrc, int srcStep, f32* const dstData[4], const int dstSteps[4],
                  ZubRoiSize roi, const u8* pSpec, u8* pBuffer) {
  if (anyNull(pSpec, pBuffer)) return zubErrNullPtr;
  // One channel reports a null image pointer before looking at the specification, three channels
  // only after the identifier check. The order decides which status a call with both errors gets.
  if (channels == 1 && (anyNull(pSrc, dstData[0], dstData[1], dstData[2], dstData[3])))
    return zubErrNullPtr;
  const Header header = Header::at(pSpec);
  if (!isValid(header, Direction::forward, channels)) return zubErrSpecMismatch;
  if (anyNull(pSrc, dstData[0], dstData[1], dstData[2], dstData[3])) return zubErrNullPtr;
  if (roi.height < 1 || roi.width < 1) return zubErrSize;
  if (srcStep < 1 || std::any_of(dstSteps, dstSteps + 4, [](int s) { return s < 1; }))
    return zubErrStep;
  const Index secondRow =
      secondRowOffset(Direction::forward, channels, *header.low, *header.high).value();
  // c0 counts subband columns, so the source moves on by twice as many pixels. A width of 600
  // gives strips of 256, 256 and 88, whose sources start at pixels 0, 512 and 1024.
  for (Index c0 = 0; c0 < roi.width; c0 += stripWidth) {
    OutBand dst[4];
    for (int b = 0; b < 4; ++b) dst[b] = {dstData[b] + c0 * channels, dstSteps[b]};
    forwardStrip<channels>(header, pBuffer, secondRow, {pSrc + 2 * c0 * channels, srcStep}, dst,
                           std::min(stripWidth, roi.width - c0), roi.height);
  }
  return zubOk;
}

/// The column synthesis of `f` over a band for output row r, from column -border.
template <int channels>
ColumnTaps synthesisColumns(const Band& band, const Filter& f, Index r, Index border) {
  // Output row r meets subband row i through tap r + anchor - 2i.
  const Index last = halfDown(r + f.anchor), first = -halfDown(f.length - 1 - r - f.anchor);
  // Rounding down matters once r passes the filter's end. For length 4, anchor 1 and r = 5, first
  // is -halfDown(-3) = 2 and last is 3, which meet taps 2 and 0; truncation would make first 1 and
  // start at tap 4, past the end.
  const f32* const top = advanceBytes(band.data, first * band.step) - border * channels;
  return {top, band.step, f.taps + (r + f.anchor - 2 * first), -2, last - first + 1};
}

// Makes one output row at a time, so each pair of bands needs only a single work row. It serves
// filters whose reach is too long for pairedInverseStrip.
template <int channels>
void inverseStrip(const Header& header, u8* buffer, Index secondRow, const Band src[4], OutBand dst,
                  Index ws, Index h) {
  const Filter &low = *header.low, &high = *header.high;
  f32* const rows[2] = {reinterpret_cast<f32*>(buffer), reinterpret_cast<f32*>(buffer + secondRow)};
  for (Index r = 0; r < 2 * h; ++r) {
    f32* const out = advanceBytes(dst.data, r * dst.step);
    // Bands 1 and 2 are synthesised along the rows with the low-pass filter, 3 and 4 with the
    // high-pass one; bands 1 and 3 down the columns with the low-pass filter.
    RowSynthesis synthesis[2];
    for (int pair = 0; pair < 2; ++pair) {
      const Filter& alongRows = pair == 0 ? low : high;
      // The extra columns are for the row filter that follows, so the border comes from alongRows
      // and not from the column filters. Length 4 and anchor 1 need one on either side.
      const Index border = alongRows.lag(), pixels = border + ws + alongRows.lead();
      owniWTColFilterSum_32f(synthesisColumns<channels>(src[2 * pair], low, r, border),
                             synthesisColumns<channels>(src[2 * pair + 1], high, r, border),
                             rows[pair], pixels * channels);
      synthesis[pair] = {rows[pair] + border * channels, alongRows.taps, alongRows.length,
                         alongRows.anchor};
    }
    owniWTInvRows_32f<channels>(synthesis[0], synthesis[1], out, ws);
  }
}

/// The subband columns of a strip whose two output rows of a subband row are made together: the
/// work rows of both then lie side by side in the room of one, which holds `stripWidth` columns
/// and the reach of its filter. 0 where the reach leaves no room.
Index pairedStripWidth(const Filter& low, const Filter& high) {
  // Two rows of w + reach must fit where one of stripWidth + reach does, so w is at most
  // (stripWidth - reach) / 2. A reach of 2 gives 127, and 2 * (127 + 2) = 258 = 256 + 2. A reach
  // of 255 or more gives 0.
  const Index reach = std::max(low.lag() + low.lead(), high.lag() + high.lead());
  return std::max<Index>(stripWidth - reach, 0) / 2;
}

/// As inverseStrip, but each subband row is loaded once for both output rows that it reaches.
template <int channels>
void pairedInverseStrip(const Header& header, u8* buffer, Index secondRow, const Band src[4],
                        OutBand dst, Index ws, Index h) {
  const Filter &low = *header.low, &high = *header.high;
  f32* const areas[2] = {reinterpret_cast<f32*>(buffer),
                         reinterpret_cast<f32*>(buffer + secondRow)};
  for (Index j = 0; j < h; ++j) {
    RowSynthesis even[2], odd[2];
    for (int pair = 0; pair < 2; ++pair) {
      const Filter& alongRows = pair == 0 ? low : high;
      const Index border = alongRows.lag(), pixels = border + ws + alongRows.lead();
      f32* const rowEven = areas[pair];
      // The odd row starts right after the even one, borders included, which fits only while ws
      // stays within pairedStripWidth.
      f32* const rowOdd = rowEven + pixels * channels;
      // For length 4 and anchor 1 the even output row takes subband rows j - 1 and j with taps 3
      // and 1, the odd one rows j and j + 1 with taps 2 and 0, so row j serves both.
      const ColumnTaps evenTaps[2] = {
          synthesisColumns<channels>(src[2 * pair], low, 2 * j, border),
          synthesisColumns<channels>(src[2 * pair + 1], high, 2 * j, border)};
      const ColumnTaps oddTaps[2] = {
          synthesisColumns<channels>(src[2 * pair], low, 2 * j + 1, border),
          synthesisColumns<channels>(src[2 * pair + 1], high, 2 * j + 1, border)};
      owniWTColFilterSumPhases_32f(evenTaps, oddTaps, rowEven, rowOdd, pixels * channels);
      even[pair] = {rowEven + border * channels, alongRows.taps, alongRows.length,
                    alongRows.anchor};
      odd[pair] = {rowOdd + border * channels, alongRows.taps, alongRows.length, alongRows.anchor};
    }
    owniWTInvRows_32f<channels>(even[0], even[1], advanceBytes(dst.data, 2 * j * dst.step), ws);
    owniWTInvRows_32f<channels>(odd[0], odd[1], advanceBytes(dst.data, (2 * j + 1) * dst.step), ws);
  }
}

template <int channels>
ZubResult inverse(const f32* const srcData[4], const int srcSteps[4], ZubRoiSize roi, f32* pDst,
                  int dstStep, const u8* pSpec, u8* pBuffer) {
  if (anyNull(pSpec, pBuffer)) return zubErrNullPtr;
  const Header header = Header::at(pSpec);
  if (!isValid(header, Direction::inverse, channels)) return zubErrSpecMismatch;
  // For either layout the image pointers are checked after the identifier, unlike in the
  // one-channel analysis.
  if (anyNull(pDst, srcData[0], srcData[1], srcData[2], srcData[3])) return zubErrNullPtr;
  if (roi.height < 1 || roi.width < 1) return zubErrSize;
  if (std::any_of(srcSteps, srcSteps + 4, [](int s) { return s < 1; }) || dstStep < 1)
    return zubErrStep;
  const Index secondRow =
      secondRowOffset(Direction::inverse, channels, *header.low, *header.high).value();
  // Strips are independent, so their width does not change the values.
  const Index paired = pairedStripWidth(*header.low, *header.high);
  // Without room for pairs the width returns to the full strip, and the loop below must then call
  // inverseStrip.
  const Index width = paired > 0 ? paired : stripWidth;
  for (Index c0 = 0; c0 < roi.width; c0 += width) {
    Band src[4];
    for (int b = 0; b < 4; ++b) src[b] = {srcData[b] + c0 * channels, srcSteps[b]};
    const OutBand dst = {pDst + 2 * c0 * channels, dstStep};
    const Index ws = std::min(width, roi.width - c0);
    if (paired > 0)
      pairedInverseStrip<channels>(header, pBuffer, secondRow, src, dst, ws, roi.height);
    else
      inverseStrip<channels>(header, pBuffer, secondRow, src, dst, ws, roi.height);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::wavelet

using namespace zub;
using namespace zub::wavelet;

// Gathers the numbered destinations into arrays, so pDst1 becomes band 0, and fixes the channel
// count at compile time.
#define ZUB_WT_FORWARD(name, channels)                                                            \
  extern "C" ZubResult name(const float* pSrc, int srcStep, float* pDst1, int dst1Step,           \
                            float* pDst2, int dst2Step, float* pDst3, int dst3Step, float* pDst4, \
                            int dst4Step, ZubRoiSize roiSize, const uint8_t* pSpec,               \
                            uint8_t* pBuffer) {                                                   \
    f32* const dst[4] = {pDst1, pDst2, pDst3, pDst4};                                             \
    const int steps[4] = {dst1Step, dst2Step, dst3Step, dst4Step};                                \
    return forward<channels>(pSrc, srcStep, dst, steps, roiSize, pSpec, pBuffer);                 \
  }

ZUB_WT_FORWARD(zubiWTFwd_32f_C1R, 1)
ZUB_WT_FORWARD(zubiWTFwd_32f_C3R, 3)

#define ZUB_WT_INVERSE(name, channels)                                                          \
  extern "C" ZubResult name(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, \
                            const float* pSrc3, int src3Step, const float* pSrc4, int src4Step, \
                            ZubRoiSize roiSize, float* pDst, int dstStep, const uint8_t* pSpec, \
                            uint8_t* pBuffer) {                                                 \
    const f32* const src[4] = {pSrc1, pSrc2, pSrc3, pSrc4};                                     \
    const int steps[4] = {src1Step, src2Step, src3Step, src4Step};                              \
    return inverse<channels>(src, steps, roiSize, pDst, dstStep, pSpec, pBuffer);               \
  }

ZUB_WT_INVERSE(zubiWTInv_32f_C1R, 1)
ZUB_WT_INVERSE(zubiWTInv_32f_C3R, 3)
