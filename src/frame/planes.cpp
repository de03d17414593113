// Copies between interleaved pixels and one plane for each channel.
#include <array>

#include "core/checks.hpp"
#include "core/planes.hpp"
#include "core/rows.hpp"
#include "core/simd.hpp"
#include "zubip/copy.h"

namespace zub {
namespace {

/// Planes as an operand of forEachRow().
template <class T, int count>
struct PlaneRows {
  Planes<T, count> planes;

  // All planes share one step and hold one value for each pixel, so one comparison answers for all
  // of them. A width of 640 with 16-bit values is gapless at a step of 1280.
  bool isGapless(Index width) const { return planes.step == width * bytesOf<T>; }

  // Gives the row function one pointer for each plane, all at row y.
  auto row(Index y) const {
    // The pointer type is taken from the view, so planes of const elements give const pointers, as
    // joinRow() expects, and the others give the writable ones of splitRow().
    std::array<decltype(asBits(planes[0]).data), count> rows;
    for (int c = 0; c < count; ++c) rows[c] = asBits(planes[c]).row(y);
    return rows;
  }
};

// Takes as many pixels at a time as a vector has lanes, so that each plane receives one vector.
template <class T, int channels>
void splitRow(Index width, const T* src, std::array<T*, channels> dst) {
  forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
    // Counts are in values here and in pixels at the stores. A rest of five pixels with three
    // channels loads 15 values and stores 5 to each plane.
    const auto planes = deinterleave(loadVecs<channels>(src + x * channels, count * channels));
    unrolled<channels>([&](int c) { store(dst[c] + x, planes[c], count); });
  });
}

// The inverse of splitRow(): one vector from each plane becomes `channels` vectors of whole
// pixels.
template <class T, int channels>
void joinRow(Index width, std::array<const T*, channels> src, T* dst) {
  forEachGroup<lanesOf<T>>(width, [&](Index x, auto count) {
    Vecs<T, channels> planes;
    unrolled<channels>([&](int c) { planes[c] = load(src[c] + x, count); });
    store(dst + x * channels, interleave(planes), count * channels);
  });
}

template <class T, int channels>
ZubResult split(Source<T> src, Planes<T, channels> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The operands stand in the order of the row function's parameters after the width. Values move
  // as Bits<T>, so floats are copied bit for bit.
  forEachRow(roi, splitRow<Bits<T>, channels>, Pixels{asBits(src), channels},
             PlaneRows<T, channels>{dst});
  return zubOk;
}

template <class T, int channels>
ZubResult join(Planes<const T, channels> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // Here the planes are the source, so they come first, as in joinRow()'s parameters.
  forEachRow(roi, joinRow<Bits<T>, channels>, PlaneRows<const T, channels>{src},
             Pixels{asBits(dst), channels});
  return zubOk;
}

}  // namespace
}  // namespace zub

using namespace zub;

// pDst is a table of `channels` plane pointers, and dstStep holds for each of those planes.
#define ZUB_SPLIT(name, T, channels)                                                  \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* const pDst[], int dstStep, \
                            ZubRoiSize roiSize) {                                     \
    return split<T, channels>({pSrc, srcStep}, {pDst, dstStep}, roiSize);             \
  }

#define ZUB_JOIN(name, T, channels)                                                   \
  extern "C" ZubResult name(const T* const pSrc[], int srcStep, T* pDst, int dstStep, \
                            ZubRoiSize roiSize) {                                     \
    return join<T, channels>({pSrc, srcStep}, {pDst, dstStep}, roiSize);              \
  }

ZUB_SPLIT(zubiCopy_8u_C3P3R, u8, 3)
ZUB_SPLIT(zubiCopy_8u_C4P4R, u8, 4)
ZUB_SPLIT(zubiCopy_16u_C3P3R, u16, 3)
ZUB_SPLIT(zubiCopy_16u_C4P4R, u16, 4)
ZUB_SPLIT(zubiCopy_16s_C3P3R, s16, 3)
ZUB_SPLIT(zubiCopy_16s_C4P4R, s16, 4)
ZUB_SPLIT(zubiCopy_32s_C3P3R, s32, 3)
ZUB_SPLIT(zubiCopy_32s_C4P4R, s32, 4)
ZUB_SPLIT(zubiCopy_32f_C3P3R, f32, 3)
ZUB_SPLIT(zubiCopy_32f_C4P4R, f32, 4)
ZUB_JOIN(zubiCopy_8u_P3C3R, u8, 3)
ZUB_JOIN(zubiCopy_8u_P4C4R, u8, 4)
ZUB_JOIN(zubiCopy_16u_P3C3R, u16, 3)
ZUB_JOIN(zubiCopy_16u_P4C4R, u16, 4)
ZUB_JOIN(zubiCopy_16s_P3C3R, s16, 3)
ZUB_JOIN(zubiCopy_16s_P4C4R, s16, 4)
ZUB_JOIN(zubiCopy_32s_P3C3R, s32, 3)
ZUB_JOIN(zubiCopy_32s_P4C4R, s32, 4)
ZUB_JOIN(zubiCopy_32f_P3C3R, f32, 3)
ZUB_JOIN(zubiCopy_32f_P4C4R, f32, 4)
