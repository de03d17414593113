/*
 * Multiplies an image by a Bartlett or Hamming window, either separable or elliptical. The
 * caller's buffer holds two weight arrays, one across the columns and one down the rows, and a
 * Shape class supplies the weights. The separable form multiplies each row by its entry in the
 * vertical array and by the whole horizontal one. The elliptical form computes fresh weights for
 * each row of the upper half, in place of the horizontal array, and uses them for that row and its
 * mirror in the lower half.
 */
#include "zubip/window.h"

#include "core/arena.hpp"
#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "transform/spectrum/window_shapes.hpp"
#include "vector/move.hpp"

namespace zub::spectrum {
namespace {

// The shapes divide by length - 1, which is 0 for length 1, and a length of 2 has two ends but no
// middle.
constexpr int shortestWindow = 3;
constexpr int bufferAlignment = 64;

bool isTooSmall(Size roi) { return roi.width < shortestWindow || roi.height < shortestWindow; }

// The weights are f32 for every pixel type, so the type does not matter here. Each array is
// rounded up to whole vectors: with vectors of 16 bytes, a 10 by 7 image needs 64 + 48 + 32 = 144
// bytes.
CheckedSize bufferSize(Size roi) {
  const auto bytesFor = [](Index length) { return roundUp(length * bytesOf<f32>, vectorBytes); };
  return CheckedSize(bufferAlignment) + bytesFor(roi.width) + bytesFor(roi.height);
}

// The type is checked for support and has no effect on the size.
ZubResult getBufferSize(ZubDataType type, Size roi, int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isTooSmall(roi)) return zubErrSize;
  if (type != zubType8u && type != zubType16u && type != zubType32f) return zubErrDataType;
  return reportSize(bufferSize(roi), size);
}

/// Makes a whole window of its rising half, with `centre` in the middle of an odd length.
void completeWindow(f32* weights, Index length, f32 centre) {
  // For length 5, Bartlett's rising half is 0, 0.5; the centre goes to index 2 and the flip writes
  // 0.5, 0 from index 3. For an even length the flip starts right at length / 2, and `centre` is
  // unused.
  if (length % 2 == 1) weights[length / 2] = centre;
  ownsFlipImpl(weights, weights + (length + 1) / 2, length / 2);
}

// The arrays are taken from the arena one after the other, and these requests must stay within
// what bufferSize counts.
template <class Shape>
f32* buildWindow(Index length, Arena& arena, Index alignment) {
  // The rounding gives fillEllipseRow room for its whole vectors: at width 3 the half is one
  // weight, yet four are stored.
  f32* const weights = arena.take<f32>(roundUp(length, lanesOf<f32>), alignment);
  Shape::fillRisingHalf(weights, length);
  completeWindow(weights, length, 1);
  return weights;
}

/// dst[x] = (src[x] rowWeight) weights[x].
template <class T>
[[gnu::noinline]] void weighRow(const T* src, f32 rowWeight, const f32* weights, T* dst,
                                Index width) {
  // The elliptical form passes a row weight of 1, since its column weights already include the
  // vertical distance.
  const Vec<f32> factor = splat<f32>(rowWeight);
  const auto kernel = [=](Vec<T> pixels, auto columnWeights) {
    if constexpr (isFloat<T>) {
      return pixels * factor * columnWeights;
    } else {
      // Integer pixels widen to several float vectors, four for u8, and the weights arrive in as
      // many. The result is rounded once, after both factors, and then saturated to T: 200 with
      // weights 0.5 and 0.25 gives 25.
      constexpr int parts = lanesOf<T> / lanesOf<f32>;
      const Vecs<f32, parts> values = widen<f32>(pixels);
      Vecs<s32, parts> rounded;
      unrolled<parts>(
          [&](int i) { rounded[i] = roundToInt(values[i] * factor * columnWeights[i]); });
      return narrowSaturated<T>(rounded);
    }
  };
  mapRow(width, dst, kernel, src, weights);
}

/// The left half of the elliptical window in row y of the upper half.
template <class Shape>
void fillEllipseRow(Size roi, Index y, f32* weights) {
  const Shape shape(roi.width);
  // The vertical distance is scaled by a / b, which turns the ellipse into a circle measured in
  // columns. For width 8, height 4 and y = 1, a = 4, b = 2 and dy = 1, so inColumns is 4; at x = 2
  // the radius is sqrt(4 + 4), about 2.83, and Bartlett gives about 0.29.
  const f32 a = f32(roi.width) / 2, b = f32(roi.height) / 2, dy = b - f32(y);
  const Vec<f32> inColumns = splat<f32>(dy * dy * ((a / b) * (a / b)));
  const Vec<f32> normalised = splat<f32>(dy * dy * (1 / (b * b))),
                 perColumn = splat<f32>(1 / (a * a));
  // The lanes beyond the half land in the other half, which is written afterwards.
  for (Index x = 0; x < roi.width / 2; x += lanesOf<f32>) {
    const Vec<f32> dx = splat<f32>(a) - toFloat(splat<s32>(s32(x)) + vecOf<s32>(0, 1, 2, 3));
    // Points on or beyond the ellipse have their mask cleared, and the shape turns that into its
    // edge value: 0 for Bartlett, 0.08 for Hamming.
    const Vec<f32> isInside = less(dx * dx * perColumn + normalised, splat<f32>(1));
    store(weights + x, shape(sqrt(dx * dx + inColumns), isInside));
  }
}

enum class Form { separable, elliptical };

template <class Shape, Form form, class T>
ZubResult applyWindow(Source<T> src, Image<T> dst, Size roi, u8* buffer) {
  if (anyNull(src, dst, buffer)) return zubErrNullPtr;
  if (isTooSmall(roi)) return zubErrSize;
  // A step of zero or less is refused.
  if (anyStepBelow(1, src, dst)) return zubErrStep;

  Arena arena(buffer, bufferSize(roi));
  f32* const across = buildWindow<Shape>(roi.width, arena, bufferAlignment);
  const f32* const down = buildWindow<Shape>(roi.height, arena, vectorBytes);
  // Reads `across` at the time of the call, so its contents must be ready before each use. Each
  // row is weighed exactly once, which matters when src and dst are the same image.
  const auto weigh = [&](Index y, f32 rowWeight) {
    weighRow(src.row(y), rowWeight, across, dst.row(y), roi.width);
  };
  if constexpr (form == Form::separable) {
    for (Index y = 0; y < roi.height; ++y) weigh(y, down[y]);
  } else {
    // The middle row goes first, since the other rows put their weights in place of its window.
    if (roi.height % 2 == 1) weigh(roi.height / 2, 1);
    // Row y and its mirror are equally far from the centre and share one set of weights: for
    // height 5 the pairs are 0 with 4 and 1 with 3.
    for (Index y = 0; y < roi.height / 2; ++y) {
      fillEllipseRow<Shape>(roi, y, across);
      // With an odd width the middle column takes its weight from the vertical window.
      completeWindow(across, roi.width, down[y]);
      weigh(y, 1);
      weigh(roi.height - 1 - y, 1);
    }
  }
  return zubOk;
}

}  // namespace
}  // namespace zub::spectrum

using namespace zub;
using namespace zub::spectrum;

#define WINDOW_BUFFER_SIZE(name)                                                    \
  extern "C" ZubResult name(ZubDataType dataType, ZubRoiSize roiSize, int* pSize) { \
    return getBufferSize(dataType, roiSize, pSize);                                 \
  }

#define WINDOW(name, Shape, form, T)                                                              \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            u8* pBuffer) {                                                        \
    return applyWindow<Shape, Form::form, T>({pSrc, srcStep}, {pDst, dstStep}, roiSize, pBuffer); \
  }

// Passes the same view as source and destination, so the weighed pixels replace their originals.
#define WINDOW_IN_PLACE(name, Shape, form, T)                                              \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, ZubRoiSize roiSize, u8* pBuffer) { \
    return applyWindow<Shape, Form::form, T>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, \
                                             roiSize, pBuffer);                            \
  }

// The names with Sep select the separable form, the others the elliptical one. The size query is
// the same for all four families.
WINDOW_BUFFER_SIZE(zubiWinBartlettGetBufferSize)
WINDOW(zubiWinBartlett_8u_C1R, Bartlett, elliptical, u8)
WINDOW_IN_PLACE(zubiWinBartlett_8u_C1IR, Bartlett, elliptical, u8)
WINDOW(zubiWinBartlett_16u_C1R, Bartlett, elliptical, u16)
WINDOW_IN_PLACE(zubiWinBartlett_16u_C1IR, Bartlett, elliptical, u16)
WINDOW(zubiWinBartlett_32f_C1R, Bartlett, elliptical, f32)
WINDOW_IN_PLACE(zubiWinBartlett_32f_C1IR, Bartlett, elliptical, f32)

WINDOW_BUFFER_SIZE(zubiWinBartlettSepGetBufferSize)
WINDOW(zubiWinBartlettSep_8u_C1R, Bartlett, separable, u8)
WINDOW_IN_PLACE(zubiWinBartlettSep_8u_C1IR, Bartlett, separable, u8)
WINDOW(zubiWinBartlettSep_16u_C1R, Bartlett, separable, u16)
WINDOW_IN_PLACE(zubiWinBartlettSep_16u_C1IR, Bartlett, separable, u16)
WINDOW(zubiWinBartlettSep_32f_C1R, Bartlett, separable, f32)
WINDOW_IN_PLACE(zubiWinBartlettSep_32f_C1IR, Bartlett, separable, f32)

WINDOW_BUFFER_SIZE(zubiWinHammingGetBufferSize)
WINDOW(zubiWinHamming_8u_C1R, Hamming, elliptical, u8)
WINDOW_IN_PLACE(zubiWinHamming_8u_C1IR, Hamming, elliptical, u8)
WINDOW(zubiWinHamming_16u_C1R, Hamming, elliptical, u16)
WINDOW_IN_PLACE(zubiWinHamming_16u_C1IR, Hamming, elliptical, u16)
WINDOW(zubiWinHamming_32f_C1R, Hamming, elliptical, f32)
WINDOW_IN_PLACE(zubiWinHamming_32f_C1IR, Hamming, elliptical, f32)

WINDOW_BUFFER_SIZE(zubiWinHammingSepGetBufferSize)
WINDOW(zubiWinHammingSep_8u_C1R, Hamming, separable, u8)
WINDOW_IN_PLACE(zubiWinHammingSep_8u_C1IR, Hamming, separable, u8)
WINDOW(zubiWinHammingSep_16u_C1R, Hamming, separable, u16)
WINDOW_IN_PLACE(zubiWinHammingSep_16u_C1IR, Hamming, separable, u16)
WINDOW(zubiWinHammingSep_32f_C1R, Hamming, separable, f32)
WINDOW_IN_PLACE(zubiWinHammingSep_32f_C1IR, Hamming, separable, f32)
