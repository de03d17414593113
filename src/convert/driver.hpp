// The driver of the conversions.
//
// There are some three hundred kernels, so each gets nothing of its own but a loop over whole
// blocks. Rows, their ends and overlapping images are handled once, in terms of bytes.
//
// A *kernel* takes the address of a block of the source and returns that of the destination.
#pragma once

#include "convert/block.hpp"
#include "core/view.hpp"

namespace zub::conversion {

/// A kernel and its loop, with the types erased.
struct BlockLoop {
  void (*run)(const void* kernel, const u8* src, u8* dst, Index blocks);
  const void* kernel;
  int srcBytes, dstBytes;  ///< Of one value.
  bool keepsAlpha;
};

/// Converts `values.height` rows of `values.width` values. However the images overlap, the result
/// is that of converting one value after the other (with a kept alpha channel, one pixel).
void convertRows(const BlockLoop& loop, Source<u8> src, Image<u8> dst, Size values);

template <class From, class To, bool keepAlpha, class Kernel>
[[gnu::flatten]] void runBlocks(const void* prototype, const u8* srcBytes, u8* dstBytes,
                                Index blocks) {
  // A copy, which no store can alias: its constants stay in registers.
  const Kernel kernel = *static_cast<const Kernel*>(prototype);
  const auto* src = reinterpret_cast<const From*>(srcBytes);
  auto* dst = reinterpret_cast<To*>(dstBytes);
  for (; blocks > 0; --blocks, src += blockLength, dst += blockLength) {
    Block<To> block = kernel(src);
    if constexpr (keepAlpha) {
      const Block<To> before = loadBlock<To>(dst);
      block = blockOf<To>([&](int i) { return select(alphaLanes<To>(), before[i], block[i]); });
    }
    store(dst, block);
  }
}

/// Runs a kernel over a region that has passed its checks. Returns zubOk, so that a body can end
/// with it.
template <class Layout, class From, class To, class Kernel>
ZubResult mapBlocks(Source<From> src, Image<To> dst, Size roi, const Kernel& kernel) {
  const BlockLoop loop = {runBlocks<From, To, Layout::keepsAlpha, Kernel>, &kernel, bytesOf<From>,
                          bytesOf<To>, Layout::keepsAlpha};
  convertRows(loop, asBytes(src), asBytes(dst), {roi.width * Layout::channels, roi.height});
  return zubOk;
}

/// A run of values as an image of one row.
template <class T>
Image<T> asRow(T* values) {
  return {values, 0};
}

}  // namespace zub::conversion
