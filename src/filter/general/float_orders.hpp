// The orders in which single-precision sums add their products. Each is part of a result's last
// bit, so each is written once, over a scalar or a vector of lanes, and the wide paths, the narrow
// paths and the tails all use these.
#pragma once

#include "core/simd.hpp"

namespace zub::general {

/// p(t) is the product of the pass's tap t; `d` the value that the pass adds to.
struct OneChannelOrder {
  template <class V, class P>
  ZUB_INLINE static V six(P p) {
    return (((p(0) + p(3)) + (p(1) + p(2))) + p(4)) + p(5);
  }
  template <class V, class P>
  ZUB_INLINE static V groupStore(P p) {
    return six<V>(p) + (p(6) + p(7));
  }
  template <class V, class P>
  ZUB_INLINE static V groupAdd(V d, P p) {
    return ((d + p(7)) + p(6)) + six<V>(p);
  }
  /// The last kw mod 8 taps of a kernel row.
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingStore(P p) {
    if constexpr (taps == 1) return p(0);
    if constexpr (taps == 2) return p(0) + p(1);
    if constexpr (taps == 3) return p(0) + (p(1) + p(2));
    if constexpr (taps == 4) return (p(0) + p(3)) + (p(1) + p(2));
    if constexpr (taps == 5) return p(4) + ((p(0) + p(3)) + (p(1) + p(2)));
    if constexpr (taps == 6) return six<V>(p);
    if constexpr (taps == 7) return p(6) + six<V>(p);
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingAdd(V d, P p) {
    if constexpr (taps == 1) return d + p(0);
    if constexpr (taps == 2) return (d + p(0)) + p(1);
    if constexpr (taps == 3) return (d + p(0)) + (p(1) + p(2));
    if constexpr (taps == 4) return d + ((p(0) + p(3)) + (p(1) + p(2)));
    if constexpr (taps == 5) return (d + p(4)) + ((p(0) + p(3)) + (p(1) + p(2)));
    if constexpr (taps == 6) return d + six<V>(p);
    if constexpr (taps == 7) return (d + p(6)) + six<V>(p);
  }
};

struct FourChannelOrder {
  template <class V, class P>
  ZUB_INLINE static V quad(P p) {
    return (p(0) + p(1)) + (p(2) + p(3));
  }
  template <class V, class P>
  ZUB_INLINE static V groupStore(P p) {
    return (p(4) + p(5)) + (p(6) + (p(7) + quad<V>(p)));
  }
  template <class V, class P>
  ZUB_INLINE static V groupAdd(V d, P p) {
    return (p(4) + p(5)) + (p(6) + (p(7) + (d + quad<V>(p))));
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingStore(P p) {
    if constexpr (taps == 1) return p(0);
    if constexpr (taps == 2) return p(0) + p(1);
    if constexpr (taps == 3) return (p(0) + p(1)) + p(2);
    if constexpr (taps == 4) return quad<V>(p);
    if constexpr (taps == 5) return quad<V>(p) + p(4);
    if constexpr (taps == 6) return quad<V>(p) + (p(4) + p(5));
    if constexpr (taps == 7) return (quad<V>(p) + p(6)) + (p(4) + p(5));
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingAdd(V d, P p) {
    if constexpr (taps == 1) return d + p(0);
    if constexpr (taps == 2) return (d + p(0)) + p(1);
    if constexpr (taps == 3) return ((d + p(0)) + p(1)) + p(2);
    if constexpr (taps == 4) return ((d + p(0)) + p(1)) + (p(2) + p(3));
    if constexpr (taps == 5) return (d + quad<V>(p)) + p(4);
    if constexpr (taps == 6) return (d + quad<V>(p)) + (p(4) + p(5));
    if constexpr (taps == 7) return ((d + quad<V>(p)) + p(6)) + (p(4) + p(5));
  }
};

/// Three channels add the running value into the first product, except for the last pixel of a
/// row of odd width, which adds the pass's whole sum to it.
struct ThreeChannelOrder {
  template <class V, class P>
  ZUB_INLINE static V group(P p) {
    return ((((p(0) + p(3)) + (p(1) + p(2))) + p(4)) + p(5)) + (p(6) + p(7));
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailing(P p) {
    if constexpr (taps == 1) return p(0);
    if constexpr (taps == 2) return p(0) + p(1);
    if constexpr (taps == 3) return p(0) + (p(1) + p(2));
    if constexpr (taps == 4) return (p(0) + p(3)) + (p(1) + p(2));
    if constexpr (taps == 5) return ((p(0) + p(4)) + p(3)) + (p(1) + p(2));
    if constexpr (taps == 6) return (((p(0) + p(3)) + (p(1) + p(2))) + p(4)) + p(5);
    if constexpr (taps == 7) return ((((p(0) + p(3)) + (p(1) + p(2))) + p(4)) + p(5)) + p(6);
  }
  /// The running value joins the first product.
  template <class P, class V>
  ZUB_INLINE static auto joined(P p, V d) {
    return [p, d](int t) { return t == 0 ? d + p(0) : p(t); };
  }
  template <class V, class P>
  ZUB_INLINE static V groupStore(P p) {
    return group<V>(p);
  }
  template <class V, class P>
  ZUB_INLINE static V groupAdd(V d, P p) {
    return group<V>(joined(p, d));
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingStore(P p) {
    return trailing<taps, V>(p);
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingAdd(V d, P p) {
    return trailing<taps, V>(joined(p, d));
  }
  template <class V, class P>
  ZUB_INLINE static V groupAddLast(V d, P p) {
    return d + group<V>(p);
  }
  template <int taps, class V, class P>
  ZUB_INLINE static V trailingAddLast(V d, P p) {
    return d + trailing<taps, V>(p);
  }
};

}  // namespace zub::general
