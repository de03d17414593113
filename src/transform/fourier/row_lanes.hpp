// Transforms of short rows side by side.
#pragma once

#include "core/view.hpp"
#include "transform/fourier/engine.hpp"

namespace zub::fourier {

/// Transforms the first `count` rows of an image with a real plan, as transformReal() does each,
/// between samples and the Pack order. Where `packShift` is 1, the spectrum's rows have their first
/// float behind the others. `work` is aligned and has 16 bytes for each float of a row. Returns
/// false, having done nothing, for a plan that does not run so.
template <class Layout>
bool transformRealRowsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                              Image<f32> dst, Index count, int packShift, f32* work);

/// The same for up to four columns, which start at these floats of the first row.
bool transformRealColumnsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                                 Image<f32> dst, const Index* columns, int count, f32* work);

/// The same for rows of complex values, with a complex plan, as transformComplex() does each. It
/// needs no work buffer.
bool transformComplexRowsInLanes(const Plan& plan, Direction direction, Source<f32> src,
                                 Image<f32> dst, Index count);

}  // namespace zub::fourier
