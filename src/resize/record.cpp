/*
 * Starts a resize record in the caller's block and answers the basic questions about requests and
 * finished records. The header is taken first from an arena over the block, and the same arena
 * travels on in NewRecord, so tables follow in the order in which they are taken. The index tables
 * take their lengths from the axes that beginRecord has filled in.
 */
#include "resize/record.hpp"

#include <algorithm>
#include <numeric>

namespace zub::resize {
namespace {

constexpr Index longestLargeAxis = (Index{1} << 25) - 1;

void setLengths(ZubResizeAxis& axis, Index srcLen, Index dstLen) {
  // For 1920 to 1280 the divisor is 640, which leaves 3 and 2. A zero length must have been turned
  // away before this.
  const Index divisor = std::gcd(srcLen, dstLen);
  axis.srcLen = s32(srcLen);
  axis.dstLen = s32(dstLen);
  axis.srcReduced = s32(srcLen / divisor);
  axis.dstReduced = s32(dstLen / divisor);
}

}  // namespace

ZubResult checkLengths(Size src, Size dst) {
  if (!src.width || !src.height || !dst.width || !dst.height) return zubWarnNoOperation;
  return std::min({src.width, src.height, dst.width, dst.height}) < 0 ? zubErrSize : zubOk;
}

bool isTooBig(const Request& request) {
  const Size src = request.src, dst = request.dst;
  return request.id == largeId &&
         std::max({src.width, src.height, dst.width, dst.height}) > longestLargeAxis;
}

NewRecord beginRecord(void* block, const Request& request) {
  Arena arena(block, recordBytes(request));
  ZubResizeSpec& spec = *arena.take<ZubResizeSpec>(1, headerAlignment);
  // Cleared before any field is set, so that tables which are never taken stay null.
  spec = {};
  spec.id = request.id;
  spec.tableType = request.dataType == zubType64f ? zubType64f : zubType32f;
  spec.interpolation = request.method;
  spec.antialiasing = request.antialiasing;
  spec.hint = zubHintAccurate;
  spec.srcSize = {request.src.width, request.src.height};
  spec.dstSize = {request.dst.width, request.dst.height};
  spec.dataType = request.dataType;
  setLengths(spec.axisY, request.src.height, request.dst.height);
  setLengths(spec.axisX, request.src.width, request.dst.width);
  return {spec, arena};
}

void NewRecord::setRadii(int radiusX, int radiusY) {
  spec.radiusX = radiusX;
  spec.radiusY = radiusY;
  spec.borderSize = {u32(radiusX), u32(radiusY), u32(radiusX), u32(radiusY)};
}

void NewRecord::takeIndexTables() {
  spec.axisY.index = tables.take<s32>(spec.axisY.dstLen, alignof(s32));
  spec.axisX.index = tables.take<s32>(spec.axisX.dstLen, alignof(s32));
}

bool queryAccepts(const ZubResizeSpec& spec, u32 id, ZubDataType type) {
  if (spec.id != id) return false;
  if (id == largeId) return true;
  // The table precision is compared, not the element type: an 8u query also accepts a plain record
  // made for 16u, as both use f32 tables.
  if (type == zubType64f) return spec.tableType == zubType64f;
  return spec.tableType == zubType32f || spec.tableType == zubType16s;
}

Rect clippedTile(const ZubResizeSpec& spec, Point offset, Size size) {
  // At offset 90 of 100 columns, a width of 20 becomes 10.
  return {offset.x, offset.y, std::min(size.width, spec.axisX.dstLen - offset.x),
          std::min(size.height, spec.axisY.dstLen - offset.y)};
}

}  // namespace zub::resize
