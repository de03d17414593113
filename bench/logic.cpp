/*
 * Registers benchmarks for bitwise operations and shifts on full-HD images. One helper combines
 * two images, another applies a constant or shift count per channel through a pointer. The
 * one-channel shift is written out by itself because it takes its count as a plain number.
 */
#include "zubip/logic.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

template <class T>
void addBinaryCase(const char* name, double budget, int channels,
                   ZubResult (*function)(const T*, int, const T*, int, T*, int, ZubRoiSize)) {
  addCase(name, budget, [=](const Measure& measure) {
    // b is given a third argument that a goes without, to make it a second photograph as the
    // titles say.
    const auto a = photograph<T>(channels), b = photograph<T>(channels, fullHd, 1);
    const Frame<T> dst(channels);
    measure([&] {
      return function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), fullHd);
    });
  });
}

/// A photograph and one value or count for each of its channels.
template <class T, class Value>
void addConstantCase(const char* name, int channels,
                     ZubResult (*function)(const T*, int, const Value*, T*, int, ZubRoiSize),
                     std::array<Value, 4> values) {
  addCase(name, noBudget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels), dst = Frame<T>(channels);
    measure([&] {
      // values is a std::array so that the lambda copies the numbers themselves, not a pointer to
      // a parameter that is gone when the case runs.
      return function(src.data(), src.step(), values.data(), dst.data(), dst.step(), fullHd);
    });
  });
}

}  // namespace

void addCases() {
  addBinaryCase("zubiAnd_8u_C1R, two photographs", 1.1, 1, zubiAnd_8u_C1R);
  addBinaryCase("zubiXor_16u_AC4R, two photographs", noBudget, 4, zubiXor_16u_AC4R);
  // Three values fill an array of four, and the last entry becomes zero.
  addConstantCase<u8, u8>("zubiAndC_8u_C3R", 3, zubiAndC_8u_C3R, {0xF0, 0x0F, 0x3C});
  addCase("zubiLShiftC_16u_C1R, count 3", noBudget, [](const Measure& measure) {
    const auto src = photograph<u16>(1), dst = Frame<u16>(1);
    measure([&] {
      return zubiLShiftC_16u_C1R(src.data(), src.step(), 3, dst.data(), dst.step(), fullHd);
    });
  });
  // The counts are u32 whatever the pixel type, so T and Value differ in the shift cases.
  addConstantCase<u16, u32>("zubiLShiftC_16u_C3R, counts 1, 2, 3", 3, zubiLShiftC_16u_C3R,
                            {1, 2, 3});
  addConstantCase<u8, u32>("zubiRShiftC_8u_C4R, counts 1, 2, 3, 4", 4, zubiRShiftC_8u_C4R,
                           {1, 2, 3, 4});
  addConstantCase<s32, u32>("zubiRShiftC_32s_C4R, counts 1, 2, 3, 4", 4, zubiRShiftC_32s_C4R,
                            {1, 2, 3, 4});
}

}  // namespace zub::bench
