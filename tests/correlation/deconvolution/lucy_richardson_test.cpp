/*
 * Compares the iterative Lucy-Richardson deconvolution with a direct implementation in nested
 * loops. The reference frames the source with frameAt, then repeatedly blurs its estimate, divides
 * the observed frame by that blur and multiplies the estimate by the back-projected ratios. The
 * library needs a size query and an init for a largest frame; the state then serves any source
 * that fits with its margin. Further tests cover stability over many iterations, the exact block
 * size, the order of the argument checks and a kernel of one tap.
 */
#include "margin.hpp"
#include "support/sweep.hpp"
#include "zubip/deconvolution.h"
#include "zubip/filter.h"

namespace zub::test {
namespace {

constexpr f32 lowestThreshold = 0x1p-23f;
// Factors of the update at or below this magnitude make the product 0. An estimate that has become
// 0 stays 0 in later iterations.
constexpr f64 productGuard = 1.1754943e-15;

/// The iterations in double precision, on a frame with zeros beyond it.
std::vector<f64> definition(const TestImage<f32>& src, const TestImage<f32>& kernel, f64 threshold,
                            int iterations, int c) {
  const Index k = kernel.width(), a = k / 2, r = (k - 1) / 2;
  const Index w = src.width() + k - 1, h = src.height() + k - 1;
  std::vector<f64> observed(w * h), x(w * h), y(w * h), z(w * h);
  for (Index v = 0; v < h; ++v) {
    for (Index u = 0; u < w; ++u)
      observed[v * w + u] = f32(frameAt(src, kernel, threshold, u, v, c));
  }
  x = observed;
  const auto at = [&](const std::vector<f64>& image, Index u, Index v) {
    return u < 0 || v < 0 || u >= w || v >= h ? 0.0 : image[v * w + u];
  };
  for (int i = 0; i < iterations; ++i) {
    // Blurs the estimate and stores the ratio of observed to blurred. The whole of y must be
    // finished before x changes, because the next pass reads y on all sides of a position.
    for (Index v = 0; v < h; ++v) {
      for (Index u = 0; u < w; ++u) {
        f64 sum = 0;
        for (Index p = 0; p < k; ++p) {
          for (Index q = 0; q < k; ++q) sum += kernel(q, p, c) * at(x, u + r - q, v + r - p);
        }
        y[v * w + u] = std::abs(sum) > threshold ? observed[v * w + u] / sum : 0;
      }
    }
    // Applies the adjoint of the blur: the offsets r - q above become q - r here. For k = 2, r is
    // 0, so the blur reads x at u and u - 1 and this pass reads y at u and u + 1. Updating x in
    // place is fine, since the pass reads no other element of x.
    for (Index v = 0; v < h; ++v) {
      for (Index u = 0; u < w; ++u) {
        f64 sum = 0;
        for (Index p = 0; p < k; ++p) {
          for (Index q = 0; q < k; ++q) sum += kernel(q, p, c) * at(y, u - r + q, v - r + p);
        }
        const f64 old = x[v * w + u];
        x[v * w + u] = std::abs(old) > productGuard && std::abs(sum) > productGuard ? old * sum : 0;
      }
    }
  }
  std::vector<f64> out(src.width() * src.height());
  for (Index v = 0; v < src.height(); ++v) {
    for (Index u = 0; u < src.width(); ++u) {
      // The source begins at (a, a) in the frame, so the margin is skipped here.
      const f64 value = x[(v + a) * w + u + a];
      out[v * src.width() + u] = std::abs(value) > threshold ? value : 0;
    }
  }
  return out;
}

template <class State>
void expectDefinition(int channels, ZubResult (*init)(State*, const f32*, int, ZubRoiSize, f32),
                      ZubResult (*run)(const f32*, int, f32*, int, ZubRoiSize, int, State*)) {
  constexpr f32 threshold = 0.01f;
  constexpr int iterations = 3;
  // The literals {12, 10} given to the size query and the init below repeat this size and must
  // change with it.
  const Size maxRoi = {12, 10};
  for (int k : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(k);
    TestImage<f32> kernel({{k, k}}, channels);
    kernel.generate([](Index, Index, int) { return randomReal(0.01, 0.5); });
    int size = 0;
    ASSERT_EQ(zubiDeconvLRGetSize_32f(channels, k, {12, 10}, &size), zubOk);
    const GuardedBuffer state(size, Edge::front, 1);
    ASSERT_EQ(init(state.as<State>(), kernel.data(), k, {12, 10}, threshold), zubOk);
    // The last shape uses the whole frame: for k = 5 it is 8 x 6, and the margin of 4 brings it
    // back to 12 x 10.
    sweep(Steps::wholeElements, {{1, 1}, {3, 2}, {maxRoi.width + 1 - k, maxRoi.height + 1 - k}},
          [&](const Shape& shape) {
            TestImage<f32> src(shape, channels);
            // Positive pixels and taps keep the blurred estimates positive, so the ratios do not
            // change sign.
            src.generate([](Index, Index, int) { return randomReal(1, 2); });
            const TestImage<f32> dst(shape, channels), both = src;
            ASSERT_EQ(run(src.data(), src.step(), dst.data(), dst.step(), shape.size, iterations,
                          state.as<State>()),
                      zubOk);
            std::vector<std::vector<f64>> expected;
            for (int c = 0; c < channels; ++c) {
              expected.push_back(definition(src, kernel, threshold, iterations, c));
            }
            EXPECT_TRUE(matchesWithin(1e-3, dst, [&](Index x, Index y, int c) {
              return expected[c][y * shape.size.width + x];
            }));
            // The in-place run uses the same state again, so it also shows that the first run left
            // nothing behind that changes the result.
            run(both.data(), both.step(), both.data(), both.step(), shape.size, iterations,
                state.as<State>());
            EXPECT_TRUE(matches(both, dst));
          });
  }
}

TEST(DeconvLr, MatchesTheDefinition) {
  expectDefinition(1, zubiDeconvLRInit_32f_C1R, zubiDeconvLR_32f_C1R);
  expectDefinition(3, zubiDeconvLRInit_32f_C3R, zubiDeconvLR_32f_C3R);
}

TEST(DeconvLr, HorizontalBlurStaysBounded) {
  // A kernel that is not symmetric about its anti-diagonal: its adjoint is the kernel itself.
  const int k = 5;
  std::vector<f32> kernel(k * k, 0);
  const f32 row[k] = {0.1f, 0.2f, 0.4f, 0.2f, 0.1f};
  // The taps fill the middle row and add up to 1, so the blur keeps the mean level.
  for (int q = 0; q < k; ++q) kernel[2 * k + q] = row[q];
  const Shape shape{{24, 12}};
  int size = 0;
  ASSERT_EQ(zubiDeconvLRGetSize_32f(1, k, {28, 16}, &size), zubOk);
  const GuardedBuffer state(size);
  auto* const lr = state.as<ZubDeconvLRState_32f_C1R>();
  ASSERT_EQ(zubiDeconvLRInit_32f_C1R(lr, kernel.data(), k, {28, 16}, 1e-6f), zubOk);
  TestImage<f32> src(shape), dst(shape);
  // The values stay between 8 and 12. A tolerance of 20 does not measure accuracy; it catches an
  // estimate that grows without bound.
  src.generate([](Index x, Index y, int) { return 10 + std::sin(0.3 * x) + std::cos(0.2 * y); });
  ASSERT_EQ(
      zubiDeconvLR_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), shape.size, 50, lr),
      zubOk);
  // With the transposed kernel in its place, the estimate passes 10^11.
  EXPECT_TRUE(matchesWithin(20, dst, [&](Index x, Index y, int) { return src(x, y); }));
}

// The size grows by two filter specs per channel, 2 for one channel and 6 for three, while the
// filter's work buffer is counted once.
TEST(DeconvLr, SizesAndChecksInOrder) {
  int spec = 0, buffer = 0, size = 0;
  ASSERT_EQ(zubiFilterBorderGetSize({3, 3}, {16, 16}, zubType32f, zubType32f, 1, &spec, &buffer),
            zubOk);
  ASSERT_EQ(zubiDeconvLRGetSize_32f(1, 3, {16, 16}, &size), zubOk);
  EXPECT_EQ(size, 96 + 72 + 5824 + buffer + 2 * spec + 192);
  ASSERT_EQ(zubiDeconvLRGetSize_32f(3, 3, {16, 16}, &size), zubOk);
  EXPECT_EQ(size, 224 + 216 + 6 * 1456 + buffer + 6 * spec + 256);

  EXPECT_EQ(zubiDeconvLRGetSize_32f(2, 0, {4, 4}, nullptr), zubErrNullPtr);
  // The bad kernel size is reported before the bad channel count.
  EXPECT_EQ(zubiDeconvLRGetSize_32f(2, 0, {4, 4}, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvLRGetSize_32f(1, 5, {4, 9}, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvLRGetSize_32f(1, 2, {4, 0}, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvLRGetSize_32f(2, 3, {4, 4}, &size), zubErrNumChannels);
  // One plane of 20000 x 20000 floats takes 1.6e9 bytes and would fit an int; three take 4.8e9 and
  // do not.
  EXPECT_EQ(zubiDeconvLRGetSize_32f(3, 3, {20000, 20000}, &size), zubErrTooBig);
  EXPECT_EQ(zubiDeconvLRGetSize_32f(1, 1, {40000, 40000}, &size), zubErrTooBig);

  ASSERT_EQ(zubiDeconvLRGetSize_32f(1, 2, {4, 4}, &size), zubOk);
  const GuardedBuffer block(size);
  auto* const state = block.as<ZubDeconvLRState_32f_C1R>();
  f32 values[16] = {1, 1, 1, 1};
  EXPECT_EQ(zubiDeconvLRInit_32f_C1R(nullptr, nullptr, 2, {4, 4}, 1), zubErrNullPtr);
  EXPECT_EQ(zubiDeconvLRInit_32f_C1R(state, values, 5, {4, 4}, 1), zubErrSize);
  // 1e-8 lies below 2^-23, the lowest threshold that the init accepts further down.
  EXPECT_EQ(zubiDeconvLRInit_32f_C1R(state, values, 2, {4, 4}, 1e-8f), zubErrBadArgument);
  EXPECT_EQ(zubiDeconvLRInit_32f_C1R(state, values, 1, {40000, 40000}, 1), zubErrTooBig);
  // None of the refused inits may have touched the block.
  EXPECT_EQ(std::count(block.data(), block.data() + size, GuardedBuffer::canary), size);
  ASSERT_EQ(zubiDeconvLRInit_32f_C1R(state, values, 2, {4, 4}, lowestThreshold), zubOk);
  f32 out[16] = {};
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 16, nullptr, 16, {0, 1}, 0, state), zubErrNullPtr);
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 16, out, 16, {0, 1}, 0, state), zubErrSize);
  // With k = 2 a width of 4 needs a frame 5 wide, but the state was made for 4. A source of 3 x 3
  // just fits.
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 16, out, 16, {4, 3}, 0, state), zubErrSize);
  // The iteration count is 0 in these calls too, yet it is reported only once sizes and steps are
  // right.
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 8, out, 12, {3, 3}, 0, state), zubErrStep);
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 14, out, 12, {3, 3}, 0, state), zubErrStepAlign);
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 12, out, 12, {3, 3}, 0, state), zubErrBadArgument);
  EXPECT_EQ(zubiDeconvLR_32f_C1R(values, 12, out, 12, {3, 3}, 1, state), zubOk);
}

TEST(DeconvLr, OneTapKernelKeepsTheSource) {
  int size = 0;
  ASSERT_EQ(zubiDeconvLRGetSize_32f(1, 1, {3, 1}, &size), zubOk);
  const GuardedBuffer block(size);
  auto* const state = block.as<ZubDeconvLRState_32f_C1R>();
  const f32 one = 1;
  ASSERT_EQ(zubiDeconvLRInit_32f_C1R(state, &one, 1, {3, 1}, 0.25f), zubOk);
  const f32 src[3] = {3, 0.25f, -2};
  f32 dst[3];
  ASSERT_EQ(zubiDeconvLR_32f_C1R(src, 12, dst, 12, {3, 1}, 4, state), zubOk);
  EXPECT_EQ(dst[0], 3);
  EXPECT_TRUE(sameBits(dst[1], 0.0f));
  EXPECT_EQ(dst[2], -2);
}

}  // namespace
}  // namespace zub::test
