#include "filter/box/columns_first.hpp"

#include "border/neighbourhood/neighbourhood.hpp"
#include "core/fp_control.hpp"
#include "filter/box/column_sums.hpp"
#include "filter/box/finishers.hpp"
#include "filter/box/sliders.hpp"
#include "frame/copy.hpp"

namespace zub::box {
namespace {

/// 255 times this just fits 16 bits.
constexpr Index largestAreaFor16Bits = 257;

/// Where results go: straight to the destination, or in place to a ring, from which each row goes
/// on once no window needs the source row that it replaces.
template <class Out>
class ResultRows {
 public:
  ResultRows(Image<Out> dst, Size size, const Plan& plan, u8* heldRows)
      : dst_(dst),
        size_(size),
        elements_(size.width * plan.channels),
        keepsAlpha_(plan.keepsAlpha),
        delay_(Reach::centred(plan.mask).top),
        ring_{reinterpret_cast<Out*>(heldRows), elements_ * bytesOf<Out>} {}

  Out* row(Index y) const { return ring_.data ? ring_.row(y % (delay_ + 1)) : dst_.row(y); }

  /// Row y is complete, and the first row of its windows will not be read again.
  void complete(Index y) const {
    if (!ring_.data) return;
    const Index last = y == size_.height - 1 ? y : y - delay_;
    for (Index due = std::max<Index>(y - delay_, 0); due <= last; ++due) release(due);
  }

 private:
  void release(Index y) const {
    if (keepsAlpha_)
      copyPixels<AC4>({row(y), 0}, dst_.from(0, y), {size_.width, 1});
    else
      copyElements(row(y), dst_.row(y), elements_);
  }

  Image<Out> dst_;
  Size size_;
  Index elements_;
  bool keepsAlpha_;
  Index delay_;
  Image<Out> ring_;
};

/// Stores the first `count` of a group of results, or all its `elements`.
template <int elements, bool keepsAlpha, class Out, int vectors, class Count>
ZUB_INLINE void storeResults(Out* out, Vecs<Out, vectors> results, Count count) {
  unrolled<vectors>([&](auto i) {
    constexpr int first = i * lanesOf<Out>, lanes = std::min(elements - first, lanesOf<Out>);
    const auto withAlphaOf = [&](Vec<Out> old) {
      return select(alphaLanes<Out>(), old, results[i]);
    };
    if constexpr (isOneOf<Count, Whole>) {
      if constexpr (keepsAlpha) results[i] = withAlphaOf(loadFirst<lanes>(out + first));
      storeFirst<lanes>(out + first, results[i]);
    } else if (count > first) {
      if constexpr (keepsAlpha) results[i] = withAlphaOf(load(out + first, count - first));
      store(out + first, results[i], count - first);
    }
  });
}

template <class Sum, class T, class Out>
struct Row {
  Sum* columns;
  const T *entering, *leaving;
  Out* out;
  Index elements;
};

/// Writes a row of results. Windows reach only to the right, so the column sums behind them move
/// down in the same sweep. Returns how many did.
template <class Slider, bool keepsAlpha, class Sum, class T, class Out, class Finisher>
[[gnu::flatten]] Index filterRow(const Row<Sum, T, Out>& row, const Plan& plan,
                                 const Finisher& prototype) {
  constexpr int group = Slider::vectors * lanesOf<Sum>;
  // Copies, which no store can alias.
  const auto [columns, entering, leaving, out, elements] = row;
  const Finisher finisher = prototype;

  Slider slider(columns, plan);
  for (Index x = 0;; x += group) {
    const auto results = finisher(slider.next(columns + x));
    if (x >= elements - group) {
      storeResults<group, keepsAlpha>(out + x, results, elements - x);
      return x;
    }
    moveColumnGroup<Slider::vectors>(entering + x, leaving + x, columns + x);
    storeResults<group, keepsAlpha>(out + x, results, Whole{});
  }
}

/// A slider that may serve four channels also has a twin that keeps the alpha channel.
template <class Slider, class Sum, class T, class Out, class Finisher>
auto rowFilterOf(const Plan& plan) {
  if (plan.keepsAlpha) return &filterRow<Slider, true, Sum, T, Out, Finisher>;
  return &filterRow<Slider, false, Sum, T, Out, Finisher>;
}

template <class Sum, class T, class Out, class Finisher>
auto rowFilterFor(const Plan& plan) {
  if constexpr (isFloat<Sum>) {
    using OneChannel = std::conditional_t<sizeof(T) == 2, QuadSlider, PixelSlider<1>>;
    if constexpr (!isFloat<T>) {
      if (plan.channels == 1) return &filterRow<OneChannel, false, Sum, T, Out, Finisher>;
    }
    if (plan.channels == 3) return &filterRow<PixelSlider<3>, false, Sum, T, Out, Finisher>;
    return rowFilterOf<PixelSlider<4>, Sum, T, Out, Finisher>(plan);
  } else {
    if constexpr (isOneOf<Sum, u16> || sizeof(T) == 2) {
      if (plan.mask.width == 3) return rowFilterOf<TapSlider<Sum, 3>, Sum, T, Out, Finisher>(plan);
      if (plan.mask.width == 5) return rowFilterOf<TapSlider<Sum, 5>, Sum, T, Out, Finisher>(plan);
    }
    if (plan.channels == 1) return &filterRow<PrefixSlider<Sum, 1>, false, Sum, T, Out, Finisher>;
    if (plan.channels == 3) return &filterRow<PrefixSlider<Sum, 3>, false, Sum, T, Out, Finisher>;
    return rowFilterOf<PrefixSlider<Sum, 4>, Sum, T, Out, Finisher>(plan);
  }
}

template <class Sum, class T, class Out, class Finisher>
void filterPiece(Source<T> windows, Image<Out> dst, Size size, const Plan& plan, Scratch scratch,
                 Finisher finisher) {
  Sum* const columns = reinterpret_cast<Sum*>(scratch.columnSums);
  const Index columnCount = (size.width + plan.mask.width - 1) * plan.channels;
  const Sum bias = Sum(plan.method.finish == Finish::biasedMeanHalfUp ? signBias : 0);
  startColumnSums(windows, plan.mask.height, columnCount, plan.method.columnStart, bias, columns);
  if constexpr (isFloat<Sum>) std::memset(columns + columnCount, 0, floatGuardBytes(plan));

  const auto rowFilter = rowFilterFor<Sum, T, Out, Finisher>(plan);
  const ResultRows<Out> results(dst, size, plan, scratch.heldRows);
  for (Index y = 0; y < size.height; ++y) {
    // No row enters after the last, and its column sums are of no further use.
    const T* const leaving = windows.row(y);
    const T* const entering = y + 1 < size.height ? windows.row(y + plan.mask.height) : leaving;
    const Index moved = rowFilter(
        {columns, entering, leaving, results.row(y), size.width * plan.channels}, plan, finisher);
    moveColumnSums(entering + moved, leaving + moved, columnCount - moved, columns + moved,
                   columns + moved);
    results.complete(y);
  }
}

/// Whether OddMean gives what the method defines. The three smallest squares of one channel are
/// defined to round to nearest whatever the caller's mode.
bool takesOddMean(const Plan& plan) {
  if (plan.area() % 2 == 0 || plan.area() == 1) return false;
  const auto [width, height] = plan.mask;
  const bool smallSquare = plan.channels == 1 && width == height && width <= 7;
  return smallSquare || plan.method.finish == Finish::meanHalfUp ||
         (ownGetFPControl() & mxcsr::roundingField) == mxcsr::roundNearest;
}

template <class Sum, class T, class Out>
void filterWithSums(Source<T> windows, Image<Out> dst, Size size, const Plan& plan,
                    Scratch scratch) {
  const auto filter = [&](auto finisher) {
    filterPiece<Sum>(windows, dst, size, plan, scratch, finisher);
  };
  if constexpr (sizeof(Out) == 4) {
    if (plan.method.finish == Finish::sum) return filter(PlainSum<Out>{});
  }
  if constexpr (isOneOf<Out, T>) {
    if constexpr (isOneOf<Sum, u16>) {
      if (takesOddMean(plan)) {
        if (SmallOddMean::serves(plan.area())) return filter(SmallOddMean(plan.area()));
        return filter(OddMean(plan.area()));
      }
    }
    filter(Mean<Out>(plan));
  }
}

/// Whether float sums would be exact for any image, so that integers can stand in for them. No
/// slide holds more than two columns besides the window.
template <class T>
bool sumsAreExact(const Plan& plan) {
  const bool isSigned = isOneOf<T, s16> && plan.method.finish != Finish::biasedMeanHalfUp;
  const Index largestTerm = isSigned ? signBias : highestOf<Bits<T>>;
  return (plan.mask.width + 2) * plan.mask.height <= exactFloatLimit / largestTerm;
}

}  // namespace

template <class T, class Out>
void sumColumnsFirst(Source<T> windows, Image<Out> dst, Size size, const Plan& plan,
                     Scratch scratch) {
  if constexpr (isOneOf<T, u8>) {
    if (plan.area() <= largestAreaFor16Bits) {
      return filterWithSums<u16>(windows, dst, size, plan, scratch);
    }
  }
  if constexpr (!isFloat<T>) {
    if (sumsAreExact<T>(plan)) return filterWithSums<s32>(windows, dst, size, plan, scratch);
  }
  filterWithSums<f32>(windows, dst, size, plan, scratch);
}

template void sumColumnsFirst(Source<u8>, Image<u8>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<u8>, Image<s32>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<u16>, Image<u16>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<u16>, Image<f32>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<s16>, Image<s16>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<s16>, Image<f32>, Size, const Plan&, Scratch);
template void sumColumnsFirst(Source<f32>, Image<f32>, Size, const Plan&, Scratch);

}  // namespace zub::box
