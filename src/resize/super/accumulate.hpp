// The vertical half of area averaging: the weighted source rows of one destination row, summed in
// floats; and the float results back to elements.
#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/simd.hpp"
#include "resize/float_passes.hpp"
#include "resize/super/axis.hpp"

namespace zub::resize {

/// Float rows to elements, in the caller's rounding mode, saturated.
template <class T>
void storeRow(const f32* values, T* out, Index count) {
  if constexpr (isOneOf<T, f32>) {
    std::memcpy(out, values, count * sizeof(f32));
  } else {
    constexpr int vectors = 4 / sizeof(T);
    forEachGroup<lanesOf<T>>(count, [&](Index first, auto n) {
      store(out + first, roundedToElements<T>(loadVecs<vectors>(values + first, n)), n);
    });
  }
}

/// acc = ((0 + w0 * r0) + w1 * r1) + ... over the rows of destination row y with a weight, which
/// are the only ones read. Up to `heldRows` rows are summed in registers and stored once.
template <class T>
void accumulateRows(Source<T> src, const SuperAxis& rows, Index y, Index anchorY,
                    const T* columnsStart, Index elements, f32* acc) {
  constexpr int heldRows = 8;
  const s32* const index = rows.indices(y);
  const f32* const weight = rows.weights(y);
  const Index period = rows.periodStart(y) + anchorY;
  const T* lines[heldRows];
  f32 weights[heldRows];
  bool first = true;
  int held = 0;
  // The count of rows, and whether they all weigh 1, are constants where they are common.
  const auto sums = [&](auto fixedRows, auto units) {
    constexpr int fixed = decltype(fixedRows)::value;
    constexpr bool whole = decltype(units)::value;
    const int count = fixed ? fixed : held;
    const auto part = [&](Index at, auto n) {
      Vec<f32> sum = first ? zeros<f32>() : load(acc + at, n);
      for (int k = 0; k < count; ++k) {
        const Vec<f32> value = loadAs<f32>(lines[k] + at, n);
        sum = sum + (whole ? value : value * splat<f32>(weights[k]));
      }
      store(acc + at, sum, n);
    };
    forEachGroup<8>(elements, [&](Index i, auto n) {
      if constexpr (std::is_same_v<decltype(n), Whole>) {
        part(i, n);
        part(i + 4, n);
      } else {
        part(i, std::min<Index>(n, 4));
        if (n > 4) part(i + 4, n - 4);
      }
    });
  };
  const auto withUnits = [&](auto fixedRows) {
    if (std::all_of(weights, weights + held, [](f32 w) { return w == 1.0f; }))
      sums(fixedRows, std::true_type{});
    else
      sums(fixedRows, std::false_type{});
  };
  const auto flush = [&] {
    switch (held) {
      case 0: return;
      case 1: withUnits(std::integral_constant<int, 1>{}); break;
      case 2: withUnits(std::integral_constant<int, 2>{}); break;
      case 3: withUnits(std::integral_constant<int, 3>{}); break;
      case 4: withUnits(std::integral_constant<int, 4>{}); break;
      default: withUnits(std::integral_constant<int, 0>{}); break;
    }
    first = false;
    held = 0;
  };
  for (int t = 0; t < rows.taps; ++t) {
    if (weight[t] == 0.0f) continue;
    lines[held] = advanceBytes(columnsStart, (period + index[t]) * src.step);
    weights[held] = weight[t];
    if (++held == heldRows) flush();
  }
  flush();
  if (first) std::memset(acc, 0, elements * sizeof(f32));
}

}  // namespace zub::resize
