// Arguments drawn from the fuzzer's bytes: lengths, coefficients, borders and pixel values.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace zub::fuzz {

/// Prints a call's arguments where the environment sets ZUBIP_FUZZ_TRACE, to reproduce a finding.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The largest side that a drawn length takes, so that every call stays quick.
constexpr int largestSide = 300;

/// What remains of `size` from `offset`, held to the range of an int: a tile that runs to the end.
inline int remaining(int size, int offset) {
  const int64_t rest = int64_t{size} - offset;
  return static_cast<int>(std::min<int64_t>(
      std::max<int64_t>(rest, std::numeric_limits<int>::min()), std::numeric_limits<int>::max()));
}

class Input {
 public:
  Input(const uint8_t* data, size_t size) : bytes_(data, size) {}

  bool flag() { return bytes_.ConsumeBool(); }
  /// A whole number from `lo` to `hi`; `lo` if the range is empty.
  int integer(int lo, int hi) { return hi < lo ? lo : bytes_.ConsumeIntegralInRange(lo, hi); }
  uint32_t word() { return bytes_.ConsumeIntegral<uint32_t>(); }

  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[bytes_.ConsumeIntegralInRange<size_t>(0, values.size() - 1)];
  }

  /// Mostly a length from 0 to `most`; now and then one that a check must refuse.
  int length(int most = largestSide) {
    if (integer(0, 15) != 0) return integer(0, most);
    return pick<int>({-1, -7, 0, 1, 2, 1 << 25, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()});
  }
  /// A length from 1 to `most`, for the sizes of images that are allocated.
  int side(int most = largestSide) { return integer(1, most); }

  /// A coefficient: small, whole, huge, tiny, infinite or not a number.
  double real() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (integer(0, 3)) {
      case 0:
        return pick<double>({0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 1e-300, -1e300, 1e300, inf, -inf,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::max(), 4e9, -4e9, 1e-9});
      case 1: return integer(-400, 400);
      case 2: return integer(-4000, 4000) / 64.0;
      default: return bytes_.ConsumeFloatingPoint<double>();
    }
  }
  float real32() { return static_cast<float>(real()); }

  /// A border: one of `modes` with any of the in-memory flags of `flags`, or all of them alone.
  int32_t border(std::initializer_list<int32_t> modes, int32_t flags = 0xF0) {
    if (integer(0, 31) == 0) return integer(-1, 0x3FFF);  // anything at all
    if (flags != 0 && integer(0, 7) == 0) return flags;
    return pick(modes) | (static_cast<int32_t>(word()) & flags & (integer(0, 3) == 0 ? -1 : 0));
  }

  /// A seed for the pixels, which come from a generator so that images cost few input bytes.
  uint64_t seed() { return bytes_.ConsumeIntegral<uint64_t>(); }

 private:
  FuzzedDataProvider bytes_;
};

}  // namespace zub::fuzz
