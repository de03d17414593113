// The driver of the vector elementary functions: the checks, the floating-point state, the loop,
// and the lanes that need more than the ordinary formula.
//
// A *kernel* has three static functions of its one or two arguments:
//   ordinary(vectors)        the results by the branch-free formula: a Vec, or Vecs for two outputs
//   marked(vectors)          the mask of the lanes for which that formula does not hold
//   settle(results, values)  writes the results of one such lane, and returns its status
#pragma once

#include <array>

#include "core/checks.hpp"
#include "core/fp_control.hpp"
#include "vector/elementary.hpp"
#include "vector/floats.hpp"

namespace zub::math {

template <class T, std::size_t outputs>
struct Destinations {
  std::array<T*, outputs> runs;

  template <class Count>
  ZUB_INLINE void put(Index at, Vec<T> results, Count count) const {
    store(runs[0] + at, results, count);
  }
  template <class Count>
  ZUB_INLINE void put(Index at, Vecs<T, 2> results, Count count) const {
    unrolled<2>([&](int i) { store(runs[i] + at, results[i], count); });
  }
};

/// Lanes beyond the run hold a value that is ordinary for every function.
template <class T>
ZUB_INLINE Vec<T> loadFilled(const T* src, Index count) {
  return select(firstLanes<T>(count), load(src, count), splat<T>(0.75));
}

template <class T>
ZUB_INLINE Vec<T> loadFilled(const T* src, Whole) {
  return load(src);
}

/// Replaces the results of the `marked` lanes. Returns their last warning, or else `status`.
template <class Kernel, class T, std::size_t outputs, class... Arguments>
ZubResult settleLanes(u32 marked, Destinations<T, outputs> dst, Index at, ZubResult status,
                      Arguments... arguments) {
  for (; marked != 0; marked &= marked - 1) {
    const int i = std::countr_zero(marked);
    T results[outputs];
    if (const ZubResult warning = Kernel::settle(results, laneAt(arguments, i)...))
      status = warning;
    unrolled<outputs>([&](int k) { storeElement(dst.runs[k] + at + i, results[k]); });
  }
  return status;
}

/// Elements `first` to `end`, of any kind, a vector at a time.
template <class Kernel, class T, std::size_t outputs, class... Sources>
[[gnu::noinline]] ZubResult mapCarefully(Index first, Index end, ZubResult status,
                                         Destinations<T, outputs> dst, Sources... src) {
  forEachGroup<lanesOf<T>>(end - first, [&](Index offset, auto count) {
    const Index at = first + offset;
    [&](auto... arguments) {
      dst.put(at, Kernel::ordinary(arguments...), count);
      const u32 marked = laneBits(Kernel::marked(arguments...));
      if (marked != 0) status = settleLanes<Kernel>(marked, dst, at, status, arguments...);
    }(loadFilled(src + at, count)...);
  });
  return status;
}

template <class Kernel, class T, std::size_t outputs, class... Sources>
[[gnu::flatten]] ZubResult mapRounds(Index len, Destinations<T, outputs> dst, Sources... src) {
  // As many independent chains as the registers hold.
  constexpr int vectors = 4 / sizeof...(Sources), round = vectors * lanesOf<T>;
  ZubResult status = zubOk;
  Index at = 0;
  for (; at <= len - round; at += round) {
    Vec<T> marked = zeros<T>();
    unrolled<vectors>(
        [&](int i) { marked = marked | Kernel::marked(load(src + at + i * lanesOf<T>)...); });
    if (anySet(marked)) [[unlikely]] {
      status = mapCarefully<Kernel>(at, at + round, status, dst, src...);
      continue;
    }
    // The stores come last, since no load could be moved above one.
    decltype(Kernel::ordinary(load(src)...)) results[vectors];
    unrolled<vectors>(
        [&](int i) { results[i] = Kernel::ordinary(load(src + at + i * lanesOf<T>)...); });
    unrolled<vectors>([&](int i) { dst.put(at + i * lanesOf<T>, results[i], Whole{}); });
  }
  return at == len ? status : mapCarefully<Kernel>(at, len, status, dst, src...);
}

template <class Kernel, class T, std::size_t outputs, class... Sources>
ZubResult runKernel(Index len, std::array<T*, outputs> dst, Sources... src) {
  if (len < 1) return zubErrSize;
  if (anyNull(src..., dst.front(), dst.back())) return zubErrNullPtr;

  // A caller in the usual mode keeps the precision flag, so that mostly nothing is written at all.
  const bool usualMode = (ownGetFPControl() & mxcsr::allControls) == mxcsr::powerOn;
  const u32 restoredFlags = mxcsr::allFlags & ~(usualMode ? mxcsr::precisionFlag : 0);
  return withFpControl(mxcsr::powerOn, mxcsr::allControls, restoredFlags, [&] {
    return mapRounds<Kernel>(len, Destinations<T, outputs>{dst}, src...);
  });
}

/// The implementation of a function with one argument and one result.
template <class Kernel, class T>
ZubResult runUnary(const T* src, T* dst, Index len) {
  return runKernel<Kernel>(len, std::array{dst}, src);
}

/// The result of a sine or cosine for an infinity or a NaN.
template <class T>
ZubResult settleNonFiniteAngle(T* result, T x) {
  *result = x * 0;
  return x == x ? zubWarnDomain : zubOk;
}

}  // namespace zub::math
