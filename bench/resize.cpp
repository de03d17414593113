#include "zubip/resize.h"

#include "support/harness.hpp"
#include "zubip/resize_filter.h"

namespace zub::bench {
namespace {

constexpr ZubRoiSize hd = {1280, 720}, wxga = {1366, 768};

struct Job {
  ZubInterpolation method;
  ZubHint mode;
  int channels;
  ZubRoiSize src, dst;
};

void initialise(const Job& job, ZubResizeSpec* spec, u8* initBuffer) {
  switch (job.method) {
    case zubInterpNearest: zubiResizeNearestInit_8u(job.src, job.dst, spec); break;
    case zubInterpLinear: zubiResizeLinearInit_8u(job.src, job.dst, spec); break;
    case zubInterpLanczos: zubiResizeLanczosInit_8u(job.src, job.dst, 3, spec, initBuffer); break;
    default: zubiResizeCubicInit_8u(job.src, job.dst, 0, 0.75f, spec, initBuffer);
  }
  zubiResizeSetMode(job.mode, spec);
}

template <class T, class... Rest>
void addResize(const std::string& name, double budget,
               ZubResult (*resize)(const T*, int, T*, int, Rest...), Job job) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiResizeGetSize_8u(job.src, job.dst, job.method, 0, &specSize, &initSize);
    const Block record(specSize), initBuffer(initSize);
    auto* const spec = record.as<ZubResizeSpec>();
    initialise(job, spec, initBuffer.data());
    zubiResizeGetBufferSize_8u(spec, job.dst, job.channels, &bufferSize);
    const Block buffer(bufferSize);
    const auto src = photograph<T>(job.channels, job.src), dst = Frame<T>(job.channels, job.dst);
    const auto call = [&](auto... border) {
      return resize(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, job.dst, border...,
                    spec, buffer.data());
    };
    if constexpr ((isOneOf<Rest, const T*> || ...))
      measure([&] { return call(zubBorderReplicate, nullptr); });
    else
      measure(call);
  });
}

void addWindowFilter(const std::string& name, ZubRoiSize srcSize, ZubRoiSize dstSize) {
  addCase(name, noBudget, [=](const Measure& measure) {
    int size = 0;
    zubiResizeFilterGetSize_8u_C1R(srcSize, dstSize, zubResizeFilterLanczos, &size);
    const Block block(size);
    auto* const state = block.as<ZubResizeFilterState>();
    zubiResizeFilterInit_8u_C1R(state, srcSize, dstSize, zubResizeFilterLanczos);
    const auto src = photograph<u8>(1, srcSize), dst = Frame<u8>(1, dstSize);
    measure([&] {
      return zubiResizeFilter_8u_C1R(src.data(), src.step(), srcSize, dst.data(), dst.step(),
                                     dstSize, state);
    });
  });
}

}  // namespace

void addCases() {
  addResize("zubiResizeNearest_8u_C1R, 1080 to 768 rows", 4.6, zubiResizeNearest_8u_C1R,
            {zubInterpNearest, zubHintAccurate, 1, fullHd, wxga});
  addResize("zubiResizeNearest_8u_C3R, 1080 to 768 rows", noBudget, zubiResizeNearest_8u_C3R,
            {zubInterpNearest, zubHintAccurate, 3, fullHd, wxga});
  addResize("zubiResizeLinear_8u_C1R, 1080 to 768 rows, fast", 7.5, zubiResizeLinear_8u_C1R,
            {zubInterpLinear, zubHintFast, 1, fullHd, wxga});
  addResize("zubiResizeLinear_8u_C3R, 1080 to 720 rows, fast", 16, zubiResizeLinear_8u_C3R,
            {zubInterpLinear, zubHintFast, 3, fullHd, hd});
  addResize("zubiResizeLinear_8u_C4R, 720 to 1080 rows, fast", 19, zubiResizeLinear_8u_C4R,
            {zubInterpLinear, zubHintFast, 4, hd, fullHd});
  addResize("zubiResizeLinear_32f_C1R, 1080 to 720 rows", 9.4, zubiResizeLinear_32f_C1R,
            {zubInterpLinear, zubHintAccurate, 1, fullHd, hd});
  addResize("zubiResizeCubic_8u_C3R, 720 to 1080 rows, accurate", 99, zubiResizeCubic_8u_C3R,
            {zubInterpCubicBC, zubHintAccurate, 3, hd, fullHd});
  addResize("zubiResizeCubic_8u_C1R, 1080 to 720 rows, fast", 29, zubiResizeCubic_8u_C1R,
            {zubInterpCubicBC, zubHintFast, 1, fullHd, hd});
  addResize("zubiResizeLanczos_8u_C3R, 720 to 1080 rows, accurate", 280, zubiResizeLanczos_8u_C3R,
            {zubInterpLanczos, zubHintAccurate, 3, hd, fullHd});
  addResize("zubiResizeLanczos_8u_C1R, 1080 to 720 rows, fast", noBudget, zubiResizeLanczos_8u_C1R,
            {zubInterpLanczos, zubHintFast, 1, fullHd, hd});
  addWindowFilter("zubiResizeFilter_8u_C1R, 1080 to 720 rows", fullHd, hd);
  addWindowFilter("zubiResizeFilter_8u_C1R, 720 to 1080 rows", hd, fullHd);
}

}  // namespace zub::bench
