#include <bit>
#include <cmath>

#include "calls.hpp"
#include "core/fp_control.hpp"
#include "resize/record.hpp"
#include "resize/super/period.hpp"
#include "support/test_image.hpp"

namespace zub::test {
namespace {

using namespace super;

/// The mean over a footprint of the source, in long double; a footprint that leaves the source
/// takes its edge pixels. NaN where the footprint misses the source.
struct Definition {
  Size src, dst;
  f64 dx = 0, dy = 0;

  template <class Sample>
  long double operator()(Index x, Index y, Sample sample) const {
    const long double rx = (long double)src.width / dst.width,
                      ry = (long double)src.height / dst.height;
    const long double x0 = (x - dx) * rx, x1 = x0 + rx, y0 = (y - dy) * ry, y1 = y0 + ry;
    if (x1 <= 0 || y1 <= 0 || x0 >= src.width || y0 >= src.height) return NAN;
    long double sum = 0, area = 0;
    for (Index r = Index(std::floor(y0)); r < y1; ++r) {
      const long double wy = std::min<long double>(y1, r + 1) - std::max<long double>(y0, r);
      for (Index c = Index(std::floor(x0)); c < x1; ++c) {
        const long double w =
            (std::min<long double>(x1, c + 1) - std::max<long double>(x0, c)) * wy;
        sum += w * sample(std::clamp<Index>(c, 0, src.width - 1),
                          std::clamp<Index>(r, 0, src.height - 1));
        area += w;
      }
    }
    return sum / area;
  }
};

/// Integers may round the other way where the float sums land within their last bit of a half;
/// floats, whose random values reach 1000, may lose some bits to cancellation.
template <class T>
bool agrees(f64 actual, long double exact) {
  if constexpr (isFloat<T>)
    return std::abs(actual - exact) <= std::max<long double>(2e-3, 1e-5 * std::abs(exact));
  else
    return std::abs(actual - f64(roundAndSaturate<T>(exact))) <= 1;
}

template <class T>
void expectMeans(const Operation& operation, Size src, Size dst) {
  SCOPED_TRACE(testing::Message() << operation.name << " " << src.width << "x" << src.height
                                  << " to " << dst.width << "x" << dst.height);
  const Record record(src, dst, operation.large);
  const TestImage<T> scene({src}, operation.channels);
  TestImage<T> whole({dst, {randomInt(0, 1) == 1, false, randomInt(0, 1) == 1}},
                     operation.channels);
  const Resizing<T> run{operation, record, scene};
  ASSERT_EQ(run.into(whole, {0, 0}, dst), zubOk);
  const Definition definition{src, dst};
  ASSERT_TRUE(matchesBy(
      whole,
      [&](Index x, Index y, int c) {
        return definition(x, y, [&](Index i, Index j) { return scene(i, j, c); });
      },
      agrees<T>));

  // 8u sums some ratios in integers, and 16u in floats: the values are the same.
  if constexpr (isOneOf<T, u8>) {
    std::string twin(operation.name);
    twin.replace(twin.find("8u"), 2, "16u");
    TestImage<u16> wider({src}, operation.channels);
    wider.generate([&](Index x, Index y, int c) { return scene(x, y, c); });
    TestImage<u16> widened({dst}, operation.channels);
    ASSERT_EQ((Resizing<u16>{operationNamed(twin), record, wider}.into(widened, {0, 0}, dst)),
              zubOk);
    ASSERT_TRUE(matches(whole, widened)) << "against " << twin;
  }

  // Tiles that start and end inside periods give the pixels of one call.
  const Index columns = std::max<Index>(1, dst.width / 3),
              rows = std::max<Index>(1, dst.height / 2);
  for (Index y = 0; y < dst.height; y += rows) {
    for (Index x = 0; x < dst.width; x += columns) {
      const Roi size{std::min(columns, dst.width - x), std::min(rows, dst.height - y)};
      TestImage<T> tile({size}, operation.channels);
      ASSERT_EQ(run.into(tile, {x, y}, size), zubOk);
      ASSERT_TRUE(matches(tile, [&](Index i, Index j, int c) { return whole(x + i, y + j, c); }))
          << "tile at " << x << ", " << y;
    }
  }
}

// Copies, one axis, each ratio with fixed weights, and the tables.
const std::vector<std::pair<Size, Size>> ratios = {
    {{7, 5}, {7, 5}},   {{7, 12}, {7, 5}},    {{12, 3}, {5, 3}},   {{40, 6}, {20, 3}},
    {{39, 6}, {26, 4}}, {{44, 9}, {33, 6}},   {{45, 10}, {27, 4}}, {{35, 14}, {15, 6}},
    {{45, 8}, {20, 3}}, {{50, 7}, {35, 3}},   {{40, 12}, {15, 8}}, {{35, 10}, {10, 5}},
    {{48, 11}, {6, 4}}, {{36, 9}, {9, 2}},    {{30, 8}, {25, 6}},  {{36, 10}, {30, 9}},
    {{45, 7}, {40, 6}}, {{28, 7}, {16, 5}},   {{44, 9}, {16, 7}},  {{61, 23}, {17, 9}},
    {{30, 14}, {5, 2}}, {{34, 10}, {17, 5}},  {{6, 4}, {3, 2}},    {{45, 27}, {36, 24}},
    {{16, 8}, {4, 2}},  {{36, 21}, {16, 12}}, {{33, 8}, {11, 4}},  {{20, 8}, {5, 2}},
    {{24, 4}, {6, 2}},  {{24, 16}, {6, 2}},   {{25, 12}, {10, 9}},
};

template <class T>
void expectAllMeans(const Operation& operation) {
  for (const auto& [src, dst] : ratios) expectMeans<T>(operation, src, dst);
}

TEST(ResizeSuper, averagesEachFootprintInEveryTile) {
  for (const Operation& operation : operations) {
    switch (operation.type) {
      case zubType8u: expectAllMeans<u8>(operation); break;
      case zubType16u: expectAllMeans<u16>(operation); break;
      case zubType16s: expectAllMeans<s16>(operation); break;
      default: expectAllMeans<f32>(operation); break;
    }
    if (HasFatalFailure()) return;
  }
}

/// An image of one row of values, reduced by the given sizes.
template <class T = u8>
std::vector<T> reduced(const char* name, Size src, Size dst, const std::vector<T>& values) {
  const Operation& operation = operationNamed(name);
  const Record record(src, dst, operation.large);
  const TestImage<T> scene({src}, operation.channels, values);
  TestImage<T> out({dst}, operation.channels);
  EXPECT_EQ((Resizing<T>{operation, record, scene}.into(out, {0, 0}, dst)), zubOk);
  std::vector<T> result;
  for (Index y = 0; y < dst.height; ++y)
    for (Index x = 0; x < dst.width; ++x)
      for (int c = 0; c < operation.channels; ++c) result.push_back(out(x, y, c));
  return result;
}

TEST(ResizeSuper, roundsHalvesToEven) {
  // 2x2 blocks {1, 1, 0, 0}, {3, 0, 0, 0}, {2, 1, 2, 1}, {255, 255, 255, 255}.
  EXPECT_EQ(reduced("zubiResizeSuper_8u_C1R", {8, 2}, {4, 1},
                    {1, 1, 3, 0, 2, 1, 255, 255,  //
                     0, 0, 0, 0, 2, 1, 255, 255}),
            (std::vector<u8>{0, 1, 2, 255}));
  // A third of 1 + 1 + 2 is 1.33; 3:2 weighs 10, 20, 30 into 13 and 27.
  EXPECT_EQ(reduced("zubiResizeSuper_8u_C1R", {3, 1}, {1, 1}, {1, 1, 2}), std::vector<u8>{1});
  EXPECT_EQ(reduced("zubiResizeSuper_8u_C1R_L", {3, 1}, {2, 1}, {10, 20, 30}),
            (std::vector<u8>{13, 27}));
}

TEST(ResizeSuper, roundsInTheCallersMode) {
  // Rounding up, 8u results round up, also where the sums are formed in integers: a third of
  // 1 + 1 + 2 gives 2, and so do quarters of 1 + 1 + 1 + 2. The 16-bit halving rounds half to
  // even whatever the mode, and gives 1.
  const auto upwards = [](const char* name, Size src, Size dst, auto values) {
    return withRounding(mxcsr::roundUp, [&] { return reduced(name, src, dst, values); });
  };
  EXPECT_EQ(
      upwards("zubiResizeSuper_8u_C3R", {3, 1}, {1, 1}, std::vector<u8>{1, 1, 1, 1, 1, 1, 2, 2, 2}),
      (std::vector<u8>{2, 2, 2}));
  EXPECT_EQ(upwards("zubiResizeSuper_8u_C1R", {2, 2}, {1, 1}, std::vector<u8>{1, 1, 1, 2}),
            std::vector<u8>{2});
  // Eighths of 4x2 blocks of 1 with one 2: 9 / 8 gives 2.
  std::vector<u8> one(16, 1), four(64, 1);
  for (Index x = 0; x < 16; ++x) one.push_back(x % 4 == 3 ? 2 : 1);
  for (Index x = 0; x < 64; ++x) four.push_back(x / 4 % 4 == 3 ? 2 : 1);
  EXPECT_EQ(upwards("zubiResizeSuper_8u_C1R", {16, 2}, {4, 1}, one), std::vector<u8>(4, 2));
  EXPECT_EQ(upwards("zubiResizeSuper_8u_C4R", {16, 2}, {4, 1}, four), std::vector<u8>(16, 2));
  EXPECT_EQ(upwards("zubiResizeSuper_16u_C1R", {2, 2}, {1, 1}, std::vector<u16>{1, 1, 1, 2}),
            std::vector<u16>{1});
  EXPECT_EQ(upwards("zubiResizeSuper_16s_C3R_L", {2, 2}, {1, 1},
                    std::vector<s16>{-1, 1, 1, -1, 1, 1, -1, 1, 1, -2, 2, 3}),
            (std::vector<s16>{-1, 1, 2}));
}

TEST(ResizeSuper, groupsTheSumsOfThreeChannelsByChannel) {
  // At 5:2 the second pixel of a period adds (a3 + a4) + a2 / 2 in channel 0, and
  // (a2 / 2 + a3) + a4 in the others, where a2 / 2 is lost beside 2^24.
  const Operation& operation = operationNamed("zubiResizeSuper_32f_C3R");
  const Record record({10, 2}, {4, 1}, false);
  const f32 big = 16777216;
  const std::vector<f32> period = {0, 0, 1, big, -big};
  TestImage<f32> scene({{10, 2}}, 3);
  scene.generate([&](Index x, Index y, int) { return y == 0 ? period[x % 5] : 0.0f; });
  TestImage<f32> out({{4, 1}}, 3);
  ASSERT_EQ((Resizing<f32>{operation, record, scene}.into(out, {0, 0}, {4, 1})), zubOk);
  for (const Index x : {1, 3}) {
    EXPECT_EQ(out(x, 0, 0), 0.5f * (2.0f / 10.0f)) << x;
    EXPECT_EQ(out(x, 0, 1), 0.0f) << x;
    EXPECT_EQ(out(x, 0, 2), 0.0f) << x;
  }
}

TEST(ResizeSuper, addsTheTapsOfTheTablesInTheOrderOfTheLayout) {
  // 6:1 has no fixed weights. Of the taps 2^24, 1, 1, -2^24, 1, 1 one channel adds the first four
  // as (p0 + p2) + (p1 + p3) and the rest from the last; three channels p3 + ((p1 + p2) + p0) and
  // the rest from the last; four channels all in order, where each 1 beside 2^24 is lost.
  const f32 half = 8388608;
  const std::vector<f32> row = {half, 0.5f, 0.5f, -half, 0.5f, 0.5f};
  const f32 scale = 1.0f / 12.0f;
  for (const auto& [name, channels, sum] : {std::tuple{"zubiResizeSuper_32f_C1R", 1, 3.0f},
                                            std::tuple{"zubiResizeSuper_32f_C3R_L", 3, 4.0f},
                                            std::tuple{"zubiResizeSuper_32f_C4R", 4, 2.0f}}) {
    std::vector<f32> values;
    for (int y = 0; y < 2; ++y)
      for (const f32 v : row) values.insert(values.end(), channels, v);
    EXPECT_EQ(reduced<f32>(name, {6, 2}, {1, 1}, values), std::vector<f32>(channels, sum * scale))
        << name;
  }
  // Four channels form a complement as p - p * w: at 5:3 the first pixel weighs a1 by 1 - 1/3,
  // one unit above the two thirds of one channel.
  const f32 third = std::bit_cast<f32>(0x3EAAAAAAu);
  std::vector<f32> values(2 * 5 * 4, 0.0f);
  for (const int y : {0, 1}) std::fill_n(values.begin() + (y * 5 + 1) * 4, 4, 0.5f);
  EXPECT_EQ(reduced<f32>("zubiResizeSuper_32f_C4R", {5, 2}, {3, 1}, values)[0],
            (1.0f - third) * (0.6f / 2.0f));
}

TEST(ResizeSuper, weighsThirdsOneUnitBelowTheNearest) {
  // 4:3 weighs a1 by 0x3EAAAAAA in the first pixel of a period, where the tables hold the nearest
  // third; 3 * 0x3EAAAAAA is below 1.
  const Operation& operation = operationNamed("zubiResizeSuper_32f_C1R");
  const Record record({8, 2}, {6, 1}, false);
  TestImage<f32> scene({{8, 2}}, 1);
  scene.generate([](Index x, Index y, int) { return y == 0 && x % 4 == 1 ? 3.0f : 0.0f; });
  TestImage<f32> out({{6, 1}}, 1);
  ASSERT_EQ((Resizing<f32>{operation, record, scene}.into(out, {0, 0}, {6, 1})), zubOk);
  const f32 third = std::bit_cast<f32>(0x3EAAAAAAu), scale = 3.0f / 8.0f;
  EXPECT_EQ(out(0, 0), third * 3.0f * scale);
  EXPECT_EQ(out(3, 0), third * 3.0f * scale);
}

TEST(ResizeSuper, keepsNonFiniteValuesInTheirOwnPixels) {
  // Three channels at 5:3: channel 2 of column 2 does not reach the second pixel's neighbours.
  const Operation& operation = operationNamed("zubiResizeSuper_32f_C3R");
  const Record record({10, 1}, {6, 1}, false);
  TestImage<f32> scene({{10, 1}}, 3);
  scene.fill(1.0f);
  scene.set(2, 0, 2, std::numeric_limits<f32>::infinity());
  TestImage<f32> out({{6, 1}}, 3);
  ASSERT_EQ((Resizing<f32>{operation, record, scene}.into(out, {0, 0}, {6, 1})), zubOk);
  for (Index x = 0; x < 6; ++x) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(std::isfinite(out(x, 0, c)), !(x == 1 && c == 2)) << x << ", " << c;
    }
  }
}

TEST(ResizeSuper, buildsOnePeriodOfEachAxis) {
  struct Case {
    Size src, dst;
    f64 dx;
    std::vector<std::pair<int, f32>> columns;
  };
  const std::vector<Case> cases = {
      {{5, 1}, {2, 1}, 0, {{0, 1}, {1, 1}, {2, 0.5f}, {2, 0.5f}, {3, 1}, {4, 1}}},
      {{7, 1},
       {3, 1},
       0,
       {{0, 1},
        {1, 1},
        {2, f32(1 / 3.)},
        {2, f32(2 / 3.)},
        {3, 1},
        {4, f32(2 / 3.)},
        {4, f32(1 / 3.)},
        {5, 1},
        {6, 1}}},
      {{8, 1},
       {3, 1},
       0,
       {{0, 1},
        {1, 1},
        {2, f32(2 / 3.)},
        {2, 0},
        {2, f32(1 / 3.)},
        {3, 1},
        {4, 1},
        {5, f32(1 / 3.)},
        {5, f32(2 / 3.)},
        {6, 1},
        {7, 1},
        {7, 0}}},
      {{4, 1}, {2, 1}, 0.25, {{0, 0.5f}, {1, 1}, {2, 0.5f}}},
      {{6, 1}, {4, 1}, -0.3, {{0, 0.55f}, {1, 0.95f}, {1, 0}, {1, 0.05f}, {2, 1}, {3, 0.45f}}},
      {{1, 1}, {1, 1}, 0.5, {{0, 0.5f}, {0, 0}}},
      {{2, 1}, {1, 1}, 0.5, {{0, 1}, {1, 1}}},  // a whole pixel of shift
  };
  for (const Case& c : cases) {
    const Record::Shift shift{c.dx};
    const Record record(c.src, c.dst, false, c.dx != 0 ? &shift : nullptr);
    const ZubResizeAxis& axis = record.header().axisX;
    ASSERT_EQ(Index(axis.taps) * axis.dstReduced, Index(c.columns.size())) << c.src.width;
    for (size_t i = 0; i < c.columns.size(); ++i) {
      EXPECT_EQ(axis.index[i], c.columns[i].first) << c.src.width << " entry " << i;
      EXPECT_NEAR(axis.coef32f[i], c.columns[i].second, 1e-6) << c.src.width << " entry " << i;
    }
  }
  // The other builder, as the shift Init leaves it for a cover of 0.3.
  s32 index[4];
  f32 weight[4];
  resize::owniResizeSuperShiftAxisTable(3, 1, 4, 0.3, index, weight, 3);
  EXPECT_EQ(std::vector<s32>(index, index + 4), (std::vector<s32>{0, 1, 2, 2}));
  EXPECT_EQ(std::vector<f32>(weight, weight + 4), (std::vector<f32>{0.3f, 1, 1, 0}));
}

TEST(ResizeSuper, refusesBadRecordsInOrder) {
  GuardedBuffer block(4096, Edge::back, 0);
  ZubResizeSpec* const spec = block.as<ZubResizeSpec>();
  const ZubRoiSize big{8, 8}, small{4, 4};
  EXPECT_EQ(zubiResizeSuperInit_8u(big, small, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiResizeSuperInit_8u({0, -5}, small, spec), zubWarnNoOperation);
  EXPECT_EQ(zubiResizeSuperInit_8u(small, big, spec), zubErrSize);
  EXPECT_EQ(zubiResizeSuperInit_32f({-1, 8}, small, spec), zubErrSize);
  EXPECT_EQ(zubiResizeSuperInit_L({1 << 25, 8}, {4, 4}, zubType8u, spec), zubErrTooBig);
  EXPECT_EQ(zubiResizeSuperInit_L({8, 8}, {4, 4}, zubType64f, spec), zubErrDataType);
  EXPECT_EQ(zubiResizeSuperShiftInit_8u(big, small, 0, 0, zubBorderConstant, nullptr, 0, 1, spec),
            zubErrBorder);
  EXPECT_EQ(zubiResizeSuperShiftInit_8u(big, small, 0, 0, zubBorderTransparent | zubBorderInMemTop,
                                        nullptr, 0, 1, spec),
            zubErrBorder);
  EXPECT_EQ(
      zubiResizeSuperShiftInit_16u(big, small, 0, 0, zubBorderTransparent, nullptr, 0, -1, spec),
      zubErrNumChannels);
  EXPECT_EQ(
      zubiResizeSuperShiftInit_16s(big, small, 0, 0, zubBorderTransparent, nullptr, 0, 2, spec),
      zubErrNumChannels);

  // What the records hold. The four plain Inits are one.
  const ZubResizeSpec& header = resize::headerOf(spec);
  for (const auto init : {zubiResizeSuperInit_8u, zubiResizeSuperInit_16u, zubiResizeSuperInit_16s,
                          zubiResizeSuperInit_32f}) {
    ASSERT_EQ(init({12, 8}, {8, 6}, spec), zubOk);
    EXPECT_EQ(header.dataType, zubType8u);
    EXPECT_EQ(header.interpolation, zubInterpSuper);
    EXPECT_EQ(header.hint, zubHintAccurate);
    EXPECT_EQ(header.axisX.taps * header.axisX.dstReduced, 4);
    EXPECT_EQ(std::vector<f32>(header.axisY.coef32f, header.axisY.coef32f + 6),
              (std::vector<f32>{1, f32(1 / 3.), f32(2 / 3.), f32(2 / 3.), f32(1 / 3.), 1}));
  }
  ASSERT_EQ(zubiResizeSuperShiftInit_16u(big, small, 5e-11, -1e-10, zubBorderTransparent, nullptr,
                                         3, 4, spec),
            zubOk);
  EXPECT_EQ(header.dataType, zubType16u);
  EXPECT_EQ(header.shiftX, 0.0);
  EXPECT_EQ(header.shiftY, -1e-10);
  EXPECT_EQ(header.smoothEdge, 3u);
}

TEST(ResizeSuper, refusesBadCallsInOrder) {
  const Record plain({8, 8}, {4, 4}, false), large({8, 8}, {4, 4}, true);
  GuardedBuffer src(2 * 8 * 8 * 16, Edge::back, 0), dst(4 * 4 * 16, Edge::back, 0),
      buffer(plain.bufferSize({8, 8}, 4), Edge::back, 0);
  const auto call = [&](const char* name, const Record& record, Offset offset, Roi size,
                        Index srcStep = 64, Index dstStep = 64) {
    return operationNamed(name).call({bytesAt(src.data(), srcStep),
                                      bytesAt(dst.data(), dstStep),
                                      offset,
                                      size,
                                      {},
                                      record.spec(),
                                      buffer.data()});
  };
  EXPECT_EQ(operationNamed("zubiResizeSuper_8u_C1R")
                .call({bytesAt(src.data(), 8),
                       bytesAt(dst.data(), 4),
                       {},
                       {4, 4},
                       {},
                       plain.spec(),
                       nullptr}),
            zubErrNullPtr);
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", large, {}, {0, 5}), zubWarnNoOperation);
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", large, {}, {4, 4}), zubErrSpecMismatch);
  EXPECT_EQ(call("zubiResizeSuper_16u_C4R_L", plain, {}, {4, 4}), zubErrSpecMismatch);
  EXPECT_EQ(call("zubiResizeSuper_16s_C1R", plain, {}, {-1, 4}), zubErrSize);
  EXPECT_EQ(call("zubiResizeSuper_16u_C1R", plain, {}, {4, 4}, 63), zubErrStep);
  EXPECT_EQ(call("zubiResizeSuper_32f_C3R_L", large, {}, {4, 4}, 64, 66), zubErrStep);
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", plain, {}, {4, 4}, 7), zubOk);
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", plain, {4, 0}, {1, 1}), zubErrOutOfRange);
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", plain, {0, -1}, {1, 1}), zubErrOutOfRange);
  EXPECT_EQ(call("zubiResizeSuper_8u_C3R", plain, {0, 0}, {6, 4}), zubWarnSizeAdjusted);
  EXPECT_EQ(call("zubiResizeSuper_8u_C3R", plain, {2, 0}, {3, 4}), zubOk);
  // A tile whose end overflows is clipped all the same.
  const Index huge = std::numeric_limits<Index>::max();
  EXPECT_EQ(call("zubiResizeSuper_16u_C1R_L", large, {3, 1}, {huge, huge}), zubWarnSizeAdjusted);
  const_cast<ZubResizeSpec&>(resize::headerOf(plain.spec())).antialiasing = 1;
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", plain, {}, {4, 4}), zubErrMode);
  const_cast<ZubResizeSpec&>(resize::headerOf(plain.spec())).antialiasing = 0;
  const_cast<ZubResizeSpec&>(resize::headerOf(plain.spec())).interpolation = zubInterpLanczos;
  EXPECT_EQ(call("zubiResizeSuper_8u_C1R", plain, {}, {4, 4}), zubErrSpecMismatch);
}

/// A shifted resize of 32f: computed pixels are their footprints' means, and the others keep
/// their values.
void expectShifted(Size src, Size dst, f64 dx, f64 dy) {
  SCOPED_TRACE(testing::Message() << src.width << "x" << src.height << " to " << dst.width << "x"
                                  << dst.height << " by " << dx << ", " << dy);
  const Record::Shift shift{dx, dy, 0};
  const Record record(src, dst, false, &shift);
  const TestImage<f32> scene({src}, 1);
  constexpr f32 kept = -12345;
  TestImage<f32> out({dst}, 1);
  out.fill(kept);
  ASSERT_EQ((Resizing<f32>{operationNamed("zubiResizeSuper_32f_C1R"), record, scene}.into(
                out, {0, 0}, dst)),
            zubOk);
  const Definition definition{src, dst, dx, dy};
  for (Index y = 0; y < dst.height; ++y) {
    for (Index x = 0; x < dst.width; ++x) {
      // Whether the pixel's centre lies in the moved picture.
      const bool inside =
          x + 0.5 >= dx && x + 0.5 <= dst.width + dx && y + 0.5 >= dy && y + 0.5 <= dst.height + dy;
      const long double mean = definition(x, y, [&](Index i, Index j) { return scene(i, j); });
      if (inside)
        EXPECT_TRUE(agrees<f32>(out(x, y), mean)) << x << ", " << y << ": " << out(x, y);
      else
        EXPECT_EQ(out(x, y), kept) << x << ", " << y;
    }
  }
}

TEST(ResizeSuper, movesThePictureByPartsOfPixels) {
  expectShifted({80, 6}, {60, 6}, -0.5, 0);  // footprints that start on a pixel's edge
  expectShifted({16, 12}, {8, 6}, 0.5, 0);
  expectShifted({16, 12}, {8, 6}, 0, 1.25);
  expectShifted({17, 13}, {7, 5}, -0.3, 0.7);
  expectShifted({9, 9}, {9, 9}, 2.25, -0.25);
  expectShifted({12, 10}, {8, 10}, 1e-10, -1e-10);  // the smallest shifts that count
  expectShifted({12, 10}, {4, 5}, 3.4, 4.4);        // a window of one pixel
  expectShifted({9, 12}, {9, 6}, 1, 0);             // whole pixels along an unreduced axis
  expectShifted({9, 12}, {9, 6}, -2, 0.5);
}

/// A moved picture: a tile that passes the destination's corner writes only its clipped part,
/// with the pixels of one call (floats to their last bits: the lines at a tile's edge are
/// averaged in double).
template <class T>
void expectClippedShift(const Operation& operation) {
  SCOPED_TRACE(operation.name);
  const Record::Shift shift{0.75, 0.5, 1};
  const Record record({16, 12}, {8, 6}, operation.large, &shift);
  const TestImage<T> scene({{16, 12}}, operation.channels);
  const Resizing<T> run{operation, record, scene};
  TestImage<T> whole({{8, 6}}, operation.channels);
  whole.fill(T(9));
  ASSERT_EQ(run.into(whole, {0, 0}, {8, 6}), zubOk);
  TestImage<T> corner({{3, 2}}, operation.channels);
  corner.fill(T(9));
  ASSERT_EQ(run.into(corner, {5, 4}, {8, 8}), zubWarnSizeAdjusted);
  const auto wholeCall = [&](Index x, Index y, int c) { return whole(5 + x, 4 + y, c); };
  if constexpr (isFloat<T>)
    EXPECT_TRUE(matchesBy(corner, wholeCall, agrees<T>));
  else
    EXPECT_TRUE(matches(corner, wholeCall));
}

TEST(ResizeSuper, clipsAMovedTileToTheDestination) {
  for (const Operation& operation : operations) {
    if (operation.large) continue;  // a moved picture has no record of the large form
    switch (operation.type) {
      case zubType8u: expectClippedShift<u8>(operation); break;
      case zubType16u: expectClippedShift<u16>(operation); break;
      case zubType16s: expectClippedShift<s16>(operation); break;
      default: expectClippedShift<f32>(operation); break;
    }
  }
}

TEST(ResizeSuper, leavesATileThatThePictureMisses) {
  for (const f64 shift : {f64(NAN), f64(INFINITY), -f64(INFINITY), 1e300, -1e19, 40.0}) {
    const Record::Shift moved{shift, 0.5, 1};
    const Record record({16, 16}, {8, 8}, false, &moved);
    const TestImage<f32> scene({{16, 16}}, 1);
    TestImage<f32> out({{8, 8}}, 1);
    out.fill(7);
    EXPECT_EQ((Resizing<f32>{operationNamed("zubiResizeSuper_32f_C1R"), record, scene}.into(
                  out, {0, 0}, {8, 8})),
              zubWarnNoOperation)
        << shift;
    EXPECT_TRUE(matches(out, [](Index, Index, int) { return 7; }));
  }
}

TEST(ResizeSuper, blendsThePartlyCoveredEdge) {
  // Half a pixel to the right at 2:1: column 0 moves halfway to column 1.
  {
    const Record::Shift shift{0.5, 0, 1};
    const Record record({8, 2}, {4, 2}, false, &shift);
    const TestImage<u8> scene({{8, 2}}, 1,
                              {10, 20, 30, 40, 50, 60, 70, 80,  //
                               10, 20, 30, 40, 50, 60, 70, 80});
    TestImage<u8> out({{4, 2}}, 1);
    out.fill(100);
    ASSERT_EQ((Resizing<u8>{operationNamed("zubiResizeSuper_8u_C1R"), record, scene}.into(
                  out, {0, 0}, {4, 2})),
              zubOk);
    // Column 1 covers source 1 and 2: 25; column 0 is 100 + (25 - 100) / 2 = 62.5, to even.
    EXPECT_EQ(out(1, 0), 25);
    EXPECT_EQ(out(0, 0), 62);
    EXPECT_EQ(out(3, 1), 65);
  }
  // A quarter to the left at 1:1: the last column blends towards its neighbour by 3/4.
  {
    const Record::Shift shift{-0.25, 0, 1};
    const Record record({4, 1}, {4, 1}, false, &shift);
    const TestImage<f32> scene({{4, 1}}, 1, {0, 4, 8, 12});
    TestImage<f32> out({{4, 1}}, 1);
    out.fill(100);
    ASSERT_EQ((Resizing<f32>{operationNamed("zubiResizeSuper_32f_C1R"), record, scene}.into(
                  out, {0, 0}, {4, 1})),
              zubOk);
    EXPECT_EQ(out(0, 0), 1);  // 0.75 * 0 + 0.25 * 4
    EXPECT_EQ(out(2, 0), 9);
    EXPECT_EQ(out(3, 0), 100 + (9 - 100) * 0.75f);
  }
}

}  // namespace
}  // namespace zub::test
