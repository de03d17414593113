// Two-dimensional Fourier transforms: the interface for other families. Sizes and specifications
// come from the exported GetSize and Init functions, or from the forms here; nothing else checks.
#pragma once

#include "core/view.hpp"
#include "transform/fourier/engine.hpp"

namespace zub::fourier {

/// The four kinds of specification, with their identifiers.
enum class Kind : s32 { complexFft = 27, realFft = 28, complexDft = 29, realDft = 30 };

/// The header of a specification. Equal lengths share a plan.
struct ImagePlan {
  Kind kind;  ///< Written last, so that a failed Init leaves nothing that a transform accepts.
  Size size;
  const Plan* rows;
  const Plan* complexColumns;
  const Plan* realColumns;  ///< Null in the complex kinds.
};

/// `extent` holds the two orders of an FFT, or the width and the height of a DFT. After a failure
/// of a one-dimensional query, `sizes` has the sums so far, without slack.
ZubResult getImageSizes(Kind kind, Size extent, ZubFftFlag flag, Sizes& sizes);
ZubResult initImagePlan(Kind kind, Size extent, ZubFftFlag flag, void* spec, void* init);

/// The header in the block that was given to Init.
const ImagePlan& imagePlanAt(const void* spec);

// In all that follows, `work` is a buffer of the queried size at any address, and the destination
// may be the source.

void transformComplexImage(const ImagePlan& plan, Direction direction, Source<f32c> src,
                           Image<f32c> dst, void* work);

/// The first `count` rows of a real transform, for C1, C3, C4 and AC4. A caller may leave out rows
/// that are zero going forward, or are not wanted coming back.
template <class Layout>
void transformRealRows(const ImagePlan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                       Index count, void* work);

/// All columns of a real transform, whose rows are in Pack order before and after.
template <class Layout>
void transformPackedColumns(const ImagePlan& plan, Direction direction, Source<f32> src,
                            Image<f32> dst, void* work);

/// transformRealImage() of a one-channel image whose rows start on cache lines. Returns false,
/// having done nothing, where it would gain nothing.
bool transformAlignedRealImage(const ImagePlan& plan, Direction direction, Source<f32> src,
                               Image<f32> dst, void* work);

/// From an image to its packed spectrum, or back.
template <class Layout>
void transformRealImage(const ImagePlan& plan, Direction direction, Source<f32> src, Image<f32> dst,
                        void* work) {
  if constexpr (Layout::channels == 1) {
    if (transformAlignedRealImage(plan, direction, src, dst, work)) return;
  }
  if (direction == Direction::forward) {
    transformRealRows<Layout>(plan, direction, src, dst, plan.size.height, work);
    transformPackedColumns<Layout>(plan, direction, dst, dst, work);
  } else {
    transformPackedColumns<Layout>(plan, direction, src, dst, work);
    transformRealRows<Layout>(plan, direction, dst, dst, plan.size.height, work);
  }
}

}  // namespace zub::fourier
