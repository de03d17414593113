/*
 * Registers volume resize cases, one for each of three element types, that enlarge or shrink a
 * whole volume. The case name is built from the sizes and the interpolation number, so it follows
 * the arguments by itself. The work buffer is sized from both cuboids and the interpolation before
 * the timed call.
 */
#include <vector>

#include "support/harness.hpp"
#include "support/photograph.hpp"
#include "support/volume_stack.hpp"
#include "zubip/volume.h"

namespace zub::bench {
namespace {

// The row step comes before the plane step here, the reverse of the volume filters; both are ints,
// so the compiler would not notice a swap.
template <class T>
using Resize = ZubResult (*)(const T*, ZubVolSize, int, int, ZubVolCuboid, T*, int, int,
                             ZubVolCuboid, double, double, double, double, double, double, int,
                             uint8_t*);

template <class T>
void addResize(const std::string& name, Resize<T> resize, ZubVolSize from, ZubVolSize to,
               int interpolation, double budget) {
  const auto text = [](ZubVolSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "x" + std::to_string(s.depth);
  };
  addCase(name + " " + text(from) + " to " + text(to) + ", interpolation " +
              std::to_string(interpolation),
          budget, [=](const Measure& measure) {
            const Stack<T> src(from), dst(to);
            // Both cuboids start at the origin and span their whole volume.
            const ZubVolCuboid srcVoi{0, 0, 0, from.width, from.height, from.depth};
            const ZubVolCuboid dstVoi{0, 0, 0, to.width, to.height, to.depth};
            int bytes = 0;
            zubrResizeGetBufSize(srcVoi, dstVoi, 1, interpolation, &bytes);
            const Block buffer(bytes);
            // The cast keeps the division from truncating: 192 / 256 is 0 in integers but 0.75
            // here. Enlarging 64 planes to 96 gives 1.5.
            const double fx = double(to.width) / from.width, fy = double(to.height) / from.height,
                         fz = double(to.depth) / from.depth;
            measure([&] {
              return resize(src.frame.data(), from, src.frame.step(), src.planeStep(), srcVoi,
                            dst.frame.data(), dst.frame.step(), dst.planeStep(), dstVoi, fx, fy, fz,
                            0, 0, 0, interpolation, buffer.data());
            });
          });
}

}  // namespace

void addCases() {
  addResize<uint8_t>("zubrResize_8u_C1V", zubrResize_8u_C1V, {256, 256, 64}, {384, 384, 96}, 2, 97);
  addResize<float>("zubrResize_32f_C1V", zubrResize_32f_C1V, {256, 256, 64}, {192, 192, 48}, 2, 34);
  addResize<uint16_t>("zubrResize_16u_C1V", zubrResize_16u_C1V, {256, 256, 64}, {384, 384, 96}, 6,
                      370);
}

}  // namespace zub::bench
