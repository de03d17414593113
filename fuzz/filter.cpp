// Filters with a record or a work buffer: the general linear filter, box filters and window sums,
// the filters with built-in kernels, rank filters, bilateral, Wiener and iterative-least-squares
// filters, adaptive thresholds and deconvolution.
#include <zubip.h>

#include <vector>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

/// The margins that the flagged sides of `border` need under a window that reaches `left`,
/// `top`, `right` and `bottom` pixels beyond the result's pixel.
Margins reach(int32_t border, int left, int top, int right, int bottom) {
  // A side gets a margin only if its flag is set in border and the window reaches beyond the pixel
  // there. A reach of zero or less gives 0, so no margin is negative.
  auto side = [&](int flag, int n) { return (border & flag) && n > 0 ? n : 0; };
  return {side(zubBorderInMemLeft, left), side(zubBorderInMemTop, top),
          side(zubBorderInMemRight, right), side(zubBorderInMemBottom, bottom)};
}

/// The margins of a centred window of `w` by `h`, which reaches further right and down if even.
Margins centred(int32_t border, int w, int h) {
  // A width of 5 reaches 2 pixels to each side; a width of 4 reaches 1 to the left and 2 to the
  // right. Together with the pixel itself that is the whole width again.
  return reach(border, (w - 1) / 2, (h - 1) / 2, w / 2, h / 2);
}

}  // namespace

// Follows the order that the record needs: query both sizes, build the record from the taps,
// optionally change its mode, then filter with a work buffer. Type and channel count must be the
// same in the query, in Init and in the function chosen at the end.
void generalFilter(Input& in) {
  ZubRoiSize kernel{in.length(24), in.length(24)}, roi{in.length(), in.length()};
  // The kind of the taps limits the rest: 64f taps go with 64f pixels in one channel, while 16s
  // and 32f taps combine with three pixel types and three channel counts.
  int kind = in.integer(0, 2);  // 16s taps, 32f taps, 64f taps
  int type = kind == 2 ? zubType64f : in.pick<int>({zubType8u, zubType32f, zubType16s});
  int channels = kind == 2 ? 1 : in.pick({1, 3, 4});
  int kernelType = kind == 0 ? zubType16s : kind == 1 ? zubType32f : zubType64f;
  int specSize = 0, bufferSize = 0;
  // A refusal ends the run, and so does a size that allocatable() turns down, before any block of
  // that size is asked for.
  if (zubiFilterBorderGetSize(kernel, roi, type, kernelType, channels, &specSize, &bufferSize) !=
          zubOk ||
      !allocatable(specSize) || !allocatable(bufferSize))
    return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubFilterBorderSpec*>(spec.data());
  // Widened before the multiplication so that the product is not formed in int. The limit of 576
  // taps bounds both the three vectors and the input that the loop reads.
  int64_t taps = int64_t{kernel.width} * kernel.height;
  if (taps > 24 * 24) return;
  std::vector<int16_t> taps16(taps);
  std::vector<float> taps32(taps);
  std::vector<double> taps64(taps);
  // All three vectors are filled whatever the kind, so this loop does not depend on it. taps32 is
  // the narrowed copy of taps64, while the 16s taps are drawn separately over their full range.
  for (int64_t i = 0; i < taps; ++i) {
    taps16[i] = static_cast<int16_t>(in.integer(-32768, 32767));
    taps64[i] = in.flag() ? in.integer(-4, 4) : in.real();
    taps32[i] = static_cast<float>(taps64[i]);
  }
  int roundMode = in.pick({0, 1, 2, 16, 17, 18, 3});
  // Only the 16s form takes a divisor, because integer taps cannot hold fractions by themselves.
  // It is drawn inside this branch, so the other kinds leave that input for later draws.
  ZubResult status =
      kind == 0 ? zubiFilterBorderInit_16s(taps16.data(), kernel, in.pick({1, 9, -3, 0, 1 << 20}),
                                           type, channels, roundMode, record)
      : kind == 1
          ? zubiFilterBorderInit_32f(taps32.data(), kernel, type, channels, roundMode, record)
          : zubiFilterBorderInit_64f(taps64.data(), kernel, type, channels, roundMode, record);
  // Errors are negative and warnings positive, so a record built with a warning is still used.
  if (status < 0) return;
  // Comes after Init because it changes a record that is already built. Its status is not looked
  // at, and the filter runs with the record as the call leaves it.
  if (in.flag()) zubiFilterBorderSetMode(in.pick({0, 1, 2}), in.integer(-300, 300), record);
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  int element = type == zubType8u ? 1 : type == zubType16s ? 2 : type == zubType32f ? 4 : 8;
  // 16s pixels are filled as plain bytes, since every pair of bytes is a valid int16_t. The
  // floating-point types have fill kinds of their own.
  Pixels pixels = type == zubType32f   ? Pixels::floats
                  : type == zubType64f ? Pixels::doubles
                                       : Pixels::bytes;
  // Only the source gets margins, because the filter may read beyond the region on sides flagged
  // as in memory but writes inside the region alone.
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels,
             centred(border, kernel.width, kernel.height)) ||
      !image(in, target, roi.width, roi.height, channels * element, element, pixels))
    return;
  // This size came from the query for the same kernel, region and type; changing one of them after
  // the query would make it wrong.
  Block buffer = block(in, bufferSize);
  // Four entries, so that the same array can serve the layout with the most channels.
  uint8_t value8[4] = {1, 2, 3, 4};
  int16_t value16[4] = {-5, 6, 7, 8};
  float value32[4] = {in.real32(), in.real32(), in.real32(), in.real32()};
  double value64 = in.real();
  int s = source.step, d = target.step;
  uint8_t* buf = buffer.data();
  // Turns 1, 3 and 4 channels into 0, 1 and 2, the order in which the tables below list their
  // functions.
  int layout = channels == 1 ? 0 : channels == 3 ? 1 : 2;
  if (type == zubType8u) {
    using F = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubBorderType,
                            const uint8_t*, const ZubFilterBorderSpec*, uint8_t*);
    static constexpr F f[] = {zubiFilterBorder_8u_C1R, zubiFilterBorder_8u_C3R,
                              zubiFilterBorder_8u_C4R};
    f[layout](source.at<uint8_t>(), s, target.at<uint8_t>(), d, roi, border, value8, record, buf);
  } else if (type == zubType16s) {
    using F = ZubResult (*)(const int16_t*, int, int16_t*, int, ZubRoiSize, ZubBorderType,
                            const int16_t*, const ZubFilterBorderSpec*, uint8_t*);
    static constexpr F f[] = {zubiFilterBorder_16s_C1R, zubiFilterBorder_16s_C3R,
                              zubiFilterBorder_16s_C4R};
    f[layout](source.at<int16_t>(), s, target.at<int16_t>(), d, roi, border, value16, record, buf);
  } else if (type == zubType32f) {
    using F = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubBorderType, const float*,
                            const ZubFilterBorderSpec*, uint8_t*);
    static constexpr F f[] = {zubiFilterBorder_32f_C1R, zubiFilterBorder_32f_C3R,
                              zubiFilterBorder_32f_C4R};
    f[layout](source.at<float>(), s, target.at<float>(), d, roi, border, value32, record, buf);
  } else {
    // No table is needed, as 64f was limited to one channel above. The border value is still
    // passed by address, so a single double is enough.
    zubiFilterBorder_64f_C1R(source.at<double>(), s, target.at<double>(), d, roi, border, &value64,
                             record, buf);
  }
}

// Box filters and window sums take the same region, mask, border and buffer arguments, so one
// routine drives both. They differ in the query, in the function table and, for 8u, in the type of
// the result.
void boxFilter(Input& in) {
  ZubRoiSize roi{in.length(), in.length()}, mask{in.length(40), in.length(40)};
  bool sum = in.flag();
  bool is8u = in.flag();
  int layout = in.integer(0, 3);  // C1, C3, C4, AC4
  // AC4 counts as four channels because its pixels take up four elements in memory. Its buffer
  // query therefore equals that of C4, and only the function table tells the two apart.
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  int bufferSize = 0;
  ZubResult status = sum ? zubiSumWindowGetBufferSize(roi, mask, is8u ? zubType8u : zubType32f,
                                                      channels, &bufferSize)
                         : zubiFilterBoxBorderGetBufferSize(
                               roi, mask, is8u ? zubType8u : zubType32f, channels, &bufferSize);
  if (status != zubOk || !allocatable(bufferSize)) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  // A box filter writes the source's type; an 8u window sum writes 32s.
  int dstElement = is8u && !sum ? 1 : 4;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels,
             centred(border, mask.width, mask.height)) ||
      !image(in, target, roi.width, roi.height, channels * dstElement, dstElement,
             is8u ? Pixels::bytes : pixels))
    return;
  Block buffer = block(in, bufferSize);
  uint8_t value8[4] = {9, 8, 7, 6};
  float value32[4] = {in.real32(), in.real32(), in.real32(), in.real32()};
  // The move releases the target's own image and leaves the target holding the source's, margins
  // included. Sums are left out because an 8u sum writes four-byte elements over one-byte pixels.
  // This must come after both images have been made.
  if (in.integer(0, 7) == 0 && !sum) target = std::move(source);  // in place
  int dstStep = target.step;
  // After the move the source's origin is taken to be null, which is how the two cases are told
  // apart. Reading the source without this test would use an image that has been given away.
  const uint8_t* s8 = source.origin != nullptr ? source.at<uint8_t>() : target.at<uint8_t>();
  // Chosen by the same test as the pointer, since the two images can have different steps.
  int s = source.origin != nullptr ? source.step : target.step;
  using B8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubRoiSize,
                           ZubBorderType, const uint8_t*, uint8_t*);
  using B32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                            const float*, uint8_t*);
  using S8 = ZubResult (*)(const uint8_t*, int, int32_t*, int, ZubRoiSize, ZubRoiSize,
                           ZubBorderType, const uint8_t*, uint8_t*);
  // The four tables are indexed by layout and must keep the order C1, C3, C4, AC4 from the draw
  // above.
  static constexpr B8 box8[] = {zubiFilterBoxBorder_8u_C1R, zubiFilterBoxBorder_8u_C3R,
                                zubiFilterBoxBorder_8u_C4R, zubiFilterBoxBorder_8u_AC4R};
  static constexpr B32 box32[] = {zubiFilterBoxBorder_32f_C1R, zubiFilterBoxBorder_32f_C3R,
                                  zubiFilterBoxBorder_32f_C4R, zubiFilterBoxBorder_32f_AC4R};
  static constexpr S8 sum8[] = {zubiSumWindow_8u32s_C1R, zubiSumWindow_8u32s_C3R,
                                zubiSumWindow_8u32s_C4R, zubiSumWindow_8u32s_AC4R};
  static constexpr B32 sum32[] = {zubiSumWindow_32f_C1R, zubiSumWindow_32f_C3R,
                                  zubiSumWindow_32f_C4R, zubiSumWindow_32f_AC4R};
  // The float calls read through s8 cast back to float, so that they too follow the in-place
  // choice. The images were filled with floats in that case, so the cast restores the real type.
  if (sum && is8u)
    sum8[layout](s8, s, target.at<int32_t>(), dstStep, roi, mask, border, value8, buffer.data());
  else if (sum)
    sum32[layout](reinterpret_cast<const float*>(s8), s, target.at<float>(), dstStep, roi, mask,
                  border, value32, buffer.data());
  else if (is8u)
    box8[layout](s8, s, target.at<uint8_t>(), dstStep, roi, mask, border, value8, buffer.data());
  else
    box32[layout](reinterpret_cast<const float*>(s8), s, target.at<float>(), dstStep, roi, mask,
                  border, value32, buffer.data());
}

// Covers nine families through one number, which. Families 0 to 2 keep the source's type and have
// several layouts, 3 to 7 are derivatives with one channel, and 8 writes a gradient into four
// images. The element sizes and tables below all rest on this numbering.
void fixedFilter(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  int mask = in.pick<int>({zubMask3x3, zubMask5x5, 22, 0});
  // Used for the source's margins alone. Mask values other than zubMask5x5 get 3, including the
  // two bare numbers, which the query is left to judge.
  int side = mask == zubMask5x5 ? 5 : 3;
  int which = in.integer(0, 8);
  bool is8u = in.flag();
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  int srcType = is8u ? zubType8u : zubType32f;
  int bufferSize = 0;
  // Only the first three families draw a layout here. The others keep 0, and the gradient replaces
  // it in the default case below.
  int layout = which <= 2 ? in.integer(0, 3) : 0;
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  // Passed on only by families 7 and 8, but drawn for all, so the number of draws up to here does
  // not depend on that choice.
  int norm = in.pick<int>({zubNormL1, zubNormL2, 0});
  ZubResult status;
  switch (which) {
    case 0:
      status =
          zubiFilterLaplaceBorderGetBufferSize(roi, mask, srcType, srcType, channels, &bufferSize);
      break;
    case 1:
      status =
          zubiFilterHipassBorderGetBufferSize(roi, mask, srcType, srcType, channels, &bufferSize);
      break;
    case 2:
      status =
          zubiFilterSharpenBorderGetBufferSize(roi, mask, srcType, srcType, channels, &bufferSize);
      break;
    case 3:
      // An 8u source gives a 16s derivative because differences can be negative and exceed 255.
      // The same result type is named in every derivative query and must agree with dstElement
      // below.
      status = zubiFilterSobelVertBorderGetBufferSize(roi, mask, srcType,
                                                      is8u ? zubType16s : srcType, 1, &bufferSize);
      break;
    case 4:
      status = zubiFilterSobelHorizSecondBorderGetBufferSize(
          roi, mask, srcType, is8u ? zubType16s : srcType, 1, &bufferSize);
      break;
    case 5:
      status = zubiFilterScharrVertMaskBorderGetBufferSize(
          roi, mask, srcType, is8u ? zubType16s : srcType, 1, &bufferSize);
      break;
    case 6:
      status = zubiFilterRobertsDownBorderGetBufferSize(
          roi, mask, srcType, is8u ? zubType16s : srcType, 1, &bufferSize);
      break;
    case 7:
      status = zubiFilterSobelGetBufferSize(roi, mask, norm, srcType, is8u ? zubType16s : srcType,
                                            1, &bufferSize);
      break;
    // The gradient has its own pair of layouts, and its query is told the source's channels
    // although each of its results has one.
    default:
      layout = in.integer(0, 1);  // C1 or C3C1
      channels = layout == 0 ? 1 : 3;
      status = zubiGradientVectorGetBufferSize(roi, mask, srcType, channels, &bufferSize);
  }
  if (status != zubOk || !allocatable(bufferSize)) return;
  int element = is8u ? 1 : 4;
  // Bytes in one result element: as in the source for families 0 to 2, otherwise 2 for the 16s
  // results of an 8u source and 4 for floats.
  int dstElement = which <= 2 ? element : is8u ? 2 : 4;
  // C3C1 reads three channels and writes one, so family 8 also gets a single channel here.
  int dstChannels = which <= 2 ? channels : 1;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source, target, gy, magnitude, angle;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels,
             centred(border, side, side)) ||
      !image(in, target, roi.width, roi.height, dstChannels * dstElement, dstElement, pixels))
    return;
  // The gradient needs three more images. The angle is float even when the other results are 16s,
  // hence its fixed size of 4. For the other families the first test fails and nothing is drawn
  // for them.
  if (which == 8 && (!image(in, gy, roi.width, roi.height, dstElement, dstElement, pixels) ||
                     !image(in, magnitude, roi.width, roi.height, dstElement, dstElement, pixels) ||
                     !image(in, angle, roi.width, roi.height, 4, 4, Pixels::floats)))
    return;
  Block buffer = block(in, bufferSize);
  uint8_t value8[4] = {3, 1, 4, 1};
  float value32[4] = {in.real32(), 0.0f, 1.0f, -1.0f};
  const uint8_t* s8 = source.at<uint8_t>();
  const float* s32 = source.at<float>();
  int s = source.step, d = target.step;
  uint8_t* buf = buffer.data();
  using M8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubMaskSize,
                           ZubBorderType, const uint8_t*, uint8_t*);
  using M32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubMaskSize, ZubBorderType,
                            const float*, uint8_t*);
  // The rows follow which and the columns follow layout, less one because C1 has functions of
  // another signature. Those take the border value itself instead of a pointer to one for each
  // channel, so layout 0 is handled further down.
  if (which <= 2 && layout > 0) {
    static constexpr M8 multi8[3][3] = {
        {zubiFilterLaplaceBorder_8u_C3R, zubiFilterLaplaceBorder_8u_C4R,
         zubiFilterLaplaceBorder_8u_AC4R},
        {zubiFilterHipassBorder_8u_C3R, zubiFilterHipassBorder_8u_C4R,
         zubiFilterHipassBorder_8u_AC4R},
        {zubiFilterSharpenBorder_8u_C3R, zubiFilterSharpenBorder_8u_C4R,
         zubiFilterSharpenBorder_8u_AC4R}};
    static constexpr M32 multi32[3][3] = {
        {zubiFilterLaplaceBorder_32f_C3R, zubiFilterLaplaceBorder_32f_C4R,
         zubiFilterLaplaceBorder_32f_AC4R},
        {zubiFilterHipassBorder_32f_C3R, zubiFilterHipassBorder_32f_C4R,
         zubiFilterHipassBorder_32f_AC4R},
        {zubiFilterSharpenBorder_32f_C3R, zubiFilterSharpenBorder_32f_C4R,
         zubiFilterSharpenBorder_32f_AC4R}};
    if (is8u)
      multi8[which][layout - 1](s8, s, target.at<uint8_t>(), d, roi, mask, border, value8, buf);
    else
      multi32[which][layout - 1](s32, s, target.at<float>(), d, roi, mask, border, value32, buf);
    // From here on families 0 to 7 have one channel; only the gradient can still have a source of
    // three.
    return;
  }
  using O8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubMaskSize,
                           ZubBorderType, uint8_t, uint8_t*);
  using D8 = ZubResult (*)(const uint8_t*, int, int16_t*, int, ZubRoiSize, ZubMaskSize,
                           ZubBorderType, uint8_t, uint8_t*);
  using O32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubMaskSize, ZubBorderType,
                            float, uint8_t*);
  static constexpr O8 one8[] = {zubiFilterLaplaceBorder_8u_C1R, zubiFilterHipassBorder_8u_C1R,
                                zubiFilterSharpenBorder_8u_C1R};
  // Starts at family 3, so it is indexed with which - 3: family 5 finds the Scharr filter at index
  // 2.
  static constexpr D8 derivative8[] = {
      zubiFilterSobelVertBorder_8u16s_C1R, zubiFilterSobelHorizSecondBorder_8u16s_C1R,
      zubiFilterScharrVertMaskBorder_8u16s_C1R, zubiFilterRobertsDownBorder_8u16s_C1R};
  // One table serves families 0 to 6 without an offset, because a float filter writes floats
  // whether or not it is a derivative. The 8u side needs two tables, as its result type changes at
  // family 3.
  static constexpr O32 one32[] = {
      zubiFilterLaplaceBorder_32f_C1R,          zubiFilterHipassBorder_32f_C1R,
      zubiFilterSharpenBorder_32f_C1R,          zubiFilterSobelVertBorder_32f_C1R,
      zubiFilterSobelHorizSecondBorder_32f_C1R, zubiFilterScharrVertMaskBorder_32f_C1R,
      zubiFilterRobertsDownBorder_32f_C1R};
  if (which <= 6) {
    if (!is8u)
      one32[which](s32, s, target.at<float>(), d, roi, mask, border, value32[0], buf);
    else if (which <= 2)
      one8[which](s8, s, target.at<uint8_t>(), d, roi, mask, border, value8[0], buf);
    else
      derivative8[which - 3](s8, s, target.at<int16_t>(), d, roi, mask, border, value8[0], buf);
  } else if (which == 7) {
    // Sobel with a norm stands apart from the tables because its signature has the extra norm
    // argument.
    if (is8u)
      zubiFilterSobel_8u16s_C1R(s8, s, target.at<int16_t>(), d, roi, mask, norm, border, value8[0],
                                buf);
    else
      zubiFilterSobel_32f_C1R(s32, s, target.at<float>(), d, roi, mask, norm, border, value32[0],
                              buf);
  } else if (is8u) {
    // The null pointer stands for the C3C1 layout, which goes to Scharr, while C1 goes to Sobel.
    // They cannot share a pointer type, since C1 takes the border value itself and C3C1 takes a
    // pointer.
    auto f = layout == 0 ? zubiGradientVectorSobel_8u16s_C1R : nullptr;
    if (f != nullptr)
      f(s8, s, target.at<int16_t>(), d, gy.at<int16_t>(), gy.step, magnitude.at<int16_t>(),
        magnitude.step, angle.at<float>(), angle.step, roi, mask, norm, border, value8[0], buf);
    else
      zubiGradientVectorScharr_8u16s_C3C1R(
          s8, s, target.at<int16_t>(), d, gy.at<int16_t>(), gy.step, magnitude.at<int16_t>(),
          magnitude.step, angle.at<float>(), angle.step, roi, mask, norm, border, value8, buf);
  } else if (layout == 0) {
    // The float side uses Prewitt for C1 and Sobel for C3C1, so the four gradient branches reach
    // three different operators between them.
    zubiGradientVectorPrewitt_32f_C1R(s32, s, target.at<float>(), d, gy.at<float>(), gy.step,
                                      magnitude.at<float>(), magnitude.step, angle.at<float>(),
                                      angle.step, roi, mask, norm, border, value32[0], buf);
  } else {
    zubiGradientVectorSobel_32f_C3C1R(s32, s, target.at<float>(), d, gy.at<float>(), gy.step,
                                      magnitude.at<float>(), magnitude.step, angle.at<float>(),
                                      angle.step, roi, mask, norm, border, value32, buf);
  }
}

// Three bordered filters and the anchored float median share this routine. The anchored one
// differs in its layouts, its query, its margins and its signature, so which == 3 is treated
// separately at each of those steps.
void rankFilter(Input& in) {
  ZubRoiSize roi{in.length(), in.length()}, mask{in.length(30), in.length(30)};
  int which = in.integer(0, 3);  // minimum, maximum, bordered median, anchored float median
  bool is8u = which != 3 && in.flag();
  // For the anchored median 0 and 1 mean C3 and C4, so the same number stands for another layout
  // than in the other families.
  int layout = in.integer(0, which == 3 ? 1 : 3);  // C1, C3, C4, AC4; anchored: C3, C4
  int channels = which == 3 ? 3 + layout : layout == 0 ? 1 : layout == 1 ? 3 : 4;
  // Must come before the query, so that the buffer is sized for one channel. It also keeps the
  // float median out of many32, which has no row for it.
  if (which == 2 && !is8u) layout = 0, channels = 1;  // the float median has one layout
  int type = is8u ? zubType8u : zubType32f;
  int bufferSize = 0;
  ZubResult status =
      which == 0   ? zubiFilterMinBorderGetBufferSize(roi, mask, type, channels, &bufferSize)
      : which == 1 ? zubiFilterMaxBorderGetBufferSize(roi, mask, type, channels, &bufferSize)
      : which == 2 ? zubiFilterMedianBorderGetBufferSize(roi, mask, type, channels, &bufferSize)
                   : zubiFilterMedianGetBufferSize_32f(roi, mask, channels, &bufferSize);
  if (status != zubOk || !allocatable(bufferSize)) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  // The range goes one step beyond the mask at both ends: for a width of 5 it is -1 to 5, while 0
  // to 4 lie inside.
  ZubRoiPoint anchor{in.integer(-1, mask.width), in.integer(-1, mask.height)};
  // The anchored median takes no border type, so its margins do not depend on flags. With width 5
  // and anchor 1 it reads 1 pixel to the left and 3 to the right. For an anchor of 5 the right
  // side would be -1, which is raised to 0.
  Margins margins = which == 3 ? Margins{std::max(anchor.x, 0), std::max(anchor.y, 0),
                                         std::max(mask.width - 1 - anchor.x, 0),
                                         std::max(mask.height - 1 - anchor.y, 0)}
                               : centred(border, mask.width, mask.height);
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels, margins) ||
      !image(in, target, roi.width, roi.height, channels * element, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  uint8_t value8[4] = {200, 100, 50, 25};
  float value32[4] = {in.real32(), in.real32(), in.real32(), in.real32()};
  const uint8_t* s8 = source.at<uint8_t>();
  const float* s32 = source.at<float>();
  int s = source.step, d = target.step;
  uint8_t* buf = buffer.data();
  using One8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubRoiSize,
                             ZubBorderType, uint8_t, uint8_t*);
  using Many8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubRoiSize,
                              ZubBorderType, const uint8_t*, uint8_t*);
  using One32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                              float, uint8_t*);
  using Many32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubRoiSize,
                               ZubBorderType, const float*, uint8_t*);
  static constexpr One8 one8[] = {zubiFilterMinBorder_8u_C1R, zubiFilterMaxBorder_8u_C1R,
                                  zubiFilterMedianBorder_8u_C1R};
  // The row is which and the column is layout - 1, as C1 is served by the tables with a single
  // border value.
  static constexpr Many8 many8[3][3] = {
      {zubiFilterMinBorder_8u_C3R, zubiFilterMinBorder_8u_C4R, zubiFilterMinBorder_8u_AC4R},
      {zubiFilterMaxBorder_8u_C3R, zubiFilterMaxBorder_8u_C4R, zubiFilterMaxBorder_8u_AC4R},
      {zubiFilterMedianBorder_8u_C3R, zubiFilterMedianBorder_8u_C4R,
       zubiFilterMedianBorder_8u_AC4R}};
  static constexpr One32 one32[] = {zubiFilterMinBorder_32f_C1R, zubiFilterMaxBorder_32f_C1R,
                                    zubiFilterMedianBorder_32f_C1R};
  // Two rows are enough: the float median always has layout 0 by now and is taken from one32.
  static constexpr Many32 many32[2][3] = {
      {zubiFilterMinBorder_32f_C3R, zubiFilterMinBorder_32f_C4R, zubiFilterMinBorder_32f_AC4R},
      {zubiFilterMaxBorder_32f_C3R, zubiFilterMaxBorder_32f_C4R, zubiFilterMaxBorder_32f_AC4R}};
  // The border drawn above has no part in this call; the anchor takes its place.
  if (which == 3)
    (layout == 0 ? zubiFilterMedian_32f_C3R : zubiFilterMedian_32f_C4R)(s32, s, target.at<float>(),
                                                                        d, roi, mask, anchor, buf);
  else if (layout == 0 && is8u)
    one8[which](s8, s, target.at<uint8_t>(), d, roi, mask, border, value8[0], buf);
  else if (layout == 0)
    one32[which](s32, s, target.at<float>(), d, roi, mask, border, value32[0], buf);
  else if (is8u)
    many8[which][layout - 1](s8, s, target.at<uint8_t>(), d, roi, mask, border, value8, buf);
  else
    many32[which][layout - 1](s32, s, target.at<float>(), d, roi, mask, border, value32, buf);
}

// Drives two related interfaces, chosen by disc. Each has its own query, Init, record type and
// functions, and a record from one must not reach the functions of the other, so disc is tested
// again at every step.
void bilateralFilter(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  bool disc = in.flag();
  // One way of drawing stays within 0 to 6, so that small windows come up often; the other takes
  // the wider range of in.length().
  int extent = in.flag() ? in.integer(0, 6) : in.length(20);
  bool is8u = in.flag();
  int type = is8u ? zubType8u : zubType32f;
  // The planar layout exists only without disc, so the upper limit depends on it.
  int layout = in.integer(0, disc ? 1 : 2);  // C1, C3, P3
  // P3 is announced as three channels although each of its planes holds one. The record covers all
  // three planes together.
  int channels = layout == 0 ? 1 : 3;
  int norm = in.pick<int>({zubNormL1, zubNormL2, 0});
  int kind = in.integer(0, 15) == 0 ? 99 : zubFilterBilateralGauss;
  int specSize = 0, bufferSize = 0;
  ZubResult status = disc ? zubiFilterBilateralBorderGetBufferSize(
                                kind, roi, extent, type, channels, norm, &specSize, &bufferSize)
                          : zubiFilterBilateralGetBufferSize(kind, roi, extent, type, channels,
                                                             norm, &specSize, &bufferSize);
  if (status != zubOk || !allocatable(specSize) || !allocatable(bufferSize)) return;
  // The block is untyped; the cast in Init and the one before the run must name the same record
  // type.
  Block spec = block(in, specSize);
  double valueSigma = in.real(), placeSigma = in.real();
  // The disc form takes both sigmas as float and the other as double, which is why they are drawn
  // as double and narrowed for one of them.
  status = disc ? zubiFilterBilateralBorderInit(
                      kind, roi, extent, type, channels, norm, static_cast<float>(valueSigma),
                      static_cast<float>(placeSigma),
                      reinterpret_cast<ZubFilterBilateralBorderSpec*>(spec.data()))
                : zubiFilterBilateralInit(kind, roi, extent, type, channels, norm, valueSigma,
                                          placeSigma,
                                          reinterpret_cast<ZubFilterBilateralSpec*>(spec.data()));
  if (status < 0) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  // The margins treat extent as a radius for disc and as a full width otherwise: an extent of 5
  // gives 5 pixels on each side in the first case and 2 in the second.
  int deep = disc ? extent : extent / 2;
  Margins margins = reach(border, deep, deep, deep, deep);
  int element = is8u ? 1 : 4;
  int planes = layout == 2 ? 3 : 1;
  // Bytes in one pixel of one plane. An 8u C3 image has one plane of 3-byte pixels, while P3 has
  // three planes of 1-byte pixels.
  int pixelBytes = (layout == 1 ? 3 : 1) * element;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source[3], target[3];
  // Each plane gets an image of its own, so the planes can differ in step. Every source plane has
  // the same margins, as the window reaches equally far in each.
  for (int p = 0; p < planes; ++p)
    if (!image(in, source[p], roi.width, roi.height, pixelBytes, element, pixels, margins) ||
        !image(in, target[p], roi.width, roi.height, pixelBytes, element, pixels))
      return;
  Block buffer = block(in, bufferSize);
  uint8_t value8[3] = {1, 128, 255};
  float value32[3] = {in.real32(), 0.5f, -1.0f};
  // One value in eight drops the border values, so calls with a null pointer are made as well,
  // also together with border types that may need them.
  const uint8_t* value8p = in.integer(0, 7) == 0 ? nullptr : value8;
  const float* value32p = in.integer(0, 7) == 0 ? nullptr : value32;
  uint8_t* buf = buffer.data();
  if (disc) {
    auto* record = reinterpret_cast<const ZubFilterBilateralBorderSpec*>(spec.data());
    if (is8u)
      (layout == 0 ? zubiFilterBilateralBorder_8u_C1R : zubiFilterBilateralBorder_8u_C3R)(
          source[0].at<uint8_t>(), source[0].step, target[0].at<uint8_t>(), target[0].step, roi,
          border, value8p, record, buf);
    else
      (layout == 0 ? zubiFilterBilateralBorder_32f_C1R : zubiFilterBilateralBorder_32f_C3R)(
          source[0].at<float>(), source[0].step, target[0].at<float>(), target[0].step, roi, border,
          value32p, record, buf);
    return;
  }
  auto* record = reinterpret_cast<const ZubFilterBilateralSpec*>(spec.data());
  // Planar functions take arrays of pointers and arrays of steps. The entries must stay in the
  // same plane order in all four arrays.
  if (layout == 2 && is8u) {
    const uint8_t* s[3] = {source[0].at<uint8_t>(), source[1].at<uint8_t>(),
                           source[2].at<uint8_t>()};
    uint8_t* d[3] = {target[0].at<uint8_t>(), target[1].at<uint8_t>(), target[2].at<uint8_t>()};
    int ss[3] = {source[0].step, source[1].step, source[2].step};
    int ds[3] = {target[0].step, target[1].step, target[2].step};
    zubiFilterBilateral_8u_P3R(s, ss, d, ds, roi, border, value8p, record, buf);
  } else if (layout == 2) {
    const float* s[3] = {source[0].at<float>(), source[1].at<float>(), source[2].at<float>()};
    float* d[3] = {target[0].at<float>(), target[1].at<float>(), target[2].at<float>()};
    int ss[3] = {source[0].step, source[1].step, source[2].step};
    int ds[3] = {target[0].step, target[1].step, target[2].step};
    zubiFilterBilateral_32f_P3R(s, ss, d, ds, roi, border, value32p, record, buf);
  } else if (is8u) {
    (layout == 0 ? zubiFilterBilateral_8u_C1R : zubiFilterBilateral_8u_C3R)(
        source[0].at<uint8_t>(), source[0].step, target[0].at<uint8_t>(), target[0].step, roi,
        border, value8p, record, buf);
  } else {
    (layout == 0 ? zubiFilterBilateral_32f_C1R : zubiFilterBilateral_32f_C3R)(
        source[0].at<float>(), source[0].step, target[0].at<float>(), target[0].step, roi, border,
        value32p, record, buf);
  }
}

namespace {

// Runs the Wiener filter, which keeps no record: one buffer query, then the call. The query is not
// told the pixel type, so the same size serves 8u and 32f.
void wiener(Input& in) {
  ZubRoiSize roi{in.length(), in.length()}, mask{in.length(20), in.length(20)};
  int layout = in.integer(0, 3);
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  bool is8u = in.flag();
  int bufferSize = 0;
  if (zubiFilterWienerGetBufferSize(roi, mask, channels, &bufferSize) != zubOk ||
      !allocatable(bufferSize))
    return;
  // Since no border type is passed, the whole reach of the mask must be in memory. With width 5
  // and anchor 1 the margins are 3 on the left and 1 on the right, the reverse of the anchored
  // median. Anchors outside the mask are drawn too, and their negative reach becomes 0.
  ZubRoiPoint anchor{in.integer(-1, mask.width), in.integer(-1, mask.height)};
  // The anchor counts from the mask's right and bottom edges.
  Margins margins{std::max(mask.width - 1 - anchor.x, 0), std::max(mask.height - 1 - anchor.y, 0),
                  std::max(anchor.x, 0), std::max(anchor.y, 0)};
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels, margins) ||
      !image(in, target, roi.width, roi.height, channels * element, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  float noise[4] = {in.real32(), in.real32(), in.real32(), in.real32()};
  // Clears the first three entries and leaves the fourth as drawn. The functions take the array
  // through a pointer that is not const, so they may also write to it.
  if (in.flag()) noise[0] = noise[1] = noise[2] = 0;  // estimate it
  using W8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, ZubRoiSize, ZubRoiPoint,
                           float*, uint8_t*);
  using W32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, ZubRoiSize, ZubRoiPoint,
                            float*, uint8_t*);
  // Both tables follow the order C1, C3, C4, AC4 of the drawn layout.
  static constexpr W8 u8[] = {zubiFilterWiener_8u_C1R, zubiFilterWiener_8u_C3R,
                              zubiFilterWiener_8u_C4R, zubiFilterWiener_8u_AC4R};
  static constexpr W32 f32[] = {zubiFilterWiener_32f_C1R, zubiFilterWiener_32f_C3R,
                                zubiFilterWiener_32f_C4R, zubiFilterWiener_32f_AC4R};
  if (is8u)
    u8[layout](source.at<uint8_t>(), source.step, target.at<uint8_t>(), target.step, roi, mask,
               anchor, noise, buffer.data());
  else
    f32[layout](source.at<float>(), source.step, target.at<float>(), target.step, roi, mask, anchor,
                noise, buffer.data());
}

// Needs three blocks: the record, scratch for Init and a work buffer for the run. All three sizes
// come from one query, so they belong to the same penalty, region and channel count.
void leastSquares(Input& in) {
  ZubRoiSize roi{in.length(64), in.length(64)};
  int penalty = in.pick<int>({zubILSCharbonnier, zubILSWelsch, 7});
  int channels = in.pick({1, 3, 2});
  int specSize = 0, initSize = 0, bufferSize = 0;
  if (zubiFilterILSGetBufferSize(penalty, roi, zubType8u, channels, &specSize, &initSize,
                                 &bufferSize) != zubOk ||
      !allocatable(specSize) || !allocatable(initSize) || !allocatable(bufferSize))
    return;
  // The scratch is handed to Init alone, but lives to the end of the routine like the record.
  Block spec = block(in, specSize), init = block(in, initSize);
  auto* record = reinterpret_cast<ZubFilterILSSpec*>(spec.data());
  // As in the general filter, only a negative status stops the run, so a warning from Init still
  // leads to the call.
  if (zubiFilterILSInit(penalty, roi, zubType8u, channels, in.real(), in.real(), in.real(),
                        in.real(), record, init.data()) < 0)
    return;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels, 1, Pixels::bytes) ||
      !image(in, target, roi.width, roi.height, channels, 1, Pixels::bytes))
    return;
  // The number of iterations is drawn with the call itself and goes down to -1, so zero and
  // negative counts are passed too.
  Block buffer = block(in, bufferSize);
  (channels == 1 ? zubiFilterILS_8u_C1R : zubiFilterILS_8u_C3R)(
      source.at<uint8_t>(), source.step, target.at<uint8_t>(), target.step, roi, in.integer(-1, 3),
      record, buffer.data());
}

// Handles the box and the Gaussian threshold, each in place or into a second image. Only the
// Gaussian one has a record, and the mask goes into that record, so its calls take no mask
// argument.
void adaptiveThreshold(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  int side = in.length(31);
  // A flag repeats the first side, so that square masks come up more often than two separate draws
  // would give.
  ZubRoiSize mask{side, in.flag() ? side : in.length(31)};
  bool gauss = in.flag();
  int specSize = 0, bufferSize = 0;
  ZubResult status =
      gauss
          ? zubiThresholdAdaptiveGaussGetBufferSize(roi, mask, zubType8u, 1, &specSize, &bufferSize)
          : zubiThresholdAdaptiveBoxGetBufferSize(roi, mask, zubType8u, 1, &bufferSize);
  // For the box, specSize is still 0 here. A block of that size is made all the same, but its
  // pointer is not passed to a box function.
  if (status != zubOk || !allocatable(specSize) || !allocatable(bufferSize)) return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubThresholdAdaptiveSpec*>(spec.data());
  // Here a warning ends the run as well, because the status is compared with zubOk and not tested
  // for being negative.
  if (gauss &&
      zubiThresholdAdaptiveGaussInit(roi, mask, zubType8u, 1, in.real32(), record) != zubOk)
    return;
  int32_t border = in.border({zubBorderReplicate, zubBorderConstant});
  Image source, target;
  // The margins lie around the source, which is also the image that the in-place calls overwrite.
  // The target is made in either case and stays unused when inPlace is set.
  if (!image(in, source, roi.width, roi.height, 1, 1, Pixels::bytes,
             centred(border, mask.width, mask.height)) ||
      !image(in, target, roi.width, roi.height, 1, 1, Pixels::bytes))
    return;
  Block buffer = block(in, bufferSize);
  float delta = in.real32();
  uint8_t above = in.integer(0, 255), below = in.integer(0, 255), value = in.integer(0, 255);
  bool inPlace = in.flag();
  if (gauss && inPlace)
    zubiThresholdAdaptiveGauss_8u_C1IR(source.at<uint8_t>(), source.step, roi, delta, above, below,
                                       border, value, record, buffer.data());
  else if (gauss)
    zubiThresholdAdaptiveGauss_8u_C1R(source.at<uint8_t>(), source.step, target.at<uint8_t>(),
                                      target.step, roi, delta, above, below, border, value, record,
                                      buffer.data());
  else if (inPlace)
    zubiThresholdAdaptiveBox_8u_C1IR(source.at<uint8_t>(), source.step, roi, mask, delta, above,
                                     below, border, value, buffer.data());
  else
    zubiThresholdAdaptiveBox_8u_C1R(source.at<uint8_t>(), source.step, target.at<uint8_t>(),
                                    target.step, roi, mask, delta, above, below, border, value,
                                    buffer.data());
}

// Runs the FFT or the iterative (LR) deconvolution. Both keep their state in a block of the
// queried size, and its type depends on the method and the channel count, so the query, Init and
// the run must choose by the same fft and channels.
void deconvolution(Input& in) {
  bool fft = in.flag();
  int channels = in.pick({1, 3, 2});
  int kernelSize = in.length(16);
  // order matters to the FFT form alone and most to the other, but both are drawn either way, so
  // the draws before the query do not depend on the method.
  int order = in.integer(-1, 8);
  ZubRoiSize most{in.length(64), in.length(64)};
  int stateSize = 0;
  if ((fft ? zubiDeconvFFTGetSize_32f(channels, kernelSize, order, &stateSize)
           : zubiDeconvLRGetSize_32f(channels, kernelSize, most, &stateSize)) != zubOk ||
      !allocatable(stateSize))
    return;
  // Clamping one factor makes a negative size give 0 taps; without it -3 times -3 would give 9. A
  // size of 3 with three channels gives 27.
  int64_t taps = int64_t{std::max(kernelSize, 0)} * kernelSize * channels;
  std::vector<float> kernel(taps);
  // A tap is either a multiple of 1/16 up to 0.25 or an arbitrary real, so plain small kernels
  // come up beside extreme ones.
  for (float& t : kernel) t = in.flag() ? in.integer(0, 4) / 16.0f : in.real32();
  Block state = block(in, stateSize);
  float threshold = in.real32();
  ZubResult status;
  if (fft)
    status =
        channels == 3
            ? zubiDeconvFFTInit_32f_C3R(reinterpret_cast<ZubDeconvFFTState_32f_C3R*>(state.data()),
                                        kernel.data(), kernelSize, order, threshold)
            : zubiDeconvFFTInit_32f_C1R(reinterpret_cast<ZubDeconvFFTState_32f_C1R*>(state.data()),
                                        kernel.data(), kernelSize, order, threshold);
  else
    status =
        channels == 3
            ? zubiDeconvLRInit_32f_C3R(reinterpret_cast<ZubDeconvLRState_32f_C3R*>(state.data()),
                                       kernel.data(), kernelSize, most, threshold)
            : zubiDeconvLRInit_32f_C1R(reinterpret_cast<ZubDeconvLRState_32f_C1R*>(state.data()),
                                       kernel.data(), kernelSize, most, threshold);
  // Stops on warnings too, so the deconvolution only runs with a state whose Init returned zubOk.
  if (status != zubOk) return;
  // Drawn independently of most, the largest region that the LR state was built for, so the region
  // can be smaller or larger than that limit.
  ZubRoiSize roi{in.length(64), in.length(64)};
  // Everything but three channels runs through the C1 functions, in Init and below, so the images
  // are laid out to match that choice.
  int layoutChannels = channels == 3 ? 3 : 1;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, layoutChannels * 4, 4, Pixels::floats) ||
      !image(in, target, roi.width, roi.height, layoutChannels * 4, 4, Pixels::floats))
    return;
  int iterations = in.integer(-1, 3);
  // Each cast names the state type that Init used for the same pair of fft and channels; the block
  // itself does not record it. Only the LR calls take the iteration count.
  if (fft && channels == 3)
    zubiDeconvFFT_32f_C3R(source.at<float>(), source.step, target.at<float>(), target.step, roi,
                          reinterpret_cast<ZubDeconvFFTState_32f_C3R*>(state.data()));
  else if (fft)
    zubiDeconvFFT_32f_C1R(source.at<float>(), source.step, target.at<float>(), target.step, roi,
                          reinterpret_cast<ZubDeconvFFTState_32f_C1R*>(state.data()));
  else if (channels == 3)
    zubiDeconvLR_32f_C3R(source.at<float>(), source.step, target.at<float>(), target.step, roi,
                         iterations, reinterpret_cast<ZubDeconvLRState_32f_C3R*>(state.data()));
  else
    zubiDeconvLR_32f_C1R(source.at<float>(), source.step, target.at<float>(), target.step, roi,
                         iterations, reinterpret_cast<ZubDeconvLRState_32f_C1R*>(state.data()));
}

}  // namespace

// One entry point for four routines, so a single draw chooses between them and the remaining input
// goes to the chosen one. The default case stands for 3.
void wienerFilter(Input& in) {
  switch (in.integer(0, 3)) {
    case 0: return wiener(in);
    case 1: return leastSquares(in);
    case 2: return adaptiveThreshold(in);
    default: return deconvolution(in);
  }
}

}  // namespace zub::fuzz
