// Transforms with records: Fourier transforms of powers of two and of any size, discrete cosine
// transforms, wavelets, and the spectrum and window functions that take a work buffer.
#include <zubip.h>

#include <algorithm>
#include <vector>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Sides reach 1 << 8 = 256 elements.
constexpr int largestOrder = 8;

int flagOf(Input& in) {
  return in.pick<int>(
      {zubFftDivForwardByN, zubFftDivInverseByN, zubFftDivBySqrtN, zubFftNoDiv, 0, 3});
}

/// Runs a transform between two images of `width` by `height` elements of `pixelBytes`, or in
/// place, with the record and buffer given.
template <class Run, class RunInPlace>
void transformImages(Input& in, int width, int height, int pixelBytes, Run run,
                     RunInPlace runInPlace) {
  // Both images are made before the choice, so an in-place run uses the same input bytes up to
  // that point. The two have the same size but draw their own padding, so their steps can differ.
  // The element size of 4 makes the padding usually a whole number of floats.
  Image source, target;
  if (!image(in, source, width, height, pixelBytes, 4, Pixels::floats) ||
      !image(in, target, width, height, pixelBytes, 4, Pixels::floats))
    return;
  if (in.flag())
    runInPlace(source.origin, source.step);
  else
    run(source.origin, source.step, target.origin, target.step);
}

// Follows the order that the library's records need: query the three sizes, initialise the record,
// then transform. Complex and real data have separate record types and functions, so `complex`
// must select the same family at each stage.
void powerOfTwo(Input& in) {
  int orderX = in.integer(-1, largestOrder), orderY = in.integer(-1, largestOrder);
  bool complex = in.flag();
  // The same flag and hint go to the size query and to the init, because the record was measured
  // for exactly these.
  int flag = flagOf(in), hint = in.integer(0, 2);
  int specSize = 0, initSize = 0, bufferSize = 0;
  if ((complex
           ? zubiFFTGetSize_C_32fc(orderX, orderY, flag, hint, &specSize, &initSize, &bufferSize)
           : zubiFFTGetSize_R_32f(orderX, orderY, flag, hint, &specSize, &initSize, &bufferSize)) !=
          zubOk ||
      !allocatable(specSize) || !allocatable(initSize) || !allocatable(bufferSize))
    return;
  // `init` is passed to the init call alone and `spec` to each later call. Both live until the
  // function returns, so their canaries are checked after the transform and also reveal a write
  // made by it.
  Block spec = block(in, specSize), init = block(in, initSize);
  if ((complex
           ? zubiFFTInit_C_32fc(orderX, orderY, flag, hint,
                                reinterpret_cast<ZubFFT2DSpec_C_32fc*>(spec.data()), init.data())
           : zubiFFTInit_R_32f(orderX, orderY, flag, hint,
                               reinterpret_cast<ZubFFT2DSpec_R_32f*>(spec.data()), init.data())) !=
      zubOk)
    return;
  Block buffer = block(in, bufferSize);
  // An order of 5 gives a side of 32. A shift by -1 is undefined, so this line relies on the size
  // query not returning zubOk for a negative order.
  int width = 1 << orderX, height = 1 << orderY;
  bool forward = in.flag();
  uint8_t* buf = buffer.data();
  if (complex) {
    auto* record = reinterpret_cast<const ZubFFT2DSpec_C_32fc*>(spec.data());
    using C = ZubComplex32f;
    // A complex element is two floats, 8 bytes. The lambdas capture by reference, which is fine
    // because transformImages runs them before it returns.
    transformImages(
        in, width, height, 8,
        [&](uint8_t* s, int ss, uint8_t* d, int ds) {
          (forward ? zubiFFTFwd_CToC_32fc_C1R : zubiFFTInv_CToC_32fc_C1R)(
              reinterpret_cast<const C*>(s), ss, reinterpret_cast<C*>(d), ds, record, buf);
        },
        [&](uint8_t* sd, int step) {
          (forward ? zubiFFTFwd_CToC_32fc_C1IR : zubiFFTInv_CToC_32fc_C1IR)(
              reinterpret_cast<C*>(sd), step, record, buf);
        });
    return;
  }
  // The record is const from here on: the transforms read it and keep their working data in `buf`.
  auto* record = reinterpret_cast<const ZubFFT2DSpec_R_32f*>(spec.data());
  int layout = in.integer(0, 3);
  // Layout 3 is AC4, which has four elements per pixel just like C4 and differs only in the
  // function called.
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  using R = ZubResult (*)(const float*, int, float*, int, const ZubFFT2DSpec_R_32f*, uint8_t*);
  using I = ZubResult (*)(float*, int, const ZubFFT2DSpec_R_32f*, uint8_t*);
  // All four tables are indexed by `layout`, so their entries must keep the order C1, C3, C4, AC4.
  static constexpr R fwd[] = {zubiFFTFwd_RToPack_32f_C1R, zubiFFTFwd_RToPack_32f_C3R,
                              zubiFFTFwd_RToPack_32f_C4R, zubiFFTFwd_RToPack_32f_AC4R};
  static constexpr R inv[] = {zubiFFTInv_PackToR_32f_C1R, zubiFFTInv_PackToR_32f_C3R,
                              zubiFFTInv_PackToR_32f_C4R, zubiFFTInv_PackToR_32f_AC4R};
  static constexpr I fwdI[] = {zubiFFTFwd_RToPack_32f_C1IR, zubiFFTFwd_RToPack_32f_C3IR,
                               zubiFFTFwd_RToPack_32f_C4IR, zubiFFTFwd_RToPack_32f_AC4IR};
  static constexpr I invI[] = {zubiFFTInv_PackToR_32f_C1IR, zubiFFTInv_PackToR_32f_C3IR,
                               zubiFFTInv_PackToR_32f_C4IR, zubiFFTInv_PackToR_32f_AC4IR};
  // One size serves both directions, since the packed spectrum of a real image takes as many
  // floats as the image itself. A forward run writes it to the target, an inverse run reads the
  // random source as if it were one.
  transformImages(
      in, width, height, 4 * channels,
      [&](uint8_t* s, int ss, uint8_t* d, int ds) {
        (forward ? fwd : inv)[layout](reinterpret_cast<const float*>(s), ss,
                                      reinterpret_cast<float*>(d), ds, record, buf);
      },
      [&](uint8_t* sd, int step) {
        (forward ? fwdI : invI)[layout](reinterpret_cast<float*>(sd), step, record, buf);
      });
}

// The same stages as powerOfTwo, but with sides drawn directly, so odd, prime and refused lengths
// all reach the size query.
void anySize(Input& in) {
  // The limit of 160 is below the usual one to keep the calls quick. length() still gives negative
  // and huge sides now and then.
  ZubRoiSize roi{in.length(160), in.length(160)};
  bool complex = in.flag();
  int flag = flagOf(in), hint = in.integer(0, 2);
  int specSize = 0, initSize = 0, bufferSize = 0;
  // All three sizes must pass the check before a block is made, because a Block does not test its
  // size itself.
  if ((complex
           ? zubiDFTGetSize_C_32fc(roi, flag, hint, &specSize, &initSize, &bufferSize)
           : zubiDFTGetSize_R_32f(roi, flag, hint, &specSize, &initSize, &bufferSize)) != zubOk ||
      !allocatable(specSize) || !allocatable(initSize) || !allocatable(bufferSize))
    return;
  Block spec = block(in, specSize), init = block(in, initSize);
  // The init writes through `spec`, which was filled with a drawn byte, so a field that it leaves
  // unset holds that byte and not a convenient zero.
  if ((complex
           ? zubiDFTInit_C_32fc(roi, flag, hint,
                                reinterpret_cast<ZubDFT2DSpec_C_32fc*>(spec.data()), init.data())
           : zubiDFTInit_R_32f(roi, flag, hint, reinterpret_cast<ZubDFT2DSpec_R_32f*>(spec.data()),
                               init.data())) != zubOk)
    return;
  // Made only after the init has succeeded, so a refused case costs neither this block nor the
  // images.
  Block buffer = block(in, bufferSize);
  bool forward = in.flag();
  uint8_t* buf = buffer.data();
  if (complex) {
    auto* record = reinterpret_cast<const ZubDFT2DSpec_C_32fc*>(spec.data());
    using C = ZubComplex32f;
    // The sides come straight from the region. If one is below 1 and the library still accepted
    // it, the images are empty blocks.
    transformImages(
        in, roi.width, roi.height, 8,
        [&](uint8_t* s, int ss, uint8_t* d, int ds) {
          (forward ? zubiDFTFwd_CToC_32fc_C1R : zubiDFTInv_CToC_32fc_C1R)(
              reinterpret_cast<const C*>(s), ss, reinterpret_cast<C*>(d), ds, record, buf);
        },
        [&](uint8_t* sd, int step) {
          (forward ? zubiDFTFwd_CToC_32fc_C1IR : zubiDFTInv_CToC_32fc_C1IR)(
              reinterpret_cast<C*>(sd), step, record, buf);
        });
    return;
  }
  auto* record = reinterpret_cast<const ZubDFT2DSpec_R_32f*>(spec.data());
  int layout = in.integer(0, 3);
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  using R = ZubResult (*)(const float*, int, float*, int, const ZubDFT2DSpec_R_32f*, uint8_t*);
  using I = ZubResult (*)(float*, int, const ZubDFT2DSpec_R_32f*, uint8_t*);
  // Indexed by `layout`, as in powerOfTwo: C1, C3, C4, AC4 in each table.
  static constexpr R fwd[] = {zubiDFTFwd_RToPack_32f_C1R, zubiDFTFwd_RToPack_32f_C3R,
                              zubiDFTFwd_RToPack_32f_C4R, zubiDFTFwd_RToPack_32f_AC4R};
  static constexpr R inv[] = {zubiDFTInv_PackToR_32f_C1R, zubiDFTInv_PackToR_32f_C3R,
                              zubiDFTInv_PackToR_32f_C4R, zubiDFTInv_PackToR_32f_AC4R};
  static constexpr I fwdI[] = {zubiDFTFwd_RToPack_32f_C1IR, zubiDFTFwd_RToPack_32f_C3IR,
                               zubiDFTFwd_RToPack_32f_C4IR, zubiDFTFwd_RToPack_32f_AC4IR};
  static constexpr I invI[] = {zubiDFTInv_PackToR_32f_C1IR, zubiDFTInv_PackToR_32f_C3IR,
                               zubiDFTInv_PackToR_32f_C4IR, zubiDFTInv_PackToR_32f_AC4IR};
  transformImages(
      in, roi.width, roi.height, 4 * channels,
      [&](uint8_t* s, int ss, uint8_t* d, int ds) {
        (forward ? fwd : inv)[layout](reinterpret_cast<const float*>(s), ss,
                                      reinterpret_cast<float*>(d), ds, record, buf);
      },
      [&](uint8_t* sd, int step) {
        (forward ? fwdI : invI)[layout](reinterpret_cast<float*>(sd), step, record, buf);
      });
}

// Covers six functions through one number: 0 and 1 are magnitude and phase of a packed spectrum, 2
// to 5 the window functions. The number selects the size query first and the matching call later,
// so the switch and the tables must agree.
void spectrumAndWindows(Input& in) {
  ZubRoiSize roi{in.length(), in.length()};
  int which = in.integer(0, 5);
  // Three channels are possible only for magnitude and phase. Because && stops early, the flag is
  // not drawn for the windows, so the number of bytes used depends on `which`.
  int channels = which <= 1 && in.flag() ? 3 : 1;
  // Bytes are possible only for the windows, so the magnitude and phase calls can rely on float
  // images.
  bool is8u = which >= 2 && in.flag();
  int type = is8u ? zubType8u : zubType32f;
  int bufferSize = 0;
  ZubResult status;
  switch (which) {
    case 0: status = zubiMagnitudePackGetBufferSize_32f(channels, roi, &bufferSize); break;
    case 1: status = zubiPhasePackGetBufferSize_32f(channels, roi, &bufferSize); break;
    case 2: status = zubiWinBartlettGetBufferSize(type, roi, &bufferSize); break;
    case 3: status = zubiWinBartlettSepGetBufferSize(type, roi, &bufferSize); break;
    case 4: status = zubiWinHammingGetBufferSize(type, roi, &bufferSize); break;
    default: status = zubiWinHammingSepGetBufferSize(type, roi, &bufferSize);
  }
  // A single check serves all six queries, each of which leaves its result in the same two
  // variables.
  if (status != zubOk || !allocatable(bufferSize)) return;
  int element = is8u ? 1 : 4;
  Pixels pixels = is8u ? Pixels::bytes : Pixels::floats;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, channels * element, element, pixels) ||
      !image(in, target, roi.width, roi.height, channels * element, element, pixels))
    return;
  Block buffer = block(in, bufferSize);
  // Typed as floats even for byte images, but then the pointers go unused: the byte calls ask the
  // images for their own type.
  const float* s = source.at<float>();
  float* d = target.at<float>();
  uint8_t* buf = buffer.data();
  // Drawn for each function but without effect on magnitude and phase, which run only from source
  // to target here.
  bool inPlace = in.flag();
  if (which <= 1) {
    using P = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, uint8_t*);
    static constexpr P pack[2][2] = {{zubiMagnitudePack_32f_C1R, zubiMagnitudePack_32f_C3R},
                                     {zubiPhasePack_32f_C1R, zubiPhasePack_32f_C3R}};
    // The comparison serves as the second index: false is 0 for C1, true is 1 for C3.
    pack[which][channels == 3](s, source.step, d, target.step, roi, buf);
    return;
  }
  using W8 = ZubResult (*)(const uint8_t*, int, uint8_t*, int, ZubRoiSize, uint8_t*);
  using W8I = ZubResult (*)(uint8_t*, int, ZubRoiSize, uint8_t*);
  using W32 = ZubResult (*)(const float*, int, float*, int, ZubRoiSize, uint8_t*);
  using W32I = ZubResult (*)(float*, int, ZubRoiSize, uint8_t*);
  static constexpr W8 win8[] = {zubiWinBartlett_8u_C1R, zubiWinBartlettSep_8u_C1R,
                                zubiWinHamming_8u_C1R, zubiWinHammingSep_8u_C1R};
  static constexpr W8I win8I[] = {zubiWinBartlett_8u_C1IR, zubiWinBartlettSep_8u_C1IR,
                                  zubiWinHamming_8u_C1IR, zubiWinHammingSep_8u_C1IR};
  static constexpr W32 win32[] = {zubiWinBartlett_32f_C1R, zubiWinBartlettSep_32f_C1R,
                                  zubiWinHamming_32f_C1R, zubiWinHammingSep_32f_C1R};
  static constexpr W32I win32I[] = {zubiWinBartlett_32f_C1IR, zubiWinBartlettSep_32f_C1IR,
                                    zubiWinHamming_32f_C1IR, zubiWinHammingSep_32f_C1IR};
  // Shifts 2 to 5 down to 0 to 3. The tables follow the order of the switch, so 4, the Hamming
  // window, becomes entry 2.
  int w = which - 2;
  if (is8u && inPlace)
    win8I[w](source.at<uint8_t>(), source.step, roi, buf);
  else if (is8u)
    win8[w](source.at<uint8_t>(), source.step, target.at<uint8_t>(), target.step, roi, buf);
  else if (inPlace)
    win32I[w](source.at<float>(), source.step, roi, buf);
  else
    win32[w](s, source.step, d, target.step, roi, buf);
}

// The direction is drawn first because the size query, the init and the transform each come in a
// forward and an inverse form, and a record is only used with the direction it was made for.
void cosine(Input& in) {
  ZubRoiSize roi{in.length(128), in.length(128)};
  bool forward = in.flag();
  int specSize = 0, initSize = 0, bufferSize = 0;
  if ((forward ? zubiDCTFwdGetSize_32f(roi, &specSize, &initSize, &bufferSize)
               : zubiDCTInvGetSize_32f(roi, &specSize, &initSize, &bufferSize)) != zubOk ||
      !allocatable(specSize) || !allocatable(initSize) || !allocatable(bufferSize))
    return;
  // As with the other transforms, the init gets a scratch block of its own, apart from the work
  // buffer of the transform.
  Block spec = block(in, specSize), init = block(in, initSize);
  auto* record = reinterpret_cast<ZubDCT2DSpec*>(spec.data());
  if ((forward ? zubiDCTFwdInit_32f(record, roi, init.data())
               : zubiDCTInvInit_32f(record, roi, init.data())) != zubOk)
    return;
  // The number of channels plays no part in the record, so it is drawn only after the init.
  int layout = in.integer(0, 3);
  int channels = layout == 0 ? 1 : layout == 1 ? 3 : 4;
  Image source, target;
  if (!image(in, source, roi.width, roi.height, 4 * channels, 4, Pixels::floats) ||
      !image(in, target, roi.width, roi.height, 4 * channels, 4, Pixels::floats))
    return;
  Block buffer = block(in, bufferSize);
  using D = ZubResult (*)(const float*, int, float*, int, const ZubDCT2DSpec*, uint8_t*);
  // There are no in-place entries, so a source and a target are both needed on every run.
  static constexpr D fwd[] = {zubiDCTFwd_32f_C1R, zubiDCTFwd_32f_C3R, zubiDCTFwd_32f_C4R,
                              zubiDCTFwd_32f_AC4R};
  static constexpr D inv[] = {zubiDCTInv_32f_C1R, zubiDCTInv_32f_C3R, zubiDCTInv_32f_C4R,
                              zubiDCTInv_32f_AC4R};
  (forward ? fwd : inv)[layout](source.at<float>(), source.step, target.at<float>(), target.step,
                                record, buffer.data());
}

// Splits an image into four subbands or puts it together again. The filters are drawn first, as
// their lengths and anchors decide both the record's size and how far the input images must reach
// beyond their sides.
void wavelet(Input& in) {
  // The value 2 is there for the size query. Should it be accepted, the code below treats it as
  // one channel, since it only asks whether the count is 3.
  int channels = in.pick({1, 3, 2});
  int lowLength = in.integer(0, 12), highLength = in.integer(0, 12);
  // Valid positions in a filter of length n are 0 to n - 1, so this range goes one beyond at both
  // ends.
  int lowAnchor = in.integer(-1, lowLength), highAnchor = in.integer(-1, highLength);
  bool forward = in.flag();
  int specSize = 0, bufferSize = 0;
  if ((forward ? zubiWTFwdGetSize_32f(channels, lowLength, lowAnchor, highLength, highAnchor,
                                      &specSize, &bufferSize)
               : zubiWTInvGetSize_32f(channels, lowLength, lowAnchor, highLength, highAnchor,
                                      &specSize, &bufferSize)) != zubOk ||
      !allocatable(specSize) || !allocatable(bufferSize))
    return;
  // A filter of length 0 gives an empty vector, whose data() may be null.
  std::vector<float> low(lowLength), high(highLength);
  for (float& t : low) t = in.real32();
  for (float& t : high) t = in.real32();
  Block spec = block(in, specSize);
  using Init = ZubResult (*)(uint8_t*, const float*, int, int, const float*, int, int);
  // Both directions share one signature, so a single pointer serves all four variants.
  Init init = forward ? (channels == 3 ? zubiWTFwdInit_32f_C3R : zubiWTFwdInit_32f_C1R)
                      : (channels == 3 ? zubiWTInvInit_32f_C3R : zubiWTInvInit_32f_C1R);
  if (init(spec.data(), low.data(), lowLength, lowAnchor, high.data(), highLength, highAnchor) !=
      zubOk)
    return;
  // The size of one subband, not of the full image. The limit of 120 keeps the doubled side at
  // 240.
  ZubRoiSize roi{in.length(120), in.length(120)};
  // The full-size image is twice the subband's size on each side; a refused length stays as it is.
  auto twice = [](int n) { return n > 0 && n <= largestSide ? 2 * n : n; };
  int pixelBytes = 4 * (channels == 3 ? 3 : 1);
  Block buffer = block(in, bufferSize);
  if (forward) {
    // Rows and columns from -B to 2w - 2 + A are read.
    int before = std::max(lowLength - lowAnchor - 1, highLength - highAnchor - 1);
    // A doubled side ends at 2w - 1 and reads go up to 2w - 2 + A, so A - 1 more pixels are
    // needed, and none for an anchor of 0. With w = 10 and A = 3, reads end at 21, two past the
    // last column, 19.
    int after = std::max(std::max(lowAnchor, highAnchor) - 1, 0);
    // Only the source needs margins. They are as large as the wider reach of the two filters, as
    // both run over the same image.
    Image source, band[4];
    if (!image(in, source, twice(roi.width), twice(roi.height), pixelBytes, 4, Pixels::floats,
               {before, before, after, after}))
      return;
    // Each subband is a block of its own with its own step, so writing past the end of one cannot
    // land unnoticed in another.
    for (Image& b : band)
      if (!image(in, b, roi.width, roi.height, pixelBytes, 4, Pixels::floats)) return;
    (channels == 3 ? zubiWTFwd_32f_C3R : zubiWTFwd_32f_C1R)(
        source.at<float>(), source.step, band[0].at<float>(), band[0].step, band[1].at<float>(),
        band[1].step, band[2].at<float>(), band[2].step, band[3].at<float>(), band[3].step, roi,
        spec.data(), buffer.data());
    return;
  }
  // A subband filtered with (L, a) along an axis is read from -(L - a - 1) / 2 to w - 1 + (a + 1)
  // / 2.
  auto before = [](int length, int anchor) { return (length - anchor - 1) / 2; };
  // With a length of 6 and an anchor of 1, `before` is (6 - 1 - 1) / 2 = 2 and `after` is (1 + 1)
  // / 2 = 1. The halves come from the subbands having one sample for every two of the full image.
  auto after = [](int anchor) { return (anchor + 1) / 2; };
  Image band[4], target;
  for (int b = 0; b < 4; ++b) {
    // The number of the subband says which filter applies on each axis: 0 is low on both, 1 is
    // high down the columns, 2 high across the rows, 3 high on both.
    bool highAcross = b == 2 || b == 3, highDown = b == 1 || b == 3;
    // Each axis takes the length and anchor of its own filter, so the left and right margins can
    // differ from those at the top and bottom.
    int lx = highAcross ? highLength : lowLength, ax = highAcross ? highAnchor : lowAnchor;
    int ly = highDown ? highLength : lowLength, ay = highDown ? highAnchor : lowAnchor;
    // The margins are exact and not the maximum over the subbands, so a read too far in one
    // subband is not hidden by the larger need of another.
    if (!image(in, band[b], roi.width, roi.height, pixelBytes, 4, Pixels::floats,
               {before(lx, ax), before(ly, ay), after(ax), after(ay)}))
      return;
  }
  // The target is only written, so it has no margins, and its sides are doubled as for the forward
  // source.
  if (!image(in, target, twice(roi.width), twice(roi.height), pixelBytes, 4, Pixels::floats))
    return;
  (channels == 3 ? zubiWTInv_32f_C3R : zubiWTInv_32f_C1R)(
      band[0].at<float>(), band[0].step, band[1].at<float>(), band[1].step, band[2].at<float>(),
      band[2].step, band[3].at<float>(), band[3].step, roi, target.at<float>(), target.step,
      spec.data(), buffer.data());
}

}  // namespace

void fourier(Input& in) {
  // The first draw selects the family; existing inputs depend on this range and on the order of
  // the cases.
  switch (in.integer(0, 2)) {
    case 0: return powerOfTwo(in);
    case 1: return anySize(in);
    default: return spectrumAndWindows(in);
  }
}

void dctAndWavelet(Input& in) {
  // A single flag decides, so both get an equal share of the inputs.
  if (in.flag())
    cosine(in);
  else
    wavelet(in);
}

}  // namespace zub::fuzz
