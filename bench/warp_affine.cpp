/*
 * Registers affine warp cases that turn a full frame by 15 degrees, for nearest, linear and cubic
 * interpolation. Turn computes the coefficients, which go unchanged to the size query and the
 * initialiser. The steps depend on each other: the query sizes the spec, the initialiser fills it,
 * and the filled spec gives the work buffer size. Then the warp alone is timed, covering the frame
 * in one call.
 */
#include <cmath>
#include <vector>

#include "support/harness.hpp"
#include "zubip/warp.h"

namespace zub::bench {
namespace {

/// A turn of the whole frame about its centre, as the map from source to destination.
struct Turn {
  // Row 0 gives x' = c00 * x + c01 * y + c02, and row 1 gives y' in the same way.
  f64 coeffs[2][3];

  explicit Turn(f64 degrees) {
    // Pixel centres run from 0 to width - 1, so the centre is (959.5, 539.5), between pixels.
    const f64 a = degrees * M_PI / 180, cx = (fullHd.width - 1) / 2.0,
              cy = (fullHd.height - 1) / 2.0;
    const f64 c = std::cos(a), s = std::sin(a);
    // The third column makes the centre map to itself. At 90 degrees (c = 0, s = 1) the shifts are
    // 1499 and -420, and (959.5, 539.5) gives x' = -539.5 + 1499 = 959.5 and y' = 959.5 - 420 =
    // 539.5.
    coeffs[0][0] = c, coeffs[0][1] = -s, coeffs[0][2] = cx - c * cx + s * cy;
    coeffs[1][0] = s, coeffs[1][1] = c, coeffs[1][2] = cy - s * cx - c * cy;
  }
};

template <class T>
using Warp = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, const ZubWarpSpec*,
                           uint8_t*);

/// A warp of the whole frame, turned 15 degrees, with a constant border of 0.
template <class T>
void addTurn(const std::string& name, double budget, Warp<T> warp, ZubDataType type, int channels,
             ZubInterpolation interpolation = zubInterpNearest) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels, fullHd);
    auto dst = Frame<T>(channels, fullHd);
    const Turn turn(15);
    // Four zeros, enough for the largest channel count used here.
    const double zero[4] = {};
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiWarpAffineGetSize(fullHd, fullHd, type, turn.coeffs, interpolation, zubWarpForward,
                          zubBorderConstant, &specSize, &initSize);
    std::vector<u8> spec(specSize);
    auto* record = reinterpret_cast<ZubWarpSpec*>(spec.data());
    // Anything but linear falls to the nearest initialiser, so cubic has a function of its own.
    // These two take no init buffer, which is why initSize goes unused after the query.
    const auto init =
        interpolation == zubInterpLinear ? zubiWarpAffineLinearInit : zubiWarpAffineNearestInit;
    init(fullHd, fullHd, type, turn.coeffs, zubWarpForward, channels, zubBorderConstant, zero, 0,
         record);
    // Reads the record, so it has to follow the initialiser.
    zubiWarpGetBufferSize(record, fullHd, &bufferSize);
    std::vector<u8> buffer(bufferSize);
    measure([&] {
      return warp(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, fullHd, record,
                  buffer.data());
    });
  });
}

/// The same with the two-parameter cubic, B 0 and C 0.75.
template <class T>
void addCubicTurn(const std::string& name, double budget, Warp<T> warp, ZubDataType type,
                  int channels) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels, fullHd);
    auto dst = Frame<T>(channels, fullHd);
    const Turn turn(15);
    const double zero[4] = {};
    int specSize = 0, initSize = 0, bufferSize = 0;
    zubiWarpAffineGetSize(fullHd, fullHd, type, turn.coeffs, zubInterpCubicBC, zubWarpForward,
                          zubBorderConstant, &specSize, &initSize);
    // An empty vector may return a null data pointer; at least one byte gives the initialiser a
    // real address even when the query reports 0.
    std::vector<u8> spec(specSize), init(std::max(initSize, 1));
    auto* record = reinterpret_cast<ZubWarpSpec*>(spec.data());
    // The 0 and 0.75 after the channel count are B and C.
    zubiWarpAffineCubicInit(fullHd, fullHd, type, turn.coeffs, zubWarpForward, channels, 0, 0.75,
                            zubBorderConstant, zero, 0, record, init.data());
    zubiWarpGetBufferSize(record, fullHd, &bufferSize);
    std::vector<u8> buffer(bufferSize);
    measure([&] {
      return warp(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, fullHd, record,
                  buffer.data());
    });
  });
}

}  // namespace

void addCases() {
  const std::string turned = " 1920x1080, turned 15 degrees, constant border 0";
  // The nearest cases rely on the default interpolation; the linear ones have to name theirs, or
  // the spec would be initialised for nearest.
  addTurn<u8>("zubiWarpAffineNearest_8u_C1R," + turned, 33, zubiWarpAffineNearest_8u_C1R, zubType8u,
              1);
  addTurn<u8>("zubiWarpAffineNearest_8u_C4R," + turned, 49, zubiWarpAffineNearest_8u_C4R, zubType8u,
              4);
  addTurn<u8>("zubiWarpAffineLinear_8u_C1R," + turned, 74, zubiWarpAffineLinear_8u_C1R, zubType8u,
              1, zubInterpLinear);
  addTurn<u8>("zubiWarpAffineLinear_8u_C3R," + turned, 110, zubiWarpAffineLinear_8u_C3R, zubType8u,
              3, zubInterpLinear);
  addTurn<u8>("zubiWarpAffineLinear_8u_C4R," + turned, 100, zubiWarpAffineLinear_8u_C4R, zubType8u,
              4, zubInterpLinear);
  addTurn<f32>("zubiWarpAffineLinear_32f_C1R," + turned, 100, zubiWarpAffineLinear_32f_C1R,
               zubType32f, 1, zubInterpLinear);
  addCubicTurn<u8>("zubiWarpAffineCubic_8u_C3R," + turned + ", B 0, C 0.75", 440,
                   zubiWarpAffineCubic_8u_C3R, zubType8u, 3);
  addCubicTurn<f32>("zubiWarpAffineCubic_32f_C1R," + turned + ", B 0, C 0.75", 230,
                    zubiWarpAffineCubic_32f_C1R, zubType32f, 1);
}

}  // namespace zub::bench
