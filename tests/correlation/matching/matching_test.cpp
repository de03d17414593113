/*
 * Checks template matching by correlation, squared distance and absolute differences against
 * direct sums over the template. For the first two, a query gives the work buffer size for a shape
 * and normalisation, and the operation then runs with that buffer. Geometry links an output
 * position to its source window, and the shared reference uses it for the three output shapes.
 * Separate tests cover scaled byte output, flat windows, buffer sizes worked out by hand and the
 * order of argument checks. Absolute differences are tested with the valid shape and without a
 * work buffer.
 */
#include <cmath>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/fourier.h"
#include "zubip/matching.h"

namespace zub::test {
namespace {

// The full shape has no bits of its own, so geometryOf handles it in the default case.
constexpr ZubAlgType full = 0, valid = zubAlgShapeValid, same = zubAlgShapeSame;

// The signature shared by correlation and distance: source, template and destination with their
// steps, then the algorithm flags and the work buffer. It lets one test body drive both.
template <class T, class D>
using Match = ZubResult (*)(const T*, int, ZubRoiSize, const T*, int, ZubRoiSize, D*, int,
                            ZubAlgType, u8*);
// The byte output adds a scale factor between the destination step and the flags.
template <class T>
using MatchSfs = ZubResult (*)(const T*, int, ZubRoiSize, const T*, int, ZubRoiSize, u8*, int, int,
                               ZubAlgType, u8*);
using Query = ZubResult (*)(ZubRoiSize, ZubRoiSize, ZubAlgType, int*);

// The output size, and the template tap that lies on source pixel (x, y) when output (x, y) is
// computed.
struct Geometry {
  Size out;
  Point anchor;
};

// For a 9 x 7 source and a 4 x 5 template, valid gives 6 x 3 outputs with anchor (0, 0), same
// gives 9 x 7 with anchor (2, 2), and full gives 12 x 11 with anchor (3, 4).
Geometry geometryOf(Size src, Size tpl, ZubAlgType algType) {
  switch (algType & zubAlgShapeMask) {
    case valid: return {{src.width - tpl.width + 1, src.height - tpl.height + 1}, {0, 0}};
    case same: return {src, {tpl.width / 2, tpl.height / 2}};
    default:
      return {{src.width + tpl.width - 1, src.height + tpl.height - 1},
              {tpl.width - 1, tpl.height - 1}};
  }
}

/// The measures at one position in their plainest form, in long double.
template <class T>
long double definition(bool distance, const TestImage<T>& src, const TestImage<T>& tpl,
                       ZubAlgType algType, Index x, Index y) {
  // The caller's flags are masked here and below, so bits outside the shape and normalisation
  // fields do not change the expected value.
  const Point a = geometryOf(src.size(), tpl.size(), algType).anchor;
  const long double n = tpl.width() * tpl.height();
  long double ts = 0, tq = 0;
  for (Index j = 0; j < tpl.height(); ++j)
    for (Index i = 0; i < tpl.width(); ++i)
      ts += tpl(i, j), tq += (long double)tpl(i, j) * tpl(i, j);
  long double p = 0, s = 0, q = 0;
  for (Index j = 0; j < tpl.height(); ++j)
    for (Index i = 0; i < tpl.width(); ++i) {
      // The window starts at the output position minus the anchor. In the full and same shapes it
      // can hang over the border, where the pixels count as 0 but still belong to the n terms of
      // the mean.
      const Index u = x + i - a.x, v = y + j - a.y;
      const long double pixel =
          u >= 0 && v >= 0 && u < src.width() && v < src.height() ? src(u, v) : 0;
      p += tpl(i, j) * pixel, s += pixel, q += pixel * pixel;
    }
  const ZubAlgType norm = algType & zubAlgNormMask;
  if (distance) {
    // Energies below 2^-23 count as 0, and so do divisors up to 2^-23.
    const long double d = q - 2 * p + tq, e = q < 0x1p-23 ? 0 : q;
    return norm ? d / std::max(0x1p-23L, std::sqrt(e) * std::max(0x1p-23L, std::sqrt(tq))) : d;
  }
  if (norm == 0) return p;
  // The energy test comes before the division, so an empty window gives 0 and not 0 / 0.
  if (norm == zubAlgNorm) return q < 0x1p-23 ? 0 : p / (std::sqrt(q) * std::sqrt(tq));
  // Centred energies, both multiplied by n relative to the variance. For the window (0, 1) and the
  // template (0, 1), v = vt = 1 - 1 / 2 = 0.5, the numerator is 1 - 1 / 2 = 0.5 and the
  // coefficient is 1.
  const long double v = q - s * s / n, vt = tq - ts * ts / n;
  // A window counts as flat when its centred energy is tiny beside its plain energy. The + 1 keeps
  // the limit above 0 for dark windows, and a constant template gives 0 as well.
  if (v <= 1e-6L * (q + 1) || vt <= 0) return 0;
  return (p - s * ts / n) / std::sqrt(v * vt);
}

// Runs one function over its flag sets, four template sizes and a sweep of source shapes, and
// compares the outputs with definition. The query must belong to the same measure as the function,
// because the buffer is sized from it.
template <class T, class D>
void expectDefinition(const char* name, bool distance, Match<T, D> function, Query query,
                      const std::vector<ZubAlgType>& algTypes) {
  SCOPED_TRACE(name);
  for (const ZubAlgType algType : algTypes)
    for (const Size tplSize : {Size{1, 1}, Size{3, 2}, Size{4, 5}, Size{9, 7}}) {
      SCOPED_TRACE(testing::Message() << std::hex << algType << std::dec << " template "
                                      << tplSize.width << "x" << tplSize.height);
      // The smallest source equals the largest template, so the valid shape is also tested with a
      // single output. A template larger than 9 x 7 would not fit here.
      sweep(Steps::positive, {{9, 7}, {20, 11}, {70, 40}}, [&](const Shape& shape) {
        TestImage<T> src(shape), tpl(shape.resized(tplSize));
        // These upper limits are repeated in largest below, which sets the tolerance; change them
        // together.
        const auto value = [](Index, Index, int) {
          if constexpr (isFloat<T>) return T(randomReal(0, 4));
          return T(randomInt(0, std::is_same_v<T, u8> ? 255 : 4000));
        };
        src.generate(value);
        tpl.generate(value);
        const Size out = geometryOf(src.size(), tplSize, algType).out;
        const TestImage<D> dst(shape.resized(out));
        int size = 0;
        ASSERT_EQ(query(src.size(), tpl.size(), algType, &size), zubOk);
        // The buffer is one byte shorter than the query asked for, and the call gets a pointer one
        // byte further in. The operation thus has size - 2 bytes from a shifted start and must
        // find its alignment within the spare bytes.
        const GuardedBuffer buffer(size - 64 + 63);
        ASSERT_EQ(function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                           dst.data(), dst.step(), algType, buffer.data() + 1),
                  zubOk);
        const bool normalised = algType & zubAlgNormMask;
        const long double largest = std::is_same_v<T, u8> ? 255 : isFloat<T> ? 4 : 4000;
        // Normalised results get a fixed bound. Raw sums get one that follows the largest possible
        // sum: for bytes and a 9 x 7 template, 1e-5 * 255 * 255 * 63 is about 41. The comparison
        // below widens either bound with the size of the expected value.
        const long double tolerance =
            normalised ? 2e-3 : 1e-5 * largest * largest * tplSize.width * tplSize.height;
        const auto expected = [&](Index x, Index y, int) {
          return definition(distance, src, tpl, algType, x, y);
        };
        EXPECT_TRUE(matchesBy(dst, std::cref(expected), [&](f64 actual, f64 wanted) {
          return std::fabs(actual - wanted) <= tolerance * (1 + 1e-3 * std::fabs(wanted));
        }));
      });
    }
}

// The last two entries carry extra flag bits on top of the valid coefficient. They must be
// accepted and give the values of the plain form.
const std::vector<ZubAlgType> correlationTypes = {full,
                                                  valid,
                                                  same,
                                                  full | zubAlgNorm,
                                                  valid | zubAlgNorm,
                                                  same | zubAlgNorm,
                                                  full | zubAlgNormCoefficient,
                                                  valid | zubAlgNormCoefficient,
                                                  same | zubAlgNormCoefficient,
                                                  valid | zubAlgNormCoefficient | zubAlgFft,
                                                  0x1000000 | valid | zubAlgNormCoefficient | 1};
// The coefficient is left out because the distance does not offer it; ScaledBytes skips that
// pairing too.
const std::vector<ZubAlgType> distanceTypes = {
    full, valid, same, full | zubAlgNorm, valid | zubAlgNorm, same | zubAlgNorm};

TEST(CrossCorrNorm, MatchesTheDefinition) {
  expectDefinition<f32, f32>("32f", false, zubiCrossCorrNorm_32f_C1R,
                             zubiCrossCorrNormGetBufferSize, correlationTypes);
  expectDefinition<u8, f32>("8u32f", false, zubiCrossCorrNorm_8u32f_C1R,
                            zubiCrossCorrNormGetBufferSize, correlationTypes);
  expectDefinition<u16, f32>("16u32f", false, zubiCrossCorrNorm_16u32f_C1R,
                             zubiCrossCorrNormGetBufferSize, correlationTypes);
}

TEST(SqrDistanceNorm, MatchesTheDefinition) {
  expectDefinition<f32, f32>("32f", true, zubiSqrDistanceNorm_32f_C1R,
                             zubiSqrDistanceNormGetBufferSize, distanceTypes);
  expectDefinition<u8, f32>("8u32f", true, zubiSqrDistanceNorm_8u32f_C1R,
                            zubiSqrDistanceNormGetBufferSize, distanceTypes);
  expectDefinition<u16, f32>("16u32f", true, zubiSqrDistanceNorm_16u32f_C1R,
                             zubiSqrDistanceNormGetBufferSize, distanceTypes);
}

TEST(Matching, ScaledBytes) {
  // The 8u forms: the 32f result divided by 2^scaleFactor, rounded and saturated, for factors
  // inside and far outside the float range.
  const Shape shape{Roi(30, 20)};
  TestImage<u8> src(shape), tpl(shape.resized({5, 4}));
  // Ties a byte function to the float function that serves as its reference and to the query that
  // sizes the buffer for both.
  struct Form {
    MatchSfs<u8> bytes;
    Match<u8, f32> floats;
    Query query;
  };
  for (const Form& form : {Form{zubiCrossCorrNorm_8u_C1RSfs, zubiCrossCorrNorm_8u32f_C1R,
                                zubiCrossCorrNormGetBufferSize},
                           Form{zubiSqrDistanceNorm_8u_C1RSfs, zubiSqrDistanceNorm_8u32f_C1R,
                                zubiSqrDistanceNormGetBufferSize}})
    for (const ZubAlgType algType : {valid, full | zubAlgNorm, valid | zubAlgNormCoefficient})
      for (const int scaleFactor : {0, -7, 9, 200, -200}) {
        // The distance has no coefficient form, so this combination would fail in the query.
        if (form.query == zubiSqrDistanceNormGetBufferSize && (algType & zubAlgNormCoefficient))
          continue;
        SCOPED_TRACE(testing::Message() << algType << " " << scaleFactor);
        const Size out = geometryOf(src.size(), tpl.size(), algType).out;
        const TestImage<u8> dst(shape.resized(out));
        const TestImage<f32> reference(shape.resized(out));
        int size = 0;
        ASSERT_EQ(form.query(src.size(), tpl.size(), algType, &size), zubOk);
        // The query knows nothing of the output type, so one buffer serves the byte and the float
        // call.
        std::vector<u8> buffer(size);
        ASSERT_EQ(form.bytes(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                             dst.data(), dst.step(), scaleFactor, algType, buffer.data()),
                  zubOk);
        ASSERT_EQ(
            form.floats(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                        reference.data(), reference.step(), algType, buffer.data()),
            zubOk);
        // A result of 1024 with factor 9 gives 2, and a result of 2 with factor -7 gives 256,
        // which clamps to 255. Negative coefficients clamp to 0. The tolerance of 1 covers the
        // rounding to bytes, which the reference leaves out.
        EXPECT_TRUE(matchesWithin(1, dst, [&](Index x, Index y, int) {
          return std::clamp<long double>(std::ldexp(reference(x, y), -scaleFactor), 0, 255);
        }));
      }
}

TEST(CrossCorrNorm, FlatWindowsGiveZero) {
  // A flat area under a low-contrast template: the centred energy is a rounding residue.
  const Shape shape{Roi(40, 30)};
  TestImage<f32> src(shape), tpl(shape.resized({7, 7}));
  // The left 20 columns are constant and the rest is random, so flat and busy windows meet in the
  // same image.
  src.generate([](Index x, Index, int) { return x < 20 ? 200.0f : f32(randomReal(0, 255)); });
  tpl.generate([](Index x, Index y, int) { return 100.0f + f32((x + y) % 2) * 0.01f; });
  for (const ZubAlgType algType : {valid, full, same}) {
    // The FFT flag asks for the transform path, where window sums carry rounding errors that an
    // exact sum would not have.
    const ZubAlgType coefficient = algType | zubAlgNormCoefficient | zubAlgFft;
    const Size out = geometryOf(src.size(), tpl.size(), coefficient).out;
    const TestImage<f32> dst(shape.resized(out));
    int size = 0;
    ASSERT_EQ(zubiCrossCorrNormGetBufferSize(src.size(), tpl.size(), coefficient, &size), zubOk);
    std::vector<u8> buffer(size);
    ASSERT_EQ(
        zubiCrossCorrNorm_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(),
                                  tpl.size(), dst.data(), dst.step(), coefficient, buffer.data()),
        zubOk);
    const Index ax = geometryOf(src.size(), tpl.size(), coefficient).anchor.x;
    const Index ay = geometryOf(src.size(), tpl.size(), coefficient).anchor.y;
    // Visits the windows that lie wholly inside the flat area. Starting at the anchor skips those
    // that reach over the border, since the zeros there would make them uneven. The last window
    // starts at source column 13, as 13 + 7 = 20.
    for (Index y = ay; y + 7 - ay <= out.height && y - ay + 7 <= 30; ++y)
      for (Index x = ax; x - ax + 7 <= 20; ++x) EXPECT_EQ(dst(x, y), 0.0f) << x << " " << y;
  }
}

TEST(CrossCorrNorm, CentredEnergyAtTheGuardIsKept) {
  // Full shape, one tile: the first window holds [0, 0, a]. Its centred energy, as a float, equals
  // the float product of the threshold 3 * 2^-46 and the template's centred energy, which lies
  // just below their exact product; not being below the guard, it gives the coefficient 1.
  const f32 src[3] = {0x1.bb6802p-23f, 0, 0}, tpl[3] = {0, 0, 0x1.00003p+0f};
  // Two rows of 3 in the full shape give 3 + 3 - 1 = 5 outputs. In output 0 only the last tap
  // meets a source pixel.
  f32 dst[5] = {};
  const ZubAlgType coefficient = full | zubAlgNormCoefficient;
  int size = 0;
  ASSERT_EQ(zubiCrossCorrNormGetBufferSize({3, 1}, {3, 1}, coefficient, &size), zubOk);
  std::vector<u8> buffer(size);
  ASSERT_EQ(zubiCrossCorrNorm_32f_C1R(src, 12, {3, 1}, tpl, 12, {3, 1}, dst, 20, coefficient,
                                      buffer.data()),
            zubOk);
  // The window and the template are both zero except in the last place, so they are proportional
  // and correlate to 1. A guard that also dropped equality would give 0 here.
  EXPECT_NEAR(dst[0], 1.0f, 1e-3f);
}

TEST(CrossCorrNorm, FlatWindowsGiveZeroSummedDirectly) {
  // The small valid 8u coefficient is summed exactly: N * Q = S * S on a flat window.
  const Shape shape{Roi(30, 12)};
  TestImage<u8> src(shape), tpl(shape.resized({7, 7}));
  src.generate([](Index x, Index, int) { return u8(x < 15 ? 200 : randomInt(0, 255)); });
  tpl.generate([](Index x, Index y, int) { return u8(100 + (x + y) % 2); });
  const ZubAlgType coefficient = valid | zubAlgNormCoefficient;
  // 30 - 7 + 1 = 24 and 12 - 7 + 1 = 6 outputs.
  const TestImage<f32> dst(shape.resized({24, 6}));
  int size = 0;
  ASSERT_EQ(zubiCrossCorrNormGetBufferSize(src.size(), tpl.size(), coefficient, &size), zubOk);
  std::vector<u8> buffer(size);
  ASSERT_EQ(
      zubiCrossCorrNorm_8u32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(),
                                  tpl.size(), dst.data(), dst.step(), coefficient, buffer.data()),
      zubOk);
  // Windows starting at columns 0 to 8 stay within the 15 flat columns. There S = 49 * 200 = 9800,
  // and both N * Q and S * S are 96040000, so the centred energy is exactly 0.
  for (Index y = 0; y < 6; ++y)
    for (Index x = 0; x + 7 <= 15; ++x) EXPECT_EQ(dst(x, y), 0.0f) << x << " " << y;
}

TEST(Matching, BufferSizes) {
  // An argument error leaves the output as it was; a plan that fails, or a total past the int,
  // reports 0.
  constexpr int untouched = 5;
  // One query with its arguments, the status it must return and the value the size variable must
  // hold afterwards.
  struct Case {
    Query query;
    Size src, tpl;
    ZubAlgType algType;
    ZubResult status;
    int size;
  };
  for (const Case& c : std::vector<Case>{
           {zubiCrossCorrNormGetBufferSize, {4, 4}, {5, 1}, 0, zubErrSize, untouched},
           {zubiCrossCorrNormGetBufferSize, {4, 4}, {0, 1}, 0, zubErrSize, untouched},
           {zubiCrossCorrNormGetBufferSize, {4, 4}, {2, 2}, 3, zubErrAlgType, untouched},
           {zubiCrossCorrNormGetBufferSize, {4, 4}, {2, 2}, 0x30000, zubErrAlgType, untouched},
           {zubiCrossCorrNormGetBufferSize, {4, 4}, {2, 2}, 0x300, zubErrAlgType, untouched},
           {zubiSqrDistanceNormGetBufferSize, {4, 4}, {2, 2}, 0x200, zubErrAlgType, untouched},
           {zubiSqrDistanceNormGetBufferSize, {30, 20}, {31, 5}, 0, zubErrSize, untouched},
           {zubiSqrDistanceNormGetBufferSize, {30, 20}, {6, 0}, 0, zubErrSize, untouched},
           {zubiSqrDistanceNormGetBufferSize, {30, 20}, {6, 5}, -1, zubErrAlgType, untouched},
           {zubiSqrDistanceNormGetBufferSize, {30, 20}, {6, 5}, 99, zubErrAlgType, untouched},
           {zubiSqrDistanceNormGetBufferSize,
            {1 << 13, 1 << 13},
            {1 << 13, 1 << 13},
            valid,
            zubErrTooBig,
            0},
           // Tiles of order 31, which the transforms refuse.
           {zubiCrossCorrNormGetBufferSize, {1 << 30, 4}, {1 << 29, 2}, 0, zubErrFftOrder, 0},
           {zubiSqrDistanceNormGetBufferSize, {1 << 30, 4}, {1 << 30, 2}, valid, zubErrFftOrder, 0},
       }) {
    // Reset for each case, so that a query which writes nothing can be told from one that writes
    // 0.
    int size = untouched;
    EXPECT_EQ(c.query(Roi(c.src), Roi(c.tpl), c.algType, &size), c.status);
    EXPECT_EQ(size, c.size) << c.src.width << "x" << c.src.height << " " << c.algType;
  }
  EXPECT_EQ(zubiCrossCorrNormGetBufferSize({4, 4}, {2, 2}, 0, nullptr), zubErrNullPtr);
  // The size follows neither the algorithm field nor, for the distance, the normalisation.
  int a = 0, b = 0;
  // The normalisation flag and the low bits differ between the two calls, yet the sizes must
  // match. Callers may therefore reuse a distance buffer when they change just these flags.
  ASSERT_EQ(zubiSqrDistanceNormGetBufferSize({100, 100}, {9, 9}, valid, &a), zubOk);
  ASSERT_EQ(zubiSqrDistanceNormGetBufferSize({100, 100}, {9, 9}, valid | zubAlgNorm | 2, &b),
            zubOk);
  EXPECT_EQ(a, b);
  // Operations refuse the sizes that their query refuses.
  u8 byte = 0;
  f32 out = 0;
  // The pointers cover a single element while the sizes describe huge images. The call must refuse
  // from the sizes alone, before it reads or writes through any of them.
  EXPECT_EQ(zubiSqrDistanceNorm_8u32f_C1R(&byte, 1 << 13, {1 << 13, 1 << 13}, &byte, 1 << 13,
                                          {1 << 13, 1 << 13}, &out, 4, valid, &byte),
            zubErrTooBig);
  EXPECT_EQ(zubiCrossCorrNorm_8u32f_C1R(&byte, 1 << 30, {1 << 30, 4}, &byte, 1 << 29, {1 << 29, 2},
                                        &out, 4, 0, &byte),
            zubErrFftOrder);
}

// Rebuilds the buffer size from its parts for cases whose transform orders and tile sizes were
// worked out by hand. A change to the choice of tile size or to the layout of the buffer shows up
// here even if the results stay right.
TEST(Matching, WorkedPlans) {
  // The transform's parts, the energy block of tileOutW x tileOutH floats (with its double row
  // in the work part) and two tiles, plus 64 spare bytes.
  const auto expected = [](int orderX, int orderY, Size tileOut, Index rows) {
    int spec = 0, init = 0, work = 0;
    EXPECT_EQ(zubiFFTGetSize_R_32f(orderX, orderY, zubFftDivInverseByN, 0, &spec, &init, &work),
              zubOk);
    // The energy block is rounded up to 64 bytes: 23 x 23 floats take 2116 bytes and occupy 2176.
    // Without energies, marked by rows = 0, the block disappears.
    const Index block = rows == 0 ? 0 : (4 * tileOut.width * tileOut.height + 63) / 64 * 64;
    // Two tiles of floats take 8 bytes per sample, rounded up to 128. Orders 5 and 5 give 8 * 1024
    // = 8192 bytes.
    const Index tiles = ((Index{8} << (orderX + orderY)) + 127) / 128 * 128;
    // The row of doubles shares the transform's work area, so the larger of the two needs counts,
    // not their sum.
    return spec + init + std::max<Index>(work, rows * tileOut.width) + block + tiles + 64;
  };
  // The rows field is the number of bytes per tile column that the work part must hold: 8 for one
  // row of doubles, 16 for two, and 0 when no energies are needed.
  struct Case {
    Query query;
    Size src, tpl;
    ZubAlgType algType;
    int orderX, orderY;
    Size tileOut;
    Index rows;
  };
  // A tile of 2^order samples yields 2^order - template + 1 outputs, such as 64 - 9 + 1 = 56 or
  // 256 - 100 + 1 = 157. In the second case the whole output, 10 + 3 - 1 = 12, is smaller than 16
  // - 3 + 1 = 14 and sets the size. The two normalised correlations keep 32 - 10 + 1 = 23 although
  // their outputs are just 11 and 20 wide.
  for (const Case& c : std::vector<Case>{
           {zubiSqrDistanceNormGetBufferSize, {100, 100}, {9, 9}, valid, 6, 6, {56, 56}, 8},
           {zubiSqrDistanceNormGetBufferSize, {10, 10}, {3, 3}, full, 4, 4, {12, 12}, 8},
           {zubiSqrDistanceNormGetBufferSize, {600, 400}, {100, 50}, valid, 8, 7, {157, 79}, 8},
           {zubiCrossCorrNormGetBufferSize, {100, 100}, {9, 9}, valid, 6, 6, {56, 56}, 0},
           {zubiCrossCorrNormGetBufferSize,
            {20, 20},
            {10, 10},
            valid | zubAlgNorm,
            5,
            5,
            {23, 23},
            8},
           {zubiCrossCorrNormGetBufferSize,
            {20, 20},
            {10, 10},
            same | zubAlgNormCoefficient,
            5,
            5,
            {23, 23},
            16},
       }) {
    int size = 0;
    ASSERT_EQ(c.query(Roi(c.src), Roi(c.tpl), c.algType, &size), zubOk);
    EXPECT_EQ(size, expected(c.orderX, c.orderY, c.tileOut, c.rows)) << c.src.width;
  }
}

// The calls start with all arguments bad and repair them one by one, which fixes the order: source
// pointer, template size, step, work buffer, flags.
TEST(Matching, BadArguments) {
  const Shape shape{Roi(8, 6)};
  const TestImage<f32> src(shape), tpl(shape.resized({3, 3})), dst(shape.resized({10, 8}));
  // One byte is enough because the calls that receive it are refused for their flags.
  u8 buffer[1];
  const auto call = [&](const f32* s, ZubRoiSize tplSize, int step, u8* work, ZubAlgType algType) {
    return zubiCrossCorrNorm_32f_C1R(s, step, src.size(), tpl.data(), tpl.step(), tplSize,
                                     dst.data(), dst.step(), algType, work);
  };
  EXPECT_EQ(call(nullptr, tpl.size(), 0, nullptr, 3), zubErrNullPtr);
  EXPECT_EQ(call(src.data(), {9, 3}, 0, nullptr, 3), zubErrSize);
  EXPECT_EQ(call(src.data(), tpl.size(), 0, nullptr, 3), zubErrStep);
  EXPECT_EQ(call(src.data(), tpl.size(), src.step(), nullptr, 3), zubErrNullPtr);
  EXPECT_EQ(call(src.data(), tpl.size(), src.step(), buffer, 3), zubErrAlgType);
  EXPECT_EQ(call(src.data(), tpl.size(), src.step(), buffer, 0x30000), zubErrAlgType);
  // The distance refuses a normalisation value of its own accord, with the other arguments in
  // order.
  EXPECT_EQ(zubiSqrDistanceNorm_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(),
                                        tpl.size(), dst.data(), dst.step(), 0x200, buffer),
            zubErrAlgType);
}

// ---- Sums of absolute differences ---------------------------------------------------------------

template <class T, class D>
void expectSad(const char* name, ZubResult (*function)(const T*, int, ZubRoiSize, const T*, int,
                                                       ZubRoiSize, D*, int, ZubAlgType, int, u8*)) {
  SCOPED_TRACE(name);
  // A factor of 33 must act like 1, since the reference takes it modulo 32.
  for (const int scaleFactor : {0, 1, 3, 33})
    for (const Size tplSize : {Size{1, 1}, Size{3, 2}, Size{16, 3}, Size{17, 5}, Size{32, 2}})
      sweep(Steps::wholeElements, {{17, 5}, {40, 9}}, [&](const Shape& shape) {
        // The 32-wide template does not fit the 17-wide source, which would leave no valid output
        // to compare.
        if (tplSize.width > shape.size.width) return;
        const TestImage<T> src(shape), tpl(shape.resized(tplSize));
        const Size out{shape.size.width - tplSize.width + 1,
                       shape.size.height - tplSize.height + 1};
        const TestImage<D> dst(shape.resized(out));
        // The sums of absolute differences run without a work buffer, so null is passed.
        ASSERT_EQ(function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                           dst.data(), dst.step(), valid, scaleFactor, nullptr),
                  zubOk);
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
          long double sum = 0;
          for (Index j = 0; j < tplSize.height; ++j)
            for (Index i = 0; i < tplSize.width; ++i)
              sum += std::abs((long double)src(x + i, y + j) - tpl(i, j));
          // Halves go to the even neighbour in the default rounding mode: a sum of 5 with factor 1
          // gives 2, and 7 gives 4. Rounding comes before the clamp to the largest s32.
          const long double scaled = std::nearbyint(std::ldexp(sum, -(scaleFactor % 32)));
          return std::min<long double>(scaled, 0x7FFFFFFF);
        }));
      });
}

// Gives the float form the parameter list of the integer forms; the scale factor is ignored
// because the float form takes none.
ZubResult sadFloat(const f32* a, int as, ZubRoiSize az, const f32* b, int bs, ZubRoiSize bz, f32* d,
                   int ds, ZubAlgType t, int, u8* w) {
  return zubiSAD_32f_C1R(a, as, az, b, bs, bz, d, ds, t, w);
}

TEST(Sad, MatchesTheDefinition) {
  expectSad<u8, s32>(NAMED(zubiSAD_8u32s_C1RSfs));
  expectSad<u16, s32>(NAMED(zubiSAD_16u32s_C1RSfs));
  expectSad<s16, s32>(NAMED(zubiSAD_16s32s_C1RSfs));
}

TEST(Sad, FloatsAddInRasterOrder) {
  const Shape shape{Roi(13, 6)};
  TestImage<f32> src(shape), tpl(shape.resized({5, 3}));
  src.generate([](Index, Index, int) { return f32(randomReal(-1e3, 1e3)); });
  const TestImage<f32> dst(shape.resized({9, 4}));
  ASSERT_EQ(sadFloat(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                     dst.data(), dst.step(), valid, 0, nullptr),
            zubOk);
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
    // The sum is kept in single precision and taken row by row. Float addition depends on the
    // order of its terms, and matches allows no tolerance, so another order could fail.
    f32 sum = 0;
    for (Index j = 0; j < 3; ++j)
      for (Index i = 0; i < 5; ++i) sum += std::fabs(src(x + i, y + j) - tpl(i, j));
    return sum;
  }));
}

TEST(Sad, WideSumsSaturate) {
  // 70000 terms of 65535 pass 2^32: the exact sum saturates instead of wrapping.
  const Index width = 70000;
  std::vector<u16> high(width, 65535), low(width, 0);
  s32 result = 0;
  ASSERT_EQ(zubiSAD_16u32s_C1RSfs(high.data(), int(2 * width), {int(width), 1}, low.data(),
                                  int(2 * width), {int(width), 1}, &result, 4, valid, 0, nullptr),
            zubOk);
  // The exact sum is 70000 * 65535 = 4587450000. Wrapped to 32 bits it would be 292482704, which
  // looks like an ordinary result.
  EXPECT_EQ(result, 0x7FFFFFFF);
}

TEST(Sad, Checks) {
  const Shape shape{Roi(8, 4)};
  const TestImage<u8> src(shape), tpl(shape.resized({3, 2}));
  // The valid output is 8 - 3 + 1 = 6 by 4 - 2 + 1 = 3, so a full destination row takes 24 bytes.
  std::vector<s32> dst(6 * 3);
  const auto call = [&](const u8* s, int srcStep, int dstStep, ZubRoiSize tplSize,
                        ZubAlgType algType, int scaleFactor, s32* d) {
    return zubiSAD_8u32s_C1RSfs(s, srcStep, src.size(), tpl.data(), tpl.step(), tplSize, d, dstStep,
                                algType, scaleFactor, nullptr);
  };
  EXPECT_EQ(call(nullptr, 0, 24, tpl.size(), valid, 0, dst.data()), zubErrNullPtr);
  // The template size is bad in this call and the next two, but it is reported only when both
  // steps are right.
  EXPECT_EQ(call(src.data(), 0, 24, {0, 1}, valid, 0, dst.data()), zubErrStep);
  EXPECT_EQ(call(src.data(), src.step(), 22, {0, 1}, valid, 0, dst.data()), zubErrStep);
  EXPECT_EQ(call(src.data(), src.step(), 24, {0, 1}, valid, 0, dst.data()), zubErrSize);
  EXPECT_EQ(call(src.data(), src.step(), 24, tpl.size(), valid | 1, 0, dst.data()), zubErrMode);
  EXPECT_EQ(call(src.data(), src.step(), 24, tpl.size(), valid, -1, dst.data()), zubErrBadArgument);
  // The destination over the source's first row.
  auto* inside = reinterpret_cast<s32*>(src.data());
  // The scale factor is still -1, so the overlap is reported ahead of it.
  EXPECT_EQ(call(src.data(), src.step(), 24, tpl.size(), valid, -1, inside), zubErrMode);
  // A template larger than the source: nothing to write, and no overlap scan.
  EXPECT_EQ(call(src.data(), src.step(), 24, {9, 1}, valid, 0, inside), zubOk);
  // Starts away from 0 to show that the query writes the 0 itself. It accepts a template larger
  // than the source, as the operation does.
  int size = 7;
  EXPECT_EQ(zubiSADGetBufferSize({4, 4}, {9, 9}, zubType8u, 1, valid, &size), zubOk);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(zubiSADGetBufferSize({4, 4}, {2, 2}, 11, 1, valid, &size), zubErrDataType);
  EXPECT_EQ(zubiSADGetBufferSize({4, 4}, {2, 2}, zubType8u, 3, valid, &size), zubErrMode);
}

}  // namespace
}  // namespace zub::test
