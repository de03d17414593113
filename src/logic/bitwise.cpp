/*
 * Combines two images, or an image and one constant per channel, bit by bit with AND, OR or XOR,
 * and inverts images by XOR with ones. Each export names a thin function that fixes the operation
 * and passes on to combineImages or combineWithConstant. These check the arguments first and then
 * hand the operation to mapPixels, which applies it over the rows. Two images without alpha to
 * keep are handled as plain bytes, while constants and alpha need the real layout.
 */
#include "arith/checks.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "zubip/logic.h"

namespace zub::logic {
namespace {

// Each bit of a result depends only on the bits at its place, so any lane type serves.

struct And {
  static constexpr bool streams = true;

  // T is the lane type mapPixels works in, which is not always the image's own: combineImages
  // passes u16 and s32 images as u8 unless alpha is kept.
  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    // A bit survives only where both have it, so 0xCC & 0xAA gives 0x88. As a constant, ones keep
    // a channel as it is and zeros clear it.
    return a & b;
  }
};

// Holds no state, like And and Xor, so a fresh object can be made for every call.
struct Or {
  static constexpr bool streams = true;

  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    // A bit is set where either has it, so 0xCC | 0xAA gives 0xEE. As a constant, zero keeps a
    // channel as it is.
    return a | b;
  }
};

// Serves the XOR exports and, through xorConstant, the inversion as well.
struct Xor {
  static constexpr bool streams = true;

  template <class T>
  ZUB_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
    // A bit is set where the two differ, so 0xCC ^ 0xAA gives 0x66. Applying the same operand
    // twice restores the first value, and an image combined with itself gives zeros.
    return a ^ b;
  }
};

/// Without alpha to keep, the pixels of every layout and type are a run of bytes.
template <class Operation, class Layout, class T>
ZubResult combineImages(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  // Any nonzero result goes back to the caller as it is, before a pixel is read or written.
  if (const ZubResult error = arith::checkPointersStepsSize(roi, a, b, dst)) return error;
  if constexpr (Layout::keepsAlpha) {
    // Alpha has to be told apart from the colours here, which a run of bytes cannot do, so the
    // layout and the type stay.
    return mapPixels<Layout>(roi, dst, Operation{}, a, b);
  } else {
    // The width becomes a count of bytes and the height stays: 10 pixels of C3 in u16 make a row
    // of 10 * 3 * 2 = 60 bytes. Rows are not joined, as a step may be longer than the row.
    const Size bytes = {roi.width * Layout::channels * bytesOf<T>, roi.height};
    // For one operation, C1, C3 and C4 of every type end in this same instance of mapPixels, so a
    // change to this path reaches all of them.
    return mapPixels<C1>(bytes, asBytes(dst), Operation{}, asBytes(a), asBytes(b));
  }
}

// Combines each channel with its own constant. Unlike combineImages it keeps T and Layout in every
// case, because the constant differs from channel to channel and, in wider types, from byte to
// byte: the s32 value 0xFF has one byte of ones and three of zeros, which no single repeated byte
// can stand for.
template <class Operation, class Layout, class T>
ZubResult combineWithConstant(Source<T> src, const T* values, Image<T> dst, Size roi) {
  // `values` is checked together with the images, and has to be, since the pattern below is built
  // from it.
  if (const ZubResult error = arith::checkPointersStepsSize(roi, src, values, dst)) return error;
  // The pattern is made once for the call, before the rows are walked, and takes the place of the
  // second image.
  return mapPixels<Layout>(roi, dst, Operation{}, src, patternOf<Layout>(values));
}

// Fixes the operation and leaves T and Layout, in that order, which are the template parameters
// shared by all functions named in the export table. The order of `a` and `b` does not affect the
// result, here or in the OR and XOR forms.
template <class T, class Layout>
ZubResult andImages(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  return combineImages<And, Layout>(a, b, dst, roi);
}

// Follows the same path as andImages, with the same checks and the same treatment of alpha.
template <class T, class Layout>
ZubResult orImages(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  return combineImages<Or, Layout>(a, b, dst, roi);
}

// If both sources are the same image, this clears the destination, except for alpha where the
// layout keeps it.
template <class T, class Layout>
ZubResult xorImages(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  return combineImages<Xor, Layout>(a, b, dst, roi);
}

// Masks each channel by its own value: for u8 C3, the constants 255, 0 and 240 keep the first
// channel, clear the second and drop the low four bits of the third.
template <class T, class Layout>
ZubResult andConstant(Source<T> src, const T* values, Image<T> dst, Size roi) {
  return combineWithConstant<And, Layout>(src, values, dst, roi);
}

// Sets chosen bits in each channel: for u8, the constant 1 makes every value odd, turning 6 into 7
// and leaving 7 alone.
template <class T, class Layout>
ZubResult orConstant(Source<T> src, const T* values, Image<T> dst, Size roi) {
  return combineWithConstant<Or, Layout>(src, values, dst, roi);
}

// Flips chosen bits in each channel, so a second call with the same constants undoes the first.
// invert relies on this function with all bits chosen.
template <class T, class Layout>
ZubResult xorConstant(Source<T> src, const T* values, Image<T> dst, Size roi) {
  return combineWithConstant<Xor, Layout>(src, values, dst, roi);
}

// Inverts every bit by XOR with ones: for u8, 0x5A ^ 0xFF gives 0xA5, which is also 255 - 0x5A. It
// needs no operation of its own, and takes its checks and its handling of alpha from
// combineWithConstant.
template <class T, class Layout>
ZubResult invert(Source<T> src, Image<T> dst, Size roi) {
  // The highest value has all bits set only if T is unsigned, as in the u8 exports below; for a
  // signed type it lacks the sign bit, which would then not be flipped. There is one entry for
  // each of up to four channels.
  static constexpr T ones[] = {highestOf<T>, highestOf<T>, highestOf<T>, highestOf<T>};
  return xorConstant<T, Layout>(src, ones, dst, roi);
}

}  // namespace
}  // namespace zub::logic

using namespace zub;
using namespace zub::logic;

// Each line ties an exported name to a function above, a pixel type and a layout, and these must
// agree with the name, as nothing else here compares them. And, Or and Xor come in u8, u16 and
// s32, each with two images or with constants, and each also in place; Not comes in u8 only. In
// the s32 forms the sign bit is combined like any other, so AND with -1 changes nothing and XOR
// with -1 inverts all bits. AC4 forms keep the destination's alpha.
ZUB_BINARY(zubiAnd_8u_C1R, andImages, u8, C1)
ZUB_BINARY(zubiAnd_8u_C3R, andImages, u8, C3)
ZUB_BINARY(zubiAnd_8u_C4R, andImages, u8, C4)
ZUB_BINARY(zubiAnd_8u_AC4R, andImages, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiAnd_8u_C1IR, andImages, u8, C1)
ZUB_BINARY_IN_PLACE(zubiAnd_8u_C3IR, andImages, u8, C3)
ZUB_BINARY_IN_PLACE(zubiAnd_8u_C4IR, andImages, u8, C4)
ZUB_BINARY_IN_PLACE(zubiAnd_8u_AC4IR, andImages, u8, AC4)
ZUB_CONSTANT(zubiAndC_8u_C1R, andConstant, u8, C1)
ZUB_CONSTANT(zubiAndC_8u_C3R, andConstant, u8, C3)
ZUB_CONSTANT(zubiAndC_8u_C4R, andConstant, u8, C4)
ZUB_CONSTANT(zubiAndC_8u_AC4R, andConstant, u8, AC4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_8u_C1IR, andConstant, u8, C1)
ZUB_CONSTANT_IN_PLACE(zubiAndC_8u_C3IR, andConstant, u8, C3)
ZUB_CONSTANT_IN_PLACE(zubiAndC_8u_C4IR, andConstant, u8, C4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_8u_AC4IR, andConstant, u8, AC4)
ZUB_BINARY(zubiAnd_16u_C1R, andImages, u16, C1)
ZUB_BINARY(zubiAnd_16u_C3R, andImages, u16, C3)
ZUB_BINARY(zubiAnd_16u_C4R, andImages, u16, C4)
ZUB_BINARY(zubiAnd_16u_AC4R, andImages, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiAnd_16u_C1IR, andImages, u16, C1)
ZUB_BINARY_IN_PLACE(zubiAnd_16u_C3IR, andImages, u16, C3)
ZUB_BINARY_IN_PLACE(zubiAnd_16u_C4IR, andImages, u16, C4)
ZUB_BINARY_IN_PLACE(zubiAnd_16u_AC4IR, andImages, u16, AC4)
ZUB_CONSTANT(zubiAndC_16u_C1R, andConstant, u16, C1)
ZUB_CONSTANT(zubiAndC_16u_C3R, andConstant, u16, C3)
ZUB_CONSTANT(zubiAndC_16u_C4R, andConstant, u16, C4)
ZUB_CONSTANT(zubiAndC_16u_AC4R, andConstant, u16, AC4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_16u_C1IR, andConstant, u16, C1)
ZUB_CONSTANT_IN_PLACE(zubiAndC_16u_C3IR, andConstant, u16, C3)
ZUB_CONSTANT_IN_PLACE(zubiAndC_16u_C4IR, andConstant, u16, C4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_16u_AC4IR, andConstant, u16, AC4)
ZUB_BINARY(zubiAnd_32s_C1R, andImages, s32, C1)
ZUB_BINARY(zubiAnd_32s_C3R, andImages, s32, C3)
ZUB_BINARY(zubiAnd_32s_C4R, andImages, s32, C4)
ZUB_BINARY(zubiAnd_32s_AC4R, andImages, s32, AC4)
ZUB_BINARY_IN_PLACE(zubiAnd_32s_C1IR, andImages, s32, C1)
ZUB_BINARY_IN_PLACE(zubiAnd_32s_C3IR, andImages, s32, C3)
ZUB_BINARY_IN_PLACE(zubiAnd_32s_C4IR, andImages, s32, C4)
ZUB_BINARY_IN_PLACE(zubiAnd_32s_AC4IR, andImages, s32, AC4)
ZUB_CONSTANT(zubiAndC_32s_C1R, andConstant, s32, C1)
ZUB_CONSTANT(zubiAndC_32s_C3R, andConstant, s32, C3)
ZUB_CONSTANT(zubiAndC_32s_C4R, andConstant, s32, C4)
ZUB_CONSTANT(zubiAndC_32s_AC4R, andConstant, s32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_32s_C1IR, andConstant, s32, C1)
ZUB_CONSTANT_IN_PLACE(zubiAndC_32s_C3IR, andConstant, s32, C3)
ZUB_CONSTANT_IN_PLACE(zubiAndC_32s_C4IR, andConstant, s32, C4)
ZUB_CONSTANT_IN_PLACE(zubiAndC_32s_AC4IR, andConstant, s32, AC4)

ZUB_BINARY(zubiOr_8u_C1R, orImages, u8, C1)
ZUB_BINARY(zubiOr_8u_C3R, orImages, u8, C3)
ZUB_BINARY(zubiOr_8u_C4R, orImages, u8, C4)
ZUB_BINARY(zubiOr_8u_AC4R, orImages, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiOr_8u_C1IR, orImages, u8, C1)
ZUB_BINARY_IN_PLACE(zubiOr_8u_C3IR, orImages, u8, C3)
ZUB_BINARY_IN_PLACE(zubiOr_8u_C4IR, orImages, u8, C4)
ZUB_BINARY_IN_PLACE(zubiOr_8u_AC4IR, orImages, u8, AC4)
ZUB_CONSTANT(zubiOrC_8u_C1R, orConstant, u8, C1)
ZUB_CONSTANT(zubiOrC_8u_C3R, orConstant, u8, C3)
ZUB_CONSTANT(zubiOrC_8u_C4R, orConstant, u8, C4)
ZUB_CONSTANT(zubiOrC_8u_AC4R, orConstant, u8, AC4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_8u_C1IR, orConstant, u8, C1)
ZUB_CONSTANT_IN_PLACE(zubiOrC_8u_C3IR, orConstant, u8, C3)
ZUB_CONSTANT_IN_PLACE(zubiOrC_8u_C4IR, orConstant, u8, C4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_8u_AC4IR, orConstant, u8, AC4)
ZUB_BINARY(zubiOr_16u_C1R, orImages, u16, C1)
ZUB_BINARY(zubiOr_16u_C3R, orImages, u16, C3)
ZUB_BINARY(zubiOr_16u_C4R, orImages, u16, C4)
ZUB_BINARY(zubiOr_16u_AC4R, orImages, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiOr_16u_C1IR, orImages, u16, C1)
ZUB_BINARY_IN_PLACE(zubiOr_16u_C3IR, orImages, u16, C3)
ZUB_BINARY_IN_PLACE(zubiOr_16u_C4IR, orImages, u16, C4)
ZUB_BINARY_IN_PLACE(zubiOr_16u_AC4IR, orImages, u16, AC4)
ZUB_CONSTANT(zubiOrC_16u_C1R, orConstant, u16, C1)
ZUB_CONSTANT(zubiOrC_16u_C3R, orConstant, u16, C3)
ZUB_CONSTANT(zubiOrC_16u_C4R, orConstant, u16, C4)
ZUB_CONSTANT(zubiOrC_16u_AC4R, orConstant, u16, AC4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_16u_C1IR, orConstant, u16, C1)
ZUB_CONSTANT_IN_PLACE(zubiOrC_16u_C3IR, orConstant, u16, C3)
ZUB_CONSTANT_IN_PLACE(zubiOrC_16u_C4IR, orConstant, u16, C4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_16u_AC4IR, orConstant, u16, AC4)
ZUB_BINARY(zubiOr_32s_C1R, orImages, s32, C1)
ZUB_BINARY(zubiOr_32s_C3R, orImages, s32, C3)
ZUB_BINARY(zubiOr_32s_C4R, orImages, s32, C4)
ZUB_BINARY(zubiOr_32s_AC4R, orImages, s32, AC4)
ZUB_BINARY_IN_PLACE(zubiOr_32s_C1IR, orImages, s32, C1)
ZUB_BINARY_IN_PLACE(zubiOr_32s_C3IR, orImages, s32, C3)
ZUB_BINARY_IN_PLACE(zubiOr_32s_C4IR, orImages, s32, C4)
ZUB_BINARY_IN_PLACE(zubiOr_32s_AC4IR, orImages, s32, AC4)
ZUB_CONSTANT(zubiOrC_32s_C1R, orConstant, s32, C1)
ZUB_CONSTANT(zubiOrC_32s_C3R, orConstant, s32, C3)
ZUB_CONSTANT(zubiOrC_32s_C4R, orConstant, s32, C4)
ZUB_CONSTANT(zubiOrC_32s_AC4R, orConstant, s32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_32s_C1IR, orConstant, s32, C1)
ZUB_CONSTANT_IN_PLACE(zubiOrC_32s_C3IR, orConstant, s32, C3)
ZUB_CONSTANT_IN_PLACE(zubiOrC_32s_C4IR, orConstant, s32, C4)
ZUB_CONSTANT_IN_PLACE(zubiOrC_32s_AC4IR, orConstant, s32, AC4)

ZUB_BINARY(zubiXor_8u_C1R, xorImages, u8, C1)
ZUB_BINARY(zubiXor_8u_C3R, xorImages, u8, C3)
ZUB_BINARY(zubiXor_8u_C4R, xorImages, u8, C4)
ZUB_BINARY(zubiXor_8u_AC4R, xorImages, u8, AC4)
ZUB_BINARY_IN_PLACE(zubiXor_8u_C1IR, xorImages, u8, C1)
ZUB_BINARY_IN_PLACE(zubiXor_8u_C3IR, xorImages, u8, C3)
ZUB_BINARY_IN_PLACE(zubiXor_8u_C4IR, xorImages, u8, C4)
ZUB_BINARY_IN_PLACE(zubiXor_8u_AC4IR, xorImages, u8, AC4)
ZUB_CONSTANT(zubiXorC_8u_C1R, xorConstant, u8, C1)
ZUB_CONSTANT(zubiXorC_8u_C3R, xorConstant, u8, C3)
ZUB_CONSTANT(zubiXorC_8u_C4R, xorConstant, u8, C4)
ZUB_CONSTANT(zubiXorC_8u_AC4R, xorConstant, u8, AC4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_8u_C1IR, xorConstant, u8, C1)
ZUB_CONSTANT_IN_PLACE(zubiXorC_8u_C3IR, xorConstant, u8, C3)
ZUB_CONSTANT_IN_PLACE(zubiXorC_8u_C4IR, xorConstant, u8, C4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_8u_AC4IR, xorConstant, u8, AC4)
ZUB_BINARY(zubiXor_16u_C1R, xorImages, u16, C1)
ZUB_BINARY(zubiXor_16u_C3R, xorImages, u16, C3)
ZUB_BINARY(zubiXor_16u_C4R, xorImages, u16, C4)
ZUB_BINARY(zubiXor_16u_AC4R, xorImages, u16, AC4)
ZUB_BINARY_IN_PLACE(zubiXor_16u_C1IR, xorImages, u16, C1)
ZUB_BINARY_IN_PLACE(zubiXor_16u_C3IR, xorImages, u16, C3)
ZUB_BINARY_IN_PLACE(zubiXor_16u_C4IR, xorImages, u16, C4)
ZUB_BINARY_IN_PLACE(zubiXor_16u_AC4IR, xorImages, u16, AC4)
ZUB_CONSTANT(zubiXorC_16u_C1R, xorConstant, u16, C1)
ZUB_CONSTANT(zubiXorC_16u_C3R, xorConstant, u16, C3)
ZUB_CONSTANT(zubiXorC_16u_C4R, xorConstant, u16, C4)
ZUB_CONSTANT(zubiXorC_16u_AC4R, xorConstant, u16, AC4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_16u_C1IR, xorConstant, u16, C1)
ZUB_CONSTANT_IN_PLACE(zubiXorC_16u_C3IR, xorConstant, u16, C3)
ZUB_CONSTANT_IN_PLACE(zubiXorC_16u_C4IR, xorConstant, u16, C4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_16u_AC4IR, xorConstant, u16, AC4)
ZUB_BINARY(zubiXor_32s_C1R, xorImages, s32, C1)
ZUB_BINARY(zubiXor_32s_C3R, xorImages, s32, C3)
ZUB_BINARY(zubiXor_32s_C4R, xorImages, s32, C4)
ZUB_BINARY(zubiXor_32s_AC4R, xorImages, s32, AC4)
ZUB_BINARY_IN_PLACE(zubiXor_32s_C1IR, xorImages, s32, C1)
ZUB_BINARY_IN_PLACE(zubiXor_32s_C3IR, xorImages, s32, C3)
ZUB_BINARY_IN_PLACE(zubiXor_32s_C4IR, xorImages, s32, C4)
ZUB_BINARY_IN_PLACE(zubiXor_32s_AC4IR, xorImages, s32, AC4)
ZUB_CONSTANT(zubiXorC_32s_C1R, xorConstant, s32, C1)
ZUB_CONSTANT(zubiXorC_32s_C3R, xorConstant, s32, C3)
ZUB_CONSTANT(zubiXorC_32s_C4R, xorConstant, s32, C4)
ZUB_CONSTANT(zubiXorC_32s_AC4R, xorConstant, s32, AC4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_32s_C1IR, xorConstant, s32, C1)
ZUB_CONSTANT_IN_PLACE(zubiXorC_32s_C3IR, xorConstant, s32, C3)
ZUB_CONSTANT_IN_PLACE(zubiXorC_32s_C4IR, xorConstant, s32, C4)
ZUB_CONSTANT_IN_PLACE(zubiXorC_32s_AC4IR, xorConstant, s32, AC4)

ZUB_UNARY(zubiNot_8u_C1R, invert, u8, C1)
ZUB_UNARY(zubiNot_8u_C3R, invert, u8, C3)
ZUB_UNARY(zubiNot_8u_C4R, invert, u8, C4)
ZUB_UNARY(zubiNot_8u_AC4R, invert, u8, AC4)
ZUB_UNARY_IN_PLACE(zubiNot_8u_C1IR, invert, u8, C1)
ZUB_UNARY_IN_PLACE(zubiNot_8u_C3IR, invert, u8, C3)
ZUB_UNARY_IN_PLACE(zubiNot_8u_C4IR, invert, u8, C4)
ZUB_UNARY_IN_PLACE(zubiNot_8u_AC4IR, invert, u8, AC4)
