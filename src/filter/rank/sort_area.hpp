// The scratch that sorting and selecting `count` elements of a type needs.
#pragma once

#include "core/checked_size.hpp"
#include "core/checks.hpp"

namespace zub::rank {

/// The bytes of the elements and of the counters of a radix pass. Types are taken by their
/// codes; the float median asks only for 32f (code 13).
inline ZubResult ownsSortGetBufferSize(int count, int dataType, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (count < 1) return zubErrSize;
  CheckedSize bytes;
  switch (dataType) {
    case 1: bytes = CheckedSize(count) + 1024; break;
    case 5:
    case 7: bytes = CheckedSize(count) * 2 + 2048; break;
    case 9:
    case 11:
    case 13: bytes = CheckedSize(count) * 4 + 20480; break;
    case 15:
    case 17: bytes = CheckedSize(count) * 8 + 81920; break;
    case 19: bytes = CheckedSize(count) * 8 + 40960; break;
    default: *size = 0; return zubErrDataType;
  }
  return reportSize(bytes, size);
}

}  // namespace zub::rank
