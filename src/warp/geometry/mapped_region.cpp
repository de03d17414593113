#include "warp/geometry/mapped_region.hpp"

namespace zub::warp {

bool owniCheckPerspectiveRect(const Box& box, const Perspective& map) {
  const Box tested = Box{box.left, box.top, box.right - 1, box.bottom - 1}.widened(tolerance);
  int ahead = 0, behind = 0;
  for (Vertex corner : tested.corners()) {
    const f64 denominator = map.c[2][0] * corner.x + map.c[2][1] * corner.y + map.c[2][2];
    ahead += denominator > 0;
    behind += denominator < 0;
  }
  if (ahead != 4 && behind != 4) return true;
  return !isConvex(owniPerspectiveRectToQuad(map, tested));
}

Span owniGetWarpedRegionRowRange(const Box& region, const Box& dst, const Perspective& forward,
                                 const Perspective& backward, Span* table) {
  if (owniCheckPerspectiveRect(dst, backward)) return {};
  const Quad preimage = owniPerspectiveRectToQuad(backward, dst.widened(tolerance));
  if (!isConvex(preimage)) return {};
  // Mapped forward again, the preimage has the orientation of the destination.
  const auto mapPoint = [&](Vertex point) { return owniMapPerspectivePoint(forward, point); };
  return owniGetMappedQuadRowRange(preimage, region, dst, true, mapPoint, table);
}

}  // namespace zub::warp
