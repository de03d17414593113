// The running window sums of the matching tiles are doubles whose order of additions is part of
// the results; this reference spells both carries out and expects the same floats.
#include <cmath>

#include "correlation/matching/window_sums.hpp"
#include "gtest/gtest.h"
#include "support/random.hpp"

namespace zub::test {
namespace {

using matching::Carry;

TEST(Matching, WindowSumsCarryInTheirOrder) {
  // Values over forty binary orders, so that the running sums round differently in each order.
  const Size tileSize{13, 9}, tpl{3, 2};
  struct Case {
    Carry carry;
    bool clipped;
  };
  for (const Case c : {Case{Carry::termByTerm, false}, Case{Carry::columnChanges, false},
                       Case{Carry::termByTerm, true}, Case{Carry::columnChanges, true}}) {
    SCOPED_TRACE(testing::Message() << (c.carry == Carry::termByTerm ? "term by term" : "columns")
                                    << (c.clipped ? ", clipped" : ""));
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<f32> tile(tileSize.width * tileSize.height);
      for (f32& t : tile) t = f32(std::ldexp(randomReal(-1, 1), int(randomInt(-20, 20))));
      const Size block{tileSize.width - tpl.width + 1 - (c.clipped ? 0 : 2),
                       tileSize.height - tpl.height + 1 - (c.clipped ? 0 : 1)};
      const Size limit = c.clipped ? block : tileSize;
      const auto square = [&](Index x, Index y) -> f64 {
        if (x >= limit.width || y >= limit.height) return 0;
        const f64 t = tile[y * tileSize.width + x];
        return t * t;
      };
      // The reference: the first window row by row, the first row by column changes, and each
      // later row from its first window on by the carried change.
      std::vector<f64> kept(block.width);
      std::vector<f32> expected(block.width * block.height), actual(expected.size());
      for (Index j = 0; j < tpl.height; ++j)
        for (Index i = 0; i < tpl.width; ++i) kept[0] += square(i, j);
      for (Index x = 1; x < block.width; ++x) {
        f64 change = 0;
        for (Index j = 0; j < tpl.height; ++j)
          change += square(x - 1 + tpl.width, j) - square(x - 1, j);
        kept[x] = kept[x - 1] + change;
      }
      for (Index x = 0; x < block.width; ++x) expected[x] = f32(kept[x]);
      for (Index y = 1; y < block.height; ++y) {
        const Index in = y - 1 + tpl.height, out = y - 1;
        f64 d = 0;
        for (Index i = 0; i < tpl.width; ++i) d += square(i, in) - square(i, out);
        kept[0] += d;
        expected[y * block.width] = f32(kept[0]);
        for (Index x = 1; x < block.width; ++x) {
          const f64 inEnters = square(x - 1 + tpl.width, in), inLeaves = square(x - 1, in);
          const f64 outEnters = square(x - 1 + tpl.width, out), outLeaves = square(x - 1, out);
          if (c.carry == Carry::termByTerm)
            d = (((d + inEnters) - inLeaves) - outEnters) + outLeaves;
          else
            d = d + ((inEnters - outEnters) - (inLeaves - outLeaves));
          kept[x] += d;
          expected[y * block.width + x] = f32(kept[x]);
        }
      }
      std::vector<f64> scratch(block.width);
      const auto term = [](f64 t) { return t * t; };
      const auto store = [&](Index x, Index y, f64 e) { actual[y * block.width + x] = f32(e); };
      if (c.carry == Carry::termByTerm)
        matching::windowSums<Carry::termByTerm>(tile.data(), tileSize.width, tpl, block, limit,
                                                scratch.data(), term, store);
      else
        matching::windowSums<Carry::columnChanges>(tile.data(), tileSize.width, tpl, block, limit,
                                                   scratch.data(), term, store);
      ASSERT_EQ(actual, expected) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace zub::test
