/*
 * Checks the HOG descriptor functions against a plain double-precision model, then their reported
 * sizes, refused configurations and order of argument checks. Record asks for the size of a
 * specification, has the library write it into guarded memory of that size, and then stands in for
 * it in later calls; descriptor and buffer sizes can be asked only of such an initialised record.
 * The model works upwards from pixels: appendBlock turns gradients into the normalised histograms
 * of a block, appendWindow strings the blocks together, and expectDescriptors compares the
 * accepted windows with the packed output.
 */
#include <numbers>

#include "support/bordered_image.hpp"
#include "support/pointwise.hpp"
#include "zubip/feature.h"

namespace zub::test {
namespace {

constexpr ZubHOGConfig small = {0, 2, 4, 2, 4, 1.5f, 0.2f, {8, 8}};

/// A record of exactly its size, at an odd address.
class Record {
 public:
  explicit Record(const ZubHOGConfig& config) : memory_(sizeFor(config), Edge::back, 1) {
    EXPECT_EQ(zubiHOGInit(&config, memory_.as<ZubHOGSpec>()), zubOk);
  }
  operator const ZubHOGSpec*() const { return memory_.as<ZubHOGSpec>(); }

  int descriptorBytes() const {
    int bytes = 0;
    EXPECT_EQ(zubiHOGGetDescriptorSize(*this, &bytes), zubOk);
    return bytes;
  }
  int bufferBytes(Roi roi) const {
    int bytes = 0;
    EXPECT_EQ(zubiHOGGetBufferSize(*this, roi, &bytes), zubOk);
    return bytes;
  }

  // Static, because the constructor needs the size before memory_ exists.
  static int sizeFor(const ZubHOGConfig& config) {
    int bytes = 0;
    EXPECT_EQ(zubiHOGGetSize(&config, &bytes), zubOk);
    return bytes;
  }

 private:
  GuardedBuffer memory_;
};

using PixelAt = std::function<f64(Index x, Index y, int c)>;

// Gives the orientation without its sign: opposite gradients have the same quotient and so the
// same angle. Results run from about pi/4 to 5pi/4, so a horizontal gradient gives pi, not 0, and
// the bins must wrap.
f64 approximateAngle(f64 dx, f64 dy) {
  constexpr f64 pi = std::numbers::pi;
  const auto arctangent = [](f64 z) { return z / (1 + 0.28 * z * z); };
  if (dx == 0 && dy == 0) return 0;
  // Squares are compared as floats because the branch matters on a diagonal: for dx = dy one gives
  // pi + 0.78125 and the other pi/2 - 0.78125, which modulo pi differ by about 0.008, far above
  // the tolerance.
  return f32(dx * dx) >= f32(dy * dy) ? pi + arctangent(dy / dx) : pi / 2 - arctangent(dx / dy);
}

/// Appends the block whose first pixel is `at`, in double precision.
void appendBlock(std::vector<f64>& descriptors, const ZubHOGConfig& config, const PixelAt& pixel,
                 int channels, Point at) {
  const int bins = config.binCount;
  std::vector<f64> block(4 * bins);
  for (int v = 0; v < config.blockSize; ++v) {
    for (int u = 0; u < config.blockSize; ++u) {
      const Index x = at.x + u, y = at.y + v;
      f32 dx = 0, dy = 0;
      for (int c = 0; c < channels; ++c) {
        const f32 cx = f32(pixel(x + 1, y, c) - pixel(x - 1, y, c)),
                  cy = f32(pixel(x, y + 1, c) - pixel(x, y - 1, c));
        // The channel with the strongest gradient wins, the first one on a tie. A NaN difference
        // fails the comparison, so it leaves dx and dy as they were.
        if (cx * cx + cy * cy > dx * dx + dy * dy) dx = cx, dy = cy;
      }
      // Bin centres lie at half steps. With 4 bins, an angle of pi gives place 3.5, which splits
      // the vote evenly between bins 3 and 4, and bin 4 wraps to 0.
      const f64 place = approximateAngle(dx, dy) / std::numbers::pi * bins - 0.5;
      const f64 fromCentre = std::hypot(u + 0.5 - config.cellSize, v + 0.5 - config.cellSize);
      const f64 vote = std::hypot(dx, dy) * std::exp(-0.5 * std::pow(fromCentre / config.sigma, 2));
      const auto tent = [&](int i, int cell) {
        // Linear share of a cell, cut at 0. With cells of 2 pixels, pixel 0 gives 0.75 to cell 0
        // and nothing to cell 1; pixel 1 gives them 0.75 and 0.25.
        return std::max(0.0, 1 - std::abs((i + 0.5) / config.cellSize - 0.5 - cell));
      };
      // Cells are numbered down the columns: cell 1 lies below cell 0, and cell 2 to its right.
      for (int cell = 0; cell < 4; ++cell) {
        for (int bin : {int(place), int(place) + 1}) {
          block[cell * bins + bin % bins] +=
              vote * tent(u, cell / 2) * tent(v, cell % 2) * (1 - std::abs(place - bin));
        }
      }
    }
  }
  // Normalises twice, clipping after the first pass only: in the second no value can exceed 1, so
  // that limit cuts nothing.
  for (f64 limit : {f64(config.clipThreshold), 1.0}) {
    // The small start keeps an empty block at 0 instead of 0/0.
    f64 squares = 0x1p-22;
    for (f64 h : block) squares += h * h;
    for (f64& h : block) h = std::min(h / std::sqrt(squares), limit);
  }
  descriptors.insert(descriptors.end(), block.begin(), block.end());
}

void appendWindow(std::vector<f64>& descriptors, const ZubHOGConfig& config, const PixelAt& pixel,
                  int channels, Point at) {
  const int across = (config.windowSize.width - config.blockSize) / config.blockStride + 1;
  const int down = (config.windowSize.height - config.blockSize) / config.blockStride + 1;
  for (int i = 0; i < across * down; ++i) {
    // With 3 blocks across and 2 down, i = 3 is block (1, 1) in column order and (0, 1) in row
    // order. Any nonzero flag selects column order, hence the -7 in one configuration.
    const Point block =
        config.columnMajorBlocks ? Point(i / down, i % down) : Point(i % across, i / across);
    appendBlock(descriptors, config, pixel, channels,
                {at.x + block.x * config.blockStride, at.y + block.y * config.blockStride});
  }
}

template <class T, class Value>
void expectDescriptors(const char* name,
                       ZubResult (*f)(const T*, int, ZubRoiSize, const ZubRoiPoint*, int, f32*,
                                      const ZubHOGSpec*, ZubBorderType, Value, u8*)) {
  const int channels = channelsOf(name).count;
  for (ZubHOGConfig config : {small, ZubHOGConfig{-7, 3, 6, 6, 9, 4, 0.3f, {18, 12}}}) {
    const Record spec(config);
    // The region has one stride to spare each way, and then a pixel that is trimmed off.
    const int stride = config.blockStride;
    const Size trimmed = {config.windowSize.width + stride, config.windowSize.height + stride};
    const Roi roi = {trimmed.width + 1, trimmed.height + 1};
    // Entries 0, 3 and 5 fit. Entry 2 would fit the full region, but ends one pixel past the
    // trimmed one; entries 1 and 4 lie outside.
    const ZubRoiPoint locations[] = {{0, 0},           {-1, 0},        {stride + 1, 0},
                                     {stride, stride}, {0, INT32_MAX}, {1, 0}};
    for (ZubBorderType border : everyBorder()) {
      SCOPED_TRACE(testing::Message() << name << ", border " << border);
      const Edge edge = randomInt(0, 1) ? Edge::front : Edge::back;
      const BorderedImage<T> src({trimmed, {.padded = true, .guarded = edge}}, channels, {3, 3},
                                 border);
      std::vector<f64> expected;
      // Refused locations leave no gap: the three accepted descriptors follow one another in dst.
      for (int accepted : {0, 3, 5})
        appendWindow(expected, config, std::cref(src), channels, locations[accepted]);

      const TestImage<f32> dst({{3 * spec.descriptorBytes() / bytesOf<f32>, 1}});
      const GuardedBuffer buffer(spec.bufferBytes(roi), Edge::front, 1);
      ASSERT_EQ(f(src.data(), src.step(), roi, locations, 6, dst.data(), spec, border,
                  asValue<Value>(src.value.data()), buffer.data()),
                zubOk);
      ASSERT_TRUE(matchesWithin(1e-4, dst, [&](Index i, Index, int) { return expected.at(i); }));
    }
  }
}

TEST(Hog, DescriptorsMatchUnderEveryBorder) {
  expectDescriptors(NAMED(zubiHOG_8u32f_C1R));
  expectDescriptors(NAMED(zubiHOG_8u32f_C3R));
  expectDescriptors(NAMED(zubiHOG_16u32f_C1R));
  expectDescriptors(NAMED(zubiHOG_16u32f_C3R));
  expectDescriptors(NAMED(zubiHOG_16s32f_C1R));
  expectDescriptors(NAMED(zubiHOG_16s32f_C3R));
  expectDescriptors(NAMED(zubiHOG_32f_C1R));
  expectDescriptors(NAMED(zubiHOG_32f_C3R));
}

TEST(Hog, PixelsWithoutAnAngleAddNothing) {
  const Record spec(small);
  TestImage<f32> src({{8, 8}}), dst({{144, 1}});
  src.fill(5);
  // The NaN spoils the differences of its four neighbours, while the pixel itself still sees equal
  // neighbours, so no pixel votes.
  src.set(3, 3, 0, NAN);
  const GuardedBuffer buffer(spec.bufferBytes(src.size()));
  // Null locations with a count of 1 are accepted; the region here is exactly one window.
  ASSERT_EQ(zubiHOG_32f_C1R(src.data(), src.step(), src.size(), nullptr, 1, dst.data(), spec,
                            zubBorderMirror, 0, buffer.data()),
            zubOk);
  EXPECT_TRUE(matches(dst, [](Index, Index, int) { return 0; }));
}

TEST(Hog, ReportsItsSizes) {
  const Record spec(small);
  EXPECT_EQ(Record::sizeFor(small), 328);
  // 3 x 3 blocks of 4 cells with 4 bins make 144 floats.
  EXPECT_EQ(spec.descriptorBytes(), 576);
  EXPECT_EQ(spec.bufferBytes({9, 10}), 12 * 9 * 10);
  int size = 0;
  EXPECT_EQ(zubiHOGGetBufferSize(spec, {8, 7}, &size), zubErrSize);
  // At 12 bytes a pixel this needs 4.8e9 bytes, more than an int holds.
  EXPECT_EQ(zubiHOGGetBufferSize(spec, {20000, 20000}, &size), zubErrTooBig);
  EXPECT_EQ(zubiHOGGetDescriptorSize(reinterpret_cast<ZubHOGSpec*>(&size), &size),
            zubErrSpecMismatch);
}

TEST(Hog, RefusesBadConfigurations) {
  // Mode errors come before size errors: the case with 17 bins also has a window of width 0. A
  // window must hold a block and then whole strides, so 9 fails after a block of 4 with stride 2.
  // In the last case 8191 x 8191 blocks of 64 bytes overflow an int.
  const std::pair<ZubHOGConfig, ZubResult> cases[] = {
      {{0, 1, 2, 1, 4, 1, 1, {8, 8}}, zubErrMode},
      {{0, 17, 34, 17, 4, 1, 1, {34, 34}}, zubErrMode},
      {{0, 2, 6, 2, 4, 1, 1, {8, 8}}, zubErrMode},
      {{0, 2, 4, 3, 4, 1, 1, {8, 8}}, zubErrMode},
      {{0, 2, 4, 0, 4, 1, 1, {8, 8}}, zubErrMode},
      {{0, 2, 4, -2, 4, 1, 1, {8, 8}}, zubErrMode},
      {{0, 2, 4, 2, 17, 1, 1, {0, 8}}, zubErrMode},
      {{0, 2, 4, 2, 4, NAN, 1, {8, 8}}, zubErrMode},
      {{0, 2, 4, 2, 4, 1, NAN, {8, 8}}, zubErrMode},
      {{0, 2, 4, 2, 4, 1, 1, {2, 8}}, zubErrSize},
      {{0, 2, 4, 2, 4, 1, 1, {8, 9}}, zubErrSize},
      {{0, 2, 4, 2, 4, 1, 1, {1 << 14, 1 << 14}}, zubErrTooBig},
  };
  // Has no room at all, so a refused call must not write its result.
  const GuardedBuffer nothing(0);
  for (const auto& [config, status] : cases) {
    EXPECT_EQ(zubiHOGGetSize(&config, nothing.as<int>()), status);
    EXPECT_EQ(zubiHOGInit(&config, nothing.as<ZubHOGSpec>()), status);
  }
}

TEST(Hog, ChecksArgumentsInOrder) {
  const Record valid(small);
  const GuardedBuffer nothing(0), junk(4);
  const ZubHOGSpec* spec = junk.as<ZubHOGSpec>();
  const u16* value = nullptr;
  int step = 0, count = 0;
  Roi roi = {7, 8};
  // Reads the variables by reference, so each step below mends one argument while later ones stay
  // wrong, which shows the order of the checks.
  const auto status = [&] {
    return zubiHOG_16u32f_C3R(nothing.as<u16>(), step, roi, nullptr, count, nothing.as<f32>(), spec,
                              zubBorderInMemTop, value, nothing.data());
  };
  EXPECT_EQ(status(), zubErrNullPtr);
  value = nothing.as<u16>();
  EXPECT_EQ(status(), zubErrSpecMismatch);
  spec = valid;
  EXPECT_EQ(status(), zubErrStep);
  step = 1;
  EXPECT_EQ(status(), zubErrStepAlign);
  step = 2;
  EXPECT_EQ(status(), zubErrSize);
  roi = {8, 8};
  EXPECT_EQ(status(), zubErrBadArgument);
  count = 2;
  EXPECT_EQ(status(), zubErrNullPtr);
  // A single location may be null, so the check moves on to the border, which has a side flag but
  // no mode.
  count = 1;
  EXPECT_EQ(status(), zubErrBorder);
}

}  // namespace
}  // namespace zub::test
