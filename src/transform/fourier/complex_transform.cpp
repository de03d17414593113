/*
 * Runs one complex transform by the method its plan was built with. transformComplex() aligns the
 * work buffer and takes the scale from the plan. runComplex() then picks the method, and also
 * serves transforms nested in others, which bring their own scale and buffer.
 */
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

void runSingle(const Plan& plan, Finish finish, const f32* src, f32* dst) {
  f32 quads[longestDirect * quadFloats];
  for (int j = 0; j < plan.length; ++j) {
    const Quad value = {loadFirst<1>(src + 2 * j), loadFirst<1>(src + 2 * j + 1)};
    // runLanes() is given no direction, so the values are oriented on the way in and again on the
    // way out.
    storeSplit(quads + j * quadFloats, oriented(value, finish.direction));
  }
  runLanes(plan, finish.scale, quads);
  for (int k = 0; k < plan.length; ++k) {
    const Quad value = oriented(loadSplit(quads + k * quadFloats), finish.direction);
    storeFirst<2>(dst + 2 * k, zipLow(value.re, value.im));
  }
}

void runPasses(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work) {
  // Callers bring no work buffer for length 32.
  constexpr int longestOnStack = 32;
  f32 onStack[2 * longestOnStack];
  // The first pass must not write over its own input, so data that already lies in work goes by
  // way of dst.
  f32* const between = plan.length <= longestOnStack ? onStack : src == work ? dst : work;
  runFirstPass(plan, Domain::complex, finish.direction, src, between);
  runTwiddledPasses(plan, finish, between, dst);
}

}  // namespace

void runComplex(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work) {
  switch (plan.method) {
    case Method::single: return runSingle(plan, finish, src, dst);
    case Method::passes: return runPasses(plan, finish, src, dst, work);
    case Method::chirp: return runChirp(plan, finish, src, dst, work);
    case Method::large: return runLarge(plan, finish, src, dst, work);
  }
}

void transformComplex(const Plan& plan, Direction direction, const f32* src, f32* dst, void* work) {
  runComplex(plan, {direction, plan.scale(direction)}, src, dst,
             static_cast<f32*>(alignUp(work, blockAlignment)));
}

}  // namespace zub::fourier
