// The bordered entries of the general filter: checks, then the pieces of the region, each filtered
// from the caller's memory or from a strip with its border.
#include <algorithm>

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/checks.hpp"
#include "filter/general/general.hpp"

namespace zub::general {
namespace {

/// Whether the record keeps its kernel in a form that an entry for T and n channels reads.
template <class T, int n>
constexpr bool readsKind(Kind kind) {
  // Float taps made for one integer type are accepted by the entries of the others: a float16u
  // record passes for 8u pixels too.
  const bool floatsOfIntegers =
      kind == Kind::float8u || kind == Kind::float16s || kind == Kind::float16u;
  if constexpr (isOneOf<T, u8>) return kind == Kind::integer8u || floatsOfIntegers;
  // Integer taps on 16s are limited to one channel here because filterPiece() has an integer path
  // for no other count.
  if constexpr (isOneOf<T, s16>) return (n == 1 && kind == Kind::integer16s) || floatsOfIntegers;
  if constexpr (isOneOf<T, u16>) return floatsOfIntegers;
  if constexpr (isOneOf<T, f32>) return holdsFloats(kind);
  return kind == Kind::double64f;
}

/// Whether a one-column or one-row kernel of doubles meets a rectangle read in place whose
/// windows' rows are longer than the source step, so that its rows could not be filtered.
bool lacksWholeRows(const Record& record, const Pieces& pieces, Index step) {
  if (record.kw != 1 && record.kh != 1) return false;
  // A row of 5 taps over a piece 10 pixels wide reads 14 doubles, so a step below 112 bytes is
  // refused. Strips are exempt, since they are not read at the source step.
  const Index extra = record.kw == 1 ? 0 : record.kw - 1;
  return std::ranges::any_of(pieces, [&](const Piece& piece) {
    return !piece.needsStrip && step < (piece.rect.width + extra) * Index(bytesOf<f64>);
  });
}

template <class T, int n>
void filterPiece(Source<T> windows, Image<T> dst, Size size, const Record& record) {
  // The branches on T are resolved while compiling, so each type needs just its own filters. The
  // kind was checked by readsKind(), so whatever is not an integer kind goes to the float taps.
  if constexpr (isOneOf<T, f32>) {
    filterFloats<n>(windows, dst, size, record);
  } else if constexpr (isOneOf<T, f64>) {
    filterDoubles(windows, dst, size, record);
  } else if constexpr (isOneOf<T, u8>) {
    if (record.kind == Kind::integer8u) return filterIntegerTaps8u<n>(windows, dst, size, record);
    filterFloatTaps<u8, n>(windows, dst, size, record);
  } else if constexpr (isOneOf<T, s16>) {
    // This is a plain `if`, so the call is compiled for every channel count but reached for one
    // channel alone.
    if (n == 1 && record.kind == Kind::integer16s) {
      return filterIntegerTaps16s(windows, dst, size, record);
    }
    filterFloatTaps<s16, n>(windows, dst, size, record);
  } else {
    filterFloatTaps<u16, n>(windows, dst, size, record);
  }
}

// The order of the checks decides which error a caller sees: a null pointer together with an empty
// region reports the pointer. Nothing is filtered until all of them have passed.
template <class T, int n>
ZubResult filterBordered(Source<T> src, Image<T> dst, Size roi, ZubBorderType border,
                         const T* value, const ZubFilterBorderSpec* spec, u8* buffer) {
  if (anyNull(src, dst) || anyNull(spec, buffer)) return zubErrNullPtr;
  if (lacksBorderValue(border, value)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (src.step < 1 || anyStepBelow(roi.width * bytesOf<T>, dst)) return zubErrStep;
  // The cast turns a negative border value into a large one, so a single comparison rejects both
  // ends.
  if (u32(border) > 255 || !isFilterBorder(border)) return zubErrBorder;
  // The record lies within the spec, so it can be read only after the null check above.
  const Record& record = *recordIn(static_cast<const void*>(spec));
  if (!readsKind<T, n>(record.kind)) return zubErrSpecMismatch;

  const Neighbourhood around = Neighbourhood::of<Interleaved<n>>(
      src, roi, Reach::centred(record.kernelSize()), border, value);
  // The same pieces serve the step check and the filtering, so the check judges exactly the
  // rectangles that will be read.
  const Pieces pieces = around.cut(Cut::shrinking);
  if constexpr (isOneOf<T, f64>) {
    if (lacksWholeRows(record, pieces, src.step)) return zubErrStep;
  }
  // Aligning can skip up to 31 bytes at the front of the caller's buffer, which its size has to
  // allow for.
  around.forEachPiece<T>(pieces, alignUp(buffer, 32), [&](Source<T> windows, Rect piece) {
    // Pieces are measured in pixels but dst.from() is given elements: x = 4 with three channels
    // becomes 12. The windows already belong to the piece, so the destination alone is moved.
    filterPiece<T, n>(windows, dst.from(piece.x * n, piece.y), piece.size(), record);
  });
  return zubOk;
}

}  // namespace
}  // namespace zub::general

using namespace zub;
using namespace zub::general;

// Each entry pairs a pointer with its step and forwards the rest unchanged; extern "C" keeps the
// exported name unmangled.
#define ZUB_FILTER_BORDER(name, T, n)                                                             \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            ZubBorderType borderType, const T* borderValue,                       \
                            const ZubFilterBorderSpec* pSpec, uint8_t* pBuffer) {                 \
    return filterBordered<T, n>({pSrc, srcStep}, {pDst, dstStep}, roiSize, borderType,            \
                                borderValue, pSpec, pBuffer);                                     \
  }

// The type and channel count are given by hand and must agree with the name, as a wrong count
// would still compile. Doubles have one channel only, because filterDoubles() is passed no count.
ZUB_FILTER_BORDER(zubiFilterBorder_8u_C1R, u8, 1)
ZUB_FILTER_BORDER(zubiFilterBorder_8u_C3R, u8, 3)
ZUB_FILTER_BORDER(zubiFilterBorder_8u_C4R, u8, 4)
ZUB_FILTER_BORDER(zubiFilterBorder_16u_C1R, u16, 1)
ZUB_FILTER_BORDER(zubiFilterBorder_16u_C3R, u16, 3)
ZUB_FILTER_BORDER(zubiFilterBorder_16u_C4R, u16, 4)
ZUB_FILTER_BORDER(zubiFilterBorder_16s_C1R, s16, 1)
ZUB_FILTER_BORDER(zubiFilterBorder_16s_C3R, s16, 3)
ZUB_FILTER_BORDER(zubiFilterBorder_16s_C4R, s16, 4)
ZUB_FILTER_BORDER(zubiFilterBorder_32f_C1R, f32, 1)
ZUB_FILTER_BORDER(zubiFilterBorder_32f_C3R, f32, 3)
ZUB_FILTER_BORDER(zubiFilterBorder_32f_C4R, f32, 4)
ZUB_FILTER_BORDER(zubiFilterBorder_64f_C1R, f64, 1)
