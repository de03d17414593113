// Convolution of two images and template matching, which take work buffers.
#include <zubip.h>

#include <algorithm>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Joins one method value with one shape value. The draw is not checked here; the buffer query that
// follows decides whether the combination goes any further.
int algorithm(Input& in) {
  int a = in.pick<int>({zubAlgAuto, zubAlgDirect, zubAlgFft, 3}) |
          in.pick<int>({zubAlgShapeFull, zubAlgShapeValid, zubAlgShapeSame, 0x30000});
  return a;
}

/// The output of `a` (w1 by h1) against `b` (w2 by h2) in the shape of `alg`; nothing for sizes
/// that are refused anyway, and a negative width for sizes too large to allocate.
ZubRoiSize shaped(int alg, ZubRoiSize a, ZubRoiSize b) {
  if (a.width < 1 || a.height < 1 || b.width < 1 || b.height < 1) return {0, 0};
  // Tested before any sum or difference is formed, so the arithmetic below works on bounded sides
  // only.
  if (a.width > largestSide || a.height > largestSide || b.width > largestSide ||
      b.height > largestSide)
    return {-1, 0};
  // For sides of 80 and 40, valid gives 41, same gives 80 and the default, full, gives 119. The
  // absolute difference lets either image be the larger one.
  switch (alg & zubAlgShapeMask) {
    case zubAlgShapeValid:
      return {std::abs(a.width - b.width) + 1, std::abs(a.height - b.height) + 1};
    case zubAlgShapeSame: return a;
    default: return {a.width + b.width - 1, a.height + b.height - 1};
  }
}

// Draws sizes, layout and algorithm, then lets the buffer query judge them before images are made
// and the convolution is called.
void convolve(Input& in) {
  ZubRoiSize a{in.length(80), in.length(80)}, b{in.length(40), in.length(40)};
  // The first image is drawn from the wider range; the swap also lets the second be the larger.
  if (in.flag()) std::swap(a, b);
  bool is8u = in.flag();
  int layout = in.integer(0, 2);
  // Layouts 0, 1 and 2 become 1, 3 and 4 channels and later index the function tables.
  int channels = layout == 0 ? 1 : layout + 2;
  // The bits of zubAlgShapeSame are cleared before the query, and shaped() gets the same alg, so
  // the target's size follows the shape that the call is given.
  int alg = algorithm(in) & ~zubAlgShapeSame;
  int bufferSize = 0;
  if (zubiConvGetBufferSize(a, b, is8u ? zubType8u : zubType32f, channels, alg, &bufferSize) !=
          zubOk ||
      !allocatable(bufferSize))
    return;
  ZubRoiSize out = shaped(alg, a, b);
  if (out.width < 0) return;
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image first, second, target;
  if (!image(in, first, a.width, a.height, channels * element, element, pixels) ||
      !image(in, second, b.width, b.height, channels * element, element, pixels) ||
      !image(in, target, out.width, out.height, channels * element, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  // Only the 8u functions take a divisor, but it is drawn for both types. Zero and a negative
  // value are among the choices.
  int divisor = in.pick({1, 2, 255, 0, -1, 1 << 30});
  trace("divisor %d, ", divisor);
  trace(
      "convolve %s C%d: %dx%d step %d with %dx%d step %d into %dx%d step %d, algorithm 0x%x, "
      "buffer %d\n",
      is8u ? "8u" : "32f", channels, a.width, a.height, first.step, b.width, b.height, second.step,
      out.width, out.height, target.step, alg, bufferSize);
  using C8 = ZubResult (*)(const uint8_t*, int, ZubRoiSize, const uint8_t*, int, ZubRoiSize,
                           uint8_t*, int, int, ZubAlgType, uint8_t*);
  using C32 = ZubResult (*)(const float*, int, ZubRoiSize, const float*, int, ZubRoiSize, float*,
                            int, ZubAlgType, uint8_t*);
  static constexpr C8 u8[] = {zubiConv_8u_C1R, zubiConv_8u_C3R, zubiConv_8u_C4R};
  static constexpr C32 f32[] = {zubiConv_32f_C1R, zubiConv_32f_C3R, zubiConv_32f_C4R};
  if (is8u)
    u8[layout](first.at<uint8_t>(), first.step, a, second.at<uint8_t>(), second.step, b,
               target.at<uint8_t>(), target.step, divisor, alg, buffer.data());
  else
    f32[layout](first.at<float>(), first.step, a, second.at<float>(), second.step, b,
                target.at<float>(), target.step, alg, buffer.data());
}

// Runs one of three measures on one-channel images. which and kind together select the buffer
// query, the element sizes and finally the function, so a change to one selection must be carried
// through all of them.
void match(Input& in) {
  ZubRoiSize src{in.length(100), in.length(100)}, tpl{in.length(40), in.length(40)};
  int which = in.integer(0, 2);  // cross-correlation, squared distance, absolute differences
  int kind = in.integer(0, 2);   // 32f, 8u32f (8u32s for differences), 8u with a scale factor
  // Differences have no counterpart of kind 1 here: their single 8u form writes 32s with a scale
  // factor and is reached as kind 2.
  if (which == 2 && kind == 1) kind = 2;
  int alg =
      algorithm(in) | in.pick<int>({zubAlgNormNone, zubAlgNorm, zubAlgNormCoefficient, 0x300});
  int bufferSize = 0;
  ZubResult status =
      which == 0 ? zubiCrossCorrNormGetBufferSize(src, tpl, alg, &bufferSize)
      : which == 1
          ? zubiSqrDistanceNormGetBufferSize(src, tpl, alg, &bufferSize)
          : zubiSADGetBufferSize(src, tpl, kind == 0 ? zubType32f : zubType8u, 1, alg, &bufferSize);
  if (status != zubOk || !allocatable(bufferSize)) return;
  ZubRoiSize out = shaped(alg, src, tpl);
  if (out.width < 0) return;
  int element = kind == 0 ? 4 : 1;
  // One byte only for the two measures with scaled 8u output. Absolute differences of kind 2 write
  // int32_t, so they need four bytes like the float results.
  int outElement = kind == 2 && which != 2 ? 1 : 4;
  Pixels pixels = kind == 0 ? Pixels::floats : Pixels::bytes;
  Image source, pattern, target;
  if (!image(in, source, src.width, src.height, element, element, pixels) ||
      !image(in, pattern, tpl.width, tpl.height, element, element, pixels) ||
      !image(in, target, out.width, out.height, outElement, outElement, Pixels::floats))
    return;
  Block buffer = block(in, bufferSize);
  int scale = in.integer(-40, 40);
  uint8_t* buf = buffer.data();
  // Both typed views are taken of the same memory; each branch below uses the pair that matches
  // its kind.
  const float* s32 = source.at<float>();
  const float* t32 = pattern.at<float>();
  const uint8_t* s8 = source.at<uint8_t>();
  const uint8_t* t8 = pattern.at<uint8_t>();
  int ss = source.step, ts = pattern.step, ds = target.step;
  // The scaled calls differ in order: zubiSAD_8u32s_C1RSfs takes alg before scale, the other two
  // take scale before alg. Both are integers, so a swap could compile unnoticed.
  if (which == 0 && kind == 0)
    zubiCrossCorrNorm_32f_C1R(s32, ss, src, t32, ts, tpl, target.at<float>(), ds, alg, buf);
  else if (which == 0 && kind == 1)
    zubiCrossCorrNorm_8u32f_C1R(s8, ss, src, t8, ts, tpl, target.at<float>(), ds, alg, buf);
  else if (which == 0)
    zubiCrossCorrNorm_8u_C1RSfs(s8, ss, src, t8, ts, tpl, target.at<uint8_t>(), ds, scale, alg,
                                buf);
  else if (which == 1 && kind == 0)
    zubiSqrDistanceNorm_32f_C1R(s32, ss, src, t32, ts, tpl, target.at<float>(), ds, alg, buf);
  else if (which == 1 && kind == 1)
    zubiSqrDistanceNorm_8u32f_C1R(s8, ss, src, t8, ts, tpl, target.at<float>(), ds, alg, buf);
  else if (which == 1)
    zubiSqrDistanceNorm_8u_C1RSfs(s8, ss, src, t8, ts, tpl, target.at<uint8_t>(), ds, scale, alg,
                                  buf);
  else if (kind == 0)
    zubiSAD_32f_C1R(s32, ss, src, t32, ts, tpl, target.at<float>(), ds, alg, buf);
  else
    zubiSAD_8u32s_C1RSfs(s8, ss, src, t8, ts, tpl, target.at<int32_t>(), ds, alg, scale, buf);
}

}  // namespace

// One flag from the input decides which of the two families the rest of the input drives.
void correlation(Input& in) {
  if (in.flag())
    convolve(in);
  else
    match(in);
}

}  // namespace zub::fuzz
