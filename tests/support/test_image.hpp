// Images set against guard pages, and their comparison with a definition.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

#include "support/random.hpp"
#include "support/sweep.hpp"

namespace zub::test {

/// Rows of bytes whose padding holds canaries, which the destructor checks. There is no padding
/// after the last row in memory.
class GuardedRows {
 public:
  GuardedRows(Size bytes, Placement placement, int elementBytes);
  ~GuardedRows();
  GuardedRows(GuardedRows&&) = default;

  Image<u8> view() const { return view_; }

 private:
  Size bytes_;
  std::unique_ptr<GuardedBuffer> buffer_;
  Image<u8> view_;
};

/// An image of randomValue()s. Its copy has the same pixels, and steps of its own.
template <class T>
class TestImage {
 public:
  TestImage(const Shape& shape, int channels = 1) : TestImage(shape, channels, Unfilled{}) {
    generate([](Index, Index, int) { return randomValue<T>(); });
  }

  /// The given elements, row by row.
  TestImage(const Shape& shape, int channels, const std::vector<T>& elements)
      : TestImage(shape, channels, Unfilled{}) {
    generate(
        [&](Index x, Index y, int c) { return elements.at((y * width() + x) * channels + c); });
  }

  TestImage(const TestImage& other) : TestImage(other.shape_, other.channels_, Unfilled{}) {
    generate([&](Index x, Index y, int c) { return other(x, y, c); });
  }
  TestImage(TestImage&&) = default;

  T* data() const { return view().data; }
  int step() const { return int(view().step); }
  Image<T> view() const { return rows_.view().template as<T>(); }
  Roi size() const { return shape_.size; }
  Index width() const { return shape_.size.width; }
  Index height() const { return shape_.size.height; }
  int channels() const { return channels_; }

  T* address(Index x, Index y, int c = 0) const { return view().row(y) + x * channels_ + c; }
  T operator()(Index x, Index y, int c = 0) const { return loadElement(address(x, y, c)); }
  void set(Index x, Index y, int c, T value) { storeElement(address(x, y, c), value); }

  /// Sets every element to valueAt(x, y, c).
  template <class ValueAt>
  void generate(ValueAt valueAt) {
    for (Index y = 0; y < height(); ++y) {
      for (Index x = 0; x < width(); ++x) {
        for (int c = 0; c < channels_; ++c) set(x, y, c, T(valueAt(x, y, c)));
      }
    }
  }

  void fill(T value) {
    generate([=](Index, Index, int) { return value; });
  }

  /// Any bit pattern, so NaNs and subnormals too.
  void fillWithRandomBits() {
    generate([](Index, Index, int) { return std::bit_cast<T>(Bits<T>(randomBits())); });
  }

 private:
  struct Unfilled {};
  TestImage(const Shape& shape, int channels, Unfilled)
      : shape_(shape),
        channels_(channels),
        rows_({width() * channels * bytesOf<T>, height()}, shape.placement, bytesOf<T>) {}

  Shape shape_;
  int channels_;
  GuardedRows rows_;
};

template <class T>
bool sameBits(T a, T b) {
  return std::bit_cast<Bits<T>>(a) == std::bit_cast<Bits<T>>(b);
}

testing::AssertionResult mismatch(Index x, Index y, int c, long double actual,
                                  long double expected);

/// Whether agree(element, expectedAt(x, y, c)) holds for every element.
template <class T, class ExpectedAt, class Agree>
testing::AssertionResult matchesBy(const TestImage<T>& image, ExpectedAt expectedAt, Agree agree) {
  for (Index y = 0; y < image.height(); ++y) {
    for (Index x = 0; x < image.width(); ++x) {
      for (int c = 0; c < image.channels(); ++c) {
        const auto expected = expectedAt(x, y, c);
        if (!agree(image(x, y, c), expected)) return mismatch(x, y, c, image(x, y, c), expected);
      }
    }
  }
  return testing::AssertionSuccess();
}

/// Bit for bit. `expectedAt` is a function of (x, y, c), or another image.
template <class T, class ExpectedAt>
testing::AssertionResult matches(const TestImage<T>& image, const ExpectedAt& expectedAt) {
  return matchesBy(image, std::cref(expectedAt),
                   [](T actual, auto expected) { return sameBits(actual, T(expected)); });
}

/// Within an absolute tolerance; a NaN matches a NaN.
template <class T, class ExpectedAt>
testing::AssertionResult matchesWithin(f64 tolerance, const TestImage<T>& image,
                                       const ExpectedAt& expectedAt) {
  return matchesBy(image, std::cref(expectedAt), [=](f64 actual, f64 expected) {
    return actual == expected || std::abs(actual - expected) <= tolerance ||
           (std::isnan(actual) && std::isnan(expected));
  });
}

/// The plainest rounding to an element: half to even and saturated, or to the nearest float.
template <class T>
T roundAndSaturate(long double exact) {
  if constexpr (isFloat<T>)
    return T(exact);
  else
    return T(std::clamp<long double>(std::rint(exact), lowestOf<T>, highestOf<T>));
}

/// exact * 2^-scaleFactor as an element, for any scale factor.
template <class T>
T scaled(long double exact, int scaleFactor) {
  return roundAndSaturate<T>(std::ldexp(exact, -std::clamp(scaleFactor, -4000, 4000)));
}

}  // namespace zub::test
