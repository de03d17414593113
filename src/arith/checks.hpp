// The orders in which the arithmetic functions check their arguments. Each takes the call's views
// and pointers, and gives the status of the first check that fails.
#pragma once

#include "core/checks.hpp"

namespace zub::arith {

constexpr bool hasBadStep(const void* /*values*/) { return false; }

template <class T>
constexpr bool hasBadStep(Image<T> image) {
  return image.step < 1;
}

/// Any step will do.
template <class... Arguments>
constexpr ZubResult checkPointersSize(Size roi, Arguments... arguments) {
  if (anyNull(arguments...)) return zubErrNullPtr;
  return isBadSize(roi) ? zubErrSize : zubOk;
}

template <class... Arguments>
constexpr ZubResult checkPointersSizeSteps(Size roi, Arguments... arguments) {
  if (const ZubResult error = checkPointersSize(roi, arguments...)) return error;
  return (hasBadStep(arguments) || ...) ? zubErrStep : zubOk;
}

template <class... Arguments>
constexpr ZubResult checkPointersStepsSize(Size roi, Arguments... arguments) {
  if (anyNull(arguments...)) return zubErrNullPtr;
  if ((hasBadStep(arguments) || ...)) return zubErrStep;
  return isBadSize(roi) ? zubErrSize : zubOk;
}

/// Most two-image C3 and C4 forms look at the width, or at the whole size, before anything else.
template <class Layout>
constexpr bool widthFailsFirst(Size roi) {
  return isOneOf<Layout, C3, C4> && roi.width < 1;
}

template <class Layout>
constexpr bool sizeFailsFirst(Size roi) {
  return isOneOf<Layout, C3, C4> && isEmpty(roi);
}

/// The checks of the sum and the difference of two images.
template <class Layout, class T>
constexpr ZubResult checkAdditive(Size roi, Source<T> a, Source<T> b, Image<T> dst) {
  if (isOneOf<T, u16> ? sizeFailsFirst<Layout>(roi) : widthFailsFirst<Layout>(roi)) {
    return zubErrSize;
  }
  return checkPointersSize(roi, a, b, dst);
}

}  // namespace zub::arith
