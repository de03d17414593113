/*
 * Compares the FFT deconvolution with a slow reference built from plain Fourier sums. The
 * reference frames the source with frameAt, transforms frame and kernel, divides one spectrum by
 * the other and transforms back. A state needs a size query, then an init on the caller's block,
 * before it can run; the main test then reuses one state for several image sizes and for an
 * in-place run. The other tests pin what happens to values exactly at the threshold and which
 * error wins when several arguments are bad.
 */
#include "../../transform/fourier/definition.hpp"
#include "margin.hpp"
#include "zubip/deconvolution.h"

namespace zub::test {
namespace {

constexpr int order = 4, side = 1 << order;
constexpr f32 lowestThreshold = 0x1p-23f;

// The frame spans src.width() + k - 1 samples, the full extent of a blur whose kernel starts at
// the origin. The estimate of source pixel (x, y) therefore sits at tile position (x, y), with no
// margin to skip.
std::vector<Complex> definition(const TestImage<f32>& src, const TestImage<f32>& kernel,
                                f64 threshold, int c) {
  std::vector<Complex> tile(side * side), blur(side * side);
  for (Index i = 0; i < side * side; ++i) {
    const Index x = i % side, y = i / side, k = kernel.width();
    if (x < src.width() + k - 1 && y < src.height() + k - 1)
      tile[i] = frameAt(src, kernel, threshold, x, y, c);
    // A tap equal to the threshold is dropped here, whereas frameAt sums the taps without this
    // cut.
    if (x < k && y < k && std::abs(kernel(x, y, c)) > threshold) blur[i] = kernel(x, y, c);
  }
  tile = fourierSums(tile, {side, side}, false);
  blur = fourierSums(blur, {side, side}, false);
  // Real and imaginary parts are cut separately, and a part equal to the threshold stays. If both
  // go, the divisor becomes 1 and the sample passes undivided.
  const auto kept = [&](f64 part) { return std::abs(part) < threshold ? 0 : part; };
  for (Index i = 0; i < side * side; ++i) {
    const Complex divisor = {kept(blur[i].real()), kept(blur[i].imag())};
    tile[i] /= (divisor == 0.0 ? 1 : divisor) * f64(side * side);
  }
  return fourierSums(tile, {side, side}, true);
}

template <class State>
void expectDefinition(int channels, ZubResult (*init)(State*, const f32*, int, int, f32),
                      ZubResult (*run)(const f32*, int, f32*, int, ZubRoiSize, State*)) {
  constexpr f32 threshold = 0.05f;
  for (int k : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(k);
    TestImage<f32> kernel({{k, k}}, channels);
    kernel.generate([](Index, Index, int) { return randomReal(0, 0.5); });
    int size;
    ASSERT_EQ(zubiDeconvFFTGetSize_32f(channels, k, order, &size), zubOk);
    const GuardedBuffer state(size, Edge::front, 1);
    ASSERT_EQ(init(state.as<State>(), kernel.data(), k, order, threshold), zubOk);
    // The largest shape fills the tile exactly: for k = 5 it is 12 wide, and 12 + 5 - 1 = 16.
    sweep(Steps::wholeElements, {{1, 1}, {2, 5}, {side + 1 - k, side + 1 - k}},
          [&](const Shape& shape) {
            const TestImage<f32> src(shape, channels), dst(shape, channels), both = src;
            ASSERT_EQ(
                run(src.data(), src.step(), dst.data(), dst.step(), shape.size, state.as<State>()),
                zubOk);
            std::vector<std::vector<Complex>> tiles;
            for (int c = 0; c < channels; ++c)
              tiles.push_back(definition(src, kernel, threshold, c));
            EXPECT_TRUE(matchesWithin(2 * threshold, dst, [&](Index x, Index y, int c) {
              return tiles[c][y * side + x].real();
            }));
            // The source is overwritten by its own result, which must equal the separate
            // destination.
            run(both.data(), both.step(), both.data(), both.step(), shape.size, state.as<State>());
            EXPECT_TRUE(matches(both, dst));
          });
  }
}

TEST(DeconvFft, MatchesTheDefinition) {
  expectDefinition(1, zubiDeconvFFTInit_32f_C1R, zubiDeconvFFT_32f_C1R);
  expectDefinition(3, zubiDeconvFFTInit_32f_C3R, zubiDeconvFFT_32f_C3R);
}

TEST(DeconvFft, ValuesAtTheThresholdCountAsZero) {
  int size;
  ASSERT_EQ(zubiDeconvFFTGetSize_32f(1, 1, 0, &size), zubOk);
  EXPECT_EQ(size, 128 + 448 + 128 + 16 + 3 * 16);
  const GuardedBuffer block(size);
  const auto deconvolved = [&](f32 pixel, f32 kernel) {
    auto* const state = block.as<ZubDeconvFFTState_32f_C1R>();
    zubiDeconvFFTInit_32f_C1R(state, &kernel, 1, 0, 0.25f);
    zubiDeconvFFT_32f_C1R(&pixel, 4, &pixel, 4, {1, 1}, state);
    return pixel;
  };
  EXPECT_EQ(deconvolved(3, 0.5f), 6);
  EXPECT_EQ(deconvolved(3, 0.25f), 3);
  EXPECT_TRUE(sameBits(deconvolved(-0.125f, 0.5f), 0.0f));
  EXPECT_TRUE(sameBits(deconvolved(NAN, 0.5f), 0.0f));
}

// Most calls break several rules at once, so the status shows which check comes first.
TEST(DeconvFft, ChecksInOrder) {
  int size = 0;
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(2, 0, 0, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(2, 0, 0, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(2, 9, 0, &size), zubErrNumChannels);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(1, 9, 3, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(1, 1, -1, &size), zubErrSize);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(1, 1, 40, &size), zubErrFftOrder);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(1, 1, 14, &size), zubErrTooBig);
  EXPECT_EQ(zubiDeconvFFTGetSize_32f(3, 1, 13, &size), zubErrTooBig);
  EXPECT_EQ(size, 0);

  ASSERT_EQ(zubiDeconvFFTGetSize_32f(3, 2, 2, &size), zubOk);
  const GuardedBuffer block(size);
  auto* const state = block.as<ZubDeconvFFTState_32f_C3R>();
  f32 values[12] = {};
  EXPECT_EQ(zubiDeconvFFTInit_32f_C3R(state, nullptr, 0, 2, 0), zubErrNullPtr);
  EXPECT_EQ(zubiDeconvFFTInit_32f_C3R(state, values, 0, 2, 0), zubErrSize);
  EXPECT_EQ(zubiDeconvFFTInit_32f_C3R(state, values, 5, 2, 1e-7f), zubErrBadArgument);
  EXPECT_EQ(zubiDeconvFFTInit_32f_C3R(state, values, 2, 13, 1), zubErrTooBig);
  // The refused inits must not have written to the block.
  EXPECT_EQ(std::count(block.data(), block.data() + size, GuardedBuffer::canary), size);
  ASSERT_EQ(zubiDeconvFFTInit_32f_C3R(state, values, 2, 2, lowestThreshold), zubOk);
  EXPECT_EQ(zubiDeconvFFT_32f_C3R(values, 0, values, 0, {0, 1}, nullptr), zubErrNullPtr);
  // A height of 4 needs 4 + 2 - 1 = 5 rows, more than the 4 of order 2. The zero steps are not
  // reported yet.
  EXPECT_EQ(zubiDeconvFFT_32f_C3R(values, 0, values, 0, {1, 4}, state), zubErrSize);
  // One pixel of three floats takes 12 bytes, so 8 is too short, and that is reported before the
  // misaligned 14.
  EXPECT_EQ(zubiDeconvFFT_32f_C3R(values, 14, values, 8, {1, 1}, state), zubErrStep);
  EXPECT_EQ(zubiDeconvFFT_32f_C3R(values, 14, values, 12, {1, 1}, state), zubErrStepAlign);
}

}  // namespace
}  // namespace zub::test
