#include "support/photograph.hpp"

#include <algorithm>

namespace zub::bench {
namespace {

/// A number in 0..255 that looks random but depends only on the arguments.
int hash(u32 x, u32 y, u32 salt) {
  u32 h = x * 0x9E3779B1 ^ y * 0x85EBCA77 ^ salt * 0xC2B2AE3D;
  h = (h ^ h >> 15) * 0x2C1B3C6D;
  return int((h ^ h >> 12) * 0x297A2D39 >> 24);
}

/// Such numbers on a grid of 2^shift pixels, blended in between.
int smoothNoise(int x, int y, int shift, int salt) {
  const int cell = 1 << shift, gx = x >> shift, gy = y >> shift, fx = x % cell, fy = y % cell;
  const auto across = [&](int row) {
    return hash(gx, row, salt) * (cell - fx) + hash(gx + 1, row, salt) * fx;
  };
  return (across(gy) * (cell - fy) + across(gy + 1) * fy) >> (2 * shift);
}

}  // namespace

int sceneValue(int x, int y, int channel, int scene) {
  const int salt = 16 * scene;
  const int shading = smoothNoise(x, y, 8, salt + channel) / 2;
  const int objects = smoothNoise(x, y, 6, salt + 4) > 128 ? 80 : 0;
  const int texture = smoothNoise(x, y, 2, salt + 5) / 8;
  const int grain = hash(x, y, salt + 8 + channel) / 32;
  return std::clamp(shading + objects + texture + grain + 4, 1, 254);
}

}  // namespace zub::bench
