/*
 * Checks the 8-bit filter resize against a plain integer definition that takes its weights from
 * the initialised state itself. The pixel tests therefore prove how weights are applied, while the
 * tables are proved apart, by known rows and by their sum and symmetry. State sizes and
 * initialises the block, weightsOf brings one phase to the scale of the sum, and filtered computes
 * one position of one axis. Two nested calls of filtered give a pixel.
 */
#include "resize/window_filter.hpp"

#include <climits>
#include <numeric>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

constexpr ZubResizeFilterType hann = zubResizeFilterHann, lanczos = zubResizeFilterLanczos;

class State {
 public:
  State(Roi src, Roi dst, ZubResizeFilterType filter) : block_(sizeFor(src, dst, filter)) {
    EXPECT_EQ(zubiResizeFilterInit_8u_C1R(get(), src, dst, filter), zubOk);
  }

  ZubResizeFilterState* get() const { return block_.as<ZubResizeFilterState>(); }

  ZubResult resize(const TestImage<u8>& src, const TestImage<u8>& dst) const {
    return zubiResizeFilter_8u_C1R(src.data(), src.step(), src.size(), dst.data(), dst.step(),
                                   dst.size(), get());
  }

 private:
  static int sizeFor(Roi src, Roi dst, ZubResizeFilterType filter) {
    int size = 0;
    EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R(src, dst, filter, &size), zubOk);
    return size;
  }

  GuardedBuffer block_;
};

// Table rows lie paddedTaps() apart, but only the first taps() entries count. Coarse entries are
// stored doubled, so halving them makes a row sum to 256, where a fine row sums to 512.
std::vector<int> weightsOf(const ZubResizeFilterAxis& axis, Index phase, bool coarse) {
  const s16* const table = (coarse ? axis.coarseWeights : axis.weights) + phase * axis.paddedTaps();
  std::vector<int> weights(table, table + axis.taps());
  for (int& weight : weights) weight /= coarse ? 2 : 1;
  return weights;
}

/// One destination position of an axis, from sample(source position).
int filtered(const ZubResizeFilterAxis& axis, Index position, bool coarse,
             const std::function<int(Index)>& sample) {
  if (axis.srcLen == axis.dstLen) return sample(position);
  // The tap at index radius falls on this centre, which can be -1. For 1 to 2 at position 0 the
  // source position is -0.25, so the centre is -1 and the 457 of the Lanczos row, one past its
  // middle, falls on pixel 0.
  const Index centre = Index(std::floor((position + 0.5) * axis.srcLen / axis.dstLen - 0.5));
  const std::vector<int> weights = weightsOf(axis, position % axis.dstReduced, coarse);
  // Starting from half the divisor makes the shift round to nearest. Negative weights can carry
  // the sum outside a byte, hence the clamp.
  int sum = coarse ? 128 : 256;
  for (Index tap = 0; tap < axis.taps(); ++tap) {
    sum += weights[tap] * sample(std::clamp<Index>(centre - axis.radius + tap, 0, axis.srcLen - 1));
  }
  return std::clamp(sum >> (coarse ? 8 : 9), 0, 255);
}

TEST(ResizeFilter, FiltersColumnsAndThenRows) {
  const struct {
    Roi src, dst;
    // Columns below this use the coarse weights and the others the fine ones: for 35 to 70, the
    // first 64 of 70. The vertical pass uses fine weights throughout.
    Index coarseWidth;
  } cases[] = {
      {{1, 1}, {7, 3}, 0},    {{90, 40}, {1, 1}, 0},  {{14, 6}, {7, 3}, 0},
      {{36, 5}, {27, 5}, 24}, {{37, 4}, {37, 9}, 0},  {{19, 3}, {19, 3}, 0},
      {{35, 3}, {70, 7}, 64}, {{32, 9}, {18, 4}, 18}, {{65, 11}, {13, 3}, 12},
      {{78, 2}, {66, 3}, 0},  {{30, 7}, {35, 6}, 0},
  };
  for (const auto& c : cases) {
    for (ZubResizeFilterType filter : {hann, lanczos}) {
      const State state(c.src, c.dst, filter);
      sweep(Steps::positive, {c.dst, {(c.dst.width + 1) / 2, 1}}, [&](const Shape& shape) {
        const TestImage<u8> src(shape.resized(c.src)), dst(shape);
        ASSERT_EQ(state.resize(src, dst), zubOk);
        // The inner call filters down a source column and rounds to a byte before the outer call
        // combines columns. Swapping them would round at other points and change pixels.
        ASSERT_TRUE(matches(dst, [&](Index x, Index y, int) {
          return filtered(state.get()->axisX, x, x < c.coarseWidth, [&](Index column) {
            return filtered(state.get()->axisY, y, false,
                            [&](Index row) { return src(column, row); });
          });
        }));
      });
    }
  }
}

TEST(ResizeFilter, KnownWeights) {
  const struct {
    Index src, dst, phase;
    ZubResizeFilterType filter;
    bool coarse;
    std::vector<int> weights;
  } cases[] = {
      {1, 2, 0, lanczos, false, {0, 4, -35, 139, 457, -68, 15}},
      {1, 3, 1, lanczos, false, {0, 0, 0, 512, 0, 0, 0}},
      {2, 1, 0, hann, false, {0, 0, 4, -12, -29, 66, 227, 227, 66, -29, -12, 4, 0}},
      {3,
       1,
       0,
       hann,
       false,
       {0, 1, 2, 0, -12, -21, 0, 63, 137, 172, 137, 63, 0, -21, -12, 0, 2, 1, 0}},
      {2, 1, 0, lanczos, true, {0, 1, 4, -9, -17, 35, 114, 114, 35, -17, -9, 4, 1}},
      {2, 1, 0, hann, true, {0, 0, 2, -6, -15, 33, 114, 114, 33, -15, -6, 2, 0}},
      {3, 2, 0, lanczos, true, {0, 4, -23, 29, 163, 104, -18, -7, 4}},
      {3, 2, 1, hann, true, {0, 1, -5, -16, 102, 163, 27, -18, 2}},
      {1, 2, 0, lanczos, true, {0, 2, -17, 69, 228, -34, 8}},
      {1, 2, 1, hann, true, {0, 4, -29, 227, 66, -12, 0}},
  };
  for (const auto& c : cases) {
    const State state({c.src, 1}, {c.dst, 1}, c.filter);
    EXPECT_EQ(weightsOf(state.get()->axisX, c.phase, c.coarse), c.weights);
  }
}

TEST(ResizeFilter, CoarseWeightsSumToOneAndMirrorEachOther) {
  int ratios = 0;
  for (int i = 0; i < 2 * 16 * 16; ++i) {
    const Index src = i % 16 + 1, dst = i / 16 % 16 + 1;
    const State state({src, 1}, {dst, 1}, i / 256);
    const ZubResizeFilterAxis& axis = state.get()->axisX;
    if (std::gcd(src, dst) > 1 || !axis.coarseWeights) continue;
    ++ratios;
    for (Index phase = 0; phase < dst; ++phase) {
      const std::vector<int> weights = weightsOf(axis, phase, true);
      const std::vector<int> opposite = weightsOf(axis, dst - 1 - phase, true);
      // Opposite phases hold the same taps in reverse. Between pixels the window reaches one tap
      // further to the left of the position than to the right, so the first tap has no partner and
      // is skipped.
      const bool onPixel = ((2 * phase + 1) * src - dst) % (2 * dst) == 0;
      EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 256);
      EXPECT_TRUE(std::equal(weights.begin() + !onPixel, weights.end(), opposite.rbegin()));
    }
  }
  // Keeps the skip above from hiding ratios that lose their coarse weights.
  EXPECT_EQ(ratios, 2 * 34);
}

TEST(ResizeFilter, LongAxesStayInPlace) {
  // A sum of float steps drifts on the first axis, and a 32-bit product wraps on the second.
  for (const auto& [srcLen, dstLen] : {std::pair<Index, Index>{30000, 20011}, {50021, 40000}}) {
    // The slope is at most 100 / 8 = 12.5 per pixel, so a tolerance of 8 catches a drift of one
    // pixel on the steep parts.
    const auto wave = [](f64 x) { return 128 + 100 * std::sin(x / 8); };
    TestImage<u8> src({{srcLen, 1}}), dst({{dstLen, 1}});
    src.generate([&](Index x, Index, int) { return std::lround(wave(f64(x))); });
    ASSERT_EQ(State(src.size(), dst.size(), hann).resize(src, dst), zubOk);
    EXPECT_TRUE(matchesWithin(8, dst, [&](Index x, Index, int) {
      return wave((x + 0.5) * src.width() / dst.width() - 0.5);
    }));
  }
}

TEST(ResizeFilter, SizesAndChecks) {
  int size = 0;
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({8, 8}, {16, 16}, hann, &size), zubOk);
  EXPECT_EQ(size, 4304);
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({16, 16}, {8, 8}, lanczos, &size), zubOk);
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({65536, 65536}, {8, 8}, hann, &size), zubErrTooBig);
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({INT_MAX, INT_MAX}, {1, 1}, hann, &size), zubErrTooBig);
  // This is still the size from 16 to 8, as the two failed calls leave it alone.
  EXPECT_EQ(size, 2960);
  // The size query reports a bad size before a bad filter, and that before a null pointer, whereas
  // the init reports null first.
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({0, 8}, {8, 8}, 2, nullptr), zubErrSize);
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({8, 8}, {8, 8}, -1, nullptr), zubErrMode);
  EXPECT_EQ(zubiResizeFilterGetSize_8u_C1R({8, 8}, {8, 8}, hann, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiResizeFilterInit_8u_C1R(nullptr, {0, 8}, {8, 8}, 2), zubErrNullPtr);

  const State state({8, 8}, {4, 4}, hann);
  const TestImage<u8> src({{8, 8}}), dst({{4, 4}}), before = dst;
  const auto run = [&](int srcStep, ZubRoiSize srcSize, int dstStep, ZubRoiSize dstSize) {
    return zubiResizeFilter_8u_C1R(src.data(), srcStep, srcSize, dst.data(), dstStep, dstSize,
                                   state.get());
  };
  EXPECT_EQ(run(8, {8, 7}, 4, {4, 4}), zubErrSize);
  EXPECT_EQ(run(8, {8, 8}, 4, {4, 5}), zubErrSize);
  // With the id spoiled, the calls below break several rules at once and so fix the order of the
  // checks: pointers, source step, source size, destination step, and the id before sizes are
  // compared with the state.
  state.get()->id += 2;
  EXPECT_EQ(run(8, {8, 7}, 4, {4, 4}), zubErrSpecMismatch);
  EXPECT_EQ(run(8, {8, 8}, 0, {0, 4}), zubErrStep);
  EXPECT_EQ(run(8, {0, 8}, 0, {4, 4}), zubErrSize);
  EXPECT_EQ(run(0, {0, 8}, 4, {4, 4}), zubErrStep);
  EXPECT_EQ(zubiResizeFilter_8u_C1R(src.data(), 0, {}, nullptr, 0, {}, state.get()), zubErrNullPtr);
  EXPECT_TRUE(matches(dst, before));
}

}  // namespace
}  // namespace zub::test
