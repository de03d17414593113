#include "support/harness.hpp"
#include "zubip/rank.h"

namespace zub::bench {
namespace {

template <class T>
using ByValue = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubBorderType, T,
                              u8*);
template <class T>
using ByPointer = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                                const T*, u8*);

template <class T, class Filter>
void addExtremum(const std::string& name, Filter filter, int channels, int side, double budget) {
  const std::string mask = std::to_string(side) + "x" + std::to_string(side);
  addCase(name + ", mask " + mask + ", replicate", budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels);
    const Frame<T> dst(channels);
    int size = 0;
    zubiFilterMaxBorderGetBufferSize(fullHd, {side, side}, dataTypeOf<T>, channels, &size);
    const Block buffer(size);
    measure([&] {
      if constexpr (std::is_same_v<Filter, ByValue<T>>) {
        return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd, {side, side},
                      zubBorderReplicate, T{}, buffer.data());
      } else {
        return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd, {side, side},
                      zubBorderReplicate, nullptr, buffer.data());
      }
    });
  });
}

}  // namespace

void addCases() {
  addExtremum<u8>("zubiFilterMaxBorder_8u_C1R", ByValue<u8>(zubiFilterMaxBorder_8u_C1R), 1, 3, 3.1);
  addExtremum<u8>("zubiFilterMaxBorder_8u_C1R", ByValue<u8>(zubiFilterMaxBorder_8u_C1R), 1, 15,
                  8.9);
  addExtremum<u8>("zubiFilterMinBorder_8u_C3R", ByPointer<u8>(zubiFilterMinBorder_8u_C3R), 3, 5,
                  15);
}

}  // namespace zub::bench
