// Copies between layouts: single channels, dropping and adding alpha, and duplication.
#include "core/checks.hpp"
#include "core/export.hpp"
#include "core/rows.hpp"
#include "core/simd.hpp"
#include "frame/duplicate.hpp"
#include "zubip/copy.h"

namespace zub {
namespace {

/// Channels 0 to count - 1 go from pixels of `from` channels to pixels of `to` channels. A single
/// channel is addressed by the pointers, so it is channel 0 here.
template <int fromChannels, int toChannels, int copied>
struct Move {
  // `from` and `to` are the distances between pixels in elements, and `count` is how many of them
  // are copied. C3C moves 1 element between pixels of 3; AC4C3 moves 3 and skips the source's
  // fourth.
  static constexpr int from = fromChannels, to = toChannels, count = copied;
};
using C1C3 = Move<1, 3, 1>;
using C1C4 = Move<1, 4, 1>;
using C3C1 = Move<3, 1, 1>;
using C4C1 = Move<4, 1, 1>;
using C3C = Move<3, 3, 1>;
using C4C = Move<4, 4, 1>;
using AC4C3 = Move<4, 3, 3>;
using C3AC4 = Move<3, 4, 3>;

/// Another thread may own the channels that a copy leaves alone. Only these forms are documented
/// to write them back, and so may store whole vectors.
template <class T, class M>
constexpr bool mayRewriteOthers = (isOneOf<M, C1C3> && sizeof(T) == 1) ||
                                  (isOneOf<M, C3AC4> && sizeof(T) <= 2);

// Writes exactly `count` elements per destination pixel and never touches the rest, as the forms
// that may not rewrite other channels require. Each pixel is read in full into a local array
// before it is stored.
template <class T, class M>
void copyByPixels(Index width, const T* src, T* dst) {
#pragma GCC unroll 4
  for (Index x = 0; x < width; ++x) {
    T channels[M::count];
    copyElements(src + x * M::from, channels, M::count);
    copyElements(channels, dst + x * M::to, M::count);
  }
}

// Rearranges whole vectors of pixels, for forms that fill the destination pixel or may write its
// other channels back.
template <class T, class M>
void copyByVectors(Index width, const T* src, T* dst) {
  // Maps a destination element to the source element it takes, or to noLane when the copy leaves
  // it alone. For C3AC4, element 5 is channel 1 of pixel 1 and comes from 5 / 4 * 3 + 1 = 4, while
  // element 7 is a fourth channel and gets none.
  constexpr auto sourceOf = [](int at) {
    return at % M::to < M::count ? at / M::to * M::from + at % M::to : noLane;
  };
  // A row ends with its last addressed element, so its last pixel may not be there in full.
  const Index last = width - 1;
  forEachGroup<lanesOf<T>>(last, [&](Index x, auto count) {
    auto pixels = rearrange<M::to>(loadVecs<M::from>(src + x * M::from, count * M::from), sourceOf);
    if constexpr (M::count < M::to) {
      // The untouched channels are read from the destination and merged by OR, which relies on
      // noLane lanes being zero on both sides. Another thread's write to them between this load
      // and the store would be lost.
      const auto old = loadVecs<M::to>(dst + x * M::to, count * M::to);
      const auto others =
          rearrange<M::to>(old, [](int at) { return at % M::to < M::count ? noLane : at; });
      unrolled<M::to>([&](int i) { pixels[i] = pixels[i] | others[i]; });
    }
    store(dst + x * M::to, pixels, count * M::to);
  });
  // The pixel held back above is copied by exact elements. For a width of 1 it is the only one.
  copyByPixels<T, M>(1, src + last * M::from, dst + last * M::to);
}

template <class T, class M>
void owniCopyImpl(Source<T> src, Image<T> dst, Size roi) {
  // Decided at compile time. C1C3 uses vectors for bytes but goes pixel by pixel for wider
  // elements, and C3C and C4C always go pixel by pixel, because each leaves two or more channels
  // alone.
  constexpr bool vectors = M::count == M::to || mayRewriteOthers<T, M>;
  forEachRow(roi, vectors ? copyByVectors<T, M> : copyByPixels<T, M>, Pixels{src, M::from},
             Pixels{dst, M::to});
}

template <class T, class M>
ZubResult copyChannels(Source<T> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // Values are moved as Bits<T>, with no arithmetic on them, so element types with the same Bits
  // share one instantiation. The vector choice is made on the size of that type.
  owniCopyImpl<Bits<T>, M>(asBits(src), asBits(dst), roi);
  return zubOk;
}

// Unlike copyChannels, this takes a layout instead of a Move: the source advances one element per
// pixel, the destination Layout::channels.
template <class T, class Layout>
ZubResult duplicate(Source<T> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  forEachRow(roi, owniDupImpl<T, Layout::channels>, Pixels{src, 1}, Pixels{dst, Layout::channels});
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

// The last argument differs in kind: a layout for `duplicate`, a Move for `copyChannels`. A new
// copy form needs its Move alias and, if it leaves channels alone, a decision in mayRewriteOthers.
ZUB_UNARY(zubiDup_8u_C1C3R, duplicate, u8, C3)
ZUB_UNARY(zubiDup_8u_C1C4R, duplicate, u8, C4)

ZUB_UNARY(zubiCopy_8u_C3C1R, copyChannels, u8, C3C1)
ZUB_UNARY(zubiCopy_8u_C4C1R, copyChannels, u8, C4C1)
ZUB_UNARY(zubiCopy_8u_C1C3R, copyChannels, u8, C1C3)
ZUB_UNARY(zubiCopy_8u_C1C4R, copyChannels, u8, C1C4)
ZUB_UNARY(zubiCopy_8u_C3CR, copyChannels, u8, C3C)
ZUB_UNARY(zubiCopy_8u_C4CR, copyChannels, u8, C4C)
ZUB_UNARY(zubiCopy_16u_C3C1R, copyChannels, u16, C3C1)
ZUB_UNARY(zubiCopy_16u_C4C1R, copyChannels, u16, C4C1)
ZUB_UNARY(zubiCopy_16u_C1C3R, copyChannels, u16, C1C3)
ZUB_UNARY(zubiCopy_16u_C1C4R, copyChannels, u16, C1C4)
ZUB_UNARY(zubiCopy_16u_C3CR, copyChannels, u16, C3C)
ZUB_UNARY(zubiCopy_16u_C4CR, copyChannels, u16, C4C)
ZUB_UNARY(zubiCopy_16s_C3C1R, copyChannels, s16, C3C1)
ZUB_UNARY(zubiCopy_16s_C4C1R, copyChannels, s16, C4C1)
ZUB_UNARY(zubiCopy_16s_C1C3R, copyChannels, s16, C1C3)
ZUB_UNARY(zubiCopy_16s_C1C4R, copyChannels, s16, C1C4)
ZUB_UNARY(zubiCopy_16s_C3CR, copyChannels, s16, C3C)
ZUB_UNARY(zubiCopy_16s_C4CR, copyChannels, s16, C4C)
ZUB_UNARY(zubiCopy_32s_C3C1R, copyChannels, s32, C3C1)
ZUB_UNARY(zubiCopy_32s_C4C1R, copyChannels, s32, C4C1)
ZUB_UNARY(zubiCopy_32s_C1C3R, copyChannels, s32, C1C3)
ZUB_UNARY(zubiCopy_32s_C1C4R, copyChannels, s32, C1C4)
ZUB_UNARY(zubiCopy_32s_C3CR, copyChannels, s32, C3C)
ZUB_UNARY(zubiCopy_32s_C4CR, copyChannels, s32, C4C)
ZUB_UNARY(zubiCopy_32f_C3C1R, copyChannels, f32, C3C1)
ZUB_UNARY(zubiCopy_32f_C4C1R, copyChannels, f32, C4C1)
ZUB_UNARY(zubiCopy_32f_C1C3R, copyChannels, f32, C1C3)
ZUB_UNARY(zubiCopy_32f_C1C4R, copyChannels, f32, C1C4)
ZUB_UNARY(zubiCopy_32f_C3CR, copyChannels, f32, C3C)
ZUB_UNARY(zubiCopy_32f_C4CR, copyChannels, f32, C4C)

ZUB_UNARY(zubiCopy_8u_AC4C3R, copyChannels, u8, AC4C3)
ZUB_UNARY(zubiCopy_8u_C3AC4R, copyChannels, u8, C3AC4)
ZUB_UNARY(zubiCopy_16u_AC4C3R, copyChannels, u16, AC4C3)
ZUB_UNARY(zubiCopy_16u_C3AC4R, copyChannels, u16, C3AC4)
ZUB_UNARY(zubiCopy_16s_AC4C3R, copyChannels, s16, AC4C3)
ZUB_UNARY(zubiCopy_16s_C3AC4R, copyChannels, s16, C3AC4)
ZUB_UNARY(zubiCopy_32s_AC4C3R, copyChannels, s32, AC4C3)
ZUB_UNARY(zubiCopy_32s_C3AC4R, copyChannels, s32, C3AC4)
ZUB_UNARY(zubiCopy_32f_AC4C3R, copyChannels, f32, AC4C3)
ZUB_UNARY(zubiCopy_32f_C3AC4R, copyChannels, f32, C3AC4)
