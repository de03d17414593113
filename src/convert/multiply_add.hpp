// src * factor + addend, from any type to any type. Nothing here checks.
#pragma once

#include <cmath>

#include "convert/driver.hpp"
#include "core/fp_control.hpp"

namespace zub::conversion {

/// Computes in Real and rounds in the current mode. In an integer, NaN gives the lowest value.
/// Without `clamps`, every result must lie inside s32, where rounding and the packs saturate alone.
template <class From, class To, class Real, bool clamps = true>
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
      if constexpr (!clamps) {
        return saturateBlock<To>(roundBlock(result));
      } else {
        const auto limit = [](Vec<Real> v) { return min(splat<Real>(ceilingOf<To, Real>), v); };
        return saturateBlock<To>(roundBlock(eachVector(result, limit)));
      }
    }
  }

 private:
  Vec<Real> factor_, addend_;
};

/// Whether every result of a source of 8 or 16 bits lies below 2^30 in magnitude, with room for the
/// rounding of the constants to float. NaN and infinite constants are never bounded.
template <class From>
bool isBounded(f64 factor, f64 addend) {
  if constexpr (isFloat<From> || sizeof(From) > 2) {
    return false;
  } else {
    const f64 largest = std::max(-f64(lowestOf<From>), f64(highestOf<From>));
    return std::isless(std::abs(factor) * largest + std::abs(addend), 0x1p30);
  }
}

/// For one channel. With an integer destination an invalid operation neither traps nor shows.
template <class Real, class From, class To>
ZubResult multiplyAddPixels(Source<From> src, f64 factor, f64 addend, Image<To> dst, Size roi) {
  const auto work = [&] {
    if constexpr (!isFloat<To>) {
      if (isBounded<From>(factor, addend)) {
        const MultiplyAdd<From, To, Real, false> kernel{Real(factor), Real(addend)};
        return mapBlocks<C1>(src, dst, roi, kernel);
      }
    }
    return mapBlocks<C1>(src, dst, roi, MultiplyAdd<From, To, Real>(Real(factor), Real(addend)));
  };
  if constexpr (isFloat<To>)
    return work();
  else
    return withFpControl(mxcsr::invalidMasked, mxcsr::invalidMasked, mxcsr::invalidFlag, work);
}

}  // namespace zub::conversion
