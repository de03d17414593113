/*
 * Times the antialiasing resize for reductions from 1920x1080. The kernel in a Job decides two
 * things that must agree: the method given to the size query, through methodOf(), and the init
 * function that initialise() calls on the block of that size. The buffer query reads the finished
 * record, so it comes after the init. Only the resize itself is timed.
 */
#include "zubip/resize_antialias.h"

#include "support/harness.hpp"

namespace zub::bench {
namespace {

enum class Kernel { linear, cubic, lanczos3 };

struct Job {
  Kernel kernel;
  int channels;
  ZubRoiSize src, dst;
};

// Maps the kernel to the library's method for the size query. A new kernel needs a branch here and
// a case in initialise(), or it is treated as Lanczos in both.
ZubInterpolation methodOf(Kernel kernel) {
  return kernel == Kernel::linear  ? zubInterpLinear
         : kernel == Kernel::cubic ? zubInterpCubicBC
                                   : zubInterpLanczos;
}

void initialise(const Job& job, ZubResizeSpec* spec, u8* initBuffer) {
  switch (job.kernel) {
    case Kernel::linear:
      zubiResizeAntialiasingLinearInit(job.src, job.dst, spec, initBuffer);
      break;
    case Kernel::cubic:
      zubiResizeAntialiasingCubicInit(job.src, job.dst, 0, 0.5f, spec, initBuffer);
      break;
    default: zubiResizeAntialiasingLanczosInit(job.src, job.dst, 3, spec, initBuffer);
  }
}

// The functions timed here share one signature with border parameters, so it is spelled out and
// the border is fixed to replicate, which goes with a null border image.
template <class T>
void addResize(const std::string& name, double budget,
               ZubResult (*resize)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, ZubBorderType,
                                   const T*, const ZubResizeSpec*, uint8_t*),
               Job job) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    // The 8u queries serve u16 and f32 too; T affects only the images and the resize function. The
    // fourth argument is 1 here, where the plain resize cases pass 0.
    zubiResizeGetSize_8u(job.src, job.dst, methodOf(job.kernel), 1, &specSize, &initSize);
    const Block record(specSize), initBuffer(initSize);
    auto* const spec = record.as<ZubResizeSpec>();
    initialise(job, spec, initBuffer.data());
    zubiResizeGetBufferSize_8u(spec, job.dst, job.channels, &bufferSize);
    const Block buffer(bufferSize);
    const auto src = photograph<T>(job.channels, job.src), dst = Frame<T>(job.channels, job.dst);
    measure([&] {
      return resize(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, job.dst,
                    zubBorderReplicate, nullptr, spec, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  // 640x360 is an exact third of the source on both axes. 854x480 is not a whole fraction: 1920 /
  // 854 is about 2.248 and 1080 / 480 is 2.25.
  constexpr ZubRoiSize third = {640, 360}, fwvga = {854, 480};
  addResize("zubiResizeAntialiasing_8u_C3R, to 640x360, linear", 100, zubiResizeAntialiasing_8u_C3R,
            {Kernel::linear, 3, fullHd, third});
  addResize("zubiResizeAntialiasing_8u_C1R, to 854x480, Lanczos 3 lobes", 110,
            zubiResizeAntialiasing_8u_C1R, {Kernel::lanczos3, 1, fullHd, fwvga});
  addResize("zubiResizeAntialiasing_8u_C4R, to 854x480, cubic", noBudget,
            zubiResizeAntialiasing_8u_C4R, {Kernel::cubic, 4, fullHd, fwvga});
  addResize("zubiResizeAntialiasing_16u_C1R, to 640x360, linear", noBudget,
            zubiResizeAntialiasing_16u_C1R, {Kernel::linear, 1, fullHd, third});
  addResize("zubiResizeAntialiasing_32f_C3R, to 854x480, Lanczos 3 lobes", noBudget,
            zubiResizeAntialiasing_32f_C3R, {Kernel::lanczos3, 3, fullHd, fwvga});
}

}  // namespace zub::bench
