// The DCT of whole images: the line transform along every row, then down every column, each column
// gathered into a contiguous vector first. An 8x8 image takes the block kernels instead.
#include <algorithm>
#include <cstring>

#include "core/arena.hpp"
#include "core/checks.hpp"
#include "core/simd.hpp"
#include "transform/dct/block_float.hpp"
#include "transform/dct/line.hpp"
#include "zubip/dct.h"

namespace zub::dct {
namespace {

// The identifier separates a forward specification from an inverse one. transform compares it with
// its own direction, so a specification built for the other direction, or one whose init stopped
// after clearing the record, is refused.
constexpr u32 imageIdentifier(Direction direction) {
  return direction == Direction::forward ? 33 : 34;
}

// In bytes. The record, the line specifications behind it and the start of the work area lie on
// multiples of this, whatever address the caller passes.
constexpr Index alignment = 64;
/// The record's own slot, and the slack for aligning it.
constexpr Index recordAndSlack = 2 * alignment;
// A packed row is 8 floats of 4 bytes, 32 bytes; the block kernels need all 64 floats contiguous,
// so any other step forces a copy.
constexpr Index blockSide = 8, blockFloats = 64, blockRowBytes = 32;
// The work size is blockWork plus 64 bytes of alignment slack: 1024 + 64 = 1088. The specification
// is the record's slot and its slack, 2 * 64 = 128, since a block needs no line specification.
constexpr Index blockSpecSize = 128, blockInitSize = 0, blockWorkSize = 1088;
// Four channels of 64 floats at 4 bytes each: 4 * 64 * 4 = 1024.
constexpr Index blockWork = 1024;
/// Columns gathered at a time; the work buffer holds as many vectors.
constexpr Index gatheredColumns = 8;

// The record at the first aligned address in the caller's specification memory. Both line pointers
// stay null for an 8x8 image, and colSpec also stays null for a square one, where the row
// specification serves the columns too. The pointers are absolute, so a bytewise copy of the
// record still refers to the original line specifications.
struct ImageSpec {
  u32 id;
  s32 width, height;
  u32 reserved0;
  s32 workSize;
  u32 reserved1;
  u32 is8x8;
  const LineSpec *rowSpec, *colSpec;
};
// The row's line specification starts one alignment unit after the record, so a larger record
// would overlap it.
static_assert(sizeof(ImageSpec) <= alignment);

bool is8x8(Size size) { return size.width == blockSide && size.height == blockSide; }

// usedWork is what the passes need from an aligned start; work adds the rounding and slack that
// the caller must allocate.
struct ImageSizes {
  LineSizes row, column;
  CheckedSize spec, init, work, usedWork;
};

CheckedSize a64(CheckedSize size) { return size.roundedUp(alignment); }

/// The line sizes of the rows and then, unless the image is square, of the columns. For Init
/// (`initBuffer` given), a length that needs an initialisation buffer fails without one as soon as
/// its sizes are known, before the next length is asked.
ZubResult lineSizesOf(Size roi, ImageSizes& sizes, const u8* const* initBuffer = nullptr) {
  // initBuffer is a pointer to the caller's pointer so that two cases stay apart: no outer pointer
  // means a size query, where a missing buffer is no error, while an outer pointer to null means
  // that Init was given none.
  const auto ask = [&](Index length, LineSizes& line) -> ZubResult {
    if (const ZubResult status = ownsDCTGetSize_32f(length, line); status != zubOk) return status;
    return initBuffer && *initBuffer == nullptr && line.init.value() > 0 ? zubErrNullPtr : zubOk;
  };
  if (const ZubResult status = ask(roi.width, sizes.row); status != zubOk) return status;
  // A square image keeps this copy, which lets sumSizes read the column sizes without a special
  // case for the work buffer.
  sizes.column = sizes.row;
  return roi.width == roi.height ? zubOk : ask(roi.height, sizes.column);
}

void sumSizes(Size roi, ImageSizes& sizes) {
  const bool square = roi.width == roi.height;
  // Follows the layout that init builds: record, row specification, column specification. With
  // line specifications of 200 and 100 bytes this gives 256 + 128 + 128 = 512.
  sizes.spec =
      a64(sizes.row.spec) + (square ? CheckedSize(0) : a64(sizes.column.spec)) + recordAndSlack;
  // The row and column initialisations run one after the other on the same buffer, so the larger
  // need covers both.
  const CheckedSize init = square ? sizes.row.init : max(sizes.row.init, sizes.column.init);
  // A need of zero stays zero, without slack, so that the caller sees that no buffer is required.
  sizes.init = init.fits() && init.value() == 0 ? CheckedSize(0) : a64(init) + alignment;
  // Ahead of the line transform's own work area, the row pass keeps up to four channels of width
  // floats, 16 bytes per pixel, and the column pass eight vectors of height floats, 32 bytes per
  // row. The passes do not run together, so the maximum suffices. For 640 x 480 these parts are
  // 10240 and 15360 bytes.
  sizes.usedWork = max(sizes.row.work + CheckedSize(16) * roi.width,
                       sizes.column.work + CheckedSize(32) * roi.height);
  sizes.work = a64(sizes.usedWork) + alignment;
}

bool fitsInt(const ImageSizes& s) {
  return s.spec.fits<int>() && s.init.fits<int>() && s.work.fits<int>();
}

// The three results are written after the last check, so a failure leaves the caller's values
// untouched.
ZubResult getSize(Size roi, int* specSize, int* initSize, int* bufSize) {
  if (anyNull(specSize, initSize, bufSize)) return zubErrNullPtr;
  if (roi.width < 1 || roi.height < 1) return zubErrSize;
  ImageSizes sizes;
  if (is8x8(roi)) {
    sizes.spec = blockSpecSize;
    sizes.init = blockInitSize;
    sizes.work = blockWorkSize;
  } else if (const ZubResult status = lineSizesOf(roi, sizes); status != zubOk) {
    return status;
  } else {
    sumSizes(roi, sizes);
  }
  // The public interface reports sizes as int, so a larger one is an error and not a truncated
  // number.
  if (!fitsInt(sizes)) return zubErrTooBig;
  *specSize = int(sizes.spec.value());
  *initSize = int(sizes.init.value());
  *bufSize = int(sizes.work.value());
  return zubOk;
}

/// The record is cleared first, and its identifier written only when every line specification is
/// complete.
ZubResult init(Direction direction, ZubDCT2DSpec* pSpec, Size roi, u8* pMemInit) {
  if (isNull(pSpec)) return zubErrNullPtr;
  if (roi.width < 1 || roi.height < 1) return zubErrSize;
  ImageSpec* const spec =
      reinterpret_cast<ImageSpec*>(alignUp(reinterpret_cast<u8*>(pSpec), alignment));
  // Clearing removes the identifier of an earlier use of this memory, so a failure from here on
  // leaves a record that transform rejects. It also sets the null line pointers that transform
  // relies on for square images.
  std::memset(spec, 0, sizeof *spec);
  spec->width = s32(roi.width);
  spec->height = s32(roi.height);
  spec->reserved1 = 1;
  // The block kernels need no tables from here, so pMemInit is not examined and may be null.
  if (is8x8(roi)) {
    spec->is8x8 = 1;
    spec->workSize = s32(blockWork);
  } else {
    ImageSizes sizes;
    if (const ZubResult status = lineSizesOf(roi, sizes, &pMemInit); status != zubOk) return status;
    sumSizes(roi, sizes);
    if (!fitsInt(sizes)) return zubErrTooBig;
    // The record is aligned, so one alignment unit further is aligned too.
    u8* const rowMemory = reinterpret_cast<u8*>(spec) + alignment;
    if (const ZubResult status =
            ownsDCTInit_32f(direction, &spec->rowSpec, roi.width, 0, rowMemory, pMemInit);
        status != zubOk)
      return status;
    // Without this step colSpec stays null, which transform takes as the sign to reuse the row
    // specification.
    if (roi.width != roi.height) {
      // Must agree with the sum in sumSizes. With a row specification of 200 bytes the column's
      // begins 64 + 256 = 320 bytes after the record.
      u8* const columnMemory = rowMemory + roundUp(sizes.row.spec.value(), alignment);
      if (const ZubResult status =
              ownsDCTInit_32f(direction, &spec->colSpec, roi.height, 0, columnMemory, pMemInit);
          status != zubOk)
        return status;
    }
    spec->workSize = s32(sizes.usedWork.value());
  }
  // Written last, since this value is what makes the record acceptable to transform.
  spec->id = imageIdentifier(direction);
  return zubOk;
}

// The operations.

void owniDCT8x8_32f(Direction direction, const f32* src, f32* dst) {
  (direction == Direction::forward ? owniDCT8x8Fwd_32f_C1 : owniDCT8x8Inv_32f_C1)(src, dst);
}

/// Channel c of pixels 0 .. count - 1 of a row, and back.
void gatherChannel(const f32* row, Index stride, int c, Index count, f32* vector) {
  for (Index x = 0; x < count; ++x) vector[x] = loadElement(row + x * stride + c);
}
// Writes one float per pixel and leaves the others alone; with three channels at stride 4, the
// fourth float of each destination pixel keeps its value.
void scatterChannel(const f32* vector, Index count, f32* row, Index stride, int c) {
  for (Index x = 0; x < count; ++x) storeElement(row + x * stride + c, vector[x]);
}

// Copies just the sides whose rows are not packed. If both need it, the kernel runs in place on
// work, which its contract permits.
void blockOfOneChannel(Direction direction, const f32* src, Index srcStep, f32* dst, Index dstStep,
                       f32* work) {
  if (srcStep == blockRowBytes && dstStep == blockRowBytes) {
    owniDCT8x8_32f(direction, src, dst);
    return;
  }
  const f32* in = src;
  if (srcStep != blockRowBytes) {
    for (Index y = 0; y < blockSide; ++y)
      std::memcpy(work + blockSide * y, advanceBytes(src, y * srcStep), blockRowBytes);
    in = work;
  }
  // A packed destination receives the result directly, even when the source had to be copied.
  f32* const out = dstStep == blockRowBytes ? dst : work;
  owniDCT8x8_32f(direction, in, out);
  if (out == work) {
    for (Index y = 0; y < blockSide; ++y)
      std::memcpy(advanceBytes(dst, y * dstStep), work + blockSide * y, blockRowBytes);
  }
}

// Every channel is gathered and transformed in its own plane before the first write to dst, so the
// source may overlap the destination.
void blockOfChannels(Direction direction, int channels, Index stride, const f32* src, Index srcStep,
                     f32* dst, Index dstStep, f32* planes) {
  for (int c = 0; c < channels; ++c) {
    for (Index y = 0; y < blockSide; ++y)
      gatherChannel(advanceBytes(src, y * srcStep), stride, c, blockSide,
                    planes + c * blockFloats + blockSide * y);
    owniDCT8x8_32f(direction, planes + c * blockFloats, planes + c * blockFloats);
  }
  for (int c = 0; c < channels; ++c) {
    for (Index y = 0; y < blockSide; ++y)
      scatterChannel(planes + c * blockFloats + blockSide * y, blockSide,
                     advanceBytes(dst, y * dstStep), stride, c);
  }
}

/// Eight adjacent columns of a one-channel image into eight vectors of `height`, or back: four rows
/// at a time go through 4x4 transposes.
template <bool gather>
void moveEightColumns(f32* image, Index step, Index height, f32* vectors) {
  Index y = 0;
  // For a height of 10, rows 0 to 7 go through the transposes and rows 8 and 9 through the scalar
  // loop below.
  for (; y + 4 <= height; y += 4) {
    // Half 0 covers columns 0 to 3 and half 1 columns 4 to 7.
    for (int half = 0; half < 2; ++half) {
      Vecs<f32, 4> square;
      if constexpr (gather) {
        for (int i = 0; i < 4; ++i)
          square[i] = load(advanceBytes(image, (y + i) * step) + 4 * half);
        // After the transpose, square[k] holds rows y to y + 3 of column 4 * half + k, contiguous
        // as the vector needs them. For half 1, k 2 and y 4 it lands at vectors + 6 * height + 4.
        square = transposed<f32>(square);
        for (int k = 0; k < 4; ++k) store(vectors + (4 * half + k) * height + y, square[k]);
      } else {
        for (int k = 0; k < 4; ++k) square[k] = load(vectors + (4 * half + k) * height + y);
        // A transpose is its own inverse, so the same step turns columns back into rows.
        square = transposed<f32>(square);
        for (int i = 0; i < 4; ++i)
          store(advanceBytes(image, (y + i) * step) + 4 * half, square[i]);
      }
    }
  }
  for (; y < height; ++y) {
    f32* const row = advanceBytes(image, y * step);
    for (Index k = 0; k < 8; ++k) {
      if constexpr (gather)
        vectors[k * height + y] = loadElement(row + k);
      else
        storeElement(row + k, vectors[k * height + y]);
    }
  }
}

/// Columns x0 .. x0 + count - 1 of one channel, transformed in place.
void transformColumns(const LineSpec& column, f32* image, Index step, Index stride, int c, Index x0,
                      Index count, Index height, f32* vectors) {
  // The line transform's work follows room for all eight vectors, even if count is smaller, which
  // matches the 32 bytes per row in sumSizes.
  f32* const work = vectors + gatheredColumns * height;
  // The fast path loads eight adjacent floats per row, so it needs a single channel at stride 1
  // and a full group; otherwise it would mix in other channels or run past the row's end.
  const bool eight = stride == 1 && count == gatheredColumns;
  if (eight) {
    moveEightColumns<true>(image + x0, step, height, vectors);
  } else {
    // Walks the image row by row, handling the few columns of the group together, instead of
    // crossing all rows once per column.
    for (Index y = 0; y < height; ++y) {
      const f32* row = advanceBytes(image, y * step) + x0 * stride + c;
      for (Index k = 0; k < count; ++k) vectors[k * height + y] = loadElement(row + k * stride);
    }
  }
  for (Index k = 0; k < count; ++k) {
    ownsDCTRun_32f(column, vectors + k * height, vectors + k * height, reinterpret_cast<u8*>(work));
  }
  if (eight) {
    moveEightColumns<false>(image + x0, step, height, vectors);
    return;
  }
  for (Index y = 0; y < height; ++y) {
    f32* row = advanceBytes(image, y * step) + x0 * stride + c;
    for (Index k = 0; k < count; ++k) storeElement(row + k * stride, vectors[k * height + y]);
  }
}

// channels counts the transformed floats and stride the floats per pixel; they differ in the AC4
// forms, 3 and 4. buffersFirst decides whether a null pBuffer is reported before the identifier,
// image pointers and steps are checked, or after them.
template <Direction direction, int channels, int stride, bool buffersFirst>
ZubResult transform(const f32* pSrc, int srcStep, f32* pDst, int dstStep, const ZubDCT2DSpec* pSpec,
                    u8* pBuffer) {
  if (isNull(pSpec)) return zubErrNullPtr;
  if (buffersFirst && isNull(pBuffer)) return zubErrNullPtr;
  // Must round up just as init did, so the specification has to stay at the address where it was
  // initialised.
  const ImageSpec& spec =
      *reinterpret_cast<const ImageSpec*>(alignUp(reinterpret_cast<const u8*>(pSpec), alignment));
  if (spec.id != imageIdentifier(direction)) return zubErrSpecMismatch;
  if (anyNull(pSrc, pDst)) return zubErrNullPtr;
  if (srcStep < 1 || dstStep < 1) return zubErrStep;
  if (isNull(pBuffer)) return zubErrNullPtr;

  // Uses up the slack that getSize added; the areas below are counted from this aligned start.
  f32* const work = reinterpret_cast<f32*>(alignUp(pBuffer, alignment));
  if (spec.is8x8) {
    if constexpr (channels == 1)
      blockOfOneChannel(direction, pSrc, srcStep, pDst, dstStep, work);
    else
      blockOfChannels(direction, channels, stride, pSrc, srcStep, pDst, dstStep, work);
    return zubOk;
  }
  const Index width = spec.width, height = spec.height;
  const LineSpec& row = *spec.rowSpec;
  // A null colSpec means width equals height, so one line specification fits both passes.
  const LineSpec& column = spec.colSpec ? *spec.colSpec : row;
  for (Index y = 0; y < height; ++y) {
    const f32* const in = advanceBytes(pSrc, y * srcStep);
    f32* const out = advanceBytes(pDst, y * dstStep);
    if constexpr (channels == 1) {
      ownsDCTRun_32f(row, in, out, reinterpret_cast<u8*>(work));
    } else {
      // The whole source row is read before the destination row is written.
      for (int c = 0; c < channels; ++c) gatherChannel(in, stride, c, width, work + c * width);
      for (int c = 0; c < channels; ++c) {
        // The line transform's work starts behind the gathered channels; four of them take 16 *
        // width bytes, the most that sumSizes allows for.
        ownsDCTRun_32f(row, work + c * width, work + c * width,
                       reinterpret_cast<u8*>(work + channels * width));
      }
      for (int c = 0; c < channels; ++c) scatterChannel(work + c * width, width, out, stride, c);
    }
  }
  // A single row has nothing to combine down its columns, so the row pass gives the final result.
  if (height == 1) return zubOk;
  for (int c = 0; c < channels; ++c) {
    // A width of 20 gives groups at 0, 8 and 16, the last with 4 columns. The pass works in place
    // on pDst, which holds the finished row pass by now.
    for (Index x = 0; x < width; x += gatheredColumns) {
      transformColumns(column, pDst, dstStep, stride, c, x, std::min(gatheredColumns, width - x),
                       height, work);
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::dct

using namespace zub;
using namespace zub::dct;

extern "C" ZubResult zubiDCTFwdGetSize_32f(ZubRoiSize roiSize, int* pSpecSize, int* pInitSize,
                                           int* pBufSize) {
  return getSize({roiSize.width, roiSize.height}, pSpecSize, pInitSize, pBufSize);
}

// Sizes do not depend on the direction, so both queries share getSize.
extern "C" ZubResult zubiDCTInvGetSize_32f(ZubRoiSize roiSize, int* pSpecSize, int* pInitSize,
                                           int* pBufSize) {
  return getSize({roiSize.width, roiSize.height}, pSpecSize, pInitSize, pBufSize);
}

extern "C" ZubResult zubiDCTFwdInit_32f(ZubDCT2DSpec* pSpec, ZubRoiSize roiSize,
                                        uint8_t* pMemInit) {
  return init(Direction::forward, pSpec, {roiSize.width, roiSize.height}, pMemInit);
}

extern "C" ZubResult zubiDCTInvInit_32f(ZubDCT2DSpec* pSpec, ZubRoiSize roiSize,
                                        uint8_t* pMemInit) {
  return init(Direction::inverse, pSpec, {roiSize.width, roiSize.height}, pMemInit);
}

// Each use defines one exported function that fixes the template arguments, so channel count and
// stride are compile-time constants in the loops.
#define ZUB_DCT_IMAGE(name, direction, channels, stride, buffersFirst)                        \
  extern "C" ZubResult name(const float* pSrc, int srcStep, float* pDst, int dstStep,         \
                            const ZubDCT2DSpec* pSpec, uint8_t* pBuffer) {                    \
    return transform<direction, channels, stride, buffersFirst>(pSrc, srcStep, pDst, dstStep, \
                                                                pSpec, pBuffer);              \
  }

ZUB_DCT_IMAGE(zubiDCTFwd_32f_C1R, Direction::forward, 1, 1, false)
ZUB_DCT_IMAGE(zubiDCTFwd_32f_C3R, Direction::forward, 3, 3, false)
ZUB_DCT_IMAGE(zubiDCTFwd_32f_C4R, Direction::forward, 4, 4, false)
ZUB_DCT_IMAGE(zubiDCTFwd_32f_AC4R, Direction::forward, 3, 4, false)
ZUB_DCT_IMAGE(zubiDCTInv_32f_C1R, Direction::inverse, 1, 1, false)
ZUB_DCT_IMAGE(zubiDCTInv_32f_C3R, Direction::inverse, 3, 3, false)
ZUB_DCT_IMAGE(zubiDCTInv_32f_C4R, Direction::inverse, 4, 4, true)
ZUB_DCT_IMAGE(zubiDCTInv_32f_AC4R, Direction::inverse, 3, 4, true)
