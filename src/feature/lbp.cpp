// Local binary patterns: one bit for each sample around a pixel that is not below the pixel.
#include <array>

#include "core/checks.hpp"
#include "core/simd.hpp"
#include "feature/replicated.hpp"
#include "zubip/feature.h"

namespace zub::lbp {
namespace {

constexpr int largestRadius = 2;

/// The samples around a pixel, clockwise; the last lies straight to the left.
template <int count>
struct Ring {
  int radius;
  Point samples[count];
};

// clang-format off
constexpr Ring<8> ring3x3 = {
    1, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
constexpr Ring<8> sparseRing5x5 = {
    2, {{-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}}};
constexpr Ring<16> fullRing5x5 = {
    2, {{-2, -1}, {-1, -1}, {-1, -2}, {0, -2}, { 1, -2}, { 1, -1}, { 2, -1}, { 2, 0},
        { 2,  1}, { 1,  1}, { 1,  2}, {0,  2}, {-1,  2}, {-1,  1}, {-2,  1}, {-2, 0}}};
// clang-format on

/// The samples in the order of the bits that they set.
template <int count>
std::array<Point, count> byBit(const Ring<count>& ring, int mode) {
  const int start = mode & zubLBPFromLeft ? count - 1 : 0;
  const int direction = mode & zubLBPClockwise ? 1 : -1;
  std::array<Point, count> samples;
  for (int bit = 0; bit < count; ++bit) {
    samples[bit] = ring.samples[(start + direction * bit + count) % count];
  }
  return samples;
}

/// A mask byte for each of 16 pixels.
template <class T, int vectors>
ZUB_INLINE Vec<u8> notBelow(Vecs<T, vectors> samples, Vecs<T, vectors> centres) {
  using Mask = std::make_signed_t<Bits<T>>;
  Vecs<Mask, vectors> masks;
  unrolled<vectors>(
      [&](int i) { masks[i] = bitCast<Mask>(greaterOrEqual(samples[i], centres[i])); });
  return bitCast<u8>(narrowSaturated<s8>(masks));
}

template <class T, class Code>
void codeRun(Index width, const T* centre, std::array<const T*, bitsOf<Code>> samples, Code* dst) {
  forEachGroup<vectorBytes>(width, [&](Index x, auto count) {
    const auto centres = loadVecs<sizeof(T)>(centre + x, count);
    Vecs<u8, sizeof(Code)> bytes = {};
    unrolled<bitsOf<Code>>([&](int bit) {
      // Averaging with a mask shifts the byte right and brings the mask's bit in at the top.
      const Vec<u8> mask = notBelow(loadVecs<sizeof(T)>(samples[bit] + x, count), centres);
      bytes[bit / 8] = averageUp(bytes[bit / 8], mask);
    });
    store(reinterpret_cast<u8*>(dst + x), interleave(bytes), count * bytesOf<Code>);
  });
}

template <class T, class Code>
ZubResult owniLBPImageMode(Source<T> src, Image<Code> dst, Size roi, const Ring<bitsOf<Code>>& ring,
                           int mode, ZubBorderType border) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;

  const Replicated<T> source{src, roi, border};
  const auto offsets = byBit(ring, mode);
  const int radius = ring.radius;
  T scratch[2 * largestRadius + 1][2 * vectorBytes + 2 * largestRadius];
  for (Index y = 0; y < roi.height; ++y) {
    for (Index x = 0, width; x < roi.width; x += width) {
      // One vector at the left edge, whole vectors that are read in place, and the rest.
      const Index inner = (roi.width - radius - x) / vectorBytes * vectorBytes;
      width = inner < 1 ? roi.width - x : x == 0 ? vectorBytes : inner;
      const T* rows[2 * largestRadius + 1];
      for (int i = 0; i <= 2 * radius; ++i) {
        rows[i] = source.run(x - radius, y - radius + i, width + 2 * radius, scratch[i]) + radius;
      }
      std::array<const T*, bitsOf<Code>> samples;
      unrolled<bitsOf<Code>>(
          [&](int bit) { samples[bit] = rows[radius + offsets[bit].y] + offsets[bit].x; });
      codeRun(width, rows[radius], samples, dst.row(y) + x);
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::lbp

using namespace zub;

#define ZUB_LBP(name, T, Code, ring)                                                            \
  extern "C" ZubResult name(const T* pSrc, int srcStep, Code* pDst, int dstStep,                \
                            ZubRoiSize roiSize, int mode, ZubBorderType border) {               \
    return lbp::owniLBPImageMode<T, Code>({pSrc, srcStep}, {pDst, dstStep}, roiSize, lbp::ring, \
                                          mode, border);                                        \
  }

ZUB_LBP(zubiLBPImageMode3x3_8u_C1R, u8, u8, ring3x3)
ZUB_LBP(zubiLBPImageMode3x3_32f8u_C1R, f32, u8, ring3x3)
ZUB_LBP(zubiLBPImageMode5x5_8u_C1R, u8, u8, sparseRing5x5)
ZUB_LBP(zubiLBPImageMode5x5_32f8u_C1R, f32, u8, sparseRing5x5)
ZUB_LBP(zubiLBPImageMode5x5_8u16u_C1R, u8, u16, fullRing5x5)
ZUB_LBP(zubiLBPImageMode5x5_32f16u_C1R, f32, u16, fullRing5x5)
