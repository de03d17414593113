// Zigzag order of an 8x8 block: the scan along the anti-diagonals, alternately up and down.
#include <array>

#include "core/checks.hpp"
#include "zubip/dct.h"

namespace zub::dct {
namespace {

using Order = std::array<u8, 64>;

/// The row-major index of the coefficient at each position of the scan.
constexpr Order scan = [] {
  Order order{};
  int k = 0;
  for (int diagonal = 0; diagonal < 15; ++diagonal) {
    const int first = diagonal < 8 ? 0 : diagonal - 7, last = diagonal < 8 ? diagonal : 7;
    for (int i = first; i <= last; ++i) {
      // Even diagonals run upward, from the bottom row to the top.
      const int row = diagonal % 2 == 0 ? diagonal - i : i;
      order[k++] = u8(8 * row + diagonal - row);
    }
  }
  return order;
}();

constexpr Order inverted(const Order& order) {
  Order inverse{};
  for (int k = 0; k < 64; ++k) inverse[order[k]] = u8(k);
  return inverse;
}

static_assert(scan[2] == 8 && scan[5] == 2 && scan[63] == 63);

ZubResult reorder(const s16* src, s16* dst, const Order& from) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  for (int k = 0; k < 64; ++k) dst[k] = src[from[k]];
  return zubOk;
}

}  // namespace
}  // namespace zub::dct

using namespace zub;
using namespace zub::dct;

extern "C" ZubResult zubiZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  return reorder(pSrc, pDst, scan);
}

extern "C" ZubResult zubiZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) {
  static constexpr Order natural = inverted(scan);
  return reorder(pSrc, pDst, natural);
}
