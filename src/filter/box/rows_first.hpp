// The kernel for one channel of floats: it sums along each row, and keeps a running total of those
// sums down each column. Unless it works in place, the destination is all the memory that it needs.
#pragma once

#include "filter/box/method.hpp"

namespace zub::box {

/// Filters one piece. `windows` starts at the top left pixel of its first window.
void sumRowsFirst(Source<f32> windows, Image<f32> dst, Size size, const Plan& plan,
                  Scratch scratch);

void meanRowsFirst(Source<f64> windows, Image<f64> dst, Size size, Size mask);

}  // namespace zub::box
