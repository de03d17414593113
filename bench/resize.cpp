/*
 * Times the resize functions: nearest, linear, cubic and Lanczos through a specification record,
 * and the window filter through a state of its own. A Job holds what one case needs to know.
 * addResize() turns it into a sequence with a fixed order: size query, initialise(), buffer query,
 * images, timed call. Later steps read what earlier ones wrote, so the order must stay.
 */
#include "zubip/resize.h"

#include "support/harness.hpp"
#include "zubip/resize_filter.h"

namespace zub::bench {
namespace {

constexpr ZubRoiSize hd = {1280, 720}, wxga = {1366, 768};

// `method` picks the init function and has to suit the resize function passed beside the Job, as
// nothing here compares the two.
struct Job {
  ZubInterpolation method;
  ZubHint mode;
  int channels;
  ZubRoiSize src, dst;
};

template <class T>
void initialise(const Job& job, ZubResizeSpec* spec, u8* initBuffer) {
  // 16u has an init of its own and returns before the switch, so `method` and `mode` have no
  // effect on its record. The 16u jobs in this file are all linear.
  if constexpr (isOneOf<T, u16>) {
    zubiResizeLinearInit_16u(job.src, job.dst, spec);
    return;
  }
  switch (job.method) {
    case zubInterpNearest: zubiResizeNearestInit_8u(job.src, job.dst, spec); break;
    case zubInterpLinear: zubiResizeLinearInit_8u(job.src, job.dst, spec); break;
    case zubInterpLanczos: zubiResizeLanczosInit_8u(job.src, job.dst, 3, spec, initBuffer); break;
    // zubInterpCubicBC arrives here, and so would any method without a case of its own.
    default: zubiResizeCubicInit_8u(job.src, job.dst, 0, 0.75f, spec, initBuffer);
  }
  // The mode goes into a record that an init above has already filled.
  zubiResizeSetMode(job.mode, spec);
}

// Rest stands for the parameters after the two images and their steps. It lets one template accept
// functions with border parameters and functions without.
template <class T, class... Rest>
void addResize(const std::string& name, double budget,
               ZubResult (*resize)(const T*, int, T*, int, Rest...), Job job) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    const auto sizeQuery = isOneOf<T, u16> ? zubiResizeGetSize_16u : zubiResizeGetSize_8u;
    sizeQuery(job.src, job.dst, job.method, 0, &specSize, &initSize);
    // Either size may be 0, since Block allocates one byte more than it is asked for.
    const Block record(specSize), initBuffer(initSize);
    auto* const spec = record.as<ZubResizeSpec>();
    initialise<T>(job, spec, initBuffer.data());
    const auto bufferQuery =
        isOneOf<T, u16> ? zubiResizeGetBufferSize_16u : zubiResizeGetBufferSize_8u;
    // This query reads the record, so it must follow initialise(). It also takes the channel
    // count, which the record was not given.
    bufferQuery(spec, job.dst, job.channels, &bufferSize);
    const Block buffer(bufferSize);
    const auto src = photograph<T>(job.channels, job.src), dst = Frame<T>(job.channels, job.dst);
    // `border` is empty or holds two arguments, which land between the destination size and the
    // record.
    const auto call = [&](auto... border) {
      return resize(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, job.dst, border...,
                    spec, buffer.data());
    };
    // A `const T*` among the remaining parameters marks a function that takes a border type and a
    // border image. The choice is made at compile time because a call with the wrong number of
    // arguments would not compile.
    if constexpr ((isOneOf<Rest, const T*> || ...))
      measure([&] { return call(zubBorderReplicate, nullptr); });
    else
      measure(call);
  });
}

/// The linear resize of exact doublings, of one axis and of small images: the 8u C1 budgets stand
/// for every layout and for 16u.
void addLinearShortcuts() {
  struct Shape {
    const char* name;
    double budget;
    ZubRoiSize src, dst;
  };
  // The first two shapes double both axes, the next two double one axis, and the last three
  // enlarge both by 1.5, as 64 to 96.
  const Shape shapes[] = {
      {"320x240 to 640x480", 0.4, {320, 240}, {640, 480}},
      {"960x540 to 1920x1080", 2.0, {960, 540}, {1920, 1080}},
      {"320x240 to 640x240", 0.15, {320, 240}, {640, 240}},
      {"320x240 to 320x480", noBudget, {320, 240}, {320, 480}},
      {"64x64 to 96x96", 0.08, {64, 64}, {96, 96}},
      {"64x640 to 96x960", noBudget, {64, 640}, {96, 960}},
      {"640x64 to 960x96", noBudget, {640, 64}, {960, 96}},
  };
  for (const Shape& shape : shapes) {
    // 16u has one precision.
    const std::string shapeName = std::string(", ") + shape.name + ", fast",
                      wordName = std::string(", ") + shape.name;
    const Job job = {zubInterpLinear, zubHintFast, 1, shape.src, shape.dst};
    // Copies the job with another channel count, so the sizes and the mode stay equal across the
    // layouts.
    const auto with = [&](int channels) {
      return Job{job.method, job.mode, channels, job.src, job.dst};
    };
    addResize("zubiResizeLinear_8u_C1R" + shapeName, shape.budget, zubiResizeLinear_8u_C1R, job);
    addResize("zubiResizeLinear_8u_C3R" + shapeName, noBudget, zubiResizeLinear_8u_C3R, with(3));
    addResize("zubiResizeLinear_8u_C4R" + shapeName, noBudget, zubiResizeLinear_8u_C4R, with(4));
    // The job still carries the fast hint, but initialise() does not apply it to u16.
    addResize("zubiResizeLinear_16u_C1R" + wordName, noBudget, zubiResizeLinear_16u_C1R, job);
    addResize("zubiResizeLinear_16u_C3R" + wordName, noBudget, zubiResizeLinear_16u_C3R, with(3));
    addResize("zubiResizeLinear_16u_C4R" + wordName, noBudget, zubiResizeLinear_16u_C4R, with(4));
  }
}

// The filter keeps what it needs in one state block, so there is no separate work buffer. The
// state is sized and initialised for the same two image sizes that the timed call gets.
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
  // f32 goes through the 8u queries and the 8u init, because only u16 is singled out above.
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
  addLinearShortcuts();
  addWindowFilter("zubiResizeFilter_8u_C1R, 1080 to 720 rows", fullHd, hd);
  addWindowFilter("zubiResizeFilter_8u_C1R, 720 to 1080 rows", hd, fullHd);
}

}  // namespace zub::bench
