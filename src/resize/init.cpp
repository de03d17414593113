// The records of the nearest, linear, cubic and Lanczos methods, and the switch of their precision.
#include "core/checks.hpp"
#include "core/fp_control.hpp"
#include "resize/record.hpp"
#include "resize/weights.hpp"

namespace zub::resize {
namespace {

// These are the byte alignments passed to take(): 32 for the cubic and Lanczos weights in either
// precision, 64 for the f64 linear weights. The s16 and f32 linear tables ask only for the
// alignment of their element.
constexpr Index weightAlignment = 32, doubleWeightAlignment = 64;

// Nearest needs no radii and no weights, so the record ends with its two index tables.
void owniResizeNearestInit(const Request& request, void* block) {
  constexpr f64 boundaryBias = 1e-10;  // a centre on a boundary takes the pixel before it
  NewRecord record = beginRecord(block, request);
  record.takeIndexTables();
  for (ZubResizeAxis* axis : {&record.spec.axisY, &record.spec.axisX}) {
    // The reciprocal is taken first and then multiplied. Dividing srcLen by dstLen directly can
    // differ in the last bit and so move a centre that lies near a boundary.
    const f64 scale = 1.0 / axis->dstLen * axis->srcLen;
    for (Index i = 0; i < axis->dstLen; ++i) {
      // Halving 4 pixels to 2 gives a scale of 2 and centres at 1.0 and 3.0; the bias pulls them
      // just below, and truncation yields 0 and 2. Without it they would be 1 and 3. Truncation is
      // toward zero, so a first centre smaller than the bias still gives index 0.
      axis->index[i] = s32((f64(i) + 0.5) * scale - boundaryBias);
    }
  }
}

/// The fraction of each position is the weight of its second tap.
template <class Real>
void fillLinearTables(NewRecord& record, Index alignment) {
  for (ZubResizeAxis* axis : {&record.spec.axisY, &record.spec.axisX}) {
    // weightTable() yields a reference to the axis's own pointer, so this assignment is what
    // stores the table in the record. There is one weight for each destination position.
    weightTable<Real>(*axis) = record.tables.take<Real>(axis->dstLen, alignment);
    owniResizeAxisIndexFrac(*axis, 1, weightTable<Real>(*axis));
  }
}

/// A row has the weight of its second tap, and a column the weights of both.
void fillFastLinearTables(NewRecord& record) {
  ZubResizeAxis &rows = record.spec.axisY, &columns = record.spec.axisX;
  // The hint is what the 8u operations read to choose the s16 tables, and what setMode() compares
  // with, so it must change together with the tables.
  record.spec.hint = zubHintFast;
  record.spec.tableType = zubType16s;
  rows.coef16s = record.tables.take<s16>(rows.dstLen, alignof(s16));
  // Columns take two s16 for each position and rows one. resampleWith() in interpolate.cpp counts
  // the weights the same way, so the two must be changed together.
  columns.coef16s = record.tables.take<s16>(Index{2} * columns.dstLen, alignof(s16));
  owniResizeAxisIndexFrac(rows, 1, [&](Index i, f64 fraction) {
    rows.coef16s[i] = truncatedWeight(fraction * q14One);
  });
  owniResizeAxisIndexFrac(columns, 1, [&](Index i, f64 fraction) {
    const s16 second = truncatedWeight(fraction * q14One);
    // The first weight is the remainder, not a truncated product of its own, so each pair sums to
    // exactly q14One. A fraction of 0.25 gives a quarter of q14One to the second tap and three
    // quarters to the first; a fraction of 0 gives the first tap all of it.
    columns.coef16s[2 * i] = s16(q14One - second);
    columns.coef16s[2 * i + 1] = second;
  });
}

// Callers pass fast only for 8u data. Types other than 64f share the f32 tables.
void owniResizeLinearInit(const Request& request, bool fast, void* block) {
  NewRecord record = beginRecord(block, request);
  // A radius of 1 means two taps, one source pixel on each side of the position.
  record.setRadii(1, 1);
  record.takeIndexTables();
  if (fast)
    fillFastLinearTables(record);
  else if (request.dataType == zubType64f)
    fillLinearTables<f64>(record, doubleWeightAlignment);
  else
    fillLinearTables<f32>(record, alignof(f32));
}

/// The fractions go to the caller's buffer: those of the rows, then those of the columns.
template <class Weight, class FillWeights>
void fillKernelTables(NewRecord& record, FillWeights fillWeights) {
  // One radius serves both axes, because finishKernelRecord() sets them equal.
  const int radius = record.spec.radiusX;
  // The buffer must hold one f32 for each destination row and each destination column. A
  // destination of 640 by 480 uses 480 + 640 = 1120 of them, or 4480 bytes.
  auto* fractions = reinterpret_cast<f32*>(record.spec.initBuffer);
  for (ZubResizeAxis* axis : {&record.spec.axisY, &record.spec.axisX}) {
    Weight*& weights = weightTable<Weight>(*axis);
    // Each position has 2 * radius weights: 4 for cubic and for two lobes, 6 for three lobes. The
    // product starts from an Index, so it is not computed in int.
    weights = record.tables.take<Weight>(Index{2} * radius * axis->dstLen, weightAlignment);
    // The fractions must be written before fillWeights() turns them into weights.
    owniResizeAxisIndexFrac(*axis, radius, fractions);
    fillWeights(fractions, axis->dstLen, weights);
    fractions += axis->dstLen;
  }
}

/// What cubic and Lanczos share. fillWeights(fractions, count, weights) takes either precision.
template <class FillWeights>
void finishKernelRecord(NewRecord& record, int radius, bool fast, u8* initBuffer,
                        FillWeights fillWeights) {
  // The record keeps only fast or accurate, so a request without a hint is stored as accurate, and
  // a later switch to accurate finds nothing to do.
  record.spec.hint = fast ? zubHintFast : zubHintAccurate;
  // fillKernelTables() reads the buffer and the radius from the record, so both are set before it
  // runs. The pointer also stays in the record for setMode(), so the caller must keep the buffer
  // alive for as long as the precision may be switched.
  record.spec.initBuffer = initBuffer;
  record.setRadii(radius, radius);
  record.takeIndexTables();
  // The weights are computed with flush-to-zero in force, so results too small for a normal number
  // become 0.
  withFlushToZero([&] {
    if (fast)
      fillKernelTables<s16>(record, fillWeights);
    else
      fillKernelTables<f32>(record, fillWeights);
  });
}

void owniResizeCubicInit(const Request& request, f32 b, f32 c, bool fast, void* block,
                         u8* initBuffer) {
  NewRecord record = beginRecord(block, request);
  // setMode() refuses the fast tables to a record whose type is not 8u, so this value is what lets
  // the switch through.
  record.spec.dataType = zubType8u;  // every cubic record may be switched to the fast tables
  // B and C are kept because setMode() has to compute the weights again from them.
  record.spec.cubicB = b;
  record.spec.cubicC = c;
  finishKernelRecord(record, 2, fast, initBuffer, [=](f32* fractions, Index count, auto* weights) {
    owniResizeCubicCoef(fractions, count, b, c, weights);
  });
}

void owniResizeLanczosInit(const Request& request, int lobes, bool fast, void* block,
                           u8* initBuffer) {
  NewRecord record = beginRecord(block, request);
  // The lobe count is kept for setMode(). It is also the radius, from which the Lanczos operation
  // picks 4 or 6 taps.
  record.spec.lobes = lobes;
  finishKernelRecord(record, lobes, fast, initBuffer,
                     [=](f32* fractions, Index count, auto* weights) {
                       owniResizeLanczosCoef(fractions, count, lobes, weights);
                     });
}

/// Only the linear method has a 64f form.
bool isAcceptedType(const Request& request) {
  if (request.dataType == zubType64f) return request.method == zubInterpLinear;
  return elementBytes(request.dataType) != 0;
}

// The order of the tests decides which error is reported when several apply: lengths, then a
// source smaller than the taps, then the type, then the total size. A cubic source of 3 by 3 fails
// the second test, since it needs 4 by 4.
ZubResult checkRequest(const Request& request, Index taps) {
  if (const ZubResult status = checkLengths(request.src, request.dst)) return status;
  if (isSmallerThan(request.src, {taps, taps})) return zubErrSize;
  if (!isAcceptedType(request)) return zubErrDataType;
  return isTooBig(request) ? zubErrTooBig : zubOk;
}

ZubResult nearestInit(u32 id, Size src, Size dst, ZubDataType type, void* block) {
  const Request request = {id, src, dst, zubInterpNearest, type};
  // The block is not written until all checks have passed, so a failed call leaves an earlier
  // record in it intact. The other init functions keep the same rule.
  if (isNull(block)) return zubErrNullPtr;
  if (const ZubResult status = checkRequest(request, 1)) return status;
  owniResizeNearestInit(request, block);
  return zubOk;
}

ZubResult linearInit(u32 id, Size src, Size dst, ZubDataType type, ZubHint hint, void* block) {
  const Request request = {id, src, dst, zubInterpLinear, type};
  if (isNull(block)) return zubErrNullPtr;
  if (const ZubResult status = checkRequest(request, 2)) return status;
  // For 8u the fast tables are the default, and only an explicit accurate hint avoids them. Cubic
  // and Lanczos do the opposite and use fast tables only when asked.
  owniResizeLinearInit(request, type == zubType8u && hint != zubHintAccurate, block);
  return zubOk;
}

ZubResult cubicInit(u32 id, Size src, Size dst, ZubDataType type, f32 b, f32 c, ZubHint hint,
                    void* block, u8* initBuffer) {
  const Request request = {id, src, dst, zubInterpCubicBC, type};
  if (anyNull(block, initBuffer)) return zubErrNullPtr;
  if (const ZubResult status = checkRequest(request, 4)) return status;
  owniResizeCubicInit(request, b, c, hint == zubHintFast, block, initBuffer);
  return zubOk;
}

// Lengths, lobes and type are tested here before checkRequest(), which repeats two of those tests.
// This reports a bad lobe count or type ahead of a source that is too small, whereas the other
// methods report the size before the type.
ZubResult lanczosInit(u32 id, Size src, Size dst, ZubDataType type, u32 lobes, ZubHint hint,
                      void* block, u8* initBuffer) {
  const Request request = {id, src, dst, zubInterpLanczos, type};
  if (anyNull(block, initBuffer)) return zubErrNullPtr;
  if (const ZubResult status = checkLengths(src, dst)) return status;
  // Only 4 and 6 taps are built, so only 2 and 3 lobes can run. Testing this first also keeps 2 *
  // lobes below from wrapping.
  if (lobes != 2 && lobes != 3) return zubErrMode;
  if (!isAcceptedType(request)) return zubErrDataType;
  if (const ZubResult status = checkRequest(request, 2 * lobes)) return status;
  owniResizeLanczosInit(request, int(lobes), hint == zubHintFast, block, initBuffer);
  return zubOk;
}

// Switches precision by building the whole record again in the same block, from the parameters
// stored in its header.
ZubResult setMode(ZubHint mode, void* block) {
  if (isNull(block)) return zubErrNullPtr;
  if (mode != zubHintFast && mode != zubHintAccurate) return zubErrMode;
  // This must be a copy: the init functions below overwrite the block while its old values are
  // still needed.
  const ZubResizeSpec old = headerOf(block);
  if (old.hint == mode) return zubOk;
  const bool fast = mode == zubHintFast;
  // Antialiasing records cannot be switched at all, and fast tables exist only for 8u. Both
  // refusals leave the block as it was.
  if (old.antialiasing || (fast && old.dataType != zubType8u)) return zubErrMode;

  const Request request = {old.id, old.srcSize, old.dstSize, old.interpolation, zubType8u};
  switch (request.method) {
    case zubInterpLinear: owniResizeLinearInit(request, fast, block); return zubOk;
    case zubInterpCubicBC:
      // The buffer given at the first init is used again, and its fractions are overwritten.
      owniResizeCubicInit(request, old.cubicB, old.cubicC, fast, block, old.initBuffer);
      return zubOk;
    case zubInterpLanczos:
      owniResizeLanczosInit(request, old.lobes, fast, block, old.initBuffer);
      return zubOk;
    // A nearest record has no weights to rebuild, so it ends here unchanged.
    default: return zubErrMode;
  }
}

}  // namespace
}  // namespace zub::resize

using namespace zub;
using namespace zub::resize;

extern "C" ZubResult zubiResizeSetMode(ZubHint mode, ZubResizeSpec* pSpec) {
  return setMode(mode, pSpec);
}

extern "C" ZubResult zubiResizeNearestInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                             ZubDataType dataType, ZubResizeSpec* pSpec) {
  return nearestInit(largeId, srcSize, dstSize, dataType, pSpec);
}

// No hint is passed, so 8u data gets the fast tables here.
extern "C" ZubResult zubiResizeLinearInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                            ZubDataType dataType, ZubResizeSpec* pSpec) {
  return linearInit(largeId, srcSize, dstSize, dataType, zubHintNone, pSpec);
}

extern "C" ZubResult zubiResizeLinearInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                               ZubHint hint, ZubResizeSpec* pSpec) {
  return linearInit(largeId, srcSize, dstSize, zubType8u, hint, pSpec);
}

// No hint is passed, so even 8u data gets the accurate tables; the fast ones need the 8u variant
// below or a later zubiResizeSetMode().
extern "C" ZubResult zubiResizeCubicInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                           ZubDataType dataType, float valueB, float valueC,
                                           ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(largeId, srcSize, dstSize, dataType, valueB, valueC, zubHintNone, pSpec,
                   pInitBuf);
}

extern "C" ZubResult zubiResizeCubicInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                              float valueB, float valueC, ZubHint hint,
                                              ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(largeId, srcSize, dstSize, zubType8u, valueB, valueC, hint, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeLanczosInit_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                             ZubDataType dataType, uint32_t numLobes,
                                             ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(largeId, srcSize, dstSize, dataType, numLobes, zubHintNone, pSpec, pInitBuf);
}

extern "C" ZubResult zubiResizeLanczosInit_8u_L(ZubRoiSizeL srcSize, ZubRoiSizeL dstSize,
                                                uint32_t numLobes, ZubHint hint,
                                                ZubResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(largeId, srcSize, dstSize, zubType8u, numLobes, hint, pSpec, pInitBuf);
}

// The functions made by these macros take the plain size type and pass plainId, where the _L
// functions pass largeId. The checks and the building are shared.
#define ZUB_NEAREST_INIT(name, T)                                                           \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, ZubResizeSpec* pSpec) { \
    return nearestInit(plainId, srcSize, dstSize, dataTypeOf<T>, pSpec);                    \
  }

#define ZUB_LINEAR_INIT(name, T)                                                            \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, ZubResizeSpec* pSpec) { \
    return linearInit(plainId, srcSize, dstSize, dataTypeOf<T>, zubHintNone, pSpec);        \
  }

// As in the _L form without a hint, the tables are the accurate ones for each type.
#define ZUB_CUBIC_INIT(name, T)                                                                    \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, float valueB, float valueC,    \
                            ZubResizeSpec* pSpec, uint8_t* pInitBuf) {                             \
    return cubicInit(plainId, srcSize, dstSize, dataTypeOf<T>, valueB, valueC, zubHintNone, pSpec, \
                     pInitBuf);                                                                    \
  }

#define ZUB_LANCZOS_INIT(name, T)                                                              \
  extern "C" ZubResult name(ZubRoiSize srcSize, ZubRoiSize dstSize, uint32_t numLobes,         \
                            ZubResizeSpec* pSpec, uint8_t* pInitBuf) {                         \
    return lanczosInit(plainId, srcSize, dstSize, dataTypeOf<T>, numLobes, zubHintNone, pSpec, \
                       pInitBuf);                                                              \
  }

// Nearest has no 64f function, in keeping with isAcceptedType(), which grants that type to the
// linear method alone.
ZUB_NEAREST_INIT(zubiResizeNearestInit_8u, u8)
ZUB_NEAREST_INIT(zubiResizeNearestInit_16u, u16)
ZUB_NEAREST_INIT(zubiResizeNearestInit_16s, s16)
ZUB_NEAREST_INIT(zubiResizeNearestInit_32f, f32)

ZUB_LINEAR_INIT(zubiResizeLinearInit_8u, u8)
ZUB_LINEAR_INIT(zubiResizeLinearInit_16u, u16)
// The single-precision record serves 16u, 16s and 32f alike, and is always the 16u one.
ZUB_LINEAR_INIT(zubiResizeLinearInit_16s, u16)
ZUB_LINEAR_INIT(zubiResizeLinearInit_32f, u16)
ZUB_LINEAR_INIT(zubiResizeLinearInit_64f, f64)

ZUB_CUBIC_INIT(zubiResizeCubicInit_8u, u8)
ZUB_CUBIC_INIT(zubiResizeCubicInit_16u, u16)
ZUB_CUBIC_INIT(zubiResizeCubicInit_16s, s16)
ZUB_CUBIC_INIT(zubiResizeCubicInit_32f, f32)

ZUB_LANCZOS_INIT(zubiResizeLanczosInit_8u, u8)
ZUB_LANCZOS_INIT(zubiResizeLanczosInit_16u, u16)
ZUB_LANCZOS_INIT(zubiResizeLanczosInit_16s, s16)
ZUB_LANCZOS_INIT(zubiResizeLanczosInit_32f, f32)
