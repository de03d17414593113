/*
 * Registers benchmarks for filters with built-in kernels and for Sobel gradient vectors. Simple
 * filters go through a template that receives the filter together with its own buffer query, while
 * gradients have several outputs and get a second template. In both, the buffer is sized from the
 * same mask, pixel type and channel count that the measured call works on.
 */
#include "zubip/filter_fixed.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

using Query = ZubResult (*)(ZubRoiSize, ZubMaskSize, ZubDataType, ZubDataType, int, int*);

// Value is the type of the border value: a pixel for the one-channel filters, a pointer for the
// three-channel one. Deducing it lets one template accept both.
template <class T, class Out, class Value>
using Filter = ZubResult (*)(const T*, int, Out*, int, ZubRoiSize, ZubMaskSize, ZubBorderType,
                             Value, u8*);

template <class T, class Out, class Value>
void addFilter(const std::string& name, Filter<T, Out, Value> filter, Query query, int channels,
               ZubMaskSize mask, double budget) {
  // to_string receives the enumerator as an integer, so the title shows the number behind the
  // mask.
  addCase(name + ", mask " + std::to_string(mask) + ", replicate", budget,
          [=](const Measure& measure) {
            const auto src = photograph<T>(channels);
            const Frame<Out> dst(channels);
            int size = 0;
            // The query is given both pixel types, for example u8 and s16 for an 8u16s filter.
            query(fullHd, mask, dataTypeOf<T>, dataTypeOf<Out>, channels, &size);
            const Block buffer(size);
            measure([&] {
              // Value{} yields zero for a pixel type and null for a pointer, so the same line
              // compiles for either kind of border argument.
              return filter(src.data(), src.step(), dst.data(), dst.step(), fullHd, mask,
                            zubBorderReplicate, Value{}, buffer.data());
            });
          });
}

// The outputs come as pointer and step pairs in the order gx, gy, magnitude, angle. The angle is
// f32 whatever Out is.
template <class T, class Out>
using Gradient = ZubResult (*)(const T*, int, Out*, int, Out*, int, Out*, int, f32*, int,
                               ZubRoiSize, ZubMaskSize, ZubNormType, ZubBorderType, T, u8*);

template <class T, class Out>
void addGradient(const std::string& name, Gradient<T, Out> gradient, bool everyOutput,
                 double budget) {
  const std::string outputs = everyOutput ? "gx, gy, L2 magnitude and angle" : "gx and gy only";
  addCase(name + ", mask 33, " + outputs + ", replicate", budget, [=](const Measure& measure) {
    const auto src = photograph<T>(1);
    // Magnitude and angle planes are allocated even when only gx and gy are wanted. The call then
    // gets null pointers for them, but still real steps.
    const Frame<Out> gx(1), gy(1), magnitude(1);
    const Frame<f32> angle(1);
    int size = 0;
    zubiGradientVectorGetBufferSize(fullHd, zubMask3x3, dataTypeOf<T>, 1, &size);
    const Block buffer(size);
    measure([&] {
      return gradient(src.data(), src.step(), gx.data(), gx.step(), gy.data(), gy.step(),
                      everyOutput ? magnitude.data() : nullptr, magnitude.step(),
                      everyOutput ? angle.data() : nullptr, angle.step(), fullHd, zubMask3x3,
                      zubNormL2, zubBorderReplicate, 0, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  // The filter and the query on each entry belong together. The compiler cannot catch a mix-up,
  // because all queries share the type Query.
  addFilter("zubiFilterSobelNegVertBorder_8u16s_C1R", zubiFilterSobelNegVertBorder_8u16s_C1R,
            zubiFilterSobelNegVertBorderGetBufferSize, 1, zubMask3x3, 4.5);
  addFilter("zubiFilterSobelHorizBorder_8u16s_C1R", zubiFilterSobelHorizBorder_8u16s_C1R,
            zubiFilterSobelHorizBorderGetBufferSize, 1, zubMask5x5, 10);
  addFilter("zubiFilterSobelHorizBorder_32f_C1R", zubiFilterSobelHorizBorder_32f_C1R,
            zubiFilterSobelHorizBorderGetBufferSize, 1, zubMask3x3, 10);
  addFilter("zubiFilterScharrVertMaskBorder_8u16s_C1R", zubiFilterScharrVertMaskBorder_8u16s_C1R,
            zubiFilterScharrVertMaskBorderGetBufferSize, 1, zubMask3x3, 5.5);
  addFilter("zubiFilterLaplaceBorder_8u_C1R", zubiFilterLaplaceBorder_8u_C1R,
            zubiFilterLaplaceBorderGetBufferSize, 1, zubMask3x3, 6);
  addFilter("zubiFilterSharpenBorder_8u_C3R", zubiFilterSharpenBorder_8u_C3R,
            zubiFilterSharpenBorderGetBufferSize, 3, zubMask3x3, 22);
  addGradient("zubiGradientVectorSobel_8u16s_C1R", zubiGradientVectorSobel_8u16s_C1R, false, 5.8);
  addGradient("zubiGradientVectorSobel_32f_C1R", zubiGradientVectorSobel_32f_C1R, true, 69);
}

}  // namespace zub::bench
