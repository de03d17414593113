/*
 * Runs the resize functions on images and compares the destination with values worked out
 * separately. For the broad sweep, expectDefinition builds a Record per operation and geometry,
 * sets each hint, and hands it to expectTiles, which picks the pixel type and lets a Trial resize
 * the whole image and then four tiles. A Trial asks the record what a tile needs, allots that
 * much, and takes the expected pixels from Definition or, for nearest, from an integer formula.
 * The other tests mostly start from a Call that would succeed and change one thing, to pin down
 * fixed values, rounding, clipping, long steps and the order of argument checks.
 */
#include "core/fp_control.hpp"
#include "definition.hpp"
#include "fixture.hpp"
#include "resize/separable.hpp"
#include "support/sparse_buffer.hpp"
#include "tile_call.hpp"

namespace zub::test {
namespace {

using Arguments = TileCall;
using Operation = TileOperation;

// The sweep and the check-order test walk these lists, so a function left out of them is missed by
// both. Each type and channel count appears in a plain and an _L form.
const std::vector<Operation> nearestOperations = {
    {NAMED(zubiResizeNearest_8u_C1R)},  {NAMED(zubiResizeNearest_8u_C1R_L)},
    {NAMED(zubiResizeNearest_8u_C3R)},  {NAMED(zubiResizeNearest_8u_C3R_L)},
    {NAMED(zubiResizeNearest_8u_C4R)},  {NAMED(zubiResizeNearest_8u_C4R_L)},
    {NAMED(zubiResizeNearest_16u_C1R)}, {NAMED(zubiResizeNearest_16u_C1R_L)},
    {NAMED(zubiResizeNearest_16u_C3R)}, {NAMED(zubiResizeNearest_16u_C3R_L)},
    {NAMED(zubiResizeNearest_16u_C4R)}, {NAMED(zubiResizeNearest_16u_C4R_L)},
    {NAMED(zubiResizeNearest_16s_C1R)}, {NAMED(zubiResizeNearest_16s_C1R_L)},
    {NAMED(zubiResizeNearest_16s_C3R)}, {NAMED(zubiResizeNearest_16s_C3R_L)},
    {NAMED(zubiResizeNearest_16s_C4R)}, {NAMED(zubiResizeNearest_16s_C4R_L)},
    {NAMED(zubiResizeNearest_32f_C1R)}, {NAMED(zubiResizeNearest_32f_C1R_L)},
    {NAMED(zubiResizeNearest_32f_C3R)}, {NAMED(zubiResizeNearest_32f_C3R_L)},
    {NAMED(zubiResizeNearest_32f_C4R)}, {NAMED(zubiResizeNearest_32f_C4R_L)},
};

// This is the one list with 64f entries, which matches the linear-only 64f branch of Record.
const std::vector<Operation> linearOperations = {
    {NAMED(zubiResizeLinear_8u_C1R)},  {NAMED(zubiResizeLinear_8u_C1R_L)},
    {NAMED(zubiResizeLinear_8u_C3R)},  {NAMED(zubiResizeLinear_8u_C3R_L)},
    {NAMED(zubiResizeLinear_8u_C4R)},  {NAMED(zubiResizeLinear_8u_C4R_L)},
    {NAMED(zubiResizeLinear_16u_C1R)}, {NAMED(zubiResizeLinear_16u_C1R_L)},
    {NAMED(zubiResizeLinear_16u_C3R)}, {NAMED(zubiResizeLinear_16u_C3R_L)},
    {NAMED(zubiResizeLinear_16u_C4R)}, {NAMED(zubiResizeLinear_16u_C4R_L)},
    {NAMED(zubiResizeLinear_16s_C1R)}, {NAMED(zubiResizeLinear_16s_C1R_L)},
    {NAMED(zubiResizeLinear_16s_C3R)}, {NAMED(zubiResizeLinear_16s_C3R_L)},
    {NAMED(zubiResizeLinear_16s_C4R)}, {NAMED(zubiResizeLinear_16s_C4R_L)},
    {NAMED(zubiResizeLinear_32f_C1R)}, {NAMED(zubiResizeLinear_32f_C1R_L)},
    {NAMED(zubiResizeLinear_32f_C3R)}, {NAMED(zubiResizeLinear_32f_C3R_L)},
    {NAMED(zubiResizeLinear_32f_C4R)}, {NAMED(zubiResizeLinear_32f_C4R_L)},
    {NAMED(zubiResizeLinear_64f_C1R)}, {NAMED(zubiResizeLinear_64f_C1R_L)},
    {NAMED(zubiResizeLinear_64f_C3R)}, {NAMED(zubiResizeLinear_64f_C3R_L)},
    {NAMED(zubiResizeLinear_64f_C4R)}, {NAMED(zubiResizeLinear_64f_C4R_L)},
};

// The plain entries are also run with both mirror modes, the _L entries with replicate alone as
// their mode.
const std::vector<Operation> cubicOperations = {
    {NAMED(zubiResizeCubic_8u_C1R)},  {NAMED(zubiResizeCubic_8u_C1R_L)},
    {NAMED(zubiResizeCubic_8u_C3R)},  {NAMED(zubiResizeCubic_8u_C3R_L)},
    {NAMED(zubiResizeCubic_8u_C4R)},  {NAMED(zubiResizeCubic_8u_C4R_L)},
    {NAMED(zubiResizeCubic_16u_C1R)}, {NAMED(zubiResizeCubic_16u_C1R_L)},
    {NAMED(zubiResizeCubic_16u_C3R)}, {NAMED(zubiResizeCubic_16u_C3R_L)},
    {NAMED(zubiResizeCubic_16u_C4R)}, {NAMED(zubiResizeCubic_16u_C4R_L)},
    {NAMED(zubiResizeCubic_16s_C1R)}, {NAMED(zubiResizeCubic_16s_C1R_L)},
    {NAMED(zubiResizeCubic_16s_C3R)}, {NAMED(zubiResizeCubic_16s_C3R_L)},
    {NAMED(zubiResizeCubic_16s_C4R)}, {NAMED(zubiResizeCubic_16s_C4R_L)},
    {NAMED(zubiResizeCubic_32f_C1R)}, {NAMED(zubiResizeCubic_32f_C1R_L)},
    {NAMED(zubiResizeCubic_32f_C3R)}, {NAMED(zubiResizeCubic_32f_C3R_L)},
    {NAMED(zubiResizeCubic_32f_C4R)}, {NAMED(zubiResizeCubic_32f_C4R_L)},
};

// Swept twice, with 2 and with 3 lobes. The check-order test uses the recipe's default of 3.
const std::vector<Operation> lanczosOperations = {
    {NAMED(zubiResizeLanczos_8u_C1R)},  {NAMED(zubiResizeLanczos_8u_C1R_L)},
    {NAMED(zubiResizeLanczos_8u_C3R)},  {NAMED(zubiResizeLanczos_8u_C3R_L)},
    {NAMED(zubiResizeLanczos_8u_C4R)},  {NAMED(zubiResizeLanczos_8u_C4R_L)},
    {NAMED(zubiResizeLanczos_16u_C1R)}, {NAMED(zubiResizeLanczos_16u_C1R_L)},
    {NAMED(zubiResizeLanczos_16u_C3R)}, {NAMED(zubiResizeLanczos_16u_C3R_L)},
    {NAMED(zubiResizeLanczos_16u_C4R)}, {NAMED(zubiResizeLanczos_16u_C4R_L)},
    {NAMED(zubiResizeLanczos_16s_C1R)}, {NAMED(zubiResizeLanczos_16s_C1R_L)},
    {NAMED(zubiResizeLanczos_16s_C3R)}, {NAMED(zubiResizeLanczos_16s_C3R_L)},
    {NAMED(zubiResizeLanczos_16s_C4R)}, {NAMED(zubiResizeLanczos_16s_C4R_L)},
    {NAMED(zubiResizeLanczos_32f_C1R)}, {NAMED(zubiResizeLanczos_32f_C1R_L)},
    {NAMED(zubiResizeLanczos_32f_C3R)}, {NAMED(zubiResizeLanczos_32f_C3R_L)},
    {NAMED(zubiResizeLanczos_32f_C4R)}, {NAMED(zubiResizeLanczos_32f_C4R_L)},
};

/// What a tile needs, from the queries of the record's own form.
struct TileNeeds {
  // In source pixels of the whole image, and without the extra pixels that taps reach around it.
  Rect source;
  Index bufferSize;
};

// The query functions differ in the integer width of their outputs, so origin and extent are
// passed in for their types and bytes takes the type of extent.width. A status above zubOk is a
// warning and is accepted.
TileNeeds needsOf(const Record& record, int channels, Offset offset, Roi size) {
  const ZubResizeSpec* const spec = record.spec();
  const auto ask = [&](auto getRoi, auto getBufferSize, auto origin, auto extent) {
    decltype(extent.width) bytes = 0;
    EXPECT_GE(getRoi(spec, offset, size, &origin, &extent), zubOk);
    EXPECT_GE(getBufferSize(spec, size, channels, &bytes), zubOk);
    return TileNeeds{{origin.x, origin.y, extent.width, extent.height}, bytes};
  };
  // The queries must match the form of the record, which its id tells. Among plain records the 64f
  // tables have their own queries, and the 8u ones serve all other types.
  if (record.header().id == resize::largeId) {
    return ask(zubiResizeGetSrcRoi_L, zubiResizeGetBufferSize_L, ZubRoiPointL{}, ZubRoiSizeL{});
  }
  const bool isDouble = record.header().tableType == zubType64f;
  return ask(isDouble ? zubiResizeGetSrcRoi_64f : zubiResizeGetSrcRoi_8u,
             isDouble ? zubiResizeGetBufferSize_64f : zubiResizeGetBufferSize_8u, ZubRoiPoint{},
             ZubRoiSize{});
}

/// Resizes random pixels in the given tiles. Each call gets only the memory that it may read.
template <class T>
class Trial {
 public:
  // Members are initialised in the order of their declaration: spec_ before margin_, and margin_
  // before scene_, which is larger than the source by margin_ on each side. The operation and the
  // record are held by reference and must outlive the trial.
  Trial(const Operation& operation, const Record& record, ZubBorderType border, Placement placement)
      : operation_(operation),
        record_(record),
        spec_(record.header()),
        border_(border),
        placement_(placement),
        margin_(spec_.radiusX),
        scene_({{spec_.axisX.srcLen + 2 * margin_, spec_.axisY.srcLen + 2 * margin_}},
               operation.channels) {}

  // The source image is a copy of the readable part of the scene, so its pixel 0, 0 is pixel
  // readable.x, readable.y of the whole source. Pixels are compared by their place in the whole
  // destination, so a tile must give the same values as the full image does.
  void expectTile(Offset offset, Roi size) const {
    const TileNeeds needs = needsOf(record_, operation_.channels, offset, size);
    const Rect readable = readableAround(needs.source);
    TestImage<T> src({readable.size(), placement_}, operation_.channels);
    src.generate(
        [&](Index x, Index y, int c) { return sample(readable.x + x, readable.y + y, c); });
    const TestImage<T> dst({size, placement_}, operation_.channels);
    // The random start makes the call cope with a work buffer at any place within 64 bytes.
    const GuardedBuffer buffer(needs.bufferSize, Edge::front, randomInt(0, 63));

    // The call expects a pointer to the tile's own source pixel, not to the border around it.
    // Columns count in elements: with needs.source.x = 10, readable.x = 7 and 3 channels, it moves
    // 9 elements.
    const Source<T> origin = src.view().from((needs.source.x - readable.x) * operation_.channels,
                                             needs.source.y - readable.y);
    ASSERT_EQ(operation_.call({asBytes(origin), asBytes(dst.view()), offset, size, border_,
                               record_.spec(), buffer.data()}),
              zubOk);
    ASSERT_TRUE(matches(dst,
                        [&](Index x, Index y, int c) {
                          return expected({offset.x + x, offset.y + y}, c);
                        }))
        << "tile at " << offset.x << ", " << offset.y;
  }

 private:
  // Takes coordinates of the source image, from -margin_ up to margin_ - 1 past its last pixel.
  // Adding margin_ keeps them inside the scene.
  T sample(Index x, Index y, int c) const { return scene_(x + margin_, y + margin_, c); }

  Rect readableAround(Rect region) const {
    const auto beyond = [&](ZubBorderType side) { return border_ & side ? margin_ : 0; };
    // A mirrored tap may lie one pixel further inside the image.
    const Index reach = margin_ + ((border_ & zubBorderModeMask) == zubBorderMirror);
    // With margin_ = 2 and mirror mode, a region that starts at 10 reads from 7. One that starts
    // at 0 reads from 0, or from -2 if the left side is in memory.
    const Index left = std::max(region.x - reach, -beyond(zubBorderInMemLeft));
    const Index top = std::max(region.y - reach, -beyond(zubBorderInMemTop));
    const Index right =
        std::min(region.x + region.width + reach, spec_.axisX.srcLen + beyond(zubBorderInMemRight));
    const Index bottom = std::min(region.y + region.height + reach,
                                  spec_.axisY.srcLen + beyond(zubBorderInMemBottom));
    return {left, top, right - left, bottom - top};
  }

  T expected(Point at, int c) const {
    if (spec_.interpolation == zubInterpNearest) {
      const auto holder = [](const ZubResizeAxis& axis, Index i) {
        // The source pixel under the centre of destination pixel i, in exact integers. The -1
        // gives a centre on a boundary to the lower pixel: for 70 to 35 and i = 0 the centre is
        // 1.0, and (70 - 1) / 70 yields 0.
        return ((2 * i + 1) * axis.srcLen - 1) / (2 * axis.dstLen);
      };
      return sample(holder(spec_.axisX, at.x), holder(spec_.axisY, at.y), c);
    }
    // Built anew for each element and channel, as the sampler is bound to channel c. It reads the
    // weights from the record, so this comparison checks how they are applied and not the weights
    // themselves.
    const Definition definition(spec_, border_, operation_.channels, at,
                                [&](Index x, Index y) { return sample(x, y, c); });
    return roundAndSaturate<T>(definition.value());
  }

  const Operation& operation_;
  const Record& record_;
  const ZubResizeSpec& spec_;
  ZubBorderType border_;
  Placement placement_;
  // Taken from radiusX and used on both axes.
  Index margin_;
  TestImage<T> scene_;
};

/// As one tile, and as four that meet at a random pixel.
template <class T>
void expectTilesOf(const Operation& operation, const Record& record, ZubBorderType border) {
  // Drawn once, so all tiles of one trial share the same layout in memory.
  const Placement placement = {.padded = randomInt(0, 1) == 1,
                               .upsideDown = randomInt(0, 2) == 0,
                               .guarded = randomInt(0, 2) ? Edge::back : Edge::front};
  const Trial<T> trial(operation, record, border, placement);
  const Roi size = Size(record.header().dstSize);
  trial.expectTile({0, 0}, size);
  // A side of one pixel has no inner place to split at, and randomInt(1, 0) would be an empty
  // range.
  if (size.width == 1 || size.height == 1) return;
  const Index x = randomInt(1, size.width - 1), y = randomInt(1, size.height - 1);
  // For a 19 by 15 destination split at 7, 4, the tiles are 7 by 4, 12 by 4, 7 by 11 and 12 by 11.
  // They cover every pixel once.
  trial.expectTile({0, 0}, {x, y});
  trial.expectTile({x, 0}, {size.width - x, y});
  trial.expectTile({0, y}, {x, size.height - y});
  trial.expectTile({x, y}, {size.width - x, size.height - y});
}

void expectTiles(const Operation& operation, const Record& record, ZubBorderType border) {
  const ZubResizeSpec& spec = record.header();
  // The trace lasts until the function returns, so failures inside the dispatched call carry it
  // too.
  SCOPED_TRACE(testing::Message() << operation.name << ", width " << spec.axisX.srcLen << " to "
                                  << spec.axisX.dstLen << ", hint " << spec.hint << ", border "
                                  << border);
  switch (operation.type) {
    case zubType8u: return expectTilesOf<u8>(operation, record, border);
    case zubType16u: return expectTilesOf<u16>(operation, record, border);
    case zubType16s: return expectTilesOf<s16>(operation, record, border);
    case zubType32f: return expectTilesOf<f32>(operation, record, border);
    default: return expectTilesOf<f64>(operation, record, border);
  }
}

/// Enlarging, equal, halving, and reducing on both sides of the ratios that shuffles can serve;
/// then exact doublings, alone and beside an equal or an odd axis, wide enough for their own paths;
/// then reductions by 3 and by 3/2, whose weights are those of a copy and of a doubling while their
/// indices step by 3, and by 1 and 2.
const std::pair<Size, Size> geometries[] = {
    {{6, 6}, {19, 15}},  {{37, 7}, {61, 9}},  {{21, 6}, {21, 6}},  {{70, 8}, {35, 4}},
    {{75, 13}, {53, 5}}, {{83, 30}, {39, 3}}, {{170, 6}, {37, 7}}, {{260, 9}, {19, 2}},
    {{9, 8}, {1, 1}},    {{41, 6}, {82, 12}}, {{37, 6}, {74, 6}},  {{30, 6}, {30, 12}},
    {{19, 6}, {37, 12}}, {{63, 9}, {42, 3}},  {{21, 12}, {7, 8}},
};

// The recipe is taken by value because its type, form and sizes are overwritten for each operation
// and geometry. The callers leave the sizes empty for that reason.
void expectDefinition(const std::vector<Operation>& operations, Recipe recipe) {
  for (const Operation& operation : operations) {
    std::vector<ZubBorderType> modes = {zubBorderReplicate};
    // Mirror modes are refused by the _L forms and by Lanczos, as expectCheckOrder also expects,
    // so only these operations get them.
    if (!operation.large &&
        (recipe.method == zubInterpLinear || recipe.method == zubInterpCubicBC)) {
      modes = {zubBorderReplicate, zubBorderMirror, zubBorderMirrorRepeat};
    }
    recipe.type = operation.type;
    recipe.large = operation.large;
    for (const auto& [src, dst] : geometries) {
      recipe.src = src;
      recipe.dst = dst;
      const Record record(recipe);
      const bool hasFastPath = operation.type == zubType8u && recipe.method != zubInterpNearest;
      // Operations on types other than 8u reject a record with the fast hint, so their loop starts
      // at the accurate one. The same record is switched from hint to hint in place.
      for (ZubHint hint = hasFastPath ? zubHintFast : zubHintAccurate; hint <= 2; ++hint) {
        ASSERT_EQ(zubiResizeSetMode(hint, record.spec()), zubOk);
        for (ZubBorderType mode : modes) expectTiles(operation, record, mode);
        // A factor from 1 to 15 gives some non-empty set of the side flags. This relies on their
        // being four adjacent bits with the top flag lowest.
        const ZubBorderType flags = ZubBorderType(randomInt(1, 15)) * zubBorderInMemTop;
        const ZubBorderType mode = modes[randomInt(0, std::ssize(modes) - 1)];
        // With all four sides in memory no mode is needed, and the flags are passed alone.
        expectTiles(operation, record, flags == zubBorderInMem ? flags : flags | mode);
        // An ASSERT leaves just the function it stands in, so the sweep has to look for failures
        // itself to stop at the first bad combination.
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(Resize, Nearest) { expectDefinition(nearestOperations, {zubInterpNearest, {}, {}}); }
TEST(Resize, Linear) { expectDefinition(linearOperations, {zubInterpLinear, {}, {}}); }
TEST(Resize, Cubic) { expectDefinition(cubicOperations, {zubInterpCubicBC, {}, {}}); }
TEST(Resize, Lanczos) {
  // Two lobes give 4 taps and three give 6, which take different summing orders in Definition.
  for (int lobes : {2, 3}) {
    expectDefinition(lanczosOperations,
                     {.method = zubInterpLanczos, .src = {}, .dst = {}, .lobes = lobes});
  }
}

TEST(Resize, ExtremeCubicsSaturate) {
  // Sums beyond 2^31, and fast weights and filtered rows beyond 16 bits.
  Recipe recipe = {zubInterpCubicBC, {9, 9}, {23, 23}};
  // The recipe keeps its default type, so the 16-bit and 32f functions also run here on a record
  // made for 8u.
  recipe.c = 1e6f;
  for (const Operation& operation : cubicOperations) {
    // The record is of the plain form, which the _L functions would reject. The temporary lives
    // until expectTiles returns.
    if (!operation.large) expectTiles(operation, Record(recipe), zubBorderReplicate);
  }
  // This cubic weighs 1 - b/3 at distance 0, here 7/3, and 7/3 of 16384 is about 38229, more than
  // a 16-bit weight can hold. Going from 9 to 23, position 11 falls on source pixel 4 exactly, so
  // that weight does occur.
  recipe.b = -4;
  recipe.c = 0;
  const Record fast(recipe);
  // The Init does not leave a cubic record fast, so the hint has to be set.
  ASSERT_EQ(zubiResizeSetMode(zubHintFast, fast.spec()), zubOk);
  expectTiles({NAMED(zubiResizeCubic_8u_C1R)}, fast, zubBorderReplicate);
  expectTiles({NAMED(zubiResizeCubic_8u_C3R)}, fast, zubBorderMirror);
}

/// A call on one-channel images that succeeds as it stands.
template <class T>
struct Call {
  // The order of the members matters: the buffer is sized from the record, and arguments points
  // into all the others, so it comes last. Tests change single arguments and keep the rest.
  Record record;
  TestImage<T> src, dst;
  GuardedBuffer buffer;
  Arguments arguments;

  Call(const Recipe& recipe, ZubBorderType border = zubBorderReplicate)
      : record(recipe),
        src({recipe.src}),
        dst({recipe.dst}),
        buffer(needsOf(record, 1, {0, 0}, recipe.dst).bufferSize),
        arguments{asBytes(src.view()), asBytes(dst.view()), {0, 0}, recipe.dst, border,
                  record.spec(),       buffer.data()} {}
};

TEST(Resize, KnownLinearValues) {
  // The numbers are fixed here and not taken from the record, so they check its weights too. Row 1
  // lies at 1.5 * 2/8 - 0.5 = -0.125, so rows -1 and 0 weigh 0.125 and 0.875. Replicate reads 0
  // for both and gives 0. Mirror reads row 1, which is 200, in place of row -1 and gives 25.
  for (const auto& [border, column] :
       {std::pair{zubBorderReplicate, std::array{0, 0, 25, 75, 125, 175, 200, 200}},
        std::pair{zubBorderMirror, std::array{75, 25, 25, 75, 125, 175, 175, 125}}}) {
    Call<u8> call({zubInterpLinear, {2, 2}, {2, 8}}, border);
    call.src.generate([](Index, Index y, int) { return 200 * y; });
    ASSERT_EQ(Operation(NAMED(zubiResizeLinear_8u_C1R)).call(call.arguments), zubOk);
    EXPECT_TRUE(matches(call.dst, [column = column](Index, Index y, int) { return column[y]; }));
  }
}

TEST(Resize, OnlyTheExactHalvingIgnoresTheRoundingMode) {
  // Each result is the mean of two 2s and two 3s, which is 2.5. Halving 4 pixels puts the taps at
  // 0, 1 and 2, 3, so no tap is folded and both modes read the same pixels. Replicate still rounds
  // to the even 2, while mirror obeys the upward mode and gives 3.
  for (const auto& [border, mean] : {std::pair{zubBorderReplicate, 2}, {zubBorderMirror, 3}}) {
    Call<u16> call({zubInterpLinear, {4, 4}, {2, 2}, zubType16u}, border);
    call.src.generate([](Index x, Index, int) { return 2 + x % 2; });
    const Operation linear = {NAMED(zubiResizeLinear_16u_C1R)};
    ASSERT_EQ(withRounding(mxcsr::roundUp, [&] { return linear.call(call.arguments); }), zubOk);
    EXPECT_TRUE(matches(call.dst, [mean = mean](Index, Index, int) { return mean; }));
  }
}

TEST(Resize, AFullWeightTakesTheLowerRow) {
  Call<u8> call({zubInterpLinear, {20, 4}, {20, 2}}, zubBorderReplicate);
  // 16384 stands for one, so the upper row's share, 16384 - w, is zero and destination row 0 must
  // equal source row 1. Definition reads the same altered table, so its expectation follows the
  // change.
  call.record.header().axisY.coef16s[0] = 16384;
  expectTiles({NAMED(zubiResizeLinear_8u_C1R)}, call.record, zubBorderReplicate);
}

// Equal sizes with b = 0 make the cubic a plain copy, so the expected pixels are those of the
// source. From offset 5, 6 an 8 by 8 destination has 3 by 2 pixels left.
TEST(Resize, ClipsTilesAndWarnsOfTheirSizeOnly) {
  const Operation cubic = {NAMED(zubiResizeCubic_8u_C1R_L)};
  Call<u8> call({zubInterpCubicBC, {8, 8}, {8, 8}, zubType8u, true});
  // A size of 8 by 8 also runs past the edge from this offset, yet it gives zubOk, since the
  // warning compares the size alone with the destination. The largest sizes would overflow if the
  // offset were added to them.
  for (const auto& [size, status] : {std::pair<Roi, ZubResult>{{8, 8}, zubOk},
                                     {{9, 8}, zubWarnSizeAdjusted},
                                     {{INT64_MAX, INT64_MAX}, zubWarnSizeAdjusted}}) {
    // Exactly the size of the clipped tile, so there is no room for pixels that should have been
    // cut off.
    const TestImage<u8> corner({{3, 2}});
    Arguments arguments = call.arguments;
    arguments.src = call.src.view().from(5, 6);
    arguments.dst = corner.view();
    arguments.offset = {5, 6};
    arguments.size = size;
    EXPECT_EQ(cubic.call(arguments), status);
    EXPECT_TRUE(matches(corner, [&](Index x, Index y, int) { return call.src(5 + x, 6 + y); }));
  }
}

TEST(Resize, ReachesRowsGigabytesApart) {
  // Rows are 3 GiB apart: row 1 already lies beyond a signed 32-bit offset, and row 2 beyond an
  // unsigned one.
  constexpr Index step = Index{3} << 30;
  const SparseBuffer src(3 * step + 4);
  for (int y = 0; y < 4; ++y) std::memset(src.data() + y * step, 20 * y, 4);
  Call<u8> call({zubInterpLinear, {4, 4}, {4, 2}, zubType8u, true});
  call.arguments.src = {src.data(), step};
  ASSERT_EQ(Operation(NAMED(zubiResizeLinear_8u_C1R_L)).call(call.arguments), zubOk);
  // The rows hold 0, 20, 40 and 60. Halving averages them in pairs, which gives 10 and 50.
  EXPECT_TRUE(matches(call.dst, [](Index, Index y, int) { return 10 + 40 * y; }));
}

/// Faults are added from the last check to the first, and each must take over the status.
void expectCheckOrder(const Operation& operation, ZubInterpolation method) {
  SCOPED_TRACE(operation.name);
  // Images of f64 are used for all the types, and this is enough because no call in this function
  // is meant to get as far as writing pixels.
  Call<f64> call({method, {6, 6}, {2, 2}, operation.type, operation.large});
  const TestImage<f64> before = call.dst;
  ZubResizeSpec& spec = call.record.header();
  Arguments& x = call.arguments;
  // The field is not restored, so the earlier faults stay in place and the new status shows which
  // check comes first.
  const auto expectAfter = [&](auto& field, auto value, ZubResult status) {
    field = value;
    EXPECT_EQ(operation.call(x), status);
  };
  if (operation.type != zubType8u) expectAfter(spec.hint, zubHintFast, zubErrSpecMismatch);
  expectAfter(spec.interpolation, zubInterpSuper, zubErrSpecMismatch);
  expectAfter(spec.antialiasing, 1, zubErrMode);
  // The destination is 2 wide, so 2 is the first offset outside it. The next line puts x back to
  // 0, which leaves the negative y as the only bad offset.
  expectAfter(x.offset.x, 2, zubErrOutOfRange);
  expectAfter(x.offset, Offset(0, -1), zubErrOutOfRange);
  // An odd step cannot be a whole number of 2, 4 or 8 byte elements. For 8u it is a valid step, so
  // the earlier status remains.
  expectAfter(x.dst.step, 17, operation.type == zubType8u ? zubErrOutOfRange : zubErrStep);
  expectAfter(x.size.height, -1, zubErrSize);
  // For these operations the size is checked before the table type, so the wrong table does not
  // show and zubErrSize remains. For the others the table type comes first.
  const bool looksFurther =
      operation.type == zubType8u || (!operation.large && method != zubInterpLinear);
  expectAfter(spec.tableType, zubType16s, looksFurther ? zubErrSize : zubErrSpecMismatch);
  expectAfter(spec.id, operation.large ? resize::plainId : resize::largeId, zubErrSpecMismatch);
  // A zero width ends the call with a warning even though the height is still negative and the id
  // is wrong. Only the null buffer set next comes before it.
  expectAfter(x.size.width, 0, zubWarnNoOperation);
  expectAfter(x.buffer, nullptr, zubErrNullPtr);
  // None of the calls so far, the warning included, may have touched the destination.
  EXPECT_TRUE(matches(call.dst, before));
  if (method == zubInterpNearest) return;

  // The buffer is still null from above. A border that is accepted therefore yields zubErrNullPtr,
  // and a refused one yields zubErrBorder, which shows that the border is checked before the
  // pointers.
  const bool mirrors = !operation.large && method != zubInterpLanczos;
  for (int border : {0, 0x10, 2, 0xF6, 0x101, -15}) expectAfter(x.border, border, zubErrBorder);
  for (int border : {0xF0, 0x31}) expectAfter(x.border, border, zubErrNullPtr);
  for (int border : {3, 0xC4})
    expectAfter(x.border, border, mirrors ? zubErrNullPtr : zubErrBorder);
  // Accepted by the plain linear functions alone, not by the plain cubic ones.
  expectAfter(x.border, 0x104, mirrors && method == zubInterpLinear ? zubErrNullPtr : zubErrBorder);
}

TEST(Resize, ChecksArgumentsInOrder) {
  for (const auto& operation : nearestOperations) expectCheckOrder(operation, zubInterpNearest);
  for (const auto& operation : linearOperations) expectCheckOrder(operation, zubInterpLinear);
  for (const auto& operation : cubicOperations) expectCheckOrder(operation, zubInterpCubicBC);
  for (const auto& operation : lanczosOperations) expectCheckOrder(operation, zubInterpLanczos);
}

/// Tables of a caller's own: falling on both axes, with pairs of channels.
template <int taps>
void expectFallingTables() {
  const TestImage<u8> src({{12, 20}}, 2), dst({{3, 4}}, 2);
  // Taps run from entry + 1 - taps / 2 to entry + taps / 2. With 6 taps, row 16 reads 14 to 19 and
  // row 2 reads 0 to 5, so the entries just fit the 20 rows, and 8 and 2 just fit the 12 columns.
  // The repeated 7 asks for the same source rows twice in a row.
  const s32 rows[] = {16, 7, 7, 2}, columns[] = {8, 5, 2};
  f32 weights[4 * taps];
  // Sixteenths keep each product a multiple of 1/256 and the sums small enough for f32 to hold
  // exactly, so the order of summing cannot change the result.
  for (f32& weight : weights) weight = f32(randomInt(0, 4)) / 16;
  // Allows 32 bytes per tap, where a row of 3 pixels with 2 channels of f32 takes 24.
  const GuardedBuffer ring(taps * 32);
  // Both axes use the same weights; the columns need only the first 3 * taps of them.
  resize::owniResizeInner<u8, 2, taps, f32>(src.view(), dst.view(), {4, rows, weights, taps},
                                            {3, columns, weights, taps},
                                            Arena(ring.data(), ring.size()));
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
    f64 sum = 0;
    // One counter walks the whole window: with 4 taps, i = 6 is row 1, column 2.
    for (int i = 0; i < taps * taps; ++i) {
      const int row = i / taps, column = i % taps;
      sum += weights[y * taps + row] * weights[x * taps + column] *
             src(columns[x] + 1 - taps / 2 + column, rows[y] + 1 - taps / 2 + row, c);
    }
    return roundAndSaturate<u8>(sum);
  }));
}

TEST(Resize, TheRingFollowsFallingTables) {
  expectFallingTables<4>();
  expectFallingTables<6>();
}

}  // namespace
}  // namespace zub::test
