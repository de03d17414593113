/*
 * Defines the bilinear warp's C entry points, a 32-bit and an `_L` function per line, all running
 * through warpAffine. A record with a resize plan sends 16u, 16s and 32f to linearScaleTile,
 * without the constant prefill; 8u and 64f stay on linearTile.
 */
#include "warp/affine/entry.hpp"

using namespace zub;

// The element type also decides the result: 16u, 16s and 32f pass on a tile status such as
// zubWarnNoIntersection, while 8u and 64f drop it and return the clip's status.
ZUB_WARP_AFFINE(zubiWarpAffineLinear_8u_C1R, zubiWarpAffineLinear_8u_C1R_L, linear, u8, 1)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_8u_C3R, zubiWarpAffineLinear_8u_C3R_L, linear, u8, 3)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_8u_C4R, zubiWarpAffineLinear_8u_C4R_L, linear, u8, 4)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16u_C1R, zubiWarpAffineLinear_16u_C1R_L, linear, u16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16u_C3R, zubiWarpAffineLinear_16u_C3R_L, linear, u16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16u_C4R, zubiWarpAffineLinear_16u_C4R_L, linear, u16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16s_C1R, zubiWarpAffineLinear_16s_C1R_L, linear, s16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16s_C3R, zubiWarpAffineLinear_16s_C3R_L, linear, s16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_16s_C4R, zubiWarpAffineLinear_16s_C4R_L, linear, s16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_32f_C1R, zubiWarpAffineLinear_32f_C1R_L, linear, f32, 1)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_32f_C3R, zubiWarpAffineLinear_32f_C3R_L, linear, f32, 3)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_32f_C4R, zubiWarpAffineLinear_32f_C4R_L, linear, f32, 4)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_64f_C1R, zubiWarpAffineLinear_64f_C1R_L, linear, f64, 1)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_64f_C3R, zubiWarpAffineLinear_64f_C3R_L, linear, f64, 3)
ZUB_WARP_AFFINE(zubiWarpAffineLinear_64f_C4R, zubiWarpAffineLinear_64f_C4R_L, linear, f64, 4)
