/*
 * Tries a check on a list of sizes, each in three placements, and reads an export's channel layout
 * from its name. The floating-point control must be the same after each check as before it, and
 * the first placement of each size is checked a second time under an unusual control. That second
 * run draws the same random data as the first, because the state of the sequence is saved before
 * the first run.
 */
#include "support/sweep.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fp_control.hpp"
#include "support/random.hpp"

namespace zub::test {

namespace {

/// Runs the check again on the data that it drew at `randomStart`, as a caller with an unusual
/// floating-point control would, and expects the control back as it was. Results may differ in
/// another rounding mode, so failures are ignored. The random sequence goes on as before.
void expectFpControlKept(const Shape& shape, const ShapeCheck& check, u64 randomStart) {
  const u64 randomEnd = randomState();
  setRandomState(randomStart);
  FpControl after{};
  {
    const CallerFpControl caller(unusualFpControl);
    testing::TestPartResultArray ignored;
    const testing::ScopedFakeTestPartResultReporter quiet(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
    check(shape);
    // Read while the unusual control is still in force. The comparison waits until the reporter is
    // gone, since a failure inside the block would be swallowed.
    after = currentFpControl();
  }
  setRandomState(randomEnd);
  EXPECT_EQ(after, unusualFpControl) << "a call changed the caller's floating-point control";
}

}  // namespace

void sweep(Steps steps, const std::vector<Size>& sizes, const ShapeCheck& check) {
  const bool odd = steps != Steps::wholeElements;
  const Placement placements[] = {
      {.guarded = Edge::back},
      {.padded = true, .guarded = Edge::front},
      {.padded = true, .oddBytes = odd, .upsideDown = steps == Steps::any, .guarded = Edge::back},
  };
  for (Size size : sizes) {
    for (const Placement& placement : placements) {
      SCOPED_TRACE(testing::Message()
                   << size.width << "x" << size.height << (placement.padded ? ", padded" : "")
                   << (placement.oddBytes ? ", odd bytes" : "")
                   << (placement.upsideDown ? ", upside down" : ""));
      const FpControl before = currentFpControl();
      const u64 randomStart = randomState();
      check({size, placement});
      EXPECT_EQ(currentFpControl(), before) << "a call changed the floating-point control";
      if (&placement == placements) expectFpControlKept({size, placement}, check, randomStart);
      // HasFailure covers the whole test, so a sweep that starts after an earlier failure ends
      // after one shape.
      if (testing::Test::HasFailure()) return;
    }
  }
}

void sweep(Steps steps, const ShapeCheck& check) {
  sweep(steps,
        {{1, 1},
         {1, 5},
         {2, 3},
         {3, 2},
         {4, 1},
         {5, 3},
         {7, 2},
         {8, 2},
         {11, 1},
         {15, 2},
         {16, 3},
         {17, 2},
         {31, 1},
         {33, 2},
         {48, 2},
         {49, 1},
         {67, 3},
         {131, 2}},
        check);
}

Channels channelsOf(std::string_view name) {
  // The text after each underscore is tried in turn: for zubiAddRandUniform_8u_AC4IR first
  // 8u_AC4IR, which fits nothing, then AC4IR, which gives four channels with three colours.
  for (std::size_t at = name.find('_'); at != name.npos; at = name.find('_', at + 1)) {
    const std::string_view rest = name.substr(at + 1);
    if (rest.starts_with("AC4")) return {4, 3};
    if (rest.size() > 1 && rest[0] == 'C' && rest[1] >= '1' && rest[1] <= '4') {
      return {rest[1] - '0', rest[1] - '0'};
    }
  }
  ADD_FAILURE() << "no layout in " << name;
  return {1, 1};
}

}  // namespace zub::test
