// The 8x8 DCT of floats, for the image DCT.
#pragma once

#include "core/element.hpp"

namespace zub::dct {

/// The 64 floats of a block, without checks. src and dst are the same block or do not overlap.
void owniDCT8x8Fwd_32f_C1(const f32* src, f32* dst);
void owniDCT8x8Inv_32f_C1(const f32* src, f32* dst);

}  // namespace zub::dct
