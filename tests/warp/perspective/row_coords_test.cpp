// The row generator against the quotients it stands for, and its shared divisions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "warp/perspective/row_coords.hpp"

namespace zub::warp {
namespace {

// Exact in binary and far from any coordinate computed here, so plain equality tells an untouched
// element.
constexpr f64 sentinel = -12345.5;

// In the numerators lane 0 belongs to the source row and lane 1 to the column; in denBase the
// lanes are the denominators of two neighbouring pixels.
struct Row {
  LanePair numBase, numStep, denBase, denStep;
};

/// Destination row 3 of a map with a real perspective.
Row rowOf(f64 y) {
  const f64 c[9] = {0.93, -0.21, 1.7, 0.17, 1.11, -0.6, 0.0031, -0.0017, 1.02};
  const f64 den = c[7] * y + c[8];
  // For y = 3 the denominators are 1.0149 at x = 0 and 1.018 at x = 1.
  return {
      {{c[4] * y + c[5], c[1] * y + c[2]}}, {{c[3], c[0]}}, {{den, den + c[6]}}, {{c[6], c[6]}}};
}

// Each array takes 192 bytes, a multiple of 32, so columns is aligned like rows.
struct alignas(32) Out {
  f64 rows[24], columns[24];

  f64 at(int k, int lane) const { return lane ? columns[k] : rows[k]; }
};

TEST(PerspectiveRowCoords, WritesTheQuotientsOfItsRunOnly) {
  const Row row = rowOf(3);
  for (const s32 x0 : {0, 7, -3}) {
    // A count of 0 passes a last pixel before the first, and nothing may be written. At 17 there
    // are still seven sentinels behind the run.
    for (s32 count = 0; count <= 17; ++count) {
      SCOPED_TRACE(testing::Message() << "from " << x0 << ", " << count << " pixels");
      Out out;
      std::fill(std::begin(out.rows), std::end(out.rows), sentinel);
      std::fill(std::begin(out.columns), std::end(out.columns), sentinel);
      perspectiveRowCoords(x0, x0 + count - 1, row.numBase, row.numStep, row.denBase, row.denStep,
                           out.rows, out.columns);
      for (s32 k = 0; k < 24; ++k) {
        if (k >= count) {
          EXPECT_EQ(out.rows[k], sentinel);
          EXPECT_EQ(out.columns[k], sentinel);
          continue;
        }
        const long double x = x0 + k;
        const long double den = row.denBase.lane[0] + x * row.denStep.lane[0];
        for (int lane = 0; lane < 2; ++lane) {
          const long double exact = (row.numBase.lane[lane] + x * row.numStep.lane[lane]) / den;
          // The bound is relative, about 45 units of f64 epsilon, which leaves room for the
          // running sums and the shared reciprocals.
          EXPECT_NEAR(out.at(k, lane), f64(exact), 1e-14 * std::abs(f64(exact)))
              << "pixel " << k << ", lane " << lane;
        }
      }
    }
  }
}

/// Nine pixels: four of a pair division each, four from one division shared by a block, and the
/// last by a scalar division, on running sums from the run's start.
TEST(PerspectiveRowCoords, SharesOneDivisionAmongFourPixels) {
  const Row row = rowOf(5);
  const s32 x0 = 2;
  Out out;
  perspectiveRowCoords(x0, x0 + 8, row.numBase, row.numStep, row.denBase, row.denStep, out.rows,
                       out.columns);
  for (int lane = 0; lane < 2; ++lane) {
    const f64 s = row.numStep.lane[lane], t = row.denStep.lane[0];
    f64 num[9], den[9];
    num[0] = f64(x0) * s + row.numBase.lane[lane];
    num[1] = s + num[0];
    num[2] = (s + s) + num[0];
    num[3] = (s + s) + num[1];
    den[0] = f64(x0) * t + row.denBase.lane[0];
    den[1] = f64(x0) * t + row.denBase.lane[1];
    den[2] = (t + t) + den[0];
    den[3] = (t + t) + den[1];
    const f64 s4 = (s + s) + (s + s), t4 = (t + t) + (t + t);
    // Each value comes from the one four pixels before, so rounding builds up as in the generator.
    // The comparisons are exact and hold only if the operations keep this order.
    for (int k = 4; k < 9; ++k) num[k] = num[k - 4] + s4, den[k] = den[k - 4] + t4;
    // Multiplying by a reciprocal rounds twice and can differ in the last bit from num / den.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(out.at(k, lane), num[k] * (1 / den[k])) << k;
    for (int k = 4; k < 8; ++k) {
      const int pair = k < 6 ? k : k - 2;  // lanes of d(x) and d(x + 2)
      // Pixels 4 and 6 share 1 / (d4 * d6): times d6 it gives 1 / d4, times d4 it gives 1 / d6.
      // Pixels 5 and 7 pair up likewise.
      const f64 shared = 1 / (den[pair] * den[pair + 2]);
      const f64 reciprocal = (k < 6 ? den[pair + 2] : den[pair]) * shared;
      EXPECT_EQ(out.at(k, lane), num[k] * reciprocal) << k;
    }
    EXPECT_EQ(out.at(8, lane), num[8] * (1 / den[8]));
  }
}

}  // namespace
}  // namespace zub::warp
