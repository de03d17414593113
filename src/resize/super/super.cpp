// The operations of area averaging.
#include "resize/entry.hpp"
#include "resize/super/driver.hpp"

namespace zub::resize {
namespace {

// Runs one area-averaging call. checkCall() comes first, and any nonzero status from it returns
// before the tile is built or a pixel is written.
template <class T, class Layout>
ZubResult super(const TileCall& call) {
  if (const ZubResult status = checkCall(call, zubInterpSuper)) return status;
  const Tile tile(call);
  const ZubResult status = owniResizeSuperDriver<T, Layout::channels>(tile);
  // Computed from the size that the caller asked for, after the driver has run. Anything but zubOk
  // here replaces the driver's status, even a failure, so the driver's own result is seen only
  // when this one is zubOk.
  const ZubResult clipped = tileStatus(tile.spec, call.size);
  return clipped != zubOk ? clipped : status;
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

// Element type and layout are given by hand and must agree with the name. An _L entry passes the
// same arguments as its partner, so the two can differ only through the name.
ZUB_RESIZE(zubiResizeSuper_8u_C1R, super, u8, C1)
ZUB_RESIZE(zubiResizeSuper_8u_C1R_L, super, u8, C1)
ZUB_RESIZE(zubiResizeSuper_8u_C3R, super, u8, C3)
ZUB_RESIZE(zubiResizeSuper_8u_C3R_L, super, u8, C3)
ZUB_RESIZE(zubiResizeSuper_8u_C4R, super, u8, C4)
ZUB_RESIZE(zubiResizeSuper_8u_C4R_L, super, u8, C4)
ZUB_RESIZE(zubiResizeSuper_16u_C1R, super, u16, C1)
ZUB_RESIZE(zubiResizeSuper_16u_C1R_L, super, u16, C1)
ZUB_RESIZE(zubiResizeSuper_16u_C3R, super, u16, C3)
ZUB_RESIZE(zubiResizeSuper_16u_C3R_L, super, u16, C3)
ZUB_RESIZE(zubiResizeSuper_16u_C4R, super, u16, C4)
ZUB_RESIZE(zubiResizeSuper_16u_C4R_L, super, u16, C4)
ZUB_RESIZE(zubiResizeSuper_16s_C1R, super, s16, C1)
ZUB_RESIZE(zubiResizeSuper_16s_C1R_L, super, s16, C1)
ZUB_RESIZE(zubiResizeSuper_16s_C3R, super, s16, C3)
ZUB_RESIZE(zubiResizeSuper_16s_C3R_L, super, s16, C3)
ZUB_RESIZE(zubiResizeSuper_16s_C4R, super, s16, C4)
ZUB_RESIZE(zubiResizeSuper_16s_C4R_L, super, s16, C4)
ZUB_RESIZE(zubiResizeSuper_32f_C1R, super, f32, C1)
ZUB_RESIZE(zubiResizeSuper_32f_C1R_L, super, f32, C1)
ZUB_RESIZE(zubiResizeSuper_32f_C3R, super, f32, C3)
ZUB_RESIZE(zubiResizeSuper_32f_C3R_L, super, f32, C3)
ZUB_RESIZE(zubiResizeSuper_32f_C4R, super, f32, C4)
ZUB_RESIZE(zubiResizeSuper_32f_C4R_L, super, f32, C4)
