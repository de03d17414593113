// Affine warp specifications: their sizes, the Init functions, and the work buffer of a call.
//
// One planner serves the size query and the Init functions. It finds the exact shift, the regions
// and the rectangle of the resize plan, and fills the tables when it is given their memory, so
// that what a query counts is what an Init writes.
#include <cmath>

#include "warp/geometry/record_layout.hpp"
#include "warp/geometry/resize_plan.hpp"
#include "zubip/warp.h"

namespace zub::warp {
namespace {

// The planner runs the same steps for both purposes but takes some choices differently: a query
// has no B value and must not ask for less room than an Init later fills.
enum class Purpose { sizing, writing };

// B and C are left out on purpose of the planner's input; it learns about B only through
// mayShiftExactly, which the query sets to true because it cannot know B.
struct AffineRequest {
  Sides sides;
  ZubDataType type;
  Affine given;
  ZubWarpDirection direction;
  ZubInterpolation interpolation;
  // The whole border word, mode and side flags together. Comparing it with a plain mode therefore
  // also demands that no side flag is set, while mode() ignores the flags.
  u32 border;
  bool mayShiftExactly;  ///< Cubic Init functions only with B = 0.
  Purpose purpose;

  bool isCubic() const { return interpolation == zubInterpCubicBC; }
  u32 mode() const { return modeOf(border); }
  bool writes() const { return purpose == Purpose::writing; }
};

/// What the planner finds. `exact` is 1 for a whole-pixel shift that covers some of the
/// destination, -1 for one that misses it, and 0 for any other transform.
struct AffineLayout {
  int exact = 0;
  ZubWarpExactShift shift = {};
  Affine forward = {}, backward = {};
  // The inner rows as they were counted and written, kept apart from regions.inner because
  // narrow() runs on that one later. The outer table and the resize plan are placed by this count.
  Span innerAsFound;
  Regions regions;
  ZubResult status = zubOk;  ///< 0 or zubWarnNoIntersection
  // Empty when the warp takes the general path; then no plan is sized or built.
  std::optional<Corners> planRect;
};

/// A whole number that an int32 holds, also when negated.
bool isShiftAmount(f64 value) {
  // The range is symmetric because the shift record stores both the amount and its negation:
  // -2147483648 is refused, since 2147483648 does not fit. NaN and infinities fail the range test,
  // and 2.5 fails because its floor is 2.
  return value >= -f64(highestOf<s32>) && value <= f64(highestOf<s32>) &&
         value == ownFloor_64f(value);
}

// Works in destination coordinates and writes to shift only when it returns 1, so after 0 or -1
// the layout still holds its zero record.
int detectExactShift(const AffineRequest& r, ZubWarpExactShift& shift) {
  const auto& c = r.given.c;
  // The comparison is exact, without a tolerance: a scale that is off by the smallest step would
  // drift across a large image, so it goes to the general path.
  if (!(c[0][0] == 1 && c[0][1] == 0 && c[1][0] == 0 && c[1][1] == 1)) return 0;
  if (!isShiftAmount(c[0][2]) || !isShiftAmount(c[1][2])) return 0;
  // A backward map leads from destination to source, so its offsets are negated: a backward
  // c[0][2] of 3 moves the image by dx = -3.
  const Index sign = r.direction == zubWarpForward ? 1 : -1;
  const Index dx = sign * Index(c[0][2]), dy = sign * Index(c[1][2]);
  const Size src = r.sides.src, dst = r.sides.dst;
  // The ends are inclusive. A source 10 wide moved by 3 into a destination 8 wide gives x0 = 3 and
  // x1 = min(12, 7) = 7; moved by 8 it gives x0 = 8 and x1 = 7, which is a miss.
  const Index x0 = std::max<Index>(0, dx), x1 = std::min(src.width - 1 + dx, dst.width - 1);
  const Index y0 = std::max<Index>(0, dy), y1 = std::min(src.height - 1 + dy, dst.height - 1);
  const bool misses = x0 > x1 || y0 > y1;
  // Side flags, and replicate and constant borders, still have the tile filled.
  if (misses && r.border < 16 && !fillsEveryPixel(r.mode())) return -1;
  // A miss that still needs its tile filled also arrives here and returns 1, with a rectangle
  // whose first column or row lies beyond its last.
  clearBytes(shift);
  shift.dstX0 = x0, shift.dstY0 = y0, shift.dstX1 = x1, shift.dstY1 = y1;
  shift.angle = 360;
  shift.m00 = 1, shift.m11 = 1;
  // These casts keep the values because isShiftAmount() has limited both amounts to what an int32
  // holds with either sign.
  shift.shiftX = s32(dx), shift.shiftY = s32(dy);
  shift.backShiftX = s32(-dx), shift.backShiftY = s32(-dy);
  shift.srcLastX = s32(src.width - 1), shift.srcLastY = s32(src.height - 1);
  return 1;
}

/// The source box whose image holds the pixels with their whole window inside the source.
Box innerSource(const AffineRequest& r) {
  const f64 w = f64(r.sides.src.width), h = f64(r.sides.src.height);
  // Nearest and linear take the whole box of pixel centres, and so does cubic once the word
  // reaches zubBorderInMem, where neighbours beyond the edges are read from memory.
  if (!r.isCubic() || r.border >= zubBorderInMem) return {0, 0, w - 1, h - 1};
  // The cubic window needs neighbours on both sides, so each edge moves in by one: a 10 by 6
  // source gives 1 to 8 across and 1 to 4 down.
  if (r.border == zubBorderReplicate || r.border == zubBorderConstant) return {1, 1, w - 2, h - 2};
  if (r.mode() == zubBorderTransparent) {
    // A side whose flag is set keeps its edge pixel, since memory beyond it may be read; the other
    // sides move in by one. For a width of 10 the right edge is 9 with the flag and 8 without.
    const auto side = [&](u32 flag, f64 inMemory, f64 otherwise) {
      return (r.border & flag) ? inMemory : otherwise;
    };
    return {side(zubBorderInMemLeft, 0, 1), side(zubBorderInMemTop, 0, 1),
            side(zubBorderInMemRight, w - 1, w - 2), side(zubBorderInMemBottom, h - 1, h - 2)};
  }
  // Cubic replicate and constant borders with side flags end here, because the test above compares
  // the whole word.
  return {0, 0, w - 1, h - 1};
}

/// The source box whose image holds the pixels with any of their window inside the source, for
/// the borders that need that region.
/// The box of the source's pixel centres.
Box pixelsOf(const AffineRequest& r) {
  // Pixel centres lie at whole coordinates, so a width of 10 spans 0 to 9.
  return {0, 0, f64(r.sides.src.width) - 1, f64(r.sides.src.height) - 1};
}

/// The least span that holds both.
Span hullOf(Span a, Span b) {
  // An empty span is passed over instead of merged, as its bounds would stretch the result. Rows 2
  // to 5 and 8 to 9 give 2 to 9, the gap included.
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// An empty result means that the inner region alone describes the warp.
std::optional<Box> outerSource(const AffineRequest& r) {
  const Box pixels = pixelsOf(r);
  if (r.mode() == zubBorderConstant) {
    // The box grows by the reach of the filter, as a position that far outside still blends in a
    // source pixel. A 10 wide source with linear interpolation gives -1 to 10.
    if (r.interpolation == zubInterpNearest) return pixels.widened(0.5);
    if (r.interpolation == zubInterpLinear) return pixels.widened(1);
    return pixels.widened(2);
  }
  if (r.isCubic() && r.mode() == zubBorderTransparent) {
    // The query reserves the constant border's room for transparent borders with side flags.
    if (r.writes() || r.border == zubBorderTransparent) return pixels;
    // Only a query for a word with side flags gets here; an Init for the same word has returned
    // the plain pixel box.
    return pixels.widened(2);
  }
  return {};
}

// A cubic inner box under a word below zubBorderInMem is let through without the convexity test
// unless alwaysChecked is set, which the outer box does.
bool isUnusableImage(const AffineRequest& r, const Quad& quad, bool alwaysChecked) {
  return (alwaysChecked || !r.isCubic() || r.border >= zubBorderInMem) && !isConvex(quad);
}

/// Finds everything; fills the tables when `table` is not null.
ZubResult planAffine(const AffineRequest& r, Span* table, AffineLayout& layout) {
  if (r.mayShiftExactly) {
    layout.exact = detectExactShift(r, layout.shift);
    // A cubic query goes on: it has no B, and reserves room for either path.
    if (layout.exact != 0 && (r.writes() || !r.isCubic())) {
      // The return value carries failures only, and the callers stop on anything but zero. A
      // warning therefore travels in layout.status.
      layout.status = layout.exact < 0 ? zubWarnNoIntersection : zubOk;
      return zubOk;
    }
  }

  // A singular or infinite map would leave garbage in the record.
  const std::optional<Affine> inverse = owniInvertAffine(r.given);
  // Both maps are tested because a finite matrix with very small terms can have an inverse that
  // overflows.
  if (!inverse || !isFinite(r.given) || !isFinite(*inverse)) return zubErrCoefficients;
  // From here on forward leads from source to destination and backward the other way, whatever
  // direction was given. The quads need the first; the record stores the second.
  layout.forward = r.direction == zubWarpForward ? r.given : *inverse;
  layout.backward = r.direction == zubWarpForward ? *inverse : r.given;

  const Box dstBox = boxOf(r.sides.dst);
  // An Init judges by the mode alone and a query by the whole word, so a query for a replicate
  // border with side flags still warns when the inner region has no rows.
  const bool warns = r.writes() ? !fillsEveryPixel(r.mode())
                                : r.border != zubBorderReplicate && r.border != zubBorderConstant;
  const Box inner = innerSource(r);
  Span innerRows;
  // A cubic source 3 pixels wide has an inner box from 1 to 1, without area. It is not mapped, and
  // innerRows stays at its default.
  if (!r.isCubic() || inner.hasArea()) {
    const Quad quad = owniAffineRectToQuad(layout.forward, inner);
    if (isUnusableImage(r, quad, false)) return zubErrCoefficients;
    // With a null table only the row range is found. The orientation is passed along because a
    // mirroring map reverses the order of the corners.
    innerRows = owniGetQuadRowRange(quad, dstBox, isClockwise(quad), table);
  }
  layout.innerAsFound = innerRows;
  layout.regions.inner = innerRows;
  // This warning is provisional: the outer region below may still withdraw it.
  if (innerRows.isEmpty() && warns) layout.status = zubWarnNoIntersection;

  if (const std::optional<Box> outer = outerSource(r)) {
    const Quad quad = owniAffineRectToQuad(layout.forward, *outer);
    if (isUnusableImage(r, quad, true)) return zubErrCoefficients;
    // The outer rows follow the inner ones directly: with 40 inner rows they start at table + 40.
    // The null case is kept apart so that a query passes null on.
    Span* const outerTable = table ? table + innerRows.count() : nullptr;
    Span outerRows = owniGetQuadRowRange(quad, dstBox, isClockwise(quad), outerTable);
    if (!r.writes() && r.isCubic() && r.mode() == zubBorderTransparent &&
        r.border != zubBorderTransparent) {
      // The room must hold the rows that the Init finds for the source box itself, which the
      // widened box of a nearly degenerate map can lose when it is cut to the destination.
      const Quad plain = owniAffineRectToQuad(layout.forward, pixelsOf(r));
      // Only the range matters here, so no table is given. Rows 3 to 9 from the widened box and 2
      // to 8 from the plain one reserve rows 2 to 9.
      outerRows =
          hullOf(outerRows, owniGetQuadRowRange(plain, dstBox, isClockwise(plain), nullptr));
    }
    layout.regions.outer = outerRows;
    // In a query any outer row clears the warning. In an Init only cubic lets the outer region
    // change the status; nearest and linear keep what the inner region decided.
    if (!r.writes()) {
      if (!outerRows.isEmpty()) layout.status = zubOk;
    } else if (!outerRows.isEmpty()) {
      if (r.isCubic() && innerRows.isEmpty()) layout.status = zubOk;
    } else if (r.isCubic()) {
      // A constant border has work to do even when the source is out of reach, so an empty outer
      // region is no warning there. A transparent border would write nothing.
      layout.status = r.mode() == zubBorderConstant ? zubOk : zubWarnNoIntersection;
    }
    // Runs last, after the spans have been counted and written, since the tables are laid out by
    // the counts before narrowing.
    layout.regions.narrow();
  }

  if (r.interpolation == zubInterpNearest ||
      !owniWarpUseResizePlan(r.type, layout.forward, r.interpolation))
    return zubOk;
  // The linear separable path fills around its rectangle for the plain words only, so a replicate
  // or constant border with side flags takes the general path, which fills as the word says.
  const bool flagged = r.border != r.mode();
  if (r.interpolation == zubInterpLinear && flagged &&
      (r.mode() == zubBorderReplicate || r.mode() == zubBorderConstant))
    return zubOk;
  const std::optional<Corners> fits =
      owniWarpResizeRect(r.sides.src, r.sides.dst, layout.forward, r.interpolation, r.border);
  // No rectangle means that the resize path does not apply, which is not an error: the general
  // path needs no plan.
  if (!fits) return zubOk;
  const Corners whole = {0, 0, r.sides.dst.width - 1, r.sides.dst.height - 1};
  // A cubic Init uses the rectangle just found. Linear warps and all queries choose one by border
  // below, so the cubic query and its Init may work from different rectangles.
  if (r.writes() && r.isCubic()) {
    layout.planRect = fits;
  } else if (r.mode() == zubBorderConstant) {
    // The dereference relies on outerSource() returning a box for every constant border, whatever
    // the interpolation.
    layout.planRect = owniWarpResizeRectOuter(*outerSource(r), whole, layout.forward);
  } else if (r.border == zubBorderReplicate) {
    // A replicate border gives every destination pixel a value, so the plan spans the whole
    // destination.
    layout.planRect = whole;
  } else {
    layout.planRect = owniWarpResizeRectInner(r.sides.src, whole, layout.forward);
  }
  return zubOk;
}

// ---- The size query ----

struct AffineSizes {
  CheckedSize spec, init;
};

// The order of the tests is what a caller sees when several arguments are bad: a bad border is
// reported before a null pointer, and a null pointer before a bad size.
ZubResult getAffineSize(const Sides* sides_, ZubDataType type, const void* coeffs,
                        ZubInterpolation interpolation, ZubWarpDirection direction,
                        ZubBorderType border, AffineSizes& sizes) {
  if (isBadWarpBorder(border)) return zubErrBorder;
  if (anyNull(coeffs, sides_)) return zubErrNullPtr;
  const Sides sides = *sides_;
  if (isAnyEmpty(sides)) return zubErrSize;
  if (isAnyTooLong(sides)) return zubErrTooBig;
  if (isBadWarpType(type)) return zubErrDataType;
  if (isBadWarpInterpolation(interpolation)) return zubErrInterpolation;
  if (isBadDirection(direction)) return zubErrDirection;
  const Affine given = readAs<Affine>(coeffs);
  // Compares the two products of the determinant: the rows 2, 4 and 1, 2 give 4 and 4, so the map
  // is singular.
  if (nearlyEqual(given.c[0][0] * given.c[1][1], given.c[1][0] * given.c[0][1]))
    return zubErrCoefficients;
  // A side of one pixel spans 0 to 0, a box without area that has no quadrilateral as its image.
  if (sides.src.width == 1 || sides.src.height == 1) return zubErrSize;

  const AffineRequest request = {sides,         type,        given,          direction,
                                 interpolation, u32(border), /*exact*/ true, Purpose::sizing};
  AffineLayout layout;
  if (const ZubResult failure = planAffine(request, nullptr, layout)) return failure;
  constexpr Index shiftBytes = sizeof(ZubWarpExactShift), least = 64;
  if (layout.exact != 0 && !request.isCubic()) {
    // No row tables are needed. A shift that misses also reserves the shift record, because the
    // Init stores a cleared one.
    sizes = {CheckedSize(fixedBytes) + shiftBytes, least};
    return layout.status;
  }
  // Counts the rows before narrowing, as that is how many spans the Init writes.
  sizes = {CheckedSize(fixedBytes) + tableBytes(layout.innerAsFound), least};
  // Both outcomes of a cubic exact shift place the record.
  if (layout.exact != 0) sizes.spec += shiftBytes;
  if (layout.regions.outer) sizes.spec += tableBytes(*layout.regions.outer);
  if (layout.planRect) {
    const std::optional<PlanBytes> plan = owniWarpResizePlanSize(*layout.planRect, interpolation);
    if (!plan) return zubErrTooBig;
    sizes.spec += plan->plan;
    // The scratch of the plan takes the place of the 64 byte minimum.
    sizes.init = plan->scratch;
  }
  return layout.status;
}

template <class Int>
ZubResult reportSizes(ZubResult status, const AffineSizes& sizes, Int* specSize, Int* initSize) {
  // Errors are negative and leave both outputs untouched; warnings are positive and still deliver
  // the sizes.
  if (status < 0) return status;
  constexpr Index largest = std::is_same_v<Int, s32> ? 0x7FFFFFFE : highestOf<Index>;
  // fits() is asked before value(), so that an overflowed sum is not judged by its value. For
  // int32 outputs 0x7FFFFFFF itself is refused too.
  if (!sizes.spec.fits() || !sizes.init.fits() || sizes.spec.value() > largest ||
      sizes.init.value() > largest)
    return zubErrTooBig;
  *specSize = Int(sizes.spec.value());
  *initSize = Int(sizes.init.value());
  return status;
}

// ---- The Init functions ----

struct AffineInit {
  // Tells records of the plain and the `_L` functions apart; getBufferSize() refuses a record of
  // the other width.
  u32 id;
  const Sides* sidesGiven;  ///< Null for an `_L` function that was given no size.
  ZubDataType type;
  const void* coeffs;
  ZubWarpDirection direction;
  s32 channels;
  ZubInterpolation interpolation;
  // Zero for nearest and linear; only a cubic record stores them.
  f64 b, c;
  ZubBorderType border;
  const f64* borderValue;
  s32 smoothEdge;
  void* spec;
  u8* initBuffer;
};

// Runs in full before the record is touched, so a refused call leaves the caller's block as it
// was.
ZubResult checkAffineInit(const AffineInit& a) {
  if (isBadWarpBorder(a.border)) return zubErrBorder;
  if (anyNull(a.spec, a.coeffs, a.sidesGiven)) return zubErrNullPtr;
  const Size src = a.sidesGiven->src, dst = a.sidesGiven->dst;
  if (isAnyEmpty(*a.sidesGiven)) return zubErrSize;
  if (isBadWarpType(a.type)) return zubErrDataType;
  if (isBadDirection(a.direction)) return zubErrDirection;
  const Affine given = readAs<Affine>(a.coeffs);
  if (nearlyEqual(given.c[0][0] * given.c[1][1], given.c[1][0] * given.c[0][1]))
    return zubErrCoefficients;
  const u32 mode = modeOf(u32(a.border));
  // The border value may be null for every other mode, since initAffine() reads it for constant
  // borders only.
  if (mode == zubBorderConstant && isNull(a.borderValue)) return zubErrNullPtr;
  if (isBadChannelCount(a.channels)) return zubErrNumChannels;
  // Edge smoothing is refused for borders that fill every pixel.
  if (a.smoothEdge != 0 && fillsEveryPixel(mode)) return zubErrMode;
  if (a.interpolation == zubInterpCubicBC && isNull(a.initBuffer)) return zubErrNullPtr;
  if (src.width == 1 || src.height == 1) return zubErrSize;
  if (exceedsLongestSide(src) || exceedsLongestSide(dst)) return zubErrTooBig;
  return zubOk;
}

ZubResult initAffine(const AffineInit& a) {
  if (const ZubResult failure = checkAffineInit(a)) return failure;
  const Sides sides = *a.sidesGiven;
  ZubWarpSpec spec;
  clearBytes(spec);
  // The cleared record is written before planning, so when the planner fails the block holds zeros
  // and not an older specification that looks usable.
  writeSpec(a.spec, spec);

  // With B = 0 the cubic weights at a whole position are 0, 1, 0, so a whole-pixel shift is a
  // plain copy. With B = 1 they are 1/6, 4/6, 1/6 and neighbours blend in, which rules the shift
  // out.
  const AffineRequest request = {sides,
                                 a.type,
                                 readAs<Affine>(a.coeffs),
                                 a.direction,
                                 a.interpolation,
                                 u32(a.border),
                                 a.interpolation != zubInterpCubicBC || a.b == 0,
                                 Purpose::writing};
  // The tail behind the record holds either one shift record, or the inner table, the outer table
  // and the resize plan in that order.
  u8* const tail = tailOf(a.spec);
  Span* const table = reinterpret_cast<Span*>(tail);
  AffineLayout layout;
  if (const ZubResult failure = planAffine(request, table, layout)) return failure;

  spec.specId = a.id;
  spec.srcWidth = s32(sides.src.width);
  spec.srcHeight = s32(sides.src.height);
  spec.srcRoiWidth = spec.srcWidth;
  spec.srcRoiHeight = spec.srcHeight;
  spec.dstWidth = s32(sides.dst.width);
  spec.dstHeight = s32(sides.dst.height);
  spec.direction = u32(a.direction);
  spec.dataType = u32(a.type);
  spec.interpolation = u32(a.interpolation);
  spec.numChannels = a.channels;
  spec.borderType = u32(a.border);
  spec.smoothEdge = a.smoothEdge;
  if (request.isCubic()) spec.cubicB = a.b, spec.cubicC = a.c;
  // Keeps the planner's status even where a linear resize plan later turns the returned result
  // into zubOk.
  spec.initStatus = layout.status;
  if (request.mode() == zubBorderConstant) {
    for (int i = 0; i < a.channels; ++i) spec.borderValue[i] = loadElement(a.borderValue + i);
  }

  ZubResult result = layout.status;
  if (layout.exact != 0) {
    // Without a map the smooth edge has nothing to trace: it stays all zero.
    auto* const shift = reinterpret_cast<ZubWarpExactShift*>(tail);
    if (layout.exact < 0) clearBytes(layout.shift);
    storeElement(shift, layout.shift);
    // The pointer leads into the caller's own block, so the block cannot simply be copied
    // elsewhere and used there.
    spec.exactShift = shift;
  } else {
    for (int row = 0; row < 2; ++row) {
      // Stored by rows: row 1 and k 2 go to index 5. The last three entries stay zero for an
      // affine map.
      for (int k = 0; k < 3; ++k) spec.coeffs[3 * row + k] = layout.backward.c[row][k];
    }
    storeRegions(spec, layout.regions, layout.innerAsFound, table);
    if (a.smoothEdge != 0) {
      // The traced outline is the image of the full pixel box, not of the inner region.
      storeEdgeQuad(spec, owniAffineRectToQuad(layout.forward, boxOf(sides.src)));
    }
    if (layout.planRect) {
      // The plan starts behind both tables: 40 inner and 44 outer rows put it at table + 84. The
      // counts are those before narrowing, or the plan would overwrite spans.
      Span* end = table + layout.innerAsFound.count();
      if (layout.regions.outer) end += layout.regions.outer->count();
      auto* const plan = reinterpret_cast<ZubWarpResizePlan*>(end);
      if (request.isCubic()) {
        owniWarpCubicResizePlan(sides.src, *layout.planRect, layout.forward, request.border,
                                f32(a.b), f32(a.c), plan, a.initBuffer);
      } else {
        owniWarpLinearResizePlan(sides.src, *layout.planRect, layout.forward, request.border, plan);
        result = zubOk;
      }
      spec.resizePlan = plan;
    }
  }
  // The local copy is written back only now, when its pointers, regions and status are complete.
  writeSpec(a.spec, spec);
  return result;
}

// ---- The work buffer ----

template <class Int>
ZubResult getBufferSize(const ZubWarpSpec* block, bool isLarge, Size tile, Int* bufSize) {
  if (isNull(bufSize)) return zubErrNullPtr;
  if (isNull(block)) return zubErrNullPtr;
  const ZubWarpSpec spec = readSpec(block);
  // A record with none of these ids passes for both widths; initPerspective() leaves the field
  // cleared.
  const bool ofOtherWidth = isLarge
                                ? spec.specId == plainAffineId || spec.specId == plainPerspectiveId
                                : spec.specId == largeAffineId || spec.specId == largePerspectiveId;
  if (ofOtherWidth) return zubErrSpecMismatch;
  if (tile.width < 0 || tile.height < 0) return zubErrSize;
  // An empty tile is no error: the size is 0 and the call returns a warning.
  if (tile.width == 0 || tile.height == 0) {
    *bufSize = 0;
    return zubWarnNoOperation;
  }
  CheckedSize size;
  if (spec.transformKind == zubWarpPerspective) {
    // The width is capped at the destination and rounded up to 4: a tile 10 wide gives 12 * 128 +
    // 192 = 1728 bytes.
    size = CheckedSize(roundUp(std::min<Index>(tile.width, spec.dstWidth), 4)) * 128 + 192;
  } else if (spec.transformKind == zubWarpAffine) {
    // initAffine() leaves transformKind at its cleared zero, so zubWarpAffine has to be zero for
    // its records to get here. Without a resize plan the size does not depend on the tile.
    size = 128;
    if (spec.resizePlan) {
      const CheckedSize row = (CheckedSize(spec.numChannels) * tile.width * 4).roundedUp(32);
      const Index rows = spec.interpolation == zubInterpCubicBC ? 4 : 2;
      // For a linear plan with 3 channels and a tile of 10 by 5, a row takes 120 bytes rounded up
      // to 128, and the sum is 64 + 2 * 128 + 32 + 64 + 64 = 480.
      size = CheckedSize(64) + row * rows + (CheckedSize(tile.height) * 4).roundedUp(32) +
             (CheckedSize(tile.width) * 4).roundedUp(32) + 64;
    }
  } else {
    return zubErrSpecMismatch;
  }
  // A tile larger than the destination only warns; its size is still delivered.
  const bool adjusted = tile.width > spec.dstWidth || tile.height > spec.dstHeight;
  if (!size.fits<Int>() || (std::is_same_v<Int, s32> && size.value() >= 0x7FFFFFFF))
    return zubErrTooBig;
  *bufSize = Int(size.value());
  return adjusted ? zubWarnSizeAdjusted : zubOk;
}

}  // namespace
}  // namespace zub::warp

using namespace zub;
using namespace zub::warp;

extern "C" ZubResult zubiWarpAffineGetSize(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                           ZubDataType dataType, const double coeffs[2][3],
                                           ZubInterpolation interpolation,
                                           ZubWarpDirection direction, ZubBorderType borderType,
                                           int32_t* specSize, int32_t* initBufSize) {
  // The outputs are tested here, ahead of everything else, because the shared code does not see
  // them.
  if (anyNull(specSize, initBufSize)) return zubErrNullPtr;
  const Sides sides = {srcSize, dstSize};
  AffineSizes sizes;
  const ZubResult status =
      getAffineSize(&sides, dataType, coeffs, interpolation, direction, borderType, sizes);
  return reportSizes(status, sizes, specSize, initBufSize);
}

extern "C" ZubResult zubiWarpAffineGetSize_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                             ZubDataType dataType, const double coeffs[2][3],
                                             ZubInterpolation interpolation,
                                             ZubWarpDirection direction, ZubBorderType borderType,
                                             int64_t* specSize, int64_t* initBufSize) {
  if (anyNull(specSize, initBufSize)) return zubErrNullPtr;
  const Sides sides = {srcSize, dstSize};
  AffineSizes sizes;
  const ZubResult status =
      getAffineSize(&sides, dataType, coeffs, interpolation, direction, borderType, sizes);
  return reportSizes(status, sizes, specSize, initBufSize);
}

// The zeros and the null pointer stand in for B, C and the init buffer, which are used for cubic
// only.
#define ZUB_AFFINE_INIT(name, interpolation)                                                      \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, ZubDataType dataType,         \
                            const double coeffs[2][3], ZubWarpDirection direction,                \
                            int32_t numChannels, ZubBorderType borderType,                        \
                            const double* borderValue, int32_t smoothEdge, ZubWarpSpec* spec) {   \
    const Sides sides = {srcSize, dstSize};                                                       \
    return initAffine({plainAffineId, &sides, dataType, coeffs, direction, numChannels,           \
                       interpolation, 0, 0, borderType, borderValue, smoothEdge, spec, nullptr}); \
  }
// Differs from the plain macro in the size type and in the id, which ties the record to
// zubiWarpGetBufferSize_L().
#define ZUB_AFFINE_INIT_L(name, interpolation)                                                    \
  extern "C" ZubResult name(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize, ZubDataType dataType,       \
                            const double coeffs[2][3], ZubWarpDirection direction,                \
                            int32_t numChannels, ZubBorderType borderType,                        \
                            const double* borderValue, int32_t smoothEdge, ZubWarpSpec* spec) {   \
    const Sides sides = {srcSize, dstSize};                                                       \
    return initAffine({largeAffineId, &sides, dataType, coeffs, direction, numChannels,           \
                       interpolation, 0, 0, borderType, borderValue, smoothEdge, spec, nullptr}); \
  }

ZUB_AFFINE_INIT(zubiWarpAffineNearestInit, zubInterpNearest)
ZUB_AFFINE_INIT(zubiWarpAffineLinearInit, zubInterpLinear)
ZUB_AFFINE_INIT_L(zubiWarpAffineNearestInit_L, zubInterpNearest)
ZUB_AFFINE_INIT_L(zubiWarpAffineLinearInit_L, zubInterpLinear)

extern "C" ZubResult zubiWarpAffineCubicInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                             ZubDataType dataType, const double coeffs[2][3],
                                             ZubWarpDirection direction, int32_t numChannels,
                                             double valueB, double valueC, ZubBorderType borderType,
                                             const double* borderValue, int32_t smoothEdge,
                                             ZubWarpSpec* spec, uint8_t* initBuffer) {
  const Sides sides = {srcSize, dstSize};
  return initAffine({plainAffineId, &sides, dataType, coeffs, direction, numChannels,
                     zubInterpCubicBC, valueB, valueC, borderType, borderValue, smoothEdge, spec,
                     initBuffer});
}

extern "C" ZubResult zubiWarpAffineCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                               ZubDataType dataType, const double coeffs[2][3],
                                               ZubWarpDirection direction, int32_t numChannels,
                                               double valueB, double valueC,
                                               ZubBorderType borderType, const double* borderValue,
                                               int32_t smoothEdge, ZubWarpSpec* spec,
                                               uint8_t* initBuffer) {
  const Sides sides = {srcSize, dstSize};
  return initAffine({largeAffineId, &sides, dataType, coeffs, direction, numChannels,
                     zubInterpCubicBC, valueB, valueC, borderType, borderValue, smoothEdge, spec,
                     initBuffer});
}

extern "C" ZubResult zubiWarpGetBufferSize(const ZubWarpSpec* spec, ZubRoiSize dstSize,
                                           int32_t* bufSize) {
  return getBufferSize(spec, false, dstSize, bufSize);
}

extern "C" ZubResult zubiWarpGetBufferSize_L(const ZubWarpSpec* spec, ZubRoiSizeL dstSize,
                                             int64_t* bufSize) {
  return getBufferSize(spec, true, dstSize, bufSize);
}

// A marker rather than a usable rectangle: isInfiniteRect() compares all four fields, so callers
// must pass it on unchanged.
extern "C" ZubRoiRect zubiWarpGetRectInfinite(void) {
  return {-(1 << 30), -(1 << 30), 0x7FFFFFFF, 0x7FFFFFFF};
}
