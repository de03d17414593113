// The bordered-neighbourhood driver: each result is a function of a window of source pixels, and
// the windows along the edges reach beyond the region.
//
// There is one border rule. The region is widened by the sides that lie in memory, and that
// rectangle is extended by the mode: replicate, constant, or mirror with the period 2n - 2.
//
// The driver cuts the region into *pieces*. The windows of a piece are read from the caller's
// memory where they all lie there, and else from a *strip*: a packed copy with its border. The
// destination is the kernel's business, so a kernel may write any number of outputs of any type.
//
//     const auto around = Neighbourhood::of<Layout>(src, roi, Reach::centred(mask), border, value);
//     around.forEachPiece<T>(around.cut(Cut::shrinking), strip, [&](Source<T> windows, Rect piece)
//     {
//       filter(windows, dst.from(piece.x * Layout::channels, piece.y), piece.size());
//     });
#pragma once

#include "border/neighbourhood/border_word.hpp"
#include "core/view.hpp"

namespace zub {

/// How many pixels a window has on each side of its own.
struct Reach {
  Index left = 0, top = 0, right = 0, bottom = 0;

  /// An even mask reaches further right and down.
  static constexpr Reach centred(Size mask) {
    return {(mask.width - 1) / 2, (mask.height - 1) / 2, mask.width / 2, mask.height / 2};
  }

  constexpr Size mask() const { return {left + 1 + right, top + 1 + bottom}; }

  /// The pixels that the windows of `rect` cover.
  constexpr Rect around(Rect rect) const {
    return {rect.x - left, rect.y - top, left + rect.width + right, top + rect.height + bottom};
  }
};

struct Piece {
  Rect rect;                ///< Within the region, and never empty.
  bool needsStrip = false;  ///< Whether it has windows that do not lie in memory.
};

/// The pieces of a region, in the order in which they are to be filtered.
class Pieces {
 public:
  static constexpr int capacity = 5;

  /// Drops an empty piece.
  void add(Rect rect, bool needsStrip) {
    if (rect.width > 0 && rect.height > 0) pieces_[count_++] = {rect, needsStrip};
  }

  int size() const { return count_; }
  const Piece& operator[](int i) const { return pieces_[i]; }
  const Piece* begin() const { return pieces_; }
  const Piece* end() const { return pieces_ + count_; }

 private:
  Piece pieces_[capacity];
  int count_ = 0;
};

/// Running sums restart with each piece and narrow pieces may round differently, so the cut is a
/// part of a filter's definition. In both, a top or bottom piece with a strip has the full width,
/// and a mirrored side is one pixel deeper if the mask has no reach on the opposite side.
enum class Cut {
  /// Top, bottom, left and right, where they need a strip; then all that is left.
  shrinking,
  /// An interior that is inset on every side; then top, bottom, left and right, also where they
  /// lie in memory. Such a top or bottom piece overlaps a deepened side piece by a column.
  inset,
};

/// A source region with its border. Nothing here checks; the step may have any sign.
class Neighbourhood {
 public:
  static constexpr int largestPixelBytes = 32;

  /// A constant border is the `valueBytes` bytes at `value`, then zeros; a null `value` is all
  /// zeros. It is read here, and only in that mode.
  Neighbourhood(Source<u8> src, Size roi, int pixelBytes, Reach reach, ZubBorderType border,
                const void* value, int valueBytes);

  /// `value` has one element for each colour of the layout.
  template <class Layout, class T>
  static Neighbourhood of(Source<T> src, Size roi, Reach reach, ZubBorderType border,
                          const std::type_identity_t<T>* value) {
    constexpr int pixelBytes = Layout::channels * bytesOf<T>;
    return {asBytes(src), roi, pixelBytes, reach, border, value, Layout::colours * bytesOf<T>};
  }

  /// The region is one piece if all sides lie in memory, and one piece with a strip if it is
  /// narrower or lower than `least`. That is at least twice the longer reach of each direction.
  Pieces cut(Cut kind, Size least) const;

  /// The same where the region must be larger than the mask to be cut.
  Pieces cut(Cut kind) const {
    const Size mask = reach_.mask();
    return cut(kind, {mask.width + 1, mask.height + 1});
  }

  /// Calls kernel(windows, rect) for each piece, where `windows` starts at the top left pixel of
  /// the first window. `strip` holds one strip at a time, at any alignment.
  template <class T, class Kernel>
  void forEachPiece(const Pieces& pieces, void* strip, Kernel&& kernel) const {
    for (const Piece& piece : pieces) {
      const Source<u8> windows =
          piece.needsStrip ? buildStrip(piece.rect, strip) : windowsInMemory(piece.rect);
      kernel(windows.as<T>(), piece.rect);
    }
  }

  // The steps of forEachPiece(), for a caller that works in place and has to save strips first.

  Source<u8> windowsInMemory(Rect piece) const;

  /// Copies the windows of a piece of a cut, or of the whole region, with rows packed.
  Source<u8> buildStrip(Rect piece, void* strip) const;

  Index stripBytes(Rect piece) const {
    const Rect covered = reach_.around(piece);
    return covered.width * covered.height * pixelBytes_;
  }

 private:
  Reach reachInMemory() const;
  Reach stripDepths() const;
  Pieces shrinkingCut() const;
  Pieces insetCut() const;
  Source<u8> sourceFrom(Index x, Index y) const { return src_.from(x * pixelBytes_, y); }

  Source<u8> src_;
  Size roi_;
  int pixelBytes_;
  Reach reach_;
  ZubBorderType border_;
  u8 value_[largestPixelBytes] = {};
};

}  // namespace zub
