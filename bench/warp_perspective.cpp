/*
 * Registers perspective warp cases that tilt a full frame onto a quadrilateral inside it, for
 * nearest, linear and cubic interpolation. The coefficients are derived from the four corners,
 * then passed to the size query and to the initialiser that matches the interpolation. The filled
 * spec in turn gives the work buffer size, and only the warp is timed.
 */
#include <algorithm>
#include <vector>

#include "support/harness.hpp"
#include "zubip/warp_geometry.h"
#include "zubip/warp_perspective.h"

namespace zub::bench {
namespace {

template <class T>
using Warp = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, const ZubWarpSpec*,
                           uint8_t*);

/// The whole frame onto a quadrilateral of the same frame, with a constant border of 0; cubic
/// with B 0 and C 0.75.
template <class T>
void addTilt(const std::string& name, double budget, Warp<T> warp, ZubDataType type, int channels,
             ZubInterpolation interpolation) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels, fullHd);
    auto dst = Frame<T>(channels, fullHd);
    // Listed around the frame from the top left: (120, 60) is the image of the top left corner and
    // (1850, 10) of the top right. The same numbers are written out in the case names.
    const double corners[4][2] = {{120, 60}, {1850, 10}, {1900, 1070}, {30, 1000}};
    double coeffs[3][3];
    // Fills `coeffs`, which is uninitialised until here, so it has to come before the size query.
    zubiGetPerspectiveTransform({0, 0, fullHd.width, fullHd.height}, corners, coeffs);
    const double zero[4] = {};
    // The source region is the library's infinite rectangle instead of the frame's own; the frame
    // size is passed separately.
    const ZubRoiRect whole = zubiWarpGetRectInfinite();
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiWarpPerspectiveGetSize(fullHd, whole, fullHd, type, coeffs, interpolation, zubWarpForward,
                               zubBorderConstant, &specSize, &initSize);
    // The init buffer is used by the cubic branch alone. At least one byte is allocated, since an
    // empty vector may return a null pointer.
    std::vector<u8> spec(specSize), init(std::max(initSize, 1));
    auto* record = reinterpret_cast<ZubWarpSpec*>(spec.data());
    // Cubic stands apart because its initialiser also takes B, C and a buffer; the linear and
    // nearest ones share a signature and can be chosen by one expression.
    if (interpolation == zubInterpCubicBC)
      zubiWarpPerspectiveCubicInit(fullHd, whole, fullHd, type, coeffs, zubWarpForward, channels, 0,
                                   0.75, zubBorderConstant, zero, 0, record, init.data());
    else
      (interpolation == zubInterpLinear
           ? zubiWarpPerspectiveLinearInit
           : zubiWarpPerspectiveNearestInit)(fullHd, whole, fullHd, type, coeffs, zubWarpForward,
                                             channels, zubBorderConstant, zero, 0, record);
    // The size comes from the record, so the initialiser must have run.
    zubiWarpGetBufferSize(record, fullHd, &bufferSize);
    std::vector<u8> buffer(bufferSize);
    measure([&] {
      return warp(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, fullHd, record,
                  buffer.data());
    });
  });
}

}  // namespace

// The warp function, data type, channel count and interpolation of a case must agree: the compiler
// checks just the element type, while the others are plain arguments.
void addCases() {
  const std::string tilted =
      " 1920x1080, corners to (120, 60) (1850, 10) (1900, 1070) (30, 1000), constant border 0";
  addTilt<u8>("zubiWarpPerspectiveNearest_8u_C3R," + tilted, 76, zubiWarpPerspectiveNearest_8u_C3R,
              zubType8u, 3, zubInterpNearest);
  addTilt<u8>("zubiWarpPerspectiveLinear_8u_C1R," + tilted, 96, zubiWarpPerspectiveLinear_8u_C1R,
              zubType8u, 1, zubInterpLinear);
  addTilt<u8>("zubiWarpPerspectiveLinear_8u_C3R," + tilted, 120, zubiWarpPerspectiveLinear_8u_C3R,
              zubType8u, 3, zubInterpLinear);
  addTilt<u8>("zubiWarpPerspectiveLinear_8u_C4R," + tilted, 120, zubiWarpPerspectiveLinear_8u_C4R,
              zubType8u, 4, zubInterpLinear);
  addTilt<f32>("zubiWarpPerspectiveLinear_32f_C1R," + tilted, 120,
               zubiWarpPerspectiveLinear_32f_C1R, zubType32f, 1, zubInterpLinear);
  addTilt<u8>("zubiWarpPerspectiveCubic_8u_C3R," + tilted + ", B 0, C 0.75", 360,
              zubiWarpPerspectiveCubic_8u_C3R, zubType8u, 3, zubInterpCubicBC);
}

}  // namespace zub::bench
