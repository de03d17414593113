// The infinity, L1 and L2 norms of an image, of a difference, and of a difference relative to
// the second image.
#include <bit>

#include "stats/float_norms.hpp"
#include "stats/integer_norms.hpp"
#include "vector/scalar.hpp"
#include "zubip/norm.h"

namespace zub::stats {
namespace {

// These two constants pick kernels at compile time; what is neither the infinity norm nor L2 is
// taken as L1.
template <class Norm>
constexpr bool isInf = std::is_same_v<Norm, InfNorm>;
template <class Norm>
constexpr bool isL2 = std::is_same_v<Norm, L2Norm>;

/// The L2 norms of 8u images are taken in strips of this many pixels at most.
constexpr Index stripWidth = 32768;

/// The least positive normal double, below which a float reference norm counts as zero.
constexpr f64 leastNormal = 2.2250738585072014e-308;

/// The NaN of a quotient of two zero norms.
inline const f64 zeroOverZero = std::bit_cast<f64>(u64{0xFFF8000000000000});

/// 16u images look at their steps before their size, the others after.
template <class T, class... Images>
ZubResult checkNorm(Size roi, const f64* out, Images... images) {
  // With several things wrong, the order decides the code returned: a u16 image with a step of 0
  // and a bad size yields zubErrStep, a u8 image with the same arguments zubErrSize. A step of 1
  // passes, as rows are not compared with the step.
  if (anyNull(images..., out)) return zubErrNullPtr;
  if (isOneOf<T, u16> && anyStepBelow(1, images...)) return zubErrStep;
  if (isBadSize(roi)) return zubErrSize;
  return anyStepBelow(1, images...) ? zubErrStep : zubOk;
}

/// Most kernels of wider elements step by whole elements, cutting off the rest of the step.
template <class T>
Source<T> stepping(Source<T> image, bool wholeElements) {
  // A step of 7 bytes over s16 elements thus becomes 6. Bytes need no rounding and keep their
  // step.
  return wholeElements && bytesOf<T> > 1 ? wholeElementSteps(image) : image;
}

template <class Norm>
bool isAccurate(ZubHint hint) {
  // A maximum involves no rounding of sums, so the infinity norm has no accurate variant and
  // ignores the hint.
  return !isInf<Norm> && hint == zubHintAccurate;
}

template <class Total>
void toDoubles(const Total* totals, int channels, f64* out) {
  // A u32 fits a double exactly and is cast; the wider Total goes through its own conversion.
  for (int c = 0; c < channels; ++c) {
    if constexpr (isOneOf<Total, u32>)
      out[c] = f64(totals[c]);
    else
      out[c] = toDouble(totals[c]);
  }
}

/// The greatest magnitude, the sum of magnitudes or the sum of squares of each channel.
template <class Norm, class T, int channels>
void plainTerms(Source<T> src, Size roi, f64* out, ZubHint hint) {
  // Which kernel runs matters to the last bits for floats, since each groups its partial sums in
  // its own way. One channel uses paired lanes for the infinity norm and single lanes for L1 and
  // L2; four channels use even and odd lanes for the infinity norm and whole pixels for the
  // others.
  if constexpr (isFloat<T>) {
    using Combine = CombineOf<Norm>;
    const FloatTerm<Norm> term;
    if (isAccurate<Norm>(hint))
      accurateSums<Norm, channels>(roi, channels == 1, out, src);
    else if constexpr (channels == 1)
      out[0] =
          isInf<Norm> ? pairedLanes<Combine>(roi, term, src) : singleLanes<Combine>(roi, term, src);
    else if constexpr (channels == 3)
      tripleLanes<Combine>(roi, term, out, src);
    else if constexpr (isInf<Norm>)
      evenOddLanes<Combine>(roi, term, out, src);
    else
      pixelLanes<Combine>(roi, roi.width % 2 == 0, term, out, src);
  } else if constexpr (isInf<Norm>) {
    // Integer maxima are taken in u32 and converted once at the end, so nothing is rounded on the
    // way.
    u32 greatest[channels];
    greatestTerm<channels>(roi, Magnitudes<T>{}, greatest, src);
    toDoubles(greatest, channels, out);
  } else {
    // Integer sums are kept in Total and turned into doubles after the last row. One-channel bytes
    // have terms of their own for both L1 and L2; the other cases share Squares or Magnitudes.
    Total totals[channels];
    if constexpr (isL2<Norm> && isOneOf<T, u8> && channels == 1)
      sumTerms<1>(roi, PairedByteSquares{}, totals, src);
    else if constexpr (isL2<Norm>)
      sumTerms<channels>(roi, Squares<T>{}, totals, src);
    else if constexpr (isOneOf<T, u8> && channels == 1)
      sumTerms<1>(roi, ByteSums{}, totals, src);
    else
      sumTerms<channels>(roi, Magnitudes<T>{}, totals, src);
    toDoubles(totals, channels, out);
  }
}

/// The same of the difference a - b.
template <class Norm, class T, int channels>
void differenceTerms(Source<T> a, Source<T> b, Size roi, f64* out, ZubHint hint) {
  // The float kernels differ from those of plainTerms: one channel uses paired lanes for every
  // norm, four channels use even and odd lanes for every norm. The flag given to accurateSums also
  // leaves out L2 here, while plainTerms sets it for one channel of either norm.
  if constexpr (isFloat<T>) {
    using Combine = CombineOf<Norm>;
    const FloatTerm<Norm> term;
    if (isAccurate<Norm>(hint))
      accurateSums<Norm, channels>(roi, channels == 1 && !isL2<Norm>, out, a, b);
    else if constexpr (channels == 1)
      out[0] = pairedLanes<Combine>(roi, term, a, b);
    else if constexpr (channels == 3)
      tripleLanes<Combine>(roi, term, out, a, b);
    else
      evenOddLanes<Combine>(roi, term, out, a, b);
  } else if constexpr (isInf<Norm>) {
    // Follows the integer branches of plainTerms, with distances between the two images in place
    // of magnitudes.
    u32 greatest[channels];
    greatestTerm<channels>(roi, Distances<T>{}, greatest, a, b);
    toDoubles(greatest, channels, out);
  } else {
    Total totals[channels];
    if constexpr (isL2<Norm> && isOneOf<T, u8> && channels == 1)
      sumTerms<1>(roi, PairedByteSquaredDistances{}, totals, a, b);
    else if constexpr (isL2<Norm>)
      sumTerms<channels>(roi, SquaredDistances<T>{}, totals, a, b);
    else if constexpr (isOneOf<T, u8> && channels == 1)
      sumTerms<1>(roi, ByteDistanceSums{}, totals, a, b);
    else
      sumTerms<channels>(roi, Distances<T>{}, totals, a, b);
    toDoubles(totals, channels, out);
  }
}

/// L2 norms are the roots of their sums.
template <class Norm>
void finish(f64* values, int channels) {
  // For the other two norms this does nothing: their values are already final. Callers that need
  // the raw sums of squares must not come through here.
  if constexpr (isL2<Norm>) {
    for (int c = 0; c < channels; ++c) values[c] = ownSqrt_64f(values[c]);
  }
}

template <class Norm, class T, class Layout>
ZubResult norm(Source<T> src, Size roi, f64* out, ZubHint hint = zubHintNone) {
  if (const ZubResult error = checkNorm<T>(roi, out, src)) return error;
  constexpr int channels = Layout::channels;
  if constexpr (isOneOf<T, u8> && isL2<Norm>) {
    // An image 100000 pixels wide is cut into three strips of 32768 and one of 1696. Each strip is
    // at most stripWidth wide, so the call below does not split again.
    if (roi.width > stripWidth) {
      // The root of the sum of the squares of the strips' norms.
      f64 squares[channels] = {};
      for (Index left = 0; left < roi.width; left += stripWidth) {
        f64 strip[channels];
        const Size size = {std::min(stripWidth, roi.width - left), roi.height};
        // The region was checked on entry, so the result is not looked at. `left` counts pixels
        // and is multiplied by the channels to give elements.
        norm<Norm, T, Layout>(src.from(left * channels, 0), size, strip);
        // Squaring a strip's rounded root need not give back its exact sum, so a wide image can
        // differ in the last bits from one sum over the whole region. The two steps cannot be
        // merged without changing results.
        for (int c = 0; c < channels; ++c) squares[c] += strip[c] * strip[c];
      }
      for (int c = 0; c < channels; ++c) out[c] = ownSqrt_64f(squares[c]);
      return zubOk;
    }
  }
  f64 values[channels];
  // The accurate sums take the caller's byte step as it stands; the others get it cut to whole
  // elements.
  plainTerms<Norm, T, channels>(stepping(src, !isAccurate<Norm>(hint)), roi, values, hint);
  finish<Norm>(values, channels);
  // Results go through a local array, so `out` is untouched until the norms of every channel are
  // ready.
  std::copy_n(values, channels, out);
  return zubOk;
}

template <class Norm, class T, class Layout>
ZubResult normDiff(Source<T> a, Source<T> b, Size roi, f64* out, ZubHint hint = zubHintNone) {
  // Both images share one region and each has its own step; either one being null or having a step
  // below 1 fails the call.
  if (const ZubResult error = checkNorm<T>(roi, out, a, b)) return error;
  constexpr int channels = Layout::channels;
  const bool wholeElements = !isAccurate<Norm>(hint);
  f64 values[channels];
  // Unlike norm(), this takes a wide region in one piece, for bytes too.
  differenceTerms<Norm, T, channels>(stepping(a, wholeElements), stepping(b, wholeElements), roi,
                                     values, hint);
  finish<Norm>(values, channels);
  std::copy_n(values, channels, out);
  return zubOk;
}

// Relative norms.

/// When the reference norm counts as zero: equal to 0, not at least the least normal double, or
/// below it (so that a NaN reference divides).
enum class ZeroRule { exact, threshold, orderedThreshold };

/// Whether the relative norm divides the norms of the difference and of the reference as the
/// bodies of the other two families give them, rather than as one kernel over both.
template <class Norm, class T, int channels>
bool dividesBodies(ZubHint hint) {
  // For the infinity norm, three channels of u8 or f32 divide the finished norms; the remaining
  // cases use relativeTerms.
  if constexpr (isInf<Norm>) return channels == 3 && isOneOf<T, u8, f32>;
  // L1 and L2 of floats: three channels divide with any hint, four channels just with the accurate
  // one, and one channel never.
  if constexpr (isFloat<T>) return channels == 3 || (channels == 4 && hint == zubHintAccurate);
  // Integers of several channels divide two rooted L2 norms, while one channel divides the sums
  // and roots the quotient. The two ways can round differently, so this choice is part of the
  // result.
  if constexpr (isL2<Norm>) return channels > 1;
  // What is left is L1 of integers, where bytes of several channels divide the bodies and 16-bit
  // images do not.
  return isOneOf<T, u8> && channels > 1;
}

/// The accurate relative sums of one channel. L1 takes each row's whole groups of four columns
/// into four partial sums, which join the total as (p1 + p3) + (p0 + p2) before the row's last
/// columns; L2 keeps one sum of each.
template <class Norm>
void accurateRelative(Source<f32> a, Source<f32> b, Size roi, f64* d, f64* s) {
  f64 difference = 0, reference = 0;
  for (Index y = 0; y < roi.height; ++y) {
    const f32 *ra = a.row(y), *rb = b.row(y);
    Index x = 0;
    if constexpr (!isL2<Norm>) {
      // The partial sums start afresh on each row, so the rounding depends on where the rows begin
      // and end.
      f64 pd[4] = {}, ps[4] = {};
      for (; x + 4 <= roi.width; x += 4) {
        for (int k = 0; k < 4; ++k) {
          pd[k] += accurateTerm<Norm>(loadElement(ra + x + k), loadElement(rb + x + k));
          ps[k] += accurateTerm<Norm>(loadElement(rb + x + k));
        }
      }
      // The groups join the total before the row's last columns are added. In a row of 10 pixels,
      // columns 0 to 7 enter here and columns 8 and 9 one by one below.
      difference += (pd[1] + pd[3]) + (pd[0] + pd[2]);
      reference += (ps[1] + ps[3]) + (ps[0] + ps[2]);
    }
    // For L2 the grouped part is compiled out and x is still 0, so this loop covers the whole row.
    for (; x < roi.width; ++x) {
      difference += accurateTerm<Norm>(loadElement(ra + x), loadElement(rb + x));
      reference += accurateTerm<Norm>(loadElement(rb + x));
    }
  }
  // The second image is the reference, and its terms are gathered in the same pass. For L2 both
  // results are sums of squares, not yet rooted.
  d[0] = difference;
  s[0] = reference;
}

/// The terms of the difference and of the reference in one kernel's lanes, for the relative
/// norms that have one.
template <class Norm, class T, int channels>
void relativeTerms(Source<T> a, Source<T> b, Size roi, f64* d, f64* s, ZubHint hint) {
  if constexpr (isFloat<T>) {
    using Combine = CombineOf<Norm>;
    const FloatTerm<Norm> term;
    if constexpr (channels == 1) {
      // Leaves before the steps are cut to whole elements, so the accurate sums use the caller's
      // steps, as in norm() and normDiff().
      if (isAccurate<Norm>(hint)) return accurateRelative<Norm>(a, b, roi, d, s);
      a = wholeElementSteps(a), b = wholeElementSteps(b);
      // Difference and reference go through the same kind of lanes. normDiff() would use paired
      // lanes for one channel, so a quotient of separately computed norms may differ in its last
      // bits.
      d[0] = singleLanes<Combine>(roi, term, a, b);
      s[0] = singleLanes<Combine>(roi, term, b);
    } else {
      // Of the exports, four-channel floats arrive here: the infinity norm, and L1 and L2 without
      // the accurate hint. The second argument is fixed at false, where plainTerms passes whether
      // the width is even.
      pixelLanes<Combine>(roi, false, term, d, a, b);
      pixelLanes<Combine>(roi, false, term, s, b);
    }
  } else {
    // One channel steps by whole elements; more channels by bytes.
    const bool wholeElements = channels == 1 || isL2<Norm>;
    a = stepping(a, wholeElements), b = stepping(b, wholeElements);
    // Integer sums do not depend on the grouping of lanes, so the kernels of the other two
    // families serve here too. Neither calls finish(), which leaves L2 as sums of squares.
    differenceTerms<Norm, T, channels>(a, b, roi, d, hint);
    plainTerms<Norm, T, channels>(b, roi, s, hint);
  }
}

template <class Norm, class T, class Layout>
ZubResult normRel(Source<T> a, Source<T> b, Size roi, f64* out, ZubHint hint = zubHintNone) {
  if (const ZubResult error = checkNorm<T>(roi, out, a, b)) return error;
  constexpr int channels = Layout::channels;
  // The rule follows from the element type, the norm and the channel count, at compile time.
  // Integers compare with 0; floats use the threshold, and just the one-channel infinity norm lets
  // a NaN reference through to the division.
  constexpr ZeroRule rule = !isFloat<T>                    ? ZeroRule::exact
                            : isInf<Norm> && channels == 1 ? ZeroRule::orderedThreshold
                                                           : ZeroRule::threshold;
  f64 d[channels], s[channels];
  bool squares = false;
  // The decision can depend on the hint, so it is an ordinary `if` and both branches are compiled
  // for every instance.
  if (dividesBodies<Norm, T, channels>(hint)) {
    // s is the norm of b, the reference, and d that of a - b. Both calls repeat checks that were
    // passed above, so their results are dropped.
    norm<Norm, T, Layout>(b, roi, s, hint);
    normDiff<Norm, T, Layout>(a, b, roi, d, hint);
  } else {
    relativeTerms<Norm, T, channels>(a, b, roi, d, s, hint);
    // The sums of squares are divided, and the quotient rooted once.
    squares = isL2<Norm>;
  }
  bool divisionByZero = false;
  for (int c = 0; c < channels; ++c) {
    const f64 threshold = rule == ZeroRule::exact ? 0.0 : leastNormal;
    // The two float rules differ for NaN alone: !(NaN >= threshold) is true and counts as zero,
    // while NaN < threshold is false and goes on to the division. Neither can be rewritten as the
    // other.
    const bool zero = rule == ZeroRule::exact       ? s[c] == 0.0
                      : rule == ZeroRule::threshold ? !(s[c] >= threshold)
                                                    : s[c] < threshold;
    if (zero) {
      // A NaN difference over a zero reference compares false in both forms, and so gives infinity
      // and not NaN.
      const bool differenceZero = rule == ZeroRule::exact ? d[c] == 0.0 : d[c] < threshold;
      // Zero over zero gives the fixed NaN, anything else over zero gives infinity. For integers,
      // two black images give NaN, and a non-black first image over a black second one gives
      // infinity.
      out[c] = differenceZero ? zeroOverZero : std::numeric_limits<f64>::infinity();
      // The loop goes on, so one zero channel does not keep the others from getting their
      // quotients.
      divisionByZero = true;
    } else {
      // With sums of squares of 36 and 4 the root of 9 gives 3, the same as the norms 6 and 2
      // divided, but with a single root. When the bodies were used, d and s are already rooted and
      // are just divided.
      out[c] = squares ? ownSqrt_64f(d[c] / s[c]) : d[c] / s[c];
    }
  }
  // The warning comes with a full set of results in `out`, unlike the errors above, which return
  // before writing any.
  return divisionByZero ? zubWarnDivByZero : zubOk;
}

// The exports' bodies, one for each family and norm.
#define ZUB_NORM_BODIES(family, body)              \
  template <class T, class Layout>                 \
  ZubResult family##Inf(auto... arguments) {       \
    return body<InfNorm, T, Layout>(arguments...); \
  }                                                \
  template <class T, class Layout>                 \
  ZubResult family##L1(auto... arguments) {        \
    return body<L1Norm, T, Layout>(arguments...);  \
  }                                                \
  template <class T, class Layout>                 \
  ZubResult family##L2(auto... arguments) {        \
    return body<L2Norm, T, Layout>(arguments...);  \
  }
// Each line makes three templates that fix the norm and leave the element type and layout open,
// for example plainInf, plainL1 and plainL2. They pass on as many arguments as they get, so
// leaving out the hint falls back to the default of the body, zubHintNone.
ZUB_NORM_BODIES(plain, norm)
ZUB_NORM_BODIES(difference, normDiff)
ZUB_NORM_BODIES(relative, normRel)

}  // namespace
}  // namespace zub::stats

using namespace zub;
using namespace zub::stats;

// The exports come in four shapes: one image or two, each with or without a hint. The casts to
// Source and Size happen here, because the `auto` parameters of the bodies would otherwise take
// the raw types and convert nothing.
#define ZUB_NORM(name, body, T, Layout)                                                       \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, double* pValue) { \
    return body<T, Layout>(Source<T>{pSrc, srcStep}, Size(roiSize), pValue);                  \
  }
// For the f32 exports of L1 and L2, the ones whose sums have an accurate variant.
#define ZUB_NORM_HINT(name, body, T, Layout)                                                \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize roiSize, double* pValue, \
                            ZubHint hint) {                                                 \
    return body<T, Layout>(Source<T>{pSrc, srcStep}, Size(roiSize), pValue, hint);          \
  }
// pSrc1 becomes a and pSrc2 becomes b. The order matters for the relative norms, where the second
// image is the divisor.
#define ZUB_NORM2(name, body, T, Layout)                                                          \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,           \
                            ZubRoiSize roiSize, double* pValue) {                                 \
    return body<T, Layout>(Source<T>{pSrc1, src1Step}, Source<T>{pSrc2, src2Step}, Size(roiSize), \
                           pValue);                                                               \
  }
// The hint goes last, after the output pointer, to match the defaulted last parameter of
// normDiff() and normRel().
#define ZUB_NORM2_HINT(name, body, T, Layout)                                                     \
  extern "C" ZubResult name(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,           \
                            ZubRoiSize roiSize, double* pValue, ZubHint hint) {                   \
    return body<T, Layout>(Source<T>{pSrc1, src1Step}, Source<T>{pSrc2, src2Step}, Size(roiSize), \
                           pValue, hint);                                                         \
  }

// The body, element type and layout on each line must agree with the export's name, as nothing
// checks one against the other. The f32 lines of L1 and L2 use the hint macros; the infinity norms
// and the integer types do not.
ZUB_NORM(zubiNorm_Inf_8u_C1R, plainInf, u8, C1)
ZUB_NORM(zubiNorm_Inf_8u_C3R, plainInf, u8, C3)
ZUB_NORM(zubiNorm_Inf_8u_C4R, plainInf, u8, C4)
ZUB_NORM(zubiNorm_Inf_16u_C1R, plainInf, u16, C1)
ZUB_NORM(zubiNorm_Inf_16u_C3R, plainInf, u16, C3)
ZUB_NORM(zubiNorm_Inf_16u_C4R, plainInf, u16, C4)
ZUB_NORM(zubiNorm_Inf_16s_C1R, plainInf, s16, C1)
ZUB_NORM(zubiNorm_Inf_16s_C3R, plainInf, s16, C3)
ZUB_NORM(zubiNorm_Inf_16s_C4R, plainInf, s16, C4)
ZUB_NORM(zubiNorm_Inf_32f_C1R, plainInf, f32, C1)
ZUB_NORM(zubiNorm_Inf_32f_C3R, plainInf, f32, C3)
ZUB_NORM(zubiNorm_Inf_32f_C4R, plainInf, f32, C4)

ZUB_NORM(zubiNorm_L1_8u_C1R, plainL1, u8, C1)
ZUB_NORM(zubiNorm_L1_8u_C3R, plainL1, u8, C3)
ZUB_NORM(zubiNorm_L1_8u_C4R, plainL1, u8, C4)
ZUB_NORM(zubiNorm_L1_16u_C1R, plainL1, u16, C1)
ZUB_NORM(zubiNorm_L1_16u_C3R, plainL1, u16, C3)
ZUB_NORM(zubiNorm_L1_16u_C4R, plainL1, u16, C4)
ZUB_NORM(zubiNorm_L1_16s_C1R, plainL1, s16, C1)
ZUB_NORM(zubiNorm_L1_16s_C3R, plainL1, s16, C3)
ZUB_NORM(zubiNorm_L1_16s_C4R, plainL1, s16, C4)
ZUB_NORM_HINT(zubiNorm_L1_32f_C1R, plainL1, f32, C1)
ZUB_NORM_HINT(zubiNorm_L1_32f_C3R, plainL1, f32, C3)
ZUB_NORM_HINT(zubiNorm_L1_32f_C4R, plainL1, f32, C4)

ZUB_NORM(zubiNorm_L2_8u_C1R, plainL2, u8, C1)
ZUB_NORM(zubiNorm_L2_8u_C3R, plainL2, u8, C3)
ZUB_NORM(zubiNorm_L2_8u_C4R, plainL2, u8, C4)
ZUB_NORM(zubiNorm_L2_16u_C1R, plainL2, u16, C1)
ZUB_NORM(zubiNorm_L2_16u_C3R, plainL2, u16, C3)
ZUB_NORM(zubiNorm_L2_16u_C4R, plainL2, u16, C4)
ZUB_NORM(zubiNorm_L2_16s_C1R, plainL2, s16, C1)
ZUB_NORM(zubiNorm_L2_16s_C3R, plainL2, s16, C3)
ZUB_NORM(zubiNorm_L2_16s_C4R, plainL2, s16, C4)
ZUB_NORM_HINT(zubiNorm_L2_32f_C1R, plainL2, f32, C1)
ZUB_NORM_HINT(zubiNorm_L2_32f_C3R, plainL2, f32, C3)
ZUB_NORM_HINT(zubiNorm_L2_32f_C4R, plainL2, f32, C4)

ZUB_NORM2(zubiNormDiff_Inf_8u_C1R, differenceInf, u8, C1)
ZUB_NORM2(zubiNormDiff_Inf_8u_C3R, differenceInf, u8, C3)
ZUB_NORM2(zubiNormDiff_Inf_8u_C4R, differenceInf, u8, C4)
ZUB_NORM2(zubiNormDiff_Inf_16u_C1R, differenceInf, u16, C1)
ZUB_NORM2(zubiNormDiff_Inf_16u_C3R, differenceInf, u16, C3)
ZUB_NORM2(zubiNormDiff_Inf_16u_C4R, differenceInf, u16, C4)
ZUB_NORM2(zubiNormDiff_Inf_16s_C1R, differenceInf, s16, C1)
ZUB_NORM2(zubiNormDiff_Inf_16s_C3R, differenceInf, s16, C3)
ZUB_NORM2(zubiNormDiff_Inf_16s_C4R, differenceInf, s16, C4)
ZUB_NORM2(zubiNormDiff_Inf_32f_C1R, differenceInf, f32, C1)
ZUB_NORM2(zubiNormDiff_Inf_32f_C3R, differenceInf, f32, C3)
ZUB_NORM2(zubiNormDiff_Inf_32f_C4R, differenceInf, f32, C4)

ZUB_NORM2(zubiNormDiff_L1_8u_C1R, differenceL1, u8, C1)
ZUB_NORM2(zubiNormDiff_L1_8u_C3R, differenceL1, u8, C3)
ZUB_NORM2(zubiNormDiff_L1_8u_C4R, differenceL1, u8, C4)
ZUB_NORM2(zubiNormDiff_L1_16u_C1R, differenceL1, u16, C1)
ZUB_NORM2(zubiNormDiff_L1_16u_C3R, differenceL1, u16, C3)
ZUB_NORM2(zubiNormDiff_L1_16u_C4R, differenceL1, u16, C4)
ZUB_NORM2(zubiNormDiff_L1_16s_C1R, differenceL1, s16, C1)
ZUB_NORM2(zubiNormDiff_L1_16s_C3R, differenceL1, s16, C3)
ZUB_NORM2(zubiNormDiff_L1_16s_C4R, differenceL1, s16, C4)
ZUB_NORM2_HINT(zubiNormDiff_L1_32f_C1R, differenceL1, f32, C1)
ZUB_NORM2_HINT(zubiNormDiff_L1_32f_C3R, differenceL1, f32, C3)
ZUB_NORM2_HINT(zubiNormDiff_L1_32f_C4R, differenceL1, f32, C4)

ZUB_NORM2(zubiNormDiff_L2_8u_C1R, differenceL2, u8, C1)
ZUB_NORM2(zubiNormDiff_L2_8u_C3R, differenceL2, u8, C3)
ZUB_NORM2(zubiNormDiff_L2_8u_C4R, differenceL2, u8, C4)
ZUB_NORM2(zubiNormDiff_L2_16u_C1R, differenceL2, u16, C1)
ZUB_NORM2(zubiNormDiff_L2_16u_C3R, differenceL2, u16, C3)
ZUB_NORM2(zubiNormDiff_L2_16u_C4R, differenceL2, u16, C4)
ZUB_NORM2(zubiNormDiff_L2_16s_C1R, differenceL2, s16, C1)
ZUB_NORM2(zubiNormDiff_L2_16s_C3R, differenceL2, s16, C3)
ZUB_NORM2(zubiNormDiff_L2_16s_C4R, differenceL2, s16, C4)
ZUB_NORM2_HINT(zubiNormDiff_L2_32f_C1R, differenceL2, f32, C1)
ZUB_NORM2_HINT(zubiNormDiff_L2_32f_C3R, differenceL2, f32, C3)
ZUB_NORM2_HINT(zubiNormDiff_L2_32f_C4R, differenceL2, f32, C4)

ZUB_NORM2(zubiNormRel_Inf_8u_C1R, relativeInf, u8, C1)
ZUB_NORM2(zubiNormRel_Inf_8u_C3R, relativeInf, u8, C3)
ZUB_NORM2(zubiNormRel_Inf_8u_C4R, relativeInf, u8, C4)
ZUB_NORM2(zubiNormRel_Inf_16u_C1R, relativeInf, u16, C1)
ZUB_NORM2(zubiNormRel_Inf_16u_C3R, relativeInf, u16, C3)
ZUB_NORM2(zubiNormRel_Inf_16u_C4R, relativeInf, u16, C4)
ZUB_NORM2(zubiNormRel_Inf_16s_C1R, relativeInf, s16, C1)
ZUB_NORM2(zubiNormRel_Inf_16s_C3R, relativeInf, s16, C3)
ZUB_NORM2(zubiNormRel_Inf_16s_C4R, relativeInf, s16, C4)
ZUB_NORM2(zubiNormRel_Inf_32f_C1R, relativeInf, f32, C1)
ZUB_NORM2(zubiNormRel_Inf_32f_C3R, relativeInf, f32, C3)
ZUB_NORM2(zubiNormRel_Inf_32f_C4R, relativeInf, f32, C4)

ZUB_NORM2(zubiNormRel_L1_8u_C1R, relativeL1, u8, C1)
ZUB_NORM2(zubiNormRel_L1_8u_C3R, relativeL1, u8, C3)
ZUB_NORM2(zubiNormRel_L1_8u_C4R, relativeL1, u8, C4)
ZUB_NORM2(zubiNormRel_L1_16u_C1R, relativeL1, u16, C1)
ZUB_NORM2(zubiNormRel_L1_16u_C3R, relativeL1, u16, C3)
ZUB_NORM2(zubiNormRel_L1_16u_C4R, relativeL1, u16, C4)
ZUB_NORM2(zubiNormRel_L1_16s_C1R, relativeL1, s16, C1)
ZUB_NORM2(zubiNormRel_L1_16s_C3R, relativeL1, s16, C3)
ZUB_NORM2(zubiNormRel_L1_16s_C4R, relativeL1, s16, C4)
ZUB_NORM2_HINT(zubiNormRel_L1_32f_C1R, relativeL1, f32, C1)
ZUB_NORM2_HINT(zubiNormRel_L1_32f_C3R, relativeL1, f32, C3)
ZUB_NORM2_HINT(zubiNormRel_L1_32f_C4R, relativeL1, f32, C4)

ZUB_NORM2(zubiNormRel_L2_8u_C1R, relativeL2, u8, C1)
ZUB_NORM2(zubiNormRel_L2_8u_C3R, relativeL2, u8, C3)
ZUB_NORM2(zubiNormRel_L2_8u_C4R, relativeL2, u8, C4)
ZUB_NORM2(zubiNormRel_L2_16u_C1R, relativeL2, u16, C1)
ZUB_NORM2(zubiNormRel_L2_16u_C3R, relativeL2, u16, C3)
ZUB_NORM2(zubiNormRel_L2_16u_C4R, relativeL2, u16, C4)
ZUB_NORM2(zubiNormRel_L2_16s_C1R, relativeL2, s16, C1)
ZUB_NORM2(zubiNormRel_L2_16s_C3R, relativeL2, s16, C3)
ZUB_NORM2(zubiNormRel_L2_16s_C4R, relativeL2, s16, C4)
ZUB_NORM2_HINT(zubiNormRel_L2_32f_C1R, relativeL2, f32, C1)
ZUB_NORM2_HINT(zubiNormRel_L2_32f_C3R, relativeL2, f32, C3)
ZUB_NORM2_HINT(zubiNormRel_L2_32f_C4R, relativeL2, f32, C4)
