// Plain definitions of the volume samplers, for the remap and warp tests.
#pragma once

#include <algorithm>
#include <cmath>

#include "test_volume.hpp"

namespace zub::test {

/// The definition of the remap and warp samplers at one position inside the bounds, in its plainest
/// form.
template <class T, class C>
double expected(const TestVolume<T>& src, int code, C x, C y, C z, int x1, int y1, int z1) {
  auto at = [&](Index i, Index j, Index k) { return double(src.at(i, j, k)); };
  // nearbyint follows the current rounding mode, by default half to even: 2.5 reads voxel 2 and
  // 3.5 reads voxel 4.
  if (code == 1)
    return at(Index(std::nearbyint(x)), Index(std::nearbyint(y)), Index(std::nearbyint(z)));
  if (code == 2) {
    // A coordinate exactly on the upper bound takes the cell below it with fraction 1: 8 with
    // bound 8 gives index 7 and fx 1. A bound of 0 gives index 0 for both taps.
    auto lower = [](float c, int u) { return Index(c) == u ? std::max(u - 1, 0) : Index(c); };
    const Index i = lower(x, x1), j = lower(y, y1), k = lower(z, z1);
    const float fx = float(x) - float(i), fy = float(y) - float(j), fz = float(z) - float(k);
    float p[2][2];
    for (int b = 0; b < 2; ++b)
      for (int a = 0; a < 2; ++a) {
        const Index jj = std::min<Index>(j + a, y1), kk = std::min<Index>(k + b, z1);
        p[b][a] =
            (1 - fx) * float(at(i, jj, kk)) + fx * float(at(std::min<Index>(i + 1, x1), jj, kk));
      }
    const float q0 = (1 - fy) * p[0][0] + fy * p[0][1], q1 = (1 - fy) * p[1][0] + fy * p[1][1];
    return (1 - fz) * q0 + fz * q1;
  }
  // Catmull-Rom over clamped taps, in double.
  auto kernel = [](double d) {
    // Halfway between two voxels the four weights are -1/16, 9/16, 9/16 and -1/16.
    d = std::fabs(d);
    return d < 1   ? 1.5 * d * d * d - 2.5 * d * d + 1
           : d < 2 ? -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2
                   : 0;
  };
  auto tap = [](Index n, int o, int u) {
    if (n <= 0) return Index(std::max(o, 0) + (o == 0 ? 0 : 0));
    return std::min<Index>(n + o, u);
  };
  const Index n[3] = {Index(x), Index(y), Index(z)};
  const int u[3] = {x1, y1, z1};
  const double c[3] = {double(x), double(y), double(z)};
  double sum = 0;
  for (int k = -1; k <= 2; ++k)
    for (int j = -1; j <= 2; ++j)
      for (int i = -1; i <= 2; ++i) {
        const int o[3] = {i, j, k};
        double w = 1;
        Index t[3];
        for (int a = 0; a < 3; ++a) {
          // The weight comes from the unheld position and the voxel from the held one, so an edge
          // voxel gathers the weights of the taps beyond it.
          w *= kernel(c[a] - (n[a] + o[a]));
          // In cell 0 the taps are 0, 0, 1 and 2 with no upper bound, so the axis needs three
          // voxels. Higher cells are held above only.
          t[a] = n[a] <= 0 ? Index(std::max(o[a], 0)) : tap(n[a], o[a], u[a]);
        }
        sum += w * at(t[0], t[1], t[2]);
      }
  return sum;
}

}  // namespace zub::test
