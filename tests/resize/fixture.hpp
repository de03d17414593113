// Records in blocks of exactly the queried size.
#pragma once

#include "resize/record.hpp"
#include "resize/tile_offset.hpp"
#include "support/test_image.hpp"

namespace zub::test {

// Tests fill this by position, so the order of the fields matters. Of the last three, lobes is
// read for Lanczos, and b and c for the cubic.
struct Recipe {
  ZubInterpolation method;
  Roi src, dst;
  ZubDataType type = zubType8u;
  bool large = false;
  int lobes = 3;
  f32 b = 0, c = 0.75f;
};

/// Blocks for the recipe. The record is built by its Init, which leaves linear 8u fast.
class Record {
 public:
  explicit Record(const Recipe& recipe) {
    int64_t specSize = 0, initSize = 0;
    EXPECT_EQ(zubiResizeGetSize_L(recipe.src, recipe.dst, recipe.type, recipe.method, 0, &specSize,
                                  &initSize),
              zubOk);
    // One past a multiple of 64 is the start that costs the most room.
    block_ = std::make_unique<GuardedBuffer>(specSize, Edge::front, 1);
    initBuffer_ = std::make_unique<GuardedBuffer>(initSize, Edge::front, 1);
    // For this method the blocks get their queried sizes but no Init runs, so header() has no
    // built record to find.
    if (recipe.method == zubInterpSuper) return;
    EXPECT_EQ(recipe.large ? initLarge(recipe) : initPlain(recipe), zubOk);
  }

  ZubResizeSpec* spec() const { return block_->as<ZubResizeSpec>(); }
  u8* initBuffer() const { return initBuffer_->data(); }
  // Tests alter a built record through this reference, hence the cast from the const one that
  // headerOf gives.
  ZubResizeSpec& header() const { return const_cast<ZubResizeSpec&>(resize::headerOf(spec())); }

 private:
  // These functions take the type as an argument, where initPlain picks one function per type. The
  // init buffer goes to the cubic and Lanczos ones.
  ZubResult initLarge(const Recipe& r) const {
    switch (r.method) {
      case zubInterpNearest: return zubiResizeNearestInit_L(r.src, r.dst, r.type, spec());
      case zubInterpLinear: return zubiResizeLinearInit_L(r.src, r.dst, r.type, spec());
      case zubInterpCubicBC:
        return zubiResizeCubicInit_L(r.src, r.dst, r.type, r.b, r.c, spec(), initBuffer());
      default: return zubiResizeLanczosInit_L(r.src, r.dst, r.type, r.lobes, spec(), initBuffer());
    }
  }

  ZubResult initPlain(const Recipe& r) const {
    // The four arguments must be functions of one signature for the conditional to choose among
    // them. Inside, the parameter names hide the element types u8, u16, s16 and f32.
    const auto ofType = [&](auto u8, auto u16, auto s16, auto f32) {
      return r.type == zubType8u    ? u8
             : r.type == zubType16u ? u16
             : r.type == zubType16s ? s16
                                    : f32;
    };
    // Doubles go to the linear init whatever the method says, so a 64f recipe must be a linear
    // one.
    if (r.type == zubType64f) return zubiResizeLinearInit_64f(r.src, r.dst, spec());
    switch (r.method) {
      case zubInterpNearest:
        return ofType(zubiResizeNearestInit_8u, zubiResizeNearestInit_16u,
                      zubiResizeNearestInit_16s, zubiResizeNearestInit_32f)(r.src, r.dst, spec());
      case zubInterpLinear:
        return ofType(zubiResizeLinearInit_8u, zubiResizeLinearInit_16u, zubiResizeLinearInit_16s,
                      zubiResizeLinearInit_32f)(r.src, r.dst, spec());
      case zubInterpCubicBC:
        return ofType(zubiResizeCubicInit_8u, zubiResizeCubicInit_16u, zubiResizeCubicInit_16s,
                      zubiResizeCubicInit_32f)(r.src, r.dst, r.b, r.c, spec(), initBuffer());
      default:
        return ofType(zubiResizeLanczosInit_8u, zubiResizeLanczosInit_16u,
                      zubiResizeLanczosInit_16s,
                      zubiResizeLanczosInit_32f)(r.src, r.dst, r.lobes, spec(), initBuffer());
    }
  }

  // The blocks are allocated apart from the Record, so pointers from spec() stay good when a
  // Record is moved.
  std::unique_ptr<GuardedBuffer> block_, initBuffer_;
};

}  // namespace zub::test
