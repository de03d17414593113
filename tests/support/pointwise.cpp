/*
 * Runs a two-operand function over a sweep of shapes and compares each pixel with a definition, or
 * checks the statuses for null pointers and empty regions. Two flags say where the operands lie:
 * with takesConstant the second is a 1x1 image, and with inPlace the destination supplies the
 * second operand, or the first if the second is a constant.
 */
#include "support/pointwise.hpp"

namespace zub::test {

template <class T>
void BinaryExport<T>::expectDefinition(Steps steps, int scaleFactor,
                                       const std::function<T(T, T)>& definition) const {
  SCOPED_TRACE(testing::Message() << name << ", scale factor " << scaleFactor);
  sweep(steps, [&](const Shape& shape) {
    const TestImage<T> a(shape, channels.count), dst(shape, channels.count);
    const TestImage<T> b = takesConstant ? TestImage<T>({{1, 1}}, channels.colours)
                                         : TestImage<T>(shape, channels.count);
    // The call overwrites dst, so this copy keeps the old pixels: they are the in-place operand,
    // and the channels beyond the colours must still equal them.
    const TestImage<T> before = dst;
    ASSERT_GE(call({a.view(), b.view(), dst.view(), shape.size, scaleFactor}), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
      if (c >= channels.colours) return before(x, y, c);
      if (takesConstant) return definition((inPlace ? before : a)(x, y, c), b(0, 0, c));
      return definition(a(x, y, c), (inPlace ? before : b)(x, y, c));
    }));
  });
}

template <class T>
void BinaryExport<T>::expectPointerAndSizeChecks() const {
  SCOPED_TRACE(name);
  const Roi roi{2, 2};
  const TestImage<T> source({roi}, channels.count), dst = source;
  const Source<T> src = source.view(), null{nullptr, src.step};

  EXPECT_EQ(statusWithNullDestination(roi), zubErrNullPtr);
  // A form that takes its first operand from the destination has no first source to test with
  // null.
  if (!(takesConstant && inPlace)) {
    EXPECT_EQ(call({null, src, dst.view(), roi}), zubErrNullPtr);
  }
  if (takesConstant ? channels.count > 1 : !inPlace) {
    EXPECT_EQ(call({src, null, dst.view(), roi}), zubErrNullPtr);
  }
  for (Roi empty : {Roi{0, 2}, Roi{2, 0}, Roi{-1, 2}, Roi{2, -1}}) {
    EXPECT_EQ(call({src, src, dst.view(), empty}), zubErrSize);
  }
  EXPECT_TRUE(matches(dst, source));
}

template <class T>
ZubResult BinaryExport<T>::statusWithNullDestination(Roi roi) const {
  const TestImage<T> src({{2, 2}}, channels.count);
  return call({src.view(), src.view(), {nullptr, src.step()}, roi});
}

// The members are defined only here, so their use with an element type missing from these lines
// would not link.
template struct BinaryExport<u8>;
template struct BinaryExport<u16>;
template struct BinaryExport<s16>;
template struct BinaryExport<s32>;
template struct BinaryExport<f32>;

}  // namespace zub::test
