// The families that the fuzzer drives: each takes its arguments from the input and runs the
// query, Init, buffer query and operation sequence of one drawn export.
#pragma once

#include "support/input.hpp"

namespace zub::fuzz {

void resize(Input& in);
void resizeYuv(Input& in);
void warpAffine(Input& in);
void warpPerspective(Input& in);
void warpBilinear(Input& in);
void remap(Input& in);
void generalFilter(Input& in);
void boxFilter(Input& in);
void fixedFilter(Input& in);
void rankFilter(Input& in);
void bilateralFilter(Input& in);
void wienerFilter(Input& in);
void correlation(Input& in);
void fourier(Input& in);
void dctAndWavelet(Input& in);
void statistics(Input& in);
void volume(Input& in);

}  // namespace zub::fuzz
