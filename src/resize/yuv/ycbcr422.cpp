// The work buffer of the 4:2:2 resize that takes its source rectangle and method on every call.
#include <cstdint>

#include "core/element.hpp"
#include "zubip/resize_yuv.h"

namespace zub::yuv {
namespace {

/// Nearest, linear, the two cubics and Lanczos: the codes set in this mask, none above 16.
constexpr uint32_t acceptedMethods = 0x10056;

bool isAccepted(ZubInterpolation interpolation) {
  const auto code = uint32_t(interpolation);
  return code <= 16 && ((acceptedMethods >> code) & 1) != 0;
}

constexpr Index align16(Index n) { return (n + 15) & ~Index(15); }
constexpr Index roundDown(Index n, Index multiple) { return n / multiple * multiple; }

/// The buffer of every method for a destination of pairs P, columns E = 2P and rows H: the three
/// index tables, then the fractions of the interpolating methods and their float rows and
/// weights, each term with the slack that aligns its arrays.
Index bufferSize(ZubRoiSize dstSize, ZubInterpolation interpolation) {
  const Index pairs = dstSize.width >> 1, columns = 2 * pairs, rows = dstSize.height;
  const Index tables = (4 * rows + 60) / 64 * 64 + 4 * align16(pairs) + 4 * align16(columns);
  switch (interpolation) {
    case zubInterpNearest: return tables + 64;
    case zubInterpLinear:
      return 2 * tables + roundDown(8 * columns + 252, 128) + roundDown(8 * columns + 248, 256) +
             64;
    case zubInterpLanczos:
      return 2 * tables + 3 * roundDown(12 * columns + 380, 128) + roundDown(24 * rows + 764, 128) +
             2 * roundDown(24 * columns + 764, 128) + 64;
    default:  // the two cubics
      return 2 * tables + 3 * roundDown(8 * columns + 252, 128) + roundDown(16 * rows + 508, 128) +
             2 * roundDown(16 * columns + 508, 128) + 64;
  }
}

}  // namespace
}  // namespace zub::yuv

using namespace zub;
using namespace zub::yuv;

extern "C" ZubResult zubiResizeYCbCr422GetBufSize(ZubRoiRect srcRoi, ZubRoiSize dstSize,
                                                  ZubInterpolation interpolation, int* pBufSize) {
  if (srcRoi.width < 2 || dstSize.width < 2 || srcRoi.height < 1 || dstSize.height < 1)
    return zubErrSize;
  if (!isAccepted(interpolation)) return zubErrInterpolation;
  if (!pBufSize) return zubErrNullPtr;
  // Sizes reach 2^39 at the largest destinations; one that an int cannot hold is refused.
  const Index size = bufferSize(dstSize, interpolation);
  if (size > INT32_MAX) return zubErrTooBig;
  *pBufSize = int(size);
  const bool odd = (srcRoi.x & 1) || (srcRoi.width & 1) || (dstSize.width & 1);
  return odd ? zubWarnOddSize : zubOk;
}
