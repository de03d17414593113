// What the operations of all methods share: their arguments, their checks and the clipped tile.
#pragma once

#include "core/export.hpp"
#include "resize/record.hpp"

namespace zub::resize {

/// The arguments of an operation, whatever its element type and size form.
struct TileCall {
  u32 id;
  ZubDataType type;
  int channels;
  Source<u8> src;
  Image<u8> dst;
  Point offset;
  Size size;
  const void* block;
  u8* buffer;
};

/// Whether a border is zubBorderInMem, or replicates, or mirrors where that is allowed.
bool isAcceptedBorder(ZubBorderType border, bool mayMirror);

/// The checks from the pointers to the offset. A record of the fast linear kind fails at once,
/// unless `admitsFastTables`.
ZubResult checkTile(const TileCall& call, bool admitsFastTables);

/// All checks but the border's, for a method without antialiasing.
ZubResult checkCall(const TileCall& call, ZubInterpolation method);

/// A call that has passed its checks.
struct Tile {
  const ZubResizeSpec& spec;
  Rect area;       ///< In the whole destination, and clipped to it.
  Source<u8> src;  ///< Moved back to pixel (0, 0), so that the record's indices apply as they are.
  Image<u8> dst;
  Arena scratch;

  explicit Tile(const TileCall& call);

  /// A tile whose parts are already known, as for a record of another family.
  Tile(const ZubResizeSpec& spec, Rect area, Source<u8> src, Image<u8> dst, Arena scratch)
      : spec(spec), area(area), src(src), dst(dst), scratch(scratch) {}
};

}  // namespace zub::resize

#define ZUB_RESIZE_POINT(name) \
  std::conditional_t<zub::isLargeForm(#name), ZubRoiPointL, ZubRoiPoint>

/// The TileCall of an export whose parameters have the usual names.
#define ZUB_RESIZE_CALL(name, T, Layout)                                                         \
  zub::resize::TileCall {                                                                        \
    zub::resize::idOfExport(#name), zub::dataTypeOf<T>, Layout::channels,                        \
        zub::asBytes(zub::Source<T>{pSrc, srcStep}), zub::asBytes(zub::Image<T>{pDst, dstStep}), \
        dstOffset, dstSize, pSpec, pBuffer                                                       \
  }

/// body(call).
#define ZUB_RESIZE(name, body, T, Layout)                                                         \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_RESIZE_POINT(name) dstOffset, ZUB_SIZE(name) dstSize,             \
                            const ZubResizeSpec* pSpec, uint8_t* pBuffer) {                       \
    return body<T, Layout>(ZUB_RESIZE_CALL(name, T, Layout));                                     \
  }

/// body(call, border). No method has a constant border, so the value is not read.
#define ZUB_RESIZE_BORDERED(name, body, T, Layout)                                                \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_RESIZE_POINT(name) dstOffset, ZUB_SIZE(name) dstSize,             \
                            ZubBorderType border, const T*, const ZubResizeSpec* pSpec,           \
                            uint8_t* pBuffer) {                                                   \
    return body<T, Layout>(ZUB_RESIZE_CALL(name, T, Layout), border);                             \
  }
