/*
 * Checks the antialiasing resize against arithmetic spelled out here in plain loops. A Recipe
 * fixes kernel, sizes and form; a Record turns it into an initialised spec through a size query
 * and an Init, and an operation then needs a record of its own form, a work buffer sized by a
 * further query and, for tiles, a source offset. The expected pixels come from the weight and
 * index tables inside that same record, so the pixel tests judge how the tables are applied, while
 * separate tests judge the tables themselves. Pixel checks run from closeness to the weighted sum,
 * through tiles that equal one whole call, to a bit-exact replay of the order of additions. The
 * last tests cover the floating-point control register, argument checks and clipping.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "core/fp_control.hpp"
#include "resize/record.hpp"
#include "resize/tile_call.hpp"
#include "support/test_image.hpp"
#include "zubip/resize_antialias.h"

namespace zub::test {
namespace {

enum class Kernel { linear, cubic, lanczos2, lanczos3 };
enum class Form { plain, doubles, large };

// The member order matters to the braced lists below: a cubic recipe that sets b and c must also
// spell out its form. Only the cubic Inits read b and c, whose defaults of 0 and 0.5 give the
// Catmull-Rom kernel.
struct Recipe {
  Kernel kernel;
  Roi src, dst;
  Form form = Form::plain;
  f32 b = 0, c = 0.5f;
};

// Both Lanczos kernels map to one method, so the size query does not learn the number of lobes;
// that number goes to the Init alone.
ZubInterpolation methodOf(Kernel kernel) {
  return kernel == Kernel::linear  ? zubInterpLinear
         : kernel == Kernel::cubic ? zubInterpCubicBC
                                   : zubInterpLanczos;
}

/// A record from its Init, in a block of exactly the queried size.
class Record {
 public:
  // Failures are reported with EXPECT rather than ASSERT because ASSERT returns from the function,
  // which a constructor does not allow.
  explicit Record(const Recipe& r) : form_(r.form) {
    int64_t specSize = 0, initSize = 0;
    if (r.form == Form::large) {
      // The type given here is 8u for every kernel, while build passes 16s, 32f or 8u to the
      // matching Init, so the block must be large enough whichever of these types is used.
      EXPECT_EQ(
          zubiResizeGetSize_L(r.src, r.dst, zubType8u, methodOf(r.kernel), 1, &specSize, &initSize),
          zubOk);
    } else {
      // The 32-bit queries write through int pointers, so their results are taken into ints first
      // and widened afterwards.
      int spec = 0, init = 0;
      const auto query = r.form == Form::doubles ? zubiResizeGetSize_64f : zubiResizeGetSize_8u;
      EXPECT_EQ(query(r.src, r.dst, methodOf(r.kernel), 1, &spec, &init), zubOk);
      specSize = spec;
      initSize = init;
    }
    // Both buffers must exist before build runs, since it fetches them through spec and
    // initBuffer. They are held by pointer because their sizes are known only after the query.
    block_ = std::make_unique<GuardedBuffer>(specSize, Edge::back, 0);
    init_ = std::make_unique<GuardedBuffer>(initSize, Edge::back, 0);
    EXPECT_EQ(build(r), zubOk);
  }

  ZubResizeSpec* spec() const { return block_->as<ZubResizeSpec>(); }
  u8* initBuffer() const { return init_->data(); }
  const ZubResizeSpec& header() const { return resize::headerOf(spec()); }
  Form form() const { return form_; }

 private:
  // Picks the Init by form and then by kernel. The lobe count falls to 3 for linear and cubic too,
  // where it is not used.
  ZubResult build(const Recipe& r) const {
    const int lobes = r.kernel == Kernel::lanczos2 ? 2 : 3;
    ZubResizeSpec* const s = spec();
    u8* const buffer = initBuffer();
    switch (r.form) {
      case Form::plain:
        if (r.kernel == Kernel::linear)
          return zubiResizeAntialiasingLinearInit(r.src, r.dst, s, buffer);
        if (r.kernel == Kernel::cubic)
          return zubiResizeAntialiasingCubicInit(r.src, r.dst, r.b, r.c, s, buffer);
        return zubiResizeAntialiasingLanczosInit(r.src, r.dst, lobes, s, buffer);
      case Form::doubles:
        if (r.kernel == Kernel::linear)
          return zubiResizeAntialiasingLinearInit_64f(r.src, r.dst, s, buffer);
        if (r.kernel == Kernel::cubic)
          return zubiResizeAntialiasingCubicInit_64f(r.src, r.dst, r.b, r.c, s, buffer);
        return zubiResizeAntialiasingLanczosInit_64f(r.src, r.dst, lobes, s, buffer);
      // The large form takes a data type as well. Each kernel passes a different one, so 16s, 32f
      // and 8u are each accepted once without a further loop over types.
      default:
        if (r.kernel == Kernel::linear)
          return zubiResizeAntialiasingLinearInit_L(r.src, r.dst, zubType16s, s, buffer);
        if (r.kernel == Kernel::cubic)
          return zubiResizeAntialiasingCubicInit_L(r.src, r.dst, zubType32f, r.b, r.c, s, buffer);
        return zubiResizeAntialiasingLanczosInit_L(r.src, r.dst, zubType8u, lobes, s, buffer);
    }
  }

  Form form_;
  // The record owns both blocks, so a pointer from spec is valid only while the Record lives, and
  // a Record cannot be copied.
  std::unique_ptr<GuardedBuffer> block_, init_;
};

using Operation = TileOperation;

/// The kind of record that an export takes.
Form formOf(const Operation& op) {
  // The large flag is tested before the type. A double operation in the table has no large
  // variant, so 64f leads to the doubles form, and 8u, 16u, 16s and 32f share the plain one.
  return op.large ? Form::large : op.type == zubType64f ? Form::doubles : Form::plain;
}

// The positions are part of the contract: later tests use operations[1] for 8u_C1R_L and
// operations[18] for 32f_C1R. Other lookups go by name. Add new entries at the end, or update
// those two indices.
const std::vector<Operation> operations = {
    {NAMED(zubiResizeAntialiasing_8u_C1R)},  {NAMED(zubiResizeAntialiasing_8u_C1R_L)},
    {NAMED(zubiResizeAntialiasing_8u_C3R)},  {NAMED(zubiResizeAntialiasing_8u_C3R_L)},
    {NAMED(zubiResizeAntialiasing_8u_C4R)},  {NAMED(zubiResizeAntialiasing_8u_C4R_L)},
    {NAMED(zubiResizeAntialiasing_16u_C1R)}, {NAMED(zubiResizeAntialiasing_16u_C1R_L)},
    {NAMED(zubiResizeAntialiasing_16u_C3R)}, {NAMED(zubiResizeAntialiasing_16u_C3R_L)},
    {NAMED(zubiResizeAntialiasing_16u_C4R)}, {NAMED(zubiResizeAntialiasing_16u_C4R_L)},
    {NAMED(zubiResizeAntialiasing_16s_C1R)}, {NAMED(zubiResizeAntialiasing_16s_C1R_L)},
    {NAMED(zubiResizeAntialiasing_16s_C3R)}, {NAMED(zubiResizeAntialiasing_16s_C3R_L)},
    {NAMED(zubiResizeAntialiasing_16s_C4R)}, {NAMED(zubiResizeAntialiasing_16s_C4R_L)},
    {NAMED(zubiResizeAntialiasing_32f_C1R)}, {NAMED(zubiResizeAntialiasing_32f_C1R_L)},
    {NAMED(zubiResizeAntialiasing_32f_C3R)}, {NAMED(zubiResizeAntialiasing_32f_C3R_L)},
    {NAMED(zubiResizeAntialiasing_32f_C4R)}, {NAMED(zubiResizeAntialiasing_32f_C4R_L)},
    {NAMED(zubiResizeAntialiasing_64f_C1R)},
};

// The query follows the form and not the pixel type, so the 8u query also answers for 16u, 16s and
// 32f operations on a plain record. The bound on the result lets the size-adjusted warning through
// as well as zubOk.
Index bufferSize(const Operation& op, const Record& record, Roi size) {
  if (formOf(op) == Form::large) {
    int64_t bytes = 0;
    EXPECT_LE(zubiResizeGetBufferSize_L(record.spec(), size, op.channels, &bytes),
              zubWarnSizeAdjusted);
    return bytes;
  }
  int bytes = 0;
  const auto query =
      formOf(op) == Form::doubles ? zubiResizeGetBufferSize_64f : zubiResizeGetBufferSize_8u;
  EXPECT_LE(query(record.spec(), size, op.channels, &bytes), zubWarnSizeAdjusted);
  return bytes;
}

// Asks the record where in the source a tile at this destination offset begins. The answer is what
// the caller must add to its source pointer, and the query has to match the record's form, as for
// the buffer size.
Point srcOffsetOf(const Record& record, Point offset) {
  if (record.form() == Form::large) {
    ZubRoiPointL at = {};
    EXPECT_EQ(zubiResizeGetSrcOffset_L(record.spec(), {offset.x, offset.y}, &at), zubOk);
    return {at.x, at.y};
  }
  const auto query =
      record.form() == Form::doubles ? zubiResizeGetSrcOffset_64f : zubiResizeGetSrcOffset_8u;
  ZubRoiPoint at = {};
  EXPECT_EQ(query(record.spec(), {int(offset.x), int(offset.y)}, &at), zubOk);
  return {at.x, at.y};
}

/// Folds a source position into [0, n) the plainest way: reflect until it lies inside. A side
/// that lies in memory is not folded.
Index folded(Index s, Index n, ZubBorderType border, bool lowInMemory, bool highInMemory) {
  // The mask drops the in-memory flags, which share the value with the mode; without it a combined
  // border would match none of the modes compared below.
  const ZubBorderType mode = border & zubBorderModeMask;
  // One reflection can land beyond the opposite side, so the position is tested again. With n = 2
  // and the mirror mode, -3 becomes 3, then 2 * 2 - 2 - 3 = -1, then 1.
  for (;;) {
    if (s < 0 && !lowInMemory) {
      // The mirror does not repeat the edge pixel, so -1 maps to 1, while the repeating mirror
      // maps -1 to 0. A single pixel needs its own case: with n = 1 the plain formulas would swap
      // -1 and 1 for ever.
      s = mode == zubBorderReplicate ? 0 : mode == zubBorderMirror ? (n == 1 ? 0 : -s) : -s - 1;
    } else if (s >= n && !highInMemory) {
      s = mode == zubBorderReplicate ? n - 1
          : mode == zubBorderMirror  ? (n == 1 ? 0 : 2 * n - 2 - s)
                                     : 2 * n - 1 - s;
    } else {
      // The result can still lie outside [0, n) when that side is in memory; Scene holds real
      // pixels there.
      return s;
    }
  }
}

/// A source with the pixels beyond its flagged sides in memory too.
template <class T>
struct Scene {
  // Count of columns and rows held before the source's first pixel. They must stay declared above
  // image, whose initialiser reads them. A margin of one radius is enough: the lowest index is -1,
  // and its window starts at -1 - radius + 1 = -radius.
  Index left, top;
  TestImage<T> image;

  Scene(const ZubResizeSpec& spec, ZubBorderType border, int channels, Placement placement)
      : left(border & zubBorderInMemLeft ? spec.radiusX : 0),
        top(border & zubBorderInMemTop ? spec.radiusY : 0),
        image({{spec.axisX.srcLen + left + (border & zubBorderInMemRight ? spec.radiusX : 0),
                spec.axisY.srcLen + top + (border & zubBorderInMemBottom ? spec.radiusY : 0)},
               placement},
              channels) {}

  // Takes a position relative to the source's own origin, not to the enlarged image, so {} is the
  // first source pixel and negative coordinates reach into the margin.
  const T* at(Point p) const { return image.address(left + p.x, top + p.y); }
};

/// The weighted sum of every destination element, in long double, from the record's tables.
template <class T>
long double definition(const ZubResizeSpec& spec, const Scene<T>& scene, ZubBorderType border,
                       Index x, Index y, int c) {
  // A window has 2 * radius taps and starts at index - radius + 1, which puts the tap numbered
  // radius - 1 on the index itself. With radius 2 and index 4 the taps are 3, 4, 5 and 6.
  const int rx = spec.radiusX, ry = spec.radiusY;
  // Uses the double weights where the axis has them and the single ones otherwise. Widening a
  // single weight to long double is exact, so the reference adds no rounding of its own here.
  const auto weight = [](const ZubResizeAxis& axis, Index i) -> long double {
    return axis.coef64f ? axis.coef64f[i] : axis.coef32f[i];
  };
  long double sum = 0;
  for (int k = 0; k < 2 * ry; ++k) {
    const Index row = folded(spec.axisY.index[y] - ry + 1 + k, spec.axisY.srcLen, border,
                             border & zubBorderInMemTop, border & zubBorderInMemBottom);
    for (int j = 0; j < 2 * rx; ++j) {
      const Index column = folded(spec.axisX.index[x] - rx + 1 + j, spec.axisX.srcLen, border,
                                  border & zubBorderInMemLeft, border & zubBorderInMemRight);
      // The weights of one destination element lie side by side, so tap k of row y is at y * 2 *
      // ry + k. The folded column may be negative beside an in-memory side, and scene.left brings
      // it back into the image.
      sum += weight(spec.axisY, y * 2 * ry + k) * weight(spec.axisX, x * 2 * rx + j) *
             scene.image(scene.left + column, scene.top + row, c);
    }
  }
  return sum;
}

// Runs the whole destination as a single tile and compares each element with the weighted sum,
// rounded and saturated to the pixel type.
template <class T>
void expectDefinition(const Operation& op, const Record& record, ZubBorderType border,
                      Placement placement) {
  const ZubResizeSpec& spec = record.header();
  const Roi dstSize = {spec.axisX.dstLen, spec.axisY.dstLen};
  const Scene<T> scene(spec, border, op.channels, placement);
  TestImage<T> dst({dstSize, placement}, op.channels);
  GuardedBuffer buffer(bufferSize(op, record, dstSize), Edge::back, 0);
  // The source pointer names the first source pixel even when a margin exists; the operation
  // reaches the in-memory pixels at addresses before or after the source.
  ASSERT_EQ(op.call({bytesAt(scene.at({}), scene.image.step()),
                     bytesAt(dst.data(), dst.step()),
                     {},
                     dstSize,
                     border,
                     record.spec(),
                     buffer.data()}),
            zubOk);
  // Integers may differ by one level because the reference and the operation round separately:
  // sums of 100.4999 and 100.5001 are close but become 100 and 101. The floating-point bounds
  // leave room for another order of additions, which a later test pins down.
  const f64 tolerance = isOneOf<T, f64> ? 1e-9 : isFloat<T> ? 2e-3 : 1;
  EXPECT_TRUE(matchesWithin(tolerance, dst, [&](Index x, Index y, int c) {
    return f64(roundAndSaturate<T>(definition(spec, scene, border, x, y, c)));
  }));
}

// Turns a type known at run time into a template argument. check is called once, with a zero whose
// value does not matter and whose C++ type selects the instantiation. 64f is reached through the
// default.
template <class Check>
void forEachType(ZubDataType type, Check check) {
  switch (type) {
    case zubType8u: return check(u8{});
    case zubType16u: return check(u16{});
    case zubType16s: return check(s16{});
    case zubType32f: return check(f32{});
    default: return check(f64{});
  }
}

// Works on its own copy, so one list of recipes can be run in all three forms.
Recipe inForm(Recipe recipe, Form form) {
  recipe.form = form;
  return recipe;
}

const std::vector<Recipe> recipes = {
    {Kernel::linear, {13, 9}, {5, 4}},
    {Kernel::linear, {5, 4}, {11, 7}},
    {Kernel::cubic, {9, 9}, {9, 3}},
    {Kernel::cubic, {7, 5}, {4, 9}, Form::plain, 1, 0},
    {Kernel::lanczos3, {20, 11}, {7, 5}},
    {Kernel::lanczos2, {6, 4}, {13, 9}},
    {Kernel::lanczos3, {8, 5}, {8, 5}},
    // Windows wider than the source, on both axes: the mirrors go round more than once.
    {Kernel::linear, {3, 2}, {1, 1}},
    {Kernel::cubic, {5, 4}, {2, 1}},
};

// The combined entries give the two sides of an axis different treatment, for example left read
// from memory while right is reflected, which would expose a flag applied to the wrong side.
const ZubBorderType borders[] = {
    zubBorderReplicate,
    zubBorderMirror,
    zubBorderMirrorRepeat,
    zubBorderInMem,
    zubBorderMirror | zubBorderInMemTop,
    zubBorderMirrorRepeat | zubBorderInMemLeft | zubBorderInMemBottom,
    zubBorderReplicate | zubBorderInMemRight,
};

TEST(ResizeAntialiasing, MatchesTheDefinition) {
  for (const Recipe& plain : recipes) {
    for (const Form form : {Form::plain, Form::doubles, Form::large}) {
      const Recipe recipe = inForm(plain, form);
      // One record serves each operation of its form, which also shows that an operation leaves
      // the record usable for the next one.
      const Record record(recipe);
      for (const Operation& op : operations) {
        if (formOf(op) != form) continue;
        for (const ZubBorderType border : borders) {
          SCOPED_TRACE(testing::Message()
                       << op.name << ", " << recipe.src.width << "x" << recipe.src.height << " to "
                       << recipe.dst.width << "x" << recipe.dst.height << ", border " << border);
          // Only the placement of a shape is used. The image sizes come from the record, so one
          // nominal size is enough for the sweep.
          sweep(Steps::wholeElements, {Size{1, 1}}, [&](const Shape& shape) {
            forEachType(op.type, [&]<class T>(T) {
              expectDefinition<T>(op, record, border, shape.placement);
            });
          });
          // An ASSERT inside a helper leaves only that helper. This check stops the loops, so one
          // fault does not repeat through all the remaining combinations.
          if (testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

/// Tiles placed by the source-offset query give the pixels of one call, bit for bit.
template <class T>
void expectTilesMatchOneCall(const Operation& op, const Record& record, ZubBorderType border) {
  const ZubResizeSpec& spec = record.header();
  const Roi whole = {spec.axisX.dstLen, spec.axisY.dstLen};
  const Scene<T> scene(spec, border, op.channels, {});
  TestImage<T> once({whole}, op.channels), tiled({whole}, op.channels);
  {
    // This buffer is placed differently from those of the tiles, so equal pixels also show that
    // the result does not depend on where the work buffer lies.
    GuardedBuffer buffer(bufferSize(op, record, whole), Edge::front, 3);
    ASSERT_EQ(op.call({bytesAt(scene.at({}), scene.image.step()),
                       bytesAt(once.data(), once.step()),
                       {},
                       whole,
                       border,
                       record.spec(),
                       buffer.data()}),
              zubOk);
  }
  // These sizes leave a remainder on both axes of each destination used. For 17x13 the last tile
  // column starts at 15 with 2 of its 5 columns inside, and the last tile row at 12 with 1 of its
  // 3 rows.
  const Index tileWidth = 5, tileHeight = 3;
  for (Index y = 0; y < whole.height; y += tileHeight) {
    for (Index x = 0; x < whole.width; x += tileWidth) {
      // Tiles at the right and bottom edges pass the destination and are clipped.
      const Roi size = {tileWidth, tileHeight};
      GuardedBuffer buffer(bufferSize(op, record, size), Edge::back, 0);
      const Point from = srcOffsetOf(record, {x, y});
      // The source pointer, the destination address and the offset must all describe the same
      // tile. Clipped tiles still return zubOk here, because 5x3 by itself fits in the destination
      // and only the offset pushes it over the edge.
      ASSERT_EQ(op.call({bytesAt(scene.at(from), scene.image.step()),
                         bytesAt(tiled.address(x, y), tiled.step()),
                         {x, y},
                         size,
                         border,
                         record.spec(),
                         buffer.data()}),
                zubOk);
    }
  }
  EXPECT_TRUE(matches(tiled, once));
}

TEST(ResizeAntialiasing, TilesMatchOneCall) {
  const std::vector<Recipe> tiling = {{Kernel::lanczos3, {41, 29}, {17, 13}},
                                      {Kernel::linear, {9, 7}, {23, 16}},
                                      {Kernel::cubic, {31, 8}, {11, 19}}};
  for (const Recipe& plain : tiling) {
    for (const Form form : {Form::plain, Form::doubles, Form::large}) {
      const Record record(inForm(plain, form));
      for (const Operation& op : operations) {
        if (formOf(op) != form) continue;
        // The bare enumerators are converted so that the braced list has a single element type,
        // which the loop needs to deduce it.
        for (const ZubBorderType border :
             {ZubBorderType{zubBorderReplicate}, ZubBorderType{zubBorderMirror},
              zubBorderMirrorRepeat | zubBorderInMemTop, ZubBorderType{zubBorderInMem}}) {
          SCOPED_TRACE(testing::Message() << op.name << ", border " << border);
          forEachType(op.type, [&]<class T>(T) { expectTilesMatchOneCall<T>(op, record, border); });
          if (testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

/// The orders in which a strip pixel adds the products of one window row.
enum class Sum { ascending, chainedFours, pairedFours, twoRunsOfEight, eights };

// Floating-point addition is not associative, so the brackets and the place where the running sum
// h enters are the very thing under test; do not simplify them. Product gives the weighted sample
// of tap j.
template <class R, class Product>
R stripRowSum(Sum order, int n, Product p) {
  R h = 0;
  int j = 0;
  // Fewer than eight taps leave no full group for the two runs, so that order then becomes plain
  // ascending addition.
  if (order == Sum::ascending || (order == Sum::twoRunsOfEight && n < 8)) {
    for (; j < n; ++j) h = h + p(j);
    return h;
  }
  if (order == Sum::twoRunsOfEight) {
    // Eight running sums: a collects taps 0 to 3 of each group of eight and b taps 4 to 7. They
    // are joined only at the end, a with b first, then lanes 0 and 2, lanes 1 and 3, and finally
    // both halves. With 10 taps, taps 8 and 9 follow in ascending order.
    R a[4] = {}, b[4] = {};
    for (; j + 8 <= n; j += 8) {
      for (int i = 0; i < 4; ++i) {
        a[i] = a[i] + p(j + i);
        b[i] = b[i] + p(j + 4 + i);
      }
    }
    h = ((a[0] + b[0]) + (a[2] + b[2])) + ((a[1] + b[1]) + (a[3] + b[3]));
    for (; j < n; ++j) h = h + p(j);
    return h;
  }
  if (order == Sum::eights) {
    // Each group of eight is summed completely before it meets the running sum, unlike the two
    // runs above, which carry eight partial sums across the groups.
    for (; j + 8 <= n; j += 8) {
      h = h + (((p(j) + p(j + 4)) + (p(j + 2) + p(j + 6))) +
               ((p(j + 1) + p(j + 5)) + (p(j + 3) + p(j + 7))));
    }
  } else {
    for (; j + 4 <= n; j += 4) {
      // The two orders of four differ in where h joins: the chained one adds it to the first
      // product inside the group, the paired one adds it to the finished group. For the first
      // group h is zero.
      h = order == Sum::chainedFours ? p(j + 3) + ((p(j + 2) + p(j + 1)) + (p(j) + h))
                                     : h + ((p(j) + p(j + 2)) + (p(j + 1) + p(j + 3)));
    }
  }
  // The rest is added from the last tap backwards. With 6 taps in groups of four, tap 5 is added
  // before tap 4.
  for (int k = n - 1; k >= j; --k) h = h + p(k);
  return h;
}

/// The orders of window columns read through a table and of those read in a run.
std::pair<Sum, Sum> stripOrders(ZubDataType type, int channels) {
  // With three or four channels the pixel type and the way of reading make no difference. One
  // channel depends on both, and the default covers 16u and 16s. The first of the pair is used for
  // side columns, the second for the other columns of the top and bottom strips.
  if (channels == 4) return {Sum::ascending, Sum::ascending};
  if (channels == 3) return {Sum::chainedFours, Sum::chainedFours};
  switch (type) {
    case zubType8u: return {Sum::chainedFours, Sum::twoRunsOfEight};
    case zubType32f: return {Sum::pairedFours, Sum::eights};
    case zubType64f: return {Sum::chainedFours, Sum::eights};
    default: return {Sum::pairedFours, Sum::twoRunsOfEight};
  }
}

/// An inner pixel's horizontal sum over one source row. Returns false where no order is fixed:
/// one channel of single precision with more than two taps.
template <class R, class Sample>
bool innerRowSum(int channels, int n, const R* w, f32 t, Sample s, R& out) {
  const auto p = [&](int k) { return w[k] * s(k); };
  if constexpr (isOneOf<R, f64>) {
    R acc = 0;
    int g = 0;
    for (; g + 8 <= n; g += 8) {
      acc = acc + (((p(g) + p(g + 4)) + (p(g + 2) + p(g + 6))) +
                   ((p(g + 1) + p(g + 5)) + (p(g + 3) + p(g + 7))));
    }
    // The rest goes in pairs from the end, each pair summed before it joins. Six taps give 4 and
    // 5, then 2 and 3, then 0 and 1. This relies on an even number of taps, which 2 * radius
    // ensures.
    for (int h = n - 2; h >= g; h -= 2) acc = acc + (p(h) + p(h + 1));
    out = acc;
    return true;
  } else {
    // Two taps are interpolated from t alone, and the weights in w are not read. The rounding
    // differs from w[0] * s(0) + w[1] * s(1), so the two forms are not interchangeable in a
    // bit-exact check.
    if (n == 2) {
      out = (s(1) - s(0)) * t + s(0);
      return true;
    }
    // out is left unset here, so the caller must skip the pixel when the result is false.
    if (channels == 1) return false;
    if (n == 4) {
      out = (p(0) + p(3)) + (p(1) + p(2));
    } else if (n == 6) {
      out = ((p(0) + p(1)) + (p(2) + p(3))) + (p(4) + p(5));
    } else {
      // Eight or more taps. The count is even, so a division by four leaves either nothing or two
      // taps: 10 taps make two groups and leave taps 8 and 9.
      const int groups = n / 4;
      R sum = 0;
      if (channels == 3) {
        // Three channels keep four running sums, one per position in the group, while four
        // channels keep two, one per pair of positions. Both end with the leftover taps added
        // singly.
        R q[4] = {};
        for (int g = 0; g < groups; ++g) {
          for (int j = 0; j < 4; ++j) q[j] = q[j] + p(4 * g + j);
        }
        sum = (q[1] + q[3]) + (q[0] + q[2]);
      } else {
        R a = 0, b = 0;
        for (int g = 0; g < groups; ++g) {
          a = a + (p(4 * g) + p(4 * g + 1));
          b = b + (p(4 * g + 2) + p(4 * g + 3));
        }
        sum = a + b;
      }
      if (n % 4) sum = (sum + p(4 * groups)) + p(4 * groups + 1);
      out = sum;
    }
    return true;
  }
}

/// An inner pixel's vertical sum of its window's row sums r(k).
template <class T, class R, class RowSum>
R innerColumnSum(int n, const R* w, RowSum r) {
  const auto p = [&](int k) { return r(k) * w[k]; };
  if constexpr (isOneOf<R, f64>) {
    R a = 0;
    int g = 0;
    for (; g + 8 <= n; g += 8) {
      const auto q = [&](int i) { return (g + i == 0 && n == 2 ? 1 - w[1] : w[g + i]) * r(g + i); };
      // The sum carried from the previous group enters with the first product, and the last two
      // products are added at the end.
      a = (q(6) + q(7)) + (((q(3) + q(4)) + q(5)) + ((a + q(0)) + (q(1) + q(2))));
    }
    // With two taps the first weight is taken as 1 - w[1] instead of w[0], which may differ in its
    // last bit. Longer windows use the stored weights, and rows left after the groups of eight are
    // added in ascending order.
    for (int k = g; k < n; ++k) a = a + (k == 0 && n == 2 ? 1 - w[1] : w[k]) * r(k);
    return a;
  } else {
    // The vertical counterpart of the two-tap row sum, with t taken from the second stored weight.
    if (n == 2) return (r(1) - r(0)) * w[1] + r(0);
    if (n == 4) return (p(0) + p(1)) + (p(2) + p(3));
    if (n == 6) return ((p(0) + p(1)) + (p(2) + p(3))) + (p(4) + p(5));
    // The order depends on the pixel type although both cases compute in single precision: float
    // pixels add eight or more rows one by one, integer pixels in groups of four.
    if constexpr (isFloat<T>) {
      R v = 0;
      for (int k = 0; k < n; ++k) v = v + p(k);
      return v;
    } else {
      R a = (p(0) + p(1)) + (p(2) + p(3));
      int g = 4;
      for (; g + 4 <= n; g += 4) a = (p(g + 2) + p(g + 3)) + ((p(g) + p(g + 1)) + a);
      // Two rows can remain, since the count is even. With 10 rows the first four, then rows 4 to
      // 7, are grouped, and rows 8 and 9 are added one after the other.
      if (g < n) a = p(g + 1) + (p(g) + a);
      return a;
    }
  }
}

/// Strips cover the rows and columns whose windows leave the source on a side not in memory; the
/// top and left strips keep theirs where they overlap the bottom and right ones.
struct StripCounts {
  Index low, high;
};

StripCounts stripCounts(const ZubResizeAxis& axis, bool lowInMemory, bool highInMemory) {
  const Index length = axis.dstLen;
  // The low strip is capped at the axis length and the high one at what the low strip leaves, so
  // no element is counted twice. With one destination column and both counts at 1, the result is
  // low 1 and high 0.
  const Index low = lowInMemory ? 0 : std::min<Index>(axis.lowCount, length);
  const Index high = highInMemory ? 0 : std::min<Index>(axis.highCount, length - low);
  return {low, high};
}

/// Every element that the stated orders of addition fix, bit for bit; one channel of single
/// precision leaves its inner horizontal order open, so its inner pixels with more than two
/// taps a row are only held to the definition.
template <class T>
void expectOrders(const Operation& op, const Record& record, ZubBorderType border) {
  using R = std::conditional_t<isOneOf<T, f64>, f64, f32>;
  const ZubResizeSpec& spec = record.header();
  const Roi size = {spec.axisX.dstLen, spec.axisY.dstLen};
  const Scene<T> scene(spec, border, op.channels, {});
  TestImage<T> dst({size}, op.channels);
  GuardedBuffer buffer(bufferSize(op, record, size), Edge::back, 0);
  ASSERT_EQ(op.call({bytesAt(scene.at({}), scene.image.step()),
                     bytesAt(dst.data(), dst.step()),
                     {},
                     size,
                     border,
                     record.spec(),
                     buffer.data()}),
            zubOk);
  // The whole in-memory value is compared in full, because sharing only some of its bits does not
  // mean that every side is in memory.
  const bool allInMemory = (border & zubBorderInMem) == zubBorderInMem;
  const bool inTop = allInMemory || (border & zubBorderInMemTop),
             inBottom = allInMemory || (border & zubBorderInMemBottom),
             inLeft = allInMemory || (border & zubBorderInMemLeft),
             inRight = allInMemory || (border & zubBorderInMemRight);
  const StripCounts rows = stripCounts(spec.axisY, inTop, inBottom),
                    columns = stripCounts(spec.axisX, inLeft, inRight);
  const int tapsX = 2 * spec.radiusX, tapsY = 2 * spec.radiusY;
  const auto [tableOrder, runOrder] = stripOrders(op.type, op.channels);
  // Selects the table whose type matches the arithmetic type R, so no weight is converted before
  // it is multiplied.
  const auto weights = [](const ZubResizeAxis& axis) -> const R* {
    if constexpr (isOneOf<R, f64>)
      return axis.coef64f;
    else
      return axis.coef32f;
  };
  const auto sample = [&](Index column, Index row, int c) {
    return R(scene.image(scene.left + column, scene.top + row, c));
  };
  for (Index y = 0; y < size.height; ++y) {
    for (Index x = 0; x < size.width; ++x) {
      const bool sideColumn = x < columns.low || x >= size.width - columns.high;
      // The side columns take precedence in the corners: a pixel in both a side and a top or
      // bottom strip uses the table order. A pixel that is only in a top or bottom strip uses the
      // run order.
      const bool strip = y < rows.low || y >= size.height - rows.high || sideColumn;
      const R* const wx = weights(spec.axisX) + x * tapsX;
      const R* const wy = weights(spec.axisY) + y * tapsY;
      const auto row = [&](int k) {
        return folded(spec.axisY.index[y] - spec.radiusY + 1 + k, spec.axisY.srcLen, border, inTop,
                      inBottom);
      };
      const auto column = [&](int j) {
        return folded(spec.axisX.index[x] - spec.radiusX + 1 + j, spec.axisX.srcLen, border, inLeft,
                      inRight);
      };
      for (int c = 0; c < op.channels; ++c) {
        R value = 0;
        if (strip) {
          for (int k = 0; k < tapsY; ++k) {
            const R h = stripRowSum<R>(sideColumn ? tableOrder : runOrder, tapsX,
                                       [&](int j) { return wx[j] * sample(column(j), row(k), c); });
            // In strips the row sums are weighted and added from top to bottom, whatever the pixel
            // type; the grouped vertical orders belong to inner pixels.
            value = value + h * wy[k];
          }
        } else {
          // The zero is harmless where the axis has no such table: t is read only for two taps in
          // single precision.
          const f32 t = spec.axisX.aux32f ? spec.axisX.aux32f[x] : 0;
          // Room for one sum per window row. The largest radius among the recipes is 10, so at
          // most 20 entries are used; a recipe with more than 256 rows in its window would need a
          // larger array.
          R sums[256];
          bool fixed = true;
          // Whether an order is fixed depends on channels and taps, not on the row, so the loop
          // either completes or stops after its first row.
          for (int k = 0; k < tapsY && fixed; ++k) {
            fixed = innerRowSum<R>(
                op.channels, tapsX, wx, t, [&](int j) { return sample(column(j), row(k), c); },
                sums[k]);
          }
          if (!fixed) continue;
          value = innerColumnSum<T, R>(tapsY, wy, [&](int k) { return sums[k]; });
        }
        // Float pixels are compared exactly as computed. Integers go through the rounding step,
        // which can hide a different order of additions, so the float types give the sharper
        // check.
        const T expected = isFloat<T> ? T(value) : roundAndSaturate<T>(f64(value));
        ASSERT_TRUE(sameBits(dst(x, y, c), expected))
            << (strip ? "strip" : "inner") << " pixel " << x << ", " << y << ", channel " << c
            << ": " << f64(dst(x, y, c)) << " against " << f64(expected);
      }
    }
  }
}

TEST(ResizeAntialiasing, AddsInTheStatedOrders) {
  // Radii of 1 to 10 on each axis: two-tap, fixed and general passes, groups of eight with and
  // without rests, and strips on every side.
  const std::vector<Recipe> orders = {
      {Kernel::linear, {5, 4}, {11, 7}},      {Kernel::cubic, {9, 9}, {9, 3}},
      {Kernel::lanczos3, {20, 11}, {7, 5}},   {Kernel::lanczos3, {8, 5}, {8, 5}},
      {Kernel::cubic, {50, 40}, {10, 13}},    {Kernel::linear, {9, 40}, {20, 8}},
      {Kernel::linear, {40, 9}, {8, 20}},     {Kernel::lanczos2, {30, 30}, {12, 12}},
      {Kernel::lanczos3, {60, 40}, {25, 17}},
  };
  for (const Recipe& plain : orders) {
    for (const Form form : {Form::plain, Form::doubles, Form::large}) {
      const Record record(inForm(plain, form));
      for (const Operation& op : operations) {
        if (formOf(op) != form) continue;
        for (const ZubBorderType border :
             {ZubBorderType{zubBorderReplicate}, ZubBorderType{zubBorderMirror},
              ZubBorderType{zubBorderMirrorRepeat}, ZubBorderType{zubBorderInMem},
              zubBorderMirror | zubBorderInMemTop | zubBorderInMemRight}) {
          SCOPED_TRACE(testing::Message()
                       << op.name << ", " << plain.src.width << "x" << plain.src.height << " to "
                       << plain.dst.width << "x" << plain.dst.height << ", border " << border);
          forEachType(op.type, [&]<class T>(T) { expectOrders<T>(op, record, border); });
          if (testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

TEST(ResizeAntialiasing, InteriorAtRadiusOneInterpolatesFromTheSecondWeights) {
  // Without reduction, rows and then columns are a + t * (b - a), t the second weight of a pair.
  const Record record({Kernel::linear, {4, 3}, {10, 7}});
  const ZubResizeSpec& spec = record.header();
  TestImage<f32> src({{4, 3}}), dst({{10, 7}});
  // operations[18] is the 32f_C1R entry, the same export that is called directly below.
  GuardedBuffer buffer(bufferSize(operations[18], record, {10, 7}), Edge::back, 0);
  ASSERT_EQ(zubiResizeAntialiasing_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                           {10, 7}, zubBorderReplicate, nullptr, record.spec(),
                                           buffer.data()),
            zubOk);
  for (Index y = 0; y < 7; ++y) {
    for (Index x = 0; x < 10; ++x) {
      const Index i = spec.axisX.index[x], j = spec.axisY.index[y];
      // Leaves pixels whose two-tap window passes the 4x3 source, since i + 1 must stay at most 3
      // and j + 1 at most 2. Those belong to the border strips, which add weighted products
      // instead.
      if (i < 0 || i > 2 || j < 0 || j > 1) continue;
      // The column weight comes from aux32f, with one entry per destination column, and the row
      // weight from the second entry of each pair in coef32f.
      const f32 t = spec.axisX.aux32f[x], u = spec.axisY.coef32f[2 * y + 1];
      const auto row = [&](Index r) { return (src(i + 1, r) - src(i, r)) * t + src(i, r); };
      EXPECT_TRUE(sameBits(dst(x, y), (row(j + 1) - row(j)) * u + row(j))) << x << ", " << y;
    }
  }
}

TEST(ResizeAntialiasing, KnownRecords) {
  {
    // Pixel 0 has its centre at 0.5 * 2 - 0.5 = 0.5, so its taps -1 to 2 lie 1.5, 0.5, 0.5 and 1.5
    // away. Halved by the scale, the tent gives 0.25, 0.75, 0.75 and 0.25, and dividing by their
    // sum of 2 gives 0.125 and 0.375.
    const Record record({Kernel::linear, {4, 4}, {2, 2}});
    const ZubResizeAxis& x = record.header().axisX;
    EXPECT_EQ(record.header().radiusX, 2);
    EXPECT_EQ(x.srcReduced, 2);
    EXPECT_EQ(x.dstReduced, 1);
    EXPECT_EQ(x.index[0], 0);
    EXPECT_EQ(x.index[1], 2);
    // Pixel 0 reads from source column -1 and pixel 1, with taps 1 to 4, passes column 3, so each
    // side has one border pixel.
    EXPECT_EQ(x.lowCount, 1);
    EXPECT_EQ(x.highCount, 1);
    for (int i = 0; i < 8; ++i)
      EXPECT_FLOAT_EQ(x.coef32f[i], (i % 4 == 0 || i % 4 == 3) ? 0.125 : 0.375);
    EXPECT_EQ(x.aux32f, nullptr);
  }
  {
    // Pixel 0 lies at 0.5 * 0.5 - 0.5 = -0.25, which is index -1 with a fraction of 0.75. Pixel 1
    // lies at 0.25, index 0 with a fraction of 0.25. The fraction is the second weight.
    const Record record({Kernel::linear, {2, 2}, {4, 4}});
    const ZubResizeAxis& x = record.header().axisX;
    const f32 second[] = {0.75f, 0.25f, 0.75f, 0.25f};
    const s32 index[] = {-1, 0, 0, 1};
    EXPECT_EQ(record.header().radiusX, 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(x.index[i], index[i]);
      EXPECT_FLOAT_EQ(x.aux32f[i], second[i]);
      EXPECT_FLOAT_EQ(x.coef32f[2 * i], 1 - second[i]);
    }
    EXPECT_EQ(x.lowCount, 1);
    EXPECT_EQ(x.highCount, 1);
  }
  // The radius is the kernel's own times the reduction, rounded up, and never less than the
  // kernel's own. Cubic from 100 to 49 gives 2 * 100 / 49 = 4.08, so 5, while 10 to 20 stays at 2.
  // The Lanczos records are expected to carry the cubic method value, not the one given to the
  // size query.
  const struct {
    Recipe recipe;
    int radiusX, radiusY;
    ZubInterpolation interpolation;
  } radii[] = {
      {{Kernel::cubic, {100, 10}, {50, 10}}, 4, 2, zubInterpCubicBC},
      {{Kernel::cubic, {100, 10}, {49, 20}}, 5, 2, zubInterpCubicBC},
      {{Kernel::linear, {3, 10}, {2, 10}}, 2, 1, zubInterpLinear},
      {{Kernel::lanczos3, {10, 10}, {10, 3}}, 3, 10, zubInterpCubicBC},
      {{Kernel::lanczos2, {10, 10}, {10, 3}, Form::doubles}, 2, 7, zubInterpCubicBC},
  };
  for (const auto& r : radii) {
    const Record record(r.recipe);
    const ZubResizeSpec& spec = record.header();
    EXPECT_EQ(spec.radiusX, r.radiusX);
    EXPECT_EQ(spec.radiusY, r.radiusY);
    EXPECT_EQ(spec.interpolation, r.interpolation);
    EXPECT_EQ(spec.antialiasing, 1u);
    EXPECT_EQ(spec.tableType, r.recipe.form == Form::doubles ? zubType64f : zubType32f);
    const ZubBorderSize border = {u32(r.radiusX), u32(r.radiusY), u32(r.radiusX), u32(r.radiusY)};
    EXPECT_EQ(std::memcmp(&spec.borderSize, &border, sizeof border), 0);
  }
}

TEST(ResizeAntialiasing, LanczosWeightsEvaluateTheSine) {
  // 7 to 3 columns: scale 3/7 and radius 7, with fractions away from the table's nodes.
  for (const Form form : {Form::plain, Form::doubles}) {
    const Record record({Kernel::lanczos3, {7, 7}, {3, 3}, form});
    const ZubResizeAxis& x = record.header().axisX;
    const int radius = record.header().radiusX;
    ASSERT_EQ(radius, 7);
    const f64 scale = 3.0 / 7, pi = std::numbers::pi;
    for (Index i = 0; i < 3; ++i) {
      // Maps the centre of destination column i into source coordinates. Columns 0, 1 and 2 land
      // at about 0.667, 3 and 5.333.
      const f64 at = (i + 0.5) * 7 / 3 - 0.5;
      f64 w[14], sum = 0;
      for (int k = 0; k < 14; ++k) {
        // Distances are shrunk by the scale, so that the three-lobe kernel spreads over 7 source
        // pixels on either side.
        const f64 t = std::abs((x.index[i] - radius + 1 + k - at) * scale);
        // The middle column lands exactly on source pixel 3, where the distance is zero and the
        // quotient would be 0 / 0.
        const auto sinc = [](f64 p) { return p == 0 ? 1 : std::sin(p) / p; };
        sum += w[k] = t < 3 ? sinc(pi * t) * sinc(pi * t / 3) * scale : 0;
      }
      for (int k = 0; k < 14; ++k) {
        const f64 actual = form == Form::doubles ? x.coef64f[i * 14 + k] : x.coef32f[i * 14 + k];
        // The stored weights are normalised to a sum of one, so the factor scale cancels out in
        // the comparison.
        EXPECT_NEAR(actual, w[k] / sum, form == Form::doubles ? 1e-15 : 1e-6);
      }
    }
  }
}

TEST(ResizeAntialiasing, LinearInitRestoresTheControlRegister) {
  const u32 before = ownGetFPControl();
  // Starting with flush-to-zero and the underflow flag cleared makes either one visible if the
  // Init leaves it set.
  ownSetFPControlBits(0, mxcsr::flushToZero | mxcsr::underflowFlag);
  // The controls and the underflow flag are as they were; inexact results may raise their flag.
  const u32 watched = mxcsr::allControls | mxcsr::underflowFlag;
  const u32 cleared = ownGetFPControl() & watched;
  // Tiny weights underflow in this reduction.
  const Record record({Kernel::linear, {2000, 3}, {3, 3}});
  EXPECT_EQ(ownGetFPControl() & watched, cleared);
  // The register belongs to the thread, so later tests would run under the changed controls
  // without this. The checks above use EXPECT, which does not return early, so this line is
  // reached even when they fail.
  ownRestoreFPControl(before);
}

TEST(ResizeAntialiasing, SetModeKeepsTheRecord) {
  const Record record({Kernel::cubic, {9, 7}, {4, 3}});
  // Copies the bytes of the header alone; the weight and index tables behind it are not compared.
  std::vector<u8> before((const u8*)&record.header(), (const u8*)(&record.header() + 1));
  // An antialiasing record accepts only the accurate hint of the two tried here. Its header
  // already holds that hint from the Init, which is why even the successful call leaves the bytes
  // unchanged.
  EXPECT_EQ(zubiResizeSetMode(zubHintAccurate, record.spec()), zubOk);
  EXPECT_EQ(zubiResizeSetMode(zubHintFast, record.spec()), zubErrMode);
  EXPECT_EQ(std::memcmp(before.data(), &record.header(), before.size()), 0);
  EXPECT_EQ(record.header().hint, zubHintAccurate);
}

TEST(ResizeAntialiasing, InitsCheckArgumentsInOrder) {
  u8 block[4096], init[512];
  const Roi good = {4, 4};
  // Several cases carry more than one bad argument, so the result shows which check comes first. A
  // null spec wins over an empty source, and a zero height wins over both a negative width and 9
  // lobes.
  const struct {
    ZubResult expected;
    std::function<ZubResult()> call;
  } cases[] = {
      {zubErrNullPtr,
       [&] {
         return zubiResizeAntialiasingLinearInit({0, 0}, good, nullptr, init);
       }},
      {zubErrNullPtr,
       [&] {
         return zubiResizeAntialiasingCubicInit(good, good, 0, 0, (ZubResizeSpec*)block, nullptr);
       }},
      {zubWarnNoOperation,
       [&] {
         return zubiResizeAntialiasingLanczosInit({4, 0}, {-1, 4}, 9, (ZubResizeSpec*)block, init);
       }},
      {zubErrSize,
       [&] {
         return zubiResizeAntialiasingLinearInit_64f({4, -4}, good, (ZubResizeSpec*)block, init);
       }},
      {zubErrMode,
       [&] {
         return zubiResizeAntialiasingLanczosInit_64f(good, good, 4, (ZubResizeSpec*)block, init);
       }},
      {zubErrMode,
       [&] {
         return zubiResizeAntialiasingLanczosInit(good, good, 0, (ZubResizeSpec*)block, init);
       }},
      {zubErrMode,
       [&] {
         // The lobe count and the data type are both unacceptable here, and the mode error shows
         // that the lobes are checked first.
         return zubiResizeAntialiasingLanczosInit_L({4, 4}, {4, 4}, zubType64f, 1,
                                                    (ZubResizeSpec*)block, init);
       }},
      {zubErrDataType,
       [&] {
         return zubiResizeAntialiasingLinearInit_L({4, 4}, {4, 4}, zubType64f,
                                                   (ZubResizeSpec*)block, init);
       }},
      {zubErrTooBig,
       [&] {
         // A source 33554432 columns wide is refused even by the form with 64-bit sizes.
         return zubiResizeAntialiasingCubicInit_L({1 << 25, 4}, {4, 4}, zubType8u, 0, 0,
                                                  (ZubResizeSpec*)block, init);
       }},
  };
  // Filled once for all cases, because each refused Init must leave the block untouched; the check
  // after each call then names the case that wrote to it.
  std::fill(std::begin(block), std::end(block), 0xA5);
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), c.expected);
    EXPECT_TRUE(std::all_of(std::begin(block), std::end(block), [](u8 b) { return b == 0xA5; }));
  }
}

TEST(ResizeAntialiasing, OperationsCheckArgumentsInOrder) {
  // The same geometry in all three forms, so that a mismatch error can come only from the form of
  // the record. The fourth record, fast, is made without antialiasing and must be refused by mode.
  const Record plain({Kernel::linear, {8, 8}, {4, 4}}),
      doubles({Kernel::linear, {8, 8}, {4, 4}, Form::doubles}),
      large({Kernel::linear, {8, 8}, {4, 4}, Form::large});
  int fastSize = 0, fastInit = 0;
  ASSERT_EQ(zubiResizeGetSize_8u({8, 8}, {4, 4}, zubInterpLinear, 0, &fastSize, &fastInit), zubOk);
  GuardedBuffer fast(fastSize);
  ASSERT_EQ(zubiResizeLinearInit_8u({8, 8}, {4, 4}, fast.as<ZubResizeSpec>()), zubOk);
  // Sized for the largest single-channel pixel: 8 rows of 64 bytes in the source and 4 rows of 32
  // bytes in the destination. The value 7.0 marks destination elements that have not been written.
  std::vector<f64> src(64), dst(16, 7.0);
  u8 buffer[1 << 14];
  const auto call = [&](const char* name, ZubBorderType border, const ZubResizeSpec* spec,
                        Offset offset, Roi size, Index srcStep = 64, Index dstStep = 32) {
    // The name must be one of those in operations, since the result of the search is used
    // directly.
    const Operation& op = *std::find_if(operations.begin(), operations.end(),
                                        [&](const Operation& o) { return o.name == name; });
    return op.call({bytesAt(src.data(), srcStep), bytesAt(dst.data(), dstStep), offset, size,
                    border, spec, buffer});
  };
  // The cases pair faults to fix the order of the checks: border, null pointer, empty size, record
  // form, negative size, step, then offset. A bad border with a null spec reports the border, for
  // example, and an empty size with a record of the wrong form is only a warning.
  const struct {
    ZubResult expected;
    const char* name;
    ZubBorderType border;
    const ZubResizeSpec* spec;
    Offset offset;
    Roi size;
    // A step of 101 is odd, which a 16u image cannot have but an 8u image can. The same value
    // therefore gives a step error in one case and lets the other go on to the offset check.
    Index srcStep = 64;
  } cases[] = {
      {zubErrBorder, "zubiResizeAntialiasing_8u_C1R", 0x101, nullptr, {}, {4, 4}},
      {zubErrBorder, "zubiResizeAntialiasing_8u_C1R", 0x02, plain.spec(), {}, {4, 4}},
      {zubErrBorder,
       "zubiResizeAntialiasing_16s_C3R_L",
       zubBorderConstant,
       large.spec(),
       {},
       {4, 4}},
      {zubErrBorder, "zubiResizeAntialiasing_32f_C1R", 0x70, plain.spec(), {}, {4, 4}},
      {zubErrNullPtr, "zubiResizeAntialiasing_8u_C1R", 0x11, nullptr, {}, {4, 4}},
      {zubWarnNoOperation, "zubiResizeAntialiasing_8u_C4R", 0xF0, doubles.spec(), {}, {0, -1}},
      {zubErrSpecMismatch, "zubiResizeAntialiasing_32f_C1R", 0x03, doubles.spec(), {}, {-1, 4}},
      {zubErrSpecMismatch, "zubiResizeAntialiasing_64f_C1R", 0x03, plain.spec(), {}, {4, 4}},
      {zubErrSpecMismatch, "zubiResizeAntialiasing_8u_C1R_L", 0x03, plain.spec(), {}, {4, 4}},
      {zubErrSpecMismatch, "zubiResizeAntialiasing_8u_C1R", 0x03, large.spec(), {}, {4, 4}},
      {zubErrSize, "zubiResizeAntialiasing_16u_C1R", 0x04, plain.spec(), {-1, 0}, {4, -4}},
      {zubErrStep, "zubiResizeAntialiasing_16u_C1R", 0x04, plain.spec(), {-1, 0}, {4, 4}, 101},
      {zubErrOutOfRange, "zubiResizeAntialiasing_8u_C1R", 0x04, plain.spec(), {4, 0}, {4, 4}, 101},
      {zubErrOutOfRange, "zubiResizeAntialiasing_32f_C4R_L", 0x04, large.spec(), {0, -1}, {4, 4}},
      {zubErrMode, "zubiResizeAntialiasing_16s_C1R", 0x01, fast.as<ZubResizeSpec>(), {}, {4, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(call(c.name, c.border, c.spec, c.offset, c.size, c.srcStep), c.expected);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](f64 v) { return v == 7.0; }));
  }
}

TEST(ResizeAntialiasing, ClipsTilesOfAnySize) {
  // A 64-bit tile as large as can be, one pixel in: clipped without overflow, and warned of.
  const Record record({Kernel::linear, {12, 10}, {6, 5}, Form::large});
  const TestImage<u8> src({{12, 10}});
  // The tile image starts as a copy of whole and is written only from pixel 1, 1 onwards.
  TestImage<u8> whole({{6, 5}}), tile(whole);
  // Sized for the full destination and used for all three calls; the clipped tile covers 5x4
  // pixels, which is less. operations[1] is the 8u_C1R_L entry.
  GuardedBuffer buffer(bufferSize(operations[1], record, {6, 5}), Edge::back, 0);
  // Adding the offset of 1 to this width would overflow 64 bits, so the tile has to be clipped by
  // comparing it with what remains, 6 - 1 = 5 columns.
  const ZubRoiSizeL huge = {std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::max()};
  const Point from = srcOffsetOf(record, {1, 1});
  ASSERT_EQ(zubiResizeAntialiasing_8u_C1R_L(src.data(), src.step(), whole.data(), whole.step(),
                                            {0, 0}, {6, 5}, zubBorderReplicate, nullptr,
                                            record.spec(), buffer.data()),
            zubOk);
  EXPECT_EQ(zubiResizeAntialiasing_8u_C1R_L(
                src.address(from.x, from.y), src.step(), tile.address(1, 1), tile.step(), {1, 1},
                huge, zubBorderReplicate, nullptr, record.spec(), buffer.data()),
            zubWarnSizeAdjusted);
  // Row 0 and column 0 lie outside the tile and are compared with themselves, so only the pixels
  // from 1, 1 onwards are really tested.
  EXPECT_TRUE(
      matches(tile, [&](Index x, Index y, int) { return x && y ? whole(x, y) : tile(x, y); }));
  // A tile that only its offset pushes over the edge is clipped without the warning.
  EXPECT_EQ(zubiResizeAntialiasing_8u_C1R_L(
                src.address(from.x, from.y), src.step(), tile.address(1, 1), tile.step(), {1, 1},
                {6, 5}, zubBorderReplicate, nullptr, record.spec(), buffer.data()),
            zubOk);
}

}  // namespace
}  // namespace zub::test
