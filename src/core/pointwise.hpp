// The pointwise driver: each element of the destination is a function of the operands' elements at
// the same place.
//
// A *kernel* is called with one argument for each operand and returns the destination's lanes. It
// gets as many lanes as fill one vector of the narrowest type involved: a Vec of that type, and
// Vecs of a wider one. It may collect events in members and report them through status().
// A kernel so cheap that memory sets its pace may declare `static constexpr bool streams = true`:
// its results then bypass the cache when the images are too large to stay there. One with so
// much arithmetic that unrolling would only add code may declare `isLong` in the same way.
//
// An *operand* is an image or a Pattern. The destination may be one of the sources.
#pragma once

#include <algorithm>

#include "core/cache.hpp"
#include "core/checked_size.hpp"
#include "core/pattern.hpp"
#include "core/rows.hpp"
#include "core/simd.hpp"

namespace zub {
namespace detail {

template <class Row>
struct ElementOfRow;
template <class T>
struct ElementOfRow<T*> : std::remove_const<T> {};
template <class T>
struct ElementOfRow<Pattern<T>> : std::type_identity<T> {};

/// A single vector reaches a kernel bare.
template <class T, int count>
ZUB_INLINE auto bare(Vecs<T, count> run) {
  if constexpr (count == 1)
    return run[0];
  else
    return run;
}

/// `lanes` elements from position `at` of a row. `phase` counts the steps since the row was last
/// at the start of a pattern.
template <int lanes, class T>
ZUB_INLINE auto fetch(const T* row, Index at, int /*phase*/, Whole) {
  return bare(loadVecs<lanes / lanesOf<T>>(row + at));
}

/// Lanes beyond the row repeat an element of it, so they raise no event that it does not raise.
template <int lanes, class T>
ZUB_INLINE auto fetch(const T* row, Index at, int /*phase*/, Index count) {
  const Vec<T> filler = splat<T>(loadElement(row + at));
  auto run = loadVecs<lanes / lanesOf<T>>(row + at, count);
  unrolled<lanes / lanesOf<T>>([&](auto i) {
    const Index inside = std::clamp<Index>(count - i * lanesOf<T>, 0, lanesOf<T>);
    run[i] = select(firstLanes<T>(inside), run[i], filler);
  });
  return bare(run);
}

template <int lanes, class T, class Count>
ZUB_INLINE auto fetch(const Pattern<T>& pattern, Index /*at*/, int phase, Count) {
  constexpr int vectors = lanes / lanesOf<T>;
  Vecs<T, vectors> run;
  unrolled<vectors>([&](auto i) { run[i] = pattern.vector(phase * vectors + i); });
  return bare(run);
}

template <bool keepAlpha, bool stream, class T, class Count>
ZUB_INLINE void put(T* dst, Vec<T> v, Count count) {
  if constexpr (keepAlpha) v = select(alphaLanes<T>(), load(dst, count), v);
  if constexpr (stream && isOneOf<Count, Whole>)
    storeStreaming(dst, v);
  else
    store(dst, v, count);
}

template <bool keepAlpha, bool stream, class T, int vectors, class Count>
ZUB_INLINE void put(T* dst, Vecs<T, vectors> run, Count count) {
  unrolled<vectors>([&](auto i) {
    put<keepAlpha, stream>(dst + i * lanesOf<T>, run[i], count - i * lanesOf<T>);
  });
}

/// A pattern as an operand of forEachRow(): every row of it is the same.
template <class T>
struct PatternRows {
  Pattern<T> pattern;

  bool isGapless(Index) const { return true; }
  const Pattern<T>& row(Index) const { return pattern; }
};

template <class T>
ZUB_INLINE Pixels<const T> elementRows(Image<T> image) {
  return {image, 1};
}
template <class T>
ZUB_INLINE PatternRows<T> elementRows(const Pattern<T>& pattern) {
  return {pattern};
}

}  // namespace detail

/// One row of `count` elements. Each of `rows` is a pointer or a Pattern. With `stream`, `dst` is a
/// multiple of 16 and the caller fences.
template <bool keepAlpha = false, bool stream = false, class T, class Kernel, class... Rows>
[[gnu::always_inline, gnu::flatten]] inline void mapRow(Index count, T* dst, Kernel&& kernel,
                                                        Rows... rows) {
  constexpr int lanes =
      std::max({lanesOf<T>, lanesOf<typename detail::ElementOfRow<Rows>::type>...});
  const auto step = [&](Index at, int phase, auto part) {
    detail::put<keepAlpha, stream>(dst + at, kernel(detail::fetch<lanes>(rows, at, phase, part)...),
                                   part);
  };
  // A round is a pattern's period, or without a pattern a cache line.
  constexpr bool isLong = requires { requires std::remove_cvref_t<Kernel>::isLong; };
  constexpr int round = !(std::is_pointer_v<Rows> && ...) ? patternVectors : isLong ? 1 : 4;
  Index at = 0;
  for (; at <= count - round * lanes; at += round * lanes) {
    unrolled<round>([&](int phase) { step(at + phase * lanes, phase, Whole{}); });
  }
  for (int phase = 0; at < count; ++phase, at += lanes) {
    step(at, phase, std::min<Index>(count - at, lanes));
  }
}

namespace detail {
/// Rows are runs of elements here, so C1, C3 and C4 share one instance. The kernel is a copy,
/// which no store can alias: its constants stay in registers.
template <bool keepAlpha, bool stream, class T, class Kernel, class... Operands>
[[gnu::noinline, gnu::flatten]] ZubResult mapElements(Size elements, Image<T> dst,
                                                      const Kernel& prototype,
                                                      Operands... operands) {
  Kernel kernel = prototype;
  forEachRow(
      elements,
      [&](Index count, T* out, const auto&... rows) {
        mapRow<keepAlpha, stream>(count, out, kernel, rows...);
      },
      Pixels{dst, 1}, operands...);
  if constexpr (stream) storeFence();
  if constexpr (requires { kernel.status(); })
    return kernel.status();
  else
    return zubOk;
}

template <class T>
bool readsFrom(Image<T> source, const void* dst) {
  return source.data == dst;
}
template <class T>
bool readsFrom(const Pattern<T>&, const void*) {
  return false;
}

template <class Operand>
inline constexpr int bytesRead = 0;
template <class T>
inline constexpr int bytesRead<Image<T>> = bytesOf<T>;

/// Streaming needs aligned rows of many lines, and gains nothing in place, where the destination
/// is read into the cache anyway.
template <class T, class... Operands>
bool worthStreaming(Size elements, Image<T> dst, const Operands&... operands) {
  constexpr Index shortestRow = 16 * cacheLineBytes;
  const bool aligned = (reinterpret_cast<std::uintptr_t>(dst.data) | dst.step) % vectorBytes == 0;
  if (!aligned || elements.width * bytesOf<T> < shortestRow ||
      (readsFrom(operands, dst.data) || ...))
    return false;
  const CheckedSize rowBytes =
      CheckedSize(elements.width) * (bytesOf<T> + ... + bytesRead<Operands>);
  return !rowBytes.fits() || shouldStream({rowBytes.value(), elements.height});
}
}  // namespace detail

/// Runs a kernel over a region that has passed its checks. Returns the kernel's status(), if it has
/// one, else zubOk. With AC4 the kernel sees the alpha lanes, but its results there are dropped.
template <class Layout, class T, class Kernel, class... Operands>
ZubResult mapPixels(Size roi, Image<T> dst, const Kernel& kernel, const Operands&... operands) {
  const Size elements = {roi.width * Layout::channels, roi.height};
  if constexpr (!Layout::keepsAlpha && requires { requires Kernel::streams; }) {
    if (detail::worthStreaming(elements, dst, operands...)) {
      return detail::mapElements<false, true>(elements, dst, kernel,
                                              detail::elementRows(operands)...);
    }
  }
  return detail::mapElements<Layout::keepsAlpha, false>(elements, dst, kernel,
                                                        detail::elementRows(operands)...);
}

}  // namespace zub
