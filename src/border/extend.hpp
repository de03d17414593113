// Margins around a region, for the exports and for every family that needs a bordered copy.
// Nothing here checks: regions are not empty, margins are not negative, steps may have any sign.
#pragma once

#include "border/index_map.hpp"
#include "core/view.hpp"

namespace zub {

/// In pixels. A margin may be many times the size of its region.
struct Margins {
  Index left = 0, top = 0, right = 0, bottom = 0;

  /// What is left of `whole` around a region that starts at `offset`.
  static constexpr Margins within(Size whole, Point offset, Size region) {
    return {offset.x, offset.y, whole.width - offset.x - region.width,
            whole.height - offset.y - region.height};
  }
};

/// What margins are filled with.
struct BorderFill {
  /// Replicate, either mirror, borderWrap or constant, without side flags.
  ZubBorderType mode;
  /// The colours of a constant border's pixel. They are read before anything is stored.
  const void* value = nullptr;
};

struct PixelFormat {
  int bytes;                ///< 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32.
  bool keepsAlpha = false;  ///< The last quarter of a pixel of 4, 8 or 16 bytes is not changed.

  template <class Layout, class T>
  static constexpr PixelFormat of() {
    return {Layout::channels * bytesOf<T>, Layout::keepsAlpha};
  }
};

/// Copies `src` to `region` and fills the margins that lie around `region`. If the two are the same
/// view, nothing is copied.
void extendRegion(Source<u8> src, Image<u8> region, Size size, const Margins& margins,
                  PixelFormat format, BorderFill fill);

/// `dst` starts at the first pixel of the margins.
inline void copyWithBorder(Source<u8> src, Image<u8> dst, Size size, const Margins& margins,
                           PixelFormat format, BorderFill fill) {
  extendRegion(src, dst.from(margins.left * format.bytes, margins.top), size, margins, format,
               fill);
}

template <class Layout, class T>
void copyWithBorder(Source<std::type_identity_t<T>> src, Image<T> dst, Size size,
                    const Margins& margins, BorderFill fill) {
  copyWithBorder(asBytes(src), asBytes(dst), size, margins, PixelFormat::of<Layout, T>(), fill);
}

/// Fills the margins around a region that is already in its place.
template <class Layout, class T>
void fillBorder(Image<T> region, Size size, const Margins& margins, BorderFill fill) {
  extendRegion(asBytes(region), asBytes(region), size, margins, PixelFormat::of<Layout, T>(), fill);
}

}  // namespace zub
