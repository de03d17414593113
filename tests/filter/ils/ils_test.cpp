// The iterative-least-squares filter: its sizes and checks, and what its solve must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/fp_control.hpp"
#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "vector/scalar.hpp"
#include "zubip/fourier.h"
#include "zubip/ils.h"
#include "zubip/spectrum.h"

namespace zub::test {
namespace {

// Drives the filter through its C interface at three depths: sizes and argument checks, properties
// of whole filtered images, and exact agreement with a plain scalar model. Prepared queries the
// sizes and initialises a specification, filtered runs one call with it, and the image tests build
// on those two. multipliersOf reads the denominator table back out of the specification.
// definedILS takes that table as input, so the exact comparison says nothing about the table
// itself, which a separate test rebuilds from transforms. Params is filled by position, so the
// order of its fields matters.
struct Params {
  ZubILSPenalty penalty = zubILSWelsch;
  f64 lambda = 1, epsilon = 0.01, power = 1, sigma = 0.1;
};

/// A specification and a work buffer of exactly the queried sizes.
struct Prepared {
  // Queries and initialises for one channel even when the caller goes on to filter three, so the
  // tests rely on sizes and a specification that do not depend on the channel count.
  Prepared(Roi roi, const Params& p) {
    int specSize = 0, initSize = 0, bufferSize = 0;
    EXPECT_EQ(
        zubiFilterILSGetBufferSize(p.penalty, roi, zubType8u, 1, &specSize, &initSize, &bufferSize),
        zubOk);
    spec = std::make_unique<GuardedBuffer>(specSize);
    buffer = std::make_unique<GuardedBuffer>(bufferSize);
    // The init buffer is released when the constructor returns, so a specification that still
    // pointed into it would fail in the later filter calls.
    const GuardedBuffer init(initSize);
    EXPECT_EQ(zubiFilterILSInit(p.penalty, roi, zubType8u, 1, p.lambda, p.epsilon, p.power, p.sigma,
                                block(), init.data()),
              zubOk);
  }
  ZubFilterILSSpec* block() const { return reinterpret_cast<ZubFilterILSSpec*>(spec->data()); }
  std::unique_ptr<GuardedBuffer> spec, buffer;
};

using Filter = ZubResult (*)(const u8*, int, u8*, int, ZubRoiSize, int, const ZubFilterILSSpec*,
                             u8*);

TEST(ILS, ReportsItsSizes) {
  for (ZubRoiSize roi : {ZubRoiSize{100, 50}, ZubRoiSize{1, 1}, ZubRoiSize{7, 3}}) {
    int dS = 0, dI = 0, dB = 0;
    ASSERT_EQ(zubiDFTGetSize_R_32f(roi, zubFftDivInverseByN, zubHintNone, &dS, &dI, &dB), zubOk);
    // Rounds a byte count up to a multiple of 64, as rows are padded: a(200) = 256, a(400) = 448,
    // a(12) = 64.
    const auto a = [](int n) { return (n + 63) / 64 * 64; };
    int spec = 0, init = 0, buffer = 0;
    ASSERT_EQ(
        zubiFilterILSGetBufferSize(zubILSCharbonnier, roi, zubType8u, 3, &spec, &init, &buffer),
        zubOk);
    // For 100 x 50 the table takes 100 * a(200) = 25600 bytes, one padded row of 50 floats for
    // each of the 100 columns. The query asks for three channels, yet no term carries a channel
    // factor.
    EXPECT_EQ(spec, roi.width * a(4 * roi.height) + a(dS) + 128);
    EXPECT_EQ(init, std::max(dI, dB) + 6 * a(4 * roi.width) * roi.height);
    // For 100 x 50 this is (128 + 5 * 448) * 50 = 118400 bytes of padded planes, one of bytes and
    // five of floats, before the transform's own work space and 512 bytes more.
    EXPECT_EQ(buffer, (a(roi.width) + 5 * a(4 * roi.width)) * roi.height + dB + 512);
  }
  // The table alone would need 40000 * 160000 = 6.4e9 bytes, beyond what an int can report, so the
  // query must refuse rather than wrap.
  int spec = 0, init = 0, buffer = 0;
  EXPECT_EQ(
      zubiFilterILSGetBufferSize(zubILSWelsch, {40000, 40000}, zubType8u, 1, &spec, &init, &buffer),
      zubErrTooBig);
}

TEST(ILS, ChecksItsSetupInOrder) {
  int a = 0, b = 0, c = 0;
  struct Case {
    int penalty;
    ZubRoiSize roi;
    ZubDataType type;
    int channels;
    ZubResult expected;
  };
  // Most rows break several rules at once, and the expected code names the one checked first:
  // penalty, then size, then data type, then channels. The first row breaks all four and must
  // report the penalty. Penalties 99 and 102 sit just outside the accepted 100 and 101.
  const Case cases[] = {
      {99, {0, 0}, 13, 2, zubErrBadArgument}, {102, {1, 1}, 1, 1, zubErrBadArgument},
      {100, {0, 1}, 13, 2, zubErrSize},       {100, {1, 0}, 13, 2, zubErrSize},
      {100, {1, 1}, 13, 2, zubErrDataType},   {101, {1, 1}, 1, 2, zubErrNumChannels},
      {101, {1, 1}, 1, 4, zubErrNumChannels}};
  // A real specification for 4 x 4 needs more than 256 bytes, since its table alone takes 4 * 64.
  // These small arrays suffice only because each Init call below must fail before it writes.
  alignas(64) u8 block[256] = {}, init[256] = {};
  auto* spec = reinterpret_cast<ZubFilterILSSpec*>(block);
  for (const Case& k : cases) {
    EXPECT_EQ(zubiFilterILSGetBufferSize(k.penalty, k.roi, k.type, k.channels, &a, &b, &c),
              k.expected);
    EXPECT_EQ(zubiFilterILSInit(k.penalty, k.roi, k.type, k.channels, 1, 1, 1, 1, spec, init),
              k.expected);
  }
  // The 7 is a marker: when one output pointer is null, the other outputs must stay unwritten.
  a = 7;
  EXPECT_EQ(zubiFilterILSGetBufferSize(100, {4, 4}, 1, 1, &a, nullptr, &c), zubErrNullPtr);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 1, 1, 1, nullptr, init), zubErrNullPtr);
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 1, 1, 1, spec, nullptr), zubErrNullPtr);
  // Negative zero compares equal to zero but has different bits, so both are tried. Sigma ends up
  // squared in a divisor, which is why zero has to be refused.
  for (f64 sigma : {0.0, -0.0}) {
    EXPECT_EQ(zubiFilterILSInit(101, {4, 4}, 1, 1, 1, 1, 1, sigma, spec, init),
              zubErrZeroParameter);
  }
  // Charbonnier without an offset has an infinite slope at 0 below the power 2.
  EXPECT_EQ(zubiFilterILSInit(100, {4, 4}, 1, 1, 1, 0, 1.5, 0, spec, init), zubErrZeroParameter);
  // The failed Init calls must have left the specification untouched.
  for (u8 v : block) ASSERT_EQ(v, 0);
}

// Each call keeps the later arguments wrong while mending the earlier ones, which fixes the order:
// pointers, steps, size, iterations. The last two calls pass steps of 0 and still reach the later
// errors, so the step check rejects negative steps but not a zero one.
TEST(ILS, ChecksItsCallInOrder) {
  const Prepared prepared(Roi(Size{4, 4}), {});
  u8 src[16] = {}, dst[16] = {};
  u8* buffer = prepared.buffer->data();
  EXPECT_EQ(zubiFilterILS_8u_C1R(nullptr, -1, dst, 4, {0, 0}, -1, prepared.block(), buffer),
            zubErrNullPtr);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, -1, dst, 4, {0, 0}, -1, prepared.block(), buffer),
            zubErrStep);
  EXPECT_EQ(zubiFilterILS_8u_C3R(src, 4, dst, -4, {0, 0}, -1, prepared.block(), buffer),
            zubErrStep);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, 0, dst, 0, {0, 4}, -1, prepared.block(), buffer), zubErrSize);
  EXPECT_EQ(zubiFilterILS_8u_C1R(src, 0, dst, 0, {4, 4}, -1, prepared.block(), buffer),
            zubErrBadArgument);
  for (u8 v : dst) EXPECT_EQ(v, 0);
}

/// Runs `iterations` on a random image of `shape`, in one channel or in three.
TestImage<u8> filtered(const TestImage<u8>& src, const Params& p, int iterations, Filter f) {
  // Every run gets a fresh specification and work buffer, so no state carries over between calls.
  // The caller must pick an f that fits the channel count of src.
  const Prepared prepared(src.size(), p);
  TestImage<u8> dst(Shape{src.size()}, src.channels());
  EXPECT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), src.size(), iterations,
              prepared.block(), prepared.buffer->data()),
            zubOk);
  return dst;
}

TEST(ILS, KeepsTheImageWithoutIterationsOrWeight) {
  sweep(Steps::positive, {{1, 1}, {1, 9}, {8, 1}, {5, 7}, {16, 12}}, [](const Shape& shape) {
    const TestImage<u8> src(shape);
    EXPECT_TRUE(matches(filtered(src, {}, 0, zubiFilterILS_8u_C1R), src));
    // The bytes are rounded to the nearest whatever the caller's mode.
    EXPECT_TRUE(withRounding(mxcsr::roundDown, [&] {
      // Scaling a byte to 0..1 and back in single precision can land just below the integer.
      // Rounding down would then lose one level, so the filter must not inherit the caller's mode.
      return matches(filtered(src, {}, 0, zubiFilterILS_8u_C1R), src);
    }));
    // A lambda of 0 makes both the correction factor and kappa 0, so each denominator is 1. The
    // three iterations are then bare forward and inverse transforms, and the tolerance of 1 covers
    // their rounding.
    Params none;
    none.lambda = 0;
    EXPECT_TRUE(matchesWithin(1, filtered(src, none, 3, zubiFilterILS_8u_C1R), src));
    // A constant image has no differences, so the correction is 0, and its only nonzero frequency
    // is the one where K = 0 and the multiplier is 1. The value must therefore survive exactly.
    TestImage<u8> flat(shape);
    flat.fill(93);
    EXPECT_TRUE(matchesWithin(
        0, filtered(flat, {zubILSCharbonnier, 2, 0.01, 1.2, 0}, 4, zubiFilterILS_8u_C1R), flat));
  });
}

/// With the quadratic penalty the correction is 0, so each iteration divides the spectrum by
/// 1 + kappa K: a periodic convolution that we can take directly.
TEST(ILS, QuadraticPenaltyIsAPeriodicSolve) {
  constexpr f64 pi = 3.14159265358979323846;
  const Params quadratic = {zubILSCharbonnier, 2, 1, 2, 0};  // kappa = 1 * 2 = 2
  // Power 2 gives the exponent 0.5 * 2 - 1 = 0, so the slope is 2 and the correction (2 - 2 * 1) *
  // d vanishes. Kappa is half of lambda times that slope: (2 * 0.5) * 2 = 2.
  const f64 kappa = (quadratic.lambda * 0.5) * 2;
  // The direct sums cost (w * h)^3 steps, hence the tiny sizes. They still cover a single row, a
  // single column, and odd and even lengths.
  for (const Size size : {Size{12, 1}, Size{1, 7}, Size{6, 5}, Size{5, 4}}) {
    const Index w = size.width, h = size.height;
    const TestImage<u8> src({size});
    const TestImage<u8> dst = filtered(src, quadratic, 1, zubiFilterILS_8u_C1R);
    const auto angle = [&](Index u, Index y, Index v, Index x) {
      return 2 * pi * (f64(u * y) / f64(h) + f64(v * x) / f64(w));
    };
    for (Index y = 0; y < h; ++y) {
      for (Index x = 0; x < w; ++x) {
        f64 value = 0;
        for (Index u = 0; u < h; ++u) {
          for (Index v = 0; v < w; ++v) {
            f64 re = 0, im = 0;
            for (Index j = 0; j < h; ++j) {
              for (Index i = 0; i < w; ++i) {
                re += src(i, j) * std::cos(angle(u, j, v, i));
                im -= src(i, j) * std::sin(angle(u, j, v, i));
              }
            }
            // A periodic difference along n samples has squared magnitude 4 sin^2(pi v / n) at
            // frequency v. For w = 6, v = 3, u = 0 this gives K = 4 and a multiplier of 1 / (1 + 2
            // * 4) = 1/9.
            const f64 k = 4 * std::pow(std::sin(pi * f64(v) / f64(w)), 2) +
                          4 * std::pow(std::sin(pi * f64(u) / f64(h)), 2);
            const f64 d = 1 / (1 + kappa * k);
            // Only the real part is summed, because the imaginary parts of opposite frequencies
            // cancel for a real image. The division by w * h below completes the inverse. No
            // scaling to 0..1 is needed, as this solve is linear.
            value += d * (re * std::cos(angle(u, y, v, x)) - im * std::sin(angle(u, y, v, x)));
          }
        }
        EXPECT_NEAR(dst(x, y), std::clamp(std::nearbyint(value / f64(w * h)), 0.0, 255.0), 1)
            << w << "x" << h << " at " << x << ", " << y;
      }
    }
  }
}

/// The reciprocal denominators of a record, by column of frequencies: row 0 is column 0 packed
/// along the vertical frequency, rows 2k - 1 and 2k the 2H floats of column k with each value
/// twice, and row W - 1 of an even width column W / 2; rows are a whole number of 64 bytes apart.
std::vector<std::vector<f32>> multipliersOf(const Prepared& prepared, Size size) {
  const u8* record = prepared.spec->data();
  const f32* table = nullptr;
  // The record holds the table's address at byte 48. Copying the bytes avoids reading a pointer
  // through an unrelated type.
  std::memcpy(&table, record + 48, sizeof table);
  // The padded row length in floats rather than bytes: a height of 5 gives 16 and a height of 17
  // gives 32.
  const Index step = (4 * size.height + 63) / 64 * 16;
  std::vector<std::vector<f32>> rows(size.width);
  for (Index v = 0; v < size.width; ++v)
    rows[v].assign(table + v * step, table + v * step + size.height);
  return rows;
}

TEST(ILS, KeepsItsDenominatorsByColumnOfFrequencies) {
  // kappa = (1 * 0.5) * 2 * 1^0 = 1: K is 0, 2 or 4 along each axis of four, 0 or 4 along two.
  const Prepared four(Roi(Size{4, 2}), {zubILSCharbonnier, 1, 1, 2, 0});
  // With D = 1 / (1 + K), row 0 has K = 0 and 4. Rows 1 and 2 are the four floats of column 1,
  // where K = 2 gives 1/3 twice and K = 2 + 4 gives 1/7 twice. Row 3 is column 2, with K = 4 and
  // 8.
  const std::vector<std::vector<f32>> expected = {
      {1, 1 / 5.0f}, {1 / 3.0f, 1 / 3.0f}, {1 / 7.0f, 1 / 7.0f}, {1 / 5.0f, 1 / 9.0f}};
  const auto rows = multipliersOf(four, {4, 2});
  for (Index v = 0; v < 4; ++v) {
    for (Index i = 0; i < 2; ++i) EXPECT_NEAR(rows[v][i], expected[v][i], 1e-6) << v << ", " << i;
  }

  // Bit for bit, D = 1 / (1 + kappa K) with K the squared magnitudes of the transforms of the two
  // difference kernels, each step in single precision through the library's own planes.
  const Params p = {zubILSWelsch, 0.7, 0, 0, 0.3};  // kappa = 0.35 * 2
  for (const Size size : {Size{5, 4}, Size{6, 7}, Size{1, 6}, Size{8, 1}, Size{2, 3}, Size{3, 2}}) {
    const Index w = size.width, h = size.height;
    const ZubRoiSize roi = {int(w), int(h)};
    int dS = 0, dI = 0, dB = 0;
    ASSERT_EQ(zubiDFTGetSize_R_32f(roi, zubFftDivInverseByN, zubHintNone, &dS, &dI, &dB), zubOk);
    GuardedBuffer spec(dS), init(dI), work(dB);
    auto* transform = reinterpret_cast<ZubDFT2DSpec_R_32f*>(spec.data());
    ASSERT_EQ(zubiDFTInit_R_32f(roi, zubFftDivInverseByN, zubHintNone, transform, init.data()),
              zubOk);
    const int step = int(4 * w);
    std::vector<f32> kernel(w * h), packed(w * h), magnitude(w * h), k(w * h, 0);
    std::vector<ZubComplex32f> full(w * h);
    for (int axis = 0; axis < 2; ++axis) {
      std::fill(kernel.begin(), kernel.end(), 0.0f);
      kernel[0] = -1;
      // The +1 sits at the last sample, the periodic neighbour of sample 0. Adding instead of
      // assigning matters for an axis of length 1: both entries fall on the same sample and
      // cancel, so that axis contributes nothing to K.
      kernel[axis == 0 ? w - 1 : (h - 1) * w] += 1;
      ASSERT_EQ(zubiDFTFwd_RToPack_32f_C1R(kernel.data(), step, packed.data(), step, transform,
                                           work.data()),
                zubOk);
      ASSERT_EQ(zubiPackToCplxExtend_32f32fc_C1R(packed.data(), roi, step, full.data(), 2 * step),
                zubOk);
      ASSERT_EQ(zubiMagnitude_32fc32f_C1R(full.data(), 2 * step, magnitude.data(), step, roi),
                zubOk);
      // Squaring the rounded magnitude is not bit for bit the same as summing the squares of the
      // two parts, so this detour through the magnitude has to stay for the exact comparison.
      for (Index i = 0; i < w * h; ++i) k[i] = k[i] + magnitude[i] * magnitude[i];
    }
    const f32 kappa = f32((p.lambda * 0.5) * 2.0);
    const auto d = [&](Index u, Index v) { return 1.0f / (k[u * w + v] * kappa + 1.0f); };
    // The temporary Prepared lives until the end of this statement, which is enough because
    // multipliersOf copies the floats out of its record.
    const auto rows = multipliersOf(Prepared(Roi(size), p), size);
    // In the packed layout index i belongs to frequency (i + 1) / 2: for h = 4 the indices 0, 1,
    // 2, 3 hold frequencies 0, 1, 1, 2.
    for (Index i = 0; i < h; ++i) EXPECT_EQ(rows[0][i], d((i + 1) / 2, 0)) << w << "x" << h;
    for (Index c = 1; 2 * c < w; ++c) {
      // Walks the 2h floats of a complex column across its two rows. Floats 2j and 2j + 1 scale
      // the real and imaginary parts of frequency j, so they share one value. With h = 4, float 5
      // is entry 1 of the second row and belongs to frequency 2.
      for (Index at = 0; at < 2 * h; ++at) {
        EXPECT_EQ(rows[at < h ? 2 * c - 1 : 2 * c][at % h], d(at / 2, c))
            << w << "x" << h << ", column " << c << ", float " << at;
      }
    }
    if (w % 2 == 0) {
      for (Index i = 0; i < h; ++i)
        EXPECT_EQ(rows[w - 1][i], d((i + 1) / 2, w / 2)) << w << "x" << h;
    }
  }
}

/// A one-dimensional transform of n values: a two-dimensional one of a single row.
template <class Spec, bool isReal>
struct Transform1D {
  explicit Transform1D(int n) : n(n) {
    int specSize = 0, initSize = 0, workSize = 0;
    const ZubRoiSize roi = {n, 1};
    std::vector<u8> init;
    if constexpr (isReal) {
      zubiDFTGetSize_R_32f(roi, zubFftDivInverseByN, zubHintNone, &specSize, &initSize, &workSize);
      // The extra byte keeps data() from being null when a queried size is 0.
      spec.resize(specSize), init.resize(initSize + 1), work.resize(workSize + 1);
      zubiDFTInit_R_32f(roi, zubFftDivInverseByN, zubHintNone, plan(), init.data());
    } else {
      zubiDFTGetSize_C_32fc(roi, zubFftDivInverseByN, zubHintNone, &specSize, &initSize, &workSize);
      spec.resize(specSize), init.resize(initSize + 1), work.resize(workSize + 1);
      zubiDFTInit_C_32fc(roi, zubFftDivInverseByN, zubHintNone, plan(), init.data());
    }
  }
  Spec* plan() { return reinterpret_cast<Spec*>(spec.data()); }
  // Transforms in place. A real plan works on n floats, packed on the frequency side, and a
  // complex plan on 2n floats, hence steps of 4n and 8n bytes. The inverse divides by n, so
  // forward and then inverse returns the input up to rounding.
  void operator()(bool forward, f32* values) {
    if constexpr (isReal) {
      const int step = 4 * n;
      forward ? zubiDFTFwd_RToPack_32f_C1IR(values, step, plan(), work.data())
              : zubiDFTInv_PackToR_32f_C1IR(values, step, plan(), work.data());
    } else {
      auto* complex = reinterpret_cast<ZubComplex32f*>(values);
      const int step = 8 * n;
      forward ? zubiDFTFwd_CToC_32fc_C1IR(complex, step, plan(), work.data())
              : zubiDFTInv_CToC_32fc_C1IR(complex, step, plan(), work.data());
    }
  }
  int n;
  std::vector<u8> spec, work;
};

/// The filter as its definition reads, with spectra kept by column of frequencies: rows
/// transformed, then column 0, the complex columns and an even width's last column along the
/// vertical; the inverse in the reverse order. Returns channel c of the result.
std::vector<u8> definedILS(const TestImage<u8>& src, int c, const Params& p, int iterations,
                           const std::vector<std::vector<f32>>& table) {
  // The number of complex frequency columns between the first and, for an even width, the last: 3
  // for a width of 7, 7 for 16, and 0 for 1 or 2.
  const Index w = src.width(), h = src.height(), pairs = (w - 1) / 2;
  Transform1D<ZubDFT2DSpec_R_32f, true> rows{int(w)}, columns{int(h)};
  Transform1D<ZubDFT2DSpec_C_32fc, false> complexColumns{int(h)};
  // Scratch shared by both directions, sized for a complex column; real columns use only the first
  // h floats.
  std::vector<f32> column(2 * h);
  // The image is taken by value because the row transforms overwrite it, while the caller still
  // needs u for its differences.
  const auto forward = [&](std::vector<f32> image, std::vector<std::vector<f32>>& spectrum) {
    for (Index y = 0; y < h; ++y) rows(true, &image[y * w]);
    const auto realColumn = [&](Index x) {
      for (Index y = 0; y < h; ++y) column[y] = image[y * w + x];
      columns(true, column.data());
      spectrum[x].assign(column.begin(), column.begin() + h);
    };
    realColumn(0);
    // After the row pass, entries 2k - 1 and 2k of a row are the real and imaginary parts of
    // frequency k. The 2h transformed floats are split over two spectrum rows exactly as the table
    // is, so the solve can multiply entry by entry.
    for (Index k = 1; k <= pairs; ++k) {
      for (Index y = 0; y < h; ++y) {
        column[2 * y] = image[y * w + 2 * k - 1];
        column[2 * y + 1] = image[y * w + 2 * k];
      }
      complexColumns(true, column.data());
      spectrum[2 * k - 1].assign(column.begin(), column.begin() + h);
      spectrum[2 * k].assign(column.begin() + h, column.end());
    }
    if (w % 2 == 0 && w > 1) realColumn(w - 1);
  };
  const auto inverse = [&](const std::vector<std::vector<f32>>& spectrum, std::vector<f32>& image) {
    const auto realColumn = [&](Index x) {
      std::copy(spectrum[x].begin(), spectrum[x].end(), column.begin());
      columns(false, column.data());
      for (Index y = 0; y < h; ++y) image[y * w + x] = column[y];
    };
    realColumn(0);
    for (Index k = 1; k <= pairs; ++k) {
      std::copy(spectrum[2 * k - 1].begin(), spectrum[2 * k - 1].end(), column.begin());
      std::copy(spectrum[2 * k].begin(), spectrum[2 * k].end(), column.begin() + h);
      complexColumns(false, column.data());
      for (Index y = 0; y < h; ++y) {
        image[y * w + 2 * k - 1] = column[2 * y];
        image[y * w + 2 * k] = column[2 * y + 1];
      }
    }
    if (w % 2 == 0 && w > 1) realColumn(w - 1);
    for (Index y = 0; y < h; ++y) rows(false, &image[y * w]);
  };

  const bool charbonnier = p.penalty == zubILSCharbonnier;
  const f64 shape = charbonnier ? 0.5 * p.power - 1 : p.sigma;
  // The largest factor the penalty puts on a difference, reached at 0. For epsilon 0.01 and power
  // 1.2 the exponent is -0.4, so the slope is 0.01^-0.4 * 1.2, about 7.57.
  const f32 slope = charbonnier ? f32(std::pow(p.epsilon, shape) * p.power) : 2.0f;
  const f32 power = charbonnier ? f32(p.power) : 0, e = f32(shape);
  const f32 epsilon = charbonnier ? f32(p.epsilon) : 0;
  // Used by the Welsch penalty only, where e is sigma: 0.1 gives about -50. With Charbonnier e is
  // an exponent and may be 0, and k is then never read.
  const f32 k = f32(-0.5 / (f64(e) * f64(e)));
  const f32 halfLambda = f32(f64(f32(p.lambda)) * 0.5);
  // The part of a difference that the quadratic with this slope overstates. It is 0 at d = 0 and
  // nears slope * d for large d, which is what spares edges. Welsch with sigma 0.1 and d = 0.1
  // gives a weight of exp(-0.5) = 0.607 and a result of about 0.079.
  const auto psi = [&](f32 d) {
    if (charbonnier) return (slope - power * f32(std::pow(f64(d * d + epsilon), f64(e)))) * d;
    // Exp(-87) is about 1.6e-38, still a normal single-precision number, so the clamp keeps the
    // weight out of the denormal range.
    const f32 weight = ownExp_32f(std::max(d * d * k, -87.0f));
    return (slope - (weight + weight)) * d;
  };

  std::vector<f32> u(w * h), m(w * h), across(w * h), along(w);
  // Pixels are scaled to 0..1, so sigma and epsilon are on that scale too: a sigma of 0.1 is about
  // 25 grey levels.
  for (Index i = 0; i < w * h; ++i) u[i] = f32(src(i % w, i / w, c) * 0.00392156862745098);
  std::vector<std::vector<f32>> fu(w), fm(w);
  // The spectrum is taken from the image once. The iterations then update fu directly and never
  // transform u again, since doing so would change the rounding.
  forward(u, fu);
  for (int i = 0; i < iterations; ++i) {
    for (Index y = 0; y < h; ++y) {
      for (Index x = 0; x < w; ++x) across[y * w + x] = psi(u[(y + 1) % h * w + x] - u[y * w + x]);
    }
    for (Index y = 0; y < h; ++y) {
      // The transpose of the forward difference, also periodic: row 0 takes its upper neighbour
      // from the last row.
      for (Index x = 0; x < w; ++x)
        m[y * w + x] = across[(y + h - 1) % h * w + x] - across[y * w + x];
    }
    for (Index y = 0; y < h; ++y) {
      for (Index x = 0; x < w; ++x) along[x] = psi(u[y * w + (x + 1) % w] - u[y * w + x]);
      // The horizontal part is formed first and the vertical part added to it. Another order of
      // additions could change the last bits and break the exact match.
      for (Index x = 0; x < w; ++x)
        m[y * w + x] = (along[(x + w - 1) % w] - along[x]) + m[y * w + x];
    }
    forward(m, fm);
    for (Index v = 0; v < w; ++v) {
      // The data term is the spectrum of the previous result, not of the source, so the smoothing
      // builds up with the iterations.
      for (Index j = 0; j < h; ++j) fu[v][j] = ((fm[v][j] * halfLambda) + fu[v][j]) * table[v][j];
    }
    inverse(fu, u);
  }
  std::vector<u8> bytes(w * h);
  for (Index i = 0; i < w * h; ++i) {
    const f32 v = u[i] * 255.0f;
    // The negated comparison sends NaN to 0 along with negative values, and the upper bound is
    // tested before the cast, so the conversion to u8 stays in range.
    bytes[i] = !(v > 0) ? 0 : v >= 255 ? 255 : u8(std::nearbyint(v));
  }
  return bytes;
}

// Demands equality of every byte, not closeness. The model must therefore keep the filter's
// single-precision steps, their order, and the same library transforms and exponential.
TEST(ILS, MatchesItsDefinition) {
  struct Case {
    Size size;
    Params p;
    int iterations, channels;
  };
  const Case cases[] = {
      {{1, 1}, {zubILSWelsch, 2, 0, 0, 0.1}, 2, 1},
      {{1, 9}, {zubILSCharbonnier, 3, 0.001, 0.8, 0}, 3, 3},
      {{12, 1}, {zubILSWelsch, 1.5, 0, 0, 0.05}, 2, 1},
      {{7, 5}, {zubILSCharbonnier, 4, 0.0001, 1.2, 0}, 3, 3},
      {{16, 9}, {zubILSWelsch, 5, 0, 0, 0.2}, 3, 1},
      {{23, 18}, {zubILSCharbonnier, 0.8, 0.01, 0.4, 0}, 2, 1},
      {{122, 121}, {zubILSWelsch, 1.2, 0, 0, 0.09}, 8, 3},
      {{67, 60}, {zubILSCharbonnier, 2.5, 0.0004, 0.6, 0}, 8, 3},
  };
  for (const Case& k : cases) {
    TestImage<u8> src({k.size}, k.channels);
    // A step with noise: the corrections act on both sides of it.
    src.generate(
        [&](Index x, Index, int) { return (2 * x < k.size.width ? 40 : 210) + randomInt(0, 12); });
    const Prepared prepared(src.size(), k.p);
    TestImage<u8> dst(Shape{src.size()}, k.channels);
    ASSERT_EQ((k.channels == 1 ? zubiFilterILS_8u_C1R : zubiFilterILS_8u_C3R)(
                  src.data(), src.step(), dst.data(), dst.step(), src.size(), k.iterations,
                  prepared.block(), prepared.buffer->data()),
              zubOk);
    const auto table = multipliersOf(prepared, k.size);
    for (int c = 0; c < k.channels; ++c) {
      const std::vector<u8> expected = definedILS(src, c, k.p, k.iterations, table);
      EXPECT_TRUE(matches(dst,
                          [&](Index x, Index y, int at) {
                            // For the other channels the predicate returns the output's own value,
                            // so each pass judges channel c alone.
                            return at == c ? expected[y * k.size.width + x] : dst(x, y, at);
                          }))
          << k.size.width << "x" << k.size.height << " penalty " << k.p.penalty << " channel " << c;
    }
  }
}

TEST(ILS, FiltersThreeChannelsLikeOne) {
  const TestImage<u8> src({{9, 7}}, 3);
  const Params p = {zubILSWelsch, 2, 0, 0, 0.2};
  const TestImage<u8> three = filtered(src, p, 2, zubiFilterILS_8u_C3R);
  for (int c = 0; c < 3; ++c) {
    TestImage<u8> plane({{9, 7}});
    plane.generate([&](Index x, Index y, int) { return src(x, y, c); });
    const TestImage<u8> one = filtered(plane, p, 2, zubiFilterILS_8u_C1R);
    EXPECT_TRUE(matches(one, [&](Index x, Index y, int) { return three(x, y, c); })) << c;
  }
  // In place gives the same.
  TestImage<u8> image = src;
  // The output overwrites the source here, so every channel must be read before its bytes are
  // written, without disturbing the channels still to come.
  const Prepared prepared(src.size(), p);
  ASSERT_EQ(zubiFilterILS_8u_C3R(image.data(), image.step(), image.data(), image.step(),
                                 image.size(), 2, prepared.block(), prepared.buffer->data()),
            zubOk);
  EXPECT_TRUE(matches(image, three));
}

TEST(ILS, SmoothsNoiseAndKeepsAnEdge) {
  TestImage<u8> src({{32, 16}});
  src.generate([](Index x, Index, int) { return (x < 16 ? 50 : 200) + randomInt(-6, 6); });
  // Sigma 0.05 is about 13 grey levels: noise of up to 6 is smoothed, while the step of 150 gets a
  // weight near exp(-69) and is left almost uncorrected by the smoothing.
  const TestImage<u8> dst = filtered(src, {zubILSWelsch, 4, 0, 0, 0.05}, 6, zubiFilterILS_8u_C1R);
  f64 before = 0, after = 0;
  for (Index y = 0; y < 16; ++y) {
    // Columns 2 to 13 stay clear of the step at 16 and of column 0, where the periodic border puts
    // the dark side next to the bright one.
    for (Index x = 2; x < 14; ++x) {
      before += std::abs(src(x, y) - 50.0);
      after += std::abs(dst(x, y) - 50.0);
    }
    EXPECT_GT(dst(20, y), 180);
  }
  EXPECT_LT(after, before / 2);
}

}  // namespace
}  // namespace zub::test
