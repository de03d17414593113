// Exact integer sums over a region, for the sums, means and integer norms.
//
// A *term* turns the vectors of one group of each source into vectors of small unsigned terms:
// the samples, their magnitudes, their differences or their squares. The terms are widened into
// lanes twice their width and moved into 128-bit totals before a lane can overflow, so the totals
// are exact at every size.
#pragma once

#include <bit>

#include "stats/reduce.hpp"

namespace zub::stats {

using Total = unsigned __int128;

/// The nearest double, as the conversion of an exact integer should give. Written out, so that the
/// library needs no helper from the compiler's runtime.
inline f64 toDouble(Total total) {
  const u64 high = u64(total >> 64);
  if (high == 0) return f64(u64(total));
  // The top 64 bits, the lowest of them set when any bit below them is: that rounds alike.
  const int shift = 64 - std::countl_zero(high);
  const u64 top = u64(total >> shift) | u64((total & ((Total{1} << shift) - 1)) != 0);
  return f64(top) * std::bit_cast<f64>(u64(1023 + shift) << 52);
}

using SignedTotal = __int128;

inline f64 toDouble(SignedTotal total) {
  return total < 0 ? -toDouble(Total(-total)) : toDouble(Total(total));
}

/// Sums of vectors of unsigned terms in widened lanes, kept per position in a group of `vectors`
/// of them. With `direct` > 0 the terms are added as they are, for at most that many groups. A
/// local value of this type stays in registers.
template <class Term, int vectors, Index direct = 0>
struct LaneSums {
  static constexpr bool widens = direct == 0;
  using Accumulator = std::conditional_t<widens, Wide<Term>, Term>;
  static constexpr int lanes = lanesOf<Term>;
  static constexpr int positions = vectors * lanes;
  // A widened lane takes the largest term this often before it could overflow.
  static constexpr Index groupsAtMost = !widens              ? direct
                                        : isOneOf<Term, u8>  ? 256
                                        : isOneOf<Term, u16> ? 65536
                                                             : Index{1} << 30;

  Vecs<Accumulator, vectors> low, high;

  ZUB_INLINE LaneSums() {
    unrolled<vectors>([&](auto v) { low[v] = high[v] = zeros<Accumulator>(); });
  }

  ZUB_INLINE void add(int vector, Vec<Term> terms) {
    if constexpr (!widens) {
      low[vector] += terms;
    } else {
      low[vector] += bitCast<Accumulator>(zipLow(terms, zeros<Term>()));
      high[vector] += bitCast<Accumulator>(zipHigh(terms, zeros<Term>()));
    }
  }
};

/// The exact totals of each position, into which LaneSums move before they could overflow.
template <class Term, int vectors, Index direct = 0>
class LaneTotals {
  using Sums = LaneSums<Term, vectors, direct>;
  using Accumulator = typename Sums::Accumulator;

 public:
  [[gnu::noinline]] void take(Sums sums) {
    constexpr int half = lanesOf<Accumulator>;
    for (int v = 0; v < vectors; ++v) {
      Accumulator low[half], high[half];
      store(low, sums.low[v]);
      store(high, sums.high[v]);
      for (int i = 0; i < half; ++i) {
        totals_[v * Sums::lanes + i] += low[i];
        if constexpr (Sums::widens) totals_[v * Sums::lanes + half + i] += high[i];
      }
    }
  }

  /// The totals of the positions of each channel of pixels of `channels` elements.
  void channelTotals(int channels, Total* out) const {
    for (int c = 0; c < channels; ++c) out[c] = 0;
    for (int p = 0; p < Sums::positions; ++p) out[p % channels] += totals_[p];
  }

 private:
  Total totals_[Sums::positions] = {};
};

/// How many groups a term's vectors may be added directly, or 0 where they are widened.
template <class Term>
constexpr Index directGroupsOf() {
  if constexpr (requires { Term::directGroups; })
    return Term::directGroups;
  else
    return isOneOf<typename Term::Type, u64> ? Index{1} << 30 : 0;
}

/// Runs `term` over the groups of a region of `channels`-element pixels and writes the exact total
/// of each channel. A term declares its `Type` of terms, how many term vectors it makes of one
/// source vector (`expansion`), the `filler` that lanes past a row hold, and add(sums, runs...).
template <int channels, class Term, class T, class... Rest>
[[gnu::noinline]] void sumTerms(Size roi, const Term& term, Total* out, Source<T> first,
                                Source<Rest>... rest) {
  constexpr int vectors = groupVectors<T, channels>;
  constexpr Index direct = directGroupsOf<Term>();
  using Sums = LaneSums<typename Term::Type, vectors * Term::expansion, direct>;
  constexpr Index block = Sums::groupsAtMost * vectors * lanesOf<T>;
  LaneTotals<typename Term::Type, vectors * Term::expansion, direct> totals;
  reduceRows<true>(
      roi.width * channels, roi.height,
      [&](Index count, const T* row, const auto*... others) {
        constexpr int group = vectors * lanesOf<T>;
        for (Index at = 0; at < count; at += block) {
          // Written out, so that the sums stay in registers.
          Sums sums;
          const Index end = std::min(block, count - at) + at;
          Index x = at;
          for (; x <= end - group; x += group)
            term.add(sums, loadVecs<vectors>(row + x), loadVecs<vectors>(others + x)...);
          if (x < end) {
            term.add(sums, loadRun<vectors>(row + x, end - x, term.filler()),
                     loadRun<vectors>(others + x, end - x, term.filler())...);
          }
          totals.take(sums);
        }
      },
      first, rest...);
  totals.channelTotals(channels, out);
}

// Terms of one source.

/// The samples of unsigned types, and the magnitudes of the signed one.
template <class T>
struct Magnitudes {
  using Type = std::make_unsigned_t<T>;
  static constexpr int expansion = 1;
  Vec<T> filler() const { return zeros<T>(); }

  template <class Totals, int n>
  ZUB_INLINE void add(Totals& totals, const Vecs<T, n>& run) const {
    unrolled<n>([&](auto v) { totals.add(v, bitCast<Type>(magnitude(run[v]))); });
  }

  ZUB_INLINE static Vec<T> magnitude(Vec<T> v) {
    if constexpr (std::is_signed_v<T>)
      return abs(v);
    else
      return v;
  }
};

/// The bytes of one-channel images, eight at a time.
struct ByteSums {
  using Type = u64;
  static constexpr int expansion = 1;
  Vec<u8> filler() const { return zeros<u8>(); }

  template <class Totals>
  ZUB_INLINE void add(Totals& totals, const Vecs<u8, 1>& run) const {
    totals.add(0, sumAbsDiff(run[0], zeros<u8>()));
  }
};

/// Signed samples moved up by 2^15; the caller takes the offset off again.
struct OffsetSamples {
  using Type = u16;
  static constexpr int expansion = 1;
  static constexpr s64 offset = 32768;
  Vec<s16> filler() const { return splat<s16>(-32768); }

  template <class Totals, int n>
  ZUB_INLINE void add(Totals& totals, const Vecs<s16, n>& run) const {
    unrolled<n>([&](auto v) { totals.add(v, bitCast<u16>(run[v] ^ splat<s16>(-32768))); });
  }
};

/// Squares of magnitudes: bytes square into 16 bits, 16-bit magnitudes into 32.
template <class Magnitude, class T>
ZUB_INLINE void addSquares(auto& totals, int vector, Vec<Magnitude> m) {
  if constexpr (isOneOf<Magnitude, u8>) {
    const Vec<s16> low = bitCast<s16>(zipLow(m, zeros<u8>()));
    const Vec<s16> high = bitCast<s16>(zipHigh(m, zeros<u8>()));
    totals.add(2 * vector, bitCast<u16>(low * low));
    totals.add(2 * vector + 1, bitCast<u16>(high * high));
  } else {
    const Vec<u16> lowHalves = bitCast<u16>(Vec<s16>(_mm_mullo_epi16(m.raw, m.raw)));
    const Vec<u16> highHalves = mulHigh(m, m);
    totals.add(2 * vector, bitCast<u32>(zipLow(lowHalves, highHalves)));
    totals.add(2 * vector + 1, bitCast<u32>(zipHigh(lowHalves, highHalves)));
  }
}

template <class T>
struct Squares {
  using Type = std::conditional_t<isOneOf<T, u8>, u16, u32>;
  static constexpr int expansion = 2;
  Vec<T> filler() const { return zeros<T>(); }

  template <class Totals, int n>
  ZUB_INLINE void add(Totals& totals, const Vecs<T, n>& run) const {
    unrolled<n>([&](auto v) {
      addSquares<std::make_unsigned_t<T>, T>(
          totals, v, bitCast<std::make_unsigned_t<T>>(Magnitudes<T>::magnitude(run[v])));
    });
  }
};

/// Squares of the bytes of one-channel images, in pairs: each 32-bit lane takes four squares of a
/// vector, so that 16384 vectors stay below 2^32.
struct PairedByteSquares {
  using Type = u32;
  static constexpr int expansion = 1;
  static constexpr Index directGroups = 16384;
  Vec<u8> filler() const { return zeros<u8>(); }

  ZUB_INLINE static Vec<u32> squares(Vec<u8> m) {
    const Vec<s16> low = bitCast<s16>(zipLow(m, zeros<u8>())),
                   high = bitCast<s16>(zipHigh(m, zeros<u8>()));
    return bitCast<u32>(mulAddPairs(low, low) + mulAddPairs(high, high));
  }
  template <class Totals>
  ZUB_INLINE void add(Totals& totals, const Vecs<u8, 1>& run) const {
    totals.add(0, squares(run[0]));
  }
};

// Terms of two sources.

/// |a - b| exactly, as an unsigned element of the same width.
template <class T>
ZUB_INLINE Vec<std::make_unsigned_t<T>> distance(Vec<T> a, Vec<T> b) {
  using U = std::make_unsigned_t<T>;
  Vec<U> ua = bitCast<U>(a), ub = bitCast<U>(b);
  if constexpr (std::is_signed_v<T>) {
    // Flipping the sign bits keeps the order and every difference.
    ua = ua ^ splat<U>(U(1) << (bitsOf<T> - 1));
    ub = ub ^ splat<U>(U(1) << (bitsOf<T> - 1));
  }
  return subSaturated(ua, ub) | subSaturated(ub, ua);
}

template <class T>
struct Distances {
  using Type = std::make_unsigned_t<T>;
  static constexpr int expansion = 1;
  Vec<T> filler() const { return zeros<T>(); }

  template <class Totals, int n>
  ZUB_INLINE void add(Totals& totals, const Vecs<T, n>& a, const Vecs<T, n>& b) const {
    unrolled<n>([&](auto v) { totals.add(v, distance(a[v], b[v])); });
  }
};

struct PairedByteSquaredDistances : PairedByteSquares {
  template <class Totals>
  ZUB_INLINE void add(Totals& totals, const Vecs<u8, 1>& a, const Vecs<u8, 1>& b) const {
    totals.add(0, squares(distance(a[0], b[0])));
  }
};

struct ByteDistanceSums {
  using Type = u64;
  static constexpr int expansion = 1;
  Vec<u8> filler() const { return zeros<u8>(); }

  template <class Totals>
  ZUB_INLINE void add(Totals& totals, const Vecs<u8, 1>& a, const Vecs<u8, 1>& b) const {
    totals.add(0, sumAbsDiff(a[0], b[0]));
  }
};

template <class T>
struct SquaredDistances {
  using Type = std::conditional_t<isOneOf<T, u8>, u16, u32>;
  static constexpr int expansion = 2;
  Vec<T> filler() const { return zeros<T>(); }

  template <class Totals, int n>
  ZUB_INLINE void add(Totals& totals, const Vecs<T, n>& a, const Vecs<T, n>& b) const {
    unrolled<n>(
        [&](auto v) { addSquares<std::make_unsigned_t<T>, T>(totals, v, distance(a[v], b[v])); });
  }
};

}  // namespace zub::stats
