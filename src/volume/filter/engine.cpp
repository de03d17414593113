// The bordered volume filters and medians: checks, the bordered copy of the volume in the work
// buffer, and one kernel over it.
#include <algorithm>
#include <cstdint>

#include "core/checks.hpp"
#include "volume/export.hpp"
#include "volume/filter/border_copy.hpp"
#include "volume/filter/kernels.hpp"
#include "volume/filter/vector_kernels.hpp"
#include "zubip/volume.h"

namespace zub {
namespace {

/// The sides whose voxels the caller keeps in memory.
enum : ZubBorderType {
  inMemoryTop = 0x10,
  inMemoryBottom = 0x20,
  inMemoryLeft = 0x40,
  inMemoryRight = 0x80,
  inMemoryFront = 0x1000,
  inMemoryBack = 0x2000,
  inMemoryAll = 0x30F0,
};

/// The width of the left and right slabs, whole vectors for every kernel.
constexpr Index sideOutputs = 16;

constexpr bool isBorderMode(ZubBorderType mode) {
  return mode == zubBorderReplicate || mode == zubBorderMirror || mode == zubBorderConstant;
}

/// Runs `kernel(window, dst, size)` over the whole region, each call with the window's first voxel
/// in data that holds every voxel its windows reach: the source itself, or a bordered box of it
/// in the buffer's border area.
///
/// Where the kernel is smaller than the region on every axis, the faces are filtered from thin
/// bordered slabs (front and back, then top and bottom, then left and right) and the interior
/// straight from the source. Otherwise the whole bordered volume is copied once. A slab is the
/// part of the whole bordered volume that its outputs' windows reach, and it reflects at the same
/// edges, so the two ways give the same values.
template <class T, class Kernel>
void runBordered(Volume<const T> src, Volume<T> dst, VolSize size, ZubBorderType borderType,
                 const T* value, VolSize kernel, u8* borderArea, const Kernel& run) {
  const Index ax = anchorOf(kernel.width), ay = anchorOf(kernel.height),
              az = anchorOf(kernel.depth);
  const Index bx = kernel.width - 1 - ax, by = kernel.height - 1 - ay, bz = kernel.depth - 1 - az;
  ZubBorderType flags = borderType & inMemoryAll;
  if (ax == 0) flags |= inMemoryLeft;
  if (ay == 0) flags |= inMemoryTop;
  if (az == 0) flags |= inMemoryFront;
  if (bx == 0) flags |= inMemoryRight;
  if (by == 0) flags |= inMemoryBottom;
  if (bz == 0) flags |= inMemoryBack;
  if (flags == inMemoryAll) return run(src.from(-ax, -ay, -az), dst, size);

  // Sides in memory are read as source, so a mirror or replicate of a thin region sees them.
  const auto has = [flags](ZubBorderType side) { return (flags & side) != 0; };
  // The voxels that exist around the region's first voxel: [lo, hi) on each axis.
  const Index loX = has(inMemoryLeft) ? -ax : 0, loY = has(inMemoryTop) ? -ay : 0,
              loZ = has(inMemoryFront) ? -az : 0;
  const Index hiX = size.width + (has(inMemoryRight) ? bx : 0),
              hiY = size.height + (has(inMemoryBottom) ? by : 0),
              hiZ = size.depth + (has(inMemoryBack) ? bz : 0);
  const BorderFill fill{borderType & 0xF, value};

  // Outputs [x0, x1) x [y0, y1) x [z0, z1), from a bordered copy of what their windows reach, or
  // in place where that all exists.
  const auto pass = [&](Index x0, Index x1, Index y0, Index y1, Index z0, Index z1) {
    if (x0 >= x1 || y0 >= y1 || z0 >= z1) return;
    const Index sx = x0 - ax, sy = y0 - ay, sz = z0 - az;
    const VolSize box{x1 - x0 + kernel.width - 1, y1 - y0 + kernel.height - 1,
                      z1 - z0 + kernel.depth - 1};
    const VolSize block{x1 - x0, y1 - y0, z1 - z0};
    if (sx >= loX && sy >= loY && sz >= loZ && sx + box.width <= hiX && sy + box.height <= hiY &&
        sz + box.depth <= hiZ)
      return run(src.from(sx, sy, sz), dst.from(x0, y0, z0), block);
    const Index cx = std::max(sx, loX), cy = std::max(sy, loY), cz = std::max(sz, loZ);
    const VolSize read{std::min(sx + box.width, hiX) - cx, std::min(sy + box.height, hiY) - cy,
                       std::min(sz + box.depth, hiZ) - cz};
    const Index rowPitch = box.width * bytesOf<T>;
    const Volume<u8> copy{borderArea, rowPitch * box.height, rowPitch};
    copyVolumeBorder(src.from(cx, cy, cz).template as<u8>(), read, copy, box,
                     {cx - sx, cy - sy, cz - sz}, bytesOf<T>, fill);
    run(copy.as<T>(), dst.from(x0, y0, z0), block);
  };

  const Index w = size.width, h = size.height, d = size.depth;
  if (kernel.width < w && kernel.height < h && kernel.depth < d) {
    // A far face two outputs deep for a kernel of 2 keeps two source voxels to reflect.
    const auto farDepth = [](Index k, Index b) { return k == 2 ? Index{2} : b; };
    const Index fx = has(inMemoryLeft) ? 0 : ax, fy = has(inMemoryTop) ? 0 : ay,
                fz = has(inMemoryFront) ? 0 : az;
    const Index ex = has(inMemoryRight) ? 0 : farDepth(kernel.width, bx),
                ey = has(inMemoryBottom) ? 0 : farDepth(kernel.height, by),
                ez = has(inMemoryBack) ? 0 : farDepth(kernel.depth, bz);
    pass(0, w, 0, h, 0, fz);
    pass(0, w, 0, h, d - ez, d);
    pass(0, w, 0, fy, fz, d - ez);
    pass(0, w, h - ey, h, fz, d - ez);
    // The side slabs are whole vectors of outputs wide, so that their rows need no partial loads.
    const Index lx = fx == 0 ? 0 : std::min(std::max(fx, sideOutputs), w - ex);
    const Index rx = ex == 0 ? w : std::max(w - std::max(ex, sideOutputs), lx);
    pass(0, lx, fy, h - ey, fz, d - ez);
    pass(rx, w, fy, h - ey, fz, d - ez);
    pass(lx, rx, fy, h - ey, fz, d - ez);
  } else {
    pass(0, w, 0, h, 0, d);
  }
}

/// The buffer's border area starts on 32 bytes, after the work area.
u8* borderAreaOf(void* buffer, VolSize kernel, ZubDataType type, bool withWindow) {
  const auto aligned = (reinterpret_cast<std::uintptr_t>(buffer) + 31) & ~std::uintptr_t{31};
  return reinterpret_cast<u8*>(aligned) + volWorkSize(kernel, type, withWindow).value();
}

/// The checks that every entry makes, in order.
template <class T>
ZubResult checkCall(const T* src, Index srcPlaneStep, Index srcStep, const T* dst,
                    Index dstPlaneStep, Index dstStep, VolSize size, ZubBorderType borderType,
                    const T* value, const void* spec, const void* buffer) {
  if (isNull(src) || isNull(dst) || isNull(spec) || isNull(buffer)) return zubErrNullPtr;
  if (srcPlaneStep < 1 || srcStep < 1 || dstPlaneStep < 1 || dstStep < 1) return zubErrStep;
  if (size.height < 1 || size.width < 1 || size.depth < 1) return zubErrSize;
  if (borderType != inMemoryAll) {
    if (!isBorderMode(borderType & 0xF)) return zubErrBorder;
    if ((borderType & 0xF) == zubBorderConstant && isNull(value)) return zubErrNullPtr;
  }
  return zubOk;
}

template <class T>
constexpr ZubDataType dataTypeOf = std::is_same_v<T, u8>    ? zubType8u
                                   : std::is_same_v<T, u16> ? zubType16u
                                   : std::is_same_v<T, s16> ? zubType16s
                                   : std::is_same_v<T, f32> ? zubType32f
                                                            : zubType64f;

/// The record's own 16-bit-tap kind for data T, and whether it accepts the float-tap kinds.
template <class T>
constexpr VolKind integerKindOf = std::is_same_v<T, u8>    ? VolKind::taps16s8u
                                  : std::is_same_v<T, s16> ? VolKind::taps16s16s
                                                           : VolKind::taps16s16u;

template <class T>
constexpr Index largestMagnitude = std::is_same_v<T, u8>    ? 255
                                   : std::is_same_v<T, s16> ? 32768
                                                            : 65535;

template <class T>
ZubResult filterBorder(Volume<const T> src, Volume<T> dst, VolSize size, ZubBorderType borderType,
                       const T* value, const ZubVolFilterBorderSpec* spec, void* buffer) {
  if (const ZubResult status =
          checkCall(src.data, src.planeStep, src.rowStep, dst.data, dst.planeStep, dst.rowStep,
                    size, borderType, value, spec, buffer))
    return status;
  const VolKind kind = kindOf(spec);
  const bool floatTaps = kind >= VolKind::taps32f8u && kind <= VolKind::taps32f32f;
  bool integerTaps = false;
  if constexpr (std::is_same_v<T, f64>) {
    if (kind != VolKind::taps64f) return zubErrSpecMismatch;
  } else if constexpr (std::is_same_v<T, f32>) {
    if (!floatTaps) return zubErrSpecMismatch;
  } else {
    integerTaps = kind == integerKindOf<T>;
    if (!integerTaps && !floatTaps) return zubErrSpecMismatch;
  }
  const VolSize kernel = extentsOf(spec);
  u8* const area = borderAreaOf(buffer, kernel, dataTypeOf<T>, false);
  const auto* taps = reinterpret_cast<const u8*>(spec) + volSpecHeader;
  const Index count = kernel.width * kernel.height * kernel.depth;
  // The tap-offset table opens the work area.
  Index* const table =
      reinterpret_cast<Index*>((reinterpret_cast<std::uintptr_t>(buffer) + 7) & ~std::uintptr_t{7});
  const auto bordered = [&](const auto& kernelOf) {
    runBordered(src, dst, size, borderType, value, kernel, area,
                [&](Volume<const T> window, Volume<T> out, VolSize block) {
                  kernelOf(window, out, block);
                });
  };
  const auto plain = [&]<class Tap, class Sum>(const auto& finish) {
    bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
      filterLinear<T, Tap, Sum>(window, out, block, kernel, reinterpret_cast<const Tap*>(taps),
                                finish);
    });
  };
  if constexpr (std::is_same_v<T, f64>) {
    bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
      const TapOffsets offsets = TapOffsets::build(window, kernel, table);
      forEachGroup(window, out, block, [&]<bool whole>(const T* first, T* group, Index outputs) {
        doubleTapGroup<whole>(first, offsets, taps, group, outputs);
      });
    });
  } else if (!integerTaps) {
    const FloatTaps weights(taps, count);
    // Rows of three taps, the common kernel width, find their taps by fixed displacements.
    const auto groups = [&]<bool tabled, int width>() {
      bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
        const TapOffsets offsets = TapOffsets::build(window, kernel, table);
        forEachGroupOf<floatTapOutputs, floatTapNarrow>(
            window, out, block,
            [&]<bool whole, int outputs>(const T* first, T* group, Index count) {
              floatTapGroup<whole, outputs, tabled, width>(first, offsets, weights, group, count);
            });
      });
    };
    if (weights.isTabled && kernel.width == 3)
      groups.template operator()<true, 3>();
    else if (weights.isTabled)
      groups.template operator()<true, 1>();
    else
      groups.template operator()<false, 1>();
  } else if constexpr (!std::is_same_v<T, f32>) {
    Index magnitude = 0;
    for (Index t = 0; t < count; ++t) {
      s16 tap;
      std::memcpy(&tap, taps + 2 * t, sizeof tap);
      magnitude += tap < 0 ? -Index{tap} : Index{tap};
    }
    const int divisor = readField(spec, &ZubVolFilterBorderSpec::divisor);
    const bool single =
        std::is_same_v<T, u8> && readField(spec, &ZubVolFilterBorderSpec::wideFlag) == 0;
    // A sum that a 32-bit integer might not hold is formed in 64 bits; its value is the same.
    const bool fits = magnitude <= INT32_MAX / largestMagnitude<T>;
    constexpr Index pairedTaps = 512;
    if constexpr (std::is_same_v<T, u16>) {
      if (fits) {
        const IntegerTaps<T, s32> finish(divisor, single);
        bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
          const TapOffsets offsets = TapOffsets::build(window, kernel, table);
          forEachGroup(window, out, block,
                       [&]<bool whole>(const T* first, T* group, Index outputs) {
                         wideTapGroup<whole>(first, offsets, taps, group, outputs, finish);
                       });
        });
        return zubOk;
      }
    } else {
      if (fits && count <= pairedTaps) {
        // Within these bounds no multiply-add of a pair reaches 2^31.
        s32 pairs[pairedTaps / 2];
        pairTaps(
            [&](Index t) {
              s16 tap;
              std::memcpy(&tap, taps + 2 * t, 2);
              return tap;
            },
            count, pairs);
        const IntegerTaps<T, s32> finish(divisor, single);
        bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
          const TapOffsets offsets = TapOffsets::build(window, kernel, table);
          forEachGroup(window, out, block,
                       [&]<bool whole>(const T* first, T* group, Index outputs) {
                         pairTapGroup<whole>(first, offsets, pairs, group, outputs, finish);
                       });
        });
        return zubOk;
      }
    }
    if (fits) {
      plain.template operator()<s16, s32>(IntegerTaps<T, s32>(divisor, single));
    } else {
      plain.template operator()<s16, Index>(IntegerTaps<T, Index>(divisor, single));
    }
  }
  return zubOk;
}

template <class T>
ZubResult filterMedian(Volume<const T> src, Volume<T> dst, VolSize size, ZubBorderType borderType,
                       const T* value, const ZubVolMedianSpec* spec, void* buffer) {
  if (const ZubResult status =
          checkCall(src.data, src.planeStep, src.rowStep, dst.data, dst.planeStep, dst.rowStep,
                    size, borderType, value, spec, buffer))
    return status;
  const VolKind kind = kindOf(spec);
  if (kind < VolKind::median8u || kind > VolKind::median64f) return zubErrSpecMismatch;
  const VolSize mask = extentsOf(spec);
  u8* const area = borderAreaOf(buffer, mask, dataTypeOf<T>, true);
  // The gathered window follows the tap table, which the median does not need. Both start from
  // the buffer's first 8-byte boundary, since the caller's buffer need not be aligned; the border
  // area, from the first 32-byte boundary, still lies beyond them.
  u8* const work =
      reinterpret_cast<u8*>((reinterpret_cast<std::uintptr_t>(buffer) + 7) & ~std::uintptr_t{7});
  T* const gathered = reinterpret_cast<T*>(
      work + (CheckedSize(mask.width) * mask.height * mask.depth * 8).roundedUp(64).value());
  const Index count = mask.width * mask.height * mask.depth;
  const auto bordered = [&](const auto& kernelOf) {
    runBordered(src, dst, size, borderType, value, mask, area,
                [&](Volume<const T> window, Volume<T> out, VolSize block) {
                  kernelOf(window, out, block);
                });
  };
  {
    // Small windows go through a selection network, lane by lane. The tap table ends before the
    // gathered window, which starts a whole table's area after it.
    Index* const table = reinterpret_cast<Index*>(work);
    const auto network = [&]<int n>() {
      if (count != n) return false;
      bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
        const TapOffsets offsets = TapOffsets::build(window, mask, table);
        forEachGroup<lanesOf<T>>(window, out, block,
                                 [&]<bool whole>(const T* first, T* group, Index outputs) {
                                   if (!medianGroup<n, whole>(first, offsets, group, outputs))
                                     medianOneByOne(first, offsets, group, outputs, gathered);
                                 });
      });
      return true;
    };
    if (network.template operator()<3>() || network.template operator()<5>() ||
        network.template operator()<7>() || network.template operator()<9>() ||
        network.template operator()<15>() || network.template operator()<21>() ||
        network.template operator()<25>() || network.template operator()<27>() ||
        network.template operator()<45>() || network.template operator()<49>())
      return zubOk;
  }
  bordered([&](Volume<const T> window, Volume<T> out, VolSize block) {
    if constexpr (std::is_same_v<T, u8>)
      filterMedian8u(window, out, block, mask);
    else
      filterMedian(window, out, block, mask, gathered);
  });
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

#define ZUB_VOL_FILTER(name, body, T, Spec)                                                    \
  extern "C" ZubResult name(                                                                   \
      const T* pSrc, ZUB_VOL_INT(name) srcPlaneStep, ZUB_VOL_INT(name) srcStep, T* pDst,       \
      ZUB_VOL_INT(name) dstPlaneStep, ZUB_VOL_INT(name) dstStep, ZUB_VOL_SIZE(name) dstVolume, \
      ZubBorderType borderType, const T* pBorderValue, const Spec* pSpec, uint8_t* pBuffer) {  \
    return body<T>({pSrc, srcPlaneStep, srcStep}, {pDst, dstPlaneStep, dstStep},               \
                   volSizeOf(dstVolume), borderType, pBorderValue, pSpec, pBuffer);            \
  }

ZUB_VOL_FILTER(zubrFilterBorder_8u_C1V, filterBorder, uint8_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_8u_C1V_L, filterBorder, uint8_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_16u_C1V, filterBorder, uint16_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_16u_C1V_L, filterBorder, uint16_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_16s_C1V, filterBorder, int16_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_16s_C1V_L, filterBorder, int16_t, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_32f_C1V, filterBorder, float, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_32f_C1V_L, filterBorder, float, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_64f_C1V, filterBorder, double, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterBorder_64f_C1V_L, filterBorder, double, ZubVolFilterBorderSpec)
ZUB_VOL_FILTER(zubrFilterMedian_8u_C1V, filterMedian, uint8_t, ZubVolMedianSpec)
ZUB_VOL_FILTER(zubrFilterMedian_16u_C1V, filterMedian, uint16_t, ZubVolMedianSpec)
ZUB_VOL_FILTER(zubrFilterMedian_16s_C1V, filterMedian, int16_t, ZubVolMedianSpec)
ZUB_VOL_FILTER(zubrFilterMedian_32f_C1V, filterMedian, float, ZubVolMedianSpec)
ZUB_VOL_FILTER(zubrFilterMedian_64f_C1V, filterMedian, double, ZubVolMedianSpec)
