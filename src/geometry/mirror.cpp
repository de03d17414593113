/*
 * Mirrors images about the horizontal axis, the vertical one, both, or a diagonal. The two-image
 * exports go through mirror(), which sends single-channel images with a diagonal axis to a
 * transposition and everything else to flip(). flip() exchanges pixels in pairs when source and
 * destination are the same image, and otherwise copies or reverses rows into a destination that it
 * may view upside down. The in-place exports call flip() directly. Elements travel as raw bits,
 * since no value is ever computed.
 */
#include "border/pixel_runs.hpp"
#include "core/checks.hpp"
#include "frame/copy.hpp"
#include "geometry/transpose.hpp"
#include "zubip/geometry.h"

namespace zub {
namespace {

/// Exchanges two runs that do not overlap.
template <class Pixel>
void owniSwapRows(u8* a, u8* b, Index count) {
  for (; count >= Pixel::groupPixels; count -= Pixel::groupPixels) {
    // Both groups are loaded before either is stored, or the second store would put back b's own
    // pixels.
    const auto fromA = Pixel::loadGroup(a), fromB = Pixel::loadGroup(b);
    Pixel::storeGroup(a, fromB);
    Pixel::storeGroup(b, fromA);
    a += sizeof fromA;
    b += sizeof fromB;
  }
  // Fewer pixels than a group remain, and go one by one.
  for (Index x = 0; x < count; ++x) Pixel::swap(a + x * Pixel::bytes, b + x * Pixel::bytes);
}

/// Exchanges the pixels from `front` on with those from `end` back.
template <class Pixel>
void owniRowRevSwap(u8* front, u8* end, Index count) {
  // `end` points past the last pixel, so it steps back before the load. Each group changes sides
  // and is reversed within itself. Within a single row, `count` must not exceed half the width, or
  // the runs would meet and undo the exchange.
  for (; count >= Pixel::groupPixels; count -= Pixel::groupPixels) {
    end -= sizeof(typename Pixel::Group);
    const auto fromFront = Pixel::loadGroup(front), fromBack = Pixel::loadGroup(end);
    Pixel::storeGroup(front, Pixel::reversed(fromBack));
    Pixel::storeGroup(end, Pixel::reversed(fromFront));
    front += sizeof fromFront;
  }
  for (Index x = 0; x < count; ++x) {
    // `end` stays put here, so pixel x from the back starts x + 1 pixels before it.
    Pixel::swap(front + x * Pixel::bytes, end - (x + 1) * Pixel::bytes);
  }
}

template <class Pixel>
[[gnu::flatten]] void owniMirrorRowRev(Source<u8> src, Image<u8> dst, Size roi) {
  for (Index y = 0; y < roi.height; ++y) reverseRun<Pixel>(src.row(y), dst.row(y), roi.width);
}

template <class Pixel>
void flipInPlace(Image<u8> image, Size roi, ZubMirrorAxis axis) {
  const Index rowBytes = roi.width * Pixel::bytes;
  // About the vertical axis no row changes place, so there are no pairs and the last loop takes
  // all rows.
  const Index pairs = axis == zubAxisVertical ? 0 : roi.height / 2;
  for (Index y = 0; y < pairs; ++y) {
    u8 *const upper = image.row(y), *const lower = image.row(roi.height - 1 - y);
    // About the horizontal axis the rows are exchanged as they are. About both, the upper row is
    // also exchanged back to front with the lower, over the full width.
    if (axis == zubAxisHorizontal)
      owniSwapRows<Pixel>(upper, lower, roi.width);
    else
      owniRowRevSwap<Pixel>(upper, lower + rowBytes, roi.width);
  }
  // With an odd height the middle row is its own mirror image here.
  if (axis == zubAxisHorizontal) return;
  // About both axes this leaves only the middle row of an odd height: five rows make two pairs,
  // and row 2 remains. Four rows leave none.
  for (Index y = pairs; y < roi.height - pairs; ++y) {
    // Half the width is enough, as each exchange places two pixels. The middle pixel of an odd
    // width stays.
    owniRowRevSwap<Pixel>(image.row(y), image.row(y) + rowBytes, roi.width / 2);
  }
}

/// Whether a row of one image shares a byte with a row of the other. Widths are in bytes. Steps are
/// positive, so the rows are two sorted lists, and one that ends before the other's next is done.
bool owniImagesOverlap(Source<u8> a, Size aSize, Source<u8> b, Size bSize) {
  // Compared as integers, because C++ does not define the order of pointers into separate arrays.
  auto aRow = reinterpret_cast<std::uintptr_t>(a.data);
  auto bRow = reinterpret_cast<std::uintptr_t>(b.data);
  while (aSize.height > 0 && bSize.height > 0) {
    // Rows that only touch are apart. Two regions side by side in one buffer, at bytes 0 to 39 and
    // 50 to 89 of a step of 100, pass by turns and never meet.
    if (aRow + aSize.width <= bRow) {
      aRow += a.step;
      --aSize.height;
    } else if (bRow + bSize.width <= aRow) {
      bRow += b.step;
      --bSize.height;
    } else {
      return true;
    }
  }
  // One image has run out of rows, so the rest of the other has nothing to meet.
  return false;
}

/// `roi` is the destination's size.
template <class T>
ZubResult mirrorDiagonally(Source<T> src, Image<T> dst, Size roi, ZubMirrorAxis axis) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  // Must come before the overlap test, which relies on positive steps.
  if (anyStepBelow(1, src, dst) || anyStepMisaligned(src, dst)) return zubErrStep;
  if (isEmpty(roi)) return zubErrSize;
  // A diagonal exchanges the sides: a destination 200 wide and 100 high needs a source 100 wide
  // and 200 high.
  const Size srcSize = {roi.height, roi.width};
  // Transposing into shared bytes would overwrite pixels not yet read, so even a square image
  // cannot be its own destination here.
  if (owniImagesOverlap(asBytes(src), {srcSize.width * bytesOf<T>, srcSize.height}, asBytes(dst),
                        {roi.width * bytesOf<T>, roi.height})) {
    return zubErrMode;
  }
  // The other diagonal is a transposition with both images seen upside down. The rows 1 2 and 3 4
  // become 4 2 and 3 1.
  if (axis == zubAxisDiagonal)
    transposePixels(src, dst, srcSize);
  else
    transposePixels(src.upsideDown(srcSize.height), dst.upsideDown(roi.height), srcSize);
  return zubOk;
}

/// About the horizontal axis, the vertical one, or both.
template <class T, class Layout>
ZubResult flip(Source<T> src, Image<T> dst, Size roi, ZubMirrorAxis axis) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (axis < zubAxisHorizontal || axis > zubAxisBoth) return zubErrMirrorAxis;

  using Pixel = RawPixelOf<T, Layout>;
  // The same start and the same step mean one image, where a plain row copy would lose pixels
  // before they are read.
  if (src.data == dst.data && src.step == dst.step) {
    flipInPlace<Pixel>(asBytes(dst), roi, axis);
    return zubOk;
  }
  // Viewed upside down, the destination takes source row 0 as its last row. The horizontal axis
  // then needs only a copy, and both axes need the reversal of each row as well.
  if (axis != zubAxisVertical) dst = dst.upsideDown(roi.height);
  if (axis == zubAxisHorizontal) return copyPixels<Layout>(src, dst, roi);
  owniMirrorRowRev<Pixel>(asBytes(src), asBytes(dst), roi);
  return zubOk;
}

template <class T, class Layout>
ZubResult mirror(Source<T> src, Image<T> dst, Size roi, ZubMirrorAxis axis) {
  // Decided at compile time, so the transposition is instantiated for single-channel layouts only.
  // With other layouts a diagonal axis reaches the axis check in flip().
  if constexpr (Layout::channels == 1) {
    if (axis == zubAxisDiagonal || axis == zubAxisAntiDiagonal) {
      return mirrorDiagonally(src, dst, roi, axis);
    }
  }
  return flip<T, Layout>(src, dst, roi, axis);
}

}  // namespace
}  // namespace zub

using namespace zub;

// Bits<T> lets element types of one size, such as s32 and f32, share the code.
#define ZUB_MIRROR(name, T, Layout)                                                               \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubMirrorAxis axis) {                                                 \
    return mirror<Bits<T>, Layout>(asBits(Source<T>{pSrc, srcStep}),                              \
                                   asBits(Image<T>{pDst, dstStep}), roiSize, axis);               \
  }

// Passing the same view twice is what makes flip() take its in-place branch.
#define ZUB_MIRROR_IN_PLACE(name, T, Layout)                                                      \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, ZubRoiSize roiSize, ZubMirrorAxis axis) { \
    const auto image = asBits(Image<T>{pSrcDst, srcDstStep});                                     \
    return flip<Bits<T>, Layout>(image, image, roiSize, axis);                                    \
  }

ZUB_MIRROR(zubiMirror_8u_C1R, u8, C1)
ZUB_MIRROR(zubiMirror_8u_C3R, u8, C3)
ZUB_MIRROR(zubiMirror_8u_C4R, u8, C4)
ZUB_MIRROR(zubiMirror_8u_AC4R, u8, AC4)
ZUB_MIRROR_IN_PLACE(zubiMirror_8u_C1IR, u8, C1)
ZUB_MIRROR_IN_PLACE(zubiMirror_8u_C3IR, u8, C3)
ZUB_MIRROR_IN_PLACE(zubiMirror_8u_C4IR, u8, C4)
ZUB_MIRROR_IN_PLACE(zubiMirror_8u_AC4IR, u8, AC4)

ZUB_MIRROR(zubiMirror_16u_C1R, u16, C1)
ZUB_MIRROR(zubiMirror_16u_C3R, u16, C3)
ZUB_MIRROR(zubiMirror_16u_C4R, u16, C4)
ZUB_MIRROR(zubiMirror_16u_AC4R, u16, AC4)
ZUB_MIRROR_IN_PLACE(zubiMirror_16u_C1IR, u16, C1)
ZUB_MIRROR_IN_PLACE(zubiMirror_16u_C3IR, u16, C3)
ZUB_MIRROR_IN_PLACE(zubiMirror_16u_C4IR, u16, C4)
ZUB_MIRROR_IN_PLACE(zubiMirror_16u_AC4IR, u16, AC4)

ZUB_MIRROR(zubiMirror_16s_C1R, s16, C1)
ZUB_MIRROR(zubiMirror_16s_C3R, s16, C3)
ZUB_MIRROR(zubiMirror_16s_C4R, s16, C4)
ZUB_MIRROR(zubiMirror_16s_AC4R, s16, AC4)
ZUB_MIRROR_IN_PLACE(zubiMirror_16s_C1IR, s16, C1)
ZUB_MIRROR_IN_PLACE(zubiMirror_16s_C3IR, s16, C3)
ZUB_MIRROR_IN_PLACE(zubiMirror_16s_C4IR, s16, C4)
ZUB_MIRROR_IN_PLACE(zubiMirror_16s_AC4IR, s16, AC4)

ZUB_MIRROR(zubiMirror_32s_C1R, s32, C1)
ZUB_MIRROR(zubiMirror_32s_C3R, s32, C3)
ZUB_MIRROR(zubiMirror_32s_C4R, s32, C4)
ZUB_MIRROR(zubiMirror_32s_AC4R, s32, AC4)
ZUB_MIRROR_IN_PLACE(zubiMirror_32s_C1IR, s32, C1)
ZUB_MIRROR_IN_PLACE(zubiMirror_32s_C3IR, s32, C3)
ZUB_MIRROR_IN_PLACE(zubiMirror_32s_C4IR, s32, C4)
ZUB_MIRROR_IN_PLACE(zubiMirror_32s_AC4IR, s32, AC4)

ZUB_MIRROR(zubiMirror_32f_C1R, f32, C1)
ZUB_MIRROR(zubiMirror_32f_C3R, f32, C3)
ZUB_MIRROR(zubiMirror_32f_C4R, f32, C4)
ZUB_MIRROR(zubiMirror_32f_AC4R, f32, AC4)
ZUB_MIRROR_IN_PLACE(zubiMirror_32f_C1IR, f32, C1)
ZUB_MIRROR_IN_PLACE(zubiMirror_32f_C3IR, f32, C3)
ZUB_MIRROR_IN_PLACE(zubiMirror_32f_C4IR, f32, C4)
ZUB_MIRROR_IN_PLACE(zubiMirror_32f_AC4IR, f32, AC4)
