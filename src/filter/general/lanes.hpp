// Blocks of results kept in registers across all taps of a kernel.
#pragma once

#include <utility>

#include "core/simd.hpp"
#include "core/view.hpp"

namespace zub::general {

/// Calls body.template operator()<value>() for a run-time value below `count`.
template <int count, class Body>
ZUB_INLINE void withConstant(int value, Body&& body) {
  [&]<int... i>(std::integer_sequence<int, i...>) {
    ((value == i ? (body.template operator()<i>(), 0) : 0), ...);
  }
  (std::make_integer_sequence<int, count>{});
}

/// Up to `vectors` registers of elements, of which `count` are real: loads and stores of a block
/// never reach past them. A block with `whole` set is full.
template <class T, int vectors>
struct BlockShape {
  static constexpr int lanes = lanesOf<T> * vectors;
  Index count = lanes;

  ZUB_INLINE Index countOf(int i) const {
    const Index left = count - Index(i) * lanesOf<T>;
    return left < 0 ? 0 : left > lanesOf<T> ? lanesOf<T> : left;
  }
  ZUB_INLINE bool isWhole() const { return count == lanes; }

  template <class To = T, class From>
  ZUB_INLINE Vec<To> load(const From* src, int i) const {
    const From* at = src + i * lanesOf<To>;
    if (isWhole()) return loadAs<To>(at);
    return loadAs<To>(at, countOf(i));
  }
  ZUB_INLINE void store(T* dst, int i, Vec<T> v) const {
    if (isWhole()) return zub::store(dst + i * lanesOf<T>, v);
    if (const Index part = countOf(i)) zub::store(dst + i * lanesOf<T>, v, part);
  }
};

/// Runs body(shape, start) over a row of `elements`: blocks of `vectors` registers, then single
/// registers, the last one partial.
template <class T, int vectors, class Body>
ZUB_INLINE void forEachBlock(Index elements, Body&& body) {
  constexpr Index wide = lanesOf<T> * vectors;
  Index e = 0;
  for (; e + wide <= elements; e += wide) body(BlockShape<T, vectors>{}, e);
  for (; e < elements; e += lanesOf<T>) {
    const Index left = elements - e;
    body(BlockShape<T, 1>{left < lanesOf<T> ? left : lanesOf<T>}, e);
  }
}

}  // namespace zub::general
