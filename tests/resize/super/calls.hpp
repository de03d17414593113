// The exports of the super-sampling resize as one table, their records, and a call on one tile.
#pragma once

#include <functional>

#include "resize/record.hpp"
#include "resize/tile_call.hpp"
#include "support/test_image.hpp"

namespace zub::test::super {

using Operation = TileOperation;

// Each plain export is followed by its _L form, for four types with one, three and four channels.
// Tests loop over the table and choose the pixel type from an entry's type, so a new export is
// covered once it is listed here.
inline const std::vector<Operation> operations = {
    {NAMED(zubiResizeSuper_8u_C1R)},  {NAMED(zubiResizeSuper_8u_C1R_L)},
    {NAMED(zubiResizeSuper_8u_C3R)},  {NAMED(zubiResizeSuper_8u_C3R_L)},
    {NAMED(zubiResizeSuper_8u_C4R)},  {NAMED(zubiResizeSuper_8u_C4R_L)},
    {NAMED(zubiResizeSuper_16u_C1R)}, {NAMED(zubiResizeSuper_16u_C1R_L)},
    {NAMED(zubiResizeSuper_16u_C3R)}, {NAMED(zubiResizeSuper_16u_C3R_L)},
    {NAMED(zubiResizeSuper_16u_C4R)}, {NAMED(zubiResizeSuper_16u_C4R_L)},
    {NAMED(zubiResizeSuper_16s_C1R)}, {NAMED(zubiResizeSuper_16s_C1R_L)},
    {NAMED(zubiResizeSuper_16s_C3R)}, {NAMED(zubiResizeSuper_16s_C3R_L)},
    {NAMED(zubiResizeSuper_16s_C4R)}, {NAMED(zubiResizeSuper_16s_C4R_L)},
    {NAMED(zubiResizeSuper_32f_C1R)}, {NAMED(zubiResizeSuper_32f_C1R_L)},
    {NAMED(zubiResizeSuper_32f_C3R)}, {NAMED(zubiResizeSuper_32f_C3R_L)},
    {NAMED(zubiResizeSuper_32f_C4R)}, {NAMED(zubiResizeSuper_32f_C4R_L)},
};

// Only for names listed in operations. The reference stays valid as long as that table does.
inline const Operation& operationNamed(std::string_view name) {
  return *std::ranges::find(operations, name, &Operation::name);
}

/// A record in a block of exactly the queried size, one past a multiple of 64.
class Record {
 public:
  struct Shift {
    f64 dx = 0, dy = 0;
    u32 smoothEdge = 0;
  };

  // A shift takes precedence over large, so a shifted record comes from the plain init whatever
  // large says. The block is sized by the _L query in all cases, also for records that a plain
  // init fills.
  Record(Size src, Size dst, bool large, const Shift* shift = nullptr) {
    int64_t specSize = 0, initSize = 0;
    EXPECT_EQ(zubiResizeGetSize_L({src.width, src.height}, {dst.width, dst.height}, zubType8u,
                                  zubInterpSuper, 0, &specSize, &initSize),
              zubOk);
    block_ = std::make_unique<GuardedBuffer>(specSize, Edge::back, 1);
    if (shift) {
      EXPECT_EQ(zubiResizeSuperShiftInit_32f(ZubRoiSize(Roi(src)), ZubRoiSize(Roi(dst)), shift->dx,
                                             shift->dy, zubBorderTransparent, nullptr,
                                             shift->smoothEdge, 1, spec()),
                zubOk);
    } else if (large) {
      // The 16s inits serve operations of all pixel types, as the tests use one record form for
      // 8u, 16u, 16s and 32f alike.
      EXPECT_EQ(zubiResizeSuperInit_L(Roi(src), Roi(dst), zubType16s, spec()), zubOk);
    } else {
      EXPECT_EQ(zubiResizeSuperInit_16s(Roi(src), Roi(dst), spec()), zubOk);
    }
  }

  ZubResizeSpec* spec() const { return block_->as<ZubResizeSpec>(); }
  const ZubResizeSpec& header() const { return resize::headerOf(spec()); }

  // The record's own id picks the query, because the plain queries refuse a large record.
  Index bufferSize(Roi tile, int channels) const {
    int64_t bytes = 0;
    if (header().id == resize::largeId) {
      // Comparing with GE lets through statuses above zubOk, such as a warning that the tile was
      // cut.
      EXPECT_GE(zubiResizeGetBufferSize_L(spec(), tile, channels, &bytes), zubOk);
    } else {
      int small = 0;
      EXPECT_GE(zubiResizeGetBufferSize_8u(spec(), tile, channels, &small), zubOk);
      bytes = small;
    }
    return bytes;
  }

 private:
  std::unique_ptr<GuardedBuffer> block_;
};

/// Resizes one tile. The source holds exactly the pixels that the tile may read.
template <class T>
struct Resizing {
  // All three members are references, so the operation, the record and the scene must outlive this
  // object.
  const Operation& operation;
  const Record& record;
  const TestImage<T>& scene;  ///< the whole source

  // Asks the record which source pixels the tile needs, copies just those into a fresh image, and
  // makes the call with a buffer of the queried size. The dst image must start at the tile: offset
  // goes to the call but does not move the pointer.
  ZubResult into(TestImage<T>& dst, Offset offset, Roi size) const {
    const int channels = operation.channels;
    ZubRoiPointL srcOffset{};
    ZubRoiSizeL srcSize{};
    const ZubResizeSpec* spec = record.spec();
    if (record.header().id == resize::largeId) {
      EXPECT_GE(zubiResizeGetSrcRoi_L(spec, offset, size, &srcOffset, &srcSize), zubOk);
    } else {
      ZubRoiPoint o{};
      ZubRoiSize s{};
      EXPECT_GE(zubiResizeGetSrcRoi_8u(spec, offset, size, &o, &s), zubOk);
      srcOffset = {o.x, o.y};
      srcSize = {s.width, s.height};
    }
    // A shifted tile may read up to its whole source.
    const bool shifted = record.header().shiftX != 0 || record.header().shiftY != 0;
    const Rect region = shifted ? Rect{0, 0, scene.width(), scene.height()}
                                : Rect{srcOffset.x, srcOffset.y, srcSize.width, srcSize.height};
    TestImage<T> src({region.size(), {true, false, randomInt(0, 1) == 1}}, channels);
    // Region coordinates are added back, so pixel (0, 0) of the copy is the region's first pixel
    // in the scene.
    src.generate([&](Index x, Index y, int c) { return scene(region.x + x, region.y + y, c); });
    // The random shift of 0 to 63 bytes keeps the call from relying on an aligned buffer.
    const GuardedBuffer buffer(record.bufferSize(size, channels), Edge::back, randomInt(0, 63));
    // The call expects the pixel at srcOffset. Unshifted, that is the copy's first pixel and both
    // terms vanish; shifted, the copy is the whole scene and an offset of (19, 0) with three
    // channels moves 57 elements. The step is in bytes, and the cast to Index keeps the division
    // signed.
    const T* const origin = src.address(0, 0) +
                            ((srcOffset.y - region.y) * src.view().step) / Index(sizeof(T)) +
                            (srcOffset.x - region.x) * channels;
    return operation.call({bytesAt(origin, src.view().step),
                           bytesAt(dst.data(), dst.view().step),
                           offset,
                           size,
                           {},
                           spec,
                           buffer.data()});
  }
};

}  // namespace zub::test::super
