#include <cmath>
#include <numbers>
#include <vector>

#include "core/fp_control.hpp"
#include "resize/yuv/ycbcr422.hpp"
#include "support/test_image.hpp"
#include "zubip/resize_yuv.h"

namespace zub::test {
namespace {

// The plain definition, pass by pass as the methods describe them. Every tap is limited into the
// image (a base below 0 counts as -1, one at or past the last sample as the last one, each with
// the weights of its own fraction), and chroma is an image of whole pairs. Pixel x of a row holds
// luma in channel 0 and in channel 1 the Cb of its pair for an even x, the Cr for an odd one.

struct Case {
  int srcW, srcH;
  ZubRoiRect roi;
  int dstW, dstH;
};

double lagrange(double d) {
  if (d < 1) return (1 - d * d) + (d * d * d - d) * 0.5;
  if (d < 2) return (d * d + 1) + (d * d * (-1.0 / 6) + (-11.0 / 6)) * d;
  return 0;
}

double catmullRom(double d) {
  if (d < 1) return (1.5 * d - 2.5) * (d * d) + 1;
  if (d < 2) return ((-0.5 * d + 2.5) * d - 4) * d + 2;
  return 0;
}

/// The three-lobe kernel sampled every 1/100, with two zeros at its end.
const std::vector<float>& lanczosTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(302, 0.0f);
    t[0] = 1;
    for (int i = 1; i < 300; ++i) {
      const double a = std::numbers::pi * i / 100;
      t[i] = i % 100 == 0 ? 0.0f : float(3 * std::sin(a) * std::sin(a / 3) / (a * a));
    }
    return t;
  }();
  return table;
}

/// The weights of every fraction of one table, `taps` of them a fraction.
std::vector<float> weightsOf(const std::vector<float>& fractions, ZubInterpolation method) {
  std::vector<float> w;
  if (method == zubInterpLinear) return fractions;
  if (method != zubInterpLanczos) {
    for (const float t : fractions) {
      for (int k = 0; k < 4; ++k) {
        const double d = std::fabs(t + float(1 - k));
        w.push_back(float(method == zubInterpCubic ? lagrange(d) : catmullRom(d)));
      }
    }
    return w;
  }
  // Lanczos: interpolated in the table, divided by their sum, which adds the six in an order that
  // depends on the fraction's place: first or second of two, or a last one alone.
  const std::vector<float>& table = lanczosTable();
  const int orders[3][6] = {{1, 2, 3, 0, 5, 4}, {0, 1, 3, 4, 5, 2}, {0, 1, 3, 2, 4, 5}};
  const size_t n = fractions.size();
  for (size_t m = 0; m < n; ++m) {
    const float u = -fractions[m] - 2.0f;
    float q[6];
    for (int k = 0; k < 6; ++k) {
      const float d = std::min(std::fabs(u + float(k)), 3.0f);
      const float s = 100.0f * d;
      const int i = int(s);
      q[k] = (s - float(i)) * (table[i + 1] - table[i]) + table[i];
    }
    const int* const order = orders[m + 1 == n && n % 2 == 1 ? 2 : m % 2];
    float sum = 0;
    for (int k = 0; k < 6; ++k) sum += q[order[k]];
    for (int k = 0; k < 6; ++k) w.push_back(q[k] / sum);
  }
  return w;
}

u8 edgeByte(float v) { return u8(std::clamp(std::trunc(double(v) + 0.5000001), 0.0, 255.0)); }

u8 middleByte(float v) { return u8(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); }

/// One axis of positions: floors, fractions and weights.
struct Axis {
  std::vector<double> position;
  std::vector<float> weights;
  int taps, stride;  ///< linear keeps one weight a position, its fraction
};

Axis axisOf(std::vector<double> positions, ZubInterpolation method) {
  std::vector<float> fractions;
  for (const double p : positions) fractions.push_back(float(p - std::floor(p)));
  const int taps = method == zubInterpLinear ? 2 : method == zubInterpLanczos ? 6 : 4;
  return {std::move(positions), weightsOf(fractions, method), taps,
          method == zubInterpLinear ? 1 : taps};
}

struct Tap {
  int index;
  float weight;
};

/// The taps of position i, each limited into [0, last]; with `fold` the weights of taps that land
/// on one sample are added first, left to right.
std::vector<Tap> tapsOf(const Axis& axis, int i, int last, bool fold) {
  const int taps = axis.taps, before = taps / 2 - 1;
  const int base = int(std::clamp(std::floor(axis.position[i]), -1.0, double(last)));
  std::vector<Tap> set;
  for (int k = 0; k < taps; ++k) {
    const Tap tap{std::clamp(base - before + k, 0, last),
                  axis.weights[axis.stride * i + std::min(k, axis.stride - 1)]};
    if (fold && !set.empty() && set.back().index == tap.index)
      set.back().weight = set.back().weight + tap.weight;
    else
      set.push_back(tap);
  }
  return set;
}

struct Frame {
  const TestImage<u8>& src;
  TestImage<u8>& dst;
  int srcW, srcH, pairs, columns, rows;

  float luma(int row, int column) const { return src(column, row, 0); }
  float chroma(int row, int pair, int component) const { return src(2 * pair + component, row, 1); }
  void setLuma(int row, int column, u8 v) { dst.set(column, row, 0, v); }
  void setChroma(int row, int pair, int component, u8 v) {
    dst.set(2 * pair + component, row, 1, v);
  }
};

/// The sum of the products, left to right, of the row taps and the column taps.
template <class Sample>
float directSum(const std::vector<Tap>& rows, const std::vector<Tap>& columns, Sample sample) {
  float acc = 0;
  for (const Tap& r : rows) {
    float h = 0;
    for (const Tap& c : columns) h += c.weight * sample(r.index, c.index);
    acc += r.weight * h;
  }
  return acc;
}

/// The separable sums of the middle, in their own order of additions.
float horizontalSum(const float* w, const float* s, int taps) {
  if (taps == 4) return (w[0] * s[0] + w[1] * s[1]) + (w[2] * s[2] + w[3] * s[3]);
  return ((w[0] * s[0] + w[1] * s[1]) + w[4] * s[4]) + ((w[2] * s[2] + w[3] * s[3]) + w[5] * s[5]);
}

float verticalSum(const float* w, const float* s, int taps) {
  if (taps == 4) return (w[0] * s[0] + w[1] * s[1]) + (w[2] * s[2] + w[3] * s[3]);
  return ((((w[0] * s[0] + w[1] * s[1]) + w[2] * s[2]) + w[3] * s[3]) + w[4] * s[4]) + w[5] * s[5];
}

template <class Sample>
float separableSum(const Axis& rowAxis, int r, const Axis& columnAxis, int i, int lastRow, int last,
                   Sample sample) {
  const int taps = rowAxis.taps;
  const std::vector<Tap> rows = tapsOf(rowAxis, r, lastRow, false);
  const std::vector<Tap> columns = tapsOf(columnAxis, i, last, false);
  float h[6], s[6];
  for (int t = 0; t < taps; ++t) {
    for (int k = 0; k < taps; ++k) s[k] = sample(rows[t].index, columns[k].index);
    h[t] = horizontalSum(&columnAxis.weights[taps * i], s, taps);
  }
  return verticalSum(&rowAxis.weights[taps * r], h, taps);
}

/// Cubic (four taps) and Lanczos (six): the top rows fold their row taps, the bands of the
/// middle rows their column taps, the bottom rows neither; the middle rounds to even.
void cubicOrLanczos(Frame& f, const Axis& rowAxis, const Axis& lumaAxis, const Axis& chromaAxis,
                    const std::vector<double>& px, const std::vector<double>& pc,
                    const std::vector<double>& sy) {
  const int reach = rowAxis.taps / 2 - 1;
  const int P = f.pairs, E = f.columns, H = f.rows;
  const int lastRow = f.srcH - 1, lastColumn = f.srcW - 1, lastPair = f.srcW / 2 - 1;
  const int evenWidth = f.srcW & ~1, wholePairs = f.srcW >> 1;
  int nTop = 0, nBot = 0, lLeft = 0, lRight = 0, cLeft = 0, cRight = 0;
  for (int j = 0; j < H; ++j) {
    nTop += sy[j] < reach;
    nBot += sy[j] >= f.srcH - 1 - reach;
  }
  for (int i = 0; i < E; ++i) {
    if (i < P) {
      lLeft += px[i] < reach;
      cLeft += pc[i] < reach;
      cRight += pc[i] >= wholePairs - 1 - reach;
    } else {
      lRight += px[i] >= evenWidth - 1 - reach;
    }
  }
  const int leftPairs = std::max(lLeft, cLeft), rightPairs = std::max(lRight, cRight);
  auto lumaEdge = [&](int j, int i, bool foldRows, bool foldColumns) {
    f.setLuma(j, i,
              edgeByte(directSum(tapsOf(rowAxis, j, lastRow, foldRows),
                                 tapsOf(lumaAxis, i, lastColumn, foldColumns),
                                 [&](int r, int c) { return f.luma(r, c); })));
  };
  auto chromaEdge = [&](int j, int k, bool foldRows, bool foldColumns) {
    for (int component = 0; component < 2; ++component) {
      f.setChroma(j, k, component,
                  edgeByte(directSum(tapsOf(rowAxis, j, lastRow, foldRows),
                                     tapsOf(chromaAxis, k, lastPair, foldColumns),
                                     [&](int r, int p) { return f.chroma(r, p, component); })));
    }
  };
  const int middleEnd = H - nBot;
  for (int j = 0; j < nTop; ++j)
    for (int i = 0; i < E; ++i) lumaEdge(j, i, true, false);
  for (int j = nTop; j < middleEnd; ++j)
    for (int i = 0; i < 2 * leftPairs; ++i) lumaEdge(j, i, false, true);
  for (int j = nTop; j < middleEnd; ++j)
    for (int i = E - 2 * rightPairs; i < E; ++i) lumaEdge(j, i, false, true);
  for (int j = std::max(H - nBot, 0); j < H; ++j)
    for (int i = 0; i < E; ++i) lumaEdge(j, i, false, false);
  for (int j = 0; j < nTop; ++j)
    for (int k = 0; k < P; ++k) chromaEdge(j, k, true, false);
  // The pairs [cLeft, leftPairs) that only a rectangle left of the image gives are computed like
  // the general pairs of the right band.
  for (int j = nTop; j < middleEnd; ++j)
    for (int k = 0; k < leftPairs; ++k) chromaEdge(j, k, false, true);
  for (int j = nTop; j < middleEnd; ++j)
    for (int k = P - rightPairs; k < P; ++k) chromaEdge(j, k, false, true);
  for (int j = std::max(H - nBot, 0); j < H; ++j)
    for (int k = 0; k < P; ++k) chromaEdge(j, k, false, false);
  for (int j = nTop; j < middleEnd; ++j) {
    for (int k = leftPairs; k < P - rightPairs; ++k) {
      for (int half = 0; half < 2; ++half) {
        f.setLuma(j, 2 * k + half,
                  middleByte(separableSum(rowAxis, j, lumaAxis, 2 * k + half, lastRow, lastColumn,
                                          [&](int r, int c) { return f.luma(r, c); })));
      }
      for (int component = 0; component < 2; ++component) {
        f.setChroma(
            j, k, component,
            middleByte(separableSum(rowAxis, j, chromaAxis, k, lastRow, lastPair,
                                    [&](int r, int p) { return f.chroma(r, p, component); })));
      }
    }
  }
}

/// Linear: one-dimensional blends a + (b - a) f at the edges, the bilinear seam formula on the
/// luma columns beside them, and separable blends in the middle.
void linear(Frame& f, const Axis& rowAxis, const Axis& lumaAxis, const Axis& chromaAxis,
            const std::vector<double>& px, const std::vector<double>& sy) {
  const int P = f.pairs, E = f.columns, H = f.rows;
  const int lastRow = f.srcH - 1, lastColumn = f.srcW - 1, lastPair = f.srcW / 2 - 1;
  int nTop = 0, nBot = 0, nLeft = 0, nRight = 0;
  for (int j = 0; j < H; ++j) {
    nTop += sy[j] < 0;
    nBot += sy[j] >= f.srcH - 1;
  }
  for (int i = 0; i < E; ++i) {
    if (i < P)
      nLeft += px[i] < 0;
    else
      nRight += px[i] >= (f.srcW & ~1) - 1;
  }
  auto blend = [](float a, float b, float t) { return (b - a) * t + a; };
  // The value of position i on source row r, between its two taps limited into the image.
  auto along = [&](const Axis& axis, int i, int last, int r, auto sample) {
    const std::vector<Tap> taps = tapsOf(axis, i, last, false);
    return blend(sample(r, taps[0].index), sample(r, taps[1].index), axis.weights[i]);
  };
  auto both = [&](const Axis& axis, int i, int last, int j, auto sample) {
    const std::vector<Tap> rows = tapsOf(rowAxis, j, lastRow, false);
    return blend(along(axis, i, last, rows[0].index, sample),
                 along(axis, i, last, rows[1].index, sample), rowAxis.weights[j]);
  };
  auto lumaSample = [&](int r, int c) { return f.luma(r, c); };
  auto lumaEdge = [&](int j, int i) {
    f.setLuma(j, i, edgeByte(both(lumaAxis, i, lastColumn, j, lumaSample)));
  };
  auto seam = [&](int j, int i) {
    const std::vector<Tap> rows = tapsOf(rowAxis, j, lastRow, false);
    const std::vector<Tap> columns = tapsOf(lumaAxis, i, lastColumn, false);
    const int k0 = columns[0].index, k1 = columns[1].index;
    const float fx = lumaAxis.weights[i], fy = rowAxis.weights[j];
    const float a0 = f.luma(rows[0].index, k0), b0 = f.luma(rows[0].index, k1);
    const float a1 = f.luma(rows[1].index, k0), b1 = f.luma(rows[1].index, k1);
    const float top = a0 + (b0 - a0) * fx;
    f.setLuma(j, i, edgeByte(top + ((a1 - top) + (b1 - a1) * fx) * fy));
  };
  auto chromaEdge = [&](int j, int k) {
    for (int component = 0; component < 2; ++component) {
      f.setChroma(j, k, component, edgeByte(both(chromaAxis, k, lastPair, j, [&](int r, int p) {
                    return f.chroma(r, p, component);
                  })));
    }
  };
  const int middleEnd = H - nBot;
  for (int j = 0; j < nTop; ++j)
    for (int i = 0; i < E; ++i) lumaEdge(j, i);
  for (int j = nTop; j < middleEnd; ++j) {
    for (int i = 0; i < nLeft; ++i) lumaEdge(j, i);
    for (int i = nLeft; i < 2 * nLeft; ++i) seam(j, i);
  }
  for (int j = nTop; j < middleEnd; ++j) {
    for (int i = E - 2 * nRight; i < E - nRight; ++i) seam(j, i);
    for (int i = E - nRight; i < E; ++i) lumaEdge(j, i);
  }
  for (int j = std::max(H - nBot, 0); j < H; ++j)
    for (int i = 0; i < E; ++i) lumaEdge(j, i);
  for (int j = 0; j < nTop; ++j)
    for (int k = 0; k < P; ++k) chromaEdge(j, k);
  for (int j = nTop; j < middleEnd; ++j)
    for (int k = 0; k < nLeft; ++k) chromaEdge(j, k);
  for (int j = nTop; j < middleEnd; ++j)
    for (int k = P - nRight; k < P; ++k) chromaEdge(j, k);
  for (int j = std::max(H - nBot, 0); j < H; ++j)
    for (int k = 0; k < P; ++k) chromaEdge(j, k);
  for (int j = nTop; j < middleEnd; ++j) {
    for (int k = nLeft; k < P - nRight; ++k) {
      for (int half = 0; half < 2; ++half)
        f.setLuma(j, 2 * k + half,
                  middleByte(both(lumaAxis, 2 * k + half, lastColumn, j, lumaSample)));
      for (int component = 0; component < 2; ++component) {
        f.setChroma(j, k, component, middleByte(both(chromaAxis, k, lastPair, j, [&](int r, int p) {
                      return f.chroma(r, p, component);
                    })));
      }
    }
  }
}

/// Nearest: one source column a pixel, one source pair a destination pair, one row a row.
void nearest(Frame& f, const ZubRoiRect& roi) {
  const double sx = double(roi.width) / double(f.dst.width()), q = 1.0 / f.rows;
  auto cell = [](int i, double scale) { return int((i + 0.5) * scale + -1e-10); };
  for (int r = 0; r < f.rows; ++r) {
    const int row = std::clamp(roi.y + int(((r + 0.5) * roi.height) * q + -1e-10), 0, f.srcH - 1);
    for (int k = 0; k < f.pairs; ++k) {
      const int pair = std::clamp((roi.x >> 1) + cell(k, sx), 0, f.srcW / 2 - 1);
      for (int half = 0; half < 2; ++half) {
        const int column = std::clamp(roi.x + cell(2 * k + half, sx), 0, f.srcW - 1);
        f.setLuma(r, 2 * k + half, u8(f.luma(row, column)));
        f.setChroma(r, k, half, u8(f.chroma(row, pair, half)));
      }
    }
  }
}

/// The destination that the resize should leave, from the one it is given.
TestImage<u8> expected(const TestImage<u8>& src, const Case& k, TestImage<u8> dst,
                       ZubInterpolation method) {
  ZubRoiRect roi = k.roi;
  roi.width = std::min(roi.width, k.srcW - roi.x);
  roi.height = std::min(roi.height, k.srcH - roi.y);
  const int P = k.dstW >> 1, E = 2 * P, H = k.dstH;
  Frame f{src, dst, k.srcW, k.srcH, P, E, H};
  if (method == zubInterpNearest) {
    nearest(f, roi);
    return dst;
  }
  std::vector<double> sy(H), px(E), pc(P);
  const double reciprocal = 1.0 / H;
  for (int j = 0; j < H; ++j) {
    sy[j] = method == zubInterpLinear ? (j + 0.5) * roi.height * reciprocal + (roi.y - 0.5)
                                      : (j + 0.5) * (roi.height * reciprocal) + (roi.y - 0.5);
  }
  const double sx = double(roi.width & ~1) / double(E);
  for (int i = 0; i < E; ++i) {
    if (i < P) {
      const double t = (i + 0.5) * sx - 0.5;
      px[i] = t + (roi.x & ~1);
      pc[i] = t + (roi.x >> 1);
    } else {
      px[i] = (i + 0.5) * sx + ((roi.x & ~1) - 0.5);
    }
  }
  const Axis rowAxis = axisOf(sy, method), lumaAxis = axisOf(px, method),
             chromaAxis = axisOf(pc, method);
  if (method == zubInterpLinear)
    linear(f, rowAxis, lumaAxis, chromaAxis, px, sy);
  else
    cubicOrLanczos(f, rowAxis, lumaAxis, chromaAxis, px, pc, sy);
  return dst;
}

const ZubInterpolation methods[] = {zubInterpNearest, zubInterpLinear, zubInterpCubic,
                                    zubInterpCubicBC, zubInterpLanczos};

ZubResult resize(const TestImage<u8>& src, const Case& k, TestImage<u8>& dst,
                 ZubInterpolation method) {
  int size = 0;
  zubiResizeYCbCr422GetBufSize(k.roi, {k.dstW, k.dstH}, method, &size);
  GuardedBuffer buffer(size);
  return zubiResizeYCbCr422_8u_C2R(src.data(), {k.srcW, k.srcH}, src.step(), k.roi, dst.data(),
                                   dst.step(), {k.dstW, k.dstH}, method, buffer.data());
}

TEST(ResizeYCbCr422, MatchesTheDefinition) {
  // Even and odd sizes, rectangles at every edge, beyond the right and bottom, left of and above
  // the image and a few columns wide at its edges; sources of few rows or columns; enlargements
  // and reductions far enough for every zone and for a ring that refills all its rows.
  const Case cases[] = {
      {16, 8, {0, 0, 16, 8}, 16, 8},     {16, 8, {0, 0, 16, 8}, 32, 20},
      {40, 20, {4, 2, 30, 15}, 18, 7},   {41, 21, {3, 1, 38, 20}, 27, 33},
      {40, 20, {30, 12, 20, 20}, 24, 6}, {40, 20, {-6, -3, 20, 10}, 22, 9},
      {6, 3, {0, 0, 6, 3}, 14, 9},       {2, 1, {0, 0, 2, 1}, 6, 4},
      {5, 2, {1, 0, 4, 2}, 9, 3},        {64, 32, {0, 0, 64, 32}, 20, 10},
      {12, 10, {2, 0, 3, 10}, 8, 5},     {33, 9, {0, 0, 33, 9}, 12, 40},
      {9, 7, {0, 0, 9, 7}, 9, 7},        {11, 13, {-3, 0, 8, 13}, 30, 20},
      {10, 8, {0, 0, 10, 8}, 64, 40},    {48, 48, {0, 0, 48, 48}, 8, 8},
      {31, 12, {26, 0, 9, 12}, 10, 24},  {20, 16, {-1, -9, 12, 30}, 16, 12},
  };
  for (const Placement placement : {Placement{}, Placement{true, false, true, Edge::front}}) {
    for (const Case& k : cases) {
      const TestImage<u8> src({{k.srcW, k.srcH}, placement}, 2);
      for (const ZubInterpolation method : methods) {
        SCOPED_TRACE(testing::Message() << k.srcW << "x" << k.srcH << " [" << k.roi.x << ","
                                        << k.roi.y << " " << k.roi.width << "x" << k.roi.height
                                        << "] to " << k.dstW << "x" << k.dstH << " by " << method);
        TestImage<u8> dst({{k.dstW, k.dstH}, placement}, 2);
        const TestImage<u8> want = expected(src, k, dst, method);
        const ZubResult status = resize(src, k, dst, method);
        const int cutWidth = std::min(k.roi.width, k.srcW - k.roi.x);
        const bool odd = (k.srcW & 1) || (k.roi.x & 1) || (cutWidth & 1) || (k.dstW & 1);
        EXPECT_EQ(status, odd ? zubWarnOddSize : zubOk);
        EXPECT_TRUE(matches(dst, want));
      }
    }
  }
}

TEST(ResizeYCbCr422, MatchesTheDefinitionOnRandomGeometry) {
  // Sums that round near a half show the order of every addition; random rectangles, sources
  // and destinations of a few dozen pixels meet enough of them.
  for (int trial = 0; trial < 500; ++trial) {
    Case k{int(randomInt(2, 40)),
           int(randomInt(1, 30)),
           {},
           int(randomInt(2, 70)),
           int(randomInt(1, 50))};
    k.roi = {int(randomInt(-4, k.srcW - 1)), int(randomInt(-4, k.srcH - 1)), int(randomInt(2, 44)),
             int(randomInt(1, 34))};
    if (k.roi.x + k.roi.width <= 0 || k.roi.y + k.roi.height <= 0) continue;
    const TestImage<u8> src({{k.srcW, k.srcH}}, 2);
    for (const ZubInterpolation method : methods) {
      TestImage<u8> dst({{k.dstW, k.dstH}}, 2);
      const TestImage<u8> want = expected(src, k, dst, method);
      resize(src, k, dst, method);
      EXPECT_TRUE(matches(dst, want))
          << k.srcW << "x" << k.srcH << " [" << k.roi.x << "," << k.roi.y << " " << k.roi.width
          << "x" << k.roi.height << "] to " << k.dstW << "x" << k.dstH << " by " << method;
    }
  }
}

TEST(ResizeYCbCr422, KnownValues) {
  // Identity copies the rectangle, for every method; from an image of odd width too, whose last
  // columns keep their own values.
  const TestImage<u8> src({{12, 6}}, 2), odd({{9, 5}}, 2);
  for (const ZubInterpolation method : methods) {
    TestImage<u8> dst({{8, 4}}, 2);
    EXPECT_EQ(resize(src, {12, 6, {2, 1, 8, 4}, 8, 4}, dst, method), zubOk);
    EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) { return src(x + 2, y + 1, c); }))
        << method;
    TestImage<u8> same({{9, 5}}, 2);
    const TestImage<u8> before(same);
    EXPECT_EQ(resize(odd, {9, 5, {0, 0, 9, 5}, 9, 5}, same, method), zubWarnOddSize);
    EXPECT_TRUE(matches(same, [&](Index x, Index y, int c) {
      return x < 8 ? odd(x, y, c) : before(x, y, c);
    })) << method;
  }
  // Linear 2:1 of columns 10, 11, 10, 11 ...: 10.5 rounds to even in the middle rows and up in
  // the last row, whose position lies on the image's last row.
  TestImage<u8> stripes({{8, 3}}, 2);
  stripes.generate([](Index x, Index, int c) { return c == 0 ? 10 + (x & 1) : 50; });
  TestImage<u8> half({{4, 3}}, 2);
  EXPECT_EQ(resize(stripes, {8, 3, {0, 0, 8, 3}, 4, 3}, half, zubInterpLinear), zubOk);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(half(x, 0, 0), 10);
    EXPECT_EQ(half(x, 2, 0), 11);
  }
  // Nearest 2:1 takes the lower cell of a tie: columns 0, 2, 4 ...
  TestImage<u8> picked({{4, 3}}, 2);
  stripes.generate([](Index x, Index, int c) { return c == 0 ? x : 100 + x; });
  EXPECT_EQ(resize(stripes, {8, 3, {0, 0, 8, 3}, 4, 3}, picked, zubInterpNearest), zubOk);
  EXPECT_EQ(picked(1, 0, 0), 2);
  EXPECT_EQ(picked(0, 0, 1), 100);  // Cb of image pair 0
  EXPECT_EQ(picked(1, 0, 1), 101);  // Cr of image pair 0
  EXPECT_EQ(picked(2, 0, 1), 104);  // Cb of image pair 2
  // With an odd x, luma keeps its column and chroma still comes from whole pairs, Cb before Cr.
  EXPECT_EQ(resize(stripes, {8, 3, {1, 0, 4, 3}, 4, 3}, picked, zubInterpNearest), zubWarnOddSize);
  EXPECT_EQ(picked(0, 0, 0), 1);
  EXPECT_EQ(picked(0, 0, 1), 100);
  EXPECT_EQ(picked(1, 0, 1), 101);
}

TEST(ResizeYCbCr422, LinearLeavesTheControlRegisterAsItWas) {
  // The linear body masks underflow while it runs; the caller's mask and flags come back.
  const TestImage<u8> src({{16, 8}}, 2);
  TestImage<u8> dst({{24, 12}}, 2);
  // Other flags may be raised by the arithmetic itself.
  const u32 otherFlags = mxcsr::allFlags & ~mxcsr::underflowFlag;
  const u32 unmasked = mxcsr::allMasked & ~mxcsr::underflowMasked;
  for (const u32 word :
       {unmasked, mxcsr::allMasked | mxcsr::underflowFlag, unmasked | mxcsr::underflowFlag}) {
    const u32 saved = ownGetFPControl();
    ownRestoreFPControl(word);
    resize(src, {16, 8, {0, 0, 16, 8}, 24, 12}, dst, zubInterpLinear);
    const u32 after = ownGetFPControl();
    ownRestoreFPControl(saved);
    EXPECT_EQ(after & ~otherFlags, word) << std::hex << word;
  }
}

TEST(ResizeYCbCr422, LanczosWeights) {
  // Against the plain generator (a zero may differ in sign), for arrays of every parity, whose
  // place decides the order of the six additions; an odd count writes nothing beyond its weights.
  for (int n = 1; n <= 7; ++n) {
    std::vector<float> fractions(n);
    for (float& t : fractions) t = float(randomReal(0, 1));
    fractions[0] = n == 3 ? 1.0f : fractions[0];
    std::vector<float> weights(6 * n + 6, -7.0f);
    yuv::owniResizeLanczos3CoefTab(fractions.data(), n, weights.data());
    const std::vector<float> plain = weightsOf(fractions, zubInterpLanczos);
    for (int k = 0; k < 6 * n; ++k) EXPECT_EQ(weights[k], plain[k]) << n << " " << k;
    for (int k = 6 * n; k < 6 * n + 6; ++k) EXPECT_EQ(weights[k], -7.0f);
  }
  // Known values: the sample itself at 0 and 1, and a symmetric set at one half.
  const float fractions[3] = {0.0f, 1.0f, 0.5f};
  float weights[18];
  yuv::owniResizeLanczos3CoefTab(fractions, 3, weights);
  const float expectedWeights[18] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(weights[k], expectedWeights[k]) << k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(weights[12 + k], weights[17 - k]);
  EXPECT_NEAR(weights[12], 0.0244565, 1e-7);
  EXPECT_NEAR(weights[14], 0.6114131, 1e-7);
}

TEST(ResizeYCbCr422, BadArguments) {
  const TestImage<u8> src({{8, 4}}, 2);
  TestImage<u8> dst({{4, 2}}, 2);
  const TestImage<u8> before(dst);
  std::vector<u8> buffer(4096);
  const struct {
    bool nullSource;
    ZubRoiSize srcSize;
    ZubRoiRect roi;
    ZubRoiSize dstSize;
    ZubInterpolation method;
    ZubResult status;
  } cases[] = {
      {true, {8, 4}, {0, 0, 8, 4}, {4, 2}, 1, zubErrNullPtr},
      {true, {1, 4}, {0, 0, 8, 4}, {4, 2}, 77, zubErrNullPtr},
      {false, {1, 4}, {0, 0, 8, 4}, {4, 2}, 77, zubErrSize},
      {false, {8, 4}, {0, 0, 1, 4}, {4, 2}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {1, 2}, 1, zubErrSize},
      {false, {8, 0}, {0, 0, 8, 4}, {4, 2}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 0}, 1, zubErrSize},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 2}, zubInterpSuper, zubErrInterpolation},
      {false, {8, 4}, {0, 0, 8, 4}, {4, 2}, -1, zubErrInterpolation},
      {false, {8, 4}, {8, 0, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {0, 4, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {-8, 0, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
      {false, {8, 4}, {0, -5, 8, 4}, {4, 2}, 1, zubWarnRoiOutsideSource},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        zubiResizeYCbCr422_8u_C2R(c.nullSource ? nullptr : src.data(), c.srcSize, src.step(), c.roi,
                                  dst.data(), dst.step(), c.dstSize, c.method, buffer.data()),
        c.status);
  }
  EXPECT_TRUE(matches(dst, before));
  // A rectangle past the right edge is cut, and the cut width decides the warning.
  const TestImage<u8> wide({{10, 4}}, 2);
  EXPECT_EQ(zubiResizeYCbCr422_8u_C2R(wide.data(), {10, 4}, wide.step(), {4, 0, 9, 4}, dst.data(),
                                      dst.step(), {4, 2}, zubInterpLinear, buffer.data()),
            zubOk);
}

TEST(ResizeYCbCr422, BufferSizes) {
  const struct {
    ZubRoiRect roi;
    ZubRoiSize dst;
    ZubInterpolation method;
    ZubResult status;
    int size;
  } cases[] = {
      {{0, 0, 200, 20}, {100, 10}, zubInterpNearest, zubOk, 832},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLinear, zubOk, 3648},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubic, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpCubicBC, zubOk, 9408},
      {{0, 0, 200, 20}, {100, 10}, zubInterpLanczos, zubOk, 13248},
      // The rectangle only decides the warning; an odd width of the destination adds nothing.
      {{-7, 3, 9, 1}, {101, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{1, 0, 2, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 3, 1}, {100, 10}, zubInterpNearest, zubWarnOddSize, 832},
      {{0, 0, 2, 1}, {2, 1}, zubInterpNearest, zubOk, 64 + 64 + 64 + 64},
      {{0, 0, 1, 1}, {100, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {1, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 0}, {2, 10}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 0}, zubInterpNearest, zubErrSize, -1},
      {{0, 0, 2, 1}, {2, 1}, zubInterpSuper, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 5, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 0, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, -1, zubErrInterpolation, -1},
      {{0, 0, 2, 1}, {2, 1}, 32 + 1, zubErrInterpolation, -1},
      // Sizes that would wrap in 32 bits are refused.
      {{0, 0, 2, 1}, {1 << 26, 1}, zubInterpLanczos, zubErrTooBig, -1},
      {{0, 0, 2, 1}, {2, 0x7FFFFFFF}, zubInterpNearest, zubErrTooBig, -1},
  };
  for (const auto& c : cases) {
    int size = -1;
    EXPECT_EQ(zubiResizeYCbCr422GetBufSize(c.roi, c.dst, c.method, &size), c.status)
        << c.dst.width << "x" << c.dst.height << " " << c.method;
    EXPECT_EQ(size, c.size) << c.dst.width << "x" << c.dst.height << " " << c.method;
  }
  // The pointer is tested last.
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 1, 1}, {2, 1}, 1, nullptr), zubErrSize);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 3, nullptr), zubErrInterpolation);
  EXPECT_EQ(zubiResizeYCbCr422GetBufSize({0, 0, 2, 1}, {2, 1}, 1, nullptr), zubErrNullPtr);
}

}  // namespace
}  // namespace zub::test
