// A perspective warp specification in a guarded block of exactly the queried size, with a work
// buffer of exactly the queried size for the whole destination.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>

#include "warp/affine/warp_case.hpp"
#include "zubip/warp_perspective.h"

namespace zub::test {

/// What a perspective Init is given.
struct PerspectiveSetup {
  // The tests write these sizes out as plain numbers, such as the bounds 11 and 10 of the offset
  // cases, so changing them here means changing those too.
  Size src = {9, 7}, dst = {11, 10};
  // The infinite rectangle sets no limit of its own on the source.
  ZubRoiRect srcRoi = zubiWarpGetRectInfinite();
  f64 coeffs[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ZubInterpolation interpolation = zubInterpNearest;
  ZubWarpDirection direction = zubWarpBackward;
  ZubBorderType border = zubBorderTransparent;
  // One value a channel; records with fewer than four channels need only the first ones.
  f64 value[4] = {7, 8, 9, 10};
  // Read by the cubic Init only. B = 0 with C = 0.5 is the Catmull-Rom kernel.
  f64 b = 0, c = 0.5;
  int smoothEdge = 0;

  // Taking the array by reference fixes its shape at 3 by 3, so the copy of sizeof coeffs bytes
  // cannot run past the argument, and a braced list works as well.
  PerspectiveSetup& map(const f64 (&m)[3][3]) {
    std::memcpy(coeffs, m, sizeof coeffs);
    return *this;
  }
};

// Owns the record and the work buffer, so pointers from get() and buffer() hold only while this
// object lives.
class PerspectiveSpec {
 public:
  // The order is fixed: the size query tells how large a block Init may fill, and the buffer query
  // reads the finished record.
  PerspectiveSpec(const PerspectiveSetup& setup, ZubDataType type, int channels) {
    const ZubRoiSize src = {int(setup.src.width), int(setup.src.height)},
                     dst = {int(setup.dst.width), int(setup.dst.height)};
    s32 specSize = 0, initSize = 0;
    status_ =
        zubiWarpPerspectiveGetSize(src, setup.srcRoi, dst, type, setup.coeffs, setup.interpolation,
                                   setup.direction, setup.border, &specSize, &initSize);
    // Warnings are positive and pass; only errors fail the test.
    EXPECT_GE(status_, 0);
    // At least one byte, so that a query which left the size at 0 still gives a block.
    block_ = std::make_unique<GuardedBuffer>(std::max(specSize, 1));
    // Scratch for the cubic Init alone, gone when the constructor returns.
    GuardedBuffer init(std::max(initSize, 1));
    auto* spec = block_->as<ZubWarpSpec>();
    switch (setup.interpolation) {
      case zubInterpNearest:
        status_ = zubiWarpPerspectiveNearestInit(src, setup.srcRoi, dst, type, setup.coeffs,
                                                 setup.direction, channels, setup.border,
                                                 setup.value, setup.smoothEdge, spec);
        break;
      case zubInterpLinear:
        status_ = zubiWarpPerspectiveLinearInit(src, setup.srcRoi, dst, type, setup.coeffs,
                                                setup.direction, channels, setup.border,
                                                setup.value, setup.smoothEdge, spec);
        break;
      default:
        status_ = zubiWarpPerspectiveCubicInit(
            src, setup.srcRoi, dst, type, setup.coeffs, setup.direction, channels, setup.b, setup.c,
            setup.border, setup.value, setup.smoothEdge, spec, init.data());
    }
    EXPECT_GE(status_, 0);
    s32 bufferSize = 0;
    EXPECT_GE(zubiWarpGetBufferSize(spec, dst, &bufferSize), 0);
    buffer_ = std::make_unique<GuardedBuffer>(std::max(bufferSize, 1));
  }

  const ZubWarpSpec* get() const { return block_->as<ZubWarpSpec>(); }
  ZubWarpSpec* mutableRecord() { return block_->as<ZubWarpSpec>(); }
  ZubWarpSpec record() const { return warp::readSpec(block_->data()); }
  u8* buffer() const { return buffer_->data(); }
  // The status of Init, which has replaced that of the size query.
  ZubResult initStatus() const { return status_; }

 private:
  ZubResult status_;
  std::unique_ptr<GuardedBuffer> block_, buffer_;
};

/// Calls an export on a tile of `dst`, whose pixel (0, 0) is destination pixel (0, 0).
template <class T>
ZubResult warpTile(Warp<T> warp, const TestImage<T>& src, const TestImage<T>& dst, Point offset,
                   Size size, const ZubWarpSpec* spec, u8* buffer) {
  // The export wants the address of the tile's first pixel, not of the image, so the offset must
  // lie inside dst.
  return warp(src.data(), src.step(), dst.address(offset.x, offset.y), dst.step(),
              {int(offset.x), int(offset.y)}, {int(size.width), int(size.height)}, spec, buffer);
}

/// An export with its name.
template <class T>
struct NamedWarp {
  const char* name;
  Warp<T> call;
};
// Takes the name text and the function from one token, so they cannot disagree, and derives the
// element type from the signature.
#define PERSPECTIVE(name) \
  ::zub::test::NamedWarp<::zub::test::ElementOf<decltype(name)>> { #name, name }

/// The interpolation that an export's name asks for.
inline ZubInterpolation interpolationOf(const char* name) {
  // Any name with neither word counts as cubic: zubiWarpPerspectiveLinear_8u_C1R gives linear.
  const std::string_view n = name;
  if (n.find("Nearest") != n.npos) return zubInterpNearest;
  return n.find("Linear") != n.npos ? zubInterpLinear : zubInterpCubicBC;
}

}  // namespace zub::test
