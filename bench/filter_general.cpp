/*
 * Registers benchmarks for filtering with caller-supplied kernels, given as 16-bit integers or as
 * floats. The kernel is handed over once, when the spec is initialised, so the measured call has
 * the same form for both tap types. Sizes come first, then the two allocations, then the
 * initialisation that matches the tap type, and last the measurement.
 */
#include <vector>

#include "support/harness.hpp"
#include "zubip/filter.h"

namespace zub::bench {
namespace {

template <class T>
using Bordered = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubBorderType, const T*,
                               const ZubFilterBorderSpec*, u8*);

/// Taps i mod 7 + 1 over their sum, rounding half to even, with a replicated border.
template <class T>
void addBordered(const std::string& name, Bordered<T> filter, int channels, int side,
                 ZubDataType tapType, double budget) {
  const std::string mask = std::to_string(side) + "x" + std::to_string(side);
  const std::string taps = tapType == zubType16s ? "16s" : "32f";
  addCase(
      name + ", " + taps + " kernel " + mask + ", replicate", budget, [=](const Measure& measure) {
        const auto src = photograph<T>(channels);
        const Frame<T> dst(channels);
        const int count = side * side;
        std::vector<s16> integers(count);
        int divisor = 0;
        // The assignment happens first and its value is then added, so divisor ends as the sum of
        // all taps. A 3x3 kernel holds 1 to 7, 1, 2 and gives 31, while 5x5 gives 3 * 28 + 10 =
        // 94.
        for (int i = 0; i < count; ++i) divisor += integers[i] = s16(i % 7 + 1);
        std::vector<f32> floats(count);
        // This needs its own loop, because divisor is complete only after the first one. The float
        // taps sum to 1 apart from rounding, so overall brightness is kept.
        for (int i = 0; i < count; ++i) floats[i] = f32(integers[i]) / f32(divisor);
        int specSize = 0, bufferSize = 0;
        zubiFilterBorderGetSize({side, side}, fullHd, dataTypeOf<T>, tapType, channels, &specSize,
                                &bufferSize);
        const Block spec(specSize), buffer(bufferSize);
        auto* record = reinterpret_cast<ZubFilterBorderSpec*>(spec.data());
        // The integer path passes divisor along, while the float taps are already divided by it.
        // Any tapType other than zubType16s takes the float path, so it must agree with the type
        // given to the size query.
        if (tapType == zubType16s) {
          zubiFilterBorderInit_16s(integers.data(), {side, side}, divisor, dataTypeOf<T>, channels,
                                   1, record);
        } else {
          zubiFilterBorderInit_32f(floats.data(), {side, side}, dataTypeOf<T>, channels, 1, record);
        }
        measure([&] {
          return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd, zubBorderReplicate,
                        nullptr, record, buffer.data());
        });
      });
}

}  // namespace

void addCases() {
  addBordered("zubiFilterBorder_8u_C1R", zubiFilterBorder_8u_C1R, 1, 3, zubType16s, 14);
  addBordered("zubiFilterBorder_8u_C3R", zubiFilterBorder_8u_C3R, 3, 5, zubType16s, 90);
  addBordered("zubiFilterBorder_8u_C1R", zubiFilterBorder_8u_C1R, 1, 5, zubType32f, 68);
  addBordered("zubiFilterBorder_8u_C3R", zubiFilterBorder_8u_C3R, 3, 3, zubType32f, 74);
  addBordered("zubiFilterBorder_16s_C1R", zubiFilterBorder_16s_C1R, 1, 5, zubType16s, 45);
  addBordered("zubiFilterBorder_32f_C1R", zubiFilterBorder_32f_C1R, 1, 3, zubType32f, 18);
  addBordered("zubiFilterBorder_32f_C1R", zubiFilterBorder_32f_C1R, 1, 7, zubType32f, 80);
  addBordered("zubiFilterBorder_32f_C3R", zubiFilterBorder_32f_C3R, 3, 5, zubType32f, 120);
}

}  // namespace zub::bench
