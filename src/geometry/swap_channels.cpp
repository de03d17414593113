/*
 * Rewrites the pixels of an image with their channels in the order the caller lists, and from
 * three channels to four can also fill a channel or leave it as it was. Each export reaches one of
 * two checkers, which test the same things in a different order, so the error reported for several
 * bad arguments depends on the export. Both end in reorder, which checks the entries, turns them
 * once into byte shuffles and applies these to one group of pixels after another, row by row.
 */
#include "core/checks.hpp"
#include "core/rows.hpp"
#include "core/simd.hpp"
#include "zubip/geometry.h"

namespace zub {
namespace {

// What an order entry means beyond the channels of a three-channel source.
constexpr int fillEntry = 3, keepEntry = 4;

/// Reorders a group of pixels, which is one vector for each channel. Each vector of the result is
/// gathered from the vectors that hold its pixels.
template <class T, class From, class To>
class ChannelShuffle {
 public:
  static constexpr int inputs = From::channels, outputs = To::channels;
  // True only from three channels to four, where entry 3 asks for the fill value. With a
  // four-channel source the same entry names its fourth channel.
  static constexpr bool addsChannel = inputs < outputs;

  // Plans one group of `lanes` pixels, deciding for each element whether it is kept, filled or
  // taken from a source lane. The entries must have passed isBadOrder, since they go into array
  // indices as they are.
  ChannelShuffle(const int* order, T value) {
    u8 indices[outputs][inputs][vectorBytes];
    T filled[outputs * lanes] = {}, kept[outputs * lanes] = {};
    // Every byte starts as one that yields zero, so a shuffle leaves zeros where its vector has no
    // source, and apply can OR the parts together.
    std::memset(indices, detail::zeroByte, sizeof indices);

    for (int at = 0; at < outputs * lanes; ++at) {
      const int channel = at % outputs;
      // Channels past the colours have no entry in `order`, so they are kept without reading it.
      const int entry = channel < To::colours ? loadElement(order + channel) : keepEntry;
      if (entry >= keepEntry) {
        kept[at] = highestOf<T>;
      } else if (addsChannel && entry == fillEntry) {
        filled[at] = value;
      } else {
        // The same pixel in the source, at the channel the entry names. For u8 from C3 to C4,
        // element 21 is channel 1 of pixel 5; with entry 2 it comes from element 5 * 3 + 2 = 17,
        // which is lane 1 of input vector 1, and goes to lane 5 of output vector 1.
        const int source = at / outputs * inputs + entry;
        u8* const bytes = indices[at / lanes][source / lanes] + at % lanes * bytesOf<T>;
        // The shuffle works on bytes, so an element takes one index for each of its bytes. For
        // two-byte elements, source 17 is lane 1 of vector 2, hence bytes 2 and 3.
        for (int i = 0; i < bytesOf<T>; ++i) bytes[i] = u8(source % lanes * bytesOf<T> + i);
      }
    }
    for (int out = 0; out < outputs; ++out) {
      for (int in = 0; in < inputs; ++in) indices_[out][in] = load(indices[out][in]);
    }
    // With three outputs both arrays are all zero, as isBadOrder lets no entry through that would
    // set them.
    filled_ = load(filled);
    kept_ = load(kept);
  }

  // Tells reorder whether any entry asks for old destination values.
  bool keepsChannels() const { return anySet(kept_); }

  /// Reads all of the group before it stores, so `dst` may be `src`.
  template <bool keep, class Count>
  ZUB_INLINE void apply(const T* src, T* dst, Count pixels) const {
    const auto input = loadVecs<inputs>(src, pixels * inputs);
    Vecs<T, outputs> output = {};
    // The destination is read only where some of it must survive.
    if constexpr (keep) output = loadVecs<outputs>(dst, pixels * outputs);
    unrolled<outputs>([&](int out) __attribute__((always_inline)) {
      // Clears the lanes that are not kept, so that the fill and the shuffled parts can be ORed
      // into them.
      if constexpr (keep) output[out] = output[out] & kept_;
      if constexpr (addsChannel) output[out] = output[out] | filled_;
      unrolled<inputs>([&](int in) {
        if (sharePixels(out, in)) {
          output[out] = output[out] | shuffleBytes(input[in], indices_[out][in]);
        }
      });
    });
    store(dst, output, pixels * outputs);
  }

 private:
  static constexpr int lanes = lanesOf<T>;

  // Whether input vector `in` holds any element of the pixels in output vector `out`. For u8 from
  // C3 to C4, output 1 holds pixels 4 to 7, which are source elements 12 to 23, so inputs 0 and 1
  // serve it and input 2 is skipped.
  static constexpr bool sharePixels(int out, int in) {
    const int firstPixel = out * lanes / outputs, lastPixel = ((out + 1) * lanes - 1) / outputs;
    return in * lanes < (lastPixel + 1) * inputs && (in + 1) * lanes > firstPixel * inputs;
  }

  Vec<u8> indices_[outputs][inputs];
  Vec<T> filled_, kept_;  // only with four channels, where they are the same in every vector
};

/// The shuffle is a copy, which no store can alias.
template <bool keep, class T, class From, class To>
[[gnu::flatten]] ZubResult owniSwapChannels(Source<T> src, Image<T> dst, Size roi,
                                            ChannelShuffle<T, From, To> shuffle) {
  // `x` counts pixels, so each side scales it by its own channels: from C3 to C4, pixel 16 is
  // element 48 of the source and 64 of the destination.
  const auto reorderRow = [&](Index width, const T* from, T* to) {
    forEachGroup<lanesOf<T>>(width, [&](Index x, auto pixels) {
      shuffle.template apply<keep>(from + x * From::channels, to + x * To::channels, pixels);
    });
  };
  forEachRow(roi, reorderRow, Pixels{src, From::channels}, Pixels{dst, To::channels});
  return zubOk;
}

// Repeated entries pass, and copy one source channel to several places. `order` must not be null
// here.
template <class From, class To>
bool isBadOrder(const int* order) {
  // When a channel is added, any entry from 0 up has a meaning: a source channel, the fill, or
  // from 4 on the old value. Otherwise an entry must name a colour of the source.
  const int highest = From::channels < To::channels ? highestOf<int> : From::colours - 1;
  for (int channel = 0; channel < To::colours; ++channel) {
    const int entry = loadElement(order + channel);
    if (entry < 0 || entry > highest) return true;
  }
  return false;
}

/// The end of every form: the check of the entries, and the work.
template <class T, class From, class To>
ZubResult reorder(Source<T> src, Image<T> dst, Size roi, const int* order, T value = 0) {
  if (isBadOrder<From, To>(order)) return zubErrChannelOrder;
  const ChannelShuffle<T, From, To> shuffle(order, value);
  if constexpr (From::channels < To::channels) {
    if (shuffle.keepsChannels()) return owniSwapChannels<true>(src, dst, roi, shuffle);
  }
  // Here the layout alone decides, so a C3 to C4 order that keeps nothing never loads the
  // destination.
  return owniSwapChannels<To::keepsAlpha>(src, dst, roi, shuffle);
}

/// The forms that change the number of channels, and 8u C3.
template <class T, class From, class To>
ZubResult swapSizeFirst(Source<T> src, Image<T> dst, Size roi, const int* order, T value = 0) {
  if (anyNull(src, dst, order)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (src.step == 0 || dst.step == 0) return zubErrStep;
  // At one address the destination's step serves for both, so each row is reordered onto itself.
  // With two steps, a row could be overwritten before it is read.
  if (From::channels == To::channels && src.data == dst.data) src = dst;
  return reorder<T, From, To>(src, dst, roi, order, value);
}

// Tests `order` last, so a null order together with a zero step or an empty size is reported as
// the step or the size.
template <class T, class From, class To>
ZubResult swapStepFirst(Source<T> src, Image<T> dst, Size roi, const int* order) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (src.step == 0 || dst.step == 0) return zubErrStep;
  if (isEmpty(roi)) return zubErrSize;
  if (isNull(order)) return zubErrNullPtr;
  return reorder<T, From, To>(src, dst, roi, order);
}

// C4 reports a null order before a bad step or size, and C3 after them. The same image is source
// and destination, which works because apply loads a group whole before storing it.
template <class Layout>
ZubResult swapInPlace(Image<u8> image, Size roi, const int* order) {
  if (isOneOf<Layout, C4> && isNull(order)) return zubErrNullPtr;
  return swapStepFirst<u8, Layout, Layout>(image, image, roi, order);
}

}  // namespace
}  // namespace zub

using namespace zub;

ZubResult zubiSwapChannels_8u_C3IR(u8* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const int dstOrder[3]) {
  return swapInPlace<C3>({pSrcDst, srcDstStep}, roiSize, dstOrder);
}

ZubResult zubiSwapChannels_8u_C4IR(u8* pSrcDst, int srcDstStep, ZubRoiSize roiSize,
                                   const int dstOrder[4]) {
  return swapInPlace<C4>({pSrcDst, srcDstStep}, roiSize, dstOrder);
}

// The pixels are moved as bit patterns, so f32 values are never converted.
#define ZUB_SWAP(name, body, T, From, To)                                                         \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const int dstOrder[To::colours]) {                                    \
    return body<Bits<T>, From, To>(asBits(Source<T>{pSrc, srcStep}),                              \
                                   asBits(Image<T>{pDst, dstStep}), roiSize, dstOrder);           \
  }

// `val` is passed on by its bits, like the pixels, and is used only where an entry is 3.
#define ZUB_SWAP_AND_FILL(name, T)                                                                \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const int dstOrder[4], T val) {                                       \
    return swapSizeFirst<Bits<T>, C3, C4>(asBits(Source<T>{pSrc, srcStep}),                       \
                                          asBits(Image<T>{pDst, dstStep}), roiSize, dstOrder,     \
                                          std::bit_cast<Bits<T>>(val));                           \
  }

// Unlike the wider C3 forms, 8u C3 checks the size before the step: a call with an empty size and
// a zero step gets zubErrSize here, but zubErrStep from 16u C3.
ZUB_SWAP(zubiSwapChannels_8u_C3R, swapSizeFirst, u8, C3, C3)
ZUB_SWAP(zubiSwapChannels_8u_C4R, swapStepFirst, u8, C4, C4)
ZUB_SWAP(zubiSwapChannels_8u_AC4R, swapStepFirst, u8, AC4, AC4)
ZUB_SWAP_AND_FILL(zubiSwapChannels_8u_C3C4R, u8)
ZUB_SWAP(zubiSwapChannels_8u_C4C3R, swapSizeFirst, u8, C4, C3)

ZUB_SWAP(zubiSwapChannels_16u_C3R, swapStepFirst, u16, C3, C3)
ZUB_SWAP(zubiSwapChannels_16u_C4R, swapStepFirst, u16, C4, C4)
ZUB_SWAP(zubiSwapChannels_16u_AC4R, swapStepFirst, u16, AC4, AC4)
ZUB_SWAP_AND_FILL(zubiSwapChannels_16u_C3C4R, u16)
ZUB_SWAP(zubiSwapChannels_16u_C4C3R, swapSizeFirst, u16, C4, C3)

ZUB_SWAP(zubiSwapChannels_16s_C3R, swapStepFirst, s16, C3, C3)
ZUB_SWAP(zubiSwapChannels_16s_C4R, swapStepFirst, s16, C4, C4)
ZUB_SWAP(zubiSwapChannels_16s_AC4R, swapStepFirst, s16, AC4, AC4)
ZUB_SWAP_AND_FILL(zubiSwapChannels_16s_C3C4R, s16)
ZUB_SWAP(zubiSwapChannels_16s_C4C3R, swapSizeFirst, s16, C4, C3)

ZUB_SWAP(zubiSwapChannels_32s_C3R, swapStepFirst, s32, C3, C3)
ZUB_SWAP(zubiSwapChannels_32s_C4R, swapStepFirst, s32, C4, C4)
ZUB_SWAP(zubiSwapChannels_32s_AC4R, swapStepFirst, s32, AC4, AC4)
ZUB_SWAP_AND_FILL(zubiSwapChannels_32s_C3C4R, s32)
ZUB_SWAP(zubiSwapChannels_32s_C4C3R, swapSizeFirst, s32, C4, C3)

ZUB_SWAP(zubiSwapChannels_32f_C3R, swapStepFirst, f32, C3, C3)
ZUB_SWAP(zubiSwapChannels_32f_C4R, swapStepFirst, f32, C4, C4)
ZUB_SWAP(zubiSwapChannels_32f_AC4R, swapStepFirst, f32, AC4, AC4)
ZUB_SWAP_AND_FILL(zubiSwapChannels_32f_C3C4R, f32)
ZUB_SWAP(zubiSwapChannels_32f_C4C3R, swapSizeFirst, f32, C4, C3)
