// Runs of pixels that are moved as bits: copied, reversed or repeated. Only a pixel's size matters,
// and whether it ends in an alpha channel that the destination keeps.
#pragma once

#include <numeric>

#include "core/simd.hpp"

namespace zub {

template <int pixelBytes, bool keepAlpha = false>
struct RawPixel {
  static constexpr int bytes = pixelBytes;
  static constexpr bool keepsAlpha = keepAlpha;
  static constexpr int colourBytes = keepAlpha ? bytes / 4 * 3 : bytes;

  /// A group is the shortest run that fills whole vectors.
  static constexpr int groupVectors = std::lcm(bytes, vectorBytes) / vectorBytes;
  static constexpr int groupPixels = groupVectors * vectorBytes / bytes;
  using Group = Vecs<u8, groupVectors>;

  ZUB_INLINE static void copy(const u8* src, u8* dst) { copyElements(src, dst, colourBytes); }

  ZUB_INLINE static void swap(u8* a, u8* b) {
    u8 fromA[colourBytes], fromB[colourBytes];
    copy(a, fromA);
    copy(b, fromB);
    copy(fromB, a);
    copy(fromA, b);
  }

  ZUB_INLINE static Group loadGroup(const u8* src) { return loadVecs<groupVectors>(src); }

  ZUB_INLINE static void storeGroup(u8* dst, Group group) {
    if constexpr (keepAlpha) {
      const Vec<u8> alpha = bitCast<u8>(alphaLanes<UnsignedOfSize<bytes / 4>>());
      group[0] = select(alpha, load(dst), group[0]);
    }
    store(dst, group);
  }

  ZUB_INLINE static Group reversed(Group group) {
    if constexpr (groupPixels == 1) {
      return group;
    } else {
      return rearrange<groupVectors>(
          group, [](int at) { return (groupPixels - 1 - at / bytes) * bytes + at % bytes; });
    }
  }

  ZUB_INLINE static Group repeated(const u8* pixel) {
    if constexpr (groupPixels == 1) {
      return loadGroup(pixel);
    } else {
      constexpr int wholeVectors = bytes / vectorBytes;
      Vecs<u8, wholeVectors + 1> one;
      unrolled<wholeVectors>([&](int i) { one[i] = load(pixel + i * vectorBytes); });
      one[wholeVectors] = loadFirst<bytes % vectorBytes>(pixel + wholeVectors * vectorBytes);
      return rearrange<groupVectors>(one, [](int at) { return at % bytes; });
    }
  }
};

template <class T, class Layout>
using RawPixelOf = RawPixel<Layout::channels * bytesOf<T>, Layout::keepsAlpha>;

/// Covers a run with calls of group(x), of which the last may overlap the one before it; a run that
/// is shorter than a group, with calls of single(x). Flatten the loop over rows that calls this.
template <class Pixel, class GroupStep, class SingleStep>
ZUB_INLINE void coverRun(Index count, GroupStep group, SingleStep single) {
  const Index last = count - Pixel::groupPixels;
  if (last < 0) {
    for (Index x = 0; x < count; ++x) single(x);
    return;
  }
  Index x = 0;
  if constexpr (Pixel::groupVectors == 1) {
    constexpr int round = 4;  // a cache line
    for (; x <= last - round * Pixel::groupPixels; x += round * Pixel::groupPixels) {
      unrolled<round>([&](int i) { group(x + i * Pixel::groupPixels); });
    }
  }
  for (; x < last; x += Pixel::groupPixels) group(x);
  group(last);
}

/// On long runs a loop of vectors is much faster than the C library's copy, which may hand them to
/// a string instruction. Its last vectors may overlap the ones before them, so runs that overlap
/// each other, as rows of a step shorter than a row may, go to the C library.
ZUB_INLINE void copyBytes(const u8* src, u8* dst, Index bytes) {
  constexpr int round = 4;  // a cache line
  constexpr Index roundBytes = round * vectorBytes;
  if (bytes < roundBytes || (src < dst + bytes && dst < src + bytes)) {
    std::memmove(dst, src, bytes);
    return;
  }
  for (Index at = 0; at < bytes - roundBytes; at += roundBytes) {
    store(dst + at, loadVecs<round>(src + at));
  }
  store(dst + bytes - roundBytes, loadVecs<round>(src + bytes - roundBytes));
}

/// Here and in reverseRun(), the two runs do not overlap.
template <class Pixel>
ZUB_INLINE void copyRun(const u8* src, u8* dst, Index count) {
  if constexpr (Pixel::keepsAlpha) {
    constexpr int bytes = Pixel::bytes;
    coverRun<Pixel>(
        count,
        [=](Index x) { Pixel::storeGroup(dst + x * bytes, Pixel::loadGroup(src + x * bytes)); },
        [=](Index x) { Pixel::copy(src + x * bytes, dst + x * bytes); });
  } else {
    copyBytes(src, dst, count * Pixel::bytes);
  }
}

template <class Pixel>
ZUB_INLINE void reverseRun(const u8* src, u8* dst, Index count) {
  constexpr int bytes = Pixel::bytes;
  const u8* const end = src + count * bytes;
  coverRun<Pixel>(
      count,
      [=](Index x) {
        const auto group = Pixel::loadGroup(end - (x + Pixel::groupPixels) * bytes);
        Pixel::storeGroup(dst + x * bytes, Pixel::reversed(group));
      },
      [=](Index x) { Pixel::copy(end - (x + 1) * bytes, dst + x * bytes); });
}

/// Pixels that do not divide a vector: one shuffle reverses as many as fit, which is cheaper than a
/// group. The spare bytes of each store are overwritten by the next.
template <class Pixel>
requires(Pixel::groupVectors > 1 && Pixel::bytes < vectorBytes) ZUB_INLINE
    void reverseRun(const u8* src, u8* dst, Index count) {
  constexpr int bytes = Pixel::bytes, stride = vectorBytes / bytes * bytes;
  constexpr auto fromTheEnd = [](int at) {
    return at < stride ? vectorBytes - (at / bytes + 1) * bytes + at % bytes : noLane;
  };
  Index left = count * bytes;
#pragma GCC unroll 4
  for (; left >= vectorBytes; left -= stride, dst += stride) {
    store(dst, rearrange<1>(loadVecs<1>(src + left - vectorBytes), fromTheEnd));
  }
  for (; left > 0; left -= bytes, dst += bytes) Pixel::copy(src + left - bytes, dst);
}

/// Reads a whole pixel, also where its alpha is of no use.
template <class Pixel>
ZUB_INLINE void fillRun(const u8* pixel, u8* dst, Index count) {
  constexpr int bytes = Pixel::bytes;
  const auto group = Pixel::repeated(pixel);
  coverRun<Pixel>(
      count, [=](Index x) { Pixel::storeGroup(dst + x * bytes, group); },
      [=](Index x) { Pixel::copy(pixel, dst + x * bytes); });
}

}  // namespace zub
