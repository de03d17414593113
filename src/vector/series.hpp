// Power series in 113 bits, from which the compiler makes the tables. None of it is run.
#pragma once

#include <array>

#include "vector/floats.hpp"

namespace zub::math::series {

__extension__ typedef __float128 Quad;

/// atan(t), or atanh(t) with a positive `sign`, for |t| <= 1/2.
constexpr Quad inverseTangent(Quad t, int sign = -1) {
  Quad sum = 0, power = t;
  for (int n = 1; sum + power != sum; n += 2, power *= sign * t * t) sum += power / n;
  return sum;
}

/// For x from 1/2 to 2.
constexpr Quad ln(Quad x) { return 2 * inverseTangent((x - 1) / (x + 1), 1); }

inline constexpr Quad ln2 = ln(2);
inline constexpr Quad pi = 4 * (inverseTangent(Quad(1) / 2) + inverseTangent(Quad(1) / 3));

/// For x >= 0.
constexpr Quad atan(Quad x) {
  if (x > 2) return pi / 2 - inverseTangent(1 / x);
  return 2 * x > 1 ? pi / 4 + inverseTangent((x - 1) / (x + 1)) : inverseTangent(x);
}

constexpr Quad exp2(Quad x) {
  Quad sum = 0, term = 1;
  for (int n = 1; sum + term != sum; term *= x * ln2 / n++) sum += term;
  return sum;
}

constexpr Quad sin(Quad x) {
  Quad sum = 0, term = x;
  for (int n = 2; sum + term != sum; term *= -x * x / (n * (n + 1)), n += 2) sum += term;
  return sum;
}

template <class T>
constexpr Split<T> split(Quad x) {
  return {T(x), T(x - T(x))};
}

/// With a high part that is a multiple of `unit`, so that sums of such parts are exact.
constexpr Split<f64> splitAt(Quad x, f64 unit) {
  const f64 high = (f64(x) + shifter<f64> * unit) - shifter<f64> * unit;
  return {high, f64(x - high)};
}

template <int count, class EntryAt>
consteval auto tabulate(EntryAt entryAt) {
  std::array<decltype(entryAt(0)), count> table{};
  for (int i = 0; i < count; ++i) table[i] = entryAt(i);
  return table;
}

}  // namespace zub::math::series
