// The sizes and the construction of two-dimensional specifications.
#include <algorithm>

#include "transform/fourier/image_transform.hpp"
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

constexpr bool isFft(Kind kind) { return kind == Kind::complexFft || kind == Kind::realFft; }
constexpr bool isReal(Kind kind) { return kind == Kind::realFft || kind == Kind::realDft; }
constexpr Index headerBytes(Kind kind) { return isFft(kind) ? 128 : 64; }
// An FFT gives its extent as an order, so 10 means 1024 values; a DFT gives the length itself.
constexpr Index lengthOf(Kind kind, Index extent) {
  return isFft(kind) ? Index{1} << extent : extent;
}

// Checked against the smaller of the two header sizes, so that the struct fits both.
static_assert(sizeof(ImagePlan) <= headerBytes(Kind::complexDft));

/// One of the one-dimensional transforms of a specification.
struct Axis {
  Domain domain;
  Index extent;
  Index
      gatheredBytes;  ///< What the work buffer holds for each value, besides the plan's own needs.
  // The header field that receives this plan.
  const Plan* ImagePlan::*plan;
  // If set, the plan is copied from ImagePlan::rows and adds nothing to the spec and init sizes.
  bool sharesRowPlan;
};

/// Calls visit(axis, its sizes) for each axis, until a query or a visit fails.
template <class Visit>
ZubResult forEachAxis(Kind kind, Size extent, ZubFftFlag flag, Visit visit) {
  const auto query = [&](Axis axis) {
    Sizes sizes;
    const ZubResult status = isFft(kind)
                                 ? ownsFFTGetSize(axis.domain, int(axis.extent), flag, sizes)
                                 : ownsDFTGetSize(axis.domain, axis.extent, flag, sizes);
    return status != zubOk ? status : visit(axis, sizes);
  };
  // Bytes for each value of an axis: four channels of 4-byte floats, and eight columns of 8-byte
  // complex values.
  constexpr Index fourChannels = 16, eightComplexColumns = 64;
  const bool isSquare = extent.width == extent.height;
  ZubResult status;
  // The row axis must come first, because an axis that shares its plan copies header.rows. The
  // complex columns can share it only in the complex kinds; in the real kinds the row plan is a
  // real one.
  if (isReal(kind)) {
    status = query({Domain::real, extent.width, fourChannels, &ImagePlan::rows, false});
    if (status != zubOk) return status;
    status = query({Domain::real, extent.height, fourChannels, &ImagePlan::realColumns, isSquare});
  } else {
    status = query({Domain::complex, extent.width, 0, &ImagePlan::rows, false});
  }
  if (status != zubOk) return status;
  return query({Domain::complex, extent.height, eightComplexColumns, &ImagePlan::complexColumns,
                isSquare && !isReal(kind)});
}

/// getImageSizes(), which also refuses an axis that needs an initialisation buffer if there is
/// none.
ZubResult sumSizes(Kind kind, Size extent, ZubFftFlag flag, bool hasInit, Sizes& total) {
  total = {headerBytes(kind), 0, 0};
  const ZubResult status = forEachAxis(kind, extent, flag, [&](Axis axis, Sizes own) -> ZubResult {
    if (!axis.sharesRowPlan) {
      total.spec += roundUp(own.spec, blockAlignment);
      total.init += roundUp(own.init, blockAlignment);
    }
    // The axes run one after the other and reuse the work buffer, so the larger need counts, while
    // the specification keeps every unshared plan and adds them up.
    const Index work = axis.gatheredBytes * lengthOf(kind, axis.extent) + own.work;
    total.work = std::max(total.work, roundUp(work, blockAlignment));
    // Refusing here makes initImagePlan() return before any plan is built.
    return own.init > 0 && !hasInit ? zubErrNullPtr : zubOk;
  });
  if (status != zubOk) return status;
  // The slack lets a buffer start at any address and still be rounded up to blockAlignment. A size
  // of zero stays zero, so that a buffer without use is not asked for.
  for (Index* size : {&total.spec, &total.init, &total.work}) {
    if (*size > 0) *size += blockAlignment;
  }
  return std::max({total.spec, total.init, total.work}) > highestOf<s32> ? zubErrTooBig : zubOk;
}

}  // namespace

ZubResult getImageSizes(Kind kind, Size extent, ZubFftFlag flag, Sizes& sizes) {
  return sumSizes(kind, extent, flag, true, sizes);
}

ZubResult initImagePlan(Kind kind, Size extent, ZubFftFlag flag, void* spec, void* init) {
  // Cleared before anything can fail, so that a refused Init leaves kind at 0, which is no Kind,
  // and the real kinds alone later fill realColumns.
  ImagePlan& header = *static_cast<ImagePlan*>(alignUp(spec, blockAlignment)) = {};
  Sizes total;
  if (const ZubResult status = sumSizes(kind, extent, flag, init != nullptr, total)) return status;

  Arena arena(spec, total.spec);
  // Reserves the bytes of the header written above, so that the first plan starts behind it.
  arena.take<u8>(headerBytes(kind), blockAlignment);
  // The same queries have already succeeded in sumSizes(), and this visit returns zubOk, so the
  // result needs no check. The axes come in the same order and take the same rounded sizes as were
  // summed.
  forEachAxis(kind, extent, flag, [&](Axis axis, Sizes own) -> ZubResult {
    if (axis.sharesRowPlan) {
      header.*axis.plan = header.rows;
    } else {
      u8* const block = arena.take<u8>(own.spec, blockAlignment);
      header.*axis.plan = isFft(kind)
                              ? ownsFFTInit(axis.domain, int(axis.extent), flag, block, init)
                              : ownsDFTInit(axis.domain, axis.extent, flag, block, init);
    }
    return zubOk;
  });
  // Holds lengths even for an FFT, whose extent holds orders.
  header.size = {lengthOf(kind, extent.width), lengthOf(kind, extent.height)};
  header.kind = kind;
  return zubOk;
}

// Repeats the rounding of initImagePlan(). A copy of the block at an address with another
// remainder modulo blockAlignment would be read at the wrong place.
const ImagePlan& imagePlanAt(const void* spec) {
  return *reinterpret_cast<const ImagePlan*>(alignUp(static_cast<const u8*>(spec), blockAlignment));
}

}  // namespace zub::fourier
