#include "arith/checks.hpp"
#include "arith/lanes.hpp"
#include "arith/transcendental.hpp"
#include "core/export.hpp"
#include "core/pointwise.hpp"
#include "vector/elementary.hpp"
#include "vector/scalar.hpp"
#include "zubip/elementary.h"

namespace zub::arith {
namespace {

/// ln 2 in two parts. The first is short, so its multiples are exact.
constexpr f64 ln2High = 0x1.62e42feep-1, ln2Low = 0x1.a39ef35793c76p-33, ln2 = ln2High + ln2Low;

/// e^x * 2^-scaleFactor, even where e^x is beyond the range of a double, and exact for x = 0.
/// Results that no element can hold are only far enough from its range.
f64 scaledExp(int x, int scaleFactor) {
  constexpr Index farEnough = 64;
  const int twos = int(x / ln2);
  const f64 rest = (x - twos * ln2High) - twos * ln2Low;
  const Index exponent = std::clamp(Index{twos} - scaleFactor, -farEnough, farEnough);
  return ownExp_64f(rest) * powerOfTwo<f64>(int(exponent));
}

/// From the last argument that gives 0, fewer than 16 lead to one that saturates.
template <class T>
WindowTable<T> expTable(int scaleFactor) {
  const f64 givesZero = (scaleFactor - 1.0) * ln2 - 2;
  const f64 first =
      std::clamp<f64>(givesZero, lowestOf<T>, highestOf<T> - WindowTable<T>::size + 1);
  return {T(first), [=](int x) { return roundHalfUp<T>(scaledExp(x, scaleFactor)); }};
}

template <class T, class Layout>
ZubResult exponential(Source<T> src, Image<T> dst, Size roi, [[maybe_unused]] int scaleFactor = 0) {
  if (const ZubResult error = checkPointersSizeSteps(roi, src, dst)) return error;
  if constexpr (isFloat<T>)
    return firstWarningOfRows<Layout>(src, dst, roi, ownsExp_32f);
  else
    return mapPixels<Layout>(roi, dst, expTable<T>(scaleFactor), src);
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

ZUB_UNARY_SFS(zubiExp_8u_C1RSfs, exponential, u8, C1)
ZUB_UNARY_SFS(zubiExp_8u_C3RSfs, exponential, u8, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_8u_C1IRSfs, exponential, u8, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_8u_C3IRSfs, exponential, u8, C3)

ZUB_UNARY_SFS(zubiExp_16u_C1RSfs, exponential, u16, C1)
ZUB_UNARY_SFS(zubiExp_16u_C3RSfs, exponential, u16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_16u_C1IRSfs, exponential, u16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_16u_C3IRSfs, exponential, u16, C3)

ZUB_UNARY_SFS(zubiExp_16s_C1RSfs, exponential, s16, C1)
ZUB_UNARY_SFS(zubiExp_16s_C3RSfs, exponential, s16, C3)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_16s_C1IRSfs, exponential, s16, C1)
ZUB_UNARY_IN_PLACE_SFS(zubiExp_16s_C3IRSfs, exponential, s16, C3)

ZUB_UNARY(zubiExp_32f_C1R, exponential, f32, C1)
ZUB_UNARY(zubiExp_32f_C3R, exponential, f32, C3)
ZUB_UNARY_IN_PLACE(zubiExp_32f_C1IR, exponential, f32, C1)
ZUB_UNARY_IN_PLACE(zubiExp_32f_C3IR, exponential, f32, C3)
