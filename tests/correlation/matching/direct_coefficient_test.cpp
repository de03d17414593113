// The small valid zero-mean coefficient is summed directly, in single precision for 32f and in
// exact integers for 8u, and normalised with float formulas; this reference follows those sums
// step by step and expects the same bits.
#include <cmath>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/matching.h"

namespace zub::test {
namespace {

constexpr ZubAlgType coefficient = zubAlgShapeValid | zubAlgNormCoefficient;

/// Every output of one row of the reference, given the float or exact sums of its windows.
template <class T>
struct Reference {
  const TestImage<T>& src;
  const TestImage<T>& tpl;
  using Sum = std::conditional_t<isFloat<T>, f32, s32>;

  Sum at(Index x, Index y) const { return Sum(src(x, y)); }

  /// Template mean and centred norm: float partial sums by column mod 4, tails into the first.
  std::pair<f32, f32> templateStatistics() const {
    f64 s = 0, q = 0;
    if constexpr (isFloat<T>) {
      f32 v[4] = {}, w[4] = {};
      for (Index j = 0; j < tpl.height(); ++j)
        for (Index i = 0; i < tpl.width(); ++i) {
          const int l = i < tpl.width() / 4 * 4 ? int(i % 4) : 0;
          v[l] = v[l] + tpl(i, j);
          w[l] = w[l] + tpl(i, j) * tpl(i, j);
        }
      s = (v[0] + v[2]) + (v[1] + v[3]);
      q = (w[0] + w[2]) + (w[1] + w[3]);
    } else {
      for (Index j = 0; j < tpl.height(); ++j)
        for (Index i = 0; i < tpl.width(); ++i) s += tpl(i, j), q += f64(tpl(i, j)) * tpl(i, j);
    }
    const f64 n = f64(tpl.width() * tpl.height());
    f32 norm = f32(std::sqrt(std::max(0.0, q - s * s * (1.0 / n))));
    if (norm * norm < 0x1p-23f) norm = f32(std::sqrt(0x1p-23));
    return {f32(s * (1.0 / n)), norm};
  }
};

template <class T>
void expectSameBits(Size srcSize, Size tplSize) {
  SCOPED_TRACE(testing::Message() << srcSize.width << "x" << srcSize.height << " template "
                                  << tplSize.width << "x" << tplSize.height);
  const Shape shape{Roi(srcSize), {.padded = true}};
  TestImage<T> src(shape), tpl(shape.resized(tplSize));
  const auto value = [](Index, Index, int) {
    if constexpr (isFloat<T>) return T(randomReal(0, 1) * std::ldexp(1.0, int(randomInt(-3, 6))));
    return T(randomInt(0, 255));
  };
  src.generate(value);
  tpl.generate(value);
  const Index tw = tplSize.width, th = tplSize.height, width = srcSize.width - tw + 1;
  const Size out{width, srcSize.height - th + 1};
  TestImage<f32> dst(shape.resized(out));
  int size = 0;
  ASSERT_EQ(zubiCrossCorrNormGetBufferSize(src.size(), tpl.size(), coefficient, &size), zubOk);
  std::vector<u8> buffer(size);
  const auto run = [&] {
    if constexpr (isFloat<T>)
      return zubiCrossCorrNorm_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(),
                                       tpl.size(), dst.data(), dst.step(), coefficient,
                                       buffer.data());
    else
      return zubiCrossCorrNorm_8u32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(),
                                         tpl.size(), dst.data(), dst.step(), coefficient,
                                         buffer.data());
  };
  ASSERT_EQ(run(), zubOk);

  using Sum = typename Reference<T>::Sum;
  const Reference<T> ref{src, tpl};
  const auto [mean, norm] = ref.templateStatistics();
  const f32 invN = 1.0f / f32(tw * th);
  // Window sums of row 0: columns 0 to 3 directly, the rest by column differences when the row
  // has 8 outputs or more; then slid down by rows.
  std::vector<Sum> s(width), q(width);
  for (Index x = 0; x < width; ++x) {
    if (width >= 8 && x >= 4) {
      Sum d = 0, dq = 0;
      for (Index r = 0; r < th; ++r) {
        const Sum l = ref.at(x - 1, r), e = ref.at(x - 1 + tw, r);
        d = (d - l) + e;
        dq = (dq - l * l) + e * e;
      }
      s[x] = s[x - 1] + d;
      q[x] = q[x - 1] + dq;
      continue;
    }
    for (Index r = 0; r < th; ++r)
      for (Index i = 0; i < tw; ++i)
        s[x] = s[x] + ref.at(x + i, r), q[x] = q[x] + ref.at(x + i, r) * ref.at(x + i, r);
  }
  for (Index y = 0; y < out.height; ++y) {
    if (y > 0)
      for (Index k = 0; k < tw; ++k)
        for (Index x = 0; x < width; ++x) {
          const Sum l = ref.at(x + k, y - 1), e = ref.at(x + k, y - 1 + th);
          s[x] = s[x] + (e - l);
          q[x] = q[x] + (e * e - l * l);
        }
    for (Index x = 0; x < width; ++x) {
      Sum p = 0;
      for (Index r = 0; r < th; ++r)
        for (Index k = 0; k < tw; k += 4) {
          const auto t = [&](Index i) { return ref.at(x + k + i, y + r) * Sum(tpl(k + i, r)); };
          const Index g = std::min<Index>(4, tw - k);
          p = g == 4   ? (t(1) + t(2)) + (t(3) + (t(0) + p))
              : g == 3 ? (t(1) + t(2)) + (t(0) + p)
              : g == 2 ? t(1) + (t(0) + p)
                       : t(0) + p;
        }
      const f32 fs = f32(s[x]), num = (-mean) * fs + f32(p), var = (-(fs * fs)) * invN + f32(q[x]);
      const f32 expected = 0x1p-23f * norm > var ? 0.0f : num / (f32(std::sqrt(f64(var))) * norm);
      EXPECT_EQ(dst(x, y), expected) << x << " " << y;
    }
  }
}

TEST(CrossCorrNorm, DirectCoefficientSums) {
  for (const Size src : {Size{30, 12}, Size{12, 9}, Size{9, 7}, Size{40, 6}})
    for (const Size tpl : {Size{5, 3}, Size{3, 3}, Size{7, 2}, Size{1, 4}}) {
      expectSameBits<f32>(src, tpl);
      expectSameBits<u8>(src, tpl);
    }
}

TEST(CrossCorrNorm, DirectBytesRoundHalvesUp) {
  // Source 0, 1, 0, 1, ... under the template (0, 1): the coefficient is 1 (a float just above)
  // or -1. A scale factor of -7 makes it 128 and -8 saturates; 1 halves it and the half rounds
  // up; factors beyond the float range give what exact scaling gives.
  const u8 row[6] = {0, 1, 0, 1, 0, 1};
  const u8 taps[2] = {0, 1};
  for (const auto& [scaleFactor, value] :
       {std::pair{-7, 128}, std::pair{-8, 255}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 0},
        std::pair{200, 0}, std::pair{-200, 255}}) {
    u8 out[5] = {9, 9, 9, 9, 9};
    u8 buffer[4096];
    ASSERT_EQ(zubiCrossCorrNorm_8u_C1RSfs(row, 6, {6, 1}, taps, 2, {2, 1}, out, 5, scaleFactor,
                                          coefficient, buffer),
              zubOk);
    EXPECT_EQ(out[0], value) << scaleFactor;
    EXPECT_EQ(out[1], 0) << scaleFactor;
  }
}

}  // namespace
}  // namespace zub::test
