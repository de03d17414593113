/*
 * Registers two bilinear warp cases on a full frame: one from backward coefficients and one from a
 * pair of quadrilaterals. Unlike the affine and perspective warps, these take the geometry in the
 * timed call itself, with no spec to initialise. The buffer query must therefore see the same
 * geometry and interpolation as the call.
 */
#include "zubip/warp_bilinear.h"

#include <cmath>
#include <vector>

#include "support/harness.hpp"

namespace zub::bench {
namespace {

const ZubRoiRect whole = {0, 0, fullHd.width, fullHd.height};

/// The source point of each destination pixel: the pixel turned 10 degrees and scaled 0.75 about
/// the centre, with no product terms.
void addTurnedBack(const std::string& name, double budget) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<u8>(1), dst = Frame<u8>(1);
    const f64 turn = 10 * M_PI / 180, scale = 0.75;
    const f64 cx = (fullHd.width - 1) / 2.0, cy = (fullHd.height - 1) / 2.0;
    // As the map runs from destination to source, 0.75 enlarges the picture: a pixel 100 away from
    // the centre reads a point 75 away, a magnification of about 1.33.
    const f64 c = scale * std::cos(turn), s = scale * std::sin(turn);
    // The columns are the factors of x * y, x and y, then the constant, which is chosen so that
    // the centre maps to itself.
    const double coeffs[2][4] = {{0, c, -s, cx - c * cx + s * cy}, {0, s, c, cy - s * cx - c * cy}};
    int size = 0;
    zubiWarpBilinearGetBufferSize(fullHd, whole, whole, zubWarpBackward, coeffs, zubInterpLinear,
                                  &size);
    std::vector<u8> buffer(size);
    measure([&] {
      return zubiWarpBilinearBack_8u_C1R(src.data(), fullHd, src.step(), whole, dst.data(),
                                         dst.step(), whole, coeffs, zubInterpLinear, buffer.data());
    });
  });
}

void addQuadOntoFrame(const std::string& name, double budget) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<u8>(3), dst = Frame<u8>(3);
    // Corners pair up by index: (100, 50) goes to (0, 0) and (1800, 120) to (1919, 0). The targets
    // are the centres of the frame's corner pixels, hence 1919 and 1079 rather than 1920 and 1080.
    const double from[4][2] = {{100, 50}, {1800, 120}, {1700, 1000}, {200, 950}};
    const double to[4][2] = {{0, 0}, {1919, 0}, {1919, 1079}, {0, 1079}};
    int size = 0;
    zubiWarpBilinearQuadGetBufferSize(fullHd, whole, from, whole, to, zubInterpLinear, &size);
    std::vector<u8> buffer(size);
    measure([&] {
      return zubiWarpBilinearQuad_8u_C3R(src.data(), fullHd, src.step(), whole, from, dst.data(),
                                         dst.step(), whole, to, zubInterpLinear, buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  addTurnedBack("zubiWarpBilinearBack_8u_C1R, linear, 1920x1080, turned 10 degrees and scaled 0.75",
                64);
  addQuadOntoFrame("zubiWarpBilinearQuad_8u_C3R, linear, 1920x1080, a quadrilateral onto it", 140);
}

}  // namespace zub::bench
