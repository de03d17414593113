// Transposition, for the exports and for every family that needs one. Nothing here checks, and
// steps may have any sign.
#pragma once

#include "core/view.hpp"

namespace zub {

/// Writes the columns of a source of `size` as the rows of a destination that does not overlap it.
/// A pixel has 1, 2, 3, 4, 6, 8, 12 or 16 bytes.
template <int pixelBytes>
void owniTranspose(Source<u8> src, Image<u8> dst, Size size);

template <int pixelBytes>
void owniTransposeInPlace(Image<u8> square, Index side);

/// `size` is the source's.
template <class Layout = C1, class T>
void transposePixels(Source<std::type_identity_t<T>> src, Image<T> dst, Size size) {
  owniTranspose<Layout::channels * bytesOf<T>>(asBytes(src), asBytes(dst), size);
}

template <class Layout = C1, class T>
void transposeSquare(Image<T> square, Index side) {
  owniTransposeInPlace<Layout::channels * bytesOf<T>>(asBytes(square), side);
}

}  // namespace zub
