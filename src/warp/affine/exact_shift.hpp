// A tile of a record whose map is the identity with a whole-pixel shift: a copy, with the border
// filled around it.
#pragma once

#include "frame/copy.hpp"
#include "warp/affine/prefill.hpp"

namespace zub::warp {

/// Copies the part of the tile that the shifted source covers, then fills the rest: with the
/// border value for a constant border (whatever the side flags), with the nearest copied pixels
/// for a replicate border (unless all four sides are in memory), and not at all otherwise. Returns
/// zubWarnNoIntersection when nothing is written.
template <class T, int channels>
ZubResult exactShiftTile(const TileCall& call) {
  constexpr int pixelBytes = int(sizeof(T)) * channels;
  const ZubWarpExactShift shift = loadElement(call.spec->exactShift);
  const u32 border = call.border();
  const bool fillsValue = borderMode(border) == 6;
  const bool replicates = borderMode(border) == 1 && !allSidesInMemory(border);

  const Index x0 = call.offset.x, y0 = call.offset.y;
  const Index xLast = x0 + call.size.width - 1, yLast = y0 + call.size.height - 1;
  Index ix0 = std::max(x0, shift.dstX0), ix1 = std::min(xLast, shift.dstX1);
  Index iy0 = std::max(y0, shift.dstY0), iy1 = std::min(yLast, shift.dstY1);
  u8* const origin = call.dst - y0 * call.dstStep - x0 * pixelBytes;
  const auto at = [&](Index x, Index y) { return origin + y * call.dstStep + x * pixelBytes; };
  const auto fill = [&](const u8* pixel, Index xa, Index xb, Index ya, Index yb) {
    if (xb < xa || yb < ya) return;
    T value[channels];
    std::memcpy(value, pixel, pixelBytes);
    prefill<T, channels>(value, {reinterpret_cast<T*>(at(xa, ya)), call.dstStep},
                         {xb - xa + 1, yb - ya + 1});
  };

  if (ix1 < ix0 || iy1 < iy0) {
    if (fillsValue) {
      prefill<T, channels>(static_cast<const T*>(call.value),
                           {reinterpret_cast<T*>(call.dst), call.dstStep}, call.size);
      return zubOk;
    }
    if (!replicates) return zubWarnNoIntersection;
    if (ix1 < ix0) ix0 = ix1 = x0;
    if (iy1 < iy0) iy0 = iy1 = y0;
    for (Index y = iy0; y <= iy1; ++y) {
      for (Index x = ix0; x <= ix1; ++x) {
        const Index sx = std::clamp<Index>(
            Index{shift.m00} * x + Index{shift.m01} * y + shift.backShiftX, 0, shift.srcLastX);
        const Index sy = std::clamp<Index>(
            Index{shift.m10} * x + Index{shift.m11} * y + shift.backShiftY, 0, shift.srcLastY);
        std::memcpy(at(x, y), call.src + sy * call.srcStep + sx * pixelBytes, pixelBytes);
      }
    }
  } else {
    owniCopy2D_8u(
        {call.src + (iy0 - shift.shiftY) * call.srcStep + (ix0 - shift.shiftX) * pixelBytes,
         call.srcStep},
        {at(ix0, iy0), call.dstStep}, {(ix1 - ix0 + 1) * pixelBytes, iy1 - iy0 + 1});
  }

  if (fillsValue) {
    prefillPart<T, channels>(call, {{s32(x0), s32(xLast)}, {s32(y0), s32(iy0 - 1)}});
    prefillPart<T, channels>(call, {{s32(x0), s32(ix0 - 1)}, {s32(iy0), s32(iy1)}});
    prefillPart<T, channels>(call, {{s32(ix1 + 1), s32(xLast)}, {s32(iy0), s32(iy1)}});
    prefillPart<T, channels>(call, {{s32(x0), s32(xLast)}, {s32(iy1 + 1), s32(yLast)}});
  } else if (replicates) {
    const Index rowBytes = (ix1 - ix0 + 1) * pixelBytes;
    fill(at(ix0, iy0), x0, ix0 - 1, y0, iy0 - 1);
    fill(at(ix1, iy0), ix1 + 1, xLast, y0, iy0 - 1);
    for (Index y = y0; y < iy0; ++y) owniCopyRow_8u(at(ix0, iy0), at(ix0, y), rowBytes, false);
    for (Index y = iy0; y <= iy1; ++y) {
      fill(at(ix0, y), x0, ix0 - 1, y, y);
      fill(at(ix1, y), ix1 + 1, xLast, y, y);
    }
    fill(at(ix0, iy1), x0, ix0 - 1, iy1 + 1, yLast);
    fill(at(ix1, iy1), ix1 + 1, xLast, iy1 + 1, yLast);
    for (Index y = iy1 + 1; y <= yLast; ++y)
      owniCopyRow_8u(at(ix0, iy1), at(ix0, y), rowBytes, false);
  }
  return zubOk;
}

}  // namespace zub::warp
