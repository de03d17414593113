// The specification record that every method of resizing writes and reads.
#pragma once

#include <string_view>

#include "core/arena.hpp"
#include "core/view.hpp"
#include "vector/scalar.hpp"
#include "zubip/resize.h"

/// One axis of a resize. Tables that a method does not build are null.
struct ZubResizeAxis {
  int32_t srcLen, dstLen;
  int32_t srcReduced, dstReduced;  ///< Both lengths over their greatest common divisor.
  /// For each destination position the source pixel k; a kernel of radius r covers k - r + 1 to
  /// k + r. Super-sampling has `taps` entries for each position of one period.
  int32_t* index;
  float* coef32f;
  double* coef64f;
  int16_t* coef16s;  ///< Q14.
  float* aux32f;     ///< Antialiasing at radius 1: the second weight of each pair.
  /// How many positions at either end have a kernel that leaves the source.
  int32_t lowCount, highCount;
  int32_t taps;  ///< Super-sampling only.
};

/// The header. It lies at the first multiple of 64 in the caller's block, and its tables follow.
struct ZubResizeSpec {
  uint32_t id;
  ZubDataType tableType;  ///< 64f, 16s for the fast linear tables, and otherwise 32f.
  ZubInterpolation interpolation;
  int32_t radiusX, radiusY;
  uint32_t antialiasing;
  ZubBorderSize borderSize;
  ZubResizeAxis axisY, axisX;
  ZubHint hint;
  ZubRoiSizeL srcSize, dstSize;

  // What zubiResizeSetMode needs to build the record again.
  ZubDataType dataType;
  float cubicB, cubicC;
  uint8_t* initBuffer;
  int32_t lobes;

  // Shifted super-sampling.
  uint32_t smoothEdge;
  double shiftX, shiftY;
};

static_assert(sizeof(ZubResizeSpec) <= 272, "the queried sizes leave no more room");

namespace zub::resize {

/// The identifiers of records from the 32-bit and from the `_L` forms, which do not mix.
inline constexpr u32 plainId = 0x4B617389, largeId = 0x4B61738C;

consteval u32 idOfExport(std::string_view name) { return name.ends_with("_L") ? largeId : plainId; }

inline constexpr Index headerAlignment = 64;

inline const ZubResizeSpec& headerOf(const void* block) {
  return *reinterpret_cast<const ZubResizeSpec*>(
      alignUp(static_cast<const u8*>(block), headerAlignment));
}

/// The weights of one precision.
template <class Weight, class Axis>
auto& weightTable(Axis& axis) {
  if constexpr (isOneOf<Weight, f32>)
    return axis.coef32f;
  else if constexpr (isOneOf<Weight, f64>)
    return axis.coef64f;
  else
    return axis.coef16s;
}

/// What an Init, or the query of its sizes, is asked for.
struct Request {
  u32 id;
  Size src, dst;
  ZubInterpolation method;
  ZubDataType dataType;
  bool antialiasing = false;
};

/// The first check of sizes everywhere: a zero wins over a negative length.
ZubResult checkLengths(Size src, Size dst);

/// Whether an `_L` form was given a length beyond 2^25 - 1.
bool isTooBig(const Request& request);

constexpr bool isSmallerThan(Size size, Size least) {
  return size.width < least.width || size.height < least.height;
}

/// A record under construction, and the rest of its block.
struct NewRecord {
  ZubResizeSpec& spec;
  Arena tables;

  /// Sets the radii, and the border size that follows from them.
  void setRadii(int radiusX, int radiusY);

  /// One index for each destination row, then one for each column.
  void takeIndexTables();
};

/// Clears the header and fills in what follows from the request. The hint is "accurate".
NewRecord beginRecord(void* block, const Request& request);

/// Maps the centre of each destination pixel into the source. Fills the index table and the edge
/// counts, and calls keepFraction(position, fraction) with the rest of each coordinate.
template <class KeepFraction>
void owniResizeAxisIndexFrac(ZubResizeAxis& axis, int radius, KeepFraction keepFraction) {
  const f64 scale = f64(axis.srcReduced) / axis.dstReduced;
  axis.lowCount = axis.highCount = 0;
  for (Index i = 0; i < axis.dstLen; ++i) {
    const f64 coordinate = (f64(i) + 0.5) * scale - 0.5;
    const f64 whole = ownFloor_64f(coordinate);
    axis.index[i] = s32(whole);
    axis.lowCount += axis.index[i] < radius - 1;
    axis.highCount += axis.index[i] >= axis.srcLen - radius;
    keepFraction(i, coordinate - whole);
  }
}

/// The same, with the fractions stored in a table at any address.
template <class Real>
void owniResizeAxisIndexFrac(ZubResizeAxis& axis, int radius, Real* fractions) {
  owniResizeAxisIndexFrac(
      axis, radius, [=](Index i, f64 fraction) { storeElement(fractions + i, Real(fraction)); });
}

/// Whether a query of the given form accepts a record. Only the 32-bit forms look at the precision.
bool queryAccepts(const ZubResizeSpec& spec, u32 id, ZubDataType type);

inline bool liesInDestination(const ZubResizeSpec& spec, Point point) {
  return point.x >= 0 && point.y >= 0 && point.x < spec.axisX.dstLen && point.y < spec.axisY.dstLen;
}

/// The part of a tile that lies in the destination, given that its first pixel does.
Rect clippedTile(const ZubResizeSpec& spec, Point offset, Size size);

/// The status of a call that succeeded. The warning depends on the tile's size, not on its offset.
inline ZubResult tileStatus(const ZubResizeSpec& spec, Size size) {
  const bool exceeds = size.width > spec.axisX.dstLen || size.height > spec.axisY.dstLen;
  return exceeds ? zubWarnSizeAdjusted : zubOk;
}

/// The size of the block for a request that its query accepts.
CheckedSize recordBytes(const Request& request);

/// The size of the work buffer for a tile.
CheckedSize owniResizeGetBufferSize(const ZubResizeSpec& spec, Size tile, int channels);

/// The source pixel that a call's source pointer stands for.
Point owniResizeGetSrcOffset(const ZubResizeSpec& spec, Point dstOffset);

}  // namespace zub::resize
