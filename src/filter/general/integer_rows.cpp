// Filters with 16-bit taps: exact sums of tap pairs with one multiply-add each, then the rule of
// the path that the piece's width and the kernel's shape choose.
#include <algorithm>

#include "core/fp_control.hpp"
#include "core/simd.hpp"
#include "filter/general/general.hpp"
#include "filter/general/integer_finish.hpp"
#include "filter/general/lanes.hpp"

namespace zub::general {
namespace {

/// Whole sums fit this bound on every path, also after the rounding addition of a shift.
inline constexpr s64 vectorSumBound = s64(1) << 29;

constexpr int blockLanes = 16;

/// The kernel's pairs of taps as registers: two bytes for a multiply-add of unsigned bytes, or
/// two words. A call builds them once, unless the kernel is very large.
class TapPairs {
 public:
  explicit TapPairs(const Record& record) : record_(record) {
    const Index count = record.kh * record.pairsPerRow();
    isHeld_ = count <= capacity;
    for (Index i = 0; isHeld_ && i < count; ++i) held_[i] = build(record.pairs()[i]);
  }
  ZUB_INLINE Vec<s16> operator[](Index i) const {
    return isHeld_ ? held_[i] : build(record_.pairs()[i]);
  }

  static constexpr Index capacity = 128;

 private:
  ZUB_INLINE Vec<s16> build(s32 pair) const {
    if (!record_.byteTaps) return bitCast<s16>(splat<s32>(pair));
    const u32 bits = u32(pair);
    return splat<s16>(s16((bits & 0xFF) | ((bits >> 8) & 0xFF00)));
  }
  const Record& record_;
  bool isHeld_;
  Vec<s16> held_[capacity];
};

/// Two 16-bit vectors of elements e..e+15, from u8 or s16.
template <class T>
ZUB_INLINE void loadElements(const T* src, Index count, Vec<s16> out[2]) {
  if constexpr (isOneOf<T, u8>) {
    const Vec<u8> v = count >= 16 ? load(src) : load(src, count);
    out[0] = bitCast<s16>(widenLow(v));
    out[1] = bitCast<s16>(widenHigh(v));
  } else {
    out[0] = count >= 8 ? load(src) : load(src, count);
    out[1] = count >= 16 ? load(src + 8) : load(src + 8, count > 8 ? count - 8 : 0);
  }
}

/// Adds to `sums` the products of one kernel row with elements e..e+count-1 of `row`.
template <class T, class Pairs>
ZUB_INLINE void addRow(const T* row, const Pairs& pairs, Index taps, Index stride, Index count,
                       Vec<s32> sums[4]) {
  for (Index m = 0; 2 * m < taps; ++m) {
    const Vec<s16> c = pairs[m];
    const T* a = row + 2 * m * stride;
    const T* b = 2 * m + 1 < taps ? a + stride : a;  // its tap is 0
    Vec<s16> first[2], second[2];
    loadElements(a, count, first);
    loadElements(b, count, second);
    for (int h = 0; h < 2; ++h) {
      sums[2 * h] += mulAddPairs(_mm_unpacklo_epi16(first[h], second[h]), c);
      sums[2 * h + 1] += mulAddPairs(_mm_unpackhi_epi16(first[h], second[h]), c);
    }
  }
}

/// Sixteen sums of 16 bits, in order, as four registers of 32 bits.
ZUB_INLINE void widenSums(Vec<s16> low, Vec<s16> high, Vec<s32> sums[4]) {
  sums[0] = _mm_cvtepi16_epi32(low);
  sums[1] = _mm_cvtepi16_epi32(_mm_srli_si128(low, 8));
  sums[2] = _mm_cvtepi16_epi32(high);
  sums[3] = _mm_cvtepi16_epi32(_mm_srli_si128(high, 8));
}

/// Runs block(e, count, whole) over a row in blocks of 16 elements, the last one partial.
template <class Block>
ZUB_INLINE void forEachBlockOf16(Index elements, Block&& block) {
  Index e = 0;
  for (; e + blockLanes <= elements; e += blockLanes) block(e, blockLanes, std::true_type{});
  if (e < elements) block(e, elements - e, std::false_type{});
}

/// 8u with byte taps: one multiply-add of unsigned pixel pairs and signed tap pairs into 16 bits,
/// which hold every sum exactly.
ZUB_INLINE void sumBlockOfBytes(Source<u8> windows, Index y, const Record& record,
                                const TapPairs& pairs, Index stride, Index e, Index count,
                                Vec<s32> sums[4]) {
  Vec<s16> low = zeros<s16>(), high = zeros<s16>();
  const Index taps = record.kw;
  for (Index j = 0; j < record.kh; ++j) {
    const u8* row = windows.row(y + j) + e;
    const Index first = j * record.pairsPerRow();
    for (Index m = 0; 2 * m < taps; ++m) {
      const Vec<s16> c = pairs[first + m];
      const u8* a = row + 2 * m * stride;
      const Vec<u8> left = count >= 16 ? load(a) : load(a, count);
      const Vec<u8> right =
          2 * m + 1 < taps ? (count >= 16 ? load(a + stride) : load(a + stride, count)) : left;
      low += Vec<s16>(_mm_maddubs_epi16(_mm_unpacklo_epi8(left, right), c));
      high += Vec<s16>(_mm_maddubs_epi16(_mm_unpackhi_epi8(left, right), c));
    }
  }
  widenSums(low, high, sums);
}

/// Pairs of words as the record packs them.
struct WordPairs {
  const s32* pairs;
  ZUB_INLINE Vec<s16> operator[](Index m) const { return bitCast<s16>(splat<s32>(pairs[m])); }
};

/// Pairs from one kernel row on.
struct RowOfPairs {
  const TapPairs& pairs;
  Index first;
  ZUB_INLINE Vec<s16> operator[](Index m) const { return pairs[first + m]; }
};

template <class T>
ZUB_INLINE void sumBlock(Source<T> windows, Index y, const Record& record, const TapPairs& pairs,
                         Index stride, Index e, Index count, Vec<s32> sums[4]) {
  if constexpr (isOneOf<T, u8>) {
    if (record.byteTaps) return sumBlockOfBytes(windows, y, record, pairs, stride, e, count, sums);
  }
  for (int i = 0; i < 4; ++i) sums[i] = zeros<s32>();
  for (Index j = 0; j < record.kh; ++j) {
    addRow(windows.row(y + j) + e, RowOfPairs{pairs, j * record.pairsPerRow()}, record.kw, stride,
           count, sums);
  }
}

/// The exact sum of one element, for kernels whose sums may pass 32 bits.
template <class T>
s64 sumElement(Source<T> windows, Index y, const Record& record, Index stride, Index e) {
  const s16* kernel = record.kernel<s16>();
  s64 sum = 0;
  for (Index r = 0; r < record.kh; ++r) {
    const T* row = windows.row(y + r) + e;
    for (Index c = 0; c < record.kw; ++c)
      sum += s64(kernel[r * record.kw + c]) * loadElement(row + c * stride);
  }
  return sum;
}

/// Runs finish(sum, element) for each element of a piece, with the sums in 32 or 64 bits.
template <class T, class Finish>
[[gnu::flatten]] void forEachSum(Source<T> windows, Size size, const Record& record, Index stride,
                                 Finish&& finish, bool wideSums) {
  const Index elements = size.width * stride;
  const TapPairs pairs(record);
  for (Index y = 0; y < size.height; ++y) {
    if (wideSums) {
      for (Index e = 0; e < elements; ++e) finish(y, e, sumElement(windows, y, record, stride, e));
      continue;
    }
    for (Index e = 0; e < elements; e += blockLanes) {
      const Index count = elements - e < blockLanes ? elements - e : blockLanes;
      Vec<s32> sums[4];
      sumBlock(windows, y, record, pairs, stride, e, count, sums);
      alignas(16) s32 held[blockLanes];
      for (int i = 0; i < 4; ++i) store(held + 4 * i, sums[i]);
      for (Index i = 0; i < count; ++i) finish(y, e + i, s64(held[i]));
    }
  }
}

/// The fast scaler on one register of sums bounded by vectorSumBound.
ZUB_INLINE Vec<s32> fastQuotients(Vec<s32> t, const Divisor& d) {
  if (d.shift > 0) {
    // (t + 2^(s-1) - 1 + bit) >> s without the addition's wrap.
    const Vec<s32> bit = (t >> d.shift) & splat<s32>(1);
    const Vec<s32> rest = t & splat<s32>((1 << d.shift) - 1);
    return (t >> d.shift) + ((rest + splat<s32>((1 << (d.shift - 1)) - 1) + bit) >> d.shift);
  }
  return roundToInt(toFloat(t) * splat<f32>(d.scale));
}

/// The fast scaler's offset, limited so that adding it to a bounded quotient cannot wrap.
inline s32 boundedOffset(const Record& record) {
  return s32(std::clamp<s64>(record.offset, -vectorSumBound - 256, vectorSumBound + 256));
}

/// The fast scaler, then the offset: results that the packs saturate to the element type.
struct FastScaler {
  const Divisor& divisor;
  s32 offset;

  ZUB_INLINE Vec<s32> operator()(Vec<s32> t) const {
    return fastQuotients(t, divisor) + splat<s32>(offset);
  }
};

/// 8u C4 rounding half to even: t times the float reciprocal plus the float offset, rounded in the
/// caller's mode, one rounding to single precision for each step. Below vectorSumBound the
/// conversion of t is exact or rounds as that of its 64-bit value does. Clamping to [0, 255]
/// before the conversion gives what saturating the rounded value does, the bounds being integers,
/// and keeps values beyond 32 bits from the conversion's overflow result.
struct OffsetFirstScaler {
  Vec<f32> reciprocal, offset;

  ZUB_INLINE Vec<s32> operator()(Vec<s32> t) const {
    const Vec<f32> x = toFloat(t) * reciprocal + offset;
    return roundToInt(clamp(x, zeros<f32>(), splat<f32>(255)));
  }
};

/// Sixteen 16-bit sums through a scaler into bytes.
template <class Scaler, class Whole>
ZUB_INLINE void storeBytesOf(Vec<s16> low, Vec<s16> high, const Scaler& scale, u8* out, Index count,
                             Whole whole) {
  Vec<s32> sums[4], q[4];
  widenSums(low, high, sums);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) q[i] = scale(sums[i]);
  const Vec<u8> bytes = _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
  whole ? store(out, bytes) : store(out, bytes, count);
}

/// Byte taps of a kernel at most eight wide: the pairs of a row unrolled and held in registers.
template <int perRow, class Scaler>
[[gnu::flatten]] void storeFastBytes(Source<u8> windows, Image<u8> dst, Size size,
                                     const Record& record, Index stride, const Scaler& scale) {
  const Index elements = size.width * stride, kh = record.kh;
  const bool lastIsSingle = record.kw % 2 == 1;
  const TapPairs pairs(record);
  for (Index y = 0; y < size.height; ++y) {
    u8* const out = dst.row(y);
    const auto block = [&](Index e, Index count, auto whole) {
      Vec<s16> low = zeros<s16>(), high = zeros<s16>();
      for (Index j = 0; j < kh; ++j) {
        const u8* row = windows.row(y + j) + e;
#pragma GCC unroll 4
        for (int m = 0; m < perRow; ++m) {
          const Vec<s16> c = pairs[j * perRow + m];
          const u8* a = row + 2 * m * stride;
          const Vec<u8> left = whole ? load(a) : load(a, count);
          const bool single = m == perRow - 1 && lastIsSingle;
          const Vec<u8> right = single ? left : whole ? load(a + stride) : load(a + stride, count);
          low += Vec<s16>(_mm_maddubs_epi16(_mm_unpacklo_epi8(left, right), c));
          high += Vec<s16>(_mm_maddubs_epi16(_mm_unpackhi_epi8(left, right), c));
        }
      }
      storeBytesOf(low, high, scale, out + e, count, whole);
    };
    forEachBlockOf16(elements, block);
  }
}

/// One channel of bytes: adjacent pixels are pairs already, so even and odd results each take one
/// multiply-add per pair of taps, without unpacking.
template <int perRow, class Scaler>
[[gnu::flatten]] void storeFastAdjacentBytes(Source<u8> windows, Image<u8> dst, Size size,
                                             const Record& record, const Scaler& scale) {
  const Index kw = record.kw, kh = record.kh;
  const bool lastIsSingle = kw % 2 == 1;
  const TapPairs pairs(record);
  // The single last tap as (tap, 0) for even results and (0, tap) for odd ones, from one load.
  Vec<s16> singles[2][TapPairs::capacity];
  const Vec<s16> lowBytes = splat<s16>(0xFF);
  for (Index j = 0; lastIsSingle && j < kh && j < TapPairs::capacity; ++j) {
    const Vec<s16> c = pairs[j * perRow + perRow - 1] & lowBytes;
    singles[0][j] = c;
    singles[1][j] = c << 8;
  }
  for (Index y = 0; y < size.height; ++y) {
    u8* const out = dst.row(y);
    const auto block = [&](Index e, Index count, auto whole) {
      Vec<s16> even = zeros<s16>(), odd = zeros<s16>();
      const auto at = [&](const u8* row, Index offset) {
        if (whole) return load(row + offset);
        const Index left = count + kw - 1 - offset;
        return load(row + offset, left < 16 ? left : 16);
      };
      for (Index j = 0; j < kh; ++j) {
        const u8* row = windows.row(y + j) + e;
#pragma GCC unroll 4
        for (int m = 0; m < perRow; ++m) {
          const Vec<u8> first = at(row, 2 * m);
          if (m == perRow - 1 && lastIsSingle) {
            even += Vec<s16>(_mm_maddubs_epi16(first, singles[0][j]));
            odd += Vec<s16>(_mm_maddubs_epi16(first, singles[1][j]));
          } else {
            const Vec<s16> c = pairs[j * perRow + m];
            even += Vec<s16>(_mm_maddubs_epi16(first, c));
            odd += Vec<s16>(_mm_maddubs_epi16(at(row, 2 * m + 1), c));
          }
        }
      }
      const Vec<s16> low = _mm_unpacklo_epi16(even, odd), high = _mm_unpackhi_epi16(even, odd);
      storeBytesOf(low, high, scale, out + e, count, whole);
    };
    forEachBlockOf16(size.width, block);
  }
}

/// One channel of words: as for bytes, even and odd results take one multiply-add per pair.
[[gnu::flatten]] void storeFastAdjacentWords(Source<s16> windows, Image<s16> dst, Size size,
                                             const Record& record) {
  const Index kw = record.kw, kh = record.kh, perRow = record.pairsPerRow();
  const bool lastIsSingle = kw % 2 == 1;
  const TapPairs pairs(record);
  const Vec<s32> lowWord = splat<s32>(0xFFFF);
  for (Index y = 0; y < size.height; ++y) {
    s16* const out = dst.row(y);
    const auto block = [&](Index e, Index count, auto whole) {
      Vec<s32> even[2] = {zeros<s32>(), zeros<s32>()}, odd[2] = {zeros<s32>(), zeros<s32>()};
      const auto at = [&](const s16* row, Index offset) {
        if (whole) return load(row + offset);
        const Index left = count + kw - 1 - offset;
        return load(row + offset, left < 0 ? 0 : left < 8 ? left : 8);
      };
      for (Index j = 0; j < kh; ++j) {
        const s16* row = windows.row(y + j) + e;
        for (Index m = 0; m < perRow; ++m) {
          const Vec<s16> c = pairs[j * perRow + m];
          if (m == perRow - 1 && lastIsSingle) {
            const Vec<s16> first = bitCast<s16>(bitCast<s32>(c) & lowWord);
            const Vec<s16> second = bitCast<s16>(bitCast<s32>(first) << 16);
#pragma GCC unroll 2
            for (int h = 0; h < 2; ++h) {
              const Vec<s16> v = at(row, 2 * m + 8 * h);
              even[h] += mulAddPairs(v, first);
              odd[h] += mulAddPairs(v, second);
            }
          } else {
#pragma GCC unroll 2
            for (int h = 0; h < 2; ++h) {
              even[h] += mulAddPairs(at(row, 2 * m + 8 * h), c);
              odd[h] += mulAddPairs(at(row, 2 * m + 1 + 8 * h), c);
            }
          }
        }
      }
      Vec<s32> q[4];
#pragma GCC unroll 2
      for (int h = 0; h < 2; ++h) {
        q[2 * h] = fastQuotients(_mm_unpacklo_epi32(even[h], odd[h]), record.divisor);
        q[2 * h + 1] = fastQuotients(_mm_unpackhi_epi32(even[h], odd[h]), record.divisor);
      }
      const Vec<s16> low = _mm_packs_epi32(q[0], q[1]), high = _mm_packs_epi32(q[2], q[3]);
      if (whole) {
        store(out + e, low);
        store(out + e + 8, high);
      } else {
        store(out + e, low, count < 8 ? count : 8);
        if (count > 8) store(out + e + 8, high, count - 8);
      }
    };
    forEachBlockOf16(size.width, block);
  }
}

/// The sums of a piece through `scale` into elements.
template <class T, class Scaler>
[[gnu::flatten]] void storeFast(Source<T> windows, Image<T> dst, Size size, const Record& record,
                                Index stride, const Scaler& scale) {
  if constexpr (isOneOf<T, u8>) {
    const Index perRow = record.pairsPerRow();
    if (record.byteTaps && perRow <= 4) {
      return withConstant<5>(int(perRow), [&]<int count>() {
        if constexpr (count > 0) {
          if (stride == 1 && record.kh <= TapPairs::capacity) {
            return storeFastAdjacentBytes<count>(windows, dst, size, record, scale);
          }
          storeFastBytes<count>(windows, dst, size, record, stride, scale);
        }
      });
    }
  }
  if constexpr (isOneOf<T, s16>) {
    if (stride == 1) return storeFastAdjacentWords(windows, dst, size, record);
  }
  const Index elements = size.width * stride;
  const TapPairs pairs(record);
  for (Index y = 0; y < size.height; ++y) {
    T* const out = dst.row(y);
    for (Index e = 0; e < elements; e += blockLanes) {
      const Index count = elements - e < blockLanes ? elements - e : blockLanes;
      Vec<s32> sums[4];
      sumBlock(windows, y, record, pairs, stride, e, count, sums);
      Vec<s32> q[4];
#pragma GCC unroll 4
      for (int i = 0; i < 4; ++i) q[i] = scale(sums[i]);
      const Vec<s16> low = _mm_packs_epi32(q[0], q[1]), high = _mm_packs_epi32(q[2], q[3]);
      if constexpr (isOneOf<T, u8>) {
        const Vec<u8> bytes = _mm_packus_epi16(low, high);
        count == blockLanes ? store(out + e, bytes) : store(out + e, bytes, count);
      } else {
        count >= 8 ? store(out + e, low) : store(out + e, low, count);
        if (count > 8)
          count == blockLanes ? store(out + e + 8, high) : store(out + e + 8, high, count - 8);
      }
    }
  }
}

/// The sums of a piece through the fast scaler, with the offset for 8u.
template <class T>
void storeFast(Source<T> windows, Image<T> dst, Size size, const Record& record, Index stride) {
  const s32 offset = isOneOf<T, u8> ? boundedOffset(record) : 0;
  storeFast(windows, dst, size, record, stride, FastScaler{record.divisor, offset});
}

template <int n>
struct Thresholds8u;
template <>
struct Thresholds8u<1> {
  static constexpr Index column = 16, general = 16;
};
template <>
struct Thresholds8u<3> {
  static constexpr Index column = 6, general = 5;
};
template <>
struct Thresholds8u<4> {
  static constexpr Index column = 4, general = 4;
};

}  // namespace

template <int n>
void filterIntegerTaps8u(Source<u8> windows, Image<u8> dst, Size size, const Record& record) {
  const bool wideSums = 255 * record.tapMagnitude > vectorSumBound;
  const Divisor& d = record.divisor;
  const s32 offset = record.offset;
  const auto write = [&](auto rule) {
    forEachSum(
        windows, size, record, n,
        [&](Index y, Index e, s64 sum) { storeElement(dst.row(y) + e, rule(sum)); }, wideSums);
  };
  const auto fast = [&](s64 t) { return saturated<u8>(fastQuotient(t, d) + offset); };
  const auto accurate = [&](DivisorClass kind) {
    return [&, kind](s64 t) {
      return saturated<u8>(accurateQuotient8u(t, d, kind, record.mode()) + offset);
    };
  };
  const auto perPixel = [&](s64 t) { return perPixel8u(t, record); };

  if (n == 4 && record.roundMode == 1 && record.pairsComplete) {
    // Four channels rounding half to even: the offset joins before the rounding.
    const f32 reciprocal = f32(1.0 / d.value), shift = f32(offset);
    if (!wideSums) {
      const OffsetFirstScaler scale{splat<f32>(reciprocal), splat<f32>(shift)};
      return storeFast(windows, dst, size, record, n, scale);
    }
    return write([&](s64 t) {
      return saturated<u8>(saturatingInteger(std::nearbyint(f32(t) * reciprocal + shift)));
    });
  }
  const Index kw = record.kw, kh = record.kh;
  const bool oneAxis = kw == 1 ? kh >= 3 && size.width >= Thresholds8u<n>::column : kh == 1;
  if (oneAxis) {
    if (record.isAccurate()) return write(accurate(DivisorClass::general));
    if (!wideSums) return storeFast(windows, dst, size, record, n);
    return write(fast);
  }
  const bool isGeneral = kw >= 3 && size.width >= Thresholds8u<n>::general && record.pairsComplete;
  if (!isGeneral) return write(perPixel);

  const int m = record.mode();
  const auto run = [&] {
    if (m <= 1 && !record.isAccurate()) {
      if (!wideSums) return storeFast(windows, dst, size, record, n);
      return write(fast);
    }
    write(accurate(d.kind));
  };
  if (m > 1) return run();
  withRounding(m == 0 ? mxcsr::roundTowardZero : mxcsr::roundNearest, run);
}

template void filterIntegerTaps8u<1>(Source<u8>, Image<u8>, Size, const Record&);
template void filterIntegerTaps8u<3>(Source<u8>, Image<u8>, Size, const Record&);
template void filterIntegerTaps8u<4>(Source<u8>, Image<u8>, Size, const Record&);

void filterIntegerTaps16s(Source<s16> windows, Image<s16> dst, Size size, const Record& record) {
  const bool isVector =
      record.kw >= 3 && size.width >= 16 && record.pairsComplete && record.tapMagnitude <= 65534;
  if (!isVector) {
    forEachSum(
        windows, size, record, 1,
        [&](Index y, Index e, s64 t) { storeElement(dst.row(y) + e, perPixel16s(t, record)); },
        true);
    return;
  }
  const int m = record.mode();
  const auto run = [&] {
    if (m <= 1 && !record.isAccurate()) return storeFast(windows, dst, size, record, 1);
    forEachSum(
        windows, size, record, 1,
        [&](Index y, Index e, s64 t) { storeElement(dst.row(y) + e, accurate16s(t, record)); },
        false);
  };
  if (m > 1) return run();
  withRounding(m == 0 ? mxcsr::roundTowardZero : mxcsr::roundNearest, run);
}

void owniSumRow8u(const u8* src, s32* sums, Index elements, const s32* pairs, Index taps,
                  Index stride, bool adds) {
  for (Index e = 0; e < elements; e += blockLanes) {
    const Index count = elements - e < blockLanes ? elements - e : blockLanes;
    Vec<s32> part[4] = {zeros<s32>(), zeros<s32>(), zeros<s32>(), zeros<s32>()};
    addRow(src + e, WordPairs{pairs}, taps, stride, count, part);
    for (int i = 0; i < 4; ++i) {
      const Index lanes = std::clamp<Index>(count - 4 * i, 0, 4);
      if (lanes == 0) break;
      const Vec<s32> total = adds ? part[i] + load(sums + e + 4 * i, lanes) : part[i];
      lanes == 4 ? store(sums + e + 4 * i, total) : store(sums + e + 4 * i, total, lanes);
    }
  }
}

namespace {

/// Runs store(i) for the elements that a scaler of the layout writes: for AC4 three of every
/// four, and into 8u only those of whole pixels.
template <class T, class Layout, class Store>
ZUB_INLINE void forEachScaled(Index count, Store&& store) {
  constexpr bool keepsAlpha = Layout::keepsAlpha;
  const Index end = keepsAlpha && isOneOf<T, u8> ? count / 4 * 4 : count;
  for (Index i = 0; i < end; ++i) {
    if (!keepsAlpha || i % 4 != 3) store(i);
  }
}

}  // namespace

template <class Layout>
void owniScaleSums8u(const s32* sums, u8* dst, Index count, f32 scale, int shift, s32 offset) {
  Divisor divisor;
  divisor.scale = scale;
  divisor.shift = shift;
  forEachScaled<u8, Layout>(count, [&](Index i) {
    storeElement(dst + i,
                 saturated<u8>(fastQuotient(loadElement(sums + i), divisor) + s64(offset)));
  });
}

template void owniScaleSums8u<C1>(const s32*, u8*, Index, f32, int, s32);
template void owniScaleSums8u<AC4>(const s32*, u8*, Index, f32, int, s32);

namespace {

/// The element that a rounding-mode scaler makes of one sum.
inline s16 roundedSum(s32 sum, s16*, f32 value, int shift, int mode) {
  return accurate16s(sum, value, shift, mode);
}

inline u8 roundedSum(s32 sum, u8*, f32 value, int shift, int mode) {
  if (shift == 0) return saturated<u8>(roundedAwayOrByCaller(f32(sum) / value, mode));
  const s64 t = sum;
  if (mode == 0) return saturated<u8>(t >> shift);
  if (mode == 2) return saturated<u8>((t + (s64(1) << (shift - 1))) >> shift);
  return saturated<u8>(shiftedHalfEven(t, shift));
}

inline u16 roundedSum(f32 sum, u16*, f32 value, int shift, int mode) {
  return saturated<u16>(roundedAwayOrByCaller(shift == 0 ? sum / value : sum * value, mode));
}

}  // namespace

template <class Sum, class T, class Layout>
void owniScaleSumsRound(const Sum* sums, T* dst, Index count, f32 value, int shift, int mode) {
  forEachScaled<T, Layout>(count, [&](Index i) {
    storeElement(dst + i, roundedSum(loadElement(sums + i), dst, value, shift, mode));
  });
}

template void owniScaleSumsRound<s32, s16, C1>(const s32*, s16*, Index, f32, int, int);
template void owniScaleSumsRound<s32, s16, AC4>(const s32*, s16*, Index, f32, int, int);
template void owniScaleSumsRound<s32, u8, C1>(const s32*, u8*, Index, f32, int, int);
template void owniScaleSumsRound<s32, u8, AC4>(const s32*, u8*, Index, f32, int, int);
template void owniScaleSumsRound<f32, u16, C1>(const f32*, u16*, Index, f32, int, int);
template void owniScaleSumsRound<f32, u16, AC4>(const f32*, u16*, Index, f32, int, int);

}  // namespace zub::general
