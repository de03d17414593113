// A warp specification in a guarded block of exactly the queried size, and calls of one export
// on one tile of it, in both widths.
#pragma once

#include <cmath>
#include <cstring>
#include <memory>

#include "support/sparse_buffer.hpp"
#include "support/test_image.hpp"
#include "warp/geometry/record.hpp"
#include "zubip/warp.h"

namespace zub::test {

template <class T>
using Warp = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, const ZubWarpSpec*,
                           uint8_t*);
template <class T>
using WarpL = ZubResult (*)(const T*, int64_t, T*, int64_t, ZubRoiPointL, ZubRoiSizeL,
                            const ZubWarpSpec*, uint8_t*);

/// The two forms of one export.
template <class T>
struct WarpExport {
  const char* name;
  Warp<T> plain;
  WarpL<T> large;
};

/// The element type of a 32-bit export.
template <class F>
struct ElementOfCall;
template <class T>
struct ElementOfCall<ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize,
                                   const ZubWarpSpec*, uint8_t*)> {
  using Type = T;
};
template <class F>
using ElementOf = typename ElementOfCall<F*>::Type;

/// Both forms of the export `name`.
#define WARP(name) \
  ::zub::test::WarpExport<::zub::test::ElementOf<decltype(name)>> { #name, name, name##_L }

/// What an Init is given.
struct WarpSetup {
  Size src = {9, 7}, dst = {11, 10};
  f64 coeffs[2][3] = {{1, 0, 0}, {0, 1, 0}};
  ZubWarpDirection direction = zubWarpBackward;
  ZubInterpolation interpolation = zubInterpNearest;
  ZubBorderType border = zubBorderTransparent;
  f64 value[4] = {7, 8, 9, 10};
  f64 b = 0, c = 0.5;
  int smoothEdge = 0;

  WarpSetup& map(f64 c0, f64 c1, f64 c2, f64 c3, f64 c4, f64 c5) {
    const f64 m[2][3] = {{c0, c1, c2}, {c3, c4, c5}};
    std::memcpy(coeffs, m, sizeof coeffs);
    return *this;
  }
};

/// A specification built by the 32-bit or the `_L` Init, with a work buffer for the whole
/// destination.
class BuiltSpec {
 public:
  BuiltSpec(const WarpSetup& setup, ZubDataType type, int channels, bool large) {
    const ZubRoiSizeL src = {setup.src.width, setup.src.height},
                      dst = {setup.dst.width, setup.dst.height};
    s64 specSize = 0, initSize = 0;
    status_ = zubiWarpAffineGetSize_L(src, dst, type, setup.coeffs, setup.interpolation,
                                      setup.direction, setup.border, &specSize, &initSize);
    EXPECT_GE(status_, 0);
    block_ = std::make_unique<GuardedBuffer>(specSize);
    GuardedBuffer init(initSize);
    auto* spec = block_->as<ZubWarpSpec>();
    const ZubRoiSize src32 = {int(src.width), int(src.height)},
                     dst32 = {int(dst.width), int(dst.height)};
    switch (setup.interpolation) {
      case zubInterpNearest:
        status_ = large ? zubiWarpAffineNearestInit_L(src, dst, type, setup.coeffs, setup.direction,
                                                      channels, setup.border, setup.value,
                                                      setup.smoothEdge, spec)
                        : zubiWarpAffineNearestInit(src32, dst32, type, setup.coeffs,
                                                    setup.direction, channels, setup.border,
                                                    setup.value, setup.smoothEdge, spec);
        break;
      case zubInterpLinear:
        status_ = large ? zubiWarpAffineLinearInit_L(src, dst, type, setup.coeffs, setup.direction,
                                                     channels, setup.border, setup.value,
                                                     setup.smoothEdge, spec)
                        : zubiWarpAffineLinearInit(src32, dst32, type, setup.coeffs,
                                                   setup.direction, channels, setup.border,
                                                   setup.value, setup.smoothEdge, spec);
        break;
      default:
        status_ = large
                      ? zubiWarpAffineCubicInit_L(src, dst, type, setup.coeffs, setup.direction,
                                                  channels, setup.b, setup.c, setup.border,
                                                  setup.value, setup.smoothEdge, spec, init.data())
                      : zubiWarpAffineCubicInit(src32, dst32, type, setup.coeffs, setup.direction,
                                                channels, setup.b, setup.c, setup.border,
                                                setup.value, setup.smoothEdge, spec, init.data());
    }
    EXPECT_GE(status_, 0);
    s64 bufferSize = 0;
    if (large) {
      EXPECT_GE(zubiWarpGetBufferSize_L(spec, dst, &bufferSize), 0);
    } else {
      s32 size32 = 0;
      EXPECT_GE(zubiWarpGetBufferSize(spec, dst32, &size32), 0);
      bufferSize = size32;
    }
    buffer_ = std::make_unique<GuardedBuffer>(std::max<s64>(bufferSize, 1));
  }

  const ZubWarpSpec* get() const { return block_->as<ZubWarpSpec>(); }
  ZubWarpSpec record() const { return warp::readSpec(block_->data()); }
  u8* buffer() const { return buffer_->data(); }
  ZubResult initStatus() const { return status_; }

 private:
  ZubResult status_;
  std::unique_ptr<GuardedBuffer> block_, buffer_;
};

/// Calls one form of an export on a tile of `dst`, whose pixel (0, 0) is destination pixel
/// `origin` of the specification.
template <class T>
ZubResult warpTile(const WarpExport<T>& warp, bool large, const TestImage<T>& src,
                   const TestImage<T>& dst, Point origin, Point offset, Size size,
                   const BuiltSpec& spec) {
  T* const first = dst.address(offset.x - origin.x, offset.y - origin.y);
  if (large)
    return warp.large(src.data(), src.step(), first, dst.step(), {offset.x, offset.y},
                      {size.width, size.height}, spec.get(), spec.buffer());
  return warp.plain(src.data(), src.step(), first, dst.step(), {int(offset.x), int(offset.y)},
                    {int(size.width), int(size.height)}, spec.get(), spec.buffer());
}

/// Warps the tile of 9 by 8 pixels at (1, 1) with the `_L` form, at short steps and then with
/// rows 2^31 + 64 bytes apart and the source upside down, and expects the same bytes.
template <class T>
void expectSameAtWideSteps(const WarpExport<T>& warp, const WarpSetup& setup, int channels) {
  const Index pixelBytes = Index(sizeof(T)) * channels;
  const BuiltSpec spec(setup, dataTypeOf<T>, channels, true);
  const TestImage<T> src(Shape{setup.src}, channels), dst(Shape{setup.dst}, channels);
  const TestImage<T> wideDst(dst);
  const ZubResult status = warpTile(warp, true, src, dst, {}, {1, 1}, {9, 8}, spec);
  ASSERT_GE(status, 0);

  const Index step = (Index{1} << 31) + 64;
  SparseBuffer srcRows(step * setup.src.height), dstRows(step * setup.dst.height);
  u8* const srcLast = srcRows.data() + step * (setup.src.height - 1);
  for (Index y = 0; y < setup.src.height; ++y)
    std::memcpy(srcLast - y * step, src.address(0, y), setup.src.width * pixelBytes);
  for (Index y = 0; y < setup.dst.height; ++y)
    std::memcpy(dstRows.data() + y * step, wideDst.address(0, y), setup.dst.width * pixelBytes);
  ASSERT_EQ(warp.large(reinterpret_cast<const T*>(srcLast), -step,
                       reinterpret_cast<T*>(dstRows.data() + step + pixelBytes), step, {1, 1},
                       {9, 8}, spec.get(), spec.buffer()),
            status);
  for (Index y = 0; y < setup.dst.height; ++y) {
    EXPECT_EQ(
        std::memcmp(dstRows.data() + y * step, dst.address(0, y), setup.dst.width * pixelBytes), 0)
        << "row " << y;
  }
}

/// Whether pixel (x, y) of the whole destination lies in a region of the record.
inline bool inRegion(s32 first, s32 last, const warp::Span* table, Index x, Index y) {
  if (!table || y < first || y > last) return false;
  return warp::Region{{first, last}, table}.contains({x, y});
}

/// Steps beyond 31 bits give the same pixels as the same images at short steps, under the three
/// borders.
template <class T>
void checkWideSteps(const WarpExport<T>& warp, ZubInterpolation interpolation) {
  SCOPED_TRACE(warp.name);
  for (ZubBorderType border : {zubBorderTransparent, zubBorderReplicate, zubBorderConstant}) {
    SCOPED_TRACE(border);
    WarpSetup setup;
    setup.interpolation = interpolation;
    setup.map(0.75, -0.5, 1.25, 0.5, 0.75, -2.5);
    setup.border = border;
    expectSameAtWideSteps(warp, setup, channelsOf(warp.name).count);
  }
}

/// The two-parameter cubic at a distance.
inline f64 cubicAt(f64 d, f64 b, f64 c) {
  d = std::abs(d);
  if (d < 1)
    return ((12 - 9 * b - 6 * c) * d * d * d + (-18 + 12 * b + 6 * c) * d * d + (6 - 2 * b)) / 6;
  if (d < 2)
    return ((-b - 6 * c) * d * d * d + (6 * b + 30 * c) * d * d + (-12 * b - 48 * c) * d +
            (8 * b + 24 * c)) /
           6;
  return 0;
}

}  // namespace zub::test
