// The argument checks that the conversions share.
#pragma once

#include "core/checks.hpp"

namespace zub::conversion {

enum class Steps { any, positive };

template <class From, class To>
ZubResult checkImages(Source<From> src, Image<To> dst, Size roi, Steps steps) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (steps == Steps::positive && anyStepBelow(1, src, dst)) return zubErrStep;
  return zubOk;
}

}  // namespace zub::conversion
