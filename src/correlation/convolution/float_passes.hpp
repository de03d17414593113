// What the direct 32f sums share between their files: the full shape's grouping of one and three
// channels, the passes of a destination row and the kernel's taps in pass order.
#pragma once

#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "correlation/convolution/job.hpp"

namespace zub::convolution {

using v4 = f32 __attribute__((vector_size(16)));

// The passes of a row reach the sums through lambdas, which must fold into one loop so that the
// sums stay in registers.
#define ZUB_LAMBDA_INLINE __attribute__((always_inline))

template <class T>
ZUB_INLINE T loadValue(const f32* address) {
  T value;
  std::memcpy(&value, address, sizeof(T));
  return value;
}

/// The sum of a group of products as one item: absent until something is added.
template <class T>
struct Running {
  T value;
  bool present;
  ZUB_INLINE void add(T x) {
    value = present ? value + x : x;
    present = true;
  }
};

// ---- Groupings ----------------------------------------------------------------------------------
// Each takes the value before a pass (absent when the pass stores) and the pass's n products.

/// Full shape, one and three channels: (((v + H) + t0) + t3) + (t1 + t2), H = (t4 + t5) + (t6 +
/// t7), each group over the taps that the pass has.
template <int n>
struct FullOrder {
  template <class T>
  ZUB_INLINE static T apply(T v, const T* t, bool stores) {
    return applyWith(
        v, [&](int q) ZUB_LAMBDA_INLINE { return t[q]; }, stores);
  }
  /// The same with product q formed by t(q) where the grouping first needs it, so that few
  /// products are held at once.
  template <class T, class Product>
  ZUB_INLINE static T applyWith(T v, const Product& t, bool stores) {
    Running<T> a{v, !stores};
    if constexpr (n >= 5) {
      T h = t(4);
      if constexpr (n >= 6) h = h + t(5);
      if constexpr (n == 7) h = h + t(6);
      if constexpr (n == 8) h = h + (t(6) + t(7));
      a.add(h);
    }
    a.add(t(0));
    if constexpr (n >= 4) a.add(t(3));
    if constexpr (n >= 3) a.add(t(1) + t(2));
    if constexpr (n == 2) a.add(t(1));
    return a.value;
  }
};

/// One pass: `n` taps of kernel row `kernelRow`, from position `first` in the pass order, against
/// one source row. Destination element e meets source element e + offset + q * step for tap q.
struct Pass {
  const f32* src;
  Index kernelRow, first;
  int n;
  bool stores;
};

/// The kernel's taps in the order that passes read them (reversed along each row in the valid
/// shape), and for vectors the taps of each channel phase: lane l of phase h holds channel
/// (h + l) mod channels.
template <int channels>
struct Taps {
  // Room for every kernel under 225 taps of four channels, which holds what the automatic choice
  // sends to the direct sums but for the full shape's small outputs: a kernel past it builds its
  // vectors again in every run, at several times the cost of a tap.
  static constexpr Index tableVectors = 1024;

  Image<const f32> kernel;
  Index width;
  bool reversed;
  bool tabled = false;
  v4 table[tableVectors];

  Taps(Image<const f32> k, Index w, bool r) : kernel(k), width(w), reversed(r) {}

  f32 at(Index row, Index position, int channel) const {
    const Index column = reversed ? width - 1 - position : position;
    return loadElement(kernel.row(row) + column * channels + channel);
  }
  void fill(v4* to, Index row, Index position, int n) const {
    for (int q = 0; q < n; ++q)
      for (int h = 0; h < channels; ++h)
        for (int l = 0; l < 4; ++l)
          to[q * channels + h][l] = at(row, position + q, (h + l) % channels);
  }
  void prepare(Index height) {
    tabled = height * width * channels <= tableVectors;
    if (tabled)
      for (Index j = 0; j < height; ++j) fill(table + j * width * channels, j, 0, int(width));
  }
  /// The phase vectors of n taps from `position`, from the table or built into `scratch`.
  const v4* vectors(Index row, Index position, int n, v4* scratch) const {
    if (tabled) return table + (row * width + position) * channels;
    fill(scratch, row, position, n);
    return scratch;
  }
};

/// Calls body(std::integral_constant<int, n>) for a pass width of 1 to 8.
template <class Body>
ZUB_INLINE void withWidth(int n, Body&& body) {
  switch (n) {
    case 1: return body(std::integral_constant<int, 1>{});
    case 2: return body(std::integral_constant<int, 2>{});
    case 3: return body(std::integral_constant<int, 3>{});
    case 4: return body(std::integral_constant<int, 4>{});
    case 5: return body(std::integral_constant<int, 5>{});
    case 6: return body(std::integral_constant<int, 6>{});
    case 7: return body(std::integral_constant<int, 7>{});
    default: return body(std::integral_constant<int, 8>{});
  }
}

/// The full shape of one and three channels with kernels under 8 columns and at most
/// `listedRows` rows, whose taps fit the table: the passes of each row are listed once, and the
/// interior runs with the pass width fixed for the whole call.
constexpr Index listedRows = 64;

template <int channels>
void sumFullNarrow(const Job<f32>& job, const Taps<channels>& taps);

}  // namespace zub::convolution
