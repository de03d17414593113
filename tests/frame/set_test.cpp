/*
 * Runs the fills over byte images and compares each destination with a prediction made from a copy
 * taken before the call. A table entry records how many bytes of a pixel the value covers and
 * whether there is a mask, which is all the prediction needs. Further tests pin the order of the
 * argument checks and call the internal row fill directly in its streaming mode.
 */
#include "zubip/set.h"

#include "frame/fill.hpp"
#include "support/pointwise.hpp"

// Fills move bits, so all types are tested as bytes: a pixel is a run of "channels" of one byte.

namespace zub::test {
namespace {

struct Fill {
  std::string_view name;
  int pixelBytes, valueBytes;
  bool masked, takesArray;
  std::function<ZubResult(const u8* value, Image<u8>, Roi, Source<u8> mask)> call;

  // The signature tells the forms apart: a pointer Value means one element per colour, and a
  // non-empty Mask pack means a masked fill. For 8u this gives AC4R pixels of 4 bytes with a value
  // of 3, and C3CR pixels of 3 bytes with a value of 1.
  template <class Value, class T, class... Mask>
  Fill(const char* name, ZubResult (*f)(Value, T*, int, ZubRoiSize, Mask...))
      : name(name),
        pixelBytes(channelsOf(name).count * bytesOf<T>),
        valueBytes((std::is_pointer_v<Value> ? channelsOf(name).colours : 1) * bytesOf<T>),
        masked(sizeof...(Mask) > 0),
        takesArray(std::is_pointer_v<Value>) {
    call = [f](const u8* value, Image<u8> dst, Roi roi, [[maybe_unused]] Source<u8> mask) {
      // Takes the mask arguments as a pack, so that the leading arguments are written once for
      // both forms.
      const auto callWith = [&](auto... rest) {
        return f(asValue<Value>(reinterpret_cast<const T*>(value)), dst.as<T>().data, dst.step, roi,
                 rest...);
      };
      if constexpr (sizeof...(Mask) > 0)
        return callWith(mask.data, mask.step);
      else
        return callWith();
    };
  }
};

const Fill fills[] = {
    {NAMED(zubiSet_16s_AC4MR)}, {NAMED(zubiSet_16s_AC4R)},  {NAMED(zubiSet_16s_C1MR)},
    {NAMED(zubiSet_16s_C1R)},   {NAMED(zubiSet_16s_C3CR)},  {NAMED(zubiSet_16s_C3MR)},
    {NAMED(zubiSet_16s_C3R)},   {NAMED(zubiSet_16s_C4CR)},  {NAMED(zubiSet_16s_C4MR)},
    {NAMED(zubiSet_16s_C4R)},   {NAMED(zubiSet_16u_AC4MR)}, {NAMED(zubiSet_16u_AC4R)},
    {NAMED(zubiSet_16u_C1MR)},  {NAMED(zubiSet_16u_C1R)},   {NAMED(zubiSet_16u_C3CR)},
    {NAMED(zubiSet_16u_C3MR)},  {NAMED(zubiSet_16u_C3R)},   {NAMED(zubiSet_16u_C4CR)},
    {NAMED(zubiSet_16u_C4MR)},  {NAMED(zubiSet_16u_C4R)},   {NAMED(zubiSet_32f_AC4MR)},
    {NAMED(zubiSet_32f_AC4R)},  {NAMED(zubiSet_32f_C1MR)},  {NAMED(zubiSet_32f_C1R)},
    {NAMED(zubiSet_32f_C3CR)},  {NAMED(zubiSet_32f_C3MR)},  {NAMED(zubiSet_32f_C3R)},
    {NAMED(zubiSet_32f_C4CR)},  {NAMED(zubiSet_32f_C4MR)},  {NAMED(zubiSet_32f_C4R)},
    {NAMED(zubiSet_32s_AC4MR)}, {NAMED(zubiSet_32s_AC4R)},  {NAMED(zubiSet_32s_C1MR)},
    {NAMED(zubiSet_32s_C1R)},   {NAMED(zubiSet_32s_C3CR)},  {NAMED(zubiSet_32s_C3MR)},
    {NAMED(zubiSet_32s_C3R)},   {NAMED(zubiSet_32s_C4CR)},  {NAMED(zubiSet_32s_C4MR)},
    {NAMED(zubiSet_32s_C4R)},   {NAMED(zubiSet_8u_AC4MR)},  {NAMED(zubiSet_8u_AC4R)},
    {NAMED(zubiSet_8u_C1MR)},   {NAMED(zubiSet_8u_C1R)},    {NAMED(zubiSet_8u_C3CR)},
    {NAMED(zubiSet_8u_C3MR)},   {NAMED(zubiSet_8u_C3R)},    {NAMED(zubiSet_8u_C4CR)},
    {NAMED(zubiSet_8u_C4MR)},   {NAMED(zubiSet_8u_C4R)},
};

TEST(Set, WritesTheAddressedBytesAndNoOthers) {
  // Small sizes, and rows of several KiB, which string stores fill.
  const auto sweepBoth = [](const ShapeCheck& check) {
    sweep(Steps::any, check);
    // The narrowest pixels are one byte, and 4099 of them still exceed 4096 bytes.
    sweep(Steps::any, {{4099, 2}, {1367, 3}}, check);
  };
  for (const Fill& fill : fills) {
    SCOPED_TRACE(fill.name);
    // A single channel is the pixel's last, so that its row ends at the guard page.
    const int first = fill.takesArray ? 0 : fill.pixelBytes - fill.valueBytes;
    sweepBoth([&](const Shape& shape) {
      const TestImage<u8> value({{1, 1}}, fill.valueBytes), mask(shape);
      // The copy has to be made before the call, because dst is written through its view although
      // it is const.
      const TestImage<u8> dst(shape, fill.pixelBytes), before = dst;
      ASSERT_EQ(fill.call(value.data(), dst.view().from(first, 0), shape.size, mask.view()), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int byte) {
        const bool written =
            byte >= first && byte < first + fill.valueBytes && (!fill.masked || mask(x, y));
        return written ? value(0, 0, byte - first) : before(x, y, byte);
      }));
    });
  }
}

TEST(Set, ChecksPointersThenSize) {
  const TestImage<u8> input({{2, 2}}, 16), dst({{2, 2}}, 16), before = dst;
  for (const Fill& fill : fills) {
    SCOPED_TRACE(fill.name);
    // A fill that takes its value directly has no value pointer to check.
    if (fill.takesArray) {
      EXPECT_EQ(fill.call(nullptr, dst.view(), {0, 0}, input.view()), zubErrNullPtr);
    }
    EXPECT_EQ(fill.call(input.data(), {}, {0, 0}, input.view()), zubErrNullPtr);
    // Without a mask parameter the missing mask goes unnoticed, and the zero width is the first
    // error found.
    EXPECT_EQ(fill.call(input.data(), dst.view(), {0, 2}, {}),
              fill.masked ? zubErrNullPtr : zubErrSize);
    EXPECT_EQ(fill.call(input.data(), dst.view(), {2, -1}, input.view()), zubErrSize);
  }
  // One comparison after the loop is enough, as each of the calls is refused and none may write.
  EXPECT_TRUE(matches(dst, before));
}

// Three bytes don't divide a 16-byte store, so the pattern shifts from one store to the next: byte
// 16 of a row is value[16 % 3], which is 2. Each row has to start again with value[0], whatever
// its address.
TEST(Set, StreamedRowsKeepThePatternInPhase) {
  const u8 value[] = {1, 2, 3};
  sweep(Steps::any, [&](const Shape& shape) {
    const TestImage<u8> dst(shape, 3);
    for (Index y = 0; y < dst.height(); ++y) {
      owniSetRow(patternOf<C3>(value).bytes(), dst.address(0, y), 3 * dst.width(), true);
    }
    // One fence follows the last row, before the pixels are compared.
    storeFence();
    EXPECT_TRUE(matches(dst, [&](Index, Index, int c) { return value[c]; }));
  });
}

}  // namespace
}  // namespace zub::test
