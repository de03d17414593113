// How each type and layout forms and rounds its sums.
//
// Sums are defined in single precision. The orders named here decide the last bits for float
// sources, and for integer sources under masks so large that a sum can pass 2^24.
#pragma once

#include "core/view.hpp"

namespace zub::box {

/// What becomes of a window sum. A mean is the sum times the float reciprocal of the mask's area.
enum class Finish {
  sum,
  mean,              ///< To an integer in the caller's rounding mode.
  meanHalfUp,        ///< Plus one half, truncated.
  biasedMeanHalfUp,  ///< The same for 16s, whose elements are summed with signBias added.
};

inline constexpr s32 signBias = 0x8000;

/// The order of the first sum down a column, and along a row of column sums: see sum_orders.hpp.
enum class ColumnStart { inOrder, fours, eights };
enum class RowStart { inOrder, fours, foursButThirdChannel, twelves };

/// How a window sum moves along a row of column sums.
enum class Slide {
  differenceFirst,  ///< sum + (entering - leaving)
  enteringFirst,    ///< (sum + entering) - leaving
  quads,            ///< Four sums at once, each by four columns. It has a start of its own.
};

struct Method {
  Finish finish;
  ColumnStart columnStart;
  RowStart rowStart;
  Slide slide;
};

/// 32f C1 takes only `finish` from its method: it sums rows first.
template <class T, class Layout>
inline constexpr Method meanMethod = []() -> Method {
  constexpr bool is16Bit = sizeof(T) == 2;
  if (is16Bit && isOneOf<Layout, C1>) {
    return {Finish::mean, ColumnStart::eights, {}, Slide::quads};
  }
  if (isOneOf<T, s16> && isOneOf<Layout, C3>) {
    return {Finish::mean, ColumnStart::fours, RowStart::inOrder, Slide::differenceFirst};
  }
  if (is16Bit) {
    constexpr Finish finish = isOneOf<T, s16> ? Finish::biasedMeanHalfUp : Finish::meanHalfUp;
    return {finish, ColumnStart::inOrder, RowStart::fours, Slide::enteringFirst};
  }
  if (isOneOf<T, u8> && isOneOf<Layout, C3>) {
    return {Finish::meanHalfUp, ColumnStart::inOrder, RowStart::inOrder, Slide::enteringFirst};
  }
  return {Finish::mean, ColumnStart::inOrder, RowStart::inOrder, Slide::differenceFirst};
}();

template <class T, class Layout>
inline constexpr Method sumMethod = []() -> Method {
  constexpr bool is16Bit = sizeof(T) == 2;
  if (is16Bit && isOneOf<Layout, C1>) {
    return {Finish::sum, ColumnStart::eights, {}, Slide::quads};
  }
  if (isOneOf<T, u8> && isOneOf<Layout, C1>) {
    return {Finish::sum, ColumnStart::eights, RowStart::twelves, Slide::differenceFirst};
  }
  if (isOneOf<T, u8> && isOneOf<Layout, C4, AC4>) {
    return {Finish::sum, ColumnStart::inOrder, RowStart::inOrder, Slide::differenceFirst};
  }
  return {Finish::sum, is16Bit ? ColumnStart::fours : ColumnStart::inOrder,
          isOneOf<Layout, C4> ? RowStart::fours : RowStart::foursButThirdChannel,
          Slide::enteringFirst};
}();

/// All that the kernels know of a call.
struct Plan {
  Size mask;
  int channels;
  bool keepsAlpha;
  Method method;

  Index area() const { return mask.width * mask.height; }
};

/// A kernel's share of the work buffer.
struct Scratch {
  u8* columnSums = nullptr;
  u8* heldRows = nullptr;  ///< Null unless the piece is filtered in place.
};

}  // namespace zub::box
