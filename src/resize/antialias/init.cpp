// The antialiasing Inits: linear, cubic and Lanczos weights whose support widens with the
// reduction.
#include <cmath>
#include <numbers>

#include "core/checks.hpp"
#include "core/fp_control.hpp"
#include "resize/record.hpp"
#include "zubip/resize_antialias.h"

namespace zub::resize {
namespace {

// Builds the record that an antialiasing resize reads: for each destination row and column, a
// source index and a window of normalised weights. An entry point fixes the id and data type and
// calls the Init of its kernel, which checks the arguments before anything is built.
// buildAnyPrecision then picks f32 or f64 tables, and buildRecord widens the radii, lays out the
// tables and fills them through the kernel. When an axis shrinks, its kernel is stretched by the
// same ratio, so the window takes in more source pixels.
constexpr Index weightAlignment = 32;

/// The kernels, evaluated at a distance t >= 0 in the precision of the tables. The f32 tables
/// round at the points where their builder keeps single precision.
struct LinearKernel {
  // The argument's type picks the overload, so an f32 table subtracts in single precision and an
  // f64 table in double.
  f64 operator()(f64 t) const { return t < 1 ? 1 - t : 0; }
  f32 operator()(f32 t) const { return t < 1 ? 1.0f - t : 0.0f; }
};

struct CubicKernel {
  // The two parameters of the BC cubic family; b = 0 and c = 0.5 give Catmull-Rom, which is 1 at
  // distance 0 and 0 at distance 1.
  f64 b, c;

  template <bool single>
  f64 value(f64 t) const {
    const f64 t2 = t * t;
    if (t < 1) {
      const f64 cube = (2 - 1.5 * b) - c;
      // Both groupings are the same product on paper but can differ in the last bit. Merging them
      // would change the values in one of the tables.
      const f64 cubic = single ? (cube * t) * t2 : cube * (t * t2);
      return (1 - (1.0 / 3) * b) + (((2 * b - 3) + c) * t2 + cubic);
    }
    if (t < 2) {
      // The outer piece, which falls to 0 at t = 2 for any b and c, so the window can end there
      // without a step.
      return (4 * c + (4.0 / 3) * b) +
             ((((b + 5 * c) * t2) + (((-1.0 / 6) * b - c) * t) * t2) - (2 * b + 8 * c) * t);
    }
    return 0;
  }
  f64 operator()(f64 t) const { return value<false>(t); }
  // Computed in double throughout and rounded once, at the end.
  f32 operator()(f32 t) const { return f32(value<true>(t)); }
};

struct LanczosKernel {
  int lobes;

  // The limit at 0 is given directly, since 0 / 0 would yield NaN.
  static f64 sinc(f64 p) { return p == 0 ? 1 : ownSin_64f(p) / p; }
  f64 operator()(f64 t) const {
    if (t >= lobes) return 0;
    return sinc(t * std::numbers::pi) * sinc(t / lobes * std::numbers::pi);
  }
  f32 operator()(f32 t) const {
    if (t >= f32(lobes)) return 0;
    const f32 p = f32(f64(t) * std::numbers::pi);
    // The quotient is rounded to f32 before it is multiplied by pi, and the product is rounded
    // again. Dropping a cast would alter the f32 tables.
    const f32 q = f32(f64(f32(f64(t) / lobes)) * std::numbers::pi);
    return f32(sinc(p)) * f32(sinc(q));
  }
};

/// Writes 2 * radius weights for each position, each K(|x * scale|) * scale over their sum, where
/// x runs from the first tap's distance to the source coordinate.
template <class Weight, class Kernel>
void owniResizeAntialiasingCoef(const f64* fractions, Index count, Weight* weights, int radius,
                                f64 scale, Kernel kernel) {
  const int taps = 2 * radius;
  for (Index i = 0; i < count; ++i) {
    Weight* const w = weights + i * taps;
    // For radius 1, fraction 0.25 and scale 1, x runs over -0.25 and 0.75, giving weights 0.75 and
    // 0.25.
    Weight x = Weight((1 - radius) - fractions[i]), sum = 0;
    for (int k = 0; k < taps; ++k) {
      // Halving with the linear kernel has radius 2 and scale 0.5. Fraction 0.25 then gives
      // distances 0.625, 0.125, 0.375 and 0.875, and weights 0.1875, 0.4375, 0.3125 and 0.0625.
      const Weight t = std::abs(Weight(f64(x) * scale));
      w[k] = Weight(f64(kernel(t)) * scale);
      sum += w[k];
      // The distance is stepped in the table's own precision, so f32 rounding carries over from
      // tap to tap.
      x += 1;
    }
    // A sum of 1 keeps a flat area at its value. The radius 1 paths also rely on it, as they take
    // the first weight to be 1 minus the second.
    for (int k = 0; k < taps; ++k) w[k] /= sum;
  }
}

/// The radius of an axis, widened to cover the reduction, and the scale of its kernel.
struct Widening {
  int radius;
  f64 scale;
};

Widening widen(int base, Index src, Index dst) {
  const f64 ratio = f64(dst) / f64(src);
  // An axis that keeps its size or grows uses the kernel unstretched.
  if (ratio >= 1) return {base, 1.0};
  const f64 t = f64(base * src) / f64(dst);
  const Index whole = Index(t);
  // Rounds base * src / dst up. Base 1 from 100 to 30 gives 3.33 and so radius 4; base 2 from 100
  // to 40 gives exactly 5 and stays 5.
  return {int(whole + (f64(whole) != t)), ratio};
}

// The kernel as the caller asked for it, with its reach before widening: 1 for linear, 2 for cubic
// and the lobe count for Lanczos.
struct Family {
  ZubInterpolation method;
  int baseRadius;
};

template <class Weight, class Kernel>
void buildRecord(const Request& request, Family family, Kernel kernel, void* block,
                 u8* initBuffer) {
  NewRecord record = beginRecord(block, request);
  ZubResizeSpec& spec = record.spec;
  // A Lanczos record goes by the cubic code.
  spec.interpolation = family.method == zubInterpLanczos ? zubInterpCubicBC : family.method;
  const Widening x = widen(family.baseRadius, request.src.width, request.dst.width);
  const Widening y = widen(family.baseRadius, request.src.height, request.dst.height);
  record.setRadii(x.radius, y.radius);
  record.takeIndexTables();

  // The init buffer is working space for the fractions, rows first and columns after them. It must
  // hold a double for each: 480 rows and 640 columns take 8960 bytes.
  f64* const fractionsY = reinterpret_cast<f64*>(initBuffer);
  f64* const fractionsX = fractionsY + spec.axisY.dstLen;
  // The fractions have to be in place before owniResizeAntialiasingCoef turns them into weights.
  owniResizeAxisIndexFrac(spec.axisY, y.radius, fractionsY);
  owniResizeAxisIndexFrac(spec.axisX, x.radius, fractionsX);

  // Index{2} makes the whole product run in Index; 2 * y.radius by itself would be an int.
  Weight* const weightsY =
      record.tables.take<Weight>(Index{2} * y.radius * spec.axisY.dstLen, weightAlignment);
  Weight* const weightsX =
      record.tables.take<Weight>(Index{2} * x.radius * spec.axisX.dstLen, weightAlignment);
  // The driver fetches the tables through this same accessor with RealOf<T>, so Weight has to
  // match the image: f64 for doubles, f32 for the others.
  weightTable<Weight>(spec.axisY) = weightsY;
  weightTable<Weight>(spec.axisX) = weightsX;
  owniResizeAntialiasingCoef(fractionsX, spec.axisX.dstLen, weightsX, x.radius, x.scale, kernel);
  owniResizeAntialiasingCoef(fractionsY, spec.axisY.dstLen, weightsY, y.radius, y.scale, kernel);

  if constexpr (isOneOf<Weight, f32>) {
    if (family.method == zubInterpLinear && x.radius == 1) {
      // filterSourceRow goes by radius 1 alone and does not test the pointer, so this table must
      // exist whenever an f32 record has that radius in x. Cubic and Lanczos start at 2 or more
      // and do not get there.
      spec.axisX.aux32f = record.tables.take<f32>(spec.axisX.dstLen, weightAlignment);
      // Takes the second weight of each pair: 0.75 and 0.25 leave 0.25.
      for (Index i = 0; i < spec.axisX.dstLen; ++i) spec.axisX.aux32f[i] = weightsX[2 * i + 1];
    }
  }
}

template <class Kernel>
void buildAnyPrecision(const Request& request, Family family, Kernel kernel, void* block,
                       u8* initBuffer) {
  // The type here is that of the tables, which tableTypeFor has already set to f32 for an `_L`
  // record.
  if (request.dataType == zubType64f)
    buildRecord<f64>(request, family, kernel, block, initBuffer);
  else
    buildRecord<f32>(request, family, kernel, block, initBuffer);
}

/// The checks of every Init: the lobes are 0 for the kernels that have none.
ZubResult checkInit(const Request& request, const void* block, const u8* initBuffer, u32 lobes) {
  if (anyNull(block, initBuffer)) return zubErrNullPtr;
  if (const ZubResult status = checkLengths(request.src, request.dst)) return status;
  // A single lobe is refused, as is any count above 3.
  if (lobes != 0 && lobes != 2 && lobes != 3) return zubErrMode;
  // Plain entries fix the data type themselves, so the type and size checks are for `_L` calls.
  if (request.id != largeId) return zubOk;
  const ZubDataType type = request.dataType;
  const bool known =
      type == zubType8u || type == zubType16u || type == zubType16s || type == zubType32f;
  if (!known) return zubErrDataType;
  return isTooBig(request) ? zubErrTooBig : zubOk;
}

/// An `_L` record has f32 tables whatever the image type.
ZubDataType tableTypeFor(u32 id, ZubDataType type) { return id == largeId ? zubType32f : type; }

ZubResult linearInit(u32 id, Size src, Size dst, ZubDataType type, void* block, u8* initBuffer) {
  // Two requests are used: this one carries the table type, while the one checked below keeps the
  // image type. Checking this one would let an unsupported `_L` type through as f32.
  const Request request = {id, src, dst, zubInterpLinear, tableTypeFor(id, type), true};
  if (const ZubResult status =
          checkInit({id, src, dst, zubInterpLinear, type}, block, initBuffer, 0))
    return status;
  // Tiny weights are flushed, and the caller's underflow flag is as it was.
  withFlushToZero([&] {
    buildAnyPrecision(request, {zubInterpLinear, 1}, LinearKernel{}, block, initBuffer);
    return 0;
  });
  return zubOk;
}

ZubResult cubicInit(u32 id, Size src, Size dst, ZubDataType type, f64 b, f64 c, void* block,
                    u8* initBuffer) {
  const Request request = {id, src, dst, zubInterpCubicBC, tableTypeFor(id, type), true};
  if (const ZubResult status =
          checkInit({id, src, dst, zubInterpCubicBC, type}, block, initBuffer, 0))
    return status;
  // Base radius 2 is where the cubic kernel reaches 0.
  buildAnyPrecision(request, {zubInterpCubicBC, 2}, CubicKernel{b, c}, block, initBuffer);
  return zubOk;
}

ZubResult lanczosInit(u32 id, Size src, Size dst, ZubDataType type, u32 lobes, void* block,
                      u8* initBuffer) {
  const Request request = {id, src, dst, zubInterpLanczos, tableTypeFor(id, type), true};
  // Left at 0, the count would pass as that of a kernel without lobes and lead to windows of
  // radius 0. As 1 it ends in zubErrMode.
  if (lobes == 0) lobes = 1;  // not a count that checkInit lets pass
  if (const ZubResult status =
          checkInit({id, src, dst, zubInterpLanczos, type}, block, initBuffer, lobes))
    return status;
  // The count is 2 or 3 by now, so the casts lose nothing. It serves as the base radius because
  // the kernel is 0 from t = lobes on.
  buildAnyPrecision(request, {zubInterpLanczos, int(lobes)}, LanczosKernel{int(lobes)}, block,
                    initBuffer);
  return zubOk;
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

extern "C" ZubResult zubiResizeAntialiasingLinearInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                      ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  // zubType32f also serves 8-bit and 16-bit images, whose sums and weights are f32.
  return linearInit(plainId, srcSize, dstSize, zubType32f, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingLinearInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                          ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInit(plainId, srcSize, dstSize, zubType64f, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingLinearInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                        ZubDataType dataType, ZubResizeSpec* pSpec,
                                                        uint8_t* pInitBuf) {
  return linearInit(largeId, srcSize, dstSize, dataType, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingCubicInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                     float valueB, float valueC,
                                                     ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  // The float parameters are widened to double, so 0.1f here is not quite the 0.1 that the `_64f`
  // entry can take.
  return cubicInit(plainId, srcSize, dstSize, zubType32f, valueB, valueC, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingCubicInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                         double valueB, double valueC,
                                                         ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(plainId, srcSize, dstSize, zubType64f, valueB, valueC, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                       ZubDataType dataType, float valueB,
                                                       float valueC, ZubResizeSpec* pSpec,
                                                       uint8_t* pInitBuf) {
  return cubicInit(largeId, srcSize, dstSize, dataType, valueB, valueC, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingLanczosInit(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                       uint32_t numLobes, ZubResizeSpec* pSpec,
                                                       uint8_t* pInitBuf) {
  return lanczosInit(plainId, srcSize, dstSize, zubType32f, numLobes, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingLanczosInit_64f(ZubRoiSize srcSize, ZubRoiSize dstSize,
                                                           uint32_t numLobes, ZubResizeSpec* pSpec,
                                                           uint8_t* pInitBuf) {
  return lanczosInit(plainId, srcSize, dstSize, zubType64f, numLobes, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeAntialiasingLanczosInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                         ZubDataType dataType, uint32_t numLobes,
                                                         ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  // The data type is the image's; zubType64f is turned down with zubErrDataType, in line with the
  // `_L` resizes, which have no double variant.
  return lanczosInit(largeId, srcSize, dstSize, dataType, numLobes, pSpec, pInitBuf);
}
