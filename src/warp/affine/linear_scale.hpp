// The linear warp of a transform that only scales and shifts: a separable two-tap resize over the
// plan's tables, with the rows and columns whose taps straddle a source edge of a constant border
// blended with the border value.
#pragma once

#include "warp/geometry/record.hpp"

namespace zub::warp {

/// The strips of a rectangle whose taps straddle a source edge, for a constant border. Rows
/// 0 .. top - 1 and the last `bottom` rows are written across all columns; in the rows between,
/// the first `left` and the last `right` columns. The rest is left alone.
///
/// The tables start at the rectangle's first row and column: `rowIndex[j]` is the upper tap's
/// source row and `rowWeight[j]` the lower tap's weight; `columnIndex[i]` is the left tap's
/// source column and `columnWeight[i]` the right tap's weight. A strip row has exactly one tap
/// outside, its entry -1 above the source or height - 1 below; a strip column likewise. Only the
/// signs of the inverse scales are read: a negative one mirrors its axis.
///
/// With B the channel's border value, a tap blend of P and Q with weight w is P + (Q - P) * w,
/// the difference exact in integers for 16-bit types. A row of the top strip stores
/// (h - B) * a + B, with h the tap blend along its edge row and a its inside weight; of the bottom
/// strip (B - h) * b + h, with b its outside weight. A strip column blends its edge column
/// between the two rows first. Results round in the caller's mode and saturate, but for 32f.
template <class T, int channels>
void owniWarpAffineLinearScaleEdge(Source<T> src, Image<T> dst, f32 xScale, f32 yScale,
                                   Size srcSize, Size rect, const s32* rowIndex,
                                   const s32* columnIndex, const f32* rowWeight,
                                   const f32* columnWeight, Index top, Index bottom, Index left,
                                   Index right, const T* border);

/// Renders the inclusive destination rectangle {x0, y0, x1, y1}, which lies within the plan's
/// tables, with `dst` at its first pixel. `buffer` holds two rows of floats of the rectangle's
/// width, with 32 bytes of slack before each. Always returns zubOk.
template <class T, int channels>
ZubResult owniWarpAffineLinearScale(Source<T> src, Image<T> dst, const Index (&rect)[4],
                                    u32 borderType, const T* borderValue,
                                    const ZubWarpResizePlan& plan, void* buffer);

}  // namespace zub::warp
