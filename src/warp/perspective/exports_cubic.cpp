/*
 * Defines the twelve C entry points of the cubic perspective warp, each a thin call to
 * warpPerspective with the method, element type and channel count fixed at compile time.
 */
#include "warp/perspective/entry.hpp"

using namespace zub;

// The cubic paths are instantiated in one file for each element type, so a type added here needs
// such a file to link.
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C1R, cubic, u8, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C3R, cubic, u8, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_8u_C4R, cubic, u8, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C1R, cubic, u16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C3R, cubic, u16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16u_C4R, cubic, u16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C1R, cubic, s16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C3R, cubic, s16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_16s_C4R, cubic, s16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C1R, cubic, f32, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C3R, cubic, f32, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveCubic_32f_C4R, cubic, f32, 4)
