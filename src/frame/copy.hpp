// Plain copies, for the exports and for every family that needs one. Nothing here checks.
#pragma once

#include "core/pointwise.hpp"
#include "core/view.hpp"

namespace zub {

/// Copies a run of bytes. With `stream` it writes past the cache, and the caller fences.
void owniCopyRow_8u(const u8* src, u8* dst, Index bytes, bool stream);

/// Copies `size.height` rows of `size.width` bytes, past the cache if they are many.
void owniCopy2D_8u(Source<u8> src, Image<u8> dst, Size size);

struct Identity {
  template <class Lanes>
  ZUB_INLINE Lanes operator()(Lanes lanes) const {
    return lanes;
  }
};

/// Copies a region bit for bit. Returns zubOk, so that a body can end with it.
template <class Layout, class T>
ZubResult copyPixels(Source<std::type_identity_t<T>> src, Image<T> dst, Size roi) {
  if constexpr (Layout::keepsAlpha) {
    return mapPixels<Layout>(roi, asBits(dst), Identity{}, asBits(src));
  } else {
    owniCopy2D_8u(asBytes(src), asBytes(dst),
                  {roi.width * Layout::channels * bytesOf<T>, roi.height});
    return zubOk;
  }
}

}  // namespace zub
