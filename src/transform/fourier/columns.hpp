// Complex transforms down the columns of an image.
#pragma once

#include "core/view.hpp"
#include "transform/fourier/engine.hpp"

namespace zub::fourier {

/// Transforms `count` complex columns, as high as the plan is long. Each is a pair of neighbouring
/// pixels of the layout, the real parts in the first; so C1 serves complex images too. `work` has
/// 64 bytes for each row, and then the plan's work buffer.
template <class Layout>
void transformColumnPairs(const Plan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                          Index count, f32* work);

/// Copy eight neighbouring columns to consecutive vectors of `height` values, and back.
void owniGetColumns8_32fc(Source<f32c> src, f32c* vectors, Index height);
void owniPutColumns8_32fc(Image<f32c> dst, const f32c* vectors, Index height);

}  // namespace zub::fourier
