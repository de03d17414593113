// The square bilateral filter against a plain weighted mean, and its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "support/bordered_image.hpp"
#include "support/sweep.hpp"
#include "zubip/bilateral.h"

namespace zub::test {
namespace {

// Runs each bilateral filter export listed here on generated images and compares the output with a
// direct double-precision sum, then checks the size queries, the record's contents and the order
// in which bad arguments are rejected. Wrappers hide the pixel layout and the integer width of
// each export, so one test body serves them all. A comparison goes in a fixed order: query the
// sizes, allocate, initialise the record, run the wrapper, then compare each pixel with the
// reference mean. The record must be built for the same type, channel count, ROI and mask as the
// image it is used with.
template <class T, class Int, class RoiSize>
using Interleaved = ZubResult (*)(const T*, Int, T*, Int, RoiSize, ZubBorderType, const T*,
                                  const ZubFilterBilateralSpec*, u8*);
template <class T, class Int, class RoiSize>
using Planar = ZubResult (*)(const T* const[3], Int[3], T* const[3], Int[3], RoiSize, ZubBorderType,
                             const T*, const ZubFilterBilateralSpec*, u8*);

/// One export, which runs on an interleaved image whatever its own layout.
template <class T>
struct Export {
  const char* name;
  // The source brings its border pixels along, while the destination holds only the ROI. The
  // destination is passed as const but its pixels are still written through it.
  std::function<ZubResult(const BorderedImage<T>&, const TestImage<T>&, ZubBorderType, const T*,
                          const ZubFilterBilateralSpec*, u8*)>
      run;
  // Channels of the interleaved image the caller must supply, which is 3 for a planar export too.
  int channels;
};

// Int and RoiSize are deduced from the function pointer, so the 32-bit exports and their _L forms
// share this wrapper. The channel count comes from the export's name, so that name must match the
// function passed with it.
template <class T, class Int, class RoiSize>
Export<T> interleaved(const char* name, Interleaved<T, Int, RoiSize> f) {
  // The lambda captures f by value because it outlives this call inside the returned Export.
  return {name,
          [=](const BorderedImage<T>& src, const TestImage<T>& dst, ZubBorderType border,
              const T* value, const ZubFilterBilateralSpec* spec, u8* buffer) {
            return f(src.data(), src.step(), dst.data(), dst.step(), src.size(), border, value,
                     spec, buffer);
          },
          channelsOf(name).count};
}

/// Splits the image into planes of the same placement, filters them, and interleaves the result.
template <class T, class Int, class RoiSize>
Export<T> planar(const char* name, Planar<T, Int, RoiSize> f) {
  return {name,
          [=](const BorderedImage<T>& src, const TestImage<T>& dst, ZubBorderType border,
              const T* value, const ZubFilterBilateralSpec* spec, u8* buffer) {
            // The whole memory is split, not just the ROI, so that a filter reading pixels around
            // the ROI finds the same neighbours in each plane as in the interleaved image.
            const TestImage<T>& memory = src.memory();
            const Shape shape = {memory.size()};
            std::vector<TestImage<T>> in, out;
            for (int p = 0; p < 3; ++p) {
              in.emplace_back(shape, 1);
              in[p].generate([&](Index x, Index y, int) { return memory(x, y, p); });
              out.emplace_back(Shape{dst.size()}, 1);
            }
            // The ROI starts at the same offset in each plane as in the interleaved memory, since
            // the planes have the memory's full size.
            const Point o = src.origin();
            // Pointers are taken only after the loop has filled both vectors, because emplace_back
            // may move the images while they grow.
            const T* srcs[3] = {in[0].address(o.x, o.y), in[1].address(o.x, o.y),
                                in[2].address(o.x, o.y)};
            T* dsts[3] = {out[0].data(), out[1].data(), out[2].data()};
            Int srcSteps[3] = {in[0].step(), in[1].step(), in[2].step()};
            Int dstSteps[3] = {out[0].step(), out[1].step(), out[2].step()};
            const ZubResult status =
                f(srcs, srcSteps, dsts, dstSteps, src.size(), border, value, spec, buffer);
            // The planes are copied back whatever the status, so after a rejected call dst holds
            // what the output planes were created with. A caller must check the status first.
            for (Index y = 0; y < dst.height(); ++y) {
              for (Index x = 0; x < dst.width(); ++x) {
                for (int p = 0; p < 3; ++p) storeElement(dst.address(x, y, p), out[p](x, y));
              }
            }
            return status;
          },
          3};
}

// Only the specialisations below have a body, so asking for another pixel type fails at link time.
template <class T>
std::vector<Export<T>> exportsOf();
// The return type alone tells the compiler which T is being specialised. An export missing from
// these lists is skipped by the tests that loop over them, without any failure.
template <>
std::vector<Export<u8>> exportsOf() {
  return {interleaved(NAMED(zubiFilterBilateral_8u_C1R)),
          interleaved(NAMED(zubiFilterBilateral_8u_C1R_L)),
          interleaved(NAMED(zubiFilterBilateral_8u_C3R)),
          interleaved(NAMED(zubiFilterBilateral_8u_C3R_L)),
          planar(NAMED(zubiFilterBilateral_8u_P3R)),
          planar(NAMED(zubiFilterBilateral_8u_P3R_L))};
}
template <>
std::vector<Export<f32>> exportsOf() {
  return {interleaved(NAMED(zubiFilterBilateral_32f_C1R)),
          interleaved(NAMED(zubiFilterBilateral_32f_C1R_L)),
          interleaved(NAMED(zubiFilterBilateral_32f_C3R)),
          interleaved(NAMED(zubiFilterBilateral_32f_C3R_L)),
          planar(NAMED(zubiFilterBilateral_32f_P3R)),
          planar(NAMED(zubiFilterBilateral_32f_P3R_L))};
}
template <>
std::vector<Export<f64>> exportsOf() {
  return {interleaved(NAMED(zubiFilterBilateral_64f_C1R)),
          interleaved(NAMED(zubiFilterBilateral_64f_C1R_L)),
          interleaved(NAMED(zubiFilterBilateral_64f_C3R)),
          interleaved(NAMED(zubiFilterBilateral_64f_C3R_L)),
          planar(NAMED(zubiFilterBilateral_64f_P3R)),
          planar(NAMED(zubiFilterBilateral_64f_P3R_L))};
}

// A type other than u8 and f32 falls through to zubType64f, so a new pixel type needs its own
// branch here.
template <class T>
constexpr ZubDataType typeOf = isOneOf<T, u8>    ? zubType8u
                               : isOneOf<T, f32> ? zubType32f
                                                 : zubType64f;

/// A record and a buffer of exactly the queried sizes.
struct Prepared {
  // A constructor cannot use the ASSERT macros, which return from the function, so a failing query
  // or setup is recorded and construction goes on, with sizes of 0 if the query wrote none.
  Prepared(ZubDataType type, int channels, Roi roi, int k, ZubNormType distance, f64 valSigma,
           f64 posSigma) {
    int specSize = 0, bufferSize = 0;
    EXPECT_EQ(zubiFilterBilateralGetBufferSize(zubFilterBilateralGauss, roi, k, type, channels,
                                               distance, &specSize, &bufferSize),
              zubOk);
    spec = std::make_unique<GuardedBuffer>(specSize);
    buffer = std::make_unique<GuardedBuffer>(bufferSize);
    // The record must be allocated before this call, because block() points into it.
    EXPECT_EQ(zubiFilterBilateralInit(zubFilterBilateralGauss, roi, k, type, channels, distance,
                                      valSigma, posSigma, block()),
              zubOk);
  }
  // The pointer stays valid only as long as this object, which owns the memory.
  ZubFilterBilateralSpec* block() const {
    return reinterpret_cast<ZubFilterBilateralSpec*>(spec->data());
  }
  std::unique_ptr<GuardedBuffer> spec, buffer;
};

// The reference sums all k * k neighbours directly. Both sigmas are already squared, as they
// divide the squared distances without further squaring. Coordinates outside the ROI are left to
// src, which applies the border.
template <class T>
f64 weightedMean(const BorderedImage<T>& src, Index x, Index y, int c, int channels, int k,
                 ZubNormType distance, f64 valSigma, f64 posSigma) {
  // The mask is centred and k is odd: k = 5 gives h = 2, offsets -2 to 2 and 25 samples.
  const Index h = (k - 1) / 2;
  f64 num = 0, den = 0;
  for (Index dy = -h; dy <= h; ++dy) {
    for (Index dx = -h; dx <= h; ++dx) {
      // The distance runs over all channels, so a pixel has one weight that is shared by its
      // channels and not one for each.
      f64 l1 = 0, l2 = 0;
      for (int j = 0; j < channels; ++j) {
        const f64 d = f64(src(x + dx, y + dy, j)) - src(x, y, j);
        l1 += std::abs(d);
        l2 += d * d;
      }
      // L1 squares the sum of the absolute differences, L2 sums the squares. Differences of 3, 4
      // and 0 give 49 and 25. With one channel the two are equal.
      const f64 d2 = distance == zubNormL1 ? l1 * l1 : l2;
      // With valSigma 400, a difference of 20 gives t = -0.5 and a range weight of about 0.61. At
      // -35 and below the weight is cut to exactly 0, which here means a squared distance of 28000
      // or more. A NaN fails the comparison and also gives 0.
      const f64 t = -0.5 * d2 / valSigma;
      const f64 w =
          (t > -35 ? std::exp(t) : 0) * std::exp(-0.5 * f64(dx * dx + dy * dy) / posSigma);
      num += w * src(x + dx, y + dy, c);
      den += w;
    }
  }
  // With finite pixels and positive finite sigmas the centre weighs 1, so den is at least 1. The
  // fallback serves the cases where each weight was cut to 0.
  return den == 0 ? f64(src(x, y, c)) : num / den;
}

// A failed ASSERT leaves only this function, so the calling loops go on with the next combination.
template <class T>
void expectDefinition(const Export<T>& f, const Shape& shape, int k, ZubBorderType border,
                      ZubNormType distance) {
  const f64 valSigma = 400, posSigma = 3;
  BorderedImage<T> src(shape, f.channels, {k, k}, border);
  // Floating-point pixels and the constant border value are drawn from the same range, which keeps
  // the differences comparable with the sigma. For u8 the image keeps the content it was
  // constructed with.
  if constexpr (isFloat<T>) {
    src.memory().generate([](Index, Index, int) { return randomReal(0, 100); });
    for (T& v : src.value) v = T(randomReal(0, 100));
  }
  const Prepared prepared(typeOf<T>, f.channels, shape.size, k, distance, valSigma, posSigma);
  const TestImage<T> dst(shape, f.channels);
  ASSERT_EQ(f.run(src, dst, border, src.value.data(), prepared.block(), prepared.buffer->data()),
            zubOk);
  // An 8-bit result may differ by 1 because the reference is not rounded to an integer;
  // floating-point results must agree within 1e-3.
  ASSERT_TRUE(matchesWithin(isOneOf<T, u8> ? 1 : 1e-3, dst,
                            [&](Index x, Index y, int c) {
                              return weightedMean(src, x, y, c, f.channels, k, distance, valSigma,
                                                  posSigma);
                            }))
      << f.name << ", mask " << k << ", border " << border << ", distance " << distance;
}

template <class T>
void expectEveryShape() {
  const auto borders = everyBorder();
  for (const Export<T>& f : exportsOf<T>()) {
    // Several shapes are smaller than the largest mask, so that some windows reach past opposite
    // edges of the ROI at once.
    sweep(Steps::positive, {{1, 1}, {2, 3}, {5, 7}, {6, 4}, {9, 9}, {13, 6}},
          [&](const Shape& shape) {
            for (int k : {1, 3, 5}) {
              for (ZubNormType distance : {zubNormL1, zubNormL2}) {
                // One channel gives the same distance under both norms, so the second run would
                // add nothing.
                if (f.channels == 1 && distance == zubNormL2) continue;
                // One random border per combination keeps the sweep short; MatchesUnderEveryBorder
                // goes through them all.
                expectDefinition(f, shape, k, borders[randomInt(0, std::ssize(borders) - 1)],
                                 distance);
              }
            }
          });
  }
}

// NaN compares unequal to itself, so a plain == would reject a NaN that was kept correctly.
bool sameOrBothNaN(f32 a, f32 b) { return std::isnan(a) ? std::isnan(b) : a == b; }

TEST(SquareBilateral, MatchesTheWeightedMeanOnEveryShape) {
  expectEveryShape<u8>();
  expectEveryShape<f32>();
  expectEveryShape<f64>();
}

TEST(SquareBilateral, MatchesUnderEveryBorder) {
  for (ZubBorderType border : everyBorder()) {
    for (const auto& f : exportsOf<u8>()) expectDefinition(f, {{11, 8}}, 3, border, zubNormL1);
    for (const auto& f : exportsOf<f64>()) {
      // Three channels take L2 here, because the u8 loop above already covers L1.
      expectDefinition(f, {{9, 10}}, 5, border, f.channels == 3 ? zubNormL2 : zubNormL1);
    }
  }
}

TEST(SquareBilateral, KeepsThePixelWhereEveryWeightIsZero) {
  // A squared range sigma of 0 gives the centre a range weight of 0; a squared spatial sigma of 0
  // gives it a spatial weight of exp(NaN).
  // A sigma that is not a number leaves it the centre's weight of 1 in the same way.
  for (const auto& [valSigma, posSigma] : {std::pair{0.0, 3.0}, std::pair{400.0, 0.0},
                                           std::pair{f64(NAN), 3.0}, std::pair{400.0, f64(NAN)}}) {
    for (const auto& f : exportsOf<f32>()) {
      // Replicate takes its border from the image, so the run below can pass a null border value.
      BorderedImage<f32> src({{7, 6}}, f.channels, {3, 3}, zubBorderReplicate);
      const Prepared prepared(zubType32f, f.channels, Roi(Size{7, 6}), 3, zubNormL1, valSigma,
                              posSigma);
      const TestImage<f32> dst({{7, 6}}, f.channels);
      ASSERT_EQ(
          f.run(src, dst, zubBorderReplicate, nullptr, prepared.block(), prepared.buffer->data()),
          zubOk);
      // The expected value is read from the source and not from weightedMean, which would itself
      // return NaN for a posSigma of 0 or NaN.
      EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x, y, c); }))
          << f.name << " " << valSigma << " " << posSigma;
    }
  }
}

TEST(SquareBilateral, TheCentreKeepsItsWeightOfOne) {
  // Every neighbour of an infinite centre, or of a centre with a NaN channel, is infinitely far
  // and weighs nothing; the centre weighs 1, so it keeps its value, its finite channels included.
  for (const auto& f : exportsOf<f32>()) {
    BorderedImage<f32> src({{7, 6}}, f.channels, {3, 3}, zubBorderReplicate);
    src.memory().generate([](Index, Index, int) { return f32(randomReal(0, 100)); });
    // The origin is in memory coordinates, so adding 3 and 2 to it changes the ROI pixel that is
    // read back below as (3, 2).
    const Point centre = src.origin();
    // Both rounds use the same image, the NaN overwriting the infinity. Only channel 0 is changed,
    // so the other channels of a three-channel pixel stay finite.
    for (f32 odd : {std::numeric_limits<f32>::infinity(), std::numeric_limits<f32>::quiet_NaN()}) {
      if (f.channels == 1 && std::isnan(odd)) continue;
      src.memory().set(centre.x + 3, centre.y + 2, 0, odd);
      const Prepared prepared(zubType32f, f.channels, Roi(Size{7, 6}), 3, zubNormL1, 400, 3);
      const TestImage<f32> dst({{7, 6}}, f.channels);
      ASSERT_EQ(
          f.run(src, dst, zubBorderReplicate, nullptr, prepared.block(), prepared.buffer->data()),
          zubOk);
      for (int c = 0; c < f.channels; ++c)
        EXPECT_TRUE(sameOrBothNaN(dst(3, 2, c), src(3, 2, c))) << f.name << " " << odd << " " << c;
    }
  }
}

TEST(SquareBilateral, ReportsItsSizes) {
  struct Case {
    int k;
    ZubRoiSize roi;
    ZubDataType type;
    int channels, spec, buffer;
  };
  // The last two cases differ only in ROI width, 6 against 5 under a mask of 5, and the narrower
  // one needs the larger buffer. The record size does not change with the ROI.
  const Case cases[] = {
      {5, {100, 80}, zubType32f, 1, 319, 2623}, {3, {2, 10}, zubType64f, 3, 319, 1279},
      {1, {10, 10}, zubType8u, 1, 255, 127},    {7, {1920, 1080}, zubType8u, 1, 447, 17471},
      {5, {6, 100}, zubType32f, 1, 319, 2623},  {5, {5, 100}, zubType32f, 1, 319, 3839}};
  for (const Case& c : cases) {
    int spec = 0, buffer = 0;
    int64_t specL = 0, bufferL = 0;
    // The 32-bit query and the _L query must report the same sizes.
    EXPECT_EQ(zubiFilterBilateralGetBufferSize(zubFilterBilateralGauss, c.roi, c.k, c.type,
                                               c.channels, zubNormL1, &spec, &buffer),
              zubOk);
    EXPECT_EQ(
        zubiFilterBilateralGetBufferSize_L(zubFilterBilateralGauss, {c.roi.width, c.roi.height},
                                           c.k, c.type, c.channels, zubNormL1, &specL, &bufferL),
        zubOk);
    EXPECT_EQ(spec, c.spec);
    EXPECT_EQ(buffer, c.buffer);
    EXPECT_EQ(specL, c.spec);
    EXPECT_EQ(bufferL, c.buffer);
  }
  // Starting both outputs at 5 shows which ones a failing query writes.
  int64_t spec = 5, buffer = 5;
  EXPECT_EQ(zubiFilterBilateralGetBufferSize_L(zubFilterBilateralGauss, {1 << 30, 1 << 30}, 3,
                                               zubType8u, 1, zubNormL1, &spec, &buffer),
            zubErrTooBig);
  // The buffer size is the one that fails here: it is set to 0 and the record size is left
  // untouched, so the buffer is settled first.
  EXPECT_EQ(buffer, 0);
  EXPECT_EQ(spec, 5);
  EXPECT_EQ(zubiFilterBilateralGetBufferSize_L(zubFilterBilateralGauss, {10, 10}, 30001, zubType8u,
                                               1, zubNormL1, &spec, &buffer),
            zubErrTooBig);
  // Now the record fails, with 30001 * 30001 = 900060001 weights to hold. Its size becomes 0,
  // while the buffer size, already settled, is still reported.
  EXPECT_EQ(spec, 0);
  EXPECT_EQ(buffer, 900600255);  // 30010 * 30010 in whole 32- and 64-byte units, and slack
}

TEST(SquareBilateral, ChecksItsSetupInOrder) {
  int size = 0;
  int64_t sizeL = 0;
  // The 32-bit query tests its outputs first, the _L query last.
  EXPECT_EQ(zubiFilterBilateralGetBufferSize(0, {1, 1}, 3, 1, 1, 2, &size, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiFilterBilateralGetBufferSize_L(0, {1, 1}, 3, 1, 1, 2, &sizeL, nullptr), zubErrMode);
  struct Case {
    int filterType, k;
    ZubRoiSize roi;
    ZubDataType type;
    int channels, distance;
    ZubResult query, init;
  };
  const int g = zubFilterBilateralGauss;
  // Each row carries several bad arguments at once, and the expected code names the one tested
  // first. The query goes through filter type, mask, ROI, data type, channels and distance. The
  // setup tests the ROI ahead of the filter type and the mask: row one gives zubErrMode from the
  // query but zubErrSize from the setup.
  const Case cases[] = {
      {0, 2, {0, 1}, 5, 4, 4, zubErrMode, zubErrSize},
      {g, 2, {0, 1}, 5, 4, 4, zubErrMaskSize, zubErrSize},
      {g, 2, {1, 1}, 5, 4, 4, zubErrMaskSize, zubErrMaskSize},
      {g, -1, {1, 1}, 5, 4, 4, zubErrMaskSize, zubErrMaskSize},
      {0, 3, {1, 0}, 5, 4, 4, zubErrMode, zubErrSize},
      {g, 3, {1, 0}, 5, 4, 4, zubErrSize, zubErrSize},
      {0, 3, {1, 1}, 5, 4, 4, zubErrMode, zubErrMode},
      {g, 3, {1, 1}, 5, 4, 4, zubErrDataType, zubErrDataType},
      {g, 3, {1, 1}, 1, 4, 4, zubErrNumChannels, zubErrNumChannels},
      {g, 3, {1, 1}, 1, 1, 4, zubErrMode, zubErrMode},
      {g, 3, {1, 1}, 1, 3, 3, zubErrMode, zubErrMode},
  };
  alignas(64) u8 block[512] = {};
  auto* spec = reinterpret_cast<ZubFilterBilateralSpec*>(block);
  for (const Case& c : cases) {
    int a = 0, b = 0;
    EXPECT_EQ(zubiFilterBilateralGetBufferSize(c.filterType, c.roi, c.k, c.type, c.channels,
                                               c.distance, &a, &b),
              c.query);
    EXPECT_EQ(zubiFilterBilateralInit(c.filterType, c.roi, c.k, c.type, c.channels, c.distance, 1,
                                      1, spec),
              c.init);
    EXPECT_EQ(zubiFilterBilateralInit_L(c.filterType, {c.roi.width, c.roi.height}, c.k, c.type,
                                        c.channels, c.distance, 1, 1, spec),
              c.init);
  }
  EXPECT_EQ(zubiFilterBilateralInit(g, {1, 1}, 3, 1, 1, 2, 1, 1, nullptr), zubErrNullPtr);
  // None of the rejected setups may have written to the record.
  for (u8 v : block) ASSERT_EQ(v, 0);

  // k = 3 and a squared sigma of 1: exp(-1), exp(-0.5), exp(-1), then exp(-0.5), 1, ...
  ASSERT_EQ(zubiFilterBilateralInit(g, {4, 4}, 3, zubType32f, 1, zubNormL1, 9, 1, spec), zubOk);
  f32 table[9];
  // The weights start 128 bytes into the record, row by row. A change to the record's layout has
  // to be followed here.
  std::memcpy(table, block + 128, sizeof table);
  const f64 e1 = std::exp(-1.0), eh = std::exp(-0.5);
  const f64 expected[9] = {e1, eh, e1, eh, 1, eh, e1, eh, e1};
  // The weights are computed here in double but stored as f32, hence the tolerance.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(table[i], expected[i], 1e-7) << i;
  s32 id;
  // The setup must leave the value 2 in the first four bytes; the block was all zero before it, so
  // this cannot be left over.
  std::memcpy(&id, block, 4);
  EXPECT_EQ(id, 2);
}

TEST(SquareBilateral, ChecksItsCallInOrder) {
  const Roi roi(Size{4, 4});
  const Prepared spec8u(zubType8u, 1, roi, 3, zubNormL1, 100, 1);
  // This record differs from spec8u only in its data type, which isolates the mismatch tested
  // below.
  const Prepared spec32f(zubType32f, 1, roi, 3, zubNormL1, 100, 1);
  u8 src[64] = {}, dst[64] = {};
  u8* buffer = spec8u.buffer->data();
  // The destination and the buffer are fixed and valid, so a rejection comes from the arguments
  // that vary. With a step of 8, src + 20 leaves room for the mask of 3 around a 4 by 4 ROI: it
  // reads bytes 11 to 56 of 64.
  const auto call = [&](const u8* s, int srcStep, int dstStep, ZubRoiSize size,
                        ZubBorderType border, const u8* value, const ZubFilterBilateralSpec* spec) {
    return zubiFilterBilateral_8u_C1R(s, srcStep, dst + 8, dstStep, size, border, value, spec,
                                      buffer);
  };
  const u8 value = 0;
  EXPECT_EQ(call(nullptr, 0, 0, {0, 0}, 999, nullptr, spec8u.block()), zubErrNullPtr);
  // A constant border needs a value even when combined with zubBorderInMem, and its absence is
  // reported before the empty size. The next call has a null value too, but its border is not
  // constant, so it gets as far as the size.
  EXPECT_EQ(
      call(src + 20, 0, 0, {0, 0}, zubBorderConstant | zubBorderInMem, nullptr, spec8u.block()),
      zubErrNullPtr);
  EXPECT_EQ(call(src + 20, 0, 0, {0, 4}, 999, nullptr, spec8u.block()), zubErrSize);
  // The border 999 is also invalid, so zubErrStep shows that the steps are tested before it. A
  // source step of 0 fails first, then a destination step of 3, too short for 4 pixels.
  EXPECT_EQ(call(src + 20, 0, 8, {4, 4}, 999, nullptr, spec8u.block()), zubErrStep);
  EXPECT_EQ(call(src + 20, 8, 3, {4, 4}, 999, nullptr, spec8u.block()), zubErrStep);
  // A border value is supplied so that a missing one cannot be reported in place of the bad type.
  for (ZubBorderType bad : {0, 0x10, 2, 4, 5, 7, 0x100}) {
    EXPECT_EQ(call(src + 20, 8, 4, {4, 4}, bad, &value, spec8u.block()), zubErrBorder) << bad;
  }
  EXPECT_EQ(call(src + 20, 8, 4, {4, 4}, zubBorderReplicate, nullptr, spec32f.block()),
            zubErrSpecMismatch);
  // No rejected call may have touched the destination.
  for (u8 v : dst) EXPECT_EQ(v, 0);
  const u8* planes[3] = {src, src, src};
  u8* outs[3] = {dst, dst, dst};
  int steps[3] = {8, 8, 8};
  // A null array of steps is reported like a null image pointer. The three planes can share one
  // array because the call is rejected.
  EXPECT_EQ(zubiFilterBilateral_8u_P3R(planes, nullptr, outs, steps, {4, 4}, zubBorderReplicate,
                                       nullptr, spec8u.block(), buffer),
            zubErrNullPtr);
}

}  // namespace
}  // namespace zub::test
