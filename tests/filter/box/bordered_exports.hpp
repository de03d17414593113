// The table of the bordered box filters and window sums.
#pragma once

#include "support/bordered_image.hpp"
#include "zubip/box.h"

namespace zub::test {

// The name is more than a label: the channel layout, the choice between mean and sum, and the
// rounding exceptions are all read from it, so it must belong to the function beside it.
template <class T, class Out>
struct BorderedExport {
  std::string_view name;
  ZubResult (*function)(const T*, int, Out*, int, ZubRoiSize, ZubRoiSize, ZubBorderType, const T*,
                        u8*);

  Channels channels() const { return channelsOf(name); }
  bool isMean() const { return name.starts_with("zubiFilterBox"); }
  // Endings match loosely unless they start with an underscore. "32f_C1R" also finds
  // zubiSumWindow_16u32f_C1R, while "_32f_C1R" does not; "16s_C4R" finds the mean but not the
  // 16s32f sum.
  bool isAnyOf(std::initializer_list<std::string_view> endings) const {
    return std::ranges::any_of(endings, [&](auto ending) { return name.ends_with(ending); });
  }

  /// Calls it with a buffer and a border value of exactly the promised sizes.
  void run(const BorderedImage<T>& src, Image<Out> dst, Roi mask) const {
    int size = 0;
    const auto query = isMean() ? zubiFilterBoxBorderGetBufferSize : zubiSumWindowGetBufferSize;
    ASSERT_EQ(query(src.size(), mask, dataTypeOf<T>, channels().count, &size), zubOk);
    // The border value has one element per colour, not per channel, so alpha gets none.
    const GuardedBuffer buffer(size), value(channels().colours * bytesOf<T>);
    copyElements(src.value.data(), value.as<T>(), channels().colours);
    ASSERT_EQ(function(src.data(), src.step(), dst.data, int(dst.step), src.size(), mask,
                       src.border(), value.as<T>(), buffer.data()),
              zubOk);
  }
};

/// In the order C1, C3, C4, AC4.
template <class T, class Out>
using Layouts = std::vector<BorderedExport<T, Out>>;

// Tests pick entry 0 of a table as its one-channel form, so C1 must stay first.
inline const Layouts<u8, u8> box8u = {
    {NAMED(zubiFilterBoxBorder_8u_C1R)},
    {NAMED(zubiFilterBoxBorder_8u_C3R)},
    {NAMED(zubiFilterBoxBorder_8u_C4R)},
    {NAMED(zubiFilterBoxBorder_8u_AC4R)},
};
inline const Layouts<u16, u16> box16u = {
    {NAMED(zubiFilterBoxBorder_16u_C1R)},
    {NAMED(zubiFilterBoxBorder_16u_C3R)},
    {NAMED(zubiFilterBoxBorder_16u_C4R)},
    {NAMED(zubiFilterBoxBorder_16u_AC4R)},
};
inline const Layouts<s16, s16> box16s = {
    {NAMED(zubiFilterBoxBorder_16s_C1R)},
    {NAMED(zubiFilterBoxBorder_16s_C3R)},
    {NAMED(zubiFilterBoxBorder_16s_C4R)},
    {NAMED(zubiFilterBoxBorder_16s_AC4R)},
};
inline const Layouts<f32, f32> box32f = {
    {NAMED(zubiFilterBoxBorder_32f_C1R)},
    {NAMED(zubiFilterBoxBorder_32f_C3R)},
    {NAMED(zubiFilterBoxBorder_32f_C4R)},
    {NAMED(zubiFilterBoxBorder_32f_AC4R)},
};
inline const Layouts<u8, s32> sum8u = {
    {NAMED(zubiSumWindow_8u32s_C1R)},
    {NAMED(zubiSumWindow_8u32s_C3R)},
    {NAMED(zubiSumWindow_8u32s_C4R)},
    {NAMED(zubiSumWindow_8u32s_AC4R)},
};
inline const Layouts<u16, f32> sum16u = {
    {NAMED(zubiSumWindow_16u32f_C1R)},
    {NAMED(zubiSumWindow_16u32f_C3R)},
    {NAMED(zubiSumWindow_16u32f_C4R)},
    {NAMED(zubiSumWindow_16u32f_AC4R)},
};
inline const Layouts<s16, f32> sum16s = {
    {NAMED(zubiSumWindow_16s32f_C1R)},
    {NAMED(zubiSumWindow_16s32f_C3R)},
    {NAMED(zubiSumWindow_16s32f_C4R)},
    {NAMED(zubiSumWindow_16s32f_AC4R)},
};
inline const Layouts<f32, f32> sum32f = {
    {NAMED(zubiSumWindow_32f_C1R)},
    {NAMED(zubiSumWindow_32f_C3R)},
    {NAMED(zubiSumWindow_32f_C4R)},
    {NAMED(zubiSumWindow_32f_AC4R)},
};

template <class Check>
void forEachBorderedExport(Check check) {
  // The tables differ in element types, so `check` has to be generic. for_each takes it by value:
  // what a check stores in itself does not reach the next table.
  const auto each = [&](const auto&... tables) { (std::ranges::for_each(tables, check), ...); };
  each(box8u, box16u, box16s, box32f, sum8u, sum16u, sum16s, sum32f);
}

/// What is added to every element before it is summed.
template <class T, class Out>
f32 biasOf(const BorderedExport<T, Out>& f) {
  // Shifts the signed range -32768..32767 to 0..65535. The 16s32f sums end in "32f_C4R" or
  // "32f_AC4R", so they get no bias.
  return f.isAnyOf({"16s_C4R", "16s_AC4R"}) ? 32768 : 0;
}

/// The result that a float window sum gives. `sum` includes the bias.
template <class T, class Out>
Out finished(const BorderedExport<T, Out>& f, f32 sum, Size mask, bool forceHalfUp = false) {
  if (!f.isMean()) return roundAndSaturate<Out>(sum);
  // The sum is multiplied by a rounded reciprocal, not divided, and that rounding is part of the
  // expected result.
  const f32 mean = sum * (1.0f / f32(mask.width * mask.height));
  const bool halfUp =
      forceHalfUp || biasOf(f) != 0 || f.isAnyOf({"8u_C3R", "16u_C3R", "16u_C4R", "16u_AC4R"});
  // The bias makes truncation act as a floor. Under a 2x2 mask a true sum of -11 arrives as
  // 131061, its mean 32765.25 plus 0.5 truncates to 32765, and taking off 32768 gives -3. Without
  // the bias, -2.75 + 0.5 would truncate to -2.
  return roundAndSaturate<Out>(halfUp ? std::trunc(mean + 0.5f) - biasOf(f) : mean);
}

}  // namespace zub::test
