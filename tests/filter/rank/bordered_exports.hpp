// The table rows of the bordered rank filters, whose border value is one element for one
// channel and a pointer for the other layouts.
#pragma once

#include "support/bordered_image.hpp"
#include "zubip/rank.h"

namespace zub::test {

template <class T>
struct BorderedRankExport {
  using ByValue = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubBorderType, T,
                                u8*);
  using ByPointer = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                                  const T*, u8*);
  std::string_view name;
  ByValue byValue = nullptr;
  ByPointer byPointer = nullptr;

  BorderedRankExport(std::string_view name, ByValue f) : name(name), byValue(f) {}
  BorderedRankExport(std::string_view name, ByPointer f) : name(name), byPointer(f) {}

  Channels channels() const { return channelsOf(name); }
  bool isMax() const { return name.starts_with("zubiFilterMax"); }
  bool isMedian() const { return name.starts_with("zubiFilterMedian"); }

  ZubResult call(const T* src, int srcStep, T* dst, int dstStep, Roi roi, Roi mask,
                 ZubBorderType border, const T* value, u8* buffer) const {
    if (byValue)
      return byValue(src, srcStep, dst, dstStep, roi, mask, border, value ? *value : T{}, buffer);
    return byPointer(src, srcStep, dst, dstStep, roi, mask, border, value, buffer);
  }

  /// Calls it with a buffer and a border value of exactly the promised sizes.
  void run(const BorderedImage<T>& src, Image<T> dst, Roi mask) const {
    int size = 0;
    const auto query =
        isMedian() ? zubiFilterMedianBorderGetBufferSize : zubiFilterMaxBorderGetBufferSize;
    ASSERT_EQ(query(src.size(), mask, dataTypeOf<T>, channels().count, &size), zubOk);
    const GuardedBuffer buffer(size), value(channels().colours * bytesOf<T>);
    copyElements(src.value.data(), value.as<T>(), channels().colours);
    ASSERT_EQ(call(src.data(), src.step(), dst.data, int(dst.step), src.size(), mask, src.border(),
                   value.as<T>(), buffer.data()),
              zubOk);
  }
};

}  // namespace zub::test
