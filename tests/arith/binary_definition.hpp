// Compares tables of two-operand exports with their definitions.
#pragma once

#include <climits>

#include "support/pointwise.hpp"

namespace zub::test {

template <class T>
using BinaryExports = std::vector<BinaryExport<T>>;

/// A function of the first image, the second image or the constant, and the scale factor.
template <class T>
using BinaryDefinition = std::function<T(T a, T b, int scaleFactor)>;

/// Every scale factor up to where no result changes any more, and the extremes.
template <class T>
std::vector<int> allScaleFactors() {
  if (isFloat<T>) return {0};
  std::vector<int> scaleFactors = {INT_MIN, INT_MAX};
  for (int s = -2 * bitsOf<T> - 2; s <= 2 * bitsOf<T> + 2; ++s) scaleFactors.push_back(s);
  return scaleFactors;
}

/// One export on random elements at every scale factor.
template <class T>
void expectAtAllScales(const BinaryExport<T>& function, const BinaryDefinition<T>& definition,
                       const std::function<void(TestImage<T>&)>& prepareConstant = {}) {
  const Shape shape{{function.takesConstant ? 37 : 97, 1}};
  const Channels channels = function.channels;
  TestImage<T> a(shape, channels.count), b(shape, channels.count), dst(shape, channels.count);
  const auto anyValue = [](Index, Index, int) { return randomValue<T>(); };
  for (int scaleFactor : allScaleFactors<T>()) {
    for (TestImage<T>* image : {&a, &b, &dst}) image->generate(anyValue);
    if (prepareConstant) prepareConstant(b);
    const TestImage<T> before = dst;
    ASSERT_GE(function.call({a.view(), b.view(), dst.view(), shape.size, scaleFactor}), zubOk);
    ASSERT_TRUE(matches(
        dst,
        [&](Index x, Index, int c) {
          if (c >= channels.colours) return before(x, 0, c);
          if (!function.takesConstant) {
            return definition(a(x, 0, c), (function.inPlace ? before : b)(x, 0, c), scaleFactor);
          }
          return definition((function.inPlace ? before : a)(x, 0, c), b(0, 0, c), scaleFactor);
        }))
        << function.name << ", scale factor " << scaleFactor;
  }
}

/// One export on every shape at one scale factor, and on one shape at all.
template <class T>
void expectEverywhere(const BinaryExport<T>& function, Steps steps,
                      const BinaryDefinition<T>& definition) {
  const int scaleFactor = isFloat<T> ? 0 : int(randomInt(-1, 2));
  function.expectDefinition(steps, scaleFactor,
                            [&](T a, T b) { return definition(a, b, scaleFactor); });
  expectAtAllScales(function, definition);
}

/// A one-channel export on all pairs of bytes.
inline void expectAllBytePairs(const BinaryExport<u8>& function, int scaleFactor,
                               const BinaryDefinition<u8>& definition) {
  const Shape shape{{256, 256}};
  TestImage<u8> a(shape), b(shape), dst(shape);
  a.generate([](Index x, Index, int) { return x; });
  b.generate([](Index, Index y, int) { return y; });
  ASSERT_GE(function.call({a.view(), b.view(), dst.view(), shape.size, scaleFactor}), zubOk);
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) { return definition(x, y, scaleFactor); }))
      << function.name << ", scale factor " << scaleFactor;
}

/// What the two-image C3 and C4 forms test before the pointers.
enum class TestedFirst { nothing, width, size };

template <class T>
void expectCheckOrder(const BinaryExport<T>& function, TestedFirst first) {
  function.expectPointerAndSizeChecks();
  if (function.takesConstant || function.channels.count == 1 ||
      function.channels.colours < function.channels.count) {
    first = TestedFirst::nothing;
  }
  EXPECT_EQ(function.statusWithNullDestination({0, 1}),
            first == TestedFirst::nothing ? zubErrNullPtr : zubErrSize)
      << function.name;
  EXPECT_EQ(function.statusWithNullDestination({1, 0}),
            first == TestedFirst::size ? zubErrSize : zubErrNullPtr)
      << function.name;
}

/// The status of a call on elements of 1 whose destination has a step of 0.
template <class T>
ZubResult statusWithZeroStep(const BinaryExport<T>& function, Roi roi) {
  TestImage<T> image({{1, 1}}, function.channels.count);
  image.fill(1);
  return function.call({image.view(), image.view(), {image.data(), 0}, roi});
}

}  // namespace zub::test
