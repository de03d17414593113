/*
 * Lays a region into place and fills the margins around it, one pixel format at a time.
 * extendRegion turns the byte count and alpha flag into a pixel type and runs a short-lived
 * Extension over the views it is given. A constant border is written from top to bottom straight
 * from its value. The other modes place each row with its side margins first, then copy finished
 * rows into the top and bottom margins, which gives the corners their pixels without code of their
 * own. That order must stay.
 */
#include "border/extend.hpp"

#include <cassert>

#include "border/pixel_runs.hpp"
#include "core/cache.hpp"
#include "frame/fill.hpp"

namespace zub {
namespace {

// The next two continue a periodic row. They copy whole periods, twice as many each time.

/// Fills `count` pixels before `known`, where a whole period starts.
template <class Pixel>
[[gnu::noinline]] void repeatLeftwards(u8* known, Index period, Index count) {
  // `span` is the distance back to the source and the number of pixels already continued, so a run
  // never overlaps what it reads. With a period of 3 and a count of 10 the runs are 3, 6 and 1;
  // `count` then drops below zero, which ends the loop. A period of zero would never end it.
  for (Index span = period; count > 0; count -= span, span *= 2) {
    const Index run = std::min(span, count);
    known -= run * Pixel::bytes;
    copyRun<Pixel>(known + span * Pixel::bytes, known, run);
  }
}

/// Fills `count` pixels from `next`, where a whole period ends.
template <class Pixel>
[[gnu::noinline]] void repeatRightwards(u8* next, Index period, Index count) {
  // The source lies `span` pixels behind `next`, a whole number of periods, so the phase holds
  // even when the last run is cut short.
  for (Index span = period; count > 0; count -= span, span *= 2) {
    const Index run = std::min(span, count);
    copyRun<Pixel>(next - span * Pixel::bytes, next, run);
    next += run * Pixel::bytes;
  }
}

template <class Pixel>
class Extension {
 public:
  Extension(Source<u8> src, Image<u8> region, Size size, const Margins& margins)
      : src_(src), region_(region), size_(size), margins_(margins) {}

  void run(BorderFill fill) const {
    if (fill.mode == zubBorderConstant) return surroundWith(static_cast<const u8*>(fill.value));

    // In a row of one pixel every mode gives that pixel. Mirroring it with a skipped edge would
    // make the period zero, on which the repeat loops would hang.
    if (fill.mode == zubBorderReplicate || size_.width == 1)
      replicateSides();
    else if (fill.mode == borderWrap)
      wrapSides();
    else
      mirrorSides(fill.mode == zubBorderMirror ? 1 : 0);

    // These read rows 0 to height - 1 only, so top and bottom may go in either order, but both
    // need the side margins done.
    copyMarginRows(fill.mode, -margins_.top, 0);
    copyMarginRows(fill.mode, size_.height, size_.height + margins_.bottom);
  }

 private:
  static constexpr int bytes = Pixel::bytes;

  /// Places each row and, while it is in the cache, calls fillSides(source row, placed row). Edge
  /// pixels are best read from the source, where they do not wait for the stores of the copy.
  template <class FillSides>
  [[gnu::flatten]] void placeRows(FillSides fillSides) const {
    // Both must match: views that share a first pixel but differ in step have their other rows in
    // different places.
    const bool inPlace = src_.data == region_.data && src_.step == region_.step;
    for (Index y = 0; y < size_.height; ++y) {
      const u8* const from = src_.row(y);
      u8* const row = region_.row(y);
      // The copy has to come before fillSides, because wrapping and far reflections read the
      // placed row.
      if (!inPlace) copyRun<Pixel>(from, row, size_.width);
      fillSides(from, row);
    }
  }

  void surroundWith(const u8* value) const {
    // Zeroed first, so that bytes which Pixel::copy may leave out are still defined.
    u8 pixel[bytes] = {};
    Pixel::copy(value, pixel);
    const Index width = size_.width, left = margins_.left, right = margins_.right;

    // Margin rows span the whole width, corners included, so the side fills below cover only the
    // region's own rows.
    fillMarginRows(pixel, -margins_.top, margins_.top);
    placeRows([&](const u8*, u8* row) {
      fillRun<Pixel>(pixel, row - left * bytes, left);
      fillRun<Pixel>(pixel, row + width * bytes, right);
    });
    fillMarginRows(pixel, size_.height, margins_.bottom);
  }

  void replicateSides() const {
    const Index width = size_.width, left = margins_.left, right = margins_.right;
    placeRows([=](const u8* from, u8* row) {
      fillRun<Pixel>(from, row - left * bytes, left);
      fillRun<Pixel>(from + (width - 1) * bytes, row + width * bytes, right);
    });
  }

  void wrapSides() const {
    const Index width = size_.width, left = margins_.left, right = margins_.right;
    placeRows([=](const u8*, u8* row) {
      repeatLeftwards<Pixel>(row, width, left);
      repeatRightwards<Pixel>(row + width * bytes, width, right);
    });
  }

  /// The reflection leaves out `skipped` edge pixels. The row and one reflection hold a period.
  void mirrorSides(Index skipped) const {
    // For a row a b c with one pixel skipped, the reflection is 2 and the period 4. A left margin
    // of 5 gets c b by reversal, and the other 3 pixels by repeating: b a b c b | a b c.
    const Index width = size_.width, reflection = width - skipped, period = 2 * reflection;
    const Index left = std::min(margins_.left, reflection), farLeft = margins_.left - left;
    const Index right = std::min(margins_.right, reflection), farRight = margins_.right - right;
    placeRows([=](const u8* from, u8* row) {
      reverseRun<Pixel>(from + skipped * bytes, row - left * bytes, left);
      reverseRun<Pixel>(from + (reflection - right) * bytes, row + width * bytes, right);
      // A far part exists only when the near part is a full reflection, so at least one whole
      // period is already in place to repeat.
      if (farLeft > 0) repeatLeftwards<Pixel>(row - left * bytes, period, farLeft);
      if (farRight > 0) repeatRightwards<Pixel>(row + (width + right) * bytes, period, farRight);
    });
  }

  // Whole rows have their side margins, and are counted from the region's first.
  Image<u8> wholeRows() const { return region_.from(-margins_.left * bytes, 0); }
  Index wholeWidth() const { return margins_.left + size_.width + margins_.right; }

  void copyMarginRows(ZubBorderType mode, Index first, Index end) const {
    const Image<u8> rows = wholeRows();
    for (Index y = first; y < end; ++y) {
      // The index is taken within the region's height, so a margin taller than the region still
      // finds a source row. Mirroring 4 rows, row -1 copies row 1 and row 4 copies row 2.
      copyRun<Pixel>(rows.row(borderIndex(mode, y, size_.height)), rows.row(y), wholeWidth());
    }
  }

  [[gnu::flatten]] void fillMarginRows(const u8* pixel, Index first, Index count) const {
    const Image<u8> band = wholeRows().from(0, first);
    // The block fill needs a pattern that holds a whole number of pixels, or the colours would
    // drift along a row. Pixels that keep their alpha go row by row, since a plain byte pattern
    // has no bytes to leave out.
    if constexpr (!Pixel::keepsAlpha && patternBytes % bytes == 0) {
      const Size bandBytes = {wholeWidth() * bytes, count};
      if (count > 0 && shouldStream(bandBytes)) {
        return owniSet2D(patternOf<Interleaved<bytes>>(pixel).bytes(), band, bandBytes);
      }
    }
    for (Index y = 0; y < count; ++y) fillRun<Pixel>(pixel, band.row(y), wholeWidth());
  }

  Source<u8> src_;
  // Starts at the first pixel inside the margins, so the left and top margins are reached with
  // negative offsets and must be part of the same memory.
  Image<u8> region_;
  Size size_;
  Margins margins_;
};

}  // namespace

void extendRegion(Source<u8> src, Image<u8> region, Size size, const Margins& margins,
                  PixelFormat format, BorderFill fill) {
  // The argument is an empty tag that only selects the pixel type. The assertion catches a byte
  // count that fell into a default case below.
  const auto extendAs = [&]<class Pixel>(Pixel) {
    assert(format.bytes == Pixel::bytes);
    Extension<Pixel>(src, region, size, margins).run(fill);
  };
  if (format.keepsAlpha) {
    switch (format.bytes) {
      case 4: return extendAs(RawPixel<4, true>{});
      case 8: return extendAs(RawPixel<8, true>{});
      default: return extendAs(RawPixel<16, true>{});
    }
  }
  switch (format.bytes) {
    case 1: return extendAs(RawPixel<1>{});
    case 2: return extendAs(RawPixel<2>{});
    case 3: return extendAs(RawPixel<3>{});
    case 4: return extendAs(RawPixel<4>{});
    case 6: return extendAs(RawPixel<6>{});
    case 8: return extendAs(RawPixel<8>{});
    case 12: return extendAs(RawPixel<12>{});
    case 16: return extendAs(RawPixel<16>{});
    case 24: return extendAs(RawPixel<24>{});
    default: return extendAs(RawPixel<32>{});
  }
}

}  // namespace zub
