// Gradient vectors: both derivatives, the magnitude and the angle, and the Sobel magnitude filter.
#include <cmath>
#include <limits>

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/arena.hpp"
#include "core/cache.hpp"
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/fp_control.hpp"
#include "filter/fixed/operators.hpp"
#include "vector/arithmetic.hpp"
#include "vector/elementary.hpp"
#include "zubip/filter_fixed.h"

namespace zub::fixed {
namespace {

// Chooses the Gradient specialisation at compile time. It also decides the masks: gradient()
// admits 5x5 for sobel alone.
enum class Operator { prewitt, scharr, sobel };

/// gx differences the columns and gy the rows; gy is always bottom minus top.
template <Operator op, int r, bool pairsTheCentre>
struct Gradient;

// The mask is 3x3 whatever r is. Gradient is still instantiated with r = 2, but gradient() refuses
// a 5x5 mask for this operator before that code could run.
template <int r, bool pairsTheCentre>
struct Gradient<Operator::prewitt, r, pairsTheCentre> {
  using X = Separable<PrewittSmooth, LeftMinusRight<1>>;
  using Y = Separable<RightMinusLeft<1>, PrewittSmooth>;
};

// Here gx is right minus left, while Prewitt and Sobel take left minus right. The sign of gx
// reaches the angle too, since angleRow works from the same gx.
template <int r, bool pairsTheCentre>
struct Gradient<Operator::scharr, r, pairsTheCentre> {
  using X = Separable<ScharrSmooth, RightMinusLeft<1>>;
  using Y = Separable<RightMinusLeft<1>, ScharrSmooth>;
};

/// The three-channel float kernel adds the 3x3 centre to each neighbour rather than doubling it.
template <int r, bool pairsTheCentre>
struct Gradient<Operator::sobel, r, pairsTheCentre> {
  using Smoothing = std::conditional_t<pairsTheCentre && r == 1, PairedSmooth, Smooth<r>>;
  using X = Separable<Smoothing, LeftMinusRight<r>>;
  using Y = Separable<RightMinusLeft<r>, Smoothing>;
};

/// 8u sources have 16s derivatives; the others float ones.
template <class T>
using GradientOf = std::conditional_t<isOneOf<T, u8>, s16, f32>;

// The four results of a call. A null data pointer marks a result that the caller does not want,
// and the code tests for it before it writes the magnitude or the angle or chooses a scratch row.
template <class T>
struct Outputs {
  using Out = GradientOf<T>;
  Image<Out> gx, gy, magnitude;
  Image<f32> angle;

  Outputs from(Rect piece) const {
    // A null image is passed on unmoved. Offsetting it would give a pointer that is not null, and
    // the piece would then take the result for a wanted one.
    const auto at = [&](auto image) { return image.data ? image.from(piece.x, piece.y) : image; };
    return {at(gx), at(gy), at(magnitude), at(angle)};
  }
};

template <class T, class Value>
struct GradientCall {
  Source<T> src;
  Outputs<T> out;
  Size roi;
  ZubMaskSize mask;
  ZubNormType norm;
  ZubBorderType border;
  Value value;  ///< One element, or a pointer to three.
  u8* buffer;
};

// A step must be a multiple of this many bytes. It is 1 for 8u, which lets every positive step
// pass.
constexpr Index stepAlignmentOf(ZubDataType type) {
  return type == zubType32f ? 4 : type == zubType16s || type == zubType16u ? 2 : 1;
}

template <class T, class Value>
ZubResult check(const GradientCall<T, Value>& call) {
  using Out = GradientOf<T>;
  // A step of 0 or less gives zubErrStep, and a positive one that is not a whole number of
  // elements gives zubErrStepAlign: 6 bytes against an alignment of 4, for example.
  const auto badStep = [](Index step, Index alignment) -> ZubResult {
    if (step < 1) return zubErrStep;
    return step % alignment != 0 ? zubErrStepAlign : zubOk;
  };
  // The border comes first, so a wrong border is reported even when the source is null as well.
  // The order of all these tests is what callers see when several arguments are wrong.
  if (u32(call.border) > 0xFF || !isFilterBorder(call.border)) return zubErrBorder;
  if (isNull(call.src)) return zubErrNullPtr;
  if (const ZubResult status = badStep(call.src.step, stepAlignmentOf(dataTypeOf<T>)))
    return status;
  if (isNull(call.buffer)) return zubErrNullPtr;
  for (Image<Out> image : {call.out.gx, call.out.gy, call.out.magnitude}) {
    // An output that is not wanted may have any step, because its step is not looked at.
    if (image.data == nullptr) continue;
    if (const ZubResult status = badStep(image.step, bytesOf<Out>)) return status;
  }
  const bool knownNorm = call.norm == zubNormL1 || call.norm == zubNormL2;
  // The norm matters just for the magnitude, so an unknown one is let through when no magnitude is
  // asked for.
  if (call.out.magnitude.data && !knownNorm) return zubErrBadArgument;
  if (call.out.angle.data) {
    if (const ZubResult status = badStep(call.out.angle.step, bytesOf<f32>)) return status;
  }
  if (isEmpty(call.roi)) return zubErrSize;
  if constexpr (std::is_pointer_v<Value>) {
    // The three-channel calls need their border values whatever the border type is, so a null
    // pointer is refused even for a replicated border.
    if (call.value == nullptr) return zubErrNullPtr;
  }
  return zubOk;
}

template <class Out>
void convertToFloats(const Out* from, f32* to, Index count) {
  for (Index i = 0; i < count; ++i) to[i] = f32(loadElement(from + i));
}

/// The angle of a row from its derivatives, converted in short runs where they are 16s.
template <class Out>
void angleRow(const Out* gx, const Out* gy, f32* angle, Index width) {
  if constexpr (isFloat<Out>) {
    // The rows go in as y and then x, the argument order of atan2, so gy comes before gx.
    ownsAtan2_32f(gy, gx, angle, width);
  } else {
    constexpr Index run = 64;
    f32 ys[run], xs[run];
    // A width of 150 is done as runs of 64, 64 and 22, so the two stack arrays suffice for any
    // width.
    for (Index start = 0; start < width; start += run) {
      const Index count = std::min(run, width - start);
      convertToFloats(gy + start, ys, count);
      convertToFloats(gx + start, xs, count);
      ownsAtan2_32f(ys, xs, angle + start, count);
    }
  }
}

/// The L2 magnitude of float derivatives, sqrt(gx^2 + gy^2) with the squares and the sum rounded.
/// From the first result on, each block of 16 takes one Newton step from the processor's estimate
/// e of 1/sqrt(s), s.e.(3 - s.e.e)/2, unless s.e is infinite or NaN for one of them (a zero,
/// infinite or NaN sum); such a block and the results after the last block take the correctly
/// rounded root. Exceptions are masked, and the invalid flag that
/// 0 x infinity raises is restored; the caller's rounding stays.
void floatMagnitudeRow(const f32* gx, const f32* gy, f32* magnitude, Index width) {
  constexpr int block = 16, quads = block / lanesOf<f32>;
  withFpControl(mxcsr::allMasked, mxcsr::allMasked, mxcsr::invalidFlag, [=] {
    // Shared by the blocks that the estimate cannot serve and by the results after the last block,
    // so both get the same rounding.
    const auto exactAt = [=](Index i) __attribute__((always_inline)) {
      const f32 x = loadElement(gx + i), y = loadElement(gy + i);
      storeElement(magnitude + i, std::sqrt(x * x + y * y));
    };
    const Vec<f32> infinity = splat<f32>(std::numeric_limits<f32>::infinity());
    Index i = 0;
    for (; i + block <= width; i += block) {
      // Infinity equals itself, so finite starts with every lane set, and each comparison below
      // can just clear lanes.
      Vec<f32> products[quads], estimates[quads], finite = equal(infinity, infinity);
      unrolled<quads>([&](auto q) {
        const Index at = i + q * lanesOf<f32>;
        const Vec<f32> x = loadAs<f32>(gx + at), y = loadAs<f32>(gy + at);
        const Vec<f32> sums = x * x + y * y;
        estimates[q] = _mm_rsqrt_ps(sums);
        products[q] = sums * estimates[q];
        // A comparison with NaN is false, so one test catches both cases. A zero sum has an
        // infinite estimate, and 0 * infinity is NaN; an infinite sum has an estimate of 0, and
        // the product is NaN again.
        finite = finite & less(products[q], infinity);
      });
      if (!allSet(finite)) {
        // One unfit lane sends all 16 results through the exact root. The other 15 may therefore
        // differ in their last bits from what the Newton step would give.
        for (Index k = 0; k < block; ++k) exactAt(i + k);
        continue;
      }
      // With s = 25 and an estimate of 0.21, t is 5.25 and the step gives 5.25 * (3 - 1.1025) / 2,
      // about 4.981. An error of 5 percent shrinks to about 0.4 percent.
      unrolled<quads>([&](auto q) {
        const Vec<f32> t = products[q];
        store(magnitude + i + q * lanesOf<f32>,
              (t * (splat<f32>(3.0f) - t * estimates[q])) * splat<f32>(0.5f));
      });
    }
    for (; i < width; ++i) exactAt(i);
    return 0;
  });
}

template <class Out>
void magnitudeRow(const Out* gx, const Out* gy, Out* magnitude, Index width, ZubNormType norm) {
  // For gx = -300 and gy = 400 the L1 norm gives 700, where the L2 norm gives 500.
  if (norm == zubNormL1) {
    // 16s sums of 8u derivatives stay far from wrapping.
    for (Index x = 0; x < width; ++x) {
      storeElement(magnitude + x,
                   Out(std::abs(loadElement(gx + x)) + std::abs(loadElement(gy + x))));
    }
  } else if constexpr (isFloat<Out>) {
    floatMagnitudeRow(gx, gy, magnitude, width);
  } else {
    ownsMagnitude_16s_Sfs(gx, gy, magnitude, width, 0);
  }
}

/// gx^2 + gy^2 picks the channel: exact for 8u, rounded floats otherwise. Only a strictly
/// stronger channel displaces a lower one, so a NaN strength never wins.
template <class V>
auto strengthOf(V gx, V gy) {
  if constexpr (isFloat<V>) {
    return gx * gx + gy * gy;
  } else {
    return s32(gx) * gx + s32(gy) * gy;
  }
}

/// Where the columns are 1 2 1 for gx and bottom minus top for gy, as in the 3x3 Sobel gradient of
/// bytes, the top and bottom bytes go interleaved into one multiply-add of byte pairs, which widens
/// and weighs them at once: a shuffle less for each half vector than widening every row.
template <class X, class Y>
constexpr bool pairsOuterRows = (std::is_same_v<typename X::Vertical, Smooth<1>> &&
                                 std::is_same_v<typename Y::Vertical, RightMinusLeft<1>>);

/// first * b(2i) + second * b(2i + 1) in each 16-bit lane; with weights of -1 and 1 none saturates.
ZUB_INLINE Vec<s16> weightedPairs(Vec<u8> pairs, s8 first, s8 second) {
  // The instruction reads its first operand as unsigned bytes and its second as signed ones. The
  // pixels have to come first: the other way round, a byte of 200 would count as -56.
  return _mm_maddubs_epi16(pairs.raw, zipLow(splat<s8>(first), splat<s8>(second)).raw);
}

/// Both derivatives of `count` pixels from x0 on, one channel, sharing their loads. It leaves the
/// pixels that a whole vector cannot reach without passing the windows, and returns the first.
template <class Ops, class T, class V>
ZUB_INLINE Index bothDerivatives(const T* const* rows, Index x0, Index count, V* gx, V* gy,
                                 bool streams) {
  using X = typename Ops::X;
  using Y = typename Ops::Y;
  using W = Vec<V>;
  // X and Y of one Gradient have the same reach, so the rows and the windows of one serve the
  // other.
  constexpr int r = X::reach, taps = 2 * r + 1, lanes = lanesOf<V>;
  Index x = 0;
  // The windows span count + 2r columns, and a step needs two whole vectors of them. With 8 lanes
  // and a reach of 1, a count of 13 gives 15 columns and returns 0, while 14 gives 16 and goes on.
  if (count + 2 * r < 2 * lanes) return x;
  // Where whole vectors of both rows start on a multiple of 16.
  streams = streams && bytesToAlignment(gx + x0, 16) == 0 && bytesToAlignment(gy + x0, 16) == 0;
  // A streaming store needs an address on a multiple of 16. The starts were tested above and x
  // moves by whole vectors, so the alignment lasts through the row.
  const auto put = [&](V * at, W v) __attribute__((always_inline)) {
    if (streams) {
      storeStreaming(at, v);
    } else {
      store(at, v);
    }
  };
  // Runs the vertical pass of both derivatives over one vector of columns. The rows are loaded
  // once and used twice, which is the gain over two separate filters.
  const auto columnsAt = [&](Index c, W & vx, W & vy) __attribute__((always_inline)) {
    W a[taps];
    unrolled<taps>([&](auto i) { a[i] = loadAs<V>(rows[i] + x0 + c); });
    vx = X::Vertical::at(a);
    vy = Y::Vertical::at(a);
  };
  if constexpr (isOneOf<T, u8>) {
    // Sixteen bytes a load, widened in two halves.
    const auto pairAt = [&](Index c, W * vx, W * vy) __attribute__((always_inline)) {
      if constexpr (pairsOuterRows<X, Y>) {
        const Vec<u8> top = load(rows[0] + x0 + c), centre = load(rows[1] + x0 + c),
                      bottom = load(rows[2] + x0 + c);
        const Vec<u8> outer[2] = {zipLow(top, bottom), zipHigh(top, bottom)};
        const W middle[2] = {bitCast<V>(zipLow(centre, zeros<u8>())),
                             bitCast<V>(zipHigh(centre, zeros<u8>()))};
        unrolled<2>([&](auto h) {
          // With top 10, centre 50 and bottom 200, gy gets 200 - 10 = 190, and gx gets 10 + 200 +
          // 2 * 50 = 310.
          vy[h] = weightedPairs(outer[h], -1, 1);
          vx[h] = weightedPairs(outer[h], 1, 1) + (middle[h] + middle[h]);
        });
        return;
      }
      W low[taps], high[taps];
      unrolled<taps>([&](auto i) {
        const Vec<u8> bytes = load(rows[i] + x0 + c);
        low[i] = bitCast<V>(zipLow(bytes, zeros<u8>()));
        high[i] = bitCast<V>(zipHigh(bytes, zeros<u8>()));
      });
      vx[0] = X::Vertical::at(low), vx[1] = X::Vertical::at(high);
      vy[0] = Y::Vertical::at(low), vy[1] = Y::Vertical::at(high);
    };
    // The loop below holds one pair of vectors and loads the next, so it needs four vectors of
    // columns to start at all. Shorter runs go to the single-vector loop.
    if (count + 2 * r >= 4 * lanes) {
      W currentX[2], currentY[2];
      pairAt(0, currentX, currentY);
      // The first condition keeps the stores within count, the second keeps the loads within the
      // windows. With 8 lanes, a reach of 1 and a count of 100, this loop ends at x = 80, and the
      // single-vector loop takes x to 88.
      for (; x + 2 * lanes <= count && x + 4 * lanes <= count + 2 * r; x += 2 * lanes) {
        W nextX[2], nextY[2];
        pairAt(x + 2 * lanes, nextX, nextY);
        W shiftedX[2][taps], shiftedY[2][taps];
        // Entry k holds the column sums that begin k places further right, so the horizontal pass
        // sees all taps of each window as whole vectors. The last places come from the next pair.
        unrolled<taps>([&](auto k) {
          shiftedX[0][k] = slide<k>(currentX[0], currentX[1]);
          shiftedX[1][k] = slide<k>(currentX[1], nextX[0]);
          shiftedY[0][k] = slide<k>(currentY[0], currentY[1]);
          shiftedY[1][k] = slide<k>(currentY[1], nextY[0]);
        });
        put(gx + x0 + x, X::Horizontal::at(shiftedX[0]));
        put(gx + x0 + x + lanes, X::Horizontal::at(shiftedX[1]));
        put(gy + x0 + x, Y::Horizontal::at(shiftedY[0]));
        put(gy + x0 + x + lanes, Y::Horizontal::at(shiftedY[1]));
        // The next pair becomes the current one, so the loop computes each column sum once.
        currentX[0] = nextX[0], currentX[1] = nextX[1];
        currentY[0] = nextY[0], currentY[1] = nextY[1];
      }
    }
  }
  // Tested before columnsAt, because that call already reads a vector at x. What is left over goes
  // back to the caller through the returned x.
  if (count + 2 * r < x + 2 * lanes) return x;
  W lowX, lowY;
  columnsAt(x, lowX, lowY);
  for (; x + lanes <= count && x + 2 * lanes <= count + 2 * r; x += lanes) {
    W highX, highY;
    columnsAt(x + lanes, highX, highY);
    W shiftedX[taps], shiftedY[taps];
    unrolled<taps>([&](auto k) {
      shiftedX[k] = slide<k>(lowX, highX);
      shiftedY[k] = slide<k>(lowY, highY);
    });
    put(gx + x0 + x, X::Horizontal::at(shiftedX));
    put(gy + x0 + x, Y::Horizontal::at(shiftedY));
    // The higher vector serves as the lower one of the following step, which saves a second
    // vertical pass.
    lowX = highX;
    lowY = highY;
  }
  return x;
}

/// One piece, row by row: both derivatives, then the magnitude, then the angle. A derivative that
/// is not wanted goes to a scratch row.
template <class Ops, int channels, class T>
void gradientPiece(Source<T> windows, const Outputs<T>& out, Size size, ZubNormType norm,
                   GradientOf<T>* scratch, bool streams) {
  using Out = GradientOf<T>;
  using V = Derivative<T>;
  constexpr int r = Ops::X::reach, taps = 2 * r + 1;
  // Three channels go through in short runs, each channel's windows laid out flat on the stack.
  // A run is computed in whole vectors, from flat rows with slack that start as zeros.
  constexpr Index run = channels == 1 ? chunk : 64, slack = lanesOf<V>;
  V vx[channels][run + slack], vy[channels][run + slack];
  T flat[channels == 1 ? 1 : channels * taps][run + 2 * slack + 2 * r] = {};
  for (Index y = 0; y < size.height; ++y) {
    // The scratch holds two rows of results, gx first and gy behind it. They are overwritten for
    // each y, so the magnitude and the angle must be taken before the next row starts.
    Out* const gx = out.gx.data ? out.gx.row(y) : scratch;
    Out* const gy = out.gy.data ? out.gy.row(y) : scratch + size.width;
    // One channel into derivatives of its own type runs the whole row at once.
    constexpr bool isDirect = channels == 1 && isOneOf<Out, V>;
    // A direct row is a single run, so x0 stays 0 in that case. The other cases go through the
    // stack arrays and have to stop at run.
    const Index step = isDirect ? size.width : run;
    for (Index x0 = 0; x0 < size.width; x0 += step) {
      const Index count = std::min(step, size.width - x0);
      if constexpr (channels == 1) {
        const T* rows[taps];
        for (int i = 0; i < taps; ++i) rows[i] = windows.row(y + i);
        if constexpr (isDirect) {
          // The vector code returns how many pixels it finished. Advancing the row pointers by
          // that number lets columnsFirstRun complete the row: with 88 of 100 done, it gets the
          // last 12.
          const Index done = bothDerivatives<Ops>(rows, x0, count, gx, gy, streams);
          const T* rest[taps];
          for (int i = 0; i < taps; ++i) rest[i] = rows[i] + done;
          columnsFirstRun<typename Ops::X>(rest, x0, count - done, gx + x0 + done);
          columnsFirstRun<typename Ops::Y>(rest, x0, count - done, gy + x0 + done);
          // Both derivatives are already in their rows, and vx and vy hold nothing for this run,
          // so the copying loop below must be skipped.
          continue;
        } else {
          columnsFirstRun<typename Ops::X>(rows, x0, count, vx[0]);
          columnsFirstRun<typename Ops::Y>(rows, x0, count, vy[0]);
        }
      } else {
        for (int i = 0; i < taps; ++i) {
          const T* row = windows.row(y + i) + x0 * channels;
          Index k = 0;
          // Takes whole vectors of pixels while they fit in the windows, and then single pixels. A
          // full run of 8u with a reach of 1 has 66 columns: four vectors of 16, then 2 by
          // themselves.
          for (; k + lanesOf<T> <= count + 2 * r; k += lanesOf<T>) {
            const Vecs<T, channels> planes =
                deinterleave<T, channels>(loadVecs<channels>(row + k * channels));
            for (int c = 0; c < channels; ++c) store(flat[c * taps + i] + k, planes[c]);
          }
          for (; k < count + 2 * r; ++k) {
            for (int c = 0; c < channels; ++c)
              flat[c * taps + i][k] = loadElement(row + k * channels + c);
          }
        }
        for (int c = 0; c < channels; ++c) {
          const T* rows[taps];
          for (int i = 0; i < taps; ++i) rows[i] = flat[c * taps + i];
          // The flat rows already begin at this run's first window, so the offset is 0 here and
          // not x0.
          columnsFirstRun<typename Ops::X, 1, true>(rows, 0, count, vx[c]);
          columnsFirstRun<typename Ops::Y, 1, true>(rows, 0, count, vy[c]);
        }
      }
      for (Index x = 0; x < count; ++x) {
        // The values are converted to the output type first, so the strengths are compared on
        // exactly the numbers that are stored.
        Out bestX = Out(vx[0][x]), bestY = Out(vy[0][x]);
        if constexpr (channels == 3) {
          auto strongest = strengthOf(bestX, bestY);
          for (int c = 1; c < 3; ++c) {
            const Out cx = Out(vx[c][x]), cy = Out(vy[c][x]);
            const auto strength = strengthOf(cx, cy);
            const bool stronger = strength > strongest;
            // gx and gy move together, so the pair comes from one channel. On a tie the lower
            // channel stays: (3, 4) and (5, 0) both have a strength of 25, and the first is kept.
            bestX = stronger ? cx : bestX, bestY = stronger ? cy : bestY;
            strongest = stronger ? strength : strongest;
          }
        }
        storeElement(gx + x0 + x, bestX);
        storeElement(gy + x0 + x, bestY);
      }
    }
    // Both read back the whole finished row, from the output or from the scratch, so they cannot
    // move into the loop over the runs.
    if (out.magnitude.data) magnitudeRow(gx, gy, out.magnitude.row(y), size.width, norm);
    if (out.angle.data) angleRow(gx, gy, out.angle.row(y), size.width);
  }
}

/// Strips for the sides that are not in memory, then the interior in place. A region thinner
/// than 4r is copied whole.
template <class Ops, int channels, class T, class Value>
void runGradient(const GradientCall<T, Value>& call) {
  using Out = GradientOf<T>;
  constexpr int r = Ops::X::reach, taps = 2 * r + 1;
  using Layout = std::conditional_t<channels == 3, C3, C1>;
  const T* value;
  if constexpr (std::is_pointer_v<Value>) {
    value = call.value;
  } else {
    // Points into the caller's argument, which outlives the neighbourhood made from it below.
    value = &call.value;
  }
  const Neighbourhood around = Neighbourhood::of<Layout>(
      call.src, call.roi, Reach::centred({taps, taps}), call.border, value);
  auto* const scratch = reinterpret_cast<Out*>(call.buffer);
  // The strip follows two rows of the whole region's width, not of a piece's width.
  // gradientBufferSize counts the same two parts.
  u8* const strip = call.buffer + 2 * call.roi.width * bytesOf<Out>;
  // Derivatives that nothing else reads in the call go past the cache when they are large.
  const bool onlyDerivatives = !call.out.magnitude.data && !call.out.angle.data;
  // Both outputs must be present, since a missing one goes to the scratch row, which is written
  // again for every y and belongs in the cache.
  const bool streams = onlyDerivatives && call.out.gx.data && call.out.gy.data &&
                       shouldStream({2 * call.roi.width * bytesOf<Out>, call.roi.height});
  // Every piece that needs a strip builds it in the same memory, so each piece has to be filtered
  // before the next strip is built.
  for (const Piece& piece : around.cut(Cut::shrinking, {4 * r, 4 * r})) {
    const Source<u8> windows = piece.needsStrip ? around.buildStrip(piece.rect, strip)
                                                : around.windowsInMemory(piece.rect);
    gradientPiece<Ops, channels>(windows.as<T>(), call.out.from(piece.rect), piece.rect.size(),
                                 call.norm, scratch, streams);
  }
  // Streaming stores are weakly ordered. The fence puts them ahead of any later store, so another
  // thread that is told of the finished image also sees its pixels.
  if (streams) storeFence();
}

template <Operator op, int channels, class T, class Value>
ZubResult gradient(const GradientCall<T, Value>& call) {
  if (const ZubResult status = check(call)) return status;
  const bool takes5x5 = op == Operator::sobel;
  // The mask is looked at after check(), so every other fault in the arguments is reported before
  // an unfit mask.
  if (call.mask != zubMask3x3 && !(takes5x5 && call.mask == zubMask5x5)) return zubErrMaskSize;
  constexpr bool pairsTheCentre = channels == 3 && isFloat<T>;
  if (call.mask == zubMask5x5) {
    runGradient<Gradient<op, 2, pairsTheCentre>, channels>(call);
  } else {
    runGradient<Gradient<op, 1, pairsTheCentre>, channels>(call);
  }
  return zubOk;
}

/// The magnitude alone, with the checks of a filter in front of those of the gradient.
template <class T>
ZubResult sobelMagnitude(const GradientCall<T, T>& call) {
  using Out = GradientOf<T>;
  if (anyNull(call.src, call.out.magnitude, call.buffer)) return zubErrNullPtr;
  if (isEmpty(call.roi)) return zubErrSize;
  // A step of 0 passes here, as its remainder is 0. It is refused later, by the check inside
  // gradient(), with zubErrStep.
  const bool srcAligned = isOneOf<T, u8> || call.src.step % bytesOf<T> == 0;
  if (!srcAligned || call.out.magnitude.step % bytesOf<Out> != 0) return zubErrStepAlign;
  if (call.mask != zubMask3x3 && call.mask != zubMask5x5) return zubErrMaskSize;
  if (call.norm != zubNormL1 && call.norm != zubNormL2) return zubErrBadArgument;
  // This filter takes two border types. The test has to stand here, because the check in
  // gradient() goes by isFilterBorder instead.
  if (u32(call.border) > 0xFF ||
      !isBorderOneOf(call.border, {zubBorderReplicate, zubBorderConstant})) {
    return zubErrBorder;
  }
  return gradient<Operator::sobel, 1>(call);
}

ZubResult gradientBufferSize(Size roi, ZubMaskSize mask, ZubDataType type, int channels,
                             int* size) {
  if (isNull(size)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  if (type != zubType8u && type != zubType16u && type != zubType16s && type != zubType32f) {
    return zubErrDataType;
  }
  if (channels != 1 && channels != 3) return zubErrNumChannels;
  const Index r = mask == zubMask5x5 ? 2 : 1;
  const Index shorter = std::min(roi.width, roi.height), longer = std::max(roi.width, roi.height);
  // The depth of the deepest piece that is copied: r for a side strip, or the whole shorter side
  // when it is under 4r. This must follow the limits that runGradient gives to cut().
  const Index strips = shorter >= 4 * r ? r : shorter;
  // Two rows of derivatives, at 2 bytes each for 8u sources and 4 bytes for the others, which
  // makes 4 or 8 bytes for each column.
  const CheckedSize scratch = CheckedSize(roi.width) * (type == zubType8u ? 4 : 8);
  const Index s = type == zubType32f ? 4 : type == zubType8u ? 1 : 2;
  // For 32f, one channel, 100 by 50 and a 3x3 mask, this is 800 + 102 * 3 * 4 = 2024 bytes. For
  // 8u, three channels and 100 by 3, the region is copied whole: 400 + 102 * 5 * 3 = 1930 bytes.
  return reportSize(scratch + CheckedSize(longer + 2 * r) * (strips + 2 * r) * channels * s, size);
}

ZubResult sobelBufferSize(Size roi, ZubMaskSize mask, ZubNormType norm, ZubDataType srcType,
                          ZubDataType dstType, int channels, int* size) {
  // Mask, norm, types and channels are tested before the size pointer, which gradientBufferSize
  // looks at. A null pointer is thus reported last of these.
  if (mask != zubMask3x3 && mask != zubMask5x5) return zubErrMaskSize;
  if (norm != zubNormL1 && norm != zubNormL2) return zubErrBadArgument;
  // These pairs are the four versions of the magnitude filter defined at the end of the file.
  const bool typesFit = (dstType == zubType32f && (srcType == zubType16u || srcType == zubType16s ||
                                                   srcType == zubType32f)) ||
                        (dstType == zubType16s && srcType == zubType8u);
  if (!typesFit) return zubErrDataType;
  if (channels != 1) return zubErrNumChannels;
  return gradientBufferSize(roi, mask, srcType, 1, size);
}

}  // namespace
}  // namespace zub::fixed

using namespace zub;
using namespace zub::fixed;

extern "C" ZubResult zubiGradientVectorGetBufferSize(ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                     ZubDataType dataType, int numChannels,
                                                     int* pBufferSize) {
  // One query serves all three operators, since the size depends on the mask, type and channels
  // and not on the weights.
  return gradientBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

extern "C" ZubResult zubiFilterSobelGetBufferSize(ZubRoiSize roiSize, ZubMaskSize maskSize,
                                                  ZubNormType normType, ZubDataType srcDataType,
                                                  ZubDataType dstDataType, int numChannels,
                                                  int* pBufferSize) {
  // The destination type is used for checking alone; the size follows from the source type.
  return sobelBufferSize(roiSize, maskSize, normType, srcDataType, dstDataType, numChannels,
                         pBufferSize);
}

// Value is the element type for one channel and a pointer to const elements for three. runGradient
// and check() tell the two apart by that type, so the argument must agree with the channel count.
#define ZUB_GRADIENT(name, op, channels, T, Value)                                                \
  extern "C" ZubResult name(const T* pSrc, int srcStep, GradientOf<T>* pGx, int gxStep,           \
                            GradientOf<T>* pGy, int gyStep, GradientOf<T>* pMag, int magStep,     \
                            float* pAngle, int angleStep, ZubRoiSize roiSize,                     \
                            ZubMaskSize maskSize, ZubNormType normType, ZubBorderType borderType, \
                            Value borderValue, uint8_t* pBuffer) {                                \
    return gradient<Operator::op, channels>(GradientCall<T, Value>{                               \
        {pSrc, srcStep},                                                                          \
        {{pGx, gxStep}, {pGy, gyStep}, {pMag, magStep}, {pAngle, angleStep}},                     \
        roiSize,                                                                                  \
        maskSize,                                                                                 \
        normType,                                                                                 \
        borderType,                                                                               \
        borderValue,                                                                              \
        pBuffer});                                                                                \
  }

// Sources of 8u write 16s derivatives and magnitudes, and the others write 32f. The angle is 32f
// for all of them.
ZUB_GRADIENT(zubiGradientVectorPrewitt_8u16s_C1R, prewitt, 1, u8, u8)
ZUB_GRADIENT(zubiGradientVectorPrewitt_8u16s_C3C1R, prewitt, 3, u8, const u8*)
ZUB_GRADIENT(zubiGradientVectorPrewitt_16s32f_C1R, prewitt, 1, s16, s16)
ZUB_GRADIENT(zubiGradientVectorPrewitt_16s32f_C3C1R, prewitt, 3, s16, const s16*)
ZUB_GRADIENT(zubiGradientVectorPrewitt_16u32f_C1R, prewitt, 1, u16, u16)
ZUB_GRADIENT(zubiGradientVectorPrewitt_16u32f_C3C1R, prewitt, 3, u16, const u16*)
ZUB_GRADIENT(zubiGradientVectorPrewitt_32f_C1R, prewitt, 1, f32, f32)
ZUB_GRADIENT(zubiGradientVectorPrewitt_32f_C3C1R, prewitt, 3, f32, const f32*)
ZUB_GRADIENT(zubiGradientVectorScharr_8u16s_C1R, scharr, 1, u8, u8)
ZUB_GRADIENT(zubiGradientVectorScharr_8u16s_C3C1R, scharr, 3, u8, const u8*)
ZUB_GRADIENT(zubiGradientVectorScharr_16s32f_C1R, scharr, 1, s16, s16)
ZUB_GRADIENT(zubiGradientVectorScharr_16s32f_C3C1R, scharr, 3, s16, const s16*)
ZUB_GRADIENT(zubiGradientVectorScharr_16u32f_C1R, scharr, 1, u16, u16)
ZUB_GRADIENT(zubiGradientVectorScharr_16u32f_C3C1R, scharr, 3, u16, const u16*)
ZUB_GRADIENT(zubiGradientVectorScharr_32f_C1R, scharr, 1, f32, f32)
ZUB_GRADIENT(zubiGradientVectorScharr_32f_C3C1R, scharr, 3, f32, const f32*)
ZUB_GRADIENT(zubiGradientVectorSobel_8u16s_C1R, sobel, 1, u8, u8)
ZUB_GRADIENT(zubiGradientVectorSobel_8u16s_C3C1R, sobel, 3, u8, const u8*)
ZUB_GRADIENT(zubiGradientVectorSobel_16s32f_C1R, sobel, 1, s16, s16)
ZUB_GRADIENT(zubiGradientVectorSobel_16s32f_C3C1R, sobel, 3, s16, const s16*)
ZUB_GRADIENT(zubiGradientVectorSobel_16u32f_C1R, sobel, 1, u16, u16)
ZUB_GRADIENT(zubiGradientVectorSobel_16u32f_C3C1R, sobel, 3, u16, const u16*)
ZUB_GRADIENT(zubiGradientVectorSobel_32f_C1R, sobel, 1, f32, f32)
ZUB_GRADIENT(zubiGradientVectorSobel_32f_C3C1R, sobel, 3, f32, const f32*)

#define ZUB_SOBEL_MAGNITUDE(name, T)                                                        \
  extern "C" ZubResult name(const T* pSrc, int srcStep, GradientOf<T>* pDst, int dstStep,   \
                            ZubRoiSize roiSize, ZubMaskSize maskSize, ZubNormType normType, \
                            ZubBorderType borderType, T borderValue, uint8_t* pBuffer) {    \
    return sobelMagnitude<T>({{pSrc, srcStep},                                              \
                              {{}, {}, {pDst, dstStep}, {}},                                \
                              roiSize,                                                      \
                              maskSize,                                                     \
                              normType,                                                     \
                              borderType,                                                   \
                              borderValue,                                                  \
                              pBuffer});                                                    \
  }

ZUB_SOBEL_MAGNITUDE(zubiFilterSobel_8u16s_C1R, u8)
ZUB_SOBEL_MAGNITUDE(zubiFilterSobel_16s32f_C1R, s16)
ZUB_SOBEL_MAGNITUDE(zubiFilterSobel_16u32f_C1R, u16)
ZUB_SOBEL_MAGNITUDE(zubiFilterSobel_32f_C1R, f32)
