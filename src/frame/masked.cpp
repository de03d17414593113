// Copies and fills of the pixels that a mask selects.
#include "core/checks.hpp"
#include "core/export.hpp"
#include "core/pattern.hpp"
#include "core/rows.hpp"
#include "zubip/copy.h"
#include "zubip/set.h"

namespace zub {
namespace {

/// Writes the first `written` bytes of each selected pixel. Sixteen pixels fill `pixelBytes`
/// vectors; newBytes(offset, vector, count) gives what the one at that byte offset is to hold.
/// A group that selects nothing is skipped, unless its pixels are single bytes: then the one blend
/// costs less than the test, which a noisy mask mispredicts.
template <int pixelBytes, int written, class NewBytes>
ZUB_INLINE void blendRow(Index width, u8* dst, const u8* mask, NewBytes newBytes) {
  // A group is sixteen pixels, since each has one mask byte. The last group of a row may be
  // shorter, and `pixels` then holds what is left.
  forEachGroup<vectorBytes>(width, [&](Index x, auto pixels) {
    // Every non-zero mask byte selects its pixel, so 1 counts as much as 255.
    const Vec<u8> selected = notEqual(load(mask + x, pixels), zeros<u8>());
    // This return leaves only the lambda, so the row goes on with its next group.
    if (pixelBytes > 1 && !anySet(selected)) return;
    // Widens the mask from one byte for each pixel to one for each byte. With pixelBytes 4 and
    // written 3, bytes 0 to 7 take mask lanes 0, 0, 0, none, 1, 1, 1, none, so the fourth byte of
    // a pixel is never selected.
    const auto selectedBytes = rearrange<pixelBytes>(Vecs<u8, 1>{selected}, [](int at) {
      return at % pixelBytes < written ? at / pixelBytes : noLane;
    });
    unrolled<pixelBytes>([&](int i) {
      const Index at = x * pixelBytes + i * vectorBytes;
      // In a short group the later vectors have nothing left: five pixels of three bytes give the
      // counts 15, -1 and -17.
      const auto count = pixels * pixelBytes - i * vectorBytes;
      // The store covers the unselected bytes too, and gives them the value just loaded from
      // `dst`.
      store(dst + at, select(selectedBytes[i], newBytes(at, i, count), load(dst + at, count)),
            count);
    });
  });
}

// Works on bytes, so element types of one size share an instantiation: u16 and s16 with C3 both
// use <6, 6>.
template <int pixelBytes, int written>
void owniCopyMasked(Source<u8> src, Image<u8> dst, Size roi, Source<u8> mask) {
  const auto copyRow = [](Index width, const u8* from, u8* to, const u8* maskRow) {
    blendRow<pixelBytes, written>(
        width, to, maskRow, [=](Index at, int, auto count) { return load(from + at, count); });
  };
  // The width stays in pixels. Each operand has its own stride, so the mask moves one byte while
  // the images move `pixelBytes`.
  forEachRow(roi, copyRow, Pixels{src, pixelBytes}, Pixels{dst, pixelBytes}, Pixels{mask, 1});
}

// Like owniCopyMasked(), but the new bytes come from a pattern that is loaded once for the whole
// region.
template <int pixelBytes, int written>
void owniSetMasked(const u8* pattern, Image<u8> dst, Size roi, Source<u8> mask) {
  const auto period = loadVecs<patternVectors>(pattern);
  const auto fillRow = [&](Index width, u8* to, const u8* maskRow) {
    // Each group starts on a whole pixel, so vector i has the same place in the pixel in every
    // group, and the pattern can start again from i = 0.
    blendRow<pixelBytes, written>(width, to, maskRow,
                                  [&](Index, int i, auto) { return period[i % patternVectors]; });
  };
  forEachRow(roi, fillRow, Pixels{dst, pixelBytes}, Pixels{mask, 1});
}

template <class T, class Layout>
ZubResult copyMasked(Source<T> src, Image<T> dst, Size roi, Source<u8> mask) {
  if (anyNull(src, dst, mask)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The first argument is the size of a pixel, the second the part that may change. For u16 with
  // AC4 they are 8 and 6, which leaves the alpha as it was.
  owniCopyMasked<Layout::channels * bytesOf<T>, Layout::colours * bytesOf<T>>(
      asBytes(src), asBytes(dst), roi, mask);
  return zubOk;
}

template <class T, class Layout>
ZubResult setMasked(const T* values, Image<T> dst, Size roi, Source<u8> mask) {
  if (anyNull(values, dst, mask)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The pattern is built and used in one expression, so a temporary Pattern lives until the fill
  // returns. Its bytes must not be kept for longer.
  owniSetMasked<Layout::channels * bytesOf<T>, Layout::colours * bytesOf<T>>(
      patternOf<Layout>(values).bytes(), asBytes(dst), roi, mask);
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

#define ZUB_COPY_MASKED(name, T, Layout)                                                          \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const u8* pMask, int maskStep) {                                      \
    return copyMasked<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, {pMask, maskStep});   \
  }

// valuesOf() gives setMasked() the pointer it takes, whatever parameter type ZUB_VALUE chooses for
// the layout.
#define ZUB_SET_MASKED(name, T, Layout)                                                           \
  extern "C" ZubResult name(ZUB_VALUE(T, Layout) value, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const u8* pMask, int maskStep) {                                      \
    return setMasked<T, Layout>(valuesOf(value), {pDst, dstStep}, roiSize, {pMask, maskStep});    \
  }

ZUB_COPY_MASKED(zubiCopy_8u_C1MR, u8, C1)
ZUB_COPY_MASKED(zubiCopy_8u_C3MR, u8, C3)
ZUB_COPY_MASKED(zubiCopy_8u_C4MR, u8, C4)
ZUB_COPY_MASKED(zubiCopy_8u_AC4MR, u8, AC4)
ZUB_COPY_MASKED(zubiCopy_16u_C1MR, u16, C1)
ZUB_COPY_MASKED(zubiCopy_16u_C3MR, u16, C3)
ZUB_COPY_MASKED(zubiCopy_16u_C4MR, u16, C4)
ZUB_COPY_MASKED(zubiCopy_16u_AC4MR, u16, AC4)
ZUB_COPY_MASKED(zubiCopy_16s_C1MR, s16, C1)
ZUB_COPY_MASKED(zubiCopy_16s_C3MR, s16, C3)
ZUB_COPY_MASKED(zubiCopy_16s_C4MR, s16, C4)
ZUB_COPY_MASKED(zubiCopy_16s_AC4MR, s16, AC4)
ZUB_COPY_MASKED(zubiCopy_32s_C1MR, s32, C1)
ZUB_COPY_MASKED(zubiCopy_32s_C3MR, s32, C3)
ZUB_COPY_MASKED(zubiCopy_32s_C4MR, s32, C4)
ZUB_COPY_MASKED(zubiCopy_32s_AC4MR, s32, AC4)
ZUB_COPY_MASKED(zubiCopy_32f_C1MR, f32, C1)
ZUB_COPY_MASKED(zubiCopy_32f_C3MR, f32, C3)
ZUB_COPY_MASKED(zubiCopy_32f_C4MR, f32, C4)
ZUB_COPY_MASKED(zubiCopy_32f_AC4MR, f32, AC4)

ZUB_SET_MASKED(zubiSet_8u_C1MR, u8, C1)
ZUB_SET_MASKED(zubiSet_8u_C3MR, u8, C3)
ZUB_SET_MASKED(zubiSet_8u_C4MR, u8, C4)
ZUB_SET_MASKED(zubiSet_8u_AC4MR, u8, AC4)
ZUB_SET_MASKED(zubiSet_16u_C1MR, u16, C1)
ZUB_SET_MASKED(zubiSet_16u_C3MR, u16, C3)
ZUB_SET_MASKED(zubiSet_16u_C4MR, u16, C4)
ZUB_SET_MASKED(zubiSet_16u_AC4MR, u16, AC4)
ZUB_SET_MASKED(zubiSet_16s_C1MR, s16, C1)
ZUB_SET_MASKED(zubiSet_16s_C3MR, s16, C3)
ZUB_SET_MASKED(zubiSet_16s_C4MR, s16, C4)
ZUB_SET_MASKED(zubiSet_16s_AC4MR, s16, AC4)
ZUB_SET_MASKED(zubiSet_32s_C1MR, s32, C1)
ZUB_SET_MASKED(zubiSet_32s_C3MR, s32, C3)
ZUB_SET_MASKED(zubiSet_32s_C4MR, s32, C4)
ZUB_SET_MASKED(zubiSet_32s_AC4MR, s32, AC4)
ZUB_SET_MASKED(zubiSet_32f_C1MR, f32, C1)
ZUB_SET_MASKED(zubiSet_32f_C3MR, f32, C3)
ZUB_SET_MASKED(zubiSet_32f_C4MR, f32, C4)
ZUB_SET_MASKED(zubiSet_32f_AC4MR, f32, AC4)
