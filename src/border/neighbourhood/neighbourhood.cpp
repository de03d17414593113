/*
 * Splits a region into pieces by where their windows can be read, and builds a bordered copy for
 * those that reach past readable memory. The border word and the reach give the depth of the strip
 * on each side, and both cuts are laid out from these depths. For each piece a caller then takes
 * either a view of the source or a strip, and both start at the top left pixel of the first
 * window.
 */
#include "border/neighbourhood/neighbourhood.hpp"

#include <cassert>

#include "border/extend.hpp"

namespace zub {
namespace {

// Rectangles that do not meet would give a negative size. The use below is not affected, as a
// piece within the region shares at least its own pixels with it.
Rect intersection(Rect a, Rect b) {
  const Index x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
          std::min(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Neighbourhood::Neighbourhood(Source<u8> src, Size roi, int pixelBytes, Reach reach,
                             ZubBorderType border, const void* value, int valueBytes)
    : src_(src), roi_(roi), pixelBytes_(pixelBytes), reach_(reach), border_(border) {
  assert(valueBytes <= pixelBytes && pixelBytes <= largestPixelBytes);
  // `value_` starts as zeros, so a null value or a short one needs no further step.
  if (borderModeOf(border) == zubBorderConstant && value) std::memcpy(value_, value, valueBytes);
}

// Widening the region by this reach gives the rectangle that may be read; a side that is not in
// memory adds nothing.
Reach Neighbourhood::reachInMemory() const {
  return {liesInMemory(border_, zubBorderInMemLeft) ? reach_.left : 0,
          liesInMemory(border_, zubBorderInMemTop) ? reach_.top : 0,
          liesInMemory(border_, zubBorderInMemRight) ? reach_.right : 0,
          liesInMemory(border_, zubBorderInMemBottom) ? reach_.bottom : 0};
}

/// On each side, how many rows or columns of results come from a strip.
Reach Neighbourhood::stripDepths() const {
  // Take a mirror with a reach of 2 to the left and 0 to the right. Column 0 needs columns 1 and 2
  // reflected, but a piece 2 deep covers only columns 0 and 1, so it must be 3 deep. A reach of 1
  // to the right would bring in column 2 by itself.
  const auto depth = [&](ZubBorderType side, Index reach, Index opposite) -> Index {
    if (reach == 0 || liesInMemory(border_, side)) return 0;
    // A strip has to hold the pixels that it reflects: the edge pixel, and `reach` more.
    return borderModeOf(border_) == zubBorderMirror && opposite == 0 ? reach + 1 : reach;
  };
  return {depth(zubBorderInMemLeft, reach_.left, reach_.right),
          depth(zubBorderInMemTop, reach_.top, reach_.bottom),
          depth(zubBorderInMemRight, reach_.right, reach_.left),
          depth(zubBorderInMemBottom, reach_.bottom, reach_.top)};
}

Pieces Neighbourhood::cut(Cut kind, Size least) const {
  const bool inMemory = liesInMemory(border_);
  // A region below `least` stays whole, so that strips from opposite sides cannot collide and a
  // reflection can see every pixel it may need.
  if (inMemory || roi_.width < least.width || roi_.height < least.height) {
    Pieces whole;
    whole.add({0, 0, roi_.width, roi_.height}, !inMemory);
    return whole;
  }
  return kind == Cut::shrinking ? shrinkingCut() : insetCut();
}

Pieces Neighbourhood::shrinkingCut() const {
  const auto [left, top, right, bottom] = stripDepths();
  const auto [width, height] = roi_;
  // The sides leave out the rows that top and bottom took, so no pixel is filtered twice. A 10 by
  // 8 region with a reach of 1 and no side in memory gives two pieces of 10 by 1, two of 1 by 6
  // and an interior of 8 by 6. Sides of zero depth are dropped by add().
  const Index between = height - top - bottom;

  Pieces pieces;
  pieces.add({0, 0, width, top}, true);
  pieces.add({0, height - bottom, width, bottom}, true);
  pieces.add({0, top, left, between}, true);
  pieces.add({width - right, top, right, between}, true);
  pieces.add({left, top, width - left - right, between}, false);
  return pieces;
}

Pieces Neighbourhood::insetCut() const {
  const Reach strips = stripDepths();
  // A side in memory has no strip but is still inset by its reach; a deepened mirror strip is the
  // larger of the two.
  const Index left = std::max(strips.left, reach_.left);
  const Index top = std::max(strips.top, reach_.top);
  const Index right = std::max(strips.right, reach_.right);
  const Index bottom = std::max(strips.bottom, reach_.bottom);
  const Index width = roi_.width, height = roi_.height;
  const Index between = height - strips.top - strips.bottom;

  Pieces pieces;
  const auto addRows = [&](Index y, Index depth, bool needsStrip) {
    // Inset by the reach, the windows of these rows stay within the region's columns, so they need
    // no strip even if the left or right side does. The side pieces take the corners, because
    // `between` subtracts only strip depths.
    const Rect inset = {reach_.left, y, width - reach_.left - reach_.right, depth};
    pieces.add(needsStrip ? Rect{0, y, width, depth} : inset, needsStrip);
  };
  pieces.add({left, top, width - left - right, height - top - bottom}, false);
  addRows(0, top, strips.top > 0);
  addRows(height - bottom, bottom, strips.bottom > 0);
  pieces.add({0, strips.top, left, between}, strips.left > 0);
  pieces.add({width - right, strips.top, right, between}, strips.right > 0);
  return pieces;
}

Source<u8> Neighbourhood::windowsInMemory(Rect piece) const {
  return sourceFrom(piece.x - reach_.left, piece.y - reach_.top);
}

Source<u8> Neighbourhood::buildStrip(Rect piece, void* strip) const {
  const Rect covered = reach_.around(piece);
  // For the top piece of that 10 by 8 region, `covered` is 12 by 3 from (-1, -1) and `known` is 10
  // by 2 from (0, 0). The margins are then 1 on the left, top and right, and 0 below, where real
  // pixels follow.
  const Rect known = intersection(covered, reachInMemory().around({0, 0, roi_.width, roi_.height}));
  const Image<u8> packed = {static_cast<u8*>(strip), covered.width * pixelBytes_};
  const Point offset = {known.x - covered.x, known.y - covered.y};
  // With every side in memory `known` equals `covered`, so the margins are zero and replicating is
  // a plain copy.
  const ZubBorderType mode = liesInMemory(border_) ? zubBorderReplicate : borderModeOf(border_);
  // The format does not keep alpha, so every byte of the strip is written, whatever it held
  // before.
  copyWithBorder(sourceFrom(known.x, known.y), packed, known.size(),
                 Margins::within(covered.size(), offset, known.size()), {pixelBytes_},
                 {mode, value_});
  return packed;
}

}  // namespace zub
