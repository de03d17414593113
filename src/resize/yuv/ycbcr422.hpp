// The weights of the older 4:2:2 resize's three-lobe Lanczos.
#pragma once

#include "core/element.hpp"

namespace zub::yuv {

/// Six weights for each of `count` fractions t, for the taps at distances |k - 2 - t|: the kernel
/// interpolated in its table sampled every 1/100, each six divided by their sum. The six are
/// added in an order that depends on the fraction's place in the array: the first or the second
/// of two, or a last one alone.
void owniResizeLanczos3CoefTab(const f32* fractions, Index count, f32* weights);

}  // namespace zub::yuv
