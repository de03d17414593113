/*
 * Tests the two-plane 4:2:0 resize, by area averaging and by Lanczos, against slow reference
 * models written out in plain arithmetic. A test builds a record through the size query and an
 * init, asks the record for a buffer size and a source offset, then resizes a tile and compares
 * both planes with the model. The order is fixed: the record must exist before its queries, and
 * the source pointers passed to a resize must already stand at the pixel that GetSrcOffset
 * returns. Where single-precision sums depend on the order of additions, the models accept a small
 * set or range of results instead of one. The remaining tests pin status codes, the precedence of
 * checks, sizes in bytes, and that rejected calls leave their output as it was.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/fp_control.hpp"
#include "support/test_image.hpp"
#include "zubip/resize_yuv.h"

namespace zub::test {
namespace {

// Sizes of source and destination in pixels. Most tests give those of luma, which may be odd;
// resizeOneTile makes them even and passes the checkers a halved set for chroma, so the model
// functions work on one plane and know nothing of the other.
struct Sizes {
  int srcW, srcH, dstW, dstH;
};

/// A record block of the reported size, set against a guard page.
struct Record {
  // `spec` points into `block`, so it is valid only while the Record lives. `init` stays alive
  // too, because FailedInitWritesNothing runs a second init with it.
  std::unique_ptr<GuardedBuffer> block, init;
  ZubResizeYUV420Spec* spec = nullptr;
  ZubResult status = zubOk;

  // `status` is that of the init, not of the size query. A refused query leaves `specSize` at 0,
  // and the init is still called, so that tests can read its error from `status`. `lobes` matters
  // only for Lanczos.
  Record(Sizes s, ZubInterpolation interpolation, uint32_t lobes = 3) {
    int specSize = 0, initSize = 0;
    // The query takes no lobe count, so records of two and of three lobes get blocks of the same
    // size.
    zubiResizeYUV420GetSize({s.srcW, s.srcH}, {s.dstW, s.dstH}, interpolation, 0, &specSize,
                            &initSize);
    block = std::make_unique<GuardedBuffer>(specSize);
    init = std::make_unique<GuardedBuffer>(initSize);
    spec = block->as<ZubResizeYUV420Spec>();
    // The super-sampling init needs no work buffer; the Lanczos one does.
    status = interpolation == zubInterpSuper
                 ? zubiResizeYUV420SuperInit({s.srcW, s.srcH}, {s.dstW, s.dstH}, spec)
                 : zubiResizeYUV420LanczosInit({s.srcW, s.srcH}, {s.dstW, s.dstH}, lobes, spec,
                                               init->data());
  }
};

TEST(ResizeYuv420, SizeQueryChecksAndSizes) {
  struct Case {
    Sizes sizes;
    int interpolation, antialiasing;
    ZubResult status;
  };
  // Lengths are rounded down to even ones. A Lanczos source of 7 becomes 6, whose chroma has 3
  // samples, fewer than the 4 taps of two lobes, while super-sampling accepts it. Super-sampling
  // refuses to enlarge, as in 8 to 10. With both an odd length and the antialiasing flag, the
  // warning about the size is the one returned.
  const Case cases[] = {
      {{9, 9, 4, 4}, zubInterpLanczos, 0, zubWarnSizeAdjusted},
      {{7, 16, 4, 4}, zubInterpLanczos, 0, zubErrSize},
      {{7, 16, 4, 4}, zubInterpSuper, 0, zubWarnSizeAdjusted},
      {{10, 10, 20, 20}, zubInterpLanczos, 0, zubOk},
      {{16, 16, 8, 8}, zubInterpLinear, 0, zubErrMode},
      {{16, 16, 8, 8}, zubInterpCubicBC, 0, zubErrMode},
      {{16, 16, 8, 8}, zubInterpCubic, 0, zubErrInterpolation},
      {{16, 16, 8, 8}, 17, 0, zubErrInterpolation},
      {{16, 16, 8, 8}, zubInterpSuper, 1, zubWarnAntialiasingIgnored},
      {{16, 16, 8, 7}, zubInterpSuper, 1, zubWarnSizeAdjusted},
      {{16, 16, 8, 8}, zubInterpLanczos, 1, zubErrMode},
      {{8, 16, 10, 8}, zubInterpSuper, 0, zubErrSize},
      {{16, 1, 8, 8}, zubInterpSuper, 0, zubErrSize},
      {{16, 16, 8, 0}, zubInterpSuper, 0, zubWarnNoOperation},
      {{0x40000000, 16, 0x40000000, 8}, zubInterpLanczos, 0, zubErrTooBig},
  };
  for (const Case& c : cases) {
    int spec = -1, init = -1;
    const Sizes s = c.sizes;
    EXPECT_EQ(
        zubiResizeYUV420GetSize({s.srcW, s.srcH}, {s.dstW, s.dstH},
                                ZubInterpolation(c.interpolation), c.antialiasing, &spec, &init),
        c.status)
        << s.srcW << "x" << s.srcH << " to " << s.dstW << "x" << s.dstH;
    // Errors are negative and warnings are not. A warning still delivers the sizes, except the one
    // for an empty destination, which leaves the output alone as an error does.
    if (c.status < 0 || c.status == zubWarnNoOperation) {
      EXPECT_EQ(spec, -1);
    }
  }
  int spec = 0, init = 0;
  // The pointers are tested before the empty destination: height 0 with valid pointers would give
  // zubWarnNoOperation.
  EXPECT_EQ(zubiResizeYUV420GetSize({16, 16}, {16, 0}, zubInterpSuper, 0, nullptr, &init),
            zubErrNullPtr);
  ASSERT_EQ(zubiResizeYUV420GetSize({16, 16}, {16, 16}, zubInterpLanczos, 0, &spec, &init), zubOk);
  // The byte counts are pinned exactly, so a change in the layout of the record or the work buffer
  // shows up here and has to be deliberate.
  EXPECT_EQ(spec, 336 + 4 * 64 + 2 * 1152 + 64);
  EXPECT_EQ(init, 64 + 4 * 64);
  // 3:2 on both axes: 2 taps for 2 positions.
  ASSERT_EQ(zubiResizeYUV420GetSize({24, 18}, {16, 12}, zubInterpSuper, 0, &spec, &init), zubOk);
  EXPECT_EQ(spec, 336 + 2 * 128 + 4 * (32 + 32 + 4 + 4) + 64);
  EXPECT_EQ(init, 64);
}

TEST(ResizeYuv420, FailedInitWritesNothing) {
  struct Case {
    Sizes sizes;
    uint32_t lobes;
    ZubResult status;
  };
  // Chroma has half the luma length and must hold all taps of a position: 10 pixels give 5 chroma
  // samples, too few for the 6 taps of three lobes. A destination length of 1 rounds down to 0 and
  // is an error for the init.
  const Case cases[] = {
      {{10, 20, 8, 8}, 3, zubErrSize},  // three lobes need 12
      {{20, 10, 8, 8}, 3, zubErrSize}, {{16, 16, 8, 8}, 1, zubErrMode},
      {{16, 16, 8, 8}, 4, zubErrMode}, {{16, 16, 1, 8}, 2, zubErrSize},
  };
  for (const Case& c : cases) {
    const Sizes s = c.sizes;
    // The block first holds a good record, so the byte comparison below proves that a failed init
    // leaves an earlier record intact, not merely that it skips an empty block.
    Record valid({16, 16, 8, 8}, zubInterpLanczos, 2);
    std::vector<u8> before(valid.block->data(), valid.block->data() + valid.block->size());
    EXPECT_EQ(zubiResizeYUV420LanczosInit({s.srcW, s.srcH}, {s.dstW, s.dstH}, c.lobes, valid.spec,
                                          valid.init->data()),
              c.status);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), valid.block->data()));
  }
  // The same 10 pixels suffice for two lobes, whose 4 taps fit in 5 chroma samples.
  Record two({10, 20, 8, 8}, zubInterpLanczos, 2);
  EXPECT_EQ(two.status, zubOk);
  // 9 rows round down to 8, which leaves exactly the 4 chroma rows that two lobes need.
  Record odd({17, 9, 32, 32}, zubInterpLanczos, 2);
  EXPECT_EQ(odd.status, zubWarnSizeAdjusted);
  // The test for enlargement looks at the lengths as given: 7 exceeds 6 and is refused, although
  // rounding would have made it 6.
  EXPECT_EQ(Record({6, 6, 7, 5}, zubInterpSuper).status, zubErrSize);
  EXPECT_EQ(Record({5, 5, 4, 4}, zubInterpSuper).status, zubWarnSizeAdjusted);
}

TEST(ResizeYuv420, TileQueries) {
  Record lanczos({640, 480, 320, 240}, zubInterpLanczos);
  ASSERT_EQ(lanczos.status, zubOk);
  ZubRoiPoint at{};
  ZubRoiSize size{};
  // The ratio is 2:1, so destination (160, 120) starts at source (320, 240).
  ASSERT_EQ(zubiResizeYUV420GetSrcOffset(lanczos.spec, {160, 120}, &at), zubOk);
  EXPECT_EQ(at.x, 320);
  EXPECT_EQ(at.y, 240);
  ASSERT_EQ(zubiResizeYUV420GetSrcRoi(lanczos.spec, {160, 120}, {160, 120}, &at, &size), zubOk);
  EXPECT_EQ(at.x, 320);
  EXPECT_EQ(at.y, 240);
  EXPECT_EQ(size.width, 320);
  EXPECT_EQ(size.height, 240);
  // The tile has an odd width and also crosses the right edge, 318 + 3 being more than 320. The
  // region returned must still start and end on even pixels, or it would split a chroma pair.
  EXPECT_EQ(zubiResizeYUV420GetSrcRoi(lanczos.spec, {318, 238}, {3, 2}, &at, &size),
            zubWarnSizeAdjusted);
  // No remainder is negative here, so a sum of 0 means that all four are 0.
  EXPECT_EQ(at.x % 2 + size.width % 2 + at.y % 2 + size.height % 2, 0);
  ZubBorderSize border{};
  ASSERT_EQ(zubiResizeYUV420GetBorderSize(lanczos.spec, &border), zubOk);
  // Only the total is tested. It equals three samples a side, the margin that
  // LanczosReadsTheMarginInMemory lays around its source.
  EXPECT_EQ(border.left + border.top + border.right + border.bottom, 12u);

  // 3:2: destination 2 starts in source pixel 3, which GetSrcOffset rounds down to 2.
  Record super({24, 18, 16, 12}, zubInterpSuper);
  ASSERT_EQ(zubiResizeYUV420GetSrcOffset(super.spec, {2, 4}, &at), zubOk);
  EXPECT_EQ(at.x, 2);
  EXPECT_EQ(at.y, 6);
  // The 20 rows exceed the whole destination of 12, hence the warning. Rows 4 to 11 remain and
  // cover source rows 6 to 17.
  ASSERT_EQ(zubiResizeYUV420GetSrcRoi(super.spec, {2, 4}, {4, 20}, &at, &size),
            zubWarnSizeAdjusted);
  EXPECT_EQ(at.x, 2);
  EXPECT_EQ(size.width, 8);  // source pixels 3 to 8, widened to 2 to 9
  EXPECT_EQ(at.y, 6);
  EXPECT_EQ(size.height, 18 - 6);
  ASSERT_EQ(zubiResizeYUV420GetBorderSize(super.spec, &border), zubOk);
  // Area averaging reads only pixels that the destination covers, so it needs no border.
  EXPECT_EQ(border.left + border.top + border.right + border.bottom, 0u);

  struct Fault {
    ZubRoiPoint offset;
    ZubRoiSize size;
    ZubResult status;
  };
  // The case with offset 1 and width 1 breaks two rules and expects zubErrSize, so the size is
  // checked before the alignment. An offset equal to the destination width is already out of
  // range.
  const Fault faults[] = {
      {{3, 2}, {4, 4}, zubErrOffsetAlign}, {{16, 0}, {4, 4}, zubErrOutOfRange},
      {{0, -2}, {4, 4}, zubErrOutOfRange}, {{1, 0}, {1, 4}, zubErrSize},
      {{14, 10}, {4, 4}, zubOk},  // clipped through the offset alone
  };
  for (const Fault& f : faults) {
    EXPECT_EQ(zubiResizeYUV420GetSrcRoi(super.spec, f.offset, f.size, &at, &size), f.status);
    // GetSrcOffset receives no tile, so an error of the size cannot come from it; the other
    // statuses must agree between the two queries.
    if (f.status != zubErrSize) {
      EXPECT_EQ(zubiResizeYUV420GetSrcOffset(super.spec, f.offset, &at), f.status);
    }
  }
  int bytes = 0;
  // A length of 17 is cut to the 16 of the destination with a warning, but 1 rounds down to
  // nothing and is an error. On the next line the null pointer wins over the empty tile.
  EXPECT_EQ(zubiResizeYUV420GetBufferSize(super.spec, {17, 12}, &bytes), zubWarnSizeAdjusted);
  EXPECT_EQ(zubiResizeYUV420GetBufferSize(super.spec, {1, 12}, &bytes), zubErrSize);
  EXPECT_EQ(zubiResizeYUV420GetBufferSize(super.spec, {0, 12}, nullptr), zubErrNullPtr);
  std::vector<u8> foreign(4096, 0);
  // Memory that no init has filled must be recognised by the queries and refused.
  const auto* none = reinterpret_cast<const ZubResizeYUV420Spec*>(foreign.data());
  EXPECT_EQ(zubiResizeYUV420GetBufferSize(none, {16, 12}, &bytes), zubErrSpecMismatch);
  EXPECT_EQ(zubiResizeYUV420GetBorderSize(none, &border), zubErrSpecMismatch);
  EXPECT_EQ(zubiResizeYUV420GetSrcOffset(none, {0, 0}, &at), zubErrSpecMismatch);
}

// The plain definition of area averaging: the mean over the covered area, weights from the exact
// overlaps, rounded to nearest. Single-precision sums may differ by one where the mean is a tie.

std::vector<std::pair<int, double>> cover(int d, int src, int dst) {
  // Multiplying before dividing keeps whole boundaries exact, so that no tap with a tiny false
  // overlap appears. For 3:2, position 1 runs from 1.5 to 3 and gives pixel 1 with weight 0.5 and
  // pixel 2 with weight 1.
  const double from = double(d) * src / dst, to = double(d + 1) * src / dst;
  std::vector<std::pair<int, double>> taps;
  // The comparison is strict: a pixel that begins exactly where the area ends has no overlap and
  // gets no tap.
  for (int k = int(from); k < to; ++k)
    taps.push_back({k, std::min<double>(k + 1, to) - std::max<double>(k, from)});
  return taps;
}

/// The weighted sum over the covered area, each source pixel weighing its overlap, in pixels.
double areaSum(const TestImage<u8>& src, Sizes s, int x, int y, int c) {
  double sum = 0;
  for (const auto& [row, wy] : cover(y, s.srcH, s.dstH))
    for (const auto& [col, wx] : cover(x, s.srcW, s.dstW)) sum += wy * wx * src(col, row, c);
  return sum;
}

// Divides the area sum by the area that one destination pixel covers, srcW / dstW times srcH /
// dstH. For 24x18 to 16x12 that is 1.5 * 1.5 = 2.25.
double meanAt(const TestImage<u8>& src, Sizes s, int x, int y, int c) {
  return areaSum(src, s, x, y, c) * s.dstW * s.dstH / (double(s.srcW) * s.srcH);
}

// Euclid's algorithm; it ends at b = 0, where a is the divisor.
int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }

/// The single-precision factor that scales an area sum into a mean, formed as each ratio has it.
float areaScale(Sizes s) {
  const int gx = gcd(s.srcW, s.dstW), gy = gcd(s.srcH, s.dstH);
  const int sx = s.srcW / gx, dx = s.dstW / gx, sy = s.srcH / gy, dy = s.dstH / gy;
  struct Folded {
    int src, dst;
    float factor;
  };
  // For these horizontal ratios the factor is rounded to single precision before the vertical
  // ratio joins it. That can differ in the last bit from the single quotient below, and one bit
  // can decide how a tie rounds.
  const Folded folded[] = {
      {5, 3, 0.6f}, {7, 3, 3.0f / 7}, {8, 3, 0.375f}, {9, 4, 4.0f / 9}, {10, 7, 0.7f}};
  // The lookup uses the horizontal ratio alone and applies only if both axes change size. With a
  // kept axis the general quotient is used, as for 10:7 across with its rows unchanged.
  if (sx != dx && sy != dy)
    for (const Folded& f : folded)
      if (f.src == sx && f.dst == dx) return float(dy) * f.factor / float(sy);
  return float(dy) * float(dx) / (float(sy) * float(sx));
}

/// Whether every overlap is a binary fraction: then the single-precision sums are exact.
bool sumsExactly(Sizes s) {
  // Overlaps are multiples of 1 / d, where d is the reduced destination length, so they are binary
  // fractions only if d is a power of two. 24 to 16 reduces to d = 2 and qualifies; 20 to 14 gives
  // d = 7 and does not.
  const auto binary = [](int src, int dst) {
    const int d = dst / gcd(src, dst);
    return (d & (d - 1)) == 0;
  };
  return binary(s.srcW, s.dstW) && binary(s.srcH, s.dstH);
}

// Chroma is one plane of half the size in both directions with its two components side by side,
// hence two channels. Odd sizes round down.
struct Frame {
  TestImage<u8> luma, chroma;
  Frame(int w, int h, Placement placement)
      : luma({{w, h}, placement}, 1), chroma({{w / 2, h / 2}, placement}, 2) {}
};

/// Resizes one tile of a random frame with `resize`, which takes the source pointers at the
/// GetSrcOffset pixel, the destination and the buffer, and checks its status. Then calls
/// expect(plane written, source plane, plane before, plane sizes, x0, y0, w, h) for both planes.
template <class Resize, class Expect>
void resizeOneTile(const Record& record, Sizes sizes, ZubRoiPoint offset, ZubRoiSize tile,
                   Placement placement, Resize resize, Expect expect) {
  // The size that the record works with after rounding. The source frame has exactly this size, so
  // the resize gets no spare row or column to lean on.
  const Sizes even{sizes.srcW & ~1, sizes.srcH & ~1, sizes.dstW & ~1, sizes.dstH & ~1};
  const Frame src(even.srcW, even.srcH, placement);
  // The tile is first cut at the destination's edge and then made even. A tile of 7x5 in the
  // middle becomes 6x4, and one of 8x6 at (12, 8) of a 16x12 destination becomes 4x4.
  const int w = std::min(tile.width, even.dstW - offset.x) & ~1;
  const int h = std::min(tile.height, even.dstH - offset.y) & ~1;
  // Luma gets one column and one row more than the tile, and the checkers compare these with
  // `before`. Chroma gets its exact size, because (w + 1) / 2 is w / 2 for an even w.
  Frame dst(w + 1, h + 1, placement);
  const Frame before(dst);
  int bytes = 0;
  // Warnings are accepted here because the tile may be odd or too large. A failed ASSERT returns
  // from this helper only; the calling test goes on with its next case.
  ASSERT_GE(zubiResizeYUV420GetBufferSize(record.spec, tile, &bytes), 0);
  GuardedBuffer buffer(bytes);
  ZubRoiPoint at{};
  ASSERT_EQ(zubiResizeYUV420GetSrcOffset(record.spec, offset, &at), zubOk);
  const u8* y = src.luma.data() + Index(at.y) * src.luma.step() + at.x;
  // A chroma row holds two bytes for two luma columns, so the byte offset of the pair at.x / 2 is
  // at.x itself. This relies on GetSrcOffset returning even coordinates; only the row is halved.
  const u8* uv = src.chroma.data() + Index(at.y / 2) * src.chroma.step() + at.x;
  const ZubResult status = resize(y, src.luma.step(), uv, src.chroma.step(), dst, buffer.data());
  // A tile that crosses the edge only because of its offset is cut without a warning; it must be
  // odd or larger than the whole destination to cause one.
  const bool adjusted =
      (tile.width | tile.height) & 1 || tile.width > even.dstW || tile.height > even.dstH;
  EXPECT_EQ(status, adjusted ? zubWarnSizeAdjusted : zubOk);
  // Luma and then chroma go through the same checker. Halving offset and size is exact, as all of
  // them are even by now.
  expect(dst.luma, src.luma, before.luma, even, offset.x, offset.y, w, h);
  expect(dst.chroma, src.chroma, before.chroma,
         {even.srcW / 2, even.srcH / 2, even.dstW / 2, even.dstH / 2}, offset.x / 2, offset.y / 2,
         w / 2, h / 2);
}

TEST(ResizeYuv420, SuperMatchesTheAreaMean) {
  struct Case {
    Sizes sizes;
    ZubRoiPoint offset;
    ZubRoiSize tile;
  };
  const Case cases[] = {
      {{24, 18, 16, 12}, {0, 0}, {16, 12}},  // 3:2 on both axes
      {{24, 18, 16, 12}, {6, 4}, {7, 5}},    // a tile in the middle, odd size
      {{20, 8, 14, 8}, {0, 0}, {14, 8}},     // 10:7 across, rows kept
      {{20, 16, 20, 8}, {0, 2}, {20, 6}},    // columns kept
      {{32, 32, 16, 16}, {2, 2}, {20, 20}},  // 2:1, clipped
      {{24, 18, 16, 12}, {12, 8}, {8, 6}},   // clipped through the offset alone, no warning
      {{36, 18, 16, 8}, {4, 2}, {8, 4}},     // 9:4
      {{42, 14, 12, 8}, {0, 0}, {12, 8}},    // 7:2 by 7:4
      {{22, 30, 14, 10}, {2, 0}, {10, 10}},  // 11:7 by 3:1
      {{21, 15, 7, 5}, {0, 0}, {7, 5}},      // odd lengths: 20x14 to 6x4
      {{16, 16, 16, 16}, {4, 4}, {8, 8}},    // a copy
      {{5, 5, 4, 4}, {0, 0}, {4, 4}},        // a copy of the even part
      {{40, 24, 32, 8}, {2, 0}, {30, 8}},    // 5:4 by 3:1, cut periods at both ends
      {{64, 16, 8, 8}, {0, 0}, {8, 8}},      // 8:1, which chroma takes through the tables
      {{36, 32, 32, 8}, {6, 2}, {20, 6}},    // 9:8 by 4:1
  };
  for (const Case& k : cases) {
    for (const Placement placement : {Placement{}, Placement{true, false, true, Edge::front}}) {
      Record record(k.sizes, zubInterpSuper);
      ASSERT_GE(record.status, 0);
      // Called once a plane with that plane's own sizes, and with the tile's place in the whole
      // destination, so a tile must equal the same part of a full resize.
      const auto check = [&](const TestImage<u8>& out, const TestImage<u8>& in,
                             const TestImage<u8>& old, Sizes s, int x0, int y0, int tw, int th) {
        // Where the sums are exact, so is the result: the sum times the scale, rounded to even.
        // Elsewhere the order of the additions may move a tie by one.
        const bool exact = sumsExactly(s);
        const float scale = areaScale(s);
        EXPECT_TRUE(matches(out,
                            [&](Index x, Index yy, int c) -> long double {
                              // Outside the tile the pixel must still have its value from before
                              // the call.
                              if (x >= tw || yy >= th) return old(x, yy, c);
                              const int dx = x0 + int(x), dy = y0 + int(yy);
                              if (exact) {
                                // The sum loses nothing when narrowed, because its weights are
                                // binary fractions and the samples are bytes. The product with the
                                // scale is then rounded once, in single precision.
                                const float sum = float(areaSum(in, s, dx, dy, c));
                                return std::clamp(std::nearbyint(sum * scale), 0.0f, 255.0f);
                              }
                              const double mean = meanAt(in, s, dx, dy, c);
                              const u8 got = out(x, yy, c);
                              // A result within half a unit of the mean, plus a small allowance,
                              // is returned as its own expectation and so passes. Otherwise the
                              // rounded mean is returned, which makes the comparison fail and
                              // report a useful value.
                              return std::abs(got - mean) <= 0.5 + 1e-4 ? got
                                                                        : std::nearbyint(mean);
                            }))
            << k.sizes.srcW << "x" << k.sizes.srcH << " to " << k.sizes.dstW << "x" << k.sizes.dstH;
      };
      resizeOneTile(
          record, k.sizes, k.offset, k.tile, placement,
          [&](const u8* y, int yStep, const u8* uv, int uvStep, Frame& dst, u8* buffer) {
            return zubiResizeYUV420Super_8u_P2R(
                y, yStep, uv, uvStep, dst.luma.data(), dst.luma.step(), dst.chroma.data(),
                dst.chroma.step(), k.offset, k.tile, record.spec, buffer);
          },
          check);
    }
  }
}

TEST(ResizeYuv420, SuperRoundsInTheCallersMode) {
  // One sample of 1 among zeros: a quarter (2:1) or four ninths (3:2) of it, which rounds to 0,
  // or up to 1 where the caller rounds up, also where the sums are formed in integers.
  for (const Sizes s : {Sizes{16, 8, 8, 4}, Sizes{24, 12, 16, 8}}) {
    Record record(s, zubInterpSuper);
    ASSERT_EQ(record.status, zubOk);
    Frame src(s.srcW, s.srcH, {});
    // The 1 lies in the first pixel of luma and, below, in both components of the first chroma
    // pair, so both planes have the same expectation.
    src.luma.generate([](Index x, Index y, int) { return x == 0 && y == 0; });
    src.chroma.generate([](Index x, Index y, int) { return x == 0 && y == 0; });
    int bytes = 0;
    ASSERT_EQ(zubiResizeYUV420GetBufferSize(record.spec, {s.dstW, s.dstH}, &bytes), zubOk);
    GuardedBuffer buffer(bytes);
    for (const u32 mode : {mxcsr::roundNearest, mxcsr::roundUp}) {
      Frame dst(s.dstW, s.dstH, {});
      // The rounding mode is set only around the call, so the comparisons run in the usual one.
      ASSERT_EQ(withRounding(mode,
                             [&] {
                               return zubiResizeYUV420Super_8u_P2R(
                                   src.luma.data(), src.luma.step(), src.chroma.data(),
                                   src.chroma.step(), dst.luma.data(), dst.luma.step(),
                                   dst.chroma.data(), dst.chroma.step(), {0, 0}, {s.dstW, s.dstH},
                                   record.spec, buffer.data());
                             }),
                zubOk);
      const int expected = mode == mxcsr::roundUp;
      // x + y is 0 for the first pixel alone. The others average only zeros, and an exact 0 stays
      // 0 even when rounding up.
      EXPECT_TRUE(
          matches(dst.luma, [&](Index x, Index y, int) { return x + y == 0 ? expected : 0; }))
          << s.srcW << " to " << s.dstW << ", mode " << mode;
      EXPECT_TRUE(
          matches(dst.chroma, [&](Index x, Index y, int) { return x + y == 0 ? expected : 0; }))
          << s.srcW << " to " << s.dstW << ", mode " << mode;
    }
  }
}

TEST(ResizeYuv420, SuperThirdsDependOnTheirPeriod) {
  // 4:3 across and 2:1 down, scale 3 / 8. Phase 0 is a0 + a1 / 3 with a0 = 0 and a1 = 12: the
  // fixed third, one unit in the last place below the table's, gives 1.4999999 and so 1 in a
  // whole period; a period that the tile cuts takes the table's third, 1.5 and so 2.
  Record record({16, 8, 12, 4}, zubInterpSuper);
  ASSERT_EQ(record.status, zubOk);
  Frame src(16, 8, {});
  // Two source rows of 6 add up to the 12 of a1. The third of it, 4, times 3 / 8 is the tie 1.5,
  // which rounds to the even 2, whereas a value just below it rounds to 1.
  src.luma.generate([](Index x, Index, int) { return x == 1 ? 6 : 0; });
  src.chroma.generate([](Index x, Index, int) { return x == 1 ? 6 : 0; });
  int bytes = 0;
  ASSERT_EQ(zubiResizeYUV420GetBufferSize(record.spec, {12, 4}, &bytes), zubOk);
  GuardedBuffer buffer(bytes);
  // One record and one buffer, sized for the full destination, serve both tiles; only the tile
  // width differs between the runs.
  const auto resize = [&](ZubRoiSize tile) {
    Frame dst(tile.width, tile.height, {});
    EXPECT_EQ(zubiResizeYUV420Super_8u_P2R(src.luma.data(), src.luma.step(), src.chroma.data(),
                                           src.chroma.step(), dst.luma.data(), dst.luma.step(),
                                           dst.chroma.data(), dst.chroma.step(), {0, 0}, tile,
                                           record.spec, buffer.data()),
              zubOk);
    return dst;
  };
  // A 4:3 period yields 3 destination pixels. The tile of 12 holds whole periods in luma and, with
  // 6 pairs, in chroma; the tile of 2 cuts the first period in both planes.
  const Frame whole = resize({12, 4}), cut = resize({2, 4});
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(whole.chroma(0, 0, c), 1);
    EXPECT_EQ(cut.chroma(0, 0, c), 2);
  }
  EXPECT_EQ(whole.luma(0, 0, 0), 1);
  EXPECT_EQ(cut.luma(0, 0, 0), 2);
}

}  // namespace
}  // namespace zub::test

namespace zub::test {
namespace {

/// The kernel sampled as the weights read it: every 1/100 for three lobes, 1/200 for two.
struct SampledKernel {
  // `table` holds lobes * perPixel samples and two closing zeros. The second is needed if a
  // distance just below `lobes` is rounded up to the end when scaled: the interpolation then reads
  // one entry further.
  int lobes, perPixel;
  std::vector<float> table;

  explicit SampledKernel(int lobes) : lobes(lobes), perPixel(lobes == 3 ? 100 : 200) {
    table.assign(lobes * perPixel + 2, 0.0f);
    table[0] = 1;
    // Starts at 1 because the formula divides by the squared distance; the value at 0 is set to 1
    // above.
    for (int j = 1; j < lobes * perPixel; ++j) {
      if (j % perPixel == 0) continue;  // the kernel is 0 at whole distances
      // Distances are in units of pi: the value is lobes * sin(a) * sin(a / lobes) / a², the
      // Lanczos window applied to the sinc function.
      const double a = 3.14159265358979323846 * j / perPixel;
      table[j] = float(lobes * std::sin(a) * std::sin(a / lobes) / (a * a));
    }
  }

  /// The weights of the 2 * lobes taps around a fraction, interpolated in the table and divided
  /// by their sum, in single precision.
  std::vector<float> weights(float fraction) const {
    std::vector<float> w;
    // `t` is the signed distance from the position to a tap, starting at the leftmost. Three lobes
    // and a fraction of 0.25 give -2.25, -1.25, -0.25, 0.75, 1.75 and 2.75.
    float t = float(1 - lobes) - fraction, sum = 0;
    for (int k = 0; k < 2 * lobes; ++k, t = t + 1.0f) {
      float value = 0;
      // With a fraction of 0 the last tap lies exactly `lobes` away, where the kernel has ended,
      // so it weighs 0.
      if (std::abs(t) < float(lobes)) {
        const float u = float(perPixel) * std::abs(t);
        const int j = int(u);
        // Linear interpolation between neighbouring samples: for three lobes a distance of 0.255
        // gives u = 25.5, halfway between entries 25 and 26.
        value = (u - float(j)) * (table[j + 1] - table[j]) + table[j];
      }
      w.push_back(value);
      sum = sum + value;
    }
    // The interpolated values do not add up to exactly 1; without this division a flat area would
    // change its brightness.
    for (float& value : w) value = value / sum;
    return w;
  }
};

/// The taps of destination position d of an axis: clamped source indices and their weights.
struct AxisTaps {
  std::vector<int> index;
  std::vector<float> weight;
};

// Always takes 2 * lobes taps, whatever the ratio: the kernel is not widened for a reduction.
AxisTaps lanczosTaps(const SampledKernel& kernel, int d, int from, int to) {
  const int g = gcd(from, to);
  // Maps pixel centres onto pixel centres. For 24 to 16, position 0 falls on 0.25. For 16 to 40 it
  // falls on -0.3, which is why the next line needs floor: the centre is -1 and the fraction 0.7,
  // where truncation would give 0.
  const double x = (d + 0.5) * (double(from / g) / double(to / g)) - 0.5;
  const int centre = int(std::floor(x));
  AxisTaps taps{{}, kernel.weights(float(x - centre))};
  for (int k = 0; k < 2 * kernel.lobes; ++k)
    taps.index.push_back(std::clamp(centre - kernel.lobes + 1 + k, 0, from - 1));
  return taps;
}

/// The values that a sample may take: the row passes' sums, in their grouping for one byte or two
/// a sample (and that of the last few columns of a one-byte row), and the edge strips' sums.
std::vector<u8> lanczosValues(const SampledKernel& kernel, const TestImage<u8>& src,
                              const AxisTaps& rows, const AxisTaps& cols, int c) {
  const bool six = kernel.lobes == 3, pairs = src.channels() == 2;
  const auto product = [&](int m, int k) {
    return cols.weight[k] * float(src(cols.index[k], rows.index[m], c));
  };
  // Single-precision addition is not associative, so each grouping can end on a different side of
  // a half. Grouping 2 is that of the edge strips. For two channels groupings 0 and 1 give the
  // same sum.
  const auto across = [&](int m, int grouping) {
    const auto p = [&](int k) { return product(m, k); };
    // The conditional also keeps taps 4 and 5 from being read when there are only four, since the
    // vectors then end at index 3.
    if (grouping == 2 || (grouping == 0 && !six && !pairs))
      return (p(0) + p(1)) + (p(2) + p(3)) + (six ? p(4) + p(5) : 0.0f);
    if (pairs)
      return six ? ((p(0) + p(2)) + p(4)) + ((p(1) + p(3)) + p(5)) : (p(0) + p(2)) + (p(1) + p(3));
    if (grouping == 0) return ((p(0) + p(4)) + (p(1) + p(5))) + (p(2) + p(3));
    return six ? ((p(0) + p(4)) + p(2)) + ((p(1) + p(5)) + p(3)) : (p(0) + p(2)) + (p(1) + p(3));
  };
  std::vector<u8> values;
  for (int grouping = 0; grouping < 3; ++grouping) {
    const auto v = [&](int m) { return rows.weight[m] * across(m, grouping); };
    float sum = 0;
    // The row sums are combined in an order of their own as well, which belongs to the same
    // grouping as the horizontal one.
    if (grouping < 2)
      sum = six ? (v(4) + v(5)) + ((v(2) + v(3)) + (v(0) + v(1))) : (v(0) + v(1)) + (v(2) + v(3));
    else
      sum = six ? ((v(0) + v(1)) + (v(2) + v(3))) + (v(4) + v(5)) : (v(0) + v(2)) + (v(1) + v(3));
    // The kernel has negative weights, so a sum can go below 0 or above 255 beside a sharp edge;
    // both ends have to be limited before the conversion to a byte.
    values.push_back(u8(std::clamp(std::nearbyint(std::min(sum, 255.0f)), 0.0f, 255.0f)));
  }
  return values;
}

TEST(ResizeYuv420, LanczosMatchesTheKernel) {
  struct Case {
    Sizes sizes;
    uint32_t lobes;
    ZubRoiPoint offset;
    ZubRoiSize tile;
  };
  // Some sources are as small as the taps allow: 17x13 is used as 16x12, whose 6 chroma rows just
  // hold six taps, and 8x8 leaves the 4 chroma samples that two lobes need.
  const Case cases[] = {
      {{24, 18, 16, 12}, 3, {0, 0}, {16, 12}},
      {{24, 18, 16, 12}, 2, {6, 4}, {7, 5}},
      {{16, 16, 40, 28}, 3, {0, 0}, {40, 28}},
      {{16, 16, 40, 28}, 2, {10, 6}, {40, 8}},
      {{20, 20, 20, 20}, 3, {0, 0}, {20, 20}},
      {{17, 13, 9, 7}, 3, {0, 0}, {9, 7}},
      {{8, 8, 64, 10}, 2, {2, 2}, {60, 8}},
      {{24, 18, 16, 12}, 2, {12, 8}, {8, 6}},
      {{256, 192, 176, 132}, 2, {0, 0}, {176, 132}},
      {{256, 192, 176, 132}, 3, {0, 0}, {176, 132}},
      {{16, 16, 2, 2}, 3, {0, 0}, {2, 2}},  // one chroma sample, no edge
      {{1024, 768, 704, 528}, 3, {0, 0}, {704, 528}},
  };
  for (const Case& k : cases) {
    for (const Placement placement : {Placement{}, Placement{true, false, true, Edge::front}}) {
      Record record(k.sizes, zubInterpLanczos, k.lobes);
      ASSERT_GE(record.status, 0);
      const SampledKernel kernel(int(k.lobes));
      const auto check = [&](const TestImage<u8>& out, const TestImage<u8>& in,
                             const TestImage<u8>& old, Sizes s, int x0, int y0, int tw, int th) {
        // The taps depend only on the row or the column, so they are computed once for the tile.
        // Adding x0 and y0 makes them those of the whole destination.
        std::vector<AxisTaps> rows, cols;
        for (int i = 0; i < th; ++i) rows.push_back(lanczosTaps(kernel, y0 + i, s.srcH, s.dstH));
        for (int i = 0; i < tw; ++i) cols.push_back(lanczosTaps(kernel, x0 + i, s.srcW, s.dstW));
        EXPECT_TRUE(matches(out,
                            [&](Index x, Index yy, int c) -> long double {
                              if (x >= tw || yy >= th) return old(x, yy, c);
                              const std::vector<u8> values =
                                  lanczosValues(kernel, in, rows[yy], cols[x], c);
                              const u8 got = out(x, yy, c);
                              // A result that one of the groupings can produce passes as its own
                              // expectation; if none can, the first value is returned and the
                              // comparison fails with it.
                              return std::ranges::find(values, got) != values.end() ? got
                                                                                    : values[0];
                            }))
            << k.sizes.srcW << "x" << k.sizes.srcH << " to " << k.sizes.dstW << "x" << k.sizes.dstH
            << ", " << k.lobes << " lobes";
      };
      resizeOneTile(
          record, k.sizes, k.offset, k.tile, placement,
          [&](const u8* y, int yStep, const u8* uv, int uvStep, Frame& dst, u8* buffer) {
            return zubiResizeYUV420Lanczos_8u_P2R(y, yStep, uv, uvStep, dst.luma.data(),
                                                  dst.luma.step(), dst.chroma.data(),
                                                  dst.chroma.step(), k.offset, k.tile,
                                                  zubBorderReplicate, nullptr, record.spec, buffer);
          },
          check);
    }
  }
}

TEST(ResizeYuv420, LanczosReadsTheMarginInMemory) {
  // A source framed by 3 replicated samples gives with the border in memory what replicate gives.
  const Sizes s{16, 12, 22, 18};
  Record record(s, zubInterpLanczos, 3);
  const Frame src(16, 12, {});
  const int margin = 3;
  // The luma frame is 28x24 with a margin of 6, and chroma is 14x12 with a margin of 3, enough for
  // the taps that reach outside the image in either plane.
  Frame framed(16 + 4 * margin, 12 + 4 * margin, {});  // chroma gets half the luma margin
  for (int y = 0; y < 12 + 4 * margin; ++y)
    for (int x = 0; x < 16 + 4 * margin; ++x)
      framed.luma.view().row(y)[x] =
          src.luma(std::clamp(x - 2 * margin, 0, 15), std::clamp(y - 2 * margin, 0, 11), 0);
  for (int y = 0; y < 6 + 2 * margin; ++y)
    for (int x = 0; x < 8 + 2 * margin; ++x)
      for (int c = 0; c < 2; ++c)
        framed.chroma.view().row(y)[2 * x + c] =
            src.chroma(std::clamp(x - margin, 0, 7), std::clamp(y - margin, 0, 5), c);
  Frame inMemory(22, 18, {}), replicated(22, 18, {});
  int bytes = 0;
  zubiResizeYUV420GetBufferSize(record.spec, {22, 18}, &bytes);
  GuardedBuffer buffer(bytes);
  // The run to compare with: the bare source, whose edges the resize has to extend itself.
  ASSERT_EQ(zubiResizeYUV420Lanczos_8u_P2R(src.luma.data(), src.luma.step(), src.chroma.data(),
                                           src.chroma.step(), replicated.luma.data(),
                                           replicated.luma.step(), replicated.chroma.data(),
                                           replicated.chroma.step(), {0, 0}, {22, 18},
                                           zubBorderReplicate, nullptr, record.spec, buffer.data()),
            zubOk);
  // The pointers stand at the first sample of the image inside its frame, not at the start of the
  // memory. In chroma that is 3 rows down and 3 pairs, thus 6 bytes, to the right.
  ASSERT_EQ(
      zubiResizeYUV420Lanczos_8u_P2R(
          framed.luma.view().row(2 * margin) + 2 * margin, framed.luma.step(),
          framed.chroma.view().row(margin) + 2 * margin, framed.chroma.step(), inMemory.luma.data(),
          inMemory.luma.step(), inMemory.chroma.data(), inMemory.chroma.step(), {0, 0}, {22, 18},
          ZubBorderType(0xF0), nullptr, record.spec, buffer.data()),
      zubOk);
  EXPECT_TRUE(
      matches(inMemory.luma, [&](Index x, Index y, int c) { return replicated.luma(x, y, c); }));
  EXPECT_TRUE(matches(inMemory.chroma,
                      [&](Index x, Index y, int c) { return replicated.chroma(x, y, c); }));
}

TEST(ResizeYuv420, ResizesRejectBeforeWriting) {
  Record super({24, 18, 16, 12}, zubInterpSuper);
  Record lanczos({24, 18, 16, 12}, zubInterpLanczos);
  Frame src(24, 18, {}), dst(16, 12, {});
  const Frame before(dst);
  int superBytes = 0, lanczosBytes = 0;
  zubiResizeYUV420GetBufferSize(super.spec, {16, 12}, &superBytes);
  zubiResizeYUV420GetBufferSize(lanczos.spec, {16, 12}, &lanczosBytes);
  // One buffer serves both methods, so it takes the larger of the two sizes.
  GuardedBuffer buffer(std::max(superBytes, lanczosBytes));
  struct Fault {
    bool byLanczos;
    ZubRoiPoint offset;
    ZubRoiSize tile;
    int border;
    bool otherRecord, nullBuffer;
    ZubResult status;
  };
  // Several cases fix the precedence: an empty tile returns zubWarnNoOperation even with a null
  // buffer. Border values are held as int, so that combinations such as 0xF1 and 0x1F0 can be
  // tried; they must be refused as a whole, not read for some of their bits.
  const Fault faults[] = {
      {false, {0, 0}, {0, 8}, 1, false, true, zubWarnNoOperation},
      {false, {0, 0}, {1, 8}, 1, false, false, zubErrSize},
      {false, {0, 0}, {4, 4}, 1, false, true, zubErrNullPtr},
      {false, {0, 0}, {4, 4}, 1, true, false, zubErrSpecMismatch},
      {false, {-2, 0}, {4, 4}, 1, false, false, zubErrOutOfRange},
      {false, {16, 0}, {4, 4}, 1, false, false, zubErrOutOfRange},
      {false, {1, 0}, {4, 4}, 1, false, false, zubErrOffsetAlign},
      {false, {0, 3}, {4, 4}, 1, false, false, zubErrOffsetAlign},
      {true, {0, 0}, {0, 8}, 1, false, true, zubWarnNoOperation},
      {true, {0, 0}, {8, 1}, 1, false, false, zubErrSize},
      {true, {0, 0}, {4, 4}, 1, false, true, zubErrNullPtr},
      {true, {0, 0}, {4, 4}, 1, true, false, zubErrSpecMismatch},
      {true, {-2, 0}, {4, 4}, 1, false, false, zubErrOutOfRange},
      {true, {0, 12}, {4, 4}, 1, false, false, zubErrOutOfRange},
      {true, {1, 0}, {4, 4}, 1, false, false, zubErrOffsetAlign},
      {true, {0, 0}, {4, 4}, 0, false, false, zubErrBorder},
      {true, {0, 0}, {4, 4}, 3, false, false, zubErrBorder},
      {true, {0, 0}, {4, 4}, 0xF1, false, false, zubErrBorder},
      {true, {0, 0}, {4, 4}, 0x1F0, false, false, zubErrBorder},
  };
  for (const Fault& f : faults) {
    u8* const work = f.nullBuffer ? nullptr : buffer.data();
    // Selects the method's own record, or the other method's if `otherRecord` is set: a
    // super-sampling call with `otherRecord` receives the Lanczos record and must report a
    // mismatch.
    const bool lanczosRecord = f.byLanczos != f.otherRecord;
    const ZubResizeYUV420Spec* const spec = lanczosRecord ? lanczos.spec : super.spec;
    const ZubResult status =
        f.byLanczos
            ? zubiResizeYUV420Lanczos_8u_P2R(src.luma.data(), src.luma.step(), src.chroma.data(),
                                             src.chroma.step(), dst.luma.data(), dst.luma.step(),
                                             dst.chroma.data(), dst.chroma.step(), f.offset, f.tile,
                                             ZubBorderType(f.border), nullptr, spec, work)
            : zubiResizeYUV420Super_8u_P2R(src.luma.data(), src.luma.step(), src.chroma.data(),
                                           src.chroma.step(), dst.luma.data(), dst.luma.step(),
                                           dst.chroma.data(), dst.chroma.step(), f.offset, f.tile,
                                           spec, work);
    EXPECT_EQ(status, f.status) << (f.byLanczos ? "Lanczos" : "super-sampling") << " case "
                                << (&f - faults);
    // Both planes are compared after each call, since a check made too late could already have let
    // one of them be written.
    EXPECT_TRUE(matches(dst.luma, [&](Index x, Index y, int c) { return before.luma(x, y, c); }));
    EXPECT_TRUE(
        matches(dst.chroma, [&](Index x, Index y, int c) { return before.chroma(x, y, c); }));
  }
}

}  // namespace
}  // namespace zub::test
