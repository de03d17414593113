// The driver of comparisons: each pixel of the sources becomes one byte of a mask, 0xFF where a
// lane test holds in every compared channel and 0 elsewhere.
//
// A *test* takes two vectors of T and returns a lane mask. An *operand* is an image or a
// Repeated constant.
#pragma once

#include "core/pattern.hpp"
#include "core/simd.hpp"

namespace zub::compare {

/// Pixels are taken sixteen at a time, which gives one vector of mask bytes.
inline constexpr int groupPixels = vectorBytes;

/// The vectors of T that sixteen pixels of a layout fill.
template <class Layout, class T>
inline constexpr int groupVectors = Layout::channels* bytesOf<T>;

/// A constant pixel, laid out as sixteen pixels of an image are.
template <class Layout, class T>
struct Repeated {
  Vecs<T, groupVectors<Layout, T>> group;
};

template <class Layout, class T>
Repeated<Layout, T> repeated(const T* values) {
  const Pattern<T> pattern = patternOf<Layout>(values);
  Repeated<Layout, T> constant;
  // Three vectors hold whole pixels, and every group starts on a pixel.
  unrolled<groupVectors<Layout, T>>([&](auto i) { constant.group[i] = pattern.vector(i); });
  return constant;
}

namespace detail {

template <class Layout, class T, class Count>
ZUB_INLINE auto fetch(const T* row, Index x, Count pixels) {
  return loadVecs<groupVectors<Layout, T>>(row + x * Layout::channels, pixels * Layout::channels);
}

/// By reference: a copy for each group would be stored again on every round.
template <class Layout, class T, class Count>
ZUB_INLINE const auto& fetch(const Repeated<Layout, T>& constant, Index, Count) {
  return constant.group;
}

template <class T>
ZUB_INLINE const T* rowOf(Source<T> image, Index y) {
  return image.row(y);
}

template <class Layout, class T>
ZUB_INLINE const Repeated<Layout, T>& rowOf(const Repeated<Layout, T>& constant, Index) {
  return constant;
}

/// Lane masks as byte masks, in the same order. Signed saturation keeps all ones and zero.
template <class T, int count>
ZUB_INLINE Vecs<u8, count / bytesOf<T>> toBytes(Vecs<T, count> lanes) {
  constexpr int width = bytesOf<T>;
  Vecs<u8, count / width> bytes;
  unrolled<count / width>([&](auto i) {
    if constexpr (width == 1) {
      bytes[i] = bitCast<u8>(lanes[i]);
    } else if constexpr (width == 2) {
      bytes[i] = bitCast<u8>(
          narrowSaturated<s8>(bitCast<s16>(lanes[2 * i]), bitCast<s16>(lanes[2 * i + 1])));
    } else {
      const Vecs<s32, 4> words = {bitCast<s32>(lanes[4 * i]), bitCast<s32>(lanes[4 * i + 1]),
                                  bitCast<s32>(lanes[4 * i + 2]), bitCast<s32>(lanes[4 * i + 3])};
      bytes[i] = bitCast<u8>(narrowSaturated<s8>(words));
    }
  });
  return bytes;
}

/// One byte for each of sixteen pixels, from one byte for each of their channels.
template <class Layout>
ZUB_INLINE Vec<u8> pixelMasks(Vecs<u8, Layout::channels> channels) {
  if constexpr (Layout::channels == 1) {
    return channels[0];
  } else if constexpr (Layout::channels == 3) {
    // Byte i of each `all` is the AND of channel bytes i to i + 2 of its part of the run, so a
    // pixel's result lies where its first channel does: at every third byte from 0, 18 and 33.
    const Vecs<u8, 3> all = {
        channels[0] & slide<1>(channels[0], channels[1]) & slide<2>(channels[0], channels[1]),
        channels[1] & slide<1>(channels[1], channels[2]) & slide<2>(channels[1], channels[2]),
        channels[2] & slide<1>(channels[2], zeros<u8>()) & slide<2>(channels[2], zeros<u8>())};
    constexpr u8 none = 0x80;
    return shuffleBytes(all[0], vecOf<u8>(0, 3, 6, 9, 12, 15, none, none, none, none, none, none,
                                          none, none, none, none)) |
           shuffleBytes(all[1], vecOf<u8>(none, none, none, none, none, none, 2, 5, 8, 11, 14, none,
                                          none, none, none, none)) |
           shuffleBytes(all[2], vecOf<u8>(none, none, none, none, none, none, none, none, none,
                                          none, none, 1, 4, 7, 10, 13));
  } else {
    // A pixel is a 32-bit word. Alpha takes no part, so it passes.
    Vecs<s32, 4> pixels;
    unrolled<4>([&](auto i) {
      Vec<u8> word = channels[i];
      if constexpr (Layout::keepsAlpha) word = word | alphaLanes<u8>();
      pixels[i] = equal(bitCast<s32>(word), allOnes<s32>());
    });
    return bitCast<u8>(narrowSaturated<s8>(pixels));
  }
}

}  // namespace detail

/// Writes the mask of a region that has passed its checks. Returns zubOk.
template <class Layout, class T, class Test, class A, class B>
[[gnu::noinline, gnu::flatten]] ZubResult maskPixels(Size roi, Image<u8> dst, const Test& test,
                                                     const A& operandA, const B& operandB) {
  // Copies, which no store of mask bytes can alias: a constant and what the test derives from it
  // stay in registers.
  const A a = operandA;
  const B b = operandB;
  for (Index y = 0; y < roi.height; ++y) {
    const auto& rowA = detail::rowOf(a, y);
    const auto& rowB = detail::rowOf(b, y);
    u8* const out = dst.row(y);
    const auto group = [&](Index x, auto count) {
      const auto& fromA = detail::fetch<Layout>(rowA, x, count);
      const auto& fromB = detail::fetch<Layout>(rowB, x, count);
      Vecs<T, groupVectors<Layout, T>> lanes;
      unrolled<groupVectors<Layout, T>>([&](auto i) { lanes[i] = test(fromA[i], fromB[i]); });
      store(out + x, detail::pixelMasks<Layout>(detail::toBytes(lanes)), count);
    };
    // Groups of a vector or two are cheap enough that the loop itself would set the pace.
    constexpr int round = groupVectors<Layout, T> <= 2 ? 4 : 1;
    Index x = 0;
    for (; x <= roi.width - round * groupPixels; x += round * groupPixels) {
      unrolled<round>([&](auto i) { group(x + i * groupPixels, Whole{}); });
    }
    forEachGroup<groupPixels>(roi.width - x, [&](Index at, auto count) { group(x + at, count); });
  }
  return zubOk;
}

}  // namespace zub::compare
