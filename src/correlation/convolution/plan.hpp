// The plan of one convolution call: which operand is the image, the output, the route, the tiles
// and the parts of the caller's work buffer. The query and the entries share it, so that they
// always reach the same route and the same sizes.
#pragma once

#include "core/checked_size.hpp"
#include "core/view.hpp"

namespace zub::convolution {

enum class Route { fullDirect = 1, fullFrequency, validDirect, validLargeKernel, validFrequency };

/// The element type's crossover points between the routes.
struct Thresholds {
  Index fullOutput, validKernel, validOutput;
};

struct Plan {
  Size image, kernel, dst;
  bool swapped = false;
  Route route = Route::fullDirect;
  int orderX = 0, orderY = 0;
  Size tile, block;
  // Bytes of the buffer parts, laid out from the caller's address: the transform's three parts
  // and the route's own data part.
  Index specSize = 0, initSize = 0, workSize = 0, dataSize = 0;

  bool valid() const { return route >= Route::validDirect; }
  bool frequency() const { return route == Route::fullFrequency || route == Route::validFrequency; }
  Index bufferBytes() const { return specSize + initSize + workSize + dataSize; }
};

inline constexpr ZubAlgType shapeFull = 0, shapeValid = 0x10000;
inline constexpr Index spareBytes = 64;

inline int algorithmOf(ZubAlgType algType) { return algType & 0xFF; }
inline ZubAlgType shapeOf(ZubAlgType algType) { return algType & 0xFF0000; }

/// Swaps the operands, sizes the output, picks the route and sizes the buffer parts. The checks
/// of the caller's arguments come first; this answers zubErrSize for crossed valid operands, and
/// zubErrTooBig or a size query's status where the parts cannot be formed.
ZubResult makePlan(Size first, Size second, ZubDataType type, int channels, ZubAlgType algType,
                   Plan& plan);

}  // namespace zub::convolution
