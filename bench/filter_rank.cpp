/*
 * Registers median, maximum and minimum filter benchmarks on full-HD photographs. The library
 * passes the border value as a pixel for one channel and as a pointer for three, so a single
 * template picks the call form from the type of the function it receives. A flag chooses the
 * matching buffer query, which runs before the allocation and the measured call.
 */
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

// T cannot be deduced from Filter and is named at the call. Filter has to be exactly ByValue<T> to
// get the by-value call; any other type takes the pointer branch, which is why addCases casts the
// functions.
template <class T, class Filter>
void addBordered(const std::string& name, Filter filter, int channels, int side, double budget,
                 bool isMedian) {
  const std::string mask = std::to_string(side) + "x" + std::to_string(side);
  addCase(name + ", mask " + mask + ", replicate", budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels);
    const Frame<T> dst(channels);
    int size = 0;
    // Minimum filters use the maximum query too, as isMedian is false for both.
    const auto query =
        isMedian ? zubiFilterMedianBorderGetBufferSize : zubiFilterMaxBorderGetBufferSize;
    query(fullHd, {side, side}, dataTypeOf<T>, channels, &size);
    const Block buffer(size);
    measure([&] {
      // The choice must be made at compile time. nullptr does not convert to a pixel, and T{} does
      // not convert to a pointer, so the branch not taken would fail to compile.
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
  const auto median8u = ByValue<u8>(zubiFilterMedianBorder_8u_C1R);
  addBordered<u8>("zubiFilterMedianBorder_8u_C1R", median8u, 1, 3, 7.7, true);
  addBordered<u8>("zubiFilterMedianBorder_8u_C3R", ByPointer<u8>(zubiFilterMedianBorder_8u_C3R), 3,
                  5, 130, true);
  addBordered<u8>("zubiFilterMedianBorder_8u_C1R", median8u, 1, 15, 410, true);
  addBordered<u16>("zubiFilterMedianBorder_16u_C1R", ByValue<u16>(zubiFilterMedianBorder_16u_C1R),
                   1, 5, 82, true);
  addBordered<f32>("zubiFilterMedianBorder_32f_C1R", ByValue<f32>(zubiFilterMedianBorder_32f_C1R),
                   1, 3, 30, true);
  const auto max8u = ByValue<u8>(zubiFilterMaxBorder_8u_C1R);
  addBordered<u8>("zubiFilterMaxBorder_8u_C1R", max8u, 1, 3, 3.1, false);
  addBordered<u8>("zubiFilterMaxBorder_8u_C1R", max8u, 1, 15, 8.9, false);
  addBordered<u8>("zubiFilterMinBorder_8u_C3R", ByPointer<u8>(zubiFilterMinBorder_8u_C3R), 3, 5, 15,
                  false);
}

}  // namespace zub::bench
