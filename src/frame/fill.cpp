#include "frame/fill.hpp"

#include <cstring>

#include "core/arena.hpp"
#include "core/cache.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "zubip/set.h"

namespace zub {
namespace {

template <class T, class Layout>
ZubResult set(const T* values, Image<T> dst, Size roi) {
  if (anyNull(values, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  return fillPixels<Layout>(values, dst, roi);
}

template <class T, class Layout>
ZubResult setChannel(T value, Image<T> dst, Size roi) {
  if (anyNull(dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  const auto bits = std::bit_cast<Bits<T>>(value);
  fillChannels<1, Layout::channels>(&bits, asBits(dst), roi);
  return zubOk;
}

/// From this length on, a row is filled by the processor's string stores, which reach the rate of
/// a plain fill; their start-up costs more than vectors on shorter rows. Stores of single bytes
/// start slower than those of eight-byte words, which serve every pixel that repeats in one.
constexpr Index stringStoreBytes = 4096;

/// A string copy from a run's start to a whole number of pixels further on repeats the bytes that
/// it has already written, since it moves them one after another, forwards. The distance is a
/// whole number of cache lines, which the processor moves as such.
constexpr Index repeatDistance = 3 * cacheLineBytes;
static_assert(repeatDistance % patternBytes == 0);

ZUB_INLINE void storeWords(u8* dst, u64 word, Index count) {
  asm volatile("rep stosq" : "+D"(dst), "+c"(count) : "a"(word) : "memory");
}

ZUB_INLINE void copyForwards(const u8* src, u8* dst, Index count) {
  asm volatile("rep movsb" : "+S"(src), "+D"(dst), "+c"(count) : : "memory");
}

/// Fills a run with string stores where they are faster: of the eight-byte word when the pixel
/// repeats in one, else of the run's own first pixels. Returns whether it did.
bool fillByStrings(const u8* pattern, u8* dst, Index bytes) {
  if (bytes < stringStoreBytes) return false;
  if (std::memcmp(pattern, pattern + sizeof(u64), patternBytes - sizeof(u64)) == 0) {
    u64 word;
    std::memcpy(&word, pattern, sizeof word);
    storeWords(dst, word, bytes / sizeof word);
    copyElements(pattern, dst + bytes - bytes % sizeof word, bytes % sizeof word);
    return true;
  }
  const auto period = loadVecs<patternVectors>(pattern);
  for (Index at = 0; at < repeatDistance; at += patternBytes) store(dst + at, period);
  copyForwards(dst, dst + repeatDistance, bytes - repeatDistance);
  return true;
}

}  // namespace

void owniSetRow(const u8* pattern, u8* dst, Index bytes, bool stream) {
  if (bytes <= Pattern<u8>::length) return copyElements(pattern, dst, bytes);
  if (!stream && fillByStrings(pattern, dst, bytes)) return;

  // After one unaligned vector, go on from the first aligned address and from its place in the
  // pattern.
  store(dst, load(pattern));
  const Index head = bytesToAlignment(dst, vectorBytes);
  const auto period = loadVecs<patternVectors>(pattern + head);
  Index at = head;
  if (stream) {
    for (; at <= bytes - patternBytes; at += patternBytes) {
      unrolled<patternVectors>(
          [&](int i) { storeStreaming(dst + at + i * vectorBytes, period[i]); });
    }
  } else {
    for (; at <= bytes - patternBytes; at += patternBytes) store(dst + at, period);
  }
  copyElements(pattern + head, dst + at, bytes - at);
}

void owniSet2D(const u8* pattern, Image<u8> dst, Size size) {
  const bool stream = shouldStream(size);
  const auto fillRow = [&](Index bytes, u8* row) { owniSetRow(pattern, row, bytes, stream); };
  forEachRow(size, fillRow, Pixels{dst, 1});
  if (stream) storeFence();
}

}  // namespace zub

using namespace zub;

#define ZUB_SET(name, T, Layout)                                              \
  extern "C" ZubResult name(ZUB_VALUE(T, Layout) value, T* pDst, int dstStep, \
                            ZubRoiSize roiSize) {                             \
    return set<T, Layout>(valuesOf(value), {pDst, dstStep}, roiSize);         \
  }

#define ZUB_SET_CHANNEL(name, T, Layout)                                         \
  extern "C" ZubResult name(T value, T* pDst, int dstStep, ZubRoiSize roiSize) { \
    return setChannel<T, Layout>(value, {pDst, dstStep}, roiSize);               \
  }

ZUB_SET(zubiSet_8u_C1R, u8, C1)
ZUB_SET(zubiSet_8u_C3R, u8, C3)
ZUB_SET(zubiSet_8u_C4R, u8, C4)
ZUB_SET(zubiSet_8u_AC4R, u8, AC4)
ZUB_SET(zubiSet_16u_C1R, u16, C1)
ZUB_SET(zubiSet_16u_C3R, u16, C3)
ZUB_SET(zubiSet_16u_C4R, u16, C4)
ZUB_SET(zubiSet_16u_AC4R, u16, AC4)
ZUB_SET(zubiSet_16s_C1R, s16, C1)
ZUB_SET(zubiSet_16s_C3R, s16, C3)
ZUB_SET(zubiSet_16s_C4R, s16, C4)
ZUB_SET(zubiSet_16s_AC4R, s16, AC4)
ZUB_SET(zubiSet_32s_C1R, s32, C1)
ZUB_SET(zubiSet_32s_C3R, s32, C3)
ZUB_SET(zubiSet_32s_C4R, s32, C4)
ZUB_SET(zubiSet_32s_AC4R, s32, AC4)
ZUB_SET(zubiSet_32f_C1R, f32, C1)
ZUB_SET(zubiSet_32f_C3R, f32, C3)
ZUB_SET(zubiSet_32f_C4R, f32, C4)
ZUB_SET(zubiSet_32f_AC4R, f32, AC4)

ZUB_SET_CHANNEL(zubiSet_8u_C3CR, u8, C3)
ZUB_SET_CHANNEL(zubiSet_8u_C4CR, u8, C4)
ZUB_SET_CHANNEL(zubiSet_16u_C3CR, u16, C3)
ZUB_SET_CHANNEL(zubiSet_16u_C4CR, u16, C4)
ZUB_SET_CHANNEL(zubiSet_16s_C3CR, s16, C3)
ZUB_SET_CHANNEL(zubiSet_16s_C4CR, s16, C4)
ZUB_SET_CHANNEL(zubiSet_32s_C3CR, s32, C3)
ZUB_SET_CHANNEL(zubiSet_32s_C4CR, s32, C4)
ZUB_SET_CHANNEL(zubiSet_32f_C3CR, f32, C3)
ZUB_SET_CHANNEL(zubiSet_32f_C4CR, f32, C4)
