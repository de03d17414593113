/*
 * Checks the arguments of an operation and turns an accepted call into a Tile. checkCall() runs
 * checkTile() first, then compares the record's method and hint. The first failing test decides
 * the result, so reordering them changes what callers see. A Tile is built only after the checks,
 * as its constructor tests nothing itself.
 */
#include "resize/entry.hpp"

#include "core/checks.hpp"

namespace zub::resize {
namespace {

bool acceptsTables(ZubDataType type, ZubDataType tableType, bool admitsFastTables) {
  if (type == zubType64f) return tableType == zubType64f;
  return tableType == zubType32f || (tableType == zubType16s && admitsFastTables);
}

// The caller's pointer stands at the tile's first source pixel. With a source offset of (5, 3),
// three channels and 16-bit elements, it moves back 30 bytes and 3 rows.
Source<u8> wholeSource(const TileCall& call) {
  const Point origin = owniResizeGetSrcOffset(headerOf(call.block), call.offset);
  return call.src.from(-origin.x * call.channels * elementBytes(call.type), -origin.y);
}

}  // namespace

bool isAcceptedBorder(ZubBorderType border, bool mayMirror) {
  if (border & ~(zubBorderInMem | zubBorderModeMask)) return false;
  const ZubBorderType mode = border & zubBorderModeMask;
  const bool mirrors = mode == zubBorderMirror || mode == zubBorderMirrorRepeat;
  return border == zubBorderInMem || mode == zubBorderReplicate || (mirrors && mayMirror);
}

ZubResult checkTile(const TileCall& call, bool admitsFastTables) {
  if (anyNull(call.src, call.dst, call.block, call.buffer)) return zubErrNullPtr;
  // Comes before the record is read, so a zero size gives this warning even with a mismatched
  // record.
  if (call.size.width == 0 || call.size.height == 0) return zubWarnNoOperation;
  const ZubResizeSpec& spec = headerOf(call.block);
  if (spec.id != call.id) return zubErrSpecMismatch;
  if (!acceptsTables(call.type, spec.tableType, admitsFastTables)) return zubErrSpecMismatch;
  if (isEmpty(call.size)) return zubErrSize;
  const int element = elementBytes(call.type);
  if (call.src.step % element != 0 || call.dst.step % element != 0) return zubErrStep;
  return liesInDestination(spec, call.offset) ? zubOk : zubErrOutOfRange;
}

ZubResult checkCall(const TileCall& call, ZubInterpolation method) {
  // The 32-bit forms of the other methods refuse a fast linear record only for its method, last.
  const bool is8u = call.type == zubType8u;
  const bool admitsFastTables = is8u || (call.id == plainId && method != zubInterpLinear);
  if (const ZubResult status = checkTile(call, admitsFastTables)) return status;

  const ZubResizeSpec& spec = headerOf(call.block);
  if (spec.antialiasing) return zubErrMode;
  if (spec.interpolation != method) return zubErrSpecMismatch;
  return spec.hint == zubHintFast && !is8u ? zubErrSpecMismatch : zubOk;
}

// Members are initialised in declaration order: the area needs spec, and the scratch size needs
// the clipped area. spec refers into the caller's block, which must outlive the Tile.
Tile::Tile(const TileCall& call)
    : spec(headerOf(call.block)),
      area(clippedTile(spec, call.offset, call.size)),
      src(wholeSource(call)),
      dst(call.dst),
      scratch(call.buffer, owniResizeGetBufferSize(spec, area.size(), call.channels)) {}

}  // namespace zub::resize
