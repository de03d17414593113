/*
 * Exports the bilinear perspective warp under C names for four element types in one, three and
 * four channels, each forwarding its arguments unchanged to warpPerspective.
 */
#include "warp/perspective/entry.hpp"

using namespace zub;

// A record made for another type, channel count or interpolation is turned away with
// zubErrSpecMismatch before a pixel is read.
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C1R, linear, u8, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C3R, linear, u8, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_8u_C4R, linear, u8, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C1R, linear, u16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C3R, linear, u16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16u_C4R, linear, u16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C1R, linear, s16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C3R, linear, s16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_16s_C4R, linear, s16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C1R, linear, f32, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C3R, linear, f32, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveLinear_32f_C4R, linear, f32, 4)
