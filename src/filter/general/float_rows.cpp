// Single-precision filters of 32f pixels, over windows that lie in memory.
#include "filter/general/float_orders.hpp"
#include "filter/general/general.hpp"
#include "filter/general/lanes.hpp"

namespace zub::general {
namespace {

// Sums, for each destination element, the products of the kernel taps with the source window that
// starts at that element. filterFloats() sends narrow regions to a scalar loop, pixel by pixel,
// and the rest to blocks of registers whose trailing tap count is a compile-time constant. Both
// paths fix the order of their additions, since float sums change in their last bits when
// regrouped. The separate owniFilterDirect32f() reads its kernel backwards, fills a caller's
// buffer with taps and may decline the job.
template <int n>
using OrderOf = std::conditional_t<n == 1, OneChannelOrder,
                                   std::conditional_t<n == 3, ThreeChannelOrder, FourChannelOrder>>;

/// One block of a destination row: every kernel row's groups of eight, in order, then every kernel
/// row's trailing taps. `isLast` marks the last pixel of a three-channel row of odd width. The
/// storing pass and the adding passes are separate loops, so that neither tests the other.
template <int n, int trailing, bool isLast, class Taps, class Shape>
ZUB_INLINE void filterBlock(Source<f32> windows, Index y, Taps kernel, Size mask, Shape shape,
                            Index e, f32* out) {
  using Order = OrderOf<n>;
  using V = Vec<f32>;
  // A register holds four floats, so a block of 32 lanes keeps eight running sums.
  constexpr int vectors = Shape::lanes / 4;
  const Index kw = mask.width, groups = kw / 8;
  V d[vectors];
#pragma GCC unroll 8
  for (int i = 0; i < vectors; ++i) d[i] = zeros<f32>();

  // `stores` arrives as std::true_type or std::false_type, so the choice is made while compiling.
  // A storing pass overwrites d, an adding pass continues it.
  const auto groupPass = [&](Index j, Index g, auto stores) {
    const f32* row = windows.row(y + j) + e + 8 * g * n;
    const Index taps = j * kw + 8 * g;
    V c[8];
#pragma GCC unroll 8
    for (int t = 0; t < 8; ++t) c[t] = kernel(taps + t);
#pragma GCC unroll 8
    for (int i = 0; i < vectors; ++i) {
      // Tap t meets the element t pixels to the right in the same channel: with three channels,
      // tap 2 reads six elements on.
      const auto p = [&](int t) { return shape.load(row + t * n, i) * c[t]; };
      if constexpr (stores) {
        d[i] = Order::template groupStore<V>(p);
      } else if constexpr (isLast && n == 3) {
        d[i] = Order::template groupAddLast<V>(d[i], p);
      } else {
        d[i] = Order::template groupAdd<V>(d[i], p);
      }
    }
  };
  // Takes the taps left over after the groups: a kernel 11 wide has one group, so this pass starts
  // at tap 8 of the row and covers three.
  const auto trailingPass = [&](Index j, auto stores) {
    const f32* row = windows.row(y + j) + e + 8 * groups * n;
    const Index taps = j * kw + 8 * groups;
    // C++ has no arrays of length zero, hence one idle element when no taps trail.
    V c[trailing > 0 ? trailing : 1];
#pragma GCC unroll 8
    for (int t = 0; t < trailing; ++t) c[t] = kernel(taps + t);
#pragma GCC unroll 8
    for (int i = 0; i < vectors; ++i) {
      const auto p = [&](int t) { return shape.load(row + t * n, i) * c[t]; };
      if constexpr (stores) {
        d[i] = Order::template trailingStore<trailing, V>(p);
      } else if constexpr (isLast && n == 3) {
        d[i] = Order::template trailingAddLast<trailing, V>(d[i], p);
      } else {
        d[i] = Order::template trailingAdd<trailing, V>(d[i], p);
      }
    }
  };

  // For a kernel 11 wide and 2 high the taps go 0 to 7, 11 to 18, then 8 to 10 and 19 to 21.
  // Merging the two loops would regroup the sums and change results.
  for (Index j = 0; j < mask.height; ++j) {
    for (Index g = 0; g < groups; ++g) {
      if (j == 0 && g == 0) {
        groupPass(j, g, std::true_type{});
      } else {
        groupPass(j, g, std::false_type{});
      }
    }
  }
  if constexpr (trailing > 0) {
    Index j = 0;
    // A kernel narrower than eight has had no storing pass yet, so its first row of trailing taps
    // opens the sum and the loop goes on from row 1.
    if (groups == 0) trailingPass(j++, std::true_type{});
    for (; j < mask.height; ++j) trailingPass(j, std::false_type{});
  }
#pragma GCC unroll 8
  for (int i = 0; i < vectors; ++i) shape.store(out, i, d[i]);
}

/// Taps broadcast once a call, which saves a shuffle of each tap in every block.
struct BroadcastTaps {
  const Vec<f32>* taps;
  ZUB_INLINE Vec<f32> operator()(Index i) const { return taps[i]; }
};
/// Taps of kernels too large for the table, broadcast where they are used.
struct SplatTaps {
  const f32* taps;
  ZUB_INLINE Vec<f32> operator()(Index i) const { return splat<f32>(taps[i]); }
};

// `trailing` must equal mask.width % 8: filterBlock() derives the groups from the width but takes
// the remainder from this constant, so another value would drop taps or read too many.
template <int n, int trailing, class Taps>
[[gnu::flatten]] void filterWide(Source<f32> windows, Image<f32> dst, Size size, Taps kernel,
                                 Size mask) {
  const Index elements = size.width * n;
  // The last pixel of an odd three-channel row has its own order.
  const bool splitsLast = n == 3 && size.width % 2 == 1;
  // Five pixels of three channels make 15 elements: 12 go through the regular blocks, and the last
  // three through the block with `isLast` set.
  const Index regular = splitsLast ? elements - 3 : elements;
  for (Index y = 0; y < size.height; ++y) {
    f32* const out = dst.row(y);
    // Thirty-two results a block: enough products in flight to hide the additions' latency.
    forEachBlock<f32, 8>(regular, [&](auto shape, Index e) {
      filterBlock<n, trailing, false>(windows, y, kernel, mask, shape, e, out + e);
    });
    if (splitsLast) {
      filterBlock<n, trailing, true>(windows, y, kernel, mask, BlockShape<f32, 1>{3}, regular,
                                     out + regular);
    }
  }
}

/// Each pixel alone, for pieces hardly wider than the kernel.
template <int n>
[[gnu::flatten]] void filterNarrow(Source<f32> windows, Image<f32> dst, Size size,
                                   const f32* kernel, Size mask) {
  const Index kw = mask.width;
  for (Index y = 0; y < size.height; ++y) {
    for (Index x = 0; x < size.width; ++x) {
      for (int k = 0; k < n; ++k) {
        f32 v = 0;
        for (Index r = 0; r < mask.height; ++r) {
          const f32* row = windows.row(y + r) + x * n + k;
          const f32* taps = kernel + r * kw;
          const auto p = [&](Index c) { return loadElement(row + c * n) * taps[c]; };
          if constexpr (n == 1) {
            Index c = 0;
            for (; c + 8 <= kw; c += 8) {
              // Products four apart are added first, then the even and the odd pairs, and the
              // row's running value joins last.
              const f32 q0 = p(c) + p(c + 4), q1 = p(c + 1) + p(c + 5);
              const f32 q2 = p(c + 2) + p(c + 6), q3 = p(c + 3) + p(c + 7);
              v = v + ((q0 + q2) + (q1 + q3));
            }
            // The leftover taps are added from the right: for a width of 11, taps 10, 9, 8.
            for (Index t = kw - 1; t >= c; --t) v = v + p(t);
          } else if constexpr (n == 3) {
            Index c = kw - 1;
            // Fours are taken from the right end and the rest from the left: a width of 7 takes
            // taps 6, 5 + 4, 3 and then 0, 1, 2. When the width is a multiple of four, c ends at
            // -1 and the second loop does nothing.
            for (; c >= 3; c -= 4) v = ((v + p(c)) + (p(c - 1) + p(c - 2))) + p(c - 3);
            for (Index t = 0; t <= c; ++t) v = v + p(t);
          } else {
            for (Index c = kw - 1; c >= 0; --c) v = v + p(c);
          }
        }
        storeElement(dst.row(y) + x * n + k, v);
      }
    }
  }
}

}  // namespace

template <int n>
void filterFloats(Source<f32> windows, Image<f32> dst, Size size, const Record& record) {
  const Size mask = record.kernelSize();
  const f32* kernel = record.kernel<f32>();
  // With a kernel 5 wide, one channel goes wide from 14 pixels on, three or four channels from 6.
  const Index narrowest = n == 1 ? mask.width + 8 : mask.width;
  if (size.width <= narrowest) return filterNarrow<n>(windows, dst, size, kernel, mask);
  constexpr Index broadcastCapacity = 256;
  // The table takes 4 KiB of stack at most: a 16 x 16 kernel just fits, while 17 x 16 splats its
  // taps at each use.
  if (record.taps() > broadcastCapacity) {
    return withConstant<8>(int(mask.width % 8), [&]<int trailing>() {
      filterWide<n, trailing>(windows, dst, size, SplatTaps{kernel}, mask);
    });
  }
  Vec<f32> broadcast[broadcastCapacity];
  for (Index i = 0; i < record.taps(); ++i) broadcast[i] = splat<f32>(kernel[i]);
  withConstant<8>(int(mask.width % 8), [&]<int trailing>() {
    filterWide<n, trailing>(windows, dst, size, BroadcastTaps{broadcast}, mask);
  });
}

template void filterFloats<1>(Source<f32>, Image<f32>, Size, const Record&);
template void filterFloats<3>(Source<f32>, Image<f32>, Size, const Record&);
template void filterFloats<4>(Source<f32>, Image<f32>, Size, const Record&);

// Returns 1 after filtering, or 0 before anything is written, so that the caller can still take
// another path. `kernel` points at the tap used first and the others lie below it in memory;
// `broadcast` needs room for four floats per tap.
template <class Layout>
int owniFilterDirect32f(const f32* src, Index srcStep, f32* dst, Index dstStep, Size size,
                        const f32* kernel, Size mask, f32* broadcast) {
  constexpr int n = Layout::channels;
  if (mask.width < 3) return 0;
  if constexpr (n != 4) {
    // A step that is a multiple of 16 needs src on a 4-byte boundary. Other multiples of 4 test
    // bit 1 of the address alone, so an address of the form 4k + 1 passes with a step of 20 but
    // not with 32.
    const uintptr_t misaligned = srcStep % 16 == 0 ? 3 : 2;
    if (srcStep % 4 != 0 || (reinterpret_cast<uintptr_t>(src) & misaligned) != 0) return 0;
  }
  const Index taps = mask.width * mask.height;
  // Slot t holds four copies of kernel[-t]; for a 3 x 3 kernel the last slot takes kernel[-8]. The
  // loop below reads the first copy of each.
  for (Index t = 0; t < taps; ++t) store(broadcast + 4 * t, splat<f32>(kernel[-t]));
  const Source<f32> windows{src, srcStep};
  const Image<f32> out{dst, dstStep};
  for (Index y = 0; y < size.height; ++y) {
    for (Index x = 0; x < size.width; ++x) {
      // Channels from `colours` up to n are stepped over, and their destination elements keep
      // their old values.
      for (int c = 0; c < Layout::colours; ++c) {
        f32 v = 0;
        for (Index r = 0; r < mask.height; ++r) {
          const f32* row = windows.row(y + r) + x * n + c;
          for (Index k = 0; k < mask.width; ++k) {
            const f32 p = loadElement(row + k * n) * broadcast[4 * (r * mask.width + k)];
            // The first product is assigned, not added to zero, which would turn a sum of -0 into
            // +0.
            v = r == 0 && k == 0 ? p : v + p;
          }
        }
        storeElement(out.row(y) + x * n + c, v);
      }
    }
  }
  return 1;
}

#define ZUB_FILTER_DIRECT(L) \
  template int owniFilterDirect32f<L>(const f32*, Index, f32*, Index, Size, const f32*, Size, f32*);
ZUB_FILTER_DIRECT(C1)
ZUB_FILTER_DIRECT(C3)
ZUB_FILTER_DIRECT(C4)
ZUB_FILTER_DIRECT(AC4)

}  // namespace zub::general
