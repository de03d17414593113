// Bit images: one bit a pixel, from the least significant bit of each byte.
#include <cstring>

#include "core/checks.hpp"
#include "core/simd.hpp"
#include "zubip/threshold.h"

namespace zub::threshold {
namespace {

inline constexpr int bitsPerByte = 8;

/// Appends bits to a row from bit `first` of its first byte on. Whole bytes are written as they
/// fill; the first and the last byte keep their bits outside the run.
class BitWriter {
 public:
  BitWriter(u8* row, int first)
      : out_(row), pending_(row[0] & ((1u << first) - 1)), count_(first) {}

  /// The low `count` bits of `bits`, for up to 32.
  void append(u64 bits, int count) {
    pending_ |= (bits & ((u64{1} << count) - 1)) << count_;
    count_ += count;
    for (; count_ >= bitsPerByte; count_ -= bitsPerByte, pending_ >>= bitsPerByte) {
      *out_++ = u8(pending_);
    }
  }

  void finish() {
    if (count_ == 0) return;
    const u8 kept = u8(*out_ & ~((1u << count_) - 1));
    *out_ = u8(kept | pending_);
  }

 private:
  u8* out_;
  u64 pending_;
  int count_;
};

/// Bit i is set where element i of 16 is greater than the threshold, in its type's order.
template <class T>
ZUB_INLINE int greaterBits(const T* at, Vec<T> threshold) {
  constexpr int vectors = 16 / lanesOf<T>;
  Vec<T> masks[vectors];
  for (int i = 0; i < vectors; ++i) masks[i] = greater(load(at + i * lanesOf<T>), threshold);
  if constexpr (vectors == 1) {
    return laneBits(masks[0]);
  } else if constexpr (vectors == 2) {
    return laneBits(bitCast<u8>(Vec<s8>(_mm_packs_epi16(masks[0], masks[1]))));
  } else {
    const __m128i low = _mm_packs_epi32(bitCast<s32>(masks[0]), bitCast<s32>(masks[1]));
    const __m128i high = _mm_packs_epi32(bitCast<s32>(masks[2]), bitCast<s32>(masks[3]));
    return laneBits(Vec<u8>(_mm_packs_epi16(low, high)));
  }
}

template <class T>
ZubResult checkBitImages(Image<const void> a, Image<const void> b, Size roi, int offset) {
  if (anyNull(a.data, b.data)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (a.step < 1 || b.step < 1) return zubErrStep;
  return offset < 0 ? zubErrSize : zubOk;
}

template <class T>
ZubResult grayToBin(Source<T> src, Image<u8> dst, int offset, Size roi, T threshold) {
  if (const ZubResult error =
          checkBitImages<T>({src.data, src.step}, {dst.data, dst.step}, roi, offset)) {
    return error;
  }
  const Vec<T> t = splat<T>(threshold);
  for (Index y = 0; y < roi.height; ++y) {
    const T* in = src.row(y);
    BitWriter bits(dst.row(y), offset % bitsPerByte);
    Index x = 0;
    for (; x + 16 <= roi.width; x += 16) bits.append(u64(greaterBits(in + x, t)), 16);
    for (; x < roi.width; ++x) bits.append(loadElement(in + x) > threshold, 1);
    bits.finish();
  }
  return zubOk;
}

/// Reads `count` bits, up to 16, from bit `at` of a row, touching only the bytes that hold them.
u32 readBits(const u8* row, Index at, int count) {
  const Index first = at / bitsPerByte, last = (at + count - 1) / bitsPerByte;
  u32 bytes = 0;
  std::memcpy(&bytes, row + first, std::size_t(last - first + 1));
  return (bytes >> (at % bitsPerByte)) & ((1u << count) - 1);
}

template <class T>
ZubResult binToGray(Source<u8> src, int offset, Image<T> dst, Size roi, T value0, T value1) {
  if (const ZubResult error =
          checkBitImages<T>({src.data, src.step}, {dst.data, dst.step}, roi, offset)) {
    return error;
  }
  constexpr int lanes = lanesOf<T>;
  const Vec<T> zero = splat<T>(value0), one = splat<T>(value1);
  // Byte i of the spread holds the byte of pixel i; its mask picks the pixel's bit.
  const Vec<u8> spread = vecOf<u8>(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
  const Vec<u8> bitOfPixel = vecOf<u8>(1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128);
  const Index first = offset % bitsPerByte;
  for (Index y = 0; y < roi.height; ++y) {
    const u8* in = src.row(y);
    T* out = dst.row(y);
    Index x = 0;
    for (; x + 16 <= roi.width; x += 16) {
      const Vec<u8> bits = _mm_cvtsi32_si128(int(readBits(in, first + x, 16)));
      const Vec<u8> set = equal(shuffleBytes(bits, spread) & bitOfPixel, bitOfPixel);
      unrolled<16 / lanes>([&](auto i) {
        const Vec<u8> part = _mm_srli_si128(set.raw, i * lanes);
        const Vec<T> mask = bitCast<T>(extend<std::make_signed_t<Bits<T>>>(bitCast<s8>(part)));
        store(out + x + i * lanes, select(mask, one, zero));
      });
    }
    for (; x < roi.width; ++x) storeElement(out + x, readBits(in, first + x, 1) ? value1 : value0);
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::threshold

using namespace zub;
using namespace zub::threshold;

#define ZUB_GRAY_TO_BIN(name, T)                                                             \
  extern "C" ZubResult name(const T* pSrc, int srcStep, uint8_t* pDst, int dstStep,          \
                            int dstBitOffset, ZubRoiSize roiSize, T threshold) {             \
    return grayToBin<T>({pSrc, srcStep}, {pDst, dstStep}, dstBitOffset, roiSize, threshold); \
  }
#define ZUB_BIN_TO_GRAY(name, T)                                                                  \
  extern "C" ZubResult name(const uint8_t* pSrc, int srcStep, int srcBitOffset, T* pDst,          \
                            int dstStep, ZubRoiSize roiSize, T value0, T value1) {                \
    return binToGray<T>({pSrc, srcStep}, srcBitOffset, {pDst, dstStep}, roiSize, value0, value1); \
  }

ZUB_GRAY_TO_BIN(zubiGrayToBin_8u1u_C1R, u8)
ZUB_GRAY_TO_BIN(zubiGrayToBin_16u1u_C1R, u16)
ZUB_GRAY_TO_BIN(zubiGrayToBin_16s1u_C1R, s16)
ZUB_GRAY_TO_BIN(zubiGrayToBin_32f1u_C1R, f32)
ZUB_BIN_TO_GRAY(zubiBinToGray_1u8u_C1R, u8)
ZUB_BIN_TO_GRAY(zubiBinToGray_1u16s_C1R, s16)
ZUB_BIN_TO_GRAY(zubiBinToGray_1u32f_C1R, f32)

/// The same function: the values are written as plain 16-bit patterns.
extern "C" ZubResult zubiBinToGray_1u16u_C1R(const uint8_t* pSrc, int srcStep, int srcBitOffset,
                                             uint16_t* pDst, int dstStep, ZubRoiSize roiSize,
                                             uint16_t value0, uint16_t value1) {
  return binToGray<s16>({pSrc, srcStep}, srcBitOffset, {reinterpret_cast<s16*>(pDst), dstStep},
                        roiSize, s16(value0), s16(value1));
}
