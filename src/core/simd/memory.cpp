#include "core/simd/memory.hpp"

// Both routines cover n bytes with two pieces of the same size, one from each end of the run, which
// may overlap. They are out of line because every loop's remainder uses them.

namespace zub {
namespace {

constexpr u8 none = 0x80;
constexpr u8 slidingIndices[3 * vectorBytes] = {
    none, none, none, none, none, none, none, none, none, none, none, none, none, none, none, none,
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,
    none, none, none, none, none, none, none, none, none, none, none, none, none, none, none, none};

/// Moves the bytes up by `distance`, or down if that is negative; zeros enter.
Vec<u8> moveBytes(Vec<u8> v, Index distance) {
  return _mm_shuffle_epi8(v, load(slidingIndices + vectorBytes - distance));
}

template <int piece>
Vec<u8> loadEnds(const u8* src, Index bytes) {
  return loadFirst<piece>(src) | moveBytes(loadFirst<piece>(src + bytes - piece), bytes - piece);
}

template <int piece>
void storeEnds(u8* dst, Vec<u8> v, Index bytes) {
  storeFirst<piece>(dst, v);
  storeFirst<piece>(dst + bytes - piece, moveBytes(v, piece - bytes));
}

}  // namespace

__m128i owniLoadPartial_8u(const void* src, Index bytes) {
  const auto* from = static_cast<const u8*>(src);
  if (bytes >= 16) return load(from);
  if (bytes >= 8) return loadEnds<8>(from, bytes);
  if (bytes >= 4) return loadEnds<4>(from, bytes);
  if (bytes >= 2) return loadEnds<2>(from, bytes);
  return bytes == 1 ? loadFirst<1>(from) : zeros<u8>();
}

void owniStorePartial_8u(void* dst, __m128i v, Index bytes) {
  auto* to = static_cast<u8*>(dst);
  if (bytes >= 16) return store(to, Vec<u8>(v));
  if (bytes >= 8) return storeEnds<8>(to, v, bytes);
  if (bytes >= 4) return storeEnds<4>(to, v, bytes);
  if (bytes >= 2) return storeEnds<2>(to, v, bytes);
  if (bytes == 1) storeFirst<1>(to, Vec<u8>(v));
}

}  // namespace zub
