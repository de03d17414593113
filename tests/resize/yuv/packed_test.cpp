/*
 * Checks the resize of packed 4:2:2 images, whose pixels hold a luma byte and a chroma byte,
 * against slow per-pixel definitions. Record asks for the block size, allocates it and runs the
 * matching init; a test then asks for the tile's buffer size and source offset, resizes, and
 * compares the whole destination, so that a stray write shows as well as a wrong value. nearestAt
 * and linearAt define the results with replicated edges, inMemoryAt those with a margin in memory.
 * Later tests pin known bytes, table contents, sizes and the order of argument checks.
 */
#include <cmath>
#include <vector>

#include "resize/yuv/record422.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

struct Sizes {
  int srcW, srcH, dstW, dstH;
};

/// A record block of the reported size, set against a guard page.
struct Record {
  std::unique_ptr<GuardedBuffer> block;
  ZubResizeYUV422Spec* spec = nullptr;
  ZubResult status = zubOk;

  // The size query has to come first, because the block is allocated at exactly the size it
  // reports and a write past that meets the guard. The spec points into the block, so it is valid
  // only as long as the Record lives.
  Record(Sizes s, ZubInterpolation interpolation) {
    int specSize = 0, initSize = 0;
    zubiResizeYUV422GetSize({s.srcW, s.srcH}, {s.dstW, s.dstH}, interpolation, 0, &specSize,
                            &initSize);
    block = std::make_unique<GuardedBuffer>(specSize);
    spec = block->as<ZubResizeYUV422Spec>();
    status = interpolation == zubInterpNearest
                 ? zubiResizeYUV422NearestInit({s.srcW, s.srcH}, {s.dstW, s.dstH}, spec)
                 : zubiResizeYUV422LinearInit({s.srcW, s.srcH}, {s.dstW, s.dstH}, spec);
  }
  const yuv::Yuv422Record& record() const { return *yuv::recordAt(spec); }
};

// Sized for the given tile and not for the whole destination, so a tile that uses more work memory
// than it reported is caught.
std::unique_ptr<GuardedBuffer> bufferFor(const ZubResizeYUV422Spec* spec, ZubRoiSize tile) {
  int size = 0;
  zubiResizeYUV422GetBufSize(spec, tile, &size);
  return std::make_unique<GuardedBuffer>(size);
}

// The plain definitions. Pixel x of a row is bytes 2x (luma) and 2x + 1 (U for even x, V for odd).

int nearestCell(int i, double src, double dst) { return int((i + 0.5) * (src / dst) - 1e-10); }

u8 nearestAt(const TestImage<u8>& src, Sizes s, int x, int y, int c) {
  // The small subtraction sends an exact integer to the cell below: from 8 to 4, index 0 lands on
  // 1.0 and takes cell 0, so the cells are 0, 2, 4 and 6.
  const int row = int((y + 0.5) * s.srcH * (1.0 / s.dstH) - 1e-10);
  if (c == 0) return src(nearestCell(x, s.srcW, s.dstW), row, 0);
  // Pairs scale by the ratio of the full widths. An odd source width ends in a half pair without a
  // V, so the last whole pair is the limit: from 7 to 12, pair 5 lands on cell 3 and is brought
  // back to 2.
  const int pair = std::min(nearestCell(x / 2, s.srcW, s.dstW), s.srcW / 2 - 1);
  return src(2 * pair + (x & 1), row, 1);
}

float lerp(float a, float b, float f) { return (b - a) * f + a; }

double position(int i, double src, double dst) { return (i + 0.5) * (src / dst) - 0.5; }

/// Linear with replicated edges: luma between columns, chroma between whole pairs, then between
/// rows. A luma column inside the image whose pair reaches past it blends as the edge path does.
u8 linearAt(const TestImage<u8>& src, Sizes s, int x, int y, int c) {
  // Rows multiply by a reciprocal where position() divides. The two can differ in the last bit,
  // which is enough to tip a value near a half, so the grouping must stay as it is.
  const double py = (y + 0.5) * (s.srcH * (1.0 / s.dstH)) - 0.5;
  const int row = int(std::floor(py));
  const float fy = float(py - row);
  const int lastRow = s.srcH - 1, lastColumn = s.srcW - 1, lastPair = s.srcW / 2 - 1;
  const int r0 = std::clamp(row, 0, lastRow), r1 = std::clamp(row + 1, 0, lastRow);
  const double px = position(c == 0 ? x : x / 2, s.srcW, s.dstW);
  const int k = int(std::floor(px));
  const float fx = float(px - k);
  float value;
  if (c == 0) {
    const int k0 = std::clamp(k, 0, lastColumn), k1 = std::clamp(k + 1, 0, lastColumn);
    const float a0 = src(k0, r0, 0), b0 = src(k1, r0, 0), a1 = src(k0, r1, 0), b1 = src(k1, r1, 0);
    const bool middleRow = py >= 0 && py < lastRow;
    const bool inside = px >= 0 && k + 1 <= lastColumn;
    // Counts the columns that need a replicated neighbour, the left ones in the first half of the
    // row and the right ones in the second. From 4 to 8 the positions run from -0.25 to 3.25 in
    // steps of 0.5, so one column counts on either side.
    int rightCount = 0, leftCount = 0;
    for (int j = 0; j < s.dstW; ++j) {
      const double p = position(j, s.srcW, s.dstW);
      if (j < s.dstW / 2)
        leftCount += p < 0;
      else
        rightCount += p >= lastColumn;
    }
    // The band is twice as wide as the counts, so it also holds columns with both neighbours in
    // the image: from 4 to 8, columns 1 and 6 at positions 0.25 and 2.75.
    const bool edgeBand = x < 2 * leftCount || x >= s.dstW - 2 * rightCount;
    if (middleRow && inside && edgeBand) {
      // Algebraically this equals the nested lerp below, but the float operations round in another
      // order, and the final byte can differ when the value is close to a half.
      const float u = (b0 - a0) * fx + a0;
      value = ((a1 - u) + (b1 - a1) * fx) * fy + u;
    } else {
      value = lerp(lerp(a0, b0, fx), lerp(a1, b1, fx), fy);
    }
  } else {
    // The clamp works on whole pairs and the parity is added afterwards, so U blends only with U
    // and V only with V.
    const int p0 = std::clamp(k, 0, lastPair), p1 = std::clamp(k + 1, 0, lastPair);
    const int odd = x & 1;
    value = lerp(lerp(src(2 * p0 + odd, r0, 1), src(2 * p1 + odd, r0, 1), fx),
                 lerp(src(2 * p0 + odd, r1, 1), src(2 * p1 + odd, r1, 1), fx), fy);
  }
  // In the default rounding mode nearbyint takes ties to the even number, so 212.5 gives 212 and
  // 237.5 gives 238.
  return u8(std::clamp(std::nearbyint(value), 0.0f, 255.0f));
}

using Definition = u8 (*)(const TestImage<u8>&, Sizes, int, int, int);

/// Resizes the whole destination, or one tile of it, and compares it with the definition; the
/// columns and rows outside the tile, and the odd last column, keep their bytes.
void checkResize(ZubInterpolation interpolation, Sizes s, ZubRoiPoint offset, ZubRoiSize tile,
                 Placement placement) {
  SCOPED_TRACE(testing::Message() << s.srcW << "x" << s.srcH << " to " << s.dstW << "x" << s.dstH
                                  << " tile " << offset.x << "," << offset.y << " " << tile.width
                                  << "x" << tile.height);
  const Record record(s, interpolation);
  const TestImage<u8> src({{s.srcW, s.srcH}, placement}, 2);
  TestImage<u8> dst({{s.dstW, s.dstH}, placement}, 2);
  // Copied before the call, since these are the bytes that must survive outside the written part.
  const TestImage<u8> before(dst);
  const auto buffer = bufferFor(record.spec, tile);
  ZubRoiPoint srcOffset{};
  // The resize takes a source pointer that is already moved to the tile, while the offset argument
  // still tells it where the tile lies in the destination.
  ASSERT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, offset, &srcOffset), zubOk);
  const u8* const pSrc = src.address(srcOffset.x, srcOffset.y);
  u8* const pDst = dst.address(offset.x, offset.y);
  const ZubResult status =
      interpolation == zubInterpNearest
          ? zubiResizeYUV422Nearest_8u_C2R(pSrc, src.step(), pDst, dst.step(), offset, tile,
                                           record.spec, buffer->data())
          : zubiResizeYUV422Linear_8u_C2R(pSrc, src.step(), pDst, dst.step(), offset, tile,
                                          zubBorderReplicate, nullptr, record.spec, buffer->data());
  // The tile is compared with the whole destination, without its offset. The 6x6 tile at (20, 12)
  // of a 22x13 image runs over the edge, yet is clipped without a warning.
  const bool adjusted = (tile.width & 1) || tile.width > s.dstW || tile.height > s.dstH;
  EXPECT_EQ(status, adjusted ? zubWarnSizeAdjusted : zubOk);
  // Columns are written in pairs counted from the offset: a width of 7 at x = 4 ends at 11, so
  // columns 4 to 9 are written and column 10 keeps its bytes.
  const int right = std::min(s.dstW, offset.x + tile.width),
            written = offset.x + (right - offset.x) / 2 * 2;
  const int bottom = std::min(s.dstH, offset.y + tile.height);
  const Definition definition = interpolation == zubInterpNearest ? nearestAt : linearAt;
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
    const bool inside = x >= offset.x && x < written && y >= offset.y && y < bottom;
    return inside ? definition(src, s, int(x), int(y), c) : before(x, y, c);
  }));
}

// Linear needs a source of at least 4 by 2, so none of these is smaller. Equal sizes, odd widths
// and both directions of scaling are included.
const std::vector<Sizes> sizeCases = {
    {4, 2, 8, 4},   {8, 8, 4, 4},    {16, 9, 16, 9}, {1920 / 20, 54, 64, 36},
    {7, 5, 12, 11}, {9, 3, 5, 7},    {6, 4, 6, 4},   {33, 17, 22, 13},
    {4, 2, 2, 1},   {64, 3, 130, 8}, {5, 5, 5, 5},   {40, 20, 7, 3},
};

const std::vector<Placement> placements = {{}, {true, false, true, Edge::front}};

TEST(ResizeYUV422, MatchesTheDefinitionOnWholeFrames) {
  for (const ZubInterpolation method : {zubInterpNearest, zubInterpLinear}) {
    for (const Sizes& s : sizeCases) {
      for (const Placement& placement : placements)
        checkResize(method, s, {0, 0}, {s.dstW, s.dstH}, placement);
    }
  }
}

TEST(ResizeYUV422, TilesWriteOnlyTheirPart) {
  const Sizes s{33, 17, 22, 13};
  // Besides plain tiles there are an odd width, tiles clipped by their offset, one too wide, one
  // too high and a single last row. The x offsets are even, as a tile must start on a pair.
  const struct {
    ZubRoiPoint offset;
    ZubRoiSize size;
  } tiles[] = {{{0, 0}, {6, 4}},   {{4, 3}, {7, 5}},    {{20, 12}, {6, 6}},
               {{10, 0}, {40, 2}}, {{2, 5}, {2, 1000}}, {{0, 12}, {22, 1}}};
  for (const ZubInterpolation method : {zubInterpNearest, zubInterpLinear}) {
    for (const auto& t : tiles) checkResize(method, s, t.offset, t.size, {});
  }
}

/// Linear with the pixels around the image in memory, which `framed` holds with the image at
/// (2, 1): no tap is clamped, but that of the half pair at the end of an odd row, whose V would
/// lie beyond it, takes the last whole pair.
u8 inMemoryAt(const TestImage<u8>& framed, Sizes s, int x, int y, int c) {
  const double py = (y + 0.5) * (s.srcH * (1.0 / s.dstH)) - 0.5;
  const int row = int(std::floor(py));
  const float fy = float(py - row);
  const double px = position(c == 0 ? x : x / 2, s.srcW, s.dstW);
  const int k = int(std::floor(px));
  const float fx = float(px - k);
  auto at = [&](int column, int r, int channel) {
    return float(framed(column + 2, r + 1, channel));
  };
  int a = k, b = k + 1, channel = 0;
  if (c != 0) {
    channel = 1;
    // For a source width of 11, pair 5 would have its U in column 10 and its V in column 11,
    // outside the image, so the right tap stays on pair 4. An even width reads the next pair from
    // the margin.
    if (s.srcW & 1) b = std::min(b, s.srcW / 2 - 1);
    // Turns pair numbers into columns once the limit is applied. Pair -1 becomes column -2 or -1,
    // which at() moves to column 0 or 1 of the frame.
    a = 2 * a + (x & 1);
    b = 2 * b + (x & 1);
  }
  const float v = lerp(lerp(at(a, row, channel), at(b, row, channel), fx),
                       lerp(at(a, row + 1, channel), at(b, row + 1, channel), fx), fy);
  return u8(std::clamp(std::nearbyint(v), 0.0f, 255.0f));
}

TEST(ResizeYUV422, InMemoryBordersReadTheMargin) {
  // The margin that the border size names is read, whole frames and tiles alike.
  for (const Sizes s : {Sizes{12, 6, 20, 10}, Sizes{11, 7, 9, 13}, Sizes{24, 9, 10, 4}}) {
    const Record record(s, zubInterpLinear);
    ZubBorderSize margin{};
    ASSERT_EQ(zubiResizeYUV422GetBorderSize(record.spec, &margin), zubOk);
    // Two columns are needed because a chroma tap one pair outside the image lies up to two
    // columns out; luma and the rows reach only one step.
    EXPECT_EQ(margin.left, 2u);
    EXPECT_EQ(margin.top, 1u);
    EXPECT_EQ(margin.right, 2u);
    EXPECT_EQ(margin.bottom, 1u);
    const TestImage<u8> framed({{s.srcW + 4, s.srcH + 2}}, 2);
    const struct {
      ZubRoiPoint offset;
      ZubRoiSize size;
    } tiles[] = {{{0, 0}, {s.dstW, s.dstH}}, {{2, 1}, {5, 3}}, {{s.dstW & ~3, 0}, {8, 20}}};
    for (const auto& t : tiles) {
      // The last tile starts at the width rounded down to a multiple of 4. For 20 that is the end
      // of the image, so it is skipped; for 9 it is column 8, where no whole pair is left and
      // nothing may be written; for 10 one pair is written.
      if (t.offset.x >= s.dstW) continue;
      SCOPED_TRACE(testing::Message() << s.srcW << "x" << s.srcH << " to " << s.dstW << "x"
                                      << s.dstH << " tile " << t.offset.x << "," << t.offset.y);
      TestImage<u8> dst({{s.dstW, s.dstH}}, 2);
      const TestImage<u8> before(dst);
      const auto buffer = bufferFor(record.spec, t.size);
      ZubRoiPoint srcOffset{};
      ASSERT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, t.offset, &srcOffset), zubOk);
      // The source offset counts from the image, so the margin of two columns and one row is added
      // to reach the same pixel in the frame.
      zubiResizeYUV422Linear_8u_C2R(framed.address(srcOffset.x + 2, srcOffset.y + 1), framed.step(),
                                    dst.address(t.offset.x, t.offset.y), dst.step(), t.offset,
                                    t.size, zubBorderInMem, nullptr, record.spec, buffer->data());
      const int right = std::min(s.dstW, t.offset.x + t.size.width);
      const int written = t.offset.x + (right - t.offset.x) / 2 * 2;
      const int bottom = std::min(s.dstH, t.offset.y + t.size.height);
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
        const bool inside = x >= t.offset.x && x < written && y >= t.offset.y && y < bottom;
        return inside ? inMemoryAt(framed, s, int(x), int(y), c) : before(x, y, c);
      }));
    }
  }
}

TEST(ResizeYUV422, MatchesTheDefinitionOnRandomTiles) {
  // Random sizes and tiles, with either border, where sums that round near a half are common.
  for (int trial = 0; trial < 300; ++trial) {
    // The source starts at 4 by 2, the least that linear accepts, so both methods can run on each
    // trial.
    const Sizes s{int(randomInt(4, 40)), int(randomInt(2, 24)), int(randomInt(2, 60)),
                  int(randomInt(1, 40))};
    // Halving before doubling keeps the offset even and inside the image: a width of 7 allows at
    // most 3 * 2 = 6.
    const ZubRoiPoint offset{int(randomInt(0, (s.dstW - 1) / 2)) * 2,
                             int(randomInt(0, s.dstH - 1))};
    // Widths start at 2 because a single column is refused, and the extra 3 lets tiles run over
    // the edge.
    const ZubRoiSize tile{int(randomInt(2, s.dstW + 3)), int(randomInt(1, s.dstH + 3))};
    SCOPED_TRACE(testing::Message()
                 << s.srcW << "x" << s.srcH << " to " << s.dstW << "x" << s.dstH << " tile "
                 << offset.x << "," << offset.y << " " << tile.width << "x" << tile.height);
    for (const ZubInterpolation method : {zubInterpNearest, zubInterpLinear}) {
      const Record record(s, method);
      const TestImage<u8> framed({{s.srcW + 4, s.srcH + 2}}, 2);
      // Copies the inside of the frame, row by row with luma and chroma interleaved, so that both
      // borders resize the same image and differ only in what lies around it.
      const TestImage<u8> src({{s.srcW, s.srcH}}, 2, [&] {
        std::vector<u8> bytes;
        for (int y = 0; y < s.srcH; ++y)
          for (int x = 0; x < s.srcW; ++x)
            for (int c = 0; c < 2; ++c) bytes.push_back(framed(x + 2, y + 1, c));
        return bytes;
      }());
      ZubRoiPoint srcOffset{};
      ASSERT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, offset, &srcOffset), zubOk);
      const auto buffer = bufferFor(record.spec, tile);
      const int right = std::min(s.dstW, offset.x + tile.width);
      const int written = offset.x + (right - offset.x) / 2 * 2;
      const int bottom = std::min(s.dstH, offset.y + tile.height);
      for (const ZubBorderType border : {zubBorderReplicate, zubBorderInMem}) {
        // Nearest takes no border argument, so one pass is enough.
        if (method == zubInterpNearest && border == zubBorderInMem) continue;
        TestImage<u8> dst({{s.dstW, s.dstH}}, 2);
        const TestImage<u8> before(dst);
        u8* const pDst = dst.address(offset.x, offset.y);
        if (method == zubInterpNearest) {
          zubiResizeYUV422Nearest_8u_C2R(src.address(srcOffset.x, srcOffset.y), src.step(), pDst,
                                         dst.step(), offset, tile, record.spec, buffer->data());
        } else {
          const bool inMemory = border == zubBorderInMem;
          const u8* const pSrc = inMemory ? framed.address(srcOffset.x + 2, srcOffset.y + 1)
                                          : src.address(srcOffset.x, srcOffset.y);
          // The pointer and the step must come from the same image, as the frame is four columns
          // wider than the plain source.
          zubiResizeYUV422Linear_8u_C2R(pSrc, inMemory ? framed.step() : src.step(), pDst,
                                        dst.step(), offset, tile, border, nullptr, record.spec,
                                        buffer->data());
        }
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
          if (x < offset.x || x >= written || y < offset.y || y >= bottom) return before(x, y, c);
          if (method == zubInterpNearest) return nearestAt(src, s, int(x), int(y), c);
          return border == zubBorderInMem ? inMemoryAt(framed, s, int(x), int(y), c)
                                          : linearAt(src, s, int(x), int(y), c);
        })) << border;
      }
    }
  }
}

TEST(ResizeYUV422, KnownValues) {
  // A luma row 0 100 200 250 doubled; chroma 10 and 30 of its two pairs.
  const Sizes s{4, 2, 8, 2};
  const Record record(s, zubInterpLinear);
  const TestImage<u8> src({{4, 2}}, 2,
                          {0, 10, 100, 50, 200, 30, 250, 70,  //
                           0, 10, 100, 50, 200, 30, 250, 70});
  TestImage<u8> dst({{8, 2}}, 2);
  const auto buffer = bufferFor(record.spec, {8, 2});
  ASSERT_EQ(
      zubiResizeYUV422Linear_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {8, 2},
                                    zubBorderReplicate, nullptr, record.spec, buffer->data()),
      zubOk);
  // Column 1 is at 0.25 and gives 25; columns 5 and 6 give 212.5 and 237.5, which round to the
  // even 212 and 238. The U values sit at pair positions -0.25, 0.25, 0.75 and 1.25 between 10 and
  // 30, so the outer two repeat the edge.
  const u8 luma[] = {0, 25, 75, 125, 175, 212, 238, 250}, u[] = {10, 15, 25, 30};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(dst(x, 0, 0), luma[x]) << x;
  for (int p = 0; p < 4; ++p) EXPECT_EQ(dst(2 * p, 1, 1), u[p]) << p;

  // Nearest tables: 4 to 8 and 8 to 4 columns; 3 to 2 and 4 to 8 rows.
  const Record up({4, 4, 8, 8}, zubInterpNearest), down({8, 3, 4, 2}, zubInterpNearest);
  // Luma entries are byte offsets, two for each source pixel, and chroma entries are offsets of
  // pairs, four bytes each. Row entries are plain row numbers, without the step.
  EXPECT_EQ(std::vector(up.record().luma, up.record().luma + 8),
            (std::vector{0, 0, 2, 2, 4, 4, 6, 6}));
  EXPECT_EQ(std::vector(up.record().chroma, up.record().chroma + 4), (std::vector{0, 0, 4, 4}));
  EXPECT_EQ(std::vector(up.record().rows, up.record().rows + 8),
            (std::vector{0, 0, 1, 1, 2, 2, 3, 3}));
  // Pixels 0, 2, 4 and 6 give the offsets 0, 4, 8 and 12. Chroma pair 1 lands on 3.0, takes pair 2
  // and so gives 8.
  EXPECT_EQ(std::vector(down.record().luma, down.record().luma + 4), (std::vector{0, 4, 8, 12}));
  EXPECT_EQ(std::vector(down.record().chroma, down.record().chroma + 2), (std::vector{0, 8}));
  EXPECT_EQ(std::vector(down.record().rows, down.record().rows + 2), (std::vector{0, 2}));

  // Linear tables and border counts.
  const auto& lin = Record({4, 2, 8, 4}, zubInterpLinear);
  // Linear tables hold the left or upper neighbour before clamping, so entries can be negative:
  // position -0.25 has neighbour -1, stored as -2 for luma, -4 for chroma and -1 for rows.
  EXPECT_EQ(std::vector(lin.record().luma, lin.record().luma + 8),
            (std::vector{-2, 0, 0, 2, 2, 4, 4, 6}));
  EXPECT_EQ(std::vector(lin.record().chroma, lin.record().chroma + 4), (std::vector{-4, 0, 0, 4}));
  EXPECT_EQ(std::vector(lin.record().rows, lin.record().rows + 4), (std::vector{-1, 0, 0, 1}));
  EXPECT_EQ(lin.record().left, 1);
  EXPECT_EQ(lin.record().right, 1);
  EXPECT_EQ(lin.record().top, 1);
  EXPECT_EQ(lin.record().bottom, 1);
  const Record same({5, 5, 5, 5}, zubInterpLinear);
  // At equal sizes row 0 lies exactly on 0 and needs no border, while row 4 lies exactly on the
  // last row and counts, since the row after it would be needed.
  EXPECT_EQ(same.record().top, 0);
  EXPECT_EQ(same.record().bottom, 1);
  const Record wide({640, 2, 1920, 2}, zubInterpLinear);
  // Column 1 lies at 1.5 / 3 - 0.5 = 0 and does not count on the left, but column 1918 lies
  // exactly on 639, the last source column, and counts on the right together with 1919.
  EXPECT_EQ(wide.record().left, 1);
  EXPECT_EQ(wide.record().right, 2);
}

TEST(ResizeYUV422, Sizes) {
  int spec = -1, init = -1;
  // The nearest size 6016 is 4 * (640 + 320 + 480) + 256, an int for each column, pair and row;
  // linear needs that table part twice. An empty size wins over a bad method, and the adjusted
  // size over the antialiasing warning. In the last row, 1 << 29 columns of four bytes already
  // exceed an int.
  const struct {
    ZubRoiSize src, dst;
    ZubInterpolation method;
    int antialiasing;
    ZubResult status;
    int specSize;
  } cases[] = {
      {{640, 480}, {640, 480}, zubInterpNearest, 0, zubOk, 6016},
      {{640, 480}, {640, 480}, zubInterpLinear, 0, zubOk, 11776},
      {{640, 480}, {640, 480}, zubInterpNearest, 1, zubWarnAntialiasingIgnored, 6016},
      {{641, 480}, {640, 480}, zubInterpNearest, 1, zubWarnSizeAdjusted, 6016},
      {{640, 480}, {640, 480}, zubInterpLinear, 1, zubErrMode, -1},
      {{640, 480}, {640, 480}, zubInterpCubic, 0, zubErrInterpolation, -1},
      {{640, 480}, {640, 480}, zubInterpCubicBC, 0, zubErrMode, -1},
      {{640, 480}, {640, 480}, zubInterpLanczos, 0, zubErrMode, -1},
      {{640, 480}, {640, 480}, 0, 0, zubErrMode, -1},
      {{3, 480}, {640, 480}, zubInterpLinear, 0, zubErrSize, -1},
      {{640, 1}, {640, 480}, zubInterpLinear, 0, zubErrSize, -1},
      {{2, 1}, {2, 1}, zubInterpNearest, 0, zubOk, 4 * (32 + 16 + 32) + 256},
      {{0, 1}, {2, 1}, 77, 0, zubWarnNoOperation, -1},
      {{1, 1}, {2, 1}, zubInterpNearest, 0, zubErrSize, -1},
      {{2, 2}, {1 << 29, 1 << 20}, zubInterpNearest, 0, zubErrTooBig, -1},
  };
  for (const auto& c : cases) {
    // Reset for each case, so that the -1 expected after an error or an empty size proves that
    // nothing was written.
    spec = -1;
    init = -1;
    EXPECT_EQ(zubiResizeYUV422GetSize(c.src, c.dst, c.method, c.antialiasing, &spec, &init),
              c.status)
        << c.src.width << " " << c.method;
    EXPECT_EQ(spec, c.specSize);
  }
  EXPECT_EQ(zubiResizeYUV422GetSize({2, 2}, {2, 2}, 1, 0, nullptr, &init), zubErrNullPtr);

  const Record nearest({200, 20, 100, 10}, zubInterpNearest),
      linear({200, 20, 100, 10}, zubInterpLinear);
  int size = 0;
  EXPECT_EQ(zubiResizeYUV422GetBufSize(nearest.spec, {100, 10}, &size), zubOk);
  EXPECT_EQ(size, 960);
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {100, 10}, &size), zubOk);
  EXPECT_EQ(size, 3264);
  // An odd width or a tile larger than the 100x10 destination is only a warning.
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {101, 10}, &size), zubWarnSizeAdjusted);
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {100, 11}, &size), zubWarnSizeAdjusted);
  // A null pointer is reported even for an empty tile, which by itself is just a warning, while
  // one column is an error because it holds no whole pair.
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {0, 11}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {1, 11}, &size), zubErrSize);
  EXPECT_EQ(zubiResizeYUV422GetBufSize(linear.spec, {0, 11}, &size), zubWarnNoOperation);
}

TEST(ResizeYUV422, Offsets) {
  const Record record({1920, 60, 640, 20}, zubInterpNearest);
  ZubRoiPoint offset{};
  ZubRoiSize size{};
  EXPECT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, {100, 0}, &offset), zubOk);
  // The offset is the tile's start times the ratio of 3, not the pixel that nearest reads there.
  EXPECT_EQ(offset.x, 300);
  EXPECT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, {102, 3}, &offset), zubOk);
  EXPECT_EQ(offset.x, 306);
  EXPECT_EQ(offset.y, 9);
  EXPECT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, {101, 0}, &offset), zubErrOffsetAlign);
  EXPECT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, {640, 0}, &offset), zubErrOutOfRange);
  EXPECT_EQ(zubiResizeYUV422GetSrcOffset(record.spec, {0, -1}, &offset), zubErrOutOfRange);

  // Nearest of 1920 to 640 takes source pixels 1, 4, 7, ...
  EXPECT_EQ(zubiResizeYUV422GetSrcRoi(record.spec, {600, 18}, {100, 100}, &offset, &size),
            zubWarnSizeAdjusted);
  // The tile is clipped to 40x2. Its last row, 19, reads source row 58, so the height runs from 54
  // to 58. Its last column reads pixel 1918, which makes 119 columns from 1800, reported as 120 to
  // hold whole pairs.
  EXPECT_EQ(offset.x, 1800);
  EXPECT_EQ(offset.y, 54);
  EXPECT_EQ(size.width, 120);
  EXPECT_EQ(size.height, 58 - 54 + 1);
  // This tile passes the right edge too, but is no larger than the destination, so it is clipped
  // without a warning.
  EXPECT_EQ(zubiResizeYUV422GetSrcRoi(record.spec, {600, 18}, {50, 2}, &offset, &size), zubOk);
  // One column at an odd offset breaks two rules, and the size is reported first.
  EXPECT_EQ(zubiResizeYUV422GetSrcRoi(record.spec, {601, 18}, {1, 2}, &offset, &size), zubErrSize);
  EXPECT_EQ(zubiResizeYUV422GetSrcRoi(record.spec, {601, 18}, {2, 2}, &offset, &size),
            zubErrOffsetAlign);

  // Filled with nines so that the zero sum proves the fields were written; nearest reads no
  // neighbours.
  ZubBorderSize border{9, 9, 9, 9};
  EXPECT_EQ(zubiResizeYUV422GetBorderSize(record.spec, &border), zubOk);
  EXPECT_EQ(border.left + border.top + border.right + border.bottom, 0u);
  // A block that no init has filled is refused as a spec.
  std::vector<u8> junk(256, 0);
  EXPECT_EQ(
      zubiResizeYUV422GetBorderSize(reinterpret_cast<ZubResizeYUV422Spec*>(junk.data()), &border),
      zubErrSpecMismatch);
}

TEST(ResizeYUV422, BadArguments) {
  const Sizes s{16, 8, 12, 6};
  const Record nearest(s, zubInterpNearest), linear(s, zubInterpLinear);
  const TestImage<u8> src({{16, 8}}, 2);
  TestImage<u8> dst({{12, 6}}, 2);
  const TestImage<u8> before(dst);
  const auto buffer = bufferFor(linear.spec, {12, 6});
  u8* const b = buffer->data();
  // An empty tile is reported before the null source. The rows after it break one rule each: a
  // single column, a negative height, a null source, the spec of the other method, an offset
  // before or just past the image or on an odd column, and border values. 256 + 1 has the low byte
  // of the 1 used above and must still be refused.
  const struct {
    const ZubResizeYUV422Spec* spec;
    ZubRoiPoint offset;
    ZubRoiSize size;
    ZubBorderType border;
    bool nullSource;
    ZubResult status;
  } cases[] = {
      {linear.spec, {0, 0}, {0, 6}, 1, true, zubWarnNoOperation},
      {linear.spec, {0, 0}, {1, 6}, 1, false, zubErrSize},
      {linear.spec, {0, 0}, {12, -1}, 1, false, zubErrSize},
      {linear.spec, {0, 0}, {12, 6}, 1, true, zubErrNullPtr},
      {nearest.spec, {0, 0}, {12, 6}, 1, false, zubErrSpecMismatch},
      {linear.spec, {-2, 0}, {12, 6}, 1, false, zubErrOutOfRange},
      {linear.spec, {0, 6}, {12, 6}, 1, false, zubErrOutOfRange},
      {linear.spec, {1, 0}, {12, 6}, 1, false, zubErrOffsetAlign},
      {linear.spec, {0, 0}, {12, 6}, 0x11, false, zubErrBorder},
      {linear.spec, {0, 0}, {12, 6}, 0xF1, false, zubErrBorder},
      {linear.spec, {0, 0}, {12, 6}, 0, false, zubErrBorder},
      {linear.spec, {0, 0}, {12, 6}, 3, false, zubErrBorder},
      {linear.spec, {0, 0}, {12, 6}, 256, false, zubErrBorder},
      {linear.spec, {0, 0}, {12, 6}, 256 + 1, false, zubErrBorder},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        zubiResizeYUV422Linear_8u_C2R(c.nullSource ? nullptr : src.data(), src.step(), dst.data(),
                                      dst.step(), c.offset, c.size, c.border, nullptr, c.spec, b),
        c.status)
        << c.border << " " << c.offset.x;
  }
  EXPECT_EQ(zubiResizeYUV422Nearest_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                           {12, 6}, linear.spec, b),
            zubErrSpecMismatch);
  EXPECT_EQ(zubiResizeYUV422Nearest_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0},
                                           {12, 6}, nearest.spec, nullptr),
            zubErrNullPtr);
  // One comparison at the end covers the whole series, as none of these calls may write to the
  // destination.
  EXPECT_TRUE(matches(dst, before));

  // Inits
  std::vector<u8> block(4096);
  auto* spec = reinterpret_cast<ZubResizeYUV422Spec*>(block.data());
  EXPECT_EQ(zubiResizeYUV422LinearInit({3, 4}, {4, 4}, spec), zubErrSize);
  EXPECT_EQ(zubiResizeYUV422LinearInit({4, 1}, {4, 4}, spec), zubErrSize);
  // Nearest accepts odd widths and sizes that linear refuses, with a warning only.
  EXPECT_EQ(zubiResizeYUV422NearestInit({3, 1}, {9, 1}, spec), zubWarnSizeAdjusted);
  // Null is reported before the empty size, which with a valid pointer is a warning.
  EXPECT_EQ(zubiResizeYUV422NearestInit({0, 1}, {9, 1}, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiResizeYUV422NearestInit({0, 1}, {9, 1}, spec), zubWarnNoOperation);
}

}  // namespace
}  // namespace zub::test
