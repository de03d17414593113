/*
 * Checks 8x8 DCT and zigzag functions against results worked out independently of them. A plain
 * f64 cosine sum gives the reference, and tables of function pointers or small adapters bring
 * forms with different signatures down to one, so that a single loop can drive them. Several
 * inverse tests round the exact forward transform of known samples into coefficients, which makes
 * those samples the expected output. Other tests pin down saturation, the rounding of ties,
 * in-place results and which error wins when a call has two faults.
 */
#include <cstring>
#include <numbers>

#include "support/test_image.hpp"
#include "zubip/dct.h"

namespace zub::test {
namespace {

using Block = std::array<f64, 64>;

/// The orthonormal 8x8 transform in its plainest form.
Block exactTransform(const Block& x, bool inverse) {
  // k is the frequency and n the sample. The scales sqrt(1/8) and 0.5 = sqrt(2/8) give each row of
  // the matrix unit length, which is what lets the transpose serve as the inverse.
  const auto basis = [](int k, int n) {
    const f64 scale = k == 0 ? std::sqrt(1.0 / 8) : 0.5;
    return scale * std::cos(std::numbers::pi * (2 * n + 1) * k / 16);
  };
  // The zero initialisation matters, because the loops below only add to y.
  Block y{};
  for (int a = 0; a < 8; ++a) {
    for (int b = 0; b < 8; ++b) {
      for (int c = 0; c < 8; ++c) {
        for (int d = 0; d < 8; ++d) {
          // (a, b) is the output cell and (c, d) the input cell. The inverse only swaps the
          // arguments of basis, which transposes the matrix. For a block of 100 the forward sum at
          // (0, 0) is 64 * 100 / 8 = 800.
          y[8 * a + b] +=
              x[8 * c + d] * (inverse ? basis(c, a) * basis(d, b) : basis(a, c) * basis(b, d));
        }
      }
    }
  }
  return y;
}

/// 64 elements of T against a guard page, at an address as misaligned as `gap` makes it.
template <class T>
struct GuardedBlock {
  /// An element at any address.
  struct Element {
    // May be misaligned for T, so it is read and written through loadElement and storeElement and
    // not dereferenced.
    T* at;
    operator T() const { return loadElement(at); }
    Element& operator=(T value) {
      storeElement(at, value);
      return *this;
    }
  };

  // The gap counts bytes, not elements: the tests pass multiples of 2 for s16 and of 4 for f32 to
  // keep elements aligned, and other values to break that. A smaller count suits outputs of fewer
  // than 64 elements.
  explicit GuardedBlock(Index gap = 0, int count = 64)
      : buffer(count * Index(sizeof(T)), Edge::front, gap) {}
  T* data() const { return buffer.as<T>(); }
  // Returns a proxy by value, so reads and assignments both work at odd addresses, and also on a
  // const block, since the elements are not part of the object itself.
  Element operator[](int i) const { return {data() + i}; }
  GuardedBuffer buffer;
};

// Values can be anything indexable up to 63. The cast to T is unchecked, so values must already be
// in T's range.
template <class T, class Values>
void fillBlock(const GuardedBlock<T>& block, const Values& values) {
  for (int i = 0; i < 64; ++i) block[i] = T(values[i]);
}

template <class T>
Block asBlock(const T* values) {
  Block b;
  for (int i = 0; i < 64; ++i) b[i] = values[i];
  return b;
}

// Rounds to whole numbers, so that a later cast of a sample to s16 loses nothing.
Block randomBlock(f64 low, f64 high) {
  Block b;
  for (auto& v : b) v = std::round(randomReal(low, high));
  return b;
}

TEST(Block, FloatsAgreeWithTheDefinitionAtEveryAddress) {
  // NAMED fills both the name and the two-pointer function; the in-place twin and the direction
  // follow by hand and have to match it.
  const struct {
    std::string_view name;
    decltype(zubiDCT8x8Fwd_32f_C1)* call;
    decltype(zubiDCT8x8Fwd_32f_C1I)* inPlace;
    bool inverse;
  } forms[] = {{NAMED(zubiDCT8x8Fwd_32f_C1), zubiDCT8x8Fwd_32f_C1I, false},
               {NAMED(zubiDCT8x8Inv_32f_C1), zubiDCT8x8Inv_32f_C1I, true}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.name);
    for (int round = 0; round < 20; ++round) {
      // The inverse gets the exact coefficients of whole samples, so its input is not rounded and
      // its output falls back into -128..127.
      const Block x =
          f.inverse ? exactTransform(randomBlock(-128, 127), false) : randomBlock(-128, 127);
      const Block expected = exactTransform(x, f.inverse);
      // The source gap is often no multiple of 4, while the destination gap is one each time.
      // Round 5 gives src 1 * 4 + 2 = 6 bytes and dst 0.
      const GuardedBlock<f32> src(round % 4 * 4 + round % 3), dst(round % 5 * 4), same;
      fillBlock(src, x);
      fillBlock(same, x);
      ASSERT_EQ(f.call(src.data(), dst.data()), zubOk);
      ASSERT_EQ(f.inPlace(same.data()), zubOk);
      for (int i = 0; i < 64; ++i) {
        EXPECT_NEAR(dst[i], expected[i], 2e-4) << i;
        // The in-place form has to match the two-pointer form bit for bit, though source and
        // destination are at different addresses there; a tolerance would hide a second code path.
        EXPECT_TRUE(sameBits<f32>(same[i], dst[i])) << i;
      }
    }
    f32 block[64] = {};
    EXPECT_EQ(f.call(nullptr, block), zubErrNullPtr);
    EXPECT_EQ(f.call(block, nullptr), zubErrNullPtr);
    EXPECT_EQ(f.inPlace(nullptr), zubErrNullPtr);
  }
}

TEST(Block, FloatsOfConstantBlocksAreExact) {
  f32 block[64], out[64];
  // The only non-zero coefficient is 64 * 100 / 8 = 800, which f32 holds exactly, so both
  // directions are compared without a tolerance.
  std::fill_n(block, 64, 100.0f);
  ASSERT_EQ(zubiDCT8x8Fwd_32f_C1(block, out), zubOk);
  EXPECT_EQ(out[0], 800);
  for (int i = 1; i < 64; ++i) EXPECT_EQ(out[i], 0) << i;
  // Runs on the output just checked and overwrites the input block, so the 100s below come from
  // the inverse and are not left over.
  ASSERT_EQ(zubiDCT8x8Inv_32f_C1(out, block), zubOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(block[i], 100) << i;
}

/// Samples as the forward transforms of integers fetch them.
struct Fetch {
  std::string_view name;
  // Takes 64 contiguous samples whatever the wrapped function reads. The step is in bytes and is
  // ignored by the forms without one.
  ZubResult (*call)(const s16* samples, int step, s16* dst);
};

const Fetch fetches[] = {
    {"zubiDCT8x8Fwd_16s_C1",
     [](const s16* x, int, s16* dst) { return zubiDCT8x8Fwd_16s_C1(x, dst); }},
    {"zubiDCT8x8Fwd_16s_C1I",
     [](const s16* x, int, s16* dst) {
       // 128 bytes are the 64 s16 samples. The copy leaves x as it was and makes dst both input
       // and output.
       std::memcpy(dst, x, 128);
       return zubiDCT8x8Fwd_16s_C1I(dst);
     }},
    {"zubiDCT8x8Fwd_16s_C1R",
     [](const s16* x, int step, s16* dst) {
       // The last row adds only its 16 bytes and no padding, so the buffer ends where the eighth
       // row does and a read beyond it leaves the buffer.
       const GuardedBuffer rows(7 * Index(step) + 16, Edge::back);
       // Rows are copied as bytes because an odd step puts every other row at an odd address.
       for (int r = 0; r < 8; ++r) std::memcpy(rows.data() + r * step, x + 8 * r, 16);
       return zubiDCT8x8Fwd_16s_C1R(rows.as<s16>(), step, dst);
     }},
    {"zubiDCT8x8Fwd_8u16s_C1R",
     [](const s16* x, int step, s16* dst) {
       const GuardedBuffer rows(7 * Index(step) + 8, Edge::back);
       // The narrowing keeps the value only for samples in 0..255; the caller prepares such
       // samples for names with "8u".
       for (int i = 0; i < 64; ++i) rows.data()[i / 8 * step + i % 8] = u8(x[i]);
       return zubiDCT8x8Fwd_8u16s_C1R(rows.data(), step, dst);
     }},
    {"zubiDCT8x8FwdLS_8u16s_C1R",
     [](const s16* x, int step, s16* dst) {
       const GuardedBuffer rows(7 * Index(step) + 8, Edge::back);
       // Adding 128 moves -128..127 into 0..255, and the shift of -128 in the call takes it off
       // again, so the expected result is still the transform of x.
       for (int i = 0; i < 64; ++i) rows.data()[i / 8 * step + i % 8] = u8(x[i] + 128);
       return zubiDCT8x8FwdLS_8u16s_C1R(rows.data(), step, dst, -128);
     }},
};

TEST(Block, IntegersComeWithinOneOfTheDefinition) {
  for (const Fetch& f : fetches) {
    SCOPED_TRACE(f.name);
    // The names steer the test: "8u" and "LS" decide which sample range a form can take, so a new
    // entry in the table needs a name that follows this pattern.
    const bool bytes = f.name.find("8u") != f.name.npos;
    const bool shifted = f.name.find("LS") != f.name.npos;
    for (int round = 0; round < 40; ++round) {
      // Round 0 is all zeros and rounds 1 to 3 replace the random block by extremes; the later
      // rounds keep it.
      Block x = round == 0 ? Block{} : randomBlock(-256, 255);
      if (round == 1) x.fill(255);
      if (round == 2) x.fill(-256);
      // The row length is even, so i % 2 is the parity of the column and the block becomes
      // vertical stripes at both ends of the range.
      if (round == 3)
        for (int i = 0; i < 64; ++i) x[i] = i % 2 ? 255 : -256;
      // Shifted forms clamp to what a byte less 128 can hold. The others use half the magnitude
      // rounded down, so -256 becomes 128 and 255 becomes 127.
      if (bytes)
        for (auto& v : x) v = shifted ? std::clamp(v, -128.0, 127.0) : std::floor(std::abs(v) / 2);
      s16 samples[64];
      for (int i = 0; i < 64; ++i) samples[i] = s16(x[i]);
      const GuardedBlock<s16> dst(round % 8 * 2);
      // The steps run through 16, 19, 22, 25 and 28 bytes. 16 is the least that holds eight s16,
      // and the odd ones misalign rows.
      ASSERT_EQ(f.call(samples, 16 + round % 5 * 3, dst.data()), zubOk);
      const Block expected = exactTransform(x, false);
      // The bound is strict: a result may be the whole number just below or just above the exact
      // value, but where the exact value is whole only that value passes.
      for (int i = 0; i < 64; ++i) EXPECT_LT(std::abs(dst[i] - expected[i]), 1) << i;
      // Constant blocks have whole results, 255 * 8 = 2040 here and -256 * 8 = -2048 below. Byte
      // forms are left out because their samples were changed above.
      if (round == 1 && !bytes) {
        EXPECT_EQ(s16(dst[0]), 2040);
      }
      if (round == 2 && !bytes) {
        EXPECT_EQ(s16(dst[0]), -2048);
      }
    }
  }
}

TEST(Block, LevelShiftWrapsAndComesFirst) {
  u8 block[64];
  s16 out[64];
  // The DC value is 8 * (sample - 128): 0 for 128, -1024 for 0 and 8 * 127 = 1016 for 255.
  for (const auto& [sample, dc] : {std::pair{128, 0}, {0, -1024}, {255, 1016}}) {
    std::fill_n(block, 64, u8(sample));
    ASSERT_EQ(zubiDCT8x8FwdLS_8u16s_C1R(block, 8, out, -128), zubOk);
    EXPECT_EQ(out[0], dc);
    for (int i = 1; i < 64; ++i) EXPECT_EQ(out[i], 0);
  }
  std::fill_n(block, 64, u8(128));
  ASSERT_EQ(zubiDCT8x8Fwd_8u16s_C1R(block, 8, out), zubOk);
  // Without a level shift the same bytes give 128 * 8 = 1024 and not 0.
  EXPECT_EQ(out[0], 1024);
  // 200 + 32767 wraps to -32569, which the column pass takes as it is.
  std::fill_n(block, 64, u8(0));
  ASSERT_EQ(zubiDCT8x8FwdLS_8u16s_C1R(block, 8, out, 32767), zubOk);
  s16 wrapped[64];
  std::fill_n(wrapped, 64, s16(32767));
  s16 expected[64];
  ASSERT_EQ(zubiDCT8x8Fwd_16s_C1(wrapped, expected), zubOk);
  EXPECT_EQ(std::memcmp(out, expected, sizeof out), 0);
}

TEST(Block, ForwardIntegersCheckInOrder) {
  s16 block[64] = {};
  u8 bytes[64] = {};
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1(nullptr, block), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1(block, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1I(nullptr), zubErrNullPtr);
  // Carries two faults, a null source and a step of 0, so the result shows that pointers are
  // checked before the step.
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1R(nullptr, 0, block), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1R(block, 0, nullptr), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Fwd_16s_C1R(block, 0, block), zubErrStep);
  EXPECT_EQ(zubiDCT8x8Fwd_8u16s_C1R(bytes, -8, block), zubErrStep);
  EXPECT_EQ(zubiDCT8x8FwdLS_8u16s_C1R(bytes, 0, nullptr, 0), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8FwdLS_8u16s_C1R(bytes, 0, block, 0), zubErrStep);
  // The failed calls above had block as their destination; none may have written to it.
  for (const s16 v : block) EXPECT_EQ(v, 0);
}

/// Every inverse form on one coefficient block, as 64 samples (or fewer, for the downscaling
/// forms).
struct Inverse {
  std::string_view name;
  ZubResult (*call)(const s16* coefficients, s16* samples);
};

// The functions are template arguments so that the lambdas capture nothing and convert to the
// plain function pointer in Inverse.
template <auto twoPointer, auto inPlace>
std::pair<Inverse, Inverse> contiguous(std::string_view name, std::string_view inPlaceName) {
  return {{name, [](const s16* x, s16* y) { return twoPointer(x, y); }},
          {inPlaceName, [](const s16* x, s16* y) {
             // The in-place form overwrites its coefficients, so it works on a copy in y and x
             // stays usable for the next form.
             std::memcpy(y, x, 128);
             return inPlace(y);
           }}};
}

/// The standard inverse through each of its outputs.
std::vector<Inverse> standardForms() {
  const auto [plain, inPlace] = contiguous<zubiDCT8x8Inv_16s_C1, zubiDCT8x8Inv_16s_C1I>(
      "zubiDCT8x8Inv_16s_C1", "zubiDCT8x8Inv_16s_C1I");
  return {plain, inPlace, {"zubiDCT8x8Inv_16s_C1R", [](const s16* x, s16* y) {
                             // 16 bytes of samples and 6 of padding per row.
                             const int step = 22;
                             const GuardedBuffer rows(7 * step + 16, Edge::back);
                             const ZubResult status =
                                 zubiDCT8x8Inv_16s_C1R(x, rows.as<s16>(), step);
                             for (int r = 0; r < 8; ++r)
                               std::memcpy(y + 8 * r, rows.data() + r * step, 16);
                             // The rows are copied out whatever the status is; the caller checks
                             // it before it uses y.
                             return status;
                           }}};
}

TEST(Block, InverseOfDcOnlyBlocks) {
  const auto samplesOf = [](const Inverse& f, s16 dc) {
    const GuardedBlock<s16> x(2);
    fillBlock(x, Block{});
    x[0] = dc;
    s16 y[64];
    EXPECT_EQ(f.call(x.data(), y), zubOk);
    return std::to_array(y);
  };
  // The A10 pair is kept apart from the other forms because it saturates at -1024..1023 and they
  // at -512..511.
  const auto [a10, a10InPlace] = contiguous<zubiDCT8x8Inv_A10_16s_C1, zubiDCT8x8Inv_A10_16s_C1I>(
      "zubiDCT8x8Inv_A10_16s_C1", "zubiDCT8x8Inv_A10_16s_C1I");
  const auto [corner2, corner2InPlace] =
      contiguous<zubiDCT8x8Inv_2x2_16s_C1, zubiDCT8x8Inv_2x2_16s_C1I>("zubiDCT8x8Inv_2x2_16s_C1",
                                                                      "zubiDCT8x8Inv_2x2_16s_C1I");
  const auto [corner4, corner4InPlace] =
      contiguous<zubiDCT8x8Inv_4x4_16s_C1, zubiDCT8x8Inv_4x4_16s_C1I>("zubiDCT8x8Inv_4x4_16s_C1",
                                                                      "zubiDCT8x8Inv_4x4_16s_C1I");
  std::vector<Inverse> forms = standardForms();
  forms.insert(forms.end(), {corner2, corner2InPlace, corner4, corner4InPlace});
  for (const bool isA10 : {false, true}) {
    for (const Inverse& f : isA10 ? std::vector{a10, a10InPlace} : forms) {
      SCOPED_TRACE(f.name);
      // The first DC value whose rounded result passes the upper bound: (4092 + 4) / 8 = 512 and
      // (8188 + 4) / 8 = 1024.
      const int limit = isA10 ? 8188 : 4092;
      for (int dc : {0, 4, 80, 84, -84, -85, 4091, -4099, limit - 1, -limit - 7, limit, 8188, -8300,
                     32767, -32768}) {
        SCOPED_TRACE(dc);
        const auto y = samplesOf(f, s16(dc));
        for (int m = 0; m < 8; ++m) {
          // Rounds to nearest with ties upward, using floor so that negative values work too: -85
          // gives floor(-10.125) = -11.
          int expected = int(std::floor((dc + 4) / 8.0));
          // On an exact tie the rows 3 and 4 come out one lower. For 84 they are 10 and the others
          // 11. Adding 8 before the second % makes the test hold for negative values, as -84 % 8
          // is -4.
          if ((dc % 8 + 8) % 8 == 4 && (m == 3 || m == 4)) --expected;
          // Clamping comes after the tie step, so at the lower bound a tie cannot push the
          // expected value out of range.
          expected = std::clamp(expected, isA10 ? -1024 : -512, isA10 ? 1023 : 511);
          if (isA10 && dc == 4092) expected = m == 3 || m == 4 ? 511 : 512;
          for (int n = 0; n < 8; ++n) ASSERT_EQ(y[8 * m + n], expected) << m << "," << n;
        }
      }
    }
  }
}

TEST(Block, InverseComesWithinOneOfTheSamples) {
  for (const Inverse& f : standardForms()) {
    SCOPED_TRACE(f.name);
    for (int round = 0; round < 40; ++round) {
      Block x = randomBlock(-256, 255);
      if (round < 2) x.fill(round ? 255 : -256);
      // i + i / 8 has the parity of row plus column, which makes a checkerboard of the two
      // extremes.
      if (round == 2)
        for (int i = 0; i < 64; ++i) x[i] = (i + i / 8) % 2 ? 255 : -256;
      const Block exact = exactTransform(x, false);
      const GuardedBlock<s16> coefficients(round % 8 * 2);
      // The cast cannot overflow: the transform keeps the block's norm, at most 8 * 256 = 2048,
      // and no coefficient exceeds it.
      for (int i = 0; i < 64; ++i) coefficients[i] = s16(std::round(exact[i]));
      s16 y[64];
      ASSERT_EQ(f.call(coefficients.data(), y), zubOk);
      for (int i = 0; i < 64; ++i) EXPECT_LE(std::abs(y[i] - x[i]), 1) << i;
    }
  }
  // Twice the range passes only with the other split.
  for (int round = 0; round < 20; ++round) {
    const Block x = randomBlock(-512, 511);
    const Block exact = exactTransform(x, false);
    s16 coefficients[64], y[64];
    for (int i = 0; i < 64; ++i) coefficients[i] = s16(std::round(exact[i]));
    ASSERT_EQ(zubiDCT8x8Inv_A10_16s_C1(coefficients, y), zubOk);
    for (int i = 0; i < 64; ++i) EXPECT_LE(std::abs(y[i] - x[i]), 1) << i;
  }
}

TEST(Block, SparseInversesIgnoreAllButTheirCorner) {
  const struct {
    std::string_view name;
    decltype(zubiDCT8x8Inv_2x2_16s_C1)* call;
    decltype(zubiDCT8x8Inv_2x2_16s_C1I)* inPlace;
    int corner;
  } forms[] = {{NAMED(zubiDCT8x8Inv_2x2_16s_C1), zubiDCT8x8Inv_2x2_16s_C1I, 2},
               {NAMED(zubiDCT8x8Inv_4x4_16s_C1), zubiDCT8x8Inv_4x4_16s_C1I, 4}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.name);
    for (int round = 0; round < 60; ++round) {
      s16 full[64], cornerOnly[64] = {}, expected[64];
      for (int i = 0; i < 64; ++i)
        full[i] = s16(randomInt(round < 30 ? -2000 : -32768, round < 30 ? 2000 : 32767));
      for (int i = 0; i < 64; ++i) {
        // Keeps only the top left corner x corner cells; full still has random values elsewhere,
        // which a sparse form must not use.
        if (i / 8 < f.corner && i % 8 < f.corner) cornerOnly[i] = full[i];
      }
      ASSERT_EQ(zubiDCT8x8Inv_16s_C1(cornerOnly, expected), zubOk);
      const GuardedBlock<s16> dst(round % 8 * 2);
      ASSERT_EQ(f.call(full, dst.data()), zubOk);
      for (int i = 0; i < 64; ++i) ASSERT_EQ(s16(dst[i]), expected[i]) << i;
      // Comes last because it replaces the coefficients in full by samples.
      ASSERT_EQ(f.inPlace(full), zubOk);
      EXPECT_EQ(std::memcmp(full, expected, sizeof full), 0);
    }
  }
  s16 block[64] = {};
  block[0] = 80;
  // Outside the 2x2 corner, so it must not count: each sample is just 80 / 8 = 10.
  block[63] = 1000;
  ASSERT_EQ(zubiDCT8x8Inv_2x2_16s_C1I(block), zubOk);
  for (const s16 v : block) EXPECT_EQ(v, 10);
}

TEST(Block, DownscalingInversesGiveTheMeans) {
  const struct {
    std::string_view name;
    decltype(zubiDCT8x8To4x4Inv_16s_C1)* call;
    decltype(zubiDCT8x8To4x4Inv_16s_C1I)* inPlace;
    int side;
  } forms[] = {{NAMED(zubiDCT8x8To4x4Inv_16s_C1), zubiDCT8x8To4x4Inv_16s_C1I, 4},
               {NAMED(zubiDCT8x8To2x2Inv_16s_C1), zubiDCT8x8To2x2Inv_16s_C1I, 2}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.name);
    // Each output sample stands for group x group input samples: 2x2 for side 4 and 4x4 for side
    // 2.
    const int group = 8 / f.side, count = f.side * f.side;
    for (int round = 0; round < 40; ++round) {
      const Block x = randomBlock(f.side == 4 ? -256 : -128, f.side == 4 ? 255 : 127);
      const Block exact = exactTransform(x, false);
      s16 coefficients[64];
      for (int i = 0; i < 64; ++i) coefficients[i] = s16(std::round(exact[i]));
      // Has room for just the 16 or 4 output samples, so a form that writes all 64 goes past its
      // end.
      const GuardedBlock<s16> dst(0, count);
      ASSERT_EQ(f.call(coefficients, dst.data()), zubOk);
      for (int i = 0; i < f.side; ++i) {
        for (int j = 0; j < f.side; ++j) {
          f64 mean = 0;
          for (int m = 0; m < group; ++m) {
            for (int n = 0; n < group; ++n) mean += x[8 * (group * i + m) + group * j + n];
          }
          // The output is whole while the mean can be a fraction, and the coefficients were
          // rounded too, hence a wider bound than for the full inverse.
          EXPECT_LE(std::abs(dst[f.side * i + j] - mean / (group * group)), 1.5) << i << "," << j;
        }
      }
      s16 inPlace[64];
      std::memcpy(inPlace, coefficients, sizeof inPlace);
      ASSERT_EQ(f.inPlace(inPlace), zubOk);
      EXPECT_EQ(std::memcmp(inPlace, dst.data(), count * 2), 0);
      // In place, only the first count elements become samples; the remaining coefficients have to
      // keep their values.
      EXPECT_EQ(std::memcmp(inPlace + count, coefficients + count, (64 - count) * 2), 0);
    }
    for (int dc : {4, 84, -84, 4091, -4099, 2043, -2051, 2044, -2052, 4092, -4100, 0}) {
      SCOPED_TRACE(dc);
      s16 block[64] = {};
      block[0] = s16(dc);
      s16 y[16];
      ASSERT_EQ(f.call(block, y), zubOk);
      const int limit = f.side == 4 ? 511 : 255;
      for (int i = 0; i < count; ++i) {
        const int row = i / f.side;
        int expected = int(std::floor((dc + 4) / 8.0));
        // The rows that come out one lower on a tie: the two middle ones of four, or the second of
        // two.
        const bool middle = f.side == 4 ? row == 1 || row == 2 : row == 1;
        if ((dc % 8 + 8) % 8 == 4 && middle) --expected;
        // These two limits override the tie step above, so their order matters. For side 2, 2043
        // still gives 255 and 2044 would give 256; -2052 gives -256 before its tie step.
        if (dc > (f.side == 4 ? 4091 : 2043)) expected = limit;
        if (dc < (f.side == 4 ? -4099 : -2051)) expected = -limit - 1;
        EXPECT_EQ(y[i], expected) << i;
      }
    }
  }
}

TEST(Block, InversesToBytes) {
  s16 block[64] = {};
  // Rows of 8 bytes at a step of 9, with nothing after the last row.
  const GuardedBuffer rows(7 * 9 + 8, Edge::back);
  block[0] = 2100;  // 263 in every sample
  ASSERT_EQ(zubiDCT8x8Inv_16s8u_C1R(block, rows.data(), 9), zubOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(rows.data()[i / 8 * 9 + i % 8], 255);
  block[0] = -80;
  ASSERT_EQ(zubiDCT8x8Inv_16s8u_C1R(block, rows.data(), 9), zubOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(rows.data()[i / 8 * 9 + i % 8], 0);

  // Sets only the DC coefficient, so all samples must be equal, and returns that one value. It
  // changes the shared block and rows, so each call starts from the last call's state.
  const auto clipped = [&](s16 dc, s16 addVal, u8 lower, u8 upper) {
    block[0] = dc;
    EXPECT_EQ(zubiDCT8x8InvLSClip_16s8u_C1R(block, rows.data(), 9, addVal, lower, upper), zubOk);
    const u8 first = rows.data()[0];
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rows.data()[i / 8 * 9 + i % 8], first) << i;
    return int(first);
  };
  // 80 / 8 + 128 = 138, inside the bounds. The next two reach -250 + 128 = -122 and 250 + 128 =
  // 378 and stop at the bounds.
  EXPECT_EQ(clipped(80, 128, 0, 255), 138);
  EXPECT_EQ(clipped(-2000, 128, 16, 235), 16);
  EXPECT_EQ(clipped(2000, 128, 16, 235), 235);
  // With the bounds crossed, 138 is raised to 200 first and then cut to 100, so the upper bound
  // wins.
  EXPECT_EQ(clipped(80, 128, 200, 100), 100);
  EXPECT_EQ(clipped(0, 0, 0, 255), 0);
  // A large shift saturates: white stays white.
  EXPECT_EQ(clipped(4000, 32767, 0, 255), 255);
  // -500 - 32768 would wrap to 32268 and come out as 255; saturation keeps it at 0.
  EXPECT_EQ(clipped(-4000, -32768, 0, 255), 0);
}

TEST(Block, InversesCheckInOrder) {
  s16 block[64] = {};
  u8 bytes[64] = {};
  for (auto* f : {zubiDCT8x8Inv_16s_C1, zubiDCT8x8Inv_A10_16s_C1, zubiDCT8x8Inv_2x2_16s_C1,
                  zubiDCT8x8Inv_4x4_16s_C1, zubiDCT8x8To4x4Inv_16s_C1, zubiDCT8x8To2x2Inv_16s_C1}) {
    EXPECT_EQ(f(nullptr, block), zubErrNullPtr);
    EXPECT_EQ(f(block, nullptr), zubErrNullPtr);
  }
  for (auto* f :
       {zubiDCT8x8Inv_16s_C1I, zubiDCT8x8Inv_A10_16s_C1I, zubiDCT8x8Inv_2x2_16s_C1I,
        zubiDCT8x8Inv_4x4_16s_C1I, zubiDCT8x8To4x4Inv_16s_C1I, zubiDCT8x8To2x2Inv_16s_C1I}) {
    EXPECT_EQ(f(nullptr), zubErrNullPtr);
  }
  EXPECT_EQ(zubiDCT8x8Inv_16s_C1R(nullptr, block, 0), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Inv_16s_C1R(block, nullptr, 0), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Inv_16s_C1R(block, block, 0), zubErrStep);
  EXPECT_EQ(zubiDCT8x8Inv_16s8u_C1R(block, nullptr, 0), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8Inv_16s8u_C1R(block, bytes, -1), zubErrStep);
  EXPECT_EQ(zubiDCT8x8InvLSClip_16s8u_C1R(nullptr, bytes, 8, 0, 0, 255), zubErrNullPtr);
  EXPECT_EQ(zubiDCT8x8InvLSClip_16s8u_C1R(block, bytes, 0, 0, 0, 255), zubErrStep);
  for (const u8 v : bytes) EXPECT_EQ(v, 0);
  // A step shorter than a row is accepted, because only steps of 0 or less are errors; the rows
  // then overlap within the first 15 bytes.
  EXPECT_EQ(zubiDCT8x8Inv_16s8u_C1R(block, bytes, 1), zubOk);
}

TEST(Block, Zigzag) {
  s16 natural[64], scanned[64], back[64];
  // With each element equal to its index, scanned[k] shows directly which natural position the
  // scan visits k-th.
  for (int i = 0; i < 64; ++i) natural[i] = s16(i);
  ASSERT_EQ(zubiZigzagFwd8x8_16s_C1(natural, scanned), zubOk);
  const int firstRows[16] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(scanned[k], firstRows[k]);
  // The first eight diagonals hold 1 + 2 + ... + 8 = 36 elements, so index 35 ends the longest one
  // at 56 and index 36 starts the next at 57.
  EXPECT_EQ(scanned[35], 56);
  EXPECT_EQ(scanned[36], 57);
  EXPECT_EQ(scanned[63], 63);
  // Applied to the same index block, the inverse gives the scan position of each natural index:
  // index 8 is visited third, so back[8] is 2.
  ASSERT_EQ(zubiZigzagInv8x8_16s_C1(natural, back), zubOk);
  const int inverse[8] = {0, 1, 5, 6, 14, 15, 27, 28};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(back[k], inverse[k]);
  EXPECT_EQ(back[8], 2);
  for (int i = 0; i < 64; ++i) natural[i] = s16(randomInt(-32768, 32767));
  // Forces both ends of the s16 range into the random block, so the round trip covers them in
  // every run.
  natural[5] = -32768;
  natural[6] = 32767;
  ASSERT_EQ(zubiZigzagFwd8x8_16s_C1(natural, scanned), zubOk);
  ASSERT_EQ(zubiZigzagInv8x8_16s_C1(scanned, back), zubOk);
  EXPECT_EQ(std::memcmp(back, natural, sizeof back), 0);
  for (auto* f : {zubiZigzagFwd8x8_16s_C1, zubiZigzagInv8x8_16s_C1}) {
    EXPECT_EQ(f(nullptr, back), zubErrNullPtr);
    EXPECT_EQ(f(back, nullptr), zubErrNullPtr);
  }
}

}  // namespace
}  // namespace zub::test
