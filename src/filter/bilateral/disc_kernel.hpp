// The pixel kernels of the disc bilateral filter: four pixels of a row in the lanes of a vector.
// Each weight is a spatial weight of the offset times a range weight of the difference from the
// centre; the centre weighs 1.
#pragma once

#include <algorithm>

#include "core/simd.hpp"
#include "core/view.hpp"
#include "filter/bilateral/wide_disc_kernel.hpp"
#include "vector/packed_exp.hpp"
#include "vector/scalar.hpp"

namespace zub::bilateral {

/// The weights of a specification record, as the kernels read them.
struct DiscTables {
  Index radius;
  /// 8u: range weights by difference (one channel) or by the sum of three differences. 32f: the
  /// factor of the squared difference in the range exponent, at `range[0]`.
  const f32* range;
  const f32* spatial;
};

/// Narrow kernels serve bands and small regions: 8u rounds halves up, three channels multiply by
/// a reciprocal, and one channel of floats takes its exponentials one at a time.
enum class Kind { wide, narrow };

template <class T, int channels>
class DiscKernel {
 public:
  DiscKernel(const DiscTables& tables, Kind kind) : t_(tables), kind_(kind) {}

  /// `src` is the centre of the first pixel's window.
  void operator()(Source<T> src, Image<T> dst, Size size) const {
    if constexpr (isOneOf<T, u8> || channels == 1) {
      if (kind_ == Kind::wide && size.width >= WideDiscKernel<T, channels>::pixels) {
        const WideDiscKernel<T, channels> eights(t_.radius, t_.range, t_.spatial);
        return eights(src, dst, size);
      }
    }
    fourLanes(src, dst, size);
  }

  /// Four pixels a step, the last step of a row taking what remains.
  void fourLanes(Source<T> src, Image<T> dst, Size size) const {
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; x < size.width; x += 4) {
        const int count = int(std::min<Index>(4, size.width - x));
        filterGroup(src, y, x, count, dst.row(y));
      }
    }
  }

 private:
  using Pixel = Vecs<f32, channels>;

  /// Lanes beyond `count` repeat the last pixel, so that no window reaches past the vouched area.
  Pixel pixelsAt(Source<T> src, Index y, Index x, int count, Index dx, Index dy) const {
    const T* row = src.row(y + dy);
    Pixel p;
    if (channels == 1 && count == 4) {
      p[0] = loadAs<f32>(row + x + dx);
      return p;
    }
    if constexpr (isFloat<T> && channels == 3) {
      if (count == 4) return deinterleaved(row + (x + dx) * 3);
    }
    alignas(16) f32 lanes[channels][4];
    for (int l = 0; l < 4; ++l) {
      const Index at = (x + std::min(l, count - 1) + dx) * channels;
      for (int c = 0; c < channels; ++c) lanes[c][l] = f32(loadElement(row + at + c));
    }
    for (int c = 0; c < channels; ++c) p[c] = load(lanes[c]);
    return p;
  }

  /// Four pixels of three floats into a vector per channel. With a = (r0 g0 b0 r1),
  /// b = (g1 b1 r2 g2) and c = (b2 r3 g3 b3), two blends put each channel's four values in four
  /// distinct lanes, and one shuffle puts them in order.
  static Pixel deinterleaved(const f32* at) {
    const __m128 a = _mm_loadu_ps(at), b = _mm_loadu_ps(at + 4), c = _mm_loadu_ps(at + 8);
    const __m128 red = _mm_blend_ps(_mm_blend_ps(a, b, 0b0100), c, 0b0010);    // r0 r3 r2 r1
    const __m128 green = _mm_blend_ps(_mm_blend_ps(a, b, 0b1001), c, 0b0100);  // g1 g0 g3 g2
    const __m128 blue = _mm_blend_ps(_mm_blend_ps(a, b, 0b0010), c, 0b1001);   // b2 b1 b0 b3
    Pixel p;
    p[0] = Vec<f32>(_mm_shuffle_ps(red, red, _MM_SHUFFLE(1, 2, 3, 0)));
    p[1] = Vec<f32>(_mm_shuffle_ps(green, green, _MM_SHUFFLE(2, 3, 0, 1)));
    p[2] = Vec<f32>(_mm_shuffle_ps(blue, blue, _MM_SHUFFLE(3, 0, 1, 2)));
    return p;
  }

  Vec<f32> rangeWeight(const Pixel& n, const Pixel& centre) const {
    if constexpr (isOneOf<T, u8>) {
      Vec<f32> distance = abs(n[0] - centre[0]);
      for (int c = 1; c < channels; ++c) distance += abs(n[c] - centre[c]);
      // Lanes taken from the register, not through memory, which would stall the loads.
      const __m128i index = truncateToInt(distance).raw;
      const f32* range = t_.range;
      return Vec<f32>(
          _mm_setr_ps(range[_mm_cvtsi128_si32(index)], range[_mm_extract_epi32(index, 1)],
                      range[_mm_extract_epi32(index, 2)], range[_mm_extract_epi32(index, 3)]));
    } else {
      Vec<f32> d = n[0] - centre[0];
      if constexpr (channels == 3) d = (abs(d) + abs(n[1] - centre[1])) + abs(n[2] - centre[2]);
      const Vec<f32> e = (d * d) * splat<f32>(t_.range[0]);
      const Vec<f32> kept = greater(e, splat<f32>(cutOff));
      const Vec<f32> safe = e & kept;
      if (channels == 1 && kind_ == Kind::narrow) {
        alignas(16) f32 lanes[4];
        store(lanes, safe);
        for (f32& lane : lanes) lane = ownExp_32f(lane);
        return load(lanes) & kept;
      }
      return ownExpPacked_32f(safe) & kept;
    }
  }

  struct Sums {
    Pixel num;
    Vec<f32> den;
  };

  /// Adds w * n, neighbour by neighbour.
  static void add(Sums& s, const Pixel& n, Vec<f32> w) {
    for (int c = 0; c < channels; ++c) s.num[c] += w * n[c];
    s.den += w;
  }

  void filterGroup(Source<T> src, Index y, Index x, int count, T* out) const {
    const Pixel centre = pixelsAt(src, y, x, count, 0, 0);
    const auto neighbour = [&](Index dx, Index dy) { return pixelsAt(src, y, x, count, dx, dy); };
    Pixel num;
    Vec<f32> den;
    bool maySumToZero = false;
    if (t_.radius == 1)
      radius1(centre, neighbour, num, den);
    else if (t_.radius == 2)
      radius2(centre, neighbour, num, den);
    else {
      disc(centre, neighbour, num, den);
      maySumToZero = true;
    }
    finish(centre, num, den, maySumToZero, x, count, out);
  }

  template <class Neighbour>
  void radius1(const Pixel& centre, const Neighbour& neighbour, Pixel& num, Vec<f32>& den) const {
    const Index offsets[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    Pixel n[4];
    Vec<f32> r[4];
    for (int i = 0; i < 4; ++i) {
      n[i] = neighbour(offsets[i][0], offsets[i][1]);
      r[i] = rangeWeight(n[i], centre);
    }
    if constexpr (isOneOf<T, u8>) {  // the table holds the spatial weight too
      Sums s = {centre, splat<f32>(1)};
      for (int i = 0; i < 4; ++i) add(s, n[i], r[i]);
      num = s.num;
      den = s.den;
    } else if constexpr (channels == 1) {
      const Vec<f32> s1 = splat<f32>(t_.spatial[0]);
      const Vec<f32> sumN = ((n[0][0] * r[0] + n[1][0] * r[1]) + n[2][0] * r[2]) + n[3][0] * r[3];
      const Vec<f32> sumD = ((r[0] + r[1]) + r[2]) + r[3];
      num[0] = s1 * sumN + centre[0];
      den = s1 * sumD + splat<f32>(1);
    } else {
      const Vec<f32> s1 = splat<f32>(t_.spatial[0]);
      Vec<f32> w[4];
      for (int i = 0; i < 4; ++i) w[i] = s1 * r[i];
      // above 0, left 1, right 2, below 3
      den = (((w[1] + w[2]) + w[0]) + w[3]) + splat<f32>(1);
      for (int c = 0; c < 3; ++c) {
        num[c] =
            ((n[3][c] * w[3] + n[0][c] * w[0]) + (n[2][c] * w[2] + n[1][c] * w[1])) + centre[c];
      }
    }
  }

  template <class Neighbour>
  void radius2(const Pixel& centre, const Neighbour& neighbour, Pixel& num, Vec<f32>& den) const {
    // Squared distances 1, 2 and 4; S4, S2, S1 in the tables.
    const Index group[3][4][2] = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}},
                                  {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                  {{0, -2}, {-2, 0}, {2, 0}, {0, 2}}};
    const f32 spatial[3] = {t_.spatial[2], t_.spatial[1], t_.spatial[0]};
    Pixel n[3][4];
    Vec<f32> r[3][4];
    for (int g = 0; g < 3; ++g) {
      for (int i = 0; i < 4; ++i) {
        n[g][i] = neighbour(group[g][i][0], group[g][i][1]);
        r[g][i] = rangeWeight(n[g][i], centre);
      }
    }
    if (isOneOf<T, u8> && kind_ == Kind::narrow) {
      Sums s = {centre, splat<f32>(1)};
      for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 4; ++i) add(s, n[g][i], r[g][i] * splat<f32>(spatial[g]));
      }
      num = s.num;
      den = s.den;
      return;
    }
    if constexpr (channels == 3 && isFloat<T>) {
      Vec<f32> w[3][4];
      for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 4; ++i) w[g][i] = r[g][i] * splat<f32>(spatial[g]);
      }
      Vec<f32> lanes[4];
      for (int i = 0; i < 4; ++i) lanes[i] = (w[2][i] + w[0][i]) + w[1][i];
      den = (((lanes[0] + lanes[1]) + lanes[2]) + lanes[3]) + splat<f32>(1);
      for (int c = 0; c < 3; ++c) {
        Vec<f32> groupSum[3];
        for (int g = 0; g < 3; ++g) {
          groupSum[g] = ((n[g][0][c] * w[g][0] + n[g][1][c] * w[g][1]) + n[g][2][c] * w[g][2]) +
                        n[g][3][c] * w[g][3];
        }
        num[c] = (groupSum[1] + (groupSum[0] + groupSum[2])) + centre[c];
      }
      return;
    }
    Sums groups[3];
    for (int g = 0; g < 3; ++g) {
      groups[g] = {Pixel{}, zeros<f32>()};
      for (int c = 0; c < channels; ++c) groups[g].num[c] = zeros<f32>();
      for (int i = 0; i < 4; ++i) add(groups[g], n[g][i], r[g][i]);
    }
    // Bytes add the farthest group first, floats the nearest.
    const int order[3] = {isOneOf<T, u8> ? 2 : 0, 1, isOneOf<T, u8> ? 0 : 2};
    num = centre;
    den = splat<f32>(1);
    for (int g : order) {
      const Vec<f32> s = splat<f32>(spatial[g]);
      for (int c = 0; c < channels; ++c) num[c] = num[c] + s * groups[g].num[c];
      den = den + s * groups[g].den;
    }
  }

  static Index halfWidth(Index radius, Index dy) {
    Index dx = radius;
    while (dx * dx + dy * dy > radius * radius) --dx;
    return dx;
  }

  template <class Neighbour>
  void disc(const Pixel& centre, const Neighbour& neighbour, Pixel& num, Vec<f32>& den) const {
    const Index r = t_.radius;
    if constexpr (channels == 3 && isFloat<T>) {
      // One spatial weight for each four points that the disc's symmetry makes alike.
      Vec<f32> lanes[4] = {zeros<f32>(), zeros<f32>(), zeros<f32>(), zeros<f32>()};
      for (int c = 0; c < 3; ++c) num[c] = zeros<f32>();
      const f32* spatial = t_.spatial;
      const auto addFour = [&](const Index(&points)[4][2], f32 weight) {
        Pixel n[4];
        Vec<f32> w[4];
        for (int i = 0; i < 4; ++i) {
          n[i] = neighbour(points[i][0], points[i][1]);
          w[i] = rangeWeight(n[i], centre) * splat<f32>(weight);
          lanes[i] += w[i];
        }
        for (int c = 0; c < 3; ++c) {
          num[c] += ((n[0][c] * w[0] + n[1][c] * w[1]) + n[2][c] * w[2]) + n[3][c] * w[3];
        }
      };
      for (Index i = r; i >= 1; --i) {
        const Index axis[4][2] = {{0, -i}, {-i, 0}, {i, 0}, {0, i}};
        addFour(axis, *spatial++);
      }
      for (Index dy = r - 1; dy >= 1; --dy) {
        for (Index dx = std::min(halfWidth(r, dy), r - 1); dx >= 1; --dx) {
          const Index quadrant[4][2] = {{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}};
          addFour(quadrant, *spatial++);
        }
      }
      for (int c = 0; c < 3; ++c) num[c] = num[c] + centre[c];
      den = (((lanes[0] + lanes[1]) + lanes[2]) + lanes[3]) + splat<f32>(1);
      return;
    }
    Sums s = {Pixel{}, zeros<f32>()};
    for (int c = 0; c < channels; ++c) s.num[c] = zeros<f32>();
    const f32* spatial = t_.spatial;
    for (Index dy = -r; dy <= r; ++dy) {
      const Index reach = halfWidth(r, dy < 0 ? -dy : dy);
      for (Index dx = -reach; dx <= reach; ++dx) {
        const Pixel n = neighbour(dx, dy);
        add(s, n, rangeWeight(n, centre) * splat<f32>(*spatial++));
      }
    }
    num = s.num;
    den = s.den;
  }

  void finish(const Pixel& centre, Pixel num, Vec<f32> den, bool maySumToZero, Index x, int count,
              T* out) const {
    const bool reciprocal = channels == 3 && (isFloat<T> || kind_ == Kind::narrow);
    const Vec<f32> inverse = splat<f32>(1) / den;
    Pixel result;
    for (int c = 0; c < channels; ++c) {
      result[c] = reciprocal ? num[c] * inverse : num[c] / den;
      // With every weight 0, the centre included, the pixel keeps its value.
      if (maySumToZero) result[c] = select(equal(den, zeros<f32>()), centre[c], result[c]);
    }
    alignas(16) f32 lanes[channels][4];
    for (int c = 0; c < channels; ++c) {
      Vec<f32> v = result[c];
      if constexpr (isOneOf<T, u8>) {
        // Finite sigmas keep the mean within the disc; weights that overflow, from negative
        // sigmas, can make it NaN, which becomes 0. The operand order of max sends NaN there.
        v = Vec<f32>(_mm_min_ps(_mm_max_ps(v, zeros<f32>()), splat<f32>(255.0f)));
        v = kind_ == Kind::wide
                ? Vec<f32>(_mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC))
                : toFloat(truncateToInt(v + splat<f32>(0.5f)));
      }
      zub::store(lanes[c], v);
    }
    for (int l = 0; l < count; ++l) {
      for (int c = 0; c < channels; ++c) storeElement(out + (x + l) * channels + c, T(lanes[c][l]));
    }
  }

  DiscTables t_;
  Kind kind_;
};

}  // namespace zub::bilateral
