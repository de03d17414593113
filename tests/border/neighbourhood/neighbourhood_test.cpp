/*
 * Checks how a region is cut into pieces and which source windows go with each piece.
 * expectWindows compares everything a kernel could read with the bordered image's own values and
 * counts how often each pixel is visited. The other tests compare cuts with lists of rectangles
 * written out by hand, and the border word check with a list of accepted words.
 */
#include "border/neighbourhood/neighbourhood.hpp"

#include "support/bordered_image.hpp"

namespace zub::test {
namespace {

/// Every window that a kernel is shown follows the border rule, and the pieces cover the region.
template <class T, class Layout>
void expectWindows(const Shape& shape, Size mask, ZubBorderType border, Cut cut, Size least) {
  const BorderedImage<T> src(shape, Layout::channels, mask, border);
  const Reach reach = Reach::centred(mask);
  const auto around =
      Neighbourhood::of<Layout, T>(src.view(), src.size(), reach, border, &src.value[0]);
  const Pieces pieces = around.cut(cut, least);

  // One strip buffer serves all the pieces, so it takes the largest size asked for. It starts at 1
  // to keep the buffer from being empty when no piece needs a strip.
  Index largestStrip = 1;
  for (const Piece& piece : pieces) {
    if (piece.needsStrip) largestStrip = std::max(largestStrip, around.stripBytes(piece.rect));
  }
  const GuardedBuffer strip(largestStrip);
  std::vector<int> visits(shape.size.width * shape.size.height);
  int wrong = 0;
  around.template forEachPiece<T>(pieces, strip.data(), [&](Source<T> windows, Rect piece) {
    // The windows of a piece reach beyond it: with a 5 by 3 mask the piece {2, 1, 16, 8} reads all
    // 20 by 10 pixels. `windows` points at the top left of that larger rectangle.
    const Rect covered = reach.around(piece);
    for (Index y = 0; y < covered.height; ++y) {
      for (Index x = 0; x < covered.width; ++x) {
        for (int c = 0; c < Layout::colours; ++c) {
          const T shown = loadElement(windows.row(y) + x * Layout::channels + c);
          wrong += !sameBits(shown, src(covered.x + x, covered.y + y, c));
        }
        // The same loops also walk the piece itself, since its size fits within the covered one.
        // `at` throws if a visit falls past the end of the counts.
        if (x < piece.width && y < piece.height) {
          ++visits.at((piece.y + y) * shape.size.width + piece.x + x);
        }
      }
    }
  });
  ASSERT_EQ(wrong, 0) << "border " << border << ", mask " << mask.width << 'x' << mask.height;
  ASSERT_GE(std::ranges::min(visits), 1) << "border " << border;
  // An inset cut may overlap itself, as {0, 9, 19, 1} and {18, 0, 2, 10} do at pixel (18, 9) in
  // the cases below. A shrinking cut must visit each pixel once.
  ASSERT_TRUE(cut == Cut::inset || std::ranges::max(visits) == 1) << "border " << border;
}

TEST(Neighbourhood, WindowsFollowTheBorderRule) {
  for (ZubBorderType border : everyBorder()) {
    for (Size mask : {Size{1, 1}, {2, 2}, {3, 3}, {4, 1}, {2, 5}, {7, 6}}) {
      // Serves both as a region size and as the threshold, so one region meets the threshold
      // exactly.
      const Size overMask = {mask.width + 1, mask.height + 1};
      for (Size size : {Size{1, 1}, {2, 3}, {1, 9}, overMask, {19, 9}}) {
        const Shape flipped = {size, {.padded = true, .oddBytes = true, .upsideDown = true}};
        expectWindows<u8, C1>({size}, mask, border, Cut::inset, overMask);
        expectWindows<u16, AC4>(flipped, mask, border, Cut::shrinking, overMask);
      }
    }
    // The lowest threshold leaves no interior.
    expectWindows<f64, C3>({{4, 4}}, {5, 5}, border, Cut::shrinking, {4, 4});
    expectWindows<u8, C3>({{2, 7}}, {3, 3}, border, Cut::shrinking, {2, 2});
  }
}

TEST(Neighbourhood, CutsAsDefined) {
  const struct {
    Cut cut;
    Size mask;
    ZubBorderType border;
    std::vector<Rect> pieces;
  } cases[] = {
      {Cut::inset,
       {5, 3},
       0x01,
       {{2, 1, 16, 8}, {0, 0, 20, 1}, {0, 9, 20, 1}, {0, 1, 2, 8}, {18, 1, 2, 8}}},
      {Cut::inset,
       {5, 3},
       0x71,
       {{2, 1, 16, 8}, {2, 0, 16, 1}, {2, 9, 16, 1}, {0, 0, 2, 10}, {18, 0, 2, 10}}},
      {Cut::inset, {2, 2}, 0x03, {{0, 0, 18, 8}, {0, 8, 20, 2}, {18, 0, 2, 8}}},
      {Cut::inset, {2, 2}, 0x23, {{0, 0, 18, 9}, {0, 9, 19, 1}, {18, 0, 2, 10}}},
      {Cut::inset, {5, 3}, 0xF6, {{0, 0, 20, 10}}},
      {Cut::inset, {3, 10}, 0x01, {{0, 0, 20, 10}}},
      {Cut::shrinking,
       {5, 4},
       0x06,
       {{0, 0, 20, 1}, {0, 8, 20, 2}, {0, 1, 2, 7}, {18, 1, 2, 7}, {2, 1, 16, 7}}},
      {Cut::shrinking, {5, 3}, 0x71, {{18, 0, 2, 10}, {0, 0, 18, 10}}},
      {Cut::shrinking, {2, 2}, 0x03, {{0, 8, 20, 2}, {18, 0, 2, 8}, {0, 0, 18, 8}}},
  };
  // The order of the pieces counts too: the inset cases list the main piece first, the shrinking
  // ones last.
  for (const auto& [cut, mask, border, expected] : cases) {
    // No source and no constant are given, as a cut depends on sizes, mask and border alone.
    const auto around =
        Neighbourhood::of<C1, u8>({}, {20, 10}, Reach::centred(mask), border, nullptr);
    std::vector<Rect> pieces;
    for (const Piece& piece : around.cut(cut)) pieces.push_back(piece.rect);
    EXPECT_EQ(pieces, expected) << "border " << border << ", mask width " << mask.width;
  }
}

TEST(BorderWord, AcceptsOnlyTheGivenModes) {
  const auto accepted = everyBorder({zubBorderReplicate, zubBorderConstant});
  for (ZubBorderType border = -300; border < 600; ++border) {
    // Requiring a count of exactly 1 also catches a word listed twice.
    EXPECT_EQ(isBorderOneOf(border, {zubBorderReplicate, zubBorderConstant}),
              std::ranges::count(accepted, border) == 1)
        << border;
  }
}

}  // namespace
}  // namespace zub::test
