// Normalised cross-correlation and normalised squared distance: one planner, one tile loop over
// the real FFT, and the direct sums of the small valid correlation coefficients.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/simd.hpp"
#include "correlation/matching/window_sums.hpp"
#include "zubip/fourier.h"
#include "zubip/matching.h"
#include "zubip/spectrum.h"

namespace zub::matching {
namespace {

enum class Measure { crossCorrelation, squaredDistance };
enum class Norm { none, plain, coefficient };

constexpr ZubAlgType shapeValid = 0x10000, shapeSame = 0x20000;
constexpr Index spareBytes = 64;
/// Tiles of templates narrower than 2^(this - 1) double once more while below the output.
constexpr int doublingOrderLimit = 7;
/// The cross-correlation transforms one tile when the area is at most this many template areas.
constexpr Index singleTileAreas = 8;
/// The direct coefficient: template areas up to this, outputs up to the given widths.
constexpr Index directArea = 32511, directNarrowOutput = 28, directWideOutput = 64;
constexpr Index directTemplateWidth = 11, directSourceWidth = 45;
constexpr f32 normFloor = 0x1p-23f;
constexpr f64 energyFloor = 0x1p-46;

struct Plan {
  Measure measure;
  Norm norm;
  ZubAlgType shape;
  Size src, tpl, out, fft, tileOut;
  Point anchor;
  int orderX = 0, orderY = 0;
  Index specSize = 0, initSize = 0, workSize = 0, normSize = 0, tileSize = 0;
  bool clipped = false;  // the full shape in one tile: windows end at the output's edge

  Index total() const { return specSize + initSize + workSize + normSize + tileSize; }
};

int ceilOrder(Index n) {
  int order = 1;
  while ((Index{1} << order) < n && order < 62) ++order;
  return order;
}

ZubResult checkAlgType(Measure measure, ZubAlgType algType) {
  const ZubAlgType shape = algType & 0xFF0000, norm = algType & 0xFF00;
  if ((algType & 0xFF) > 2) return zubErrAlgType;
  if (shape != 0 && shape != shapeValid && shape != shapeSame) return zubErrAlgType;
  if (norm != 0 && norm != zubAlgNorm && (measure == Measure::squaredDistance || norm != 0x200))
    return zubErrAlgType;
  return zubOk;
}

ZubResult makePlan(Measure measure, Size src, Size tpl, ZubAlgType algType, Plan& p) {
  p = {};
  p.measure = measure;
  p.shape = algType & 0xFF0000;
  const ZubAlgType norm = algType & 0xFF00;
  p.norm = norm == 0 ? Norm::none : norm == zubAlgNorm ? Norm::plain : Norm::coefficient;
  p.src = src;
  p.tpl = tpl;
  if (p.shape == 0) {
    p.out = {src.width + tpl.width - 1, src.height + tpl.height - 1};
    p.anchor = {tpl.width - 1, tpl.height - 1};
  } else if (p.shape == shapeValid) {
    p.out = {src.width - tpl.width + 1, src.height - tpl.height + 1};
  } else {
    p.out = src;
    p.anchor = {tpl.width / 2, tpl.height / 2};
  }
  const CheckedSize tplArea = CheckedSize(tpl.width) * tpl.height * singleTileAreas;
  const CheckedSize area =
      p.shape == 0 ? CheckedSize(p.out.width) * p.out.height : CheckedSize(src.width) * src.height;
  const bool oneTile = measure == Measure::crossCorrelation && p.shape != shapeSame &&
                       area.fits() && tplArea.fits() && area.value() <= tplArea.value();
  if (oneTile) {
    const Size covered = p.shape == 0 ? p.out : src;
    p.orderX = ceilOrder(covered.width);
    p.orderY = ceilOrder(covered.height);
  } else {
    const auto order = [](Index side, Index out) {
      const int k = ceilOrder(2 * side);
      return k < doublingOrderLimit && (Index{1} << k) < out ? k + 1 : k;
    };
    p.orderX = order(tpl.width, p.out.width);
    p.orderY = order(tpl.height, p.out.height);
  }
  // The transforms' own query refuses the orders that they cannot build, with its status.
  int spec = 0, init = 0, work = 0;
  const ZubResult status =
      zubiFFTGetSize_R_32f(p.orderX, p.orderY, zubFftDivInverseByN, 0, &spec, &init, &work);
  if (status != zubOk) return status;
  p.fft = {Index{1} << p.orderX, Index{1} << p.orderY};
  p.clipped = p.shape == 0 && p.fft.width >= p.out.width && p.fft.height >= p.out.height;
  p.tileOut = p.clipped ? p.out : Size{p.fft.width - tpl.width + 1, p.fft.height - tpl.height + 1};
  p.specSize = spec;
  p.initSize = init;
  p.workSize = work;
  const bool energies = measure == Measure::squaredDistance || p.norm != Norm::none;
  if (energies) {
    const Index rows = p.norm == Norm::coefficient ? 16 : 8;
    p.workSize = std::max(p.workSize, rows * p.tileOut.width);
    const CheckedSize block = CheckedSize(4) * p.tileOut.width * p.tileOut.height;
    if (!block.fits<int>()) return zubErrTooBig;
    p.normSize = block.roundedUp(64).value();
  }
  const CheckedSize tiles = CheckedSize(8) * p.fft.width * p.fft.height;
  if (!tiles.fits<int>()) return zubErrTooBig;
  p.tileSize = tiles.roundedUp(128).value();
  return (CheckedSize(p.total()) + spareBytes).fits<int>() ? zubOk : zubErrTooBig;
}

// ---- Tiles --------------------------------------------------------------------------------------

/// Zeroes a tile and places a block of source pixels at (at.x, at.y), clipped to the tile.
template <class T>
void fillTile(Image<const T> src, Size block, f32* tile, Size fft, Point at) {
  std::fill(tile, tile + fft.width * fft.height, 0.0f);
  const Index columns = std::min(block.width, fft.width - at.x);
  const Index rows = std::min(block.height, fft.height - at.y);
  for (Index y = 0; y < rows; ++y) {
    const T* from = src.row(y);
    f32* to = tile + (at.y + y) * fft.width + at.x;
    for (Index x = 0; x < columns; ++x) to[x] = f32(loadElement(from + x));
  }
}

/// Negates the imaginary entries of a packed spectrum: columns 2, 4, ... of every row, and rows
/// 2, 4, ... of the first and last columns.
void conjugatePacked(f32* tile, Size fft) {
  for (Index y = 0; y < fft.height; ++y)
    for (Index x = 2; x < fft.width - 1; x += 2) tile[y * fft.width + x] = -tile[y * fft.width + x];
  for (Index y = 2; y < fft.height - 1; y += 2) {
    tile[y * fft.width] = -tile[y * fft.width];
    tile[y * fft.width + fft.width - 1] = -tile[y * fft.width + fft.width - 1];
  }
}

/// 2^exponent as a double, 0 or infinite beyond the range.
f64 powerOfTwo(int exponent) { return std::ldexp(1.0, std::clamp(exponent, -4000, 4000)); }

f64 halfToEven(f64 value) {
  const f64 rounded = std::floor(value + 0.5);
  return rounded - value == 0.5 && std::fmod(rounded, 2.0) != 0 ? rounded - 1 : rounded;
}

template <class D>
void storeResult(D* to, f32 value, f64 unscale) {
  if constexpr (std::is_same_v<D, f32>) {
    storeElement(to, value);
  } else {
    const f64 scaled = f64(value) * unscale;
    storeElement(to, !(scaled > 0) ? u8(0) : scaled >= 255 ? u8(255) : u8(halfToEven(scaled)));
  }
}

/// One row of squared distances from the correlations and the window energies, plain or divided by
/// the guarded norms in double. Four lanes at a time; the tail runs the same arithmetic on a
/// partial load.
void distanceRow(const f32* corr, const f32* energy, f32* out, Index width, f32 tplEnergy,
                 bool normalised, f32 factor, f64 scale) {
  const Vec<f32> minusTwo = splat<f32>(-2.0f), tplTerm = splat<f32>(tplEnergy);
  const Vec<f32> floor32 = splat<f32>(normFloor), factors = splat<f32>(factor);
  const Vec<f64> floor64 = splat<f64>(f64(normFloor)), scales = splat<f64>(scale);
  const auto row = [&](Vec<f32> c, Vec<f32> e) -> Vec<f32> {
    const Vec<f32> distance = c * minusTwo + e + tplTerm;
    if (!normalised) return distance;
    // A NaN energy fails the comparison and is kept as 0, as is one below the floor.
    const Vec<f32> kept = greaterOrEqual(e, floor32) & e;
    const auto norms = toDouble(factors * sqrt(kept));
    const auto distances = toDouble(distance);
    Vec<f64> quotient[2];
    for (int half = 0; half < 2; ++half) {
      const Vec<f64> divisor = norms[half] * scales;
      const Vec<f64> guarded = select(greater(abs(divisor), floor64), divisor, floor64);
      quotient[half] = distances[half] / guarded;
    }
    return toFloat(quotient[0], quotient[1]);
  };
  Index x = 0;
  for (; x + lanesOf<f32> <= width; x += lanesOf<f32>)
    store(out + x, row(load(corr + x), load(energy + x)));
  if (x < width) {
    const Index rest = width - x;
    store(out + x, row(load(corr + x, rest), load(energy + x, rest)), rest);
  }
}

template <class T, class D>
ZubResult tiles(const Plan& p, Image<const T> src, Image<const T> tpl, Image<D> dst,
                int scaleFactor, u8* buffer) {
  const auto bits = reinterpret_cast<uintptr_t>(buffer);
  u8* base = buffer + (64 - bits % 64) % 64;  // the spare bytes pay for the alignment
  auto* spec = reinterpret_cast<ZubFFT2DSpec_R_32f*>(base);
  u8* init = base + p.specSize;
  u8* work = init + p.initSize;
  auto* kept = reinterpret_cast<f64*>(work);
  auto* energies = reinterpret_cast<f32*>(work + p.workSize);
  auto* tplTile = reinterpret_cast<f32*>(work + p.workSize + p.normSize);
  f32* imgTile = tplTile + p.fft.width * p.fft.height;
  const int tileStep = int(p.fft.width * 4);
  const Index n = p.tpl.width * p.tpl.height;
  const bool integer = std::is_same_v<D, u8>;
  // Results of the 8u form are divided by 2^scaleFactor, exactly and in double, so that any
  // factor gives 0 or saturation where it leaves the float range.
  const f64 unscale = integer ? powerOfTwo(-scaleFactor) : 1.0;
  const f64 scale = integer ? powerOfTwo(scaleFactor) : 1.0;

  ZubResult status = zubiFFTInit_R_32f(p.orderX, p.orderY, zubFftDivInverseByN, 0, spec, init);
  if (status != zubOk) return status;
  fillTile(tpl, p.tpl, tplTile, p.fft, {0, 0});
  f64 sum = 0, squares = 0;
  for (Index j = 0; j < p.tpl.height; ++j)
    for (Index i = 0; i < p.tpl.width; ++i) {
      const f64 t = tplTile[j * p.fft.width + i];
      sum += t;
      squares += t * t;
    }
  // The energy and the centred energy come from the norm squared, as the norm is reported.
  const f64 tplNorm = std::sqrt(squares);
  const f32 tplEnergy = f32(tplNorm * tplNorm);
  // The template's factor: its guarded norm, or its guarded centred energy.
  f32 factor = f32(std::max(tplNorm, f64(normFloor)));
  f64 threshold = 0;
  if (p.measure == Measure::crossCorrelation && p.norm == Norm::coefficient) {
    const f32 mean = f32(sum / f64(n));
    for (Index j = 0; j < p.tpl.height; ++j)
      for (Index i = 0; i < p.tpl.width; ++i) tplTile[j * p.fft.width + i] -= mean;
    const f64 mean64 = sum / f64(n);
    factor = std::max(f32(energyFloor), f32(tplNorm * tplNorm - mean64 * mean64 * f64(n)));
    threshold = energyFloor * (p.shape == shapeValid ? 1.0 : f64(f32(n)));
  }
  // A window's centred energy below this gives 0: the threshold times the template's factor, a
  // float product, then the square of the output factor, which scales exactly.
  const f64 guard = f64(f32(threshold) * factor) * scale * scale;
  status = zubiFFTFwd_RToPack_32f_C1IR(tplTile, tileStep, spec, work);
  if (status < zubOk) return status;
  conjugatePacked(tplTile, p.fft);

  const Index rowLength = p.tileOut.width;
  for (Index y0 = 0; y0 < p.out.height; y0 += p.tileOut.height) {
    for (Index x0 = 0; x0 < p.out.width; x0 += p.tileOut.width) {
      const Size block{std::min(p.tileOut.width, p.out.width - x0),
                       std::min(p.tileOut.height, p.out.height - y0)};
      Point from{x0 - p.anchor.x, y0 - p.anchor.y}, at;
      if (from.x < 0) at.x = -from.x, from.x = 0;
      if (from.y < 0) at.y = -from.y, from.y = 0;
      const Size window{std::min(p.src.width - from.x, p.fft.width),
                        std::min(p.src.height - from.y, p.fft.height)};
      fillTile(src.from(from.x, from.y), window, imgTile, p.fft, at);
      const Size limit = p.clipped ? block : p.fft;
      // The denominator of each position, or 0 where the window is guarded to zero.
      const auto denominatorAt = [&](Index x, Index y) -> f32& {
        return energies[y * rowLength + x];
      };
      if (p.measure == Measure::squaredDistance) {
        windowSums<Carry::columnChanges>(
            imgTile, p.fft.width, p.tpl, block, limit, kept, [](auto t) { return t * t; },
            [&](Index x, Index y, f64 e) { denominatorAt(x, y) = f32(e); });
      } else if (p.norm == Norm::plain) {
        windowSums<Carry::termByTerm>(
            imgTile, p.fft.width, p.tpl, block, limit, kept, [](auto t) { return t * t; },
            [&](Index x, Index y, f64 e) {
              const f32 energy = f32(e);
              denominatorAt(x, y) =
                  energy < normFloor || energy != energy ? 0.0f : factor * std::sqrt(energy);
            });
      } else if (p.norm == Norm::coefficient) {
        windowSums<Carry::termByTerm>(
            imgTile, p.fft.width, p.tpl, block, limit, reinterpret_cast<Moments*>(kept),
            [](f64 t) {
              return Moments{t, t * t};
            },
            [&](Index x, Index y, Moments m) {
              const f32 centred = f32(m.squares - m.sum * m.sum * (1.0 / f64(n)));
              // A flat window leaves a rounding residue; one far below its energy is zero too.
              const bool flat = !(f64(centred) >= guard) || f64(centred) <= energyFloor * m.squares;
              denominatorAt(x, y) = flat ? 0.0f : std::sqrt(factor * centred);
            });
      }
      status = zubiFFTFwd_RToPack_32f_C1IR(imgTile, tileStep, spec, work);
      if (status < zubOk) return status;
      zubiMulPack_32f_C1IR(tplTile, tileStep, imgTile, tileStep,
                           {int(p.fft.width), int(p.fft.height)});
      status = zubiFFTInv_PackToR_32f_C1IR(imgTile, tileStep, spec, work);
      if (status < zubOk) return status;
      for (Index y = 0; y < block.height; ++y) {
        D* out = dst.row(y0 + y) + x0;
        const f32* corr = imgTile + y * p.fft.width;
        if constexpr (std::is_same_v<D, f32>) {
          if (p.measure == Measure::squaredDistance) {
            distanceRow(corr, &denominatorAt(0, y), out, block.width, tplEnergy,
                        p.norm != Norm::none, factor, scale);
            continue;
          }
        }
        for (Index x = 0; x < block.width; ++x) {
          const f32 correlation = corr[x];
          if (p.measure == Measure::squaredDistance) {
            const f32 energy = denominatorAt(x, y);
            const f32 distance = correlation * -2.0f + energy + tplEnergy;
            if (p.norm == Norm::none) {
              storeResult(out + x, distance, unscale);
            } else {
              const f32 kept = energy < normFloor || energy != energy ? 0.0f : energy;
              f64 divisor = f64(factor * std::sqrt(kept)) * scale;
              if (!(std::fabs(divisor) > f64(normFloor))) divisor = normFloor;
              storeResult(out + x, f32(f64(distance) / divisor), 1.0);
            }
          } else if (p.norm == Norm::none) {
            storeResult(out + x, correlation, unscale);
          } else {
            const f32 divisor = denominatorAt(x, y);
            storeResult(out + x, divisor == 0 ? 0.0f : f32(f64(correlation / divisor) * unscale),
                        1.0);
          }
        }
      }
    }
  }
  return zubOk;
}

// ---- Direct valid correlation coefficients ------------------------------------------------------

/// Whether the small valid coefficient is summed directly: never for 16u, never when the
/// frequency domain is asked for, and only for outputs that tiles would not pay for.
template <class T>
bool takesDirect(const Plan& p, ZubAlgType algType) {
  if (p.norm != Norm::coefficient || p.shape != shapeValid || (algType & 0xFF) == 2) return false;
  const Index area = p.tpl.width * p.tpl.height;
  const bool fits = p.out.width < directNarrowOutput
                        ? area <= directArea
                        : (p.tpl.width < directTemplateWidth || p.src.width < directSourceWidth) &&
                              p.out.width <= directWideOutput && area <= directArea;
  return fits && !std::is_same_v<T, u16>;
}

/// The output factor 2^scaleFactor of the direct 8u coefficient as a float, from its exponent
/// field; outside the float range the results are those of exact scaling (see `coefficientByte`).
f32 outputFactor(int scaleFactor) {
  if (scaleFactor < -126 || scaleFactor > 127) return 1.0f;
  return std::bit_cast<f32>(u32(127 + scaleFactor) << 23);
}

/// A direct 8u coefficient: half rounds up. A factor past 2^127 leaves nothing but 0, and one
/// under 2^-126 saturates every positive coefficient.
u8 coefficientByte(f32 num, f32 root, f32 scale, f32 normT, int scaleFactor) {
  if (scaleFactor > 127) return 0;
  if (scaleFactor < -126) return num > 0 ? 255 : 0;
  const f32 q = num / ((root * scale) * normT);
  return q < 0 ? 0 : q > 255 ? 255 : u8(s32(f64(q) + 0.5));
}

/// The zero-mean coefficient of small valid problems by direct sums: single-precision sums in
/// their stated orders for 32f, exact 32-bit sums for 8u (the area limit keeps 65025 * N below
/// 2^31). The window sums of the first row come directly and by column differences, and slide
/// down by rows; the correlation adds one template row at a time.
template <class T, class D>
ZubResult directCoefficient(const Plan& p, Image<const T> src, Image<const T> tpl, Image<D> dst,
                            int scaleFactor) {
  using Sum = std::conditional_t<isFloat<T>, f32, s32>;
  constexpr Index widest = directWideOutput;
  const Index tw = p.tpl.width, th = p.tpl.height, width = p.out.width;
  const Index n = tw * th;
  const f32 invN = 1.0f / f32(s32(n));
  const f32 eps = normFloor;
  const auto at = [&](Index x, Index y) { return Sum(loadElement(src.row(y) + x)); };

  // Template mean and centred norm; the float sums go four to a step into four partial sums.
  f64 tplSum = 0, tplSquares = 0;
  if constexpr (isFloat<T>) {
    f32 values[4] = {}, squares[4] = {};
    for (Index j = 0; j < th; ++j) {
      const T* row = tpl.row(j);
      Index i = 0;
      for (; i + 4 <= tw; i += 4)
        for (int l = 0; l < 4; ++l) {
          const f32 t = loadElement(row + i + l);
          values[l] = values[l] + t;
          squares[l] = squares[l] + t * t;
        }
      for (; i < tw; ++i) {
        const f32 t = loadElement(row + i);
        values[0] = values[0] + t;
        squares[0] = squares[0] + t * t;
      }
    }
    tplSum = (values[0] + values[2]) + (values[1] + values[3]);
    tplSquares = (squares[0] + squares[2]) + (squares[1] + squares[3]);
  } else {
    s32 values = 0, squares = 0;
    for (Index j = 0; j < th; ++j)
      for (Index i = 0; i < tw; ++i) {
        const s32 t = loadElement(tpl.row(j) + i);
        values += t;
        squares += t * t;
      }
    tplSum = values;
    tplSquares = squares;
  }
  const f64 invNd = 1.0 / f64(n);
  const f32 meanT = f32(tplSum * invNd);
  f32 normT = f32(std::sqrt(std::max(0.0, tplSquares - tplSum * tplSum * invNd)));
  if (normT * normT < eps) normT = f32(std::sqrt(f64(eps)));

  // Window sums of output row 0: four columns directly, then column differences.
  Sum products[widest] = {}, sums[widest] = {}, squares[widest] = {};
  const auto direct = [&](Index x) {
    Sum s = 0, q = 0;
    for (Index r = 0; r < th; ++r)
      for (Index i = 0; i < tw; ++i) {
        const Sum v = at(x + i, r);
        s = s + v;
        q = q + v * v;
      }
    sums[x] = s;
    squares[x] = q;
  };
  if (width >= 8) {
    for (Index x = 0; x < 4; ++x) direct(x);
    for (Index x = 4; x < width; ++x) {
      Sum d = 0, dq = 0;
      for (Index r = 0; r < th; ++r) {
        const Sum leaving = at(x - 1, r), entering = at(x - 1 + tw, r);
        d = d - leaving;
        d = d + entering;
        dq = dq - leaving * leaving;
        dq = dq + entering * entering;
      }
      sums[x] = sums[x - 1] + d;
      squares[x] = squares[x - 1] + dq;
    }
  } else {
    for (Index x = 0; x < width; ++x) direct(x);
  }

  // A flat window: for 8u N * Q = S^2 on the exact sums, for 32f a centred energy within
  // 2^-46 of the energy in double.
  const auto flatWindow = [&](Index x, Index y) {
    if constexpr (isFloat<T>) {
      f64 s = 0, q = 0;
      for (Index j = 0; j < th; ++j)
        for (Index i = 0; i < tw; ++i) {
          const f64 v = at(x + i, y + j);
          s += v;
          q += v * v;
        }
      return q - s * s * invNd <= energyFloor * q;
    } else {
      return s64(n) * s64(squares[x]) == s64(sums[x]) * s64(sums[x]);
    }
  };
  const f32 scale = outputFactor(scaleFactor);
  for (Index y = 0; y < p.out.height; ++y) {
    std::fill(products, products + width, Sum(0));
    for (Index r = 0; r < th; ++r) {
      // Four taps a group: (s1 t1 + s2 t2) + (s3 t3 + (s0 t0 + acc)); the last group's missing
      // taps drop out.
      const T* taps = tpl.row(r);
      for (Index x = 0; x < width; ++x) {
        Sum acc = products[x];
        for (Index k = 0; k < tw; k += 4) {
          const Index g = std::min<Index>(4, tw - k);
          const auto term = [&](Index t) {
            return at(x + k + t, y + r) * Sum(loadElement(taps + k + t));
          };
          Sum inner = term(0) + acc;
          if (g == 4) inner = term(3) + inner;
          if (g >= 2) {
            Sum pair = term(1);
            if (g >= 3) pair = pair + term(2);
            inner = pair + inner;
          }
          acc = inner;
        }
        products[x] = acc;
      }
    }
    if (y > 0)
      for (Index k = 0; k < tw; ++k)
        for (Index x = 0; x < width; ++x) {
          const Sum leaving = at(x + k, y - 1), entering = at(x + k, y - 1 + th);
          sums[x] = sums[x] + (entering - leaving);
          squares[x] = squares[x] + (entering * entering - leaving * leaving);
        }
    D* out = dst.row(y);
    for (Index x = 0; x < width; ++x) {
      const f32 s = f32(sums[x]), q = f32(squares[x]), cross = f32(products[x]);
      const f32 num = (-meanT) * s + cross;
      const f32 var = (-(s * s)) * invN + q;
      if constexpr (std::is_same_v<D, f32>) {
        // The running float sums drift, and a flat window keeps a residue of variance that the
        // small norm of a flat template blows up: a window whose variance, summed afresh in
        // double, is rounding alone gives 0, as in the tiles.
        const bool flat = flatWindow(x, y);
        const f32 r = flat || eps * normT > var ? 0.0f : num / (f32(std::sqrt(f64(var))) * normT);
        storeElement(out + x, r);
      } else {
        const bool flat = flatWindow(x, y);
        storeElement(out + x, flat || eps > var ? u8(0)
                                                : coefficientByte(num, f32(std::sqrt(f64(var))),
                                                                  scale, normT, scaleFactor));
      }
    }
  }
  return zubOk;
}

template <Measure measure, class T, class D>
ZubResult match(Image<const T> src, Size srcSize, Image<const T> tpl, Size tplSize, Image<D> dst,
                int scaleFactor, ZubAlgType algType, u8* buffer) {
  if (anyNull(src, tpl, dst)) return zubErrNullPtr;
  if (isEmpty(srcSize) || isEmpty(tplSize)) return zubErrSize;
  if (tplSize.width > srcSize.width || tplSize.height > srcSize.height) return zubErrSize;
  if (src.step < 1 || tpl.step < 1 || dst.step < 1) return zubErrStep;
  if (buffer == nullptr) return zubErrNullPtr;
  if (const ZubResult status = checkAlgType(measure, algType); status != zubOk) return status;
  Plan plan;
  if (const ZubResult status = makePlan(measure, srcSize, tplSize, algType, plan); status != zubOk)
    return status;
  if (measure == Measure::crossCorrelation && takesDirect<T>(plan, algType))
    return directCoefficient(plan, src, tpl, dst, scaleFactor);
  return tiles(plan, src, tpl, dst, scaleFactor, buffer);
}

ZubResult bufferSize(Measure measure, Size src, Size tpl, ZubAlgType algType, int* size) {
  if (size == nullptr) return zubErrNullPtr;
  if (isEmpty(src) || isEmpty(tpl) || tpl.width > src.width || tpl.height > src.height)
    return zubErrSize;
  if (const ZubResult status = checkAlgType(measure, algType); status != zubOk) return status;
  // Argument errors leave the output alone; a plan that the transforms refuse, or a total
  // past the int, reports 0.
  *size = 0;
  Plan plan;
  if (const ZubResult status = makePlan(measure, src, tpl, algType, plan); status != zubOk)
    return status;
  return reportSize(CheckedSize(plan.total()) + spareBytes, size);
}

}  // namespace
}  // namespace zub::matching

using zub::matching::Measure;

extern "C" ZubResult zubiCrossCorrNormGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                                    ZubAlgType algType, int* pBufferSize) {
  return zub::matching::bufferSize(Measure::crossCorrelation, srcRoiSize, tplRoiSize, algType,
                                   pBufferSize);
}
extern "C" ZubResult zubiSqrDistanceNormGetBufferSize(ZubRoiSize srcRoiSize, ZubRoiSize tplRoiSize,
                                                      ZubAlgType algType, int* pBufferSize) {
  return zub::matching::bufferSize(Measure::squaredDistance, srcRoiSize, tplRoiSize, algType,
                                   pBufferSize);
}

#define ZUB_MATCH(name, measure, T, D)                                                            \
  extern "C" ZubResult name(const T* pSrc, int srcStep, ZubRoiSize srcRoiSize, const T* pTpl,     \
                            int tplStep, ZubRoiSize tplRoiSize, D* pDst, int dstStep,             \
                            ZubAlgType algType, uint8_t* pBuffer) {                               \
    return zub::matching::match<measure, T, D>({pSrc, srcStep}, srcRoiSize, {pTpl, tplStep},      \
                                               tplRoiSize, {pDst, dstStep}, 0, algType, pBuffer); \
  }
#define ZUB_MATCH_SFS(name, measure)                                                            \
  extern "C" ZubResult name(const uint8_t* pSrc, int srcStep, ZubRoiSize srcRoiSize,            \
                            const uint8_t* pTpl, int tplStep, ZubRoiSize tplRoiSize,            \
                            uint8_t* pDst, int dstStep, int scaleFactor, ZubAlgType algType,    \
                            uint8_t* pBuffer) {                                                 \
    return zub::matching::match<measure, uint8_t, uint8_t>(                                     \
        {pSrc, srcStep}, srcRoiSize, {pTpl, tplStep}, tplRoiSize, {pDst, dstStep}, scaleFactor, \
        algType, pBuffer);                                                                      \
  }

ZUB_MATCH(zubiCrossCorrNorm_32f_C1R, Measure::crossCorrelation, float, float)
ZUB_MATCH(zubiCrossCorrNorm_8u32f_C1R, Measure::crossCorrelation, uint8_t, float)
ZUB_MATCH(zubiCrossCorrNorm_16u32f_C1R, Measure::crossCorrelation, uint16_t, float)
ZUB_MATCH_SFS(zubiCrossCorrNorm_8u_C1RSfs, Measure::crossCorrelation)
ZUB_MATCH(zubiSqrDistanceNorm_32f_C1R, Measure::squaredDistance, float, float)
ZUB_MATCH(zubiSqrDistanceNorm_8u32f_C1R, Measure::squaredDistance, uint8_t, float)
ZUB_MATCH(zubiSqrDistanceNorm_16u32f_C1R, Measure::squaredDistance, uint16_t, float)
ZUB_MATCH_SFS(zubiSqrDistanceNorm_8u_C1RSfs, Measure::squaredDistance)
