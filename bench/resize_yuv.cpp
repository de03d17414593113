/*
 * Times resizing of images with subsampled colour. Three helpers cover three families of
 * functions: addYuv422() and addYuv420() work with a record that is sized, initialised and then
 * used to size the buffer, while addYCbCr422() needs a buffer only. The interpolation chosen for a
 * case steers both the init and the timed call, and the two must agree. Setup stays outside
 * measure().
 */
#include "zubip/resize_yuv.h"
#include "support/harness.hpp"

namespace zub::bench {
namespace {

// Handles nearest and linear; any interpolation other than nearest takes the linear path, both
// here and in the timed call.
void addYuv422(const std::string& name, double budget, ZubInterpolation interpolation,
               ZubRoiSize dstSize) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiResizeYUV422GetSize(fullHd, dstSize, interpolation, 0, &specSize, &initSize);
    const Block record(specSize);
    auto* const spec = record.as<ZubResizeYUV422Spec>();
    if (interpolation == zubInterpNearest)
      zubiResizeYUV422NearestInit(fullHd, dstSize, spec);
    else
      zubiResizeYUV422LinearInit(fullHd, dstSize, spec);
    zubiResizeYUV422GetBufSize(spec, dstSize, &bufferSize);
    const Block buffer(bufferSize);
    // The 4:2:2 images are packed into one plane of two bytes to a pixel, hence two channels at
    // full width.
    const auto src = photograph<u8>(2, fullHd), dst = Frame<u8>(2, dstSize);
    measure([&] {
      // The same test as for the init, so a record is used by the function family it was made for.
      // One comparison adds next to nothing to a call of this length.
      if (interpolation == zubInterpNearest)
        return zubiResizeYUV422Nearest_8u_C2R(src.data(), src.step(), dst.data(), dst.step(),
                                              {0, 0}, dstSize, spec, buffer.data());
      return zubiResizeYUV422Linear_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                           dstSize, zubBorderReplicate, nullptr, spec,
                                           buffer.data());
    });
  });
}

void addYCbCr422(const std::string& name, double budget, ZubInterpolation interpolation,
                 ZubRoiSize dstSize) {
  addCase(name, budget, [=](const Measure& measure) {
    // The region covers the whole source. The buffer query needs just the region, while the resize
    // takes the full source size as well.
    const ZubRoiRect roi = {0, 0, fullHd.width, fullHd.height};
    int bufferSize = 0;
    zubiResizeYCbCr422GetBufSize(roi, dstSize, interpolation, &bufferSize);
    const Block buffer(bufferSize);
    const auto src = photograph<u8>(2, fullHd), dst = Frame<u8>(2, dstSize);
    measure([&] {
      return zubiResizeYCbCr422_8u_C2R(src.data(), fullHd, src.step(), roi, dst.data(), dst.step(),
                                       dstSize, interpolation, buffer.data());
    });
  });
}

// `lobes` reaches the Lanczos init alone, so the super cases pass 0. An interpolation other than
// super takes the Lanczos path.
void addYuv420(const std::string& name, double budget, ZubInterpolation interpolation,
               uint32_t lobes, ZubRoiSize dstSize) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiResizeYUV420GetSize(fullHd, dstSize, interpolation, 0, &specSize, &initSize);
    // `init` is made for both paths, though only the Lanczos init uses it. A size of 0 is fine, as
    // Block allocates one byte more than asked.
    const Block record(specSize), init(initSize);
    auto* const spec = record.as<ZubResizeYUV420Spec>();
    if (interpolation == zubInterpSuper)
      zubiResizeYUV420SuperInit(fullHd, dstSize, spec);
    else
      zubiResizeYUV420LanczosInit(fullHd, dstSize, lobes, spec, init.data());
    zubiResizeYUV420GetBufferSize(spec, dstSize, &bufferSize);
    const Block buffer(bufferSize);
    // The colour plane has half the width and half the height: 960x540 for the source. The
    // destination sizes used below are even, so halving them loses nothing; 1440x810 gives
    // 720x405.
    const ZubRoiSize half{fullHd.width / 2, fullHd.height / 2};
    const ZubRoiSize dstHalf{dstSize.width / 2, dstSize.height / 2};
    // Brightness is one channel and colour two interleaved ones. At half width a colour row is as
    // long in bytes as a brightness row, 960 * 2 = 1920, but the planes are separate blocks with
    // steps of their own.
    const auto srcY = photograph<u8>(1, fullHd), srcUV = photograph<u8>(2, half);
    const auto dstY = Frame<u8>(1, dstSize), dstUV = Frame<u8>(2, dstHalf);
    measure([&] {
      if (interpolation == zubInterpSuper)
        return zubiResizeYUV420Super_8u_P2R(srcY.data(), srcY.step(), srcUV.data(), srcUV.step(),
                                            dstY.data(), dstY.step(), dstUV.data(), dstUV.step(),
                                            {0, 0}, dstSize, spec, buffer.data());
      return zubiResizeYUV420Lanczos_8u_P2R(srcY.data(), srcY.step(), srcUV.data(), srcUV.step(),
                                            dstY.data(), dstY.step(), dstUV.data(), dstUV.step(),
                                            {0, 0}, dstSize, zubBorderReplicate, nullptr, spec,
                                            buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  // The sizes cover an exact halving and, with 1280x720, a reduction by 1.5.
  addYuv420("zubiResizeYUV420Super_8u_P2R, to 960x540", 1.6, zubInterpSuper, 0, {960, 540});
  addYuv420("zubiResizeYUV420Super_8u_P2R, to 1280x720", 28, zubInterpSuper, 0, {1280, 720});
  addYuv420("zubiResizeYUV420Lanczos_8u_P2R, to 1280x720, 2 lobes, replicate", 43, zubInterpLanczos,
            2, {1280, 720});
  addYuv420("zubiResizeYUV420Lanczos_8u_P2R, to 1280x720, 3 lobes, replicate", 110,
            zubInterpLanczos, 3, {1280, 720});
  addYuv422("zubiResizeYUV422Nearest_8u_C2R, to 1280x720", 11, zubInterpNearest, {1280, 720});
  addYuv422("zubiResizeYUV422Linear_8u_C2R, to 1280x720, replicate", 23, zubInterpLinear,
            {1280, 720});
  addYCbCr422("zubiResizeYCbCr422_8u_C2R, to 1280x720, interpolation 6", 60, zubInterpCubicBC,
              {1280, 720});
  // Siblings without budgets of their own.
  addYuv420("zubiResizeYUV420Super_8u_P2R, to 1440x810", noBudget, zubInterpSuper, 0, {1440, 810});
  // The axes shrink by different factors here: 1920 / 1000 = 1.92 across and 1080 / 600 = 1.8
  // down.
  addYuv420("zubiResizeYUV420Super_8u_P2R, to 1000x600", noBudget, zubInterpSuper, 0, {1000, 600});
  addYCbCr422("zubiResizeYCbCr422_8u_C2R, to 1280x720, interpolation 16", noBudget,
              zubInterpLanczos, {1280, 720});
  addYCbCr422("zubiResizeYCbCr422_8u_C2R, to 1280x720, interpolation 2", noBudget, zubInterpLinear,
              {1280, 720});
  addYCbCr422("zubiResizeYCbCr422_8u_C2R, to 1280x720, interpolation 1", noBudget, zubInterpNearest,
              {1280, 720});
  // The one enlargement in this group, by 4/3 on both axes.
  addYuv422("zubiResizeYUV422Linear_8u_C2R, to 2560x1440, replicate", noBudget, zubInterpLinear,
            {2560, 1440});
}

}  // namespace zub::bench
