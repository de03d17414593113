// src * factor + addend, from any type to any type. Nothing here checks.
#pragma once

#include "convert/driver.hpp"
#include "core/fp_control.hpp"

namespace zub::conversion {

/// Computes in Real and rounds in the current mode. In an integer, NaN gives the lowest value.
template <class From, class To, class Real>
class MultiplyAdd {
 public:
  MultiplyAdd(Real factor, Real addend)
      : factor_(splat<Real>(factor)), addend_(splat<Real>(addend)) {}

  Block<To> operator()(const From* src) const {
    const Block<Real> result =
        eachVector(loadBlock<Real>(src), [&](Vec<Real> v) { return v * factor_ + addend_; });
    if constexpr (isFloat<To>) {
      return changePrecision<To>(result);
    } else {
      const auto limit = [](Vec<Real> v) { return min(splat<Real>(ceilingOf<To, Real>), v); };
      return saturateBlock<To>(roundBlock(eachVector(result, limit)));
    }
  }

 private:
  Vec<Real> factor_, addend_;
};

/// For one channel. With an integer destination an invalid operation neither traps nor shows.
template <class Real, class From, class To>
ZubResult multiplyAddPixels(Source<From> src, f64 factor, f64 addend, Image<To> dst, Size roi) {
  const auto work = [&] {
    return mapBlocks<C1>(src, dst, roi, MultiplyAdd<From, To, Real>(Real(factor), Real(addend)));
  };
  if constexpr (isFloat<To>)
    return work();
  else
    return withFpControl(mxcsr::invalidMasked, mxcsr::invalidMasked, mxcsr::invalidFlag, work);
}

}  // namespace zub::conversion
