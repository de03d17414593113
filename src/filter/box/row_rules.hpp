// The rules by which one channel of floats is summed along a row. Each pair of parentheses is one
// rounding, and is a part of the result.
//
// A rule returns the sums of a vector of neighbouring windows. Unless they are the row's first, it
// may derive them from `before`, the sums of the vector before.
#pragma once

#include <tuple>

#include "core/simd.hpp"
#include "filter/box/sum_orders.hpp"

namespace zub::box {

/// The elements of a vector of windows, by their position in the window. Negative positions lie
/// in earlier windows.
template <class T, class Count>
struct Taps {
  const T* start;
  Count windows;
  Index width;
  bool isFirst;

  Vec<T> operator[](Index i) const { return load(start + i, windows); }
  Vec<T> pair(Index i) const { return (*this)[i] + (*this)[i + 1]; }
  Vec<T> triple(Index i) const { return pair(i) + (*this)[i + 2]; }
  Vec<T> quad(Index i) const { return pair(i) + pair(i + 2); }

  /// All of the window but its last `width % 4` elements.
  Vec<T> wholeQuads() const {
    return sumInOrder(width / 4, [&](Index i) { return quad(4 * i); });
  }

  bool hasWindow(int lane) const {
    if constexpr (isOneOf<Count, Whole>)
      return true;
    else
      return lane < windows;
  }
};

/// One sum that moves an element at a time. It takes any width.
struct RunningRule {
  template <class T, class Count>
  Vec<T> operator()(Taps<T, Count> r, Vec<T> before) const {
    const auto element = [&](Index i) { return loadElement(r.start + i); };
    T kept = r.isFirst ? allButLast(r.width, element) : lane<lanesOf<T> - 1>(before) - element(-1);
    T sums[lanesOf<T>] = {};
    unrolled<lanesOf<T>>([&](int x) {
      if (!r.hasWindow(x)) return;
      sums[x] = kept + element(x + r.width - 1);
      kept = sums[x] - element(x);
    });
    return std::apply([](auto... lanes) { return vecOf<T>(lanes...); }, std::to_array(sums));
  }

 private:
  template <class Element>
  static SumOf<Element> allButLast(Index width, Element e) {
    if (width == 1) return 0;
    auto sum = e(0);
    Index i = 1;
    for (; i + 8 < width; i += 8) {
      const auto alternate = [&](Index at) {
        return (e(at) + e(at + 4)) + (e(at + 2) + e(at + 6));
      };
      sum += alternate(i) + alternate(i + 1);
    }
    return addDownwards(sum, i, width - 1, e);
  }
};

inline constexpr auto oneWide = [](auto r, auto) { return r[0]; };

inline constexpr auto threeWide = [](auto r, auto) { return r.triple(0); };

// The rules of 32f.

inline constexpr auto fiveWide = [](auto r, auto) { return r.pair(0) + r.triple(2); };

inline constexpr auto sevenWide = [](auto r, auto) {
  return (r.isFirst ? r.quad(0) : r.triple(0) + r[3]) + r.triple(4);
};

inline constexpr auto quadsWide = [](auto r, auto before) {
  return r.isFirst ? r.wholeQuads() : (before - r.quad(-4)) + r.quad(r.width - 4);
};

inline constexpr auto quadsAndOneWide = [](auto r, auto before) {
  const Index last = r.width - 1;
  if (r.isFirst) return r.wholeQuads() + r[last];
  return ((before - r.quad(-4)) + (r[last - 3] + r.pair(last - 2))) + r[last];
};

inline constexpr auto quadsAndTwoWide = [](auto r, auto before) {
  const Index rest = r.width - 2;
  const auto quads = r.isFirst ? r.wholeQuads() : (before + r.pair(rest - 2)) - r.quad(-4);
  return quads + r.pair(rest);
};

inline constexpr auto quadsAndThreeWide = [](auto r, auto before) {
  const Index rest = r.width - 3;
  const auto quads = r.isFirst ? r.wholeQuads() : (before + r[rest - 1]) - r.quad(-4);
  return r.pair(rest) + (r[rest + 2] + quads);
};

// The rules of 64f.

inline constexpr auto quadAndOneWide = [](auto r, auto) { return r.quad(0) + r[4]; };

inline constexpr auto paired = [](auto r, auto before) {
  const Index last = r.width - 1;
  if (!r.isFirst) return ((before + r[last - 1]) - r.pair(-2)) + r[last];
  auto sum = r[0];
  for (Index i = 1; i + 1 < last; i += 2) sum += r.pair(i);
  if (r.width % 2 == 1) sum += r[last - 1];
  return sum + r[last];
};

}  // namespace zub::box
