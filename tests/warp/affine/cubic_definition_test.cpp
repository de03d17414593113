// The cubic sampler against its definition for 16s, 32f and 64f; 8u and 16u are in cubic_test.cpp.
#include "warp/affine/cubic_definition.hpp"

namespace zub::warp {
namespace {

TEST(CubicSampler, MatchesTheDefinition16s) { checkEveryLayout<s16>(); }
TEST(CubicSampler, MatchesTheDefinition32f) { checkEveryLayout<f32>(); }
TEST(CubicSampler, MatchesTheDefinition64f) { checkEveryLayout<f64>(); }

}  // namespace
}  // namespace zub::warp
