/*
 * Registers cases for internal vector routines that work on one row at a time. addRowCase prepares
 * two input frames and an output frame, and times a pass over the 1080 rows. The lambdas below
 * adapt routines of different signatures to the common row(a, b, dst) form, leaving unused
 * parameters unnamed.
 */
#include "support/harness.hpp"
#include "vector/arithmetic.hpp"
#include "vector/elementary.hpp"
#include "vector/packed_exp.hpp"
#include "vector/scalar.hpp"
#include "vector/sum.hpp"

namespace zub::bench {
namespace {

constexpr Index width = fullHd.width;

/// Times row(a, b, dst) on each row of two photographs, mapped to (value - offset) * gain.
template <class T = f32, class Row>
void addRowCase(const std::string& name, double budget, f64 offset, f64 gain, Row row) {
  addCase(name, budget, [=](const Measure& measure) {
    const auto a = photograph<T>(1), b = photograph<T>(1, fullHd, 1), dst = Frame<T>(1);
    // The mapping moves samples into a range that suits the routine, before timing starts. With
    // offset 128 and gain 0.1, a sample of 228 becomes 10, which keeps exponentials finite.
    for (int y = 0; y < fullHd.height; ++y) {
      for (T* values : {a.row(y), b.row(y)}) {
        for (Index x = 0; x < width; ++x) values[x] = T((values[x] - offset) * gain);
      }
    }
    measure([&] {
      ZubResult status = zubOk;
      // Statuses are combined with OR so that a later good row does not hide an earlier failure;
      // if rows fail differently, the result may match no single code.
      for (int y = 0; y < fullHd.height; ++y) status |= row(a.row(y), b.row(y), dst.row(y));
      return status;
    });
  });
}

}  // namespace

void addCases() {
  addRowCase("ownsLn_32f", 28, 0, 1,
             [](f32* a, f32*, f32* dst) { return ownsLn_32f(a, dst, width); });
  addRowCase("ownsExp_32f", 25, 128, 0.1,
             [](f32* a, f32*, f32* dst) { return ownsExp_32f(a, dst, width); });
  const auto angles = [](f32* y, f32* x, f32* dst) { return ownsAtan2_32f(y, x, dst, width); };
  addRowCase("ownsAtan2_32f", 45, 128, 1, angles);
  // A gain of 0 turns both arguments into zeros, the special case of atan2.
  addRowCase("ownsAtan2_32f, all zero", 45, 0, 0, angles);
  addRowCase("ownsMagnitude_32f", 11, 128, 1,
             [](f32* re, f32* im, f32* dst) { return ownsMagnitude_32f(re, im, dst, width); });
  // With gain 8 a sample of 28 becomes (28 - 128) * 8 = -800, so the integers cover a wider range
  // of both signs.
  addRowCase<s16>("ownsMagnitude_16s_Sfs", noBudget, 128, 8, [](s16* re, s16* im, s16* dst) {
    return ownsMagnitude_16s_Sfs(re, im, dst, width, 0);
  });
  addRowCase("ownsSin_32f", noBudget, 128, 1,
             [](f32* a, f32*, f32* dst) { return ownsSin_32f(a, dst, width); });
  // The second frame serves as an output here: its prepared values are overwritten with cosines.
  addRowCase("ownsSinCos_32f", noBudget, 128, 1, [](f32* a, f32* cosines, f32* sines) {
    return ownsSinCos_32f(a, sines, cosines, width);
  });
  addRowCase("ownsMean_32f", noBudget, 0, 1,
             [](f32* a, f32*, f32* mean) { return ownsMean_32f(a, width, mean, zubHintFast); });
  addRowCase<f64>("ownExpPacked_64f", noBudget, 128, 0.1, [](f64* a, f64*, f64* dst) {
    // 1920 is a multiple of 128, so lane counts of 2, 4 or 8 fill the row exactly and no tail loop
    // is needed.
    for (Index x = 0; x < width; x += lanesOf<f64>) store(dst + x, ownExpPacked_64f(load(a + x)));
    return zubOk;
  });
  addRowCase<f64>("ownLn_64f", noBudget, 0, 1, [](f64* a, f64*, f64* dst) {
    for (Index x = 0; x < width; ++x) dst[x] = ownLn_64f(a[x]);
    return zubOk;
  });
}

}  // namespace zub::bench
