// Statistics and features with records or work buffers: histograms, the quality index, moments,
// histograms of oriented gradients, and look-up tables.
#include <zubip.h>

#include <vector>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Runs as a chain: draw the arguments, ask the library for the sizes, initialise the record, then
// make the image, the bins and the work buffer. A refusal at one stage ends the run before the
// next stage draws anything. Each draw uses up input bytes, so moving or adding one changes what
// an existing input means from that point on.
void histogram(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  bool is8u = in.flag();
  // No call at the end handles 2 channels. It is there for the size query and the init, and if
  // both accept it the function ends without computing a histogram.
  int channels = in.pick({1, 3, 4, 2});
  int levels[4];
  // Half of the counts are small, from 0 to 8, where the edge cases of few levels lie. The rest go
  // through length(), which now and then gives a negative or huge count.
  for (int& n : levels) n = in.flag() ? in.integer(0, 8) : in.length(400);
  bool uniform = in.flag();
  int type = is8u ? zubType8u : zubType32f;
  int specSize = 0, bufferSize = 0;
  // The sizes mean something only if the query returned zubOk, so the status is tested first. A
  // size above largestBlock skips the case instead of allocating it.
  if (zubiHistogramGetBufferSize(type, roi, levels, channels, uniform, &specSize, &bufferSize) !=
          zubOk ||
      !allocatable(specSize) || !allocatable(bufferSize))
    return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubHistogramSpec*>(spec.data());
  ZubResult status;
  if (uniform) {
    float lower[4], upper[4];
    // All four pairs are drawn whatever the channel count, so the arrays hold no unset values. The
    // comma fixes the order of the two draws, which keeps an input reproducible.
    for (int c = 0; c < 4; ++c) lower[c] = in.real32(), upper[c] = in.real32();
    status = zubiHistogramUniformInit(type, lower, upper, levels, channels, record);
  } else {
    std::vector<float> values[4];
    // Entries from `channels` on stay null, so a read of a list that the channel count does not
    // cover shows up at once.
    const float* lists[4] = {};
    for (int c = 0; c < channels; ++c) {
      // resize takes an unsigned size, so a negative count has to become 0 first or it would turn
      // into an enormous one.
      values[c].resize(std::max(levels[c], 0));
      float v = in.real32();
      // Each level takes the running value, which then moves on. Starting at 10 with steps of 5
      // and 40, the levels are 10, 15 and 55. The other kind of step is any real, so levels can
      // also repeat, fall or become NaN.
      for (float& level : values[c]) level = v, v += in.flag() ? in.integer(1, 40) : in.real32();
      lists[c] = values[c].data();
    }
    status = zubiHistogramInit(type, lists, levels, channels, record);
  }
  // Only negative results stop here. A positive status still leads on to the histogram call,
  // unlike the tests against zubOk elsewhere.
  if (status < 0) return;
  int element = is8u ? 1 : 4;
  Image source;
  if (!image(in, source, roi.width, roi.height, channels * element, element,
             is8u ? Pixels::bytes : Pixels::floats))
    return;
  Block bins[4];
  int32_t* binList[4] = {};
  for (int c = 0; c < channels; ++c) {
    // n levels bound n - 1 bins of 4 bytes: 5 levels need 16 bytes, while 1 or 0 levels give an
    // empty block. The size is exact, so a write to one bin too many meets the inaccessible page
    // or a canary.
    bins[c] = block(in, int64_t{std::max(levels[c] - 1, 0)} * 4);
    binList[c] = bins[c].as<int32_t>();
  }
  Block buffer = block(in, bufferSize);
  int s = source.step;
  // The one-channel functions take the bin array itself, the others a list with one array per
  // channel, hence binList[0] against binList.
  if (is8u && channels == 1)
    zubiHistogram_8u_C1R(source.at<uint8_t>(), s, roi, binList[0], record, buffer.data());
  else if (is8u && channels == 3)
    zubiHistogram_8u_C3R(source.at<uint8_t>(), s, roi, binList, record, buffer.data());
  else if (is8u && channels == 4)
    zubiHistogram_8u_C4R(source.at<uint8_t>(), s, roi, binList, record, buffer.data());
  else if (channels == 1)
    zubiHistogram_32f_C1R(source.at<float>(), s, roi, binList[0], record, buffer.data());
  else if (channels == 3)
    zubiHistogram_32f_C3R(source.at<float>(), s, roi, binList, record, buffer.data());
  else if (channels == 4)
    zubiHistogram_32f_C4R(source.at<float>(), s, roi, binList, record, buffer.data());
}

// Compares two images of the same size and type. They are drawn separately, so their row steps can
// differ and a mix-up of the two steps inside the call can surface.
void qualityIndex(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  bool is8u = in.flag();
  int code = in.pick<int>({zubChannelsC1, zubChannelsC3, zubChannelsAC4, 2});
  int bufferSize = 0;
  if (zubiQualityIndexGetBufferSize(is8u ? zubType8u : zubType32f, code, roi, &bufferSize) !=
          zubOk ||
      !allocatable(bufferSize))
    return;
  // A code that is neither C1 nor C3 counts as four channels, because an AC4 pixel takes up four
  // elements in memory, alpha included.
  int channels = code == zubChannelsC1 ? 1 : code == zubChannelsC3 ? 3 : 4;
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image a, b;
  if (!image(in, a, roi.width, roi.height, channels * element, element, pixels) ||
      !image(in, b, roi.width, roi.height, channels * element, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  float result[3];
  using Q8 = ZubResult (*)(const uint8_t*, int, const uint8_t*, int, ZubRoiSize, float*, uint8_t*);
  using Q32 = ZubResult (*)(const float*, int, const float*, int, ZubRoiSize, float*, uint8_t*);
  // The index into both tables below, whose entries must stay in the order C1, C3, AC4.
  int layout = code == zubChannelsC1 ? 0 : code == zubChannelsC3 ? 1 : 2;
  static constexpr Q8 u8[] = {zubiQualityIndex_8u32f_C1R, zubiQualityIndex_8u32f_C3R,
                              zubiQualityIndex_8u32f_AC4R};
  static constexpr Q32 f32[] = {zubiQualityIndex_32f_C1R, zubiQualityIndex_32f_C3R,
                                zubiQualityIndex_32f_AC4R};
  if (is8u)
    u8[layout](a.at<uint8_t>(), a.step, b.at<uint8_t>(), b.step, roi, result, buffer.data());
  else
    f32[layout](a.at<float>(), a.step, b.at<float>(), b.step, roi, result, buffer.data());
}

// Unlike the other functions here, this one sets up its record before it draws the image size,
// since the state depends on the hint alone.
void moments(Input& in) {
  int hint = in.integer(0, 2);
  int stateSize = 0;
  if (zubiMomentGetStateSize_64f(hint, &stateSize) != zubOk || !allocatable(stateSize)) return;
  Block state = block(in, stateSize);
  // The record is only a view of the bytes in `state`, so that block has to live until the last
  // call that uses the record.
  auto* record = reinterpret_cast<ZubMomentState*>(state.data());
  if (zubiMomentInit_64f(record, hint) != zubOk) return;
  ZubRoiSize roi{in.length(), in.length()};
  int layout = in.integer(0, 2);
  // Layout 2 is AC4, with four elements per pixel: 16 bytes for floats, 4 for bytes.
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  bool is8u = in.flag();
  int element = is8u ? 1 : 4;
  Image source;
  if (!image(in, source, roi.width, roi.height, channels * element, element,
             is8u ? Pixels::bytes : Pixels::floats))
    return;
  using M8 = ZubResult (*)(const uint8_t*, int, ZubRoiSize, ZubMomentState*);
  using M32 = ZubResult (*)(const float*, int, ZubRoiSize, ZubMomentState*);
  static constexpr M8 u8[] = {zubiMoments64f_8u_C1R, zubiMoments64f_8u_C3R, zubiMoments64f_8u_AC4R};
  static constexpr M32 f32[] = {zubiMoments64f_32f_C1R, zubiMoments64f_32f_C3R,
                                zubiMoments64f_32f_AC4R};
  if (is8u)
    u8[layout](source.at<uint8_t>(), source.step, roi, record);
  else
    f32[layout](source.at<float>(), source.step, roi, record);
}

// Builds a configuration that is mostly consistent, so that many inputs get past the checks of
// zubiHOGGetSize and zubiHOGInit, with odd values mixed in to exercise those checks.
void orientedGradients(Input& in) {
  ZubHOGConfig config;
  config.columnMajorBlocks = in.integer(0, 1);
  config.cellSize = in.integer(1, 17);
  // Seven times in eight a block is two cells wide. Otherwise the size is free and need not be a
  // multiple of the cell size.
  config.blockSize = in.integer(0, 7) == 0 ? in.integer(0, 40) : 2 * config.cellSize;
  // The stride is a whole number of cells. A stride of 0 can come up only when the flag is set.
  config.blockStride = config.cellSize * in.integer(in.flag() ? 0 : 1, 3);
  config.binCount = in.integer(1, 17);
  config.sigma = in.flag() ? 4.0f : in.real32();
  config.clipThreshold = in.flag() ? 0.2f : in.real32();
  int strides = in.integer(0, 4);
  // The window is one block plus a whole number of strides, so the blocks fit it exactly. With
  // cells of 8, blocks of 16 and a stride of 8, 4 strides give a side of 16 + 4 * 8 = 48. Width
  // and height draw their own number of strides.
  config.windowSize = {config.blockSize + strides * config.blockStride,
                       config.blockSize + in.integer(0, 4) * config.blockStride};
  int specSize = 0;
  if (zubiHOGGetSize(&config, &specSize) != zubOk || !allocatable(specSize)) return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubHOGSpec*>(spec.data());
  if (zubiHOGInit(&config, record) != zubOk) return;
  ZubRoiSize roi{in.length(), in.length()};
  int descriptorSize = 0, bufferSize = 0;
  // The descriptor size is not checked on its own here, as what matters is its product with the
  // number of locations, tested further down.
  if (zubiHOGGetDescriptorSize(record, &descriptorSize) != zubOk ||
      zubiHOGGetBufferSize(record, roi, &bufferSize) != zubOk || !allocatable(bufferSize))
    return;
  int count = in.integer(0, 4);
  std::vector<ZubRoiPoint> locations(count);
  // Locations run from 4 pixels before the image to one past its last column or row, so windows
  // can hang over each side. If a side is below -4 the range is empty and integer() returns -4.
  for (ZubRoiPoint& p : locations) p = {in.integer(-4, roi.width), in.integer(-4, roi.height)};
  // Widened to 64 bits before multiplying, so the product cannot overflow ahead of the check.
  if (!allocatable(int64_t{descriptorSize} * count)) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderMirror, zubBorderConstant});
  // Each side whose in-memory flag is set gets one real pixel beyond the image. Sides without the
  // flag get none, so a read past them can run into the inaccessible page.
  Margins margins{border & zubBorderInMemLeft ? 1 : 0, border & zubBorderInMemTop ? 1 : 0,
                  border & zubBorderInMemRight ? 1 : 0, border & zubBorderInMemBottom ? 1 : 0};
  bool is8u = in.flag();
  int channels = in.flag() ? 3 : 1;
  int element = is8u ? 1 : 4;
  Image source;
  if (!image(in, source, roi.width, roi.height, channels * element, element,
             is8u ? Pixels::bytes : Pixels::floats, margins))
    return;
  const ZubRoiPoint* where = count == 0 && in.flag() ? nullptr : locations.data();
  // The test is on the pointer and not on the drawn flag, because data() of an empty vector may be
  // null as well. The count must be raised before `out` is sized, so that one descriptor has room.
  if (where == nullptr) count = 1;  // null stands for (0, 0)
  Block out = block(in, int64_t{descriptorSize} * count);
  Block buffer = block(in, bufferSize);
  uint8_t value8[3] = {0, 128, 255};
  // One value per channel for a constant border; the one-channel calls take the first. That one is
  // drawn, so it can be infinite or NaN.
  float value32[3] = {in.real32(), 0.0f, 1.0f};
  int s = source.step;
  if (is8u && channels == 1)
    zubiHOG_8u32f_C1R(source.at<uint8_t>(), s, roi, where, count, out.as<float>(), record, border,
                      value8[0], buffer.data());
  else if (is8u)
    zubiHOG_8u32f_C3R(source.at<uint8_t>(), s, roi, where, count, out.as<float>(), record, border,
                      value8, buffer.data());
  else if (channels == 1)
    zubiHOG_32f_C1R(source.at<float>(), s, roi, where, count, out.as<float>(), record, border,
                    value32[0], buffer.data());
  else
    zubiHOG_32f_C3R(source.at<float>(), s, roi, where, count, out.as<float>(), record, border,
                    value32, buffer.data());
}

// Looks pixels up through a table of levels and values per channel. The integer and the float
// tables are both filled whichever pixel type was drawn, and the init then takes the pair that
// fits.
void lookUp(Input& in) {
  int interpolation = in.pick<int>({zubInterpNearest, zubInterpLinear, zubInterpCubicBC, 3});
  int code = in.pick<int>({zubChannelsC1, zubChannelsC3, zubChannelsC4, zubChannelsAC4, 2});
  int channels = code == zubChannelsC1 ? 1 : code == zubChannelsC3 ? 3 : 4;
  bool is8u = in.flag();
  ZubRoiSize roi{in.length(), in.length()};
  int levels[4];
  // All four counts are drawn and passed on, even if the layout has fewer channels.
  for (int& n : levels) n = in.flag() ? in.integer(0, 6) : in.length(300);
  int specSize = 0;
  if (zubiLUT_GetSize(interpolation, is8u ? zubType8u : zubType32f, code, roi, levels, &specSize) !=
          zubOk ||
      !allocatable(specSize))
    return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubLutSpec*>(spec.data());
  std::vector<int32_t> values32s[4], levels32s[4];
  std::vector<float> values32f[4], levels32f[4];
  const int32_t* v32s[4] = {};
  const int32_t* l32s[4] = {};
  const float* v32f[4] = {};
  const float* l32f[4] = {};
  for (int c = 0; c < channels; ++c) {
    // Negative counts become 0, as the vectors take unsigned sizes. The bound on the next line
    // also limits the time spent filling and keeps k * 256 well inside an int.
    int n = std::max(levels[c], 0);
    if (n > 4096) return;  // AC4 does not look at the fourth count, which may be anything
    values32s[c].resize(n), levels32s[c].resize(n), values32f[c].resize(n), levels32f[c].resize(n);
    for (int k = 0; k < n; ++k) {
      // The first form spaces the levels evenly from 0 to 256: five levels are 0, 64, 128, 192 and
      // 256. A single level divides by 1 instead of 0 and gives 0. The second form ignores order,
      // so lists can fall or repeat.
      levels32s[c][k] = in.flag() ? k * 256 / std::max(n - 1, 1) : in.integer(-300, 600);
      values32s[c][k] = in.flag() ? in.integer(0, 255) : static_cast<int32_t>(in.word());
      // Copying the integer level keeps a rising list rising in the float table too; independent
      // reals would rarely do so.
      levels32f[c][k] = in.flag() ? static_cast<float>(levels32s[c][k]) : in.real32();
      values32f[c][k] = in.real32();
    }
    // The pointers are taken after the resize, and the vectors keep their size from here on, so
    // they stay valid for the init.
    v32s[c] = values32s[c].data(), l32s[c] = levels32s[c].data();
    v32f[c] = values32f[c].data(), l32f[c] = levels32f[c].data();
  }
  if ((is8u ? zubiLUT_Init_8u(interpolation, code, roi, v32s, l32s, levels, record)
            : zubiLUT_Init_32f(interpolation, code, roi, v32f, l32f, levels, record)) != zubOk)
    return;
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  // The target is made even if the in-place form runs later, so the bytes used up to that choice
  // do not depend on it.
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels) ||
      !image(in, target, roi.width, roi.height, channels * element, element, pixels))
    return;
  // Must match the order of the four tables below: C1, C3, C4, AC4.
  int layout = code == zubChannelsC1   ? 0
               : code == zubChannelsC3 ? 1
               : code == zubChannelsC4 ? 2
                                       : 3;
  using L8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, const ZubLutSpec*);
  using L32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, const ZubLutSpec*);
  using L8I = ZubResult (*)(uint8_t*, int, ZubRoiSize, const ZubLutSpec*);
  using L32I = ZubResult (*)(float*, int, ZubRoiSize, const ZubLutSpec*);
  static constexpr L8 u8[] = {zubiLUT_8u_C1R, zubiLUT_8u_C3R, zubiLUT_8u_C4R, zubiLUT_8u_AC4R};
  static constexpr L32 f32[] = {zubiLUT_32f_C1R, zubiLUT_32f_C3R, zubiLUT_32f_C4R,
                                zubiLUT_32f_AC4R};
  static constexpr L8I u8I[] = {zubiLUT_8u_C1IR, zubiLUT_8u_C3IR, zubiLUT_8u_C4IR,
                                zubiLUT_8u_AC4IR};
  static constexpr L32I f32I[] = {zubiLUT_32f_C1IR, zubiLUT_32f_C3IR, zubiLUT_32f_C4IR,
                                  zubiLUT_32f_AC4IR};
  bool inPlace = in.flag();
  if (is8u && inPlace)
    u8I[layout](source.at<uint8_t>(), source.step, roi, record);
  else if (is8u)
    u8[layout](source.at<uint8_t>(), source.step, target.at<uint8_t>(), target.step, roi, record);
  else if (inPlace)
    f32I[layout](source.at<float>(), source.step, roi, record);
  else
    f32[layout](source.at<float>(), source.step, target.at<float>(), target.step, roi, record);
}

}  // namespace

void statistics(Input& in) {
  // The first draw selects the function. Changing the range or the order of the cases makes
  // existing inputs run something else.
  switch (in.integer(0, 4)) {
    case 0: return histogram(in);
    case 1: return qualityIndex(in);
    case 2: return moments(in);
    case 3: return orientedGradients(in);
    default: return lookUp(in);
  }
}

}  // namespace zub::fuzz
