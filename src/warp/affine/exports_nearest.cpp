/*
 * Defines the nearest-neighbour warp's C entry points, a 32-bit and an `_L` function per line, all
 * running through warpAffine to nearestTile. No type here has a scale path, so a resize plan in
 * the record is ignored.
 */
#include "warp/affine/entry.hpp"

using namespace zub;

// The status of nearestTile is dropped for every type: once the checks pass, the caller gets zubOk
// or zubWarnSizeAdjusted. Steps must be multiples of the element size, so a 16u step of 101 gives
// zubErrStep, while 8u takes any step.
ZUB_WARP_AFFINE(zubiWarpAffineNearest_8u_C1R, zubiWarpAffineNearest_8u_C1R_L, nearest, u8, 1)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_8u_C3R, zubiWarpAffineNearest_8u_C3R_L, nearest, u8, 3)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_8u_C4R, zubiWarpAffineNearest_8u_C4R_L, nearest, u8, 4)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16u_C1R, zubiWarpAffineNearest_16u_C1R_L, nearest, u16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16u_C3R, zubiWarpAffineNearest_16u_C3R_L, nearest, u16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16u_C4R, zubiWarpAffineNearest_16u_C4R_L, nearest, u16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16s_C1R, zubiWarpAffineNearest_16s_C1R_L, nearest, s16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16s_C3R, zubiWarpAffineNearest_16s_C3R_L, nearest, s16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_16s_C4R, zubiWarpAffineNearest_16s_C4R_L, nearest, s16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_32f_C1R, zubiWarpAffineNearest_32f_C1R_L, nearest, f32, 1)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_32f_C3R, zubiWarpAffineNearest_32f_C3R_L, nearest, f32, 3)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_32f_C4R, zubiWarpAffineNearest_32f_C4R_L, nearest, f32, 4)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_64f_C1R, zubiWarpAffineNearest_64f_C1R_L, nearest, f64, 1)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_64f_C3R, zubiWarpAffineNearest_64f_C3R_L, nearest, f64, 3)
ZUB_WARP_AFFINE(zubiWarpAffineNearest_64f_C4R, zubiWarpAffineNearest_64f_C4R_L, nearest, f64, 4)
