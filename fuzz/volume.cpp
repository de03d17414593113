// Volumes: the bordered filter and median with records, and the filter, affine warp and resize
// with work buffers.
#include <zubip.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Runs the library's volume functions on drawn sizes, regions, contents and steps. `volume` picks
// one routine, which asks the library how much memory it needs and returns early if that fails or
// the size can't be allocated. Source and destination then come from `volumeOf`, which lays out
// rows and planes with drawn padding; the warp and the resize reach it through `betweenVolumes`.
// All values are drawn from one `Input` in sequence, so adding, dropping or moving a draw changes
// what the later ones mean.
constexpr int largestVolumeSide = 40;

/// A volume of one-channel voxels with margins on its six sides; its last row ends its block.
struct Volume {
  // `origin` points into this block, so the block must live as long as any pointer taken from
  // `at`.
  Block block;
  // The first voxel inside the margins, not the start of the block.
  uint8_t* origin = nullptr;
  // Distances in bytes from one row to the next and from one plane to the next, padding included.
  int step = 0, planeStep = 0;
  template <class T>
  T* at() const {
    // The cast is unchecked: T must have the element size that was given to `volumeOf`.
    return reinterpret_cast<T*>(origin);
  }
};

// Margins are counted in voxels, rows and planes; `volumeOf` turns them into bytes.
struct Margins3 {
  int left = 0, top = 0, front = 0, right = 0, bottom = 0, back = 0;
};

// Returns false, with `out` untouched, when a step or the total is too large. Negative sides count
// as 0 in the layout.
bool volumeOf(Input& in, Volume& out, ZubVolSize size, int element, Margins3 m = {}) {
  int64_t columns = std::max(size.width, 0) + int64_t{m.left} + m.right;
  int64_t rows = std::max(size.height, 0) + int64_t{m.top} + m.bottom;
  int64_t planes = std::max(size.depth, 0) + int64_t{m.front} + m.back;
  int64_t rowBytes = columns * element;
  // Steps past 2^30 are refused before they multiply, so that no product here overflows.
  if (rowBytes > (1 << 30)) return false;
  // Padding of nothing, one element or 16 bytes: ten 4-byte voxels give a step of 40, 44 or 56.
  // For elements of 1, 2 and 4 bytes the step stays a multiple of the element.
  int64_t step = rowBytes + in.pick<int64_t>({0, element, 16});
  // The gap between planes need not be a whole number of rows: with step 44 and 5 rows, the plane
  // step is 220, 264 or 476.
  int64_t planeStep = step * rows + in.pick<int64_t>({0, step, 64 * element});
  if (planeStep > (1 << 30)) return false;
  // An empty volume gets zero bytes but is not refused, so the library is still called with it.
  bool empty = size.width < 1 || size.height < 1 || size.depth < 1;
  // The last plane and the last row carry no padding. Three planes of 5 rows with 40 used bytes,
  // step 44 and plane step 220 take 440 + 176 + 40 = 656 bytes, not 660.
  int64_t bytes = empty ? 0 : planeStep * (planes - 1) + step * (rows - 1) + rowBytes;
  if (!allocatable(bytes)) return false;
  out.block = Block(bytes, in.integer(0, 3) == 0);
  // Only one-byte elements are filled as bytes; the two-byte voxels of `olderFilter` are filled as
  // floats too.
  fill(in, out.block.data(), bytes, element == 1 ? Pixels::bytes : Pixels::floats);
  out.step = static_cast<int>(step);
  out.planeStep = static_cast<int>(planeStep);
  // Skips the front planes, top rows and left voxels. With one plane of 220 bytes, one row of 44
  // and two 4-byte voxels, the origin lies 272 bytes in.
  out.origin = out.block.data() + m.front * planeStep + m.top * step + int64_t{m.left} * element;
  return true;
}

ZubVolSize volumeSize(Input& in) {
  return {in.length(largestVolumeSide), in.length(largestVolumeSide), in.length(largestVolumeSide)};
}

// The corner may lie one voxel before the volume or just past its end, and the extent is drawn
// without regard to it, so a region can reach outside `within`.
ZubVolCuboid cuboid(Input& in, ZubVolSize within) {
  return {in.integer(-1, std::max(within.width, 0)),
          in.integer(-1, std::max(within.height, 0)),
          in.integer(-1, std::max(within.depth, 0)),
          in.length(largestVolumeSide),
          in.length(largestVolumeSide),
          in.length(largestVolumeSide)};
}

/// The size of a destination that holds `voi`; false if it would be too large to allocate.
bool holding(ZubVolCuboid voi, ZubVolSize& size) {
  // A negative start counts as 0, so the destination always begins at voxel 0: x = 5 with width 10
  // needs 15 columns, x = -1 with width 10 gets 10.
  int64_t w = int64_t{std::max(voi.x, 0)} + voi.width, h = int64_t{std::max(voi.y, 0)} + voi.height,
          d = int64_t{std::max(voi.z, 0)} + voi.depth;
  // At most 80 voxels a side. Sums below 1 pass, and `volumeOf` makes them empty volumes.
  if (w > 2 * largestVolumeSide || h > 2 * largestVolumeSide || d > 2 * largestVolumeSide)
    return false;
  size = {static_cast<int>(w), static_cast<int>(h), static_cast<int>(d)};
  return true;
}

/// Allocates a source volume, a destination that holds `dstVoi` and the work buffer, and runs
/// `call(is8u, source, destination, buffer)` on them.
template <class Call>
void betweenVolumes(Input& in, ZubVolSize src, ZubVolCuboid dstVoi, int bufferSize,
                    const Call& call) {
  ZubVolSize holds;  // the destination holds its region of interest
  if (!holding(dstVoi, holds)) return;
  bool is8u = in.flag();
  int element = is8u ? 1 : 4;
  Volume source, target;
  if (!volumeOf(in, source, src, element) || !volumeOf(in, target, holds, element)) return;
  Block buffer = block(in, bufferSize);
  // The blocks belong to this function, so `call` must not keep the pointers it gets.
  call(is8u, source, target, buffer.data());
}

// Follows the order the record needs: size query, Init into `spec`, then the filter or the median
// with that record and a separate work buffer.
void bordered(Input& in) {
  ZubVolSize kernel{in.length(7), in.length(7), in.length(7)}, dst = volumeSize(in);
  bool median = in.flag();
  bool is8u = in.flag();
  int type = is8u ? zubType8u : zubType32f;
  int specSize = 0, bufferSize = 0;
  if ((median ? zubrFilterMedianGetSize(kernel, dst, type, 1, &specSize, &bufferSize)
              : zubrFilterBorderGetSize(kernel, dst, type, zubType32f, 1, &specSize,
                                        &bufferSize)) != zubOk ||
      !allocatable(specSize) || !allocatable(bufferSize))
    return;
  // Negative sides count as 0, so the vector below never gets a negative length; a 3x3x5 kernel
  // has 45 taps.
  int64_t taps =
      int64_t{std::max(kernel.width, 0)} * std::max(kernel.height, 0) * std::max(kernel.depth, 0);
  std::vector<float> weights(taps);
  // Drawn for the median as well, though only the filter's Init reads the weights.
  for (float& w : weights) w = in.flag() ? in.integer(-2, 2) : in.real32();
  Block spec = block(in, specSize);
  ZubResult status =
      median
          ? zubrFilterMedianInit(kernel, type, 1, reinterpret_cast<ZubVolMedianSpec*>(spec.data()))
          : zubrFilterBorderInit_32f(weights.data(), kernel, type, 1,
                                     reinterpret_cast<ZubVolFilterBorderSpec*>(spec.data()));
  // The record is usable only after a successful Init, so any other status ends the run.
  if (status != zubOk) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant}, 0x30F0);
  // The anchor is floor((k - 1) / 2) on each axis.
  auto side = [&](int flag, int n) { return (border & flag) && n > 0 ? n : 0; };
  // Only sides flagged as in memory get real voxels. The two sides of an axis add up to k - 1: a
  // kernel of width 4 reads 1 voxel to the left and 2 to the right, one of width 5 reads 2 and 2.
  Margins3 m{side(zubBorderInMemLeft, (kernel.width - 1) / 2),
             side(zubBorderInMemTop, (kernel.height - 1) / 2),
             side(zubBorderInMemFront, (kernel.depth - 1) / 2),
             side(zubBorderInMemRight, kernel.width / 2),
             side(zubBorderInMemBottom, kernel.height / 2),
             side(zubBorderInMemBack, kernel.depth / 2)};
  int element = is8u ? 1 : 4;
  Volume source, target;
  // Only the source gets margins; the destination is exactly `dst`.
  if (!volumeOf(in, source, dst, element, m) || !volumeOf(in, target, dst, element)) return;
  Block buffer = block(in, bufferSize);
  uint8_t value8 = in.integer(0, 255);
  float value32 = in.real32();
  // These four calls take the plane step before the row step, the reverse of the other volume
  // calls here.
  if (median && is8u)
    zubrFilterMedian_8u_C1V(source.at<uint8_t>(), source.planeStep, source.step,
                            target.at<uint8_t>(), target.planeStep, target.step, dst, border,
                            &value8, reinterpret_cast<ZubVolMedianSpec*>(spec.data()),
                            buffer.data());
  else if (median)
    zubrFilterMedian_32f_C1V(source.at<float>(), source.planeStep, source.step, target.at<float>(),
                             target.planeStep, target.step, dst, border, &value32,
                             reinterpret_cast<ZubVolMedianSpec*>(spec.data()), buffer.data());
  else if (is8u)
    zubrFilterBorder_8u_C1V(source.at<uint8_t>(), source.planeStep, source.step,
                            target.at<uint8_t>(), target.planeStep, target.step, dst, border,
                            &value8, reinterpret_cast<ZubVolFilterBorderSpec*>(spec.data()),
                            buffer.data());
  else
    zubrFilterBorder_32f_C1V(source.at<float>(), source.planeStep, source.step, target.at<float>(),
                             target.planeStep, target.step, dst, border, &value32,
                             reinterpret_cast<ZubVolFilterBorderSpec*>(spec.data()), buffer.data());
}

// The filter without a record: weights, anchor and divisor go straight into the call, on 16-bit
// voxels.
void olderFilter(Input& in) {
  ZubVolSize kernel{in.length(6), in.length(6), in.length(6)}, dst = volumeSize(in);
  int bufferSize = 0;
  if (zubrFilterGetBufSize(dst, kernel, 1, &bufferSize) != zubOk || !allocatable(bufferSize))
    return;
  // Keeps the anchor inside the kernel; the clamp to 0 keeps the range valid when a side is below
  // 1.
  ZubVolPoint anchor{in.integer(0, std::max(kernel.width - 1, 0)),
                     in.integer(0, std::max(kernel.height - 1, 0)),
                     in.integer(0, std::max(kernel.depth - 1, 0))};
  int64_t taps =
      int64_t{std::max(kernel.width, 0)} * std::max(kernel.height, 0) * std::max(kernel.depth, 0);
  std::vector<int32_t> weights(taps);
  for (int32_t& w : weights) w = in.flag() ? in.integer(-3, 3) : static_cast<int32_t>(in.word());
  // Source voxels from x + ax - kw + 1 to x + ax are read.
  Margins3 m{std::max(kernel.width - 1 - anchor.x, 0),
             std::max(kernel.height - 1 - anchor.y, 0),
             std::max(kernel.depth - 1 - anchor.z, 0),
             anchor.x,
             anchor.y,
             anchor.z};
  Volume source, target;
  // Here all six sides get margins, with no border flags: width 5 and anchor 1 need 3 voxels on
  // the left and 1 on the right.
  if (!volumeOf(in, source, dst, 2, m) || !volumeOf(in, target, dst, 2)) return;
  Block buffer = block(in, bufferSize);
  zubrFilter_16s_C1V(source.at<int16_t>(), source.step, source.planeStep, target.at<int16_t>(),
                     target.step, target.planeStep, dst, weights.data(), kernel, anchor,
                     in.pick({1, 3, 0, -7, 1 << 30}), buffer.data());
}

void affine(Input& in) {
  ZubVolSize src = volumeSize(in);
  if (in.flag()) src.depth = 1;  // warped as an image
  ZubVolCuboid srcVoi = cuboid(in, src);
  // Only bounds the corner of `dstVoi`; the real destination is sized by `holding`.
  ZubVolSize dstVolume = volumeSize(in);
  ZubVolCuboid dstVoi = cuboid(in, dstVolume);
  double coeffs[3][4];
  // Draws near the identity: a drawn 4 gives 1.25 on the diagonal and 0.5 elsewhere, the shift
  // column included. One value in six asks for an unrestricted number instead.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      coeffs[r][c] = in.integer(0, 5) == 0 ? in.real()
                     : c == r              ? 1.0 + in.integer(-8, 8) / 16.0
                                           : in.integer(-8, 8) / 8.0;
  int interpolation = in.pick({1, 2, 4, 5, 6, 7, 3});
  int bufferSize = 0;
  if (zubrWarpAffineGetBufSize(src, srcVoi, dstVoi, coeffs, 1, interpolation, &bufferSize) !=
          zubOk ||
      !allocatable(bufferSize))
    return;
  // Capturing by reference works because `betweenVolumes` runs the lambda before it returns. The
  // call must repeat the arguments of the size query, since the buffer was measured for them.
  betweenVolumes(
      in, src, dstVoi, bufferSize, [&](bool is8u, Volume& source, Volume& target, uint8_t* buffer) {
        if (is8u)
          zubrWarpAffine_8u_C1V(source.at<uint8_t>(), src, source.step, source.planeStep, srcVoi,
                                target.at<uint8_t>(), target.step, target.planeStep, dstVoi, coeffs,
                                interpolation, buffer);
        else
          zubrWarpAffine_32f_C1V(source.at<float>(), src, source.step, source.planeStep, srcVoi,
                                 target.at<float>(), target.step, target.planeStep, dstVoi, coeffs,
                                 interpolation, buffer);
      });
}

void resizeVolume(Input& in) {
  ZubVolSize src = volumeSize(in);
  ZubVolCuboid srcVoi = cuboid(in, src);
  ZubVolSize dstVolume = volumeSize(in);
  ZubVolCuboid dstVoi = cuboid(in, dstVolume);
  int interpolation = in.pick({1, 2, 4, 5, 6, 7, 3});
  double factor[3], shift[3];
  // Each factor comes from a short list or is any number; each shift is a half step from -2 to 2
  // or any number.
  for (int a = 0; a < 3; ++a) {
    factor[a] = in.flag() ? in.pick<double>({0.5, 1.0, 2.0, 0.3, 3.0}) : in.real();
    shift[a] = in.flag() ? in.integer(-4, 4) / 2.0 : in.real();
  }
  int bufferSize = 0;
  // The query takes neither factors nor shifts, so the buffer size can't depend on them.
  if (zubrResizeGetBufSize(srcVoi, dstVoi, 1, interpolation, &bufferSize) != zubOk ||
      !allocatable(bufferSize))
    return;
  betweenVolumes(in, src, dstVoi, bufferSize,
                 [&](bool is8u, Volume& source, Volume& target, uint8_t* buffer) {
                   if (is8u)
                     zubrResize_8u_C1V(source.at<uint8_t>(), src, source.step, source.planeStep,
                                       srcVoi, target.at<uint8_t>(), target.step, target.planeStep,
                                       dstVoi, factor[0], factor[1], factor[2], shift[0], shift[1],
                                       shift[2], interpolation, buffer);
                   else
                     zubrResize_32f_C1V(source.at<float>(), src, source.step, source.planeStep,
                                        srcVoi, target.at<float>(), target.step, target.planeStep,
                                        dstVoi, factor[0], factor[1], factor[2], shift[0], shift[1],
                                        shift[2], interpolation, buffer);
                 });
}

}  // namespace

// The case numbers decide which routine an input reaches, so renumbering them changes the meaning
// of existing inputs.
void volume(Input& in) {
  switch (in.integer(0, 3)) {
    case 0: return bordered(in);
    case 1: return olderFilter(in);
    case 2: return affine(in);
    default: return resizeVolume(in);
  }
}

}  // namespace zub::fuzz
