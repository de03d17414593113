/*
 * Checks the transform of a single line, complex or real, against the defining sum, and then uses
 * it as the reference for the routines that run several lines side by side. Engine carries a plan
 * from the size query through initialisation to the run, with separate guarded blocks for the plan
 * and the work. The lane tests demand equal bits rather than a tolerance, so they rely on the
 * single transform having been compared with the definition. The remaining tests pin down exact
 * short results, the second order of real spectra, the block sizes and the moving of eight
 * columns.
 */
#include "transform/fourier/engine.hpp"

#include <numeric>

#include "definition.hpp"
#include "support/test_image.hpp"
#include "transform/fourier/columns.hpp"
#include "transform/fourier/row_lanes.hpp"

namespace zub::test {
namespace {

using namespace fourier;

/// A plan in blocks of exactly the queried sizes. Powers of two get the smaller ones of the FFT.
class Engine {
 public:
  // Sizes, blocks and plan must be made in this order with the same domain, length and flag, since
  // the blocks have just the bytes that the query returned.
  Engine(Domain domain, Index length, ZubFftFlag flag) : domain_(domain) {
    // Length 1 counts as a power of two here, of order 0, so it goes through the FFT calls as
    // well.
    const bool isFft = std::has_single_bit(u64(length));
    // Only meaningful for a power of two: 64 gives 6, but 12 would give 2. The DFT calls take the
    // length instead.
    const int order = std::countr_zero(u64(length));
    Sizes sizes;
    EXPECT_EQ(isFft ? ownsFFTGetSize(domain, order, flag, sizes)
                    : ownsDFTGetSize(domain, length, flag, sizes),
              zubOk);
    spec_ = std::make_unique<GuardedBuffer>(sizes.spec, Edge::front, 1);
    work_ = std::make_unique<GuardedBuffer>(sizes.work, Edge::front, 1);
    // This block is released when the constructor returns, so a plan that still read from it would
    // fail in the later runs. The other two blocks live as long as the engine.
    const GuardedBuffer init(sizes.init, Edge::front, 1);
    plan_ = isFft ? ownsFFTInit(domain, order, flag, spec_->data(), init.data())
                  : ownsDFTInit(domain, length, flag, spec_->data(), init.data());
  }

  const Plan& plan() const { return *plan_; }
  u8* work() const { return work_->data(); }

  // The order matters for real lines only. Source and destination may be the same image, which the
  // tests use for transforms in place.
  void run(Direction direction, const TestImage<f32>& src, TestImage<f32>& dst,
           RealOrder order = RealOrder::pack) const {
    if (domain_ == Domain::complex)
      transformComplex(*plan_, direction, src.data(), dst.data(), work_->data());
    else
      transformReal(*plan_, direction, src.data(), dst.data(), work_->data(), order);
  }

 private:
  Domain domain_;
  std::unique_ptr<GuardedBuffer> spec_, work_;
  const Plan* plan_;
};

/// Every length up to 160, then each radix in each role, the chirps, the large powers of two and
/// a radix that recurs after another.
std::vector<Index> lengths() {
  std::vector<Index> all(160);
  std::iota(all.begin(), all.end(), 1);
  // Some are squares or cubes of one radix (169 = 13 * 13, 4913 = 17 * 17 * 17), some mix radices
  // (1001 = 7 * 11 * 13), 4099 is prime, and 24548 = 4 * 17 * 19 * 19 has 19 on both sides of 17.
  all.insert(all.end(),
             {169,  212,  256,  289,  338,  512,  578,  596,      604,     1001,    1024, 1080,
              1192, 2048, 2187, 2809, 4004, 4099, 4913, 149 * 36, 1 << 14, 1 << 19, 24548});
  return all;
}

/// A few bins against the definition, then the way back in place, which any wrong bin would spoil.
void expectTransform(Domain domain, Index length) {
  SCOPED_TRACE(length);
  const bool isComplex = domain == Domain::complex;
  // The remainder is taken first, so the flags 1, 2, 4 and 8 take turns with the length: 5 gives 2
  // and 7 gives 8. Multiples of four, and with them the large powers of two, get flag 1.
  const ZubFftFlag flag = 1 << length % 4;
  const Engine engine(domain, length, flag);
  const Shape shape = {{length, 1}, {.oddBytes = length % 3 == 0}};
  const TestImage<f32> src(shape, isComplex ? 2 : 1);
  TestImage<f32> dst(shape, src.channels());
  engine.run(Direction::forward, src, dst);

  const f64 scale = scaleOf(flag, false, length), tolerance = 1e-3 * std::sqrt(length) * scale;
  // Each bin costs a sum over the whole line, so long lines get two random bins instead of
  // sixteen.
  for (int trial = 0; trial < (length < 200 ? 16 : 2); ++trial) {
    // In pack order a real line holds bin 0 as one float and then pairs of real and imaginary
    // parts, so float x belongs to bin (x + 1) / 2. With length 8, floats 1 and 2 are bin 1, and
    // float 7 is the real bin 4.
    const Index x = randomInt(0, length - 1), k = isComplex ? x : (x + 1) / 2;
    Complex sum = 0;
    for (Index j = 0; j < length; ++j) {
      sum += Complex(src(j, 0), isComplex ? src(j, 0, 1) : 0) * turn(j * k, length, false) * scale;
    }
    if (isComplex)
      ASSERT_NEAR(std::abs(Complex(dst(x, 0), dst(x, 0, 1)) - sum), 0, tolerance) << x;
    else
      ASSERT_NEAR(dst(x, 0), x > 0 && x % 2 == 0 ? sum.imag() : sum.real(), tolerance) << x;
  }

  engine.run(Direction::inverse, dst, dst);
  // Forward and inverse together multiply by the length unless the flag divides somewhere.
  // Dividing in one direction, or by the square root in both, brings the input back as it was.
  const f64 gain = flag == zubFftNoDiv ? length : 1;
  ASSERT_TRUE(
      matchesWithin(2e-3 * gain, dst, [&](Index x, Index, int c) { return src(x, 0, c) * gain; }));
}

TEST(FourierEngine, ComplexLengths) {
  for (Index length : lengths()) expectTransform(Domain::complex, length);
  expectTransform(Domain::complex, 1 << 20);
}

TEST(FourierEngine, RealLengths) {
  for (Index length : lengths()) expectTransform(Domain::real, length);
}

/// Rows that run side by side, four rows of one channel or the colours of one row, give the values
/// of each row alone to the bit, also for the few rows of a last group and for turned rows.
template <class Layout>
void expectRowsSideBySide(Index length, Index rows, int shift) {
  SCOPED_TRACE(testing::Message() << length << " x " << rows << " in " << Layout::channels
                                  << " channels, shift " << shift);
  constexpr int channels = Layout::channels;
  const Engine engine(Domain::real, length, zubFftDivBySqrtN);
  for (const Direction direction : {Direction::forward, Direction::inverse}) {
    const TestImage<f32> src({{length, rows}}, channels);
    // Starting as a copy of the source lets the channels outside the colours be checked too: they
    // must still equal src afterwards.
    TestImage<f32> dst(src);
    const GuardedBuffer work(16 * length);  // ends on a page, so it starts on a cache line
    ASSERT_TRUE(transformRealRowsInLanes<Layout>(engine.plan(), direction, src.view(), dst.view(),
                                                 rows, shift, work.as<f32>()));
    // Pack order at p stands at p - 1 in a turned row.
    const bool isPacked = direction == Direction::forward;
    // Maps a place in pack order to its place in the image. With length 8 and a shift, 5 goes to 4
    // and 0 wraps round to 7.
    const auto turned = [&](Index p) { return shift == 0 ? p : (p + length - 1) % length; };
    for (Index y = 0; y < rows; ++y) {
      for (int c = 0; c < channels; ++c) {
        std::vector<f32> in(length), out(length);
        // Undoes the turn, because the single transform expects plain pack order.
        for (Index x = 0; x < length; ++x) in[x] = src(isPacked ? x : turned(x), y, c);
        transformReal(engine.plan(), direction, in.data(), out.data(), engine.work());
        for (Index x = 0; x < length; ++x) {
          const f32 expected = c < Layout::colours ? out[x] : src(x, y, c);
          // Comparing bits also tells -0 from 0 and lets equal NaNs pass, which a comparison of
          // floats would not.
          ASSERT_EQ(std::bit_cast<u32>(dst(isPacked ? turned(x) : x, y, c)),
                    std::bit_cast<u32>(expected))
              << x << ", " << y << ", " << c;
        }
      }
    }
  }
}

/// The same for columns, which go through the lanes one float at a time.
void expectColumnsSideBySide(Index length, std::vector<Index> columns) {
  SCOPED_TRACE(testing::Message() << length << " high, " << columns.size() << " columns");
  const Engine engine(Domain::real, length, zubFftDivForwardByN);
  for (const Direction direction : {Direction::forward, Direction::inverse}) {
    // The image has six columns and the callers list fewer, in any order, so there are always
    // columns that must stay untouched.
    const TestImage<f32> src({{6, length}});
    TestImage<f32> dst(src);
    const GuardedBuffer work(16 * length);
    ASSERT_TRUE(transformRealColumnsInLanes(engine.plan(), direction, src.view(), dst.view(),
                                            columns.data(), int(columns.size()), work.as<f32>()));
    for (Index x = 0; x < 6; ++x) {
      std::vector<f32> in(length), out(length);
      for (Index y = 0; y < length; ++y) in[y] = src(x, y);
      transformReal(engine.plan(), direction, in.data(), out.data(), engine.work());
      // A column that was not asked for must still hold the copy of src that dst began with.
      const bool isWanted = std::ranges::find(columns, x) != columns.end();
      for (Index y = 0; y < length; ++y) {
        ASSERT_EQ(std::bit_cast<u32>(dst(x, y)), std::bit_cast<u32>(isWanted ? out[y] : src(x, y)))
            << x << ", " << y;
      }
    }
  }
}

/// The same for complex rows, whose lengths of one butterfly include 12 of the DFT.
void expectComplexRowsSideBySide(Index length, Index rows) {
  SCOPED_TRACE(testing::Message() << length << " complex x " << rows);
  const Engine engine(Domain::complex, length, zubFftDivInverseByN);
  for (const Direction direction : {Direction::forward, Direction::inverse}) {
    const TestImage<f32> src({{length, rows}, {.oddBytes = rows % 2 == 1}}, 2);
    TestImage<f32> dst(src);
    ASSERT_TRUE(
        transformComplexRowsInLanes(engine.plan(), direction, src.view(), dst.view(), rows));
    for (Index y = 0; y < rows; ++y) {
      std::vector<f32> in(2 * length), out(2 * length);
      // Interleaves the two channels as real and imaginary parts: float 5 is the imaginary part of
      // pixel 2.
      for (Index x = 0; x < 2 * length; ++x) in[x] = src(x / 2, y, int(x % 2));
      transformComplex(engine.plan(), direction, in.data(), out.data(), engine.work());
      for (Index x = 0; x < 2 * length; ++x) {
        ASSERT_EQ(std::bit_cast<u32>(dst(x / 2, y, int(x % 2))), std::bit_cast<u32>(out[x]))
            << x << ", " << y;
      }
    }
  }
}

TEST(FourierEngine, RowsSideBySideMatchOneByOne) {
  for (const Index length : {4, 8, 12, 16}) {
    // One row is a group that is not full, four fill a group, and seven leave three rows over
    // after a full one.
    for (const Index rows : {1, 4, 7}) expectComplexRowsSideBySide(length, rows);
  }
  expectColumnsSideBySide(64, {5, 0});
  expectColumnsSideBySide(16, {3});
  expectColumnsSideBySide(256, {1, 2, 4, 3});
  for (const Index length : {1, 2, 6, 15, 16, 32, 64, 128, 512}) {
    for (const Index rows : {1, 4, 7}) {
      expectRowsSideBySide<C1>(length, rows, 0);
      expectRowsSideBySide<C1>(length, rows, 1);
    }
    expectRowsSideBySide<C3>(length, 2, 0);
    expectRowsSideBySide<C4>(length, 1, 0);
    expectRowsSideBySide<AC4>(length, 2, 0);
  }
}

/// Up to 16 values a transform is one butterfly with correctly rounded constants, so some results
/// are exact: the roots of unity from an impulse at 1 (lengths 9 and 15 form theirs as products),
/// the factor itself from one at 0, and the inverse as the conjugated forward transform.
TEST(FourierEngine, ShortLengthsAreExact) {
  for (Index length = 1; length <= 16; ++length) {
    SCOPED_TRACE(length);
    const Engine plain(Domain::complex, length, zubFftNoDiv);
    const Engine scaled(Domain::complex, length, zubFftDivForwardByN);
    const Shape shape = {{length, 1}};
    std::vector<f32> first(2 * length), second(2 * length), values(2 * length), conjugate;
    first[0] = 1;
    // The real part of sample 1 is float 2. The remainder matters for length 1 only, where it
    // wraps to float 0 and the impulse falls on the sole sample.
    second[2 % (2 * length)] = 1;
    // Multiples of 1 / 64 up to 15.625 are exact in f32, so no rounding enters before the
    // transform.
    for (Index i = 0; i < 2 * length; ++i) values[i] = f32(randomInt(-1000, 1000)) / 64;
    conjugate = values;
    for (Index i = 1; i < 2 * length; i += 2) conjugate[i] = -conjugate[i];
    TestImage<f32> dst(shape, 2), check(shape, 2);

    scaled.run(Direction::forward, TestImage<f32>(shape, 2, first), dst);
    EXPECT_TRUE(
        matchesWithin(0, dst, [&](Index, Index, int c) { return c ? 0 : 1 / f32(length); }));
    plain.run(Direction::forward, TestImage<f32>(shape, 2, second), dst);
    if (length != 9 && length != 15) {
      EXPECT_TRUE(matchesWithin(0, dst, [&](Index k, Index, int c) {
        const f32 part = f32(c ? turn(k, length, false).imag() : turn(k, length, false).real());
        // The library cosine of a quarter turn is about 6e-17 instead of 0, while the butterfly
        // gives a true zero. The other parts at these lengths are above 0.1, so the threshold
        // cannot hide one of them.
        return std::abs(part) < 1e-7f ? 0 : part;
      }));
    }
    plain.run(Direction::inverse, TestImage<f32>(shape, 2, values), dst);
    plain.run(Direction::forward, TestImage<f32>(shape, 2, conjugate), check);
    // Conjugating the input, transforming forward and conjugating the result is the unscaled
    // inverse, hence the changed sign of the imaginary channel.
    EXPECT_TRUE(
        matches(dst, [&](Index k, Index, int c) { return c ? -check(k, 0, 1) : check(k, 0); }));
  }
}

TEST(FourierEngine, HalfCplxHasTheNyquistTermSecond) {
  for (Index length : {2, 4, 18, 64, 256}) {
    const Engine engine(Domain::real, length, zubFftDivInverseByN);
    const TestImage<f32> src({{length, 1}});
    TestImage<f32> pack = src, halfCplx = src;
    engine.run(Direction::forward, pack, pack);
    engine.run(Direction::forward, src, halfCplx, RealOrder::halfCplx);
    EXPECT_TRUE(matches(halfCplx, [&](Index x, Index, int) {
      // For length 4 pack order is R0 R1 I1 R2 and this order is R0 R2 R1 I1: float 1 comes from
      // the end, and those after it move up by one.
      return pack(x == 0 ? 0 : x == 1 ? length - 1 : x - 1, 0);
    }));
    engine.run(Direction::inverse, halfCplx, halfCplx, RealOrder::halfCplx);
    EXPECT_TRUE(matchesWithin(1e-3, halfCplx, src));
  }
}

TEST(FourierEngine, Sizes) {
  constexpr Domain complex = Domain::complex, real = Domain::real;
  const struct {
    bool isFft;
    Domain domain;
    // The order for an FFT but the length for a DFT: 5 in a row of the first kind means 32 points.
    int extent;
    // The bytes of the plan, of the initialisation buffer and of the work buffer, in that order.
    std::array<Index, 3> bytes;
  } cases[] = {
      {true, complex, 5, {208, 0, 0}},
      {true, complex, 6, {960, 0, 576}},
      {true, complex, 11, {18816, 2176, 16448}},
      {true, complex, 17, {1180032, 131200, 1048640}},
      {true, complex, 18, {1442176, 262272, 131136}},
      {true, complex, 19, {2364288, 524416, 262208}},
      {true, complex, 27, {539365760, 134217856, 262208}},
      {true, complex, 28, {1078235520, 268435584, 131136}},
      {true, real, 4, {208, 0, 0}},
      {true, real, 5, {384, 0, 0}},
      {true, real, 7, {1472, 0, 576}},
      {true, real, 6, {512, 0, 0}},
      {true, real, 11, {17792, 2176, 8256}},
      {true, real, 18, {2228608, 262272, 1048640}},
      {true, real, 20, {6558592, 1048704, 262208}},
      {true, real, 21, {4257152, 2097280, 131136}},
      {true, real, 29, {1080349056, 536871040, 131136}},
      {false, complex, 16, {832, 0, 0}},
      {false, complex, 17, {1152, 256, 256}},
      {false, complex, 34, {1536, 384, 640}},
      {false, complex, 53, {4672, 2880, 3456}},
      {false, complex, 289, {3584, 2432, 2688}},
      {false, complex, 12274, {105664, 98304, 98560}},  // radices 19, 17, 19, 2
      {false, real, 17, {1152, 256, 192}},
      {false, real, 34, {1408, 384, 256}},
      {false, real, 49, {1344, 512, 640}},
      {false, real, 24548, {203648, 196480, 98560}},  // radices 19, 17, 19, 2
  };
  for (const auto& c : cases) {
    Sizes s;
    ASSERT_EQ(c.isFft ? ownsFFTGetSize(c.domain, c.extent, 8, s)
                      : ownsDFTGetSize(c.domain, c.extent, 8, s),
              zubOk);
    EXPECT_EQ((std::array{s.spec, s.init, s.work}), c.bytes) << c.extent;
  }
  Sizes s;
  // The limit is not the length alone. This one fits, a length just below 2^26 fails for its size,
  // and 2^29 is refused with another status.
  EXPECT_EQ(ownsDFTGetSize(complex, (1 << 25) + 1, 8, s), zubOk);
  EXPECT_EQ(ownsDFTGetSize(complex, 0x3FFFFFF, 8, s), zubErrSize);
  EXPECT_EQ(ownsDFTGetSize(complex, 1 << 29, 8, s), zubErrFftOrder);
}

TEST(FourierEngine, MovesEightColumns) {
  const Shape shape = {{8, 3}, {.padded = true}};
  // A u64 holds one complex pixel, so the values are compared as bits and no float rule
  // interferes.
  const TestImage<u64> src(shape), dst(shape), vectors({{3, 8}});
  // Column y of src becomes row y of vectors. The call takes no step for the vectors, so they lie
  // back to back, while the images are padded.
  owniGetColumns8_32fc(src.view().as<f32c>(), vectors.view().as<f32c>().data, 3);
  EXPECT_TRUE(matches(vectors, [&](Index x, Index y, int) { return src(y, x); }));
  owniPutColumns8_32fc(dst.view().as<f32c>(), vectors.view().as<f32c>().data, 3);
  EXPECT_TRUE(matches(dst, src));
}

}  // namespace
}  // namespace zub::test
