#include "resize/weights.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zub::resize {
namespace {

void keep(f32 weight, f32* slot) { *slot = weight; }
void keep(f32 weight, s16* slot) { *slot = truncatedWeight(weight * q14One); }

/// A kernel at the taps around one fraction. Each distance is the float sum of the last one and 1.
template <int taps, class Kernel>
std::array<f32, taps> samplesAround(f32 fraction, const Kernel& kernel) {
  std::array<f32, taps> samples;
  f32 distance = (1 - taps / 2) - fraction;
  for (f32& sample : samples) {
    sample = kernel(distance);
    distance += 1;
  }
  return samples;
}

/// Two polynomials in the magnitude of the distance, with the lowest coefficient first.
struct CubicKernel {
  f64 near[4], far[4];
  bool cubesFirst = true;  ///< The cubic term is c * (a * a^2), and otherwise (c * a) * a^2.

  f32 operator()(f32 distance) const {
    const f64 a = std::abs(distance), square = a * a;
    if (std::isnan(a)) return 1;
    if (a >= 2) return 0;
    const f64* const c = a < 1 ? near : far;
    const f64 cubic = cubesFirst ? c[3] * (a * square) : (c[3] * a) * square;
    const f64 upper = cubic + c[2] * square;
    return f32((a < 1 ? upper : upper + c[1] * a) + c[0]);
  }
};

constexpr CubicKernel catmullRom = {{1, 0, -2.5, 1.5}, {2, -4, 2.5, -0.5}};
constexpr CubicKernel bSpline = {{2.0 / 3, 0, -1, 0.5}, {4.0 / 3, -2, 1, -1.0 / 6}};
constexpr CubicKernel b05c03 = {{5.0 / 6, 0, -1.7, 0.95}, {28.0 / 15, -3.4, 2, -23.0 / 60}};

CubicKernel generalCubic(f64 b, f64 c) {
  return {.near = {1 - 1.0 / 3 * b, 0, (2 * b - 3) + c, (2 - b * 1.5) - c},
          .far = {4 * c + 4.0 / 3 * b, -(8 * c + 2 * b), 5 * c + b, -1.0 / 6 * b - c},
          .cubesFirst = false};
}

CubicKernel accurateCubic(f32 b, f32 c) {
  if (b == 0 && c == 0.5f) return catmullRom;
  if (b == 1 && c == 0) return bSpline;
  if (b == 0.5f && c == 0.3f) return b05c03;
  return generalCubic(b, c);
}

template <class Weight>
void fillCubic(const f32* fractions, Index count, const CubicKernel& kernel, Weight* weights) {
  for (Index i = 0; i < count; ++i) {
    for (f32 sample : samplesAround<4>(loadElement(fractions + i), kernel)) keep(sample, weights++);
  }
}

/// sin(pi * x) / (pi * x) for x = numerator / denominator > 0, and exactly 0 where x is whole.
constexpr f64 sinc(int numerator, int denominator) {
  const f64 angle = std::numbers::pi * (numerator % denominator) / denominator;
  f64 sine = 0, term = numerator / denominator % 2 ? -angle : angle;
  for (int power = 1; power < 40; power += 2) {
    sine += term;
    term *= -angle * angle / ((power + 1) * (power + 2));
  }
  return sine / (std::numbers::pi * numerator / denominator);
}

template <int lobes>
struct LanczosKernel {
  static constexpr int samplesPerPixel = lobes == 3 ? 100 : 200;

  /// With one more zero, since a distance just below the last lobe's end may round up to it.
  static constexpr auto table = [] {
    std::array<f32, lobes* samplesPerPixel + 2> samples = {1};
    for (int i = 1; i < lobes * samplesPerPixel; ++i) {
      samples[i] = f32(sinc(i, samplesPerPixel) * sinc(i, lobes * samplesPerPixel));
    }
    return samples;
  }();

  f32 operator()(f32 distance) const {
    if (!(std::abs(distance) < lobes)) return 0;
    const f32 position = samplesPerPixel * std::abs(distance);
    const int i = int(position);
    return (position - f32(i)) * (table[i + 1] - table[i]) + table[i];
  }
};

template <int lobes, class Weight>
void fillLanczos(const f32* fractions, Index count, Weight* weights) {
  for (Index i = 0; i < count; ++i) {
    const auto samples =
        samplesAround<2 * lobes>(loadElement(fractions + i), LanczosKernel<lobes>{});
    f32 sum = 0;
    for (f32 sample : samples) sum += sample;
    for (f32 sample : samples) keep(sample / sum, weights++);
  }
}

}  // namespace

s16 truncatedWeight(f64 scaled) {
  constexpr f64 nudge = 1e-7;  // lifts a product that falls just short of a whole number
  if (std::isnan(scaled)) return 0;
  return s16(std::clamp<f64>(scaled + nudge, lowestOf<s16>, highestOf<s16>));
}

void owniResizeCubicCoef(const f32* fractions, Index count, f32 b, f32 c, f32* weights) {
  fillCubic(fractions, count, accurateCubic(b, c), weights);
}

void owniResizeCubicCoef(const f32* fractions, Index count, f32 b, f32 c, s16* weights) {
  fillCubic(fractions, count, generalCubic(b, c), weights);
}

void owniResizeLanczosCoef(const f32* fractions, Index count, int lobes, f32* weights) {
  (lobes == 3 ? fillLanczos<3, f32> : fillLanczos<2, f32>)(fractions, count, weights);
}

void owniResizeLanczosCoef(const f32* fractions, Index count, int lobes, s16* weights) {
  (lobes == 3 ? fillLanczos<3, s16> : fillLanczos<2, s16>)(fractions, count, weights);
}

const f32* lanczosTable(int lobes) {
  return lobes == 3 ? LanczosKernel<3>::table.data() : LanczosKernel<2>::table.data();
}

}  // namespace zub::resize
