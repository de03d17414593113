/*
 * Gives the nearest-neighbour perspective warp its C entry points, one macro line for each pairing
 * of four element types with three channel counts, all running the same warpPerspective body.
 */
#include "warp/perspective/entry.hpp"

using namespace zub;

// The name is a plain token that nothing checks against the type and count after it, so they must
// be kept in step.
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C1R, nearest, u8, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C3R, nearest, u8, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_8u_C4R, nearest, u8, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C1R, nearest, u16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C3R, nearest, u16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16u_C4R, nearest, u16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C1R, nearest, s16, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C3R, nearest, s16, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_16s_C4R, nearest, s16, 4)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C1R, nearest, f32, 1)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C3R, nearest, f32, 3)
ZUB_WARP_PERSPECTIVE(zubiWarpPerspectiveNearest_32f_C4R, nearest, f32, 4)
