// Uniform and Gaussian noise, added in place.
#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "synthetic/generator.hpp"
#include "vector/scalar.hpp"
#include "zubip/synthetic.h"

namespace zub::synthetic {
namespace {

/// Noise is made in blocks of this many elements, which is a whole number of three-colour pixels.
constexpr Index blockLength = 384;
/// Room for the lanes of a last vector. Arrays with it start as zeros, so those lanes hold numbers.
constexpr Index blockRoom = blockLength + lanesOf<s32>;

/// The type in which noise is added to an element.
template <class T>
using Addend = std::conditional_t<isFloat<T>, f32, s32>;

/// Rounds in the caller's mode.
template <class A>
ZUB_INLINE Vec<A> toAddends(Vec<f64> low, Vec<f64> high) {
  if constexpr (isFloat<A>)
    return toFloat(low, high);
  else
    return roundToInt(low, high);
}

template <class A>
class Uniform {
 public:
  Uniform(A low, A high) : scale_(f64(high - low) * perDraw), centre_(f64(high + low) * 0.5) {}

  /// Fills whole vectors.
  void fill(ownNoiseState& generator, A* noise, Index count) {
    const Vec<f64> scale = splat<f64>(scale_), centre = splat<f64>(centre_);
    generator.ownNoiseNext(count, [&](Index at, Vec<s32> draws, auto) {
      const auto wide = toDouble(draws);
      store(noise + at, toAddends<A>(wide[0] * scale + centre, wide[1] * scale + centre));
    });
  }

 private:
  static constexpr f64 perDraw = 2.3283064365387e-10;  // a little more than 2^-32

  f64 scale_, centre_;
};

/// The polar method: each point that falls inside the unit circle gives two deviates.
template <class A>
class Gaussian {
 public:
  Gaussian(A mean, A stdDev) : mean_(mean), stdDev_(stdDev) {}

  void fill(ownNoiseState& generator, A* noise, Index count) {
    if (std::exchange(isPending_, false)) {
      *noise++ = pending_;
      --count;
    }
    const Index points = (count + 1) / 2;
    findPoints(generator, points);
    for (Index i = 0; i < points; ++i) logarithms_[i] = ownLn_64f(squares_[i]);
    for (Index i = 0; i < points; i += 2) store(noise + 2 * i, deviates(i));
    isPending_ = count % 2 == 1;
    if (isPending_) pending_ = noise[count];
  }

 private:
  static constexpr f64 perDraw = 4.656612873077e-10;  // a little less than 2^-31
  static constexpr Index mostPoints = blockRoom / 2;

  /// Each round draws only as many candidates as points are missing, since the caller gets back the
  /// state right after the last one that is used.
  void findPoints(ownNoiseState& generator, Index wanted) {
    for (Index found = 0; found < wanted;) {
      const Index candidates = wanted - found;
      generator.ownNoiseNext(draws_, 2 * candidates);
      for (Index i = 0; i < candidates; ++i) {
        const Vec<f64> point = toDouble(loadFirst<2>(draws_ + 2 * i))[0] * splat<f64>(perDraw);
        const f64 square = sumOfLanes(point * point);
        points_[found] = point;
        squares_[found] = square;
        found += (square < 1) & (square > 0);
      }
    }
    // A harmless partner for the last of an odd number.
    squares_[wanted] = 1;
    logarithms_[wanted] = 0;
  }

  /// The four deviates of points `first` and `first + 1`.
  Vec<A> deviates(Index first) const {
    const Vec<f64> factors =
        sqrt(load(logarithms_ + first) * splat<f64>(-2) / load(squares_ + first));
    const auto scaled = [&](Vec<f64> point, Vec<f64> factor) {
      return point * splat<f64>(stdDev_) * factor + splat<f64>(mean_);
    };
    return toAddends<A>(scaled(points_[first], zipLow(factors, factors)),
                        scaled(points_[first + 1], zipHigh(factors, factors)));
  }

  f64 mean_, stdDev_;
  bool isPending_ = false;
  A pending_ = 0;
  s32 draws_[blockRoom] = {};
  Vec<f64> points_[mostPoints] = {};
  f64 squares_[mostPoints], logarithms_[mostPoints];
};

struct AddNoise {
  Vec<f32> operator()(Vec<f32> elements, Vec<f32> noise) const { return elements + noise; }

  template <class T, int vectors>
  Vec<T> operator()(Vec<T> elements, Vecs<s32, vectors> noise) const {
    const auto wide = widen<s32>(elements);
    unrolled<vectors>([&](int i) { noise[i] += wide[i]; });
    return narrowSaturated<T>(noise);
  }
};

/// Adds noise to the first three of every four elements, and does not touch the fourth.
template <class T>
void addToColours(T* pixels, const Addend<T>* noise, Index count) {
  constexpr int colours = AC4::colours;
  T packed[blockLength];
  for (Index x = 0; x < count / colours; ++x)
    copyElements(pixels + x * AC4::channels, packed + x * colours, colours);
  mapRow(count, packed, AddNoise{}, packed, noise);
  for (Index x = 0; x < count / colours; ++x)
    copyElements(packed + x * colours, pixels + x * AC4::channels, colours);
}

/// `Layout` is AC4, or C1 for rows whose elements all get noise.
template <class Layout, class T, class Distribution>
void addNoise(Image<T> image, Size roi, Distribution&& distribution, u32* seed) {
  ownNoiseState generator(*seed);
  Addend<T> noise[blockRoom];
  const auto addToRow = [&](Index width, T* row) {
    constexpr Index blockPixels = blockLength / Layout::colours;
    for (Index x = 0; x < width; x += blockPixels) {
      const Index count = std::min(blockPixels, width - x) * Layout::colours;
      distribution.fill(generator, noise, count);
      if constexpr (Layout::keepsAlpha)
        addToColours(row + x * Layout::channels, noise, count);
      else
        mapRow(count, row + x, AddNoise{}, row + x, noise);
    }
  };
  forEachRow(roi, addToRow, Pixels{image, Layout::channels});
  *seed = generator.newestTerm();
}

template <template <class> class Distribution, class T, class Layout>
ZubResult addRand(Image<T> image, Size roi, T first, T second, u32* seed) {
  if constexpr (isOneOf<Layout, C3, C4>) {
    if (roi.width < 1) return zubErrSize;
    return addRand<Distribution, T, C1>(image, {roi.width * Layout::channels, roi.height}, first,
                                        second, seed);
  } else {
    if (anyNull(image, seed)) return zubErrNullPtr;
    if (isBadSize(roi)) return zubErrSize;
    if (anyStepBelow(1, image)) return zubErrStep;
    addNoise<Layout>(image, roi, Distribution<Addend<T>>(first, second), seed);
    return zubOk;
  }
}

}  // namespace
}  // namespace zub::synthetic

using namespace zub;
using namespace zub::synthetic;

#define ZUB_NOISE(name, Distribution, T, Layout)                                                   \
  extern "C" ZubResult name(T* pSrcDst, int srcDstStep, ZubRoiSize roiSize, T first, T second,     \
                            u32* pSeed) {                                                          \
    return addRand<Distribution, T, Layout>({pSrcDst, srcDstStep}, roiSize, first, second, pSeed); \
  }

ZUB_NOISE(zubiAddRandUniform_8u_C1IR, Uniform, u8, C1)
ZUB_NOISE(zubiAddRandUniform_8u_C3IR, Uniform, u8, C3)
ZUB_NOISE(zubiAddRandUniform_8u_C4IR, Uniform, u8, C4)
ZUB_NOISE(zubiAddRandUniform_8u_AC4IR, Uniform, u8, AC4)
ZUB_NOISE(zubiAddRandUniform_16u_C1IR, Uniform, u16, C1)
ZUB_NOISE(zubiAddRandUniform_16u_C3IR, Uniform, u16, C3)
ZUB_NOISE(zubiAddRandUniform_16u_C4IR, Uniform, u16, C4)
ZUB_NOISE(zubiAddRandUniform_16u_AC4IR, Uniform, u16, AC4)
ZUB_NOISE(zubiAddRandUniform_16s_C1IR, Uniform, s16, C1)
ZUB_NOISE(zubiAddRandUniform_16s_C3IR, Uniform, s16, C3)
ZUB_NOISE(zubiAddRandUniform_16s_C4IR, Uniform, s16, C4)
ZUB_NOISE(zubiAddRandUniform_16s_AC4IR, Uniform, s16, AC4)
ZUB_NOISE(zubiAddRandUniform_32f_C1IR, Uniform, f32, C1)
ZUB_NOISE(zubiAddRandUniform_32f_C3IR, Uniform, f32, C3)
ZUB_NOISE(zubiAddRandUniform_32f_C4IR, Uniform, f32, C4)
ZUB_NOISE(zubiAddRandUniform_32f_AC4IR, Uniform, f32, AC4)

ZUB_NOISE(zubiAddRandGauss_8u_C1IR, Gaussian, u8, C1)
ZUB_NOISE(zubiAddRandGauss_8u_C3IR, Gaussian, u8, C3)
ZUB_NOISE(zubiAddRandGauss_8u_C4IR, Gaussian, u8, C4)
ZUB_NOISE(zubiAddRandGauss_8u_AC4IR, Gaussian, u8, AC4)
ZUB_NOISE(zubiAddRandGauss_16u_C1IR, Gaussian, u16, C1)
ZUB_NOISE(zubiAddRandGauss_16u_C3IR, Gaussian, u16, C3)
ZUB_NOISE(zubiAddRandGauss_16u_C4IR, Gaussian, u16, C4)
ZUB_NOISE(zubiAddRandGauss_16u_AC4IR, Gaussian, u16, AC4)
ZUB_NOISE(zubiAddRandGauss_16s_C1IR, Gaussian, s16, C1)
ZUB_NOISE(zubiAddRandGauss_16s_C3IR, Gaussian, s16, C3)
ZUB_NOISE(zubiAddRandGauss_16s_C4IR, Gaussian, s16, C4)
ZUB_NOISE(zubiAddRandGauss_16s_AC4IR, Gaussian, s16, AC4)
ZUB_NOISE(zubiAddRandGauss_32f_C1IR, Gaussian, f32, C1)
ZUB_NOISE(zubiAddRandGauss_32f_C3IR, Gaussian, f32, C3)
ZUB_NOISE(zubiAddRandGauss_32f_C4IR, Gaussian, f32, C4)
ZUB_NOISE(zubiAddRandGauss_32f_AC4IR, Gaussian, f32, AC4)
