/*
 * Times remapping through two coordinate maps, one for the source column and one for the source
 * row. addRemap() builds the images and both maps before it calls measure(), so the trigonometry
 * is not timed.
 */
#include "zubip/remap.h"

#include <cmath>

#include "support/harness.hpp"

namespace zub::bench {
namespace {

/// The source point of each destination pixel: the pixel turned 10 degrees and scaled 0.75 about
/// the centre.
Frame<f32> turnedMap(bool column) {
  Frame<f32> map(1);
  const f64 turn = 10 * M_PI / 180, scale = 0.75;
  const f64 cx = (fullHd.width - 1) / 2.0, cy = (fullHd.height - 1) / 2.0;
  for (int y = 0; y < fullHd.height; ++y) {
    // step() counts bytes, so it is divided by the 4 bytes of an f32: 7680 / 4 = 1920 elements to
    // a row.
    f32* row = map.data() + Index(y) * map.step() / 4;
    for (int x = 0; x < fullHd.width; ++x) {
      const f64 dx = x - cx, dy = y - cy;
      // Pixel (0, 0) is 959.5 left of and 539.5 above the centre, and maps to about (321.1, 16.1).
      // The four corners land inside the source, and so does everything between them.
      row[x] = f32(column ? cx + scale * (std::cos(turn) * dx - std::sin(turn) * dy)
                          : cy + scale * (std::sin(turn) * dx + std::cos(turn) * dy));
    }
  }
  return map;
}

// T is deduced from the function passed as `remap`, and it also sets the type of both images.
template <class T>
void addRemap(const std::string& name, double budget,
              ZubResult (*remap)(const T*, ZubRoiSize, int, ZubRoiRect, const f32*, int, const f32*,
                                 int, T*, int, ZubRoiSize, int),
              int channels, int interpolation) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto src = photograph<T>(channels, fullHd), dst = Frame<T>(channels, fullHd);
    const auto xs = turnedMap(true), ys = turnedMap(false);
    measure([&] {
      return remap(src.data(), fullHd, src.step(), {0, 0, fullHd.width, fullHd.height}, xs.data(),
                   xs.step(), ys.data(), ys.step(), dst.data(), dst.step(), fullHd, interpolation);
    });
  });
}

}  // namespace

void addCases() {
  const std::string turned = " 1920x1080, turned 10 degrees and scaled 0.75";
  addRemap("zubiRemap_8u_C1R, linear," + turned, 54, zubiRemap_8u_C1R, 1, zubInterpLinear);
  addRemap("zubiRemap_8u_C3R, linear," + turned, 77, zubiRemap_8u_C3R, 3, zubInterpLinear);
  addRemap("zubiRemap_8u_C4R, linear," + turned, 72, zubiRemap_8u_C4R, 4, zubInterpLinear);
  addRemap("zubiRemap_32f_C1R, linear," + turned, 81, zubiRemap_32f_C1R, 1, zubInterpLinear);
  addRemap("zubiRemap_8u_C3R, nearest," + turned, 52, zubiRemap_8u_C3R, 3, zubInterpNearest);
  addRemap("zubiRemap_8u_C3R, cubic," + turned, 450, zubiRemap_8u_C3R, 3, zubInterpCubic);
}

}  // namespace zub::bench
