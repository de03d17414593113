/*
 * Tests channel reordering with random orders, comparing byte by byte, and then the order of the
 * argument checks. Exports that turn three channels into four take an extra fill value, so a small
 * adapter binds a fixed one and gives them the same signature as the rest. The channel layouts on
 * both sides are read from the export's name, and the prediction and the error tests both build on
 * them.
 */
#include "byte_export.hpp"
#include "zubip/geometry.h"

namespace zub::test {
namespace {

/// As a float, a signalling NaN.
constexpr u8 fillBytes[] = {0x01, 0x02, 0x83, 0x7F};

// The export is a template argument, which makes each adapter an ordinary function whose pointer
// the ByteExport constructor accepts. Narrower types use the leading bytes of fillBytes.
template <auto function, class T>
ZubResult filling(const T* src, int srcStep, T* dst, int dstStep, ZubRoiSize roi,
                  const int* order) {
  return function(src, srcStep, dst, dstStep, roi, order,
                  loadElement(reinterpret_cast<const T*>(fillBytes)));
}

// Expands to both constructor arguments. The name is that of the export and not of the adapter,
// because the channel counts are parsed from it.
#define FILLING(function, T) #function, filling < function, T>

using SwapExport = ByteExport<const int*>;

const std::vector<SwapExport> exports = {
    {NAMED(zubiSwapChannels_8u_C3R)},           {NAMED(zubiSwapChannels_8u_C4R)},
    {NAMED(zubiSwapChannels_8u_AC4R)},          {FILLING(zubiSwapChannels_8u_C3C4R, u8)},
    {NAMED(zubiSwapChannels_8u_C4C3R)},         {NAMED(zubiSwapChannels_8u_C3IR)},
    {NAMED(zubiSwapChannels_8u_C4IR)},          {NAMED(zubiSwapChannels_16u_C3R)},
    {NAMED(zubiSwapChannels_16u_C4R)},          {NAMED(zubiSwapChannels_16u_AC4R)},
    {FILLING(zubiSwapChannels_16u_C3C4R, u16)}, {NAMED(zubiSwapChannels_16u_C4C3R)},
    {NAMED(zubiSwapChannels_16s_C3R)},          {NAMED(zubiSwapChannels_16s_C4R)},
    {NAMED(zubiSwapChannels_16s_AC4R)},         {FILLING(zubiSwapChannels_16s_C3C4R, s16)},
    {NAMED(zubiSwapChannels_16s_C4C3R)},        {NAMED(zubiSwapChannels_32s_C3R)},
    {NAMED(zubiSwapChannels_32s_C4R)},          {NAMED(zubiSwapChannels_32s_AC4R)},
    {FILLING(zubiSwapChannels_32s_C3C4R, s32)}, {NAMED(zubiSwapChannels_32s_C4C3R)},
    {NAMED(zubiSwapChannels_32f_C3R)},          {NAMED(zubiSwapChannels_32f_C4R)},
    {NAMED(zubiSwapChannels_32f_AC4R)},         {FILLING(zubiSwapChannels_32f_C3C4R, f32)},
    {NAMED(zubiSwapChannels_32f_C4C3R)},
};

// The two sides differ just for C3C4R and C4C3R. The other names describe source and destination
// alike.
struct Form {
  Channels from, to;

  explicit Form(std::string_view name) : from(channelsOf(name)), to(from) {
    if (name.ends_with("C3C4R")) to = {4, 4};
    if (name.ends_with("C4C3R")) to = {3, 3};
  }
  bool addsChannel() const { return from.count < to.count; }
};

TEST(SwapChannels, MatchesForRandomOrders) {
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    const Form form(function.name);
    const int size = function.elementBytes;
    sweep(Steps::any, [&](const Shape& shape) {
      std::vector<int> order(form.to.colours);
      // Entries may repeat. When a channel is added, 0 to 2 pick a source channel, 3 asks for the
      // fill value, and 4 or 5 leave the destination as it is.
      for (int& entry : order)
        entry = int(randomInt(0, form.addsChannel() ? 5 : form.from.colours - 1));
      const TestImage<u8> src(shape, form.from.count * size), dst(shape, form.to.count * size);
      const TestImage<u8> before = dst, &original = function.inPlace ? before : src;
      ASSERT_EQ(function.call(src.view(), dst.view(), shape.size, order.data()), zubOk);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int byte) {
        const int channel = byte / size;
        // The first test must stay first: for AC4 the order has three entries, so channel 3 would
        // index past its end.
        if (channel >= form.to.colours || order[channel] > 3) return before(x, y, byte);
        if (order[channel] == form.from.count) return fillBytes[byte % size];
        // With 2-byte elements, byte 5 is the second byte of channel 2. If order[2] is 0, it comes
        // from source byte 1.
        return original(x, y, order[channel] * size + byte % size);
      }));
    });
  }
}

// The source step of 1 would make the rows overlap if it were used. The result must instead be the
// one for the destination's real step, with each pixel reversed by the order 2, 1, 0.
TEST(SwapChannels, EqualPointersIn8uC3UseTheDestinationStep) {
  const TestImage<u8> image({{21, 3}}, 3), before = image;
  const int order[] = {2, 1, 0};
  ASSERT_EQ(
      zubiSwapChannels_8u_C3R(image.data(), 1, image.data(), image.step(), image.size(), order),
      zubOk);
  EXPECT_TRUE(matches(image, [&](Index x, Index y, int c) { return before(x, y, 2 - c); }));
}

TEST(SwapChannels, ChecksArgumentsInOrder) {
  const TestImage<u8> source({{1, 1}}, 16), destination = source;
  const Image<u8> src = source.view(), dst = destination.view(), stepless = {dst.data, 0};
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    const Form form(function.name);
    // The exports don't agree on the order of their checks. These look at the size before the
    // steps, the others at the steps first.
    const bool sizeFirst = form.from.count != form.to.count || function.name.ends_with("8u_C3R");
    // These report a null order even when the size is bad. For the rest the size error comes
    // first.
    const bool orderFirst = sizeFirst || function.name.ends_with("C4IR");
    std::vector<int> order(form.to.colours);
    // The order stays invalid in the calls below, so each other error is also shown to come before
    // zubErrChannelOrder.
    order.back() = -1;

    EXPECT_EQ(function.call(src, {}, {0, 1}, order.data()), zubErrNullPtr);
    EXPECT_EQ(function.call(src, dst, {1, 1}, nullptr), zubErrNullPtr);
    EXPECT_EQ(function.call(src, dst, {1, 0}, nullptr), orderFirst ? zubErrNullPtr : zubErrSize);
    EXPECT_EQ(function.call(src, stepless, {0, 1}, order.data()),
              sizeFirst ? zubErrSize : zubErrStep);
    EXPECT_EQ(function.call(src, stepless, {1, 1}, order.data()), zubErrStep);
    if (!function.inPlace) {
      EXPECT_EQ(function.call({}, dst, {0, 1}, order.data()), zubErrNullPtr);
      EXPECT_EQ(function.call({src.data, 0}, dst, {1, 1}, order.data()), zubErrStep);
    }
    EXPECT_EQ(function.call(src, dst, {1, 1}, order.data()), zubErrChannelOrder);
    if (!form.addsChannel()) {
      // The limit is the colour count, so AC4 refuses 3, its fourth channel. Exports that add a
      // channel are left out, since larger entries have a meaning there.
      order.back() = form.from.colours;
      EXPECT_EQ(function.call(src, dst, {1, 1}, order.data()), zubErrChannelOrder);
    }
  }
  EXPECT_TRUE(matches(destination, source));
}

}  // namespace
}  // namespace zub::test
