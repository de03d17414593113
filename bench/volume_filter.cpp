/*
 * Registers volume filter cases: a 3x3x3 linear filter with integer or float taps, and a 3x3x3
 * median. Both hold source and destination as a Stack, whose frame keeps the planes one below
 * another, so the plane step is the row step times the height. Sizes are queried first, then the
 * blocks are allocated and the spec initialised, and only the filter call is timed.
 */
#include <vector>

#include "support/harness.hpp"
#include "support/photograph.hpp"
#include "support/volume_stack.hpp"
#include "zubip/volume.h"

namespace zub::bench {
namespace {

// The steps go plane first, then row. As an alias for a function pointer type it lets addBordered
// deduce T from the filter passed in.
template <class T>
using Bordered = ZubResult (*)(const T*, int, int, T*, int, int, ZubVolSize, ZubBorderType,
                               const T*, const ZubVolFilterBorderSpec*, uint8_t*);

/// Taps 1..27 over their sum, with a replicated border.
template <class T>
void addBordered(const std::string& name, Bordered<T> filter, ZubDataType tapType, double budget) {
  const std::string taps = tapType == zubType16s ? "16s" : "32f";
  addCase(name + " 256x256x64, 3x3x3 " + taps + " taps 1..27 over 378, replicate", budget,
          [=](const Measure& measure) {
            const ZubVolSize size{256, 256, 64}, kernel{3, 3, 3};
            const Stack<T> src(size), dst(size);
            std::vector<int16_t> integers(27);
            std::vector<float> floats(27);
            // Fills both tap arrays at once. The divisor is 27 * 28 / 2 = 378, the sum of the
            // taps, so the weights add up to 1 and the filter keeps the mean level; the last tap
            // is 27 / 378, about 0.071.
            for (int i = 0; i < 27; ++i) floats[i] = float(integers[i] = int16_t(i + 1)) / 378;
            int specSize = 0, bufferSize = 0;
            zubrFilterBorderGetSize(kernel, size, dataTypeOf<T>, tapType, 1, &specSize,
                                    &bufferSize);
            const Block spec(specSize), buffer(bufferSize);
            auto* record = spec.as<ZubVolFilterBorderSpec>();
            // Integer taps stay whole and hand the divisor 378 to the initialiser, while float
            // taps were divided above and need none.
            if (tapType == zubType16s)
              zubrFilterBorderInit_16s(integers.data(), kernel, 378, dataTypeOf<T>, 1, record);
            else
              zubrFilterBorderInit_32f(floats.data(), kernel, dataTypeOf<T>, 1, record);
            // Replication takes outside voxels from the edge, so a null pointer is passed where a
            // border value would go.
            measure([&] {
              return filter(src.frame.data(), src.planeStep(), src.frame.step(), dst.frame.data(),
                            dst.planeStep(), dst.frame.step(), size, zubBorderReplicate, nullptr,
                            record, buffer.data());
            });
          });
}

void addMedian(double budget) {
  addCase("zubrFilterMedian_16u_C1V 128x128x32, mask 3x3x3, replicate", budget,
          [=](const Measure& measure) {
            // 524288 voxels, an eighth of the volume used for the linear filter, so the two
            // budgets are not directly comparable.
            const ZubVolSize size{128, 128, 32}, mask{3, 3, 3};
            const Stack<uint16_t> src(size), dst(size);
            int specSize = 0, bufferSize = 0;
            zubrFilterMedianGetSize(mask, size, zubType16u, 1, &specSize, &bufferSize);
            const Block spec(specSize), buffer(bufferSize);
            auto* record = spec.as<ZubVolMedianSpec>();
            // A median has no taps: the mask size, data type and channel count are enough for its
            // spec.
            zubrFilterMedianInit(mask, zubType16u, 1, record);
            measure([&] {
              return zubrFilterMedian_16u_C1V(src.frame.data(), src.planeStep(), src.frame.step(),
                                              dst.frame.data(), dst.planeStep(), dst.frame.step(),
                                              size, zubBorderReplicate, nullptr, record,
                                              buffer.data());
            });
          });
}

}  // namespace

void addCases() {
  addBordered("zubrFilterBorder_8u_C1V", zubrFilterBorder_8u_C1V, zubType16s, 160);
  addBordered("zubrFilterBorder_32f_C1V", zubrFilterBorder_32f_C1V, zubType32f, 110);
  addMedian(80);
}

}  // namespace zub::bench
