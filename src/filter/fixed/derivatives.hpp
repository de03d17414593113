// The driver of the derivative filters, which the gradient vectors share.
#pragma once

#include <cstring>

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/arena.hpp"
#include "core/checked_size.hpp"
#include "filter/fixed/operators.hpp"

namespace zub::fixed {

template <class T, class Out>
struct DerivativeCall {
  Source<T> src;
  Image<Out> dst;
  Size roi;
  ZubMaskSize mask;
  ZubBorderType border;
  T value;
  u8* buffer;
};

/// The largest strip: 3r rows along the longer side, or the whole of a region thinner than 2r.
inline CheckedSize stripElements(Size roi, int reach) {
  return CheckedSize(reach == 1 ? 3 : 7) * (std::max(roi.width, roi.height) + 2 * reach);
}

/// The results of the sides, which wait in the buffer while the interior is filtered in place.
inline CheckedSize ringElements(Size roi, int reach) {
  return CheckedSize(2 * reach) * (CheckedSize(roi.width) + roi.height);
}

/// What the buffer query reports; 8u sources have only the strip.
CheckedSize derivativeBufferBytes(Size roi, int reach, ZubDataType srcType);

/// Where a filter of `reach` cuts a region: only a region thinner than 2r is copied whole.
inline Pieces derivativePieces(const Neighbourhood& around, int reach) {
  return around.cut(Cut::shrinking, {2 * reach, 2 * reach});
}

template <int column, class T, class Out>
void robertsOf(Roberts<column>, Source<T> windows, Image<Out> dst, Size size) {
  roberts<column>(windows, dst, size);
}

template <class Filter, class T, class Out>
void filterPiece(Source<T> windows, Image<Out> dst, Size size, bool byRows, Derivative<T>* held) {
  if constexpr (requires { Filter::Vertical::reach; }) {
    if (byRows) {
      rowsFirst<Filter>(windows, dst, size, held);
    } else {
      columnsFirst<Filter>(windows, dst, size);
    }
  } else {
    robertsOf(Filter{}, windows, dst, size);
  }
}

template <class T>
void copyRows(Source<T> from, Image<T> to, Size size) {
  for (Index y = 0; y < size.height; ++y) {
    std::memcpy(to.row(y), from.row(y), size.width * bytesOf<T>);
  }
}

/// Strips for the sides whose pixels are not in memory, then the interior straight from the
/// source. Where the destination may be the source, the results of the sides wait in the buffer
/// until the interior is done. Floats are filtered columns first only in an interior that is
/// read from a separate destination with a step of at least 16 bytes; elsewhere rows first.
template <class Filter, class T, class Out>
void runDerivative(const DerivativeCall<T, Out>& call) {
  constexpr int r = Filter::reach, taps = 2 * r + 1;
  const Neighbourhood around = Neighbourhood::of<C1>(
      call.src, call.roi, Reach::centred({taps, taps}), call.border, &call.value);
  const Pieces pieces = derivativePieces(around, r);
  // The query leaves room to start on a multiple of 32, so every part below is aligned.
  u8* const strip = alignUp(call.buffer, 32);
  const auto dstOf = [&](Rect rect) { return call.dst.from(rect.x, rect.y); };

  if constexpr (isOneOf<T, u8>) {
    for (const Piece& piece : pieces) {
      const Source<u8> windows = piece.needsStrip ? around.buildStrip(piece.rect, strip)
                                                  : around.windowsInMemory(piece.rect);
      filterPiece<Filter>(windows.as<T>(), dstOf(piece.rect), piece.rect.size(), false, nullptr);
    }
  } else {
    Out* const ring = reinterpret_cast<Out*>(
        strip + (stripElements(call.roi, r) * bytesOf<T>).roundedUp(32).value());
    auto* const held = reinterpret_cast<Derivative<T>*>(
        reinterpret_cast<u8*>(ring) +
        (ringElements(call.roi, r) * bytesOf<Out>).roundedUp(32).value());
    const bool inPlace = static_cast<const void*>(call.src.data) == call.dst.data;
    const bool isWhole = pieces.size() == 1;

    Out* next = ring;
    Image<Out> waiting[Pieces::capacity];
    for (int i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (piece.needsStrip) {
        const Source<T> windows = around.buildStrip(piece.rect, strip).template as<T>();
        waiting[i] =
            isWhole ? dstOf(piece.rect) : Image<Out>{next, piece.rect.width * bytesOf<Out>};
        next += piece.rect.width * piece.rect.height;
        filterPiece<Filter>(windows, waiting[i], piece.rect.size(), true, held);
      } else {
        const Source<T> windows = around.windowsInMemory(piece.rect).template as<T>();
        const bool byRows = inPlace || call.src.step < 16;
        filterPiece<Filter>(windows, dstOf(piece.rect), piece.rect.size(), byRows, held);
      }
    }
    if (isWhole) return;
    for (int i = 0; i < pieces.size(); ++i) {
      if (pieces[i].needsStrip)
        copyRows<Out>(waiting[i], dstOf(pieces[i].rect), pieces[i].rect.size());
    }
  }
}

}  // namespace zub::fixed
