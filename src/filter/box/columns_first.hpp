// The kernel that keeps a sum for each column of the window and slides along those. It serves every
// type and layout but one channel of floats.
#pragma once

#include "filter/box/method.hpp"

namespace zub::box {

/// Filters one piece. `windows` starts at the top left pixel of its first window.
template <class T, class Out>
void sumColumnsFirst(Source<T> windows, Image<Out> dst, Size size, const Plan& plan,
                     Scratch scratch);

}  // namespace zub::box
