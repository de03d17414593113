// Every pixel of an unshifted super-sampling resize, bit for bit, against its arithmetic written
// out plainly: the rows of a period summed in the order of the row tables, then each pixel's taps
// in the grouping of its layout, or a common ratio's fixed weights, times the scale, then converted
// in the rounding mode of the caller. The record's tables are taken as given; the footprint means
// of the other test pin them. Whole images are resized, so every period is whole.
#include <xmmintrin.h>

#include <bit>

#include "calls.hpp"
#include "core/fp_control.hpp"

namespace zub::test {
namespace {

using namespace super;

/// One unit in the last place below the floats nearest to 1/3 and 2/3.
const f32 third = std::bit_cast<f32>(0x3EAAAAAAu), twoThirds = std::bit_cast<f32>(0x3F2AAAAAu);
const f32 half = 0.5f;
constexpr f32 sevenths[] = {0, 1.0f / 7, 2.0f / 7, 3.0f / 7, 4.0f / 7, 5.0f / 7, 6.0f / 7};

struct Ratio {
  int src, dst;
  bool operator==(const Ratio&) const = default;
};

/// The ratios whose whole periods take fixed weights: three channels have none of the wider ones,
/// and only one channel has 8:1.
bool hasFixedWeights(Ratio r, int channels) {
  const std::vector<Ratio> common = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 8},
                                     {3, 1}, {5, 2}, {5, 3}, {7, 3}, {4, 1}};
  const std::vector<Ratio> wider = {{9, 4}, {10, 7}, {7, 2}, {8, 3}};
  if (std::ranges::find(common, r) != common.end()) return true;
  if (channels == 3) return false;
  if (std::ranges::find(wider, r) != wider.end()) return true;
  return channels == 1 && r == Ratio{8, 1};
}

/// Pixel j of a whole period of one channel, from the period's accumulated columns a(k).
template <class A>
f32 oneChannel(Ratio r, int j, A a) {
  const f32 h = half, t = third, u = twoThirds;
  const f32* k = sevenths;
  switch (r.src * 16 + r.dst) {
    case 2 * 16 + 1: return a(0) + a(1);
    case 3 * 16 + 1: return (a(0) + a(1)) + a(2);
    case 4 * 16 + 1: return (a(0) + a(1)) + (a(2) + a(3));
    case 8 * 16 + 1: return ((a(0) + a(4)) + (a(2) + a(6))) + ((a(1) + a(5)) + (a(3) + a(7)));
    case 3 * 16 + 2: return j == 0 ? a(0) + h * a(1) : h * a(1) + a(2);
    case 5 * 16 + 2: return j == 0 ? h * a(2) + (a(0) + a(1)) : h * a(2) + (a(3) + a(4));
    case 7 * 16 + 2:
      return j == 0 ? (h * a(3) + a(2)) + (a(0) + a(1)) : (h * a(3) + a(6)) + (a(4) + a(5));
    case 4 * 16 + 3: return std::array{a(0) + t * a(1), u * a(1) + u * a(2), t * a(2) + a(3)}[j];
    case 5 * 16 + 3:
      return std::array{a(0) + u * a(1), (t * a(1) + a(2)) + t * a(3), u * a(3) + a(4)}[j];
    case 7 * 16 + 3:
      return std::array{t * a(2) + (a(0) + a(1)), u * a(4) + (u * a(2) + a(3)),
                        a(6) + (t * a(4) + a(5))}[j];
    case 8 * 16 + 3:
      return std::array{u * a(2) + (a(0) + a(1)), (t * a(2) + t * a(5)) + (a(3) + a(4)),
                        u * a(5) + (a(6) + a(7))}[j];
    case 5 * 16 + 4:
      return std::array{a(0) + 0.25f * a(1), 0.75f * a(1) + 0.5f * a(2), 0.5f * a(2) + 0.75f * a(3),
                        0.25f * a(3) + a(4)}[j];
    case 9 * 16 + 4:
      return std::array{0.25f * a(2) + (a(0) + a(1)), 0.5f * a(4) + (0.75f * a(2) + a(3)),
                        0.75f * a(6) + (0.5f * a(4) + a(5)), a(8) + (0.25f * a(6) + a(7))}[j];
    case 6 * 16 + 5:
      return std::array{a(0) + 0.2f * a(1), 0.8f * a(1) + 0.4f * a(2), 0.6f * a(2) + 0.6f * a(3),
                        0.4f * a(3) + 0.8f * a(4), 0.2f * a(4) + a(5)}[j];
    case 10 * 16 + 7:
      return std::array{a(0) + k[3] * a(1),
                        k[4] * a(1) + k[6] * a(2),
                        (k[2] * a(4) + k[1] * a(2)) + a(3),
                        k[5] * a(4) + k[5] * a(5),
                        (k[1] * a(7) + k[2] * a(5)) + a(6),
                        k[6] * a(7) + k[4] * a(8),
                        k[3] * a(8) + a(9)}[j];
    case 9 * 16 + 8: return (f32(8 - j) / 8) * a(j) + (f32(j + 1) / 8) * a(j + 1);
  }
  ADD_FAILURE() << "no fixed weights for " << r.src << ":" << r.dst;
  return 0;
}

/// Three channels weigh as one, but group channel 0 of the second pixel of 5:2 apart.
template <class A>
f32 threeChannels(Ratio r, int j, int channel, A a) {
  if (r == Ratio{5, 2} && j == 1 && channel > 0) return (half * a(2) + a(3)) + a(4);
  return oneChannel(r, j, a);
}

/// Four channels form the complement of a weight as p - p * w.
template <class A>
f32 fourChannels(Ratio r, int j, A a) {
  const auto rest = [&](f32 w, int i) { return a(i) - w * a(i); };
  const f32 h = half, t = third, u = twoThirds;
  const f32* k = sevenths;
  switch (r.src * 16 + r.dst) {
    case 7 * 16 + 2:
      return j == 0 ? ((a(0) + a(1)) + a(2)) + h * a(3) : ((a(4) + a(5)) + a(6)) + h * a(3);
    case 5 * 16 + 2: return j == 0 ? (a(0) + a(1)) + h * a(2) : (a(3) + a(4)) + h * a(2);
    case 8 * 16 + 3:
      return std::array{(a(0) + a(1)) + u * a(2), rest(u, 5) + (rest(u, 2) + (a(3) + a(4))),
                        (a(6) + a(7)) + u * a(5)}[j];
    case 5 * 16 + 3:
      return std::array{rest(t, 1) + a(0), (t * a(1) + t * a(3)) + a(2), rest(t, 3) + a(4)}[j];
    case 7 * 16 + 3:
      return std::array{(a(0) + a(1)) + t * a(2), rest(t, 4) + (rest(t, 2) + a(3)),
                        (a(5) + a(6)) + t * a(4)}[j];
    case 9 * 16 + 4:
      return std::array{(a(0) + a(1)) + 0.25f * a(2), (rest(0.25f, 2) + a(3)) + 0.5f * a(4),
                        (rest(0.25f, 6) + a(5)) + 0.5f * a(4), 0.25f * a(6) + (a(7) + a(8))}[j];
    case 10 * 16 + 7:
      return std::array{a(0) + k[3] * a(1),
                        rest(k[3], 1) + k[6] * a(2),
                        (rest(k[6], 2) + a(3)) + k[2] * a(4),
                        rest(k[2], 4) + rest(k[2], 5),
                        rest(k[6], 7) + (k[2] * a(5) + a(6)),
                        rest(k[3], 8) + k[6] * a(7),
                        k[3] * a(8) + a(9)}[j];
    case 5 * 16 + 4:
      return std::array{a(0) + 0.25f * a(1), rest(0.25f, 1) + 0.5f * a(2),
                        rest(0.25f, 3) + 0.5f * a(2), 0.25f * a(3) + a(4)}[j];
    case 6 * 16 + 5:
      return std::array{a(0) + 0.2f * a(1), rest(0.2f, 1) + 0.4f * a(2),
                        rest(0.4f, 2) + rest(0.4f, 3), rest(0.2f, 4) + 0.4f * a(3),
                        0.2f * a(4) + a(5)}[j];
    case 9 * 16 + 8:
      // The complement belongs to the column that the pixel covers more of.
      if (j == 0) return a(0) + 0.125f * a(1);
      if (j == 7) return 0.125f * a(7) + a(8);
      if (j < 4) return rest(f32(j) / 8, j) + (f32(j + 1) / 8) * a(j + 1);
      return rest(f32(7 - j) / 8, j + 1) + (f32(8 - j) / 8) * a(j);
    default: return oneChannel(r, j, a);  // 2:1, 3:1, 4:1, 3:2 and 4:3 as one channel
  }
}

/// The sum of a pixel's taps p(0) to p(n - 1) through the tables. Four channels add them in order,
/// three in fours onto the sum and the rest from the last. One channel adds up to four taps in
/// small sets where rows are reduced too; otherwise floats add fours onto the sum and the rest from
/// the last, and integers keep four sums of every fourth tap and add the rest in order.
template <class T, class P>
f32 tapSum(int channels, bool rowsReduced, int n, P p) {
  f32 sum = 0;
  const int fours = n / 4 * 4;
  if (channels == 4) {
    for (int k = 0; k < n; ++k) sum = sum + p(k);
    return sum;
  }
  if (channels == 3) {
    for (int k = 0; k < fours; k += 4) sum = p(k + 3) + ((p(k + 1) + p(k + 2)) + (sum + p(k)));
    for (int k = n - 1; k >= fours; --k) sum = sum + p(k);
    return sum;
  }
  if (rowsReduced && n == 2) return p(0) + p(1);
  if (rowsReduced && n == 3) return (p(0) + p(1)) + p(2);
  if (rowsReduced && n == 4) return (p(0) + p(2)) + (p(1) + p(3));
  if (isFloat<T>) {
    for (int k = 0; k < fours; k += 4) sum = sum + ((p(k) + p(k + 2)) + (p(k + 1) + p(k + 3)));
    for (int k = n - 1; k >= fours; --k) sum = sum + p(k);
    return sum;
  }
  f32 s[4] = {0, 0, 0, 0};
  for (int k = 0; k < fours; ++k) s[k % 4] = s[k % 4] + p(k);
  sum = (s[0] + s[2]) + (s[1] + s[3]);
  for (int k = fours; k < n; ++k) sum = sum + p(k);
  return sum;
}

/// The scale of a pixel of both axes reduced. Some fixed ratios fold qx / px into one constant.
f32 scaleOf(Ratio x, Ratio y, bool fixed) {
  const f32 qy = f32(y.dst), py = f32(y.src), qx = f32(x.dst), px = f32(x.src);
  if (fixed) {
    if (x.dst == 1) return qy / (py * px);
    if (x.dst == 2) return (qy + qy) / (py * px);
    const std::pair<Ratio, f32> folded[] = {
        {{5, 3}, 0.6f}, {{7, 3}, 3.0f / 7}, {{9, 4}, 4.0f / 9}, {{10, 7}, 0.7f}, {{8, 3}, 0.375f}};
    for (const auto& [r, c] : folded)
      if (r == x) return (qy * c) / py;
  }
  return (qy * qx) / (py * px);
}

/// The processor's conversion in the rounding mode in force, then saturation.
template <class T>
T converted(f32 v) {
  if constexpr (isFloat<T>) {
    return v;
  } else {
    return T(std::clamp<s64>(_mm_cvtss_si32(_mm_set_ss(v)), lowestOf<T>, highestOf<T>));
  }
}

/// The quarter of a sum, ties to even, whatever the rounding mode.
s64 quarterToEven(s64 sum) {
  const s64 q = sum >> 2, r = sum & 3;
  return q + (r > 2 || (r == 2 && (q & 1)));
}

template <class T>
TestImage<T> expected(const TestImage<T>& src, const ZubResizeSpec& record, Size dstSize) {
  const int channels = src.channels();
  const ZubResizeAxis &columns = record.axisX, &rows = record.axisY;
  const Ratio x{columns.srcReduced, columns.dstReduced}, y{rows.srcReduced, rows.dstReduced};
  const bool widthReduced = x.src != x.dst, heightReduced = y.src != y.dst;
  const bool fixed = widthReduced && heightReduced && hasFixedWeights(x, channels);
  const f32 scale = !heightReduced  ? f32(x.dst) / f32(x.src)
                    : !widthReduced ? f32(y.dst) / f32(y.src)
                                    : scaleOf(x, y, fixed);
  // 16-bit halves in integers.
  const bool halving = !isOneOf<T, u8, f32> && x == Ratio{2, 1} && y == Ratio{2, 1};
  const Index elements = src.width() * channels;
  std::vector<f32> acc(elements);
  TestImage<T> dst({dstSize}, channels);
  for (Index row = 0; row < dst.height(); ++row) {
    // The source rows of the pixel's row, each weighted and added in the order of the table.
    std::ranges::fill(acc, 0.0f);
    const auto add = [&](Index from, f32 w) {
      for (Index i = 0; i < elements; ++i) {
        const f32 v = f32(src(i / channels, from, int(i % channels)));
        acc[i] = acc[i] + (w == 1.0f ? v : v * w);
      }
    };
    const int phase = int(row % y.dst);
    if (!heightReduced) add(row, 1.0f);
    for (int k = 0; heightReduced && k < rows.taps; ++k) {
      const f32 w = rows.coef32f[phase * rows.taps + k];
      if (w != 0) add(row / y.dst * y.src + rows.index[phase * rows.taps + k], w);
    }
    for (Index column = 0; column < dst.width(); ++column) {
      const int j = int(column % x.dst);
      const Index base = column / x.dst * x.src;
      for (int c = 0; c < channels; ++c) {
        const auto a = [&](int k) { return acc[(base + k) * channels + c]; };
        const auto p = [&](int k) {
          return columns.coef32f[j * columns.taps + k] * a(columns.index[j * columns.taps + k]);
        };
        f32 sum;
        if (!widthReduced)
          sum = a(0);
        else if (!fixed)
          sum = tapSum<T>(channels, heightReduced, columns.taps, p);
        else if (channels == 1)
          sum = oneChannel(x, j, a);
        else if (channels == 3)
          sum = threeChannels(x, j, c, a);
        else
          sum = fourChannels(x, j, a);
        T value = !widthReduced && !heightReduced ? src(column, row, c) : converted<T>(sum * scale);
        if (halving) {
          s64 block = 0;
          for (const Index i : {2 * row, 2 * row + 1})
            block += s64(src(2 * column, i, c)) + s64(src(2 * column + 1, i, c));
          value = T(quarterToEven(block));
        }
        dst.set(column, row, c, value);
      }
    }
  }
  return dst;
}

struct Case {
  Ratio x, y;
  int periodsX, periodsY;
};

// The fixed ratios over several vector groups and a remainder, each with rows that weigh in
// fractions; then ratios through the tables, with few taps and with many; and one axis alone.
const Case cases[] = {
    {{2, 1}, {2, 1}, 11, 3}, {{2, 1}, {7, 3}, 11, 2}, {{3, 1}, {5, 2}, 11, 2},
    {{4, 1}, {9, 4}, 11, 2}, {{8, 1}, {3, 2}, 11, 3}, {{3, 2}, {7, 3}, 7, 2},
    {{5, 2}, {4, 3}, 7, 2},  {{7, 2}, {5, 2}, 7, 3},  {{4, 3}, {5, 2}, 5, 2},
    {{5, 3}, {7, 3}, 5, 2},  {{7, 3}, {6, 5}, 5, 1},  {{8, 3}, {5, 3}, 5, 2},
    {{5, 4}, {7, 3}, 5, 2},  {{9, 4}, {5, 2}, 3, 3},  {{6, 5}, {9, 4}, 3, 2},
    {{10, 7}, {7, 3}, 3, 2}, {{9, 8}, {5, 2}, 3, 3},  {{7, 4}, {5, 3}, 5, 2},
    {{13, 2}, {7, 3}, 4, 2}, {{11, 3}, {1, 1}, 5, 7}, {{1, 1}, {7, 3}, 19, 2},
};

template <class T>
void expectExact(const Operation& operation) {
  for (const Case& c : cases) {
    const Size src{c.x.src * c.periodsX, c.y.src * c.periodsY},
        dst{c.x.dst * c.periodsX, c.y.dst * c.periodsY};
    SCOPED_TRACE(testing::Message() << operation.name << " " << src.width << "x" << src.height
                                    << " to " << dst.width << "x" << dst.height);
    const Record record(src, dst, operation.large);
    const ZubResizeSpec& header = record.header();
    ASSERT_EQ((std::array{header.axisX.srcReduced, header.axisX.dstReduced, header.axisY.srcReduced,
                          header.axisY.dstReduced}),
              (std::array{c.x.src, c.x.dst, c.y.src, c.y.dst}));
    const TestImage<T> scene({src}, operation.channels);
    const Resizing<T> run{operation, record, scene};
    for (const u32 mode :
         {mxcsr::roundNearest, mxcsr::roundDown, mxcsr::roundUp, mxcsr::roundTowardZero}) {
      TestImage<T> out({dst, {randomInt(0, 1) == 1, false, randomInt(0, 1) == 1}},
                       operation.channels);
      ASSERT_EQ(withRounding(mode, [&] { return run.into(out, {0, 0}, dst); }), zubOk);
      const TestImage<T> want = withRounding(mode, [&] { return expected(scene, header, dst); });
      ASSERT_TRUE(matches(out, want)) << "rounding " << std::hex << mode;
    }
  }
}

TEST(ResizeSuper, formsEveryPixelInTheOrderOfItsLayout) {
  for (const Operation& operation : operations) {
    switch (operation.type) {
      case zubType8u: expectExact<u8>(operation); break;
      case zubType16u: expectExact<u16>(operation); break;
      case zubType16s: expectExact<s16>(operation); break;
      default: expectExact<f32>(operation); break;
    }
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace zub::test
