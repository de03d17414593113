// Size arithmetic that cannot wrap.
#pragma once

#include <cassert>

#include "core/element.hpp"

namespace zub {

/// A 64-bit number that remembers whether any step on the way to it overflowed. Start a formula
/// with one: `CheckedSize(width) * channels + 64`.
class CheckedSize {
 public:
  constexpr CheckedSize(Index value = 0) : value_(value) {}

  friend constexpr CheckedSize operator+(CheckedSize a, CheckedSize b) {
    a.overflowed_ |= b.overflowed_ | __builtin_add_overflow(a.value_, b.value_, &a.value_);
    return a;
  }
  friend constexpr CheckedSize operator-(CheckedSize a, CheckedSize b) {
    a.overflowed_ |= b.overflowed_ | __builtin_sub_overflow(a.value_, b.value_, &a.value_);
    return a;
  }
  friend constexpr CheckedSize operator*(CheckedSize a, CheckedSize b) {
    a.overflowed_ |= b.overflowed_ | __builtin_mul_overflow(a.value_, b.value_, &a.value_);
    return a;
  }
  /// The divisor is positive.
  friend constexpr CheckedSize operator/(CheckedSize a, Index divisor) {
    a.value_ /= divisor;
    return a;
  }
  friend constexpr CheckedSize max(CheckedSize a, CheckedSize b) {
    return a.overflowed_ || (!b.overflowed_ && a.value_ > b.value_) ? a : b;
  }
  constexpr CheckedSize& operator+=(CheckedSize other) { return *this = *this + other; }

  /// The next multiple of `multiple`, for a size that is not negative.
  constexpr CheckedSize roundedUp(Index multiple) const {
    return (*this + (multiple - 1)) / multiple * multiple;
  }

  template <class Int = Index>
  constexpr bool fits() const {
    return !overflowed_ && value_ >= lowestOf<Int> && value_ <= highestOf<Int>;
  }

  constexpr Index value() const {
    assert(!overflowed_);
    return value_;
  }

 private:
  Index value_;
  bool overflowed_ = false;
};

/// The end of a size query: stores the size if the output can hold it.
template <class Int>
constexpr ZubResult reportSize(CheckedSize size, Int* output) {
  if (!size.fits<Int>()) return zubErrTooBig;
  *output = Int(size.value());
  return zubOk;
}

/// For numbers that are not negative and are known to be far from overflow.
constexpr Index divideUp(Index value, Index divisor) { return (value + divisor - 1) / divisor; }
constexpr Index roundUp(Index value, Index multiple) {
  return divideUp(value, multiple) * multiple;
}

}  // namespace zub
