/*
 * Defines the cubic warp's C entry points, a 32-bit and an `_L` function per line, each a thin
 * wrapper that checks the record's identifier and calls warpAffine. 8u, 16u, 16s and 32f take
 * cubicScaleTile when the record holds a resize plan, while 64f goes to cubicTile even then.
 */
#include "warp/affine/entry.hpp"

using namespace zub;

// For cubic, a tile status other than zubOk replaces the clip's result, so zubWarnSizeAdjusted is
// returned only when the tile itself gives zubOk.
ZUB_WARP_AFFINE(zubiWarpAffineCubic_8u_C1R, zubiWarpAffineCubic_8u_C1R_L, cubic, u8, 1)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_8u_C3R, zubiWarpAffineCubic_8u_C3R_L, cubic, u8, 3)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_8u_C4R, zubiWarpAffineCubic_8u_C4R_L, cubic, u8, 4)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16u_C1R, zubiWarpAffineCubic_16u_C1R_L, cubic, u16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16u_C3R, zubiWarpAffineCubic_16u_C3R_L, cubic, u16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16u_C4R, zubiWarpAffineCubic_16u_C4R_L, cubic, u16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16s_C1R, zubiWarpAffineCubic_16s_C1R_L, cubic, s16, 1)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16s_C3R, zubiWarpAffineCubic_16s_C3R_L, cubic, s16, 3)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_16s_C4R, zubiWarpAffineCubic_16s_C4R_L, cubic, s16, 4)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_32f_C1R, zubiWarpAffineCubic_32f_C1R_L, cubic, f32, 1)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_32f_C3R, zubiWarpAffineCubic_32f_C3R_L, cubic, f32, 3)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_32f_C4R, zubiWarpAffineCubic_32f_C4R_L, cubic, f32, 4)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_64f_C1R, zubiWarpAffineCubic_64f_C1R_L, cubic, f64, 1)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_64f_C3R, zubiWarpAffineCubic_64f_C3R_L, cubic, f64, 3)
ZUB_WARP_AFFINE(zubiWarpAffineCubic_64f_C4R, zubiWarpAffineCubic_64f_C4R_L, cubic, f64, 4)
