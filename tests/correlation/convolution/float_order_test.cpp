// The direct 32f sums add their products in a fixed grouping; these references spell each grouping
// out element by element, and the results must agree bit for bit.
#include <cmath>

#include "support/sweep.hpp"
#include "support/test_image.hpp"
#include "zubip/convolution.h"

namespace zub::test {
namespace {

using Conv = ZubResult (*)(const f32*, int, ZubRoiSize, const f32*, int, ZubRoiSize, f32*, int,
                           ZubAlgType, u8*);

/// Values over several binary orders, so that every change of grouping shows.
f32 spread() { return f32(randomReal(-1, 1) * std::ldexp(1.0, int(randomInt(-9, 9)))); }

/// One pass of the full shape over n taps t, after the value v (none when it stores).
f32 fullPass(bool stores, f32 v, const f32* t, int n) {
  switch (n) {
    case 1: return stores ? t[0] : v + t[0];
    case 2: return stores ? t[0] + t[1] : (v + t[0]) + t[1];
    case 3: return stores ? t[0] + (t[1] + t[2]) : (v + t[0]) + (t[1] + t[2]);
    case 4: return stores ? (t[0] + t[3]) + (t[1] + t[2]) : ((v + t[0]) + t[3]) + (t[1] + t[2]);
    default: {
      const f32 h = n == 5   ? t[4]
                    : n == 6 ? t[4] + t[5]
                    : n == 7 ? (t[4] + t[5]) + t[6]
                             : (t[4] + t[5]) + (t[6] + t[7]);
      return (((stores ? h : v + h) + t[0]) + t[3]) + (t[1] + t[2]);
    }
  }
}

/// The items of a run of w valid-shape products, each one or two product indices.
std::vector<std::vector<int>> itemsOf(int w) {
  switch (w) {
    case 1: return {{0}};
    case 2: return {{0}, {1}};
    case 3: return {{0}, {1, 2}};
    case 4: return {{0}, {3}, {1, 2}};
    case 5: return {{0}, {4}, {3}, {1, 2}};
    case 6: return {{0}, {3}, {1, 2}, {4}, {5}};
    case 7: return {{0}, {3}, {1, 2}, {4}, {5}, {6}};
    default: return {{0}, {3}, {1, 2}, {4}, {5}, {6, 7}};
  }
}

struct Operands {
  TestImage<f32> f, g;
};

/// The full shape of one and three channels: image rows ascending, blocks of eight taps within
/// each, then the last kernel columns of every image row; image row 0 stores.
f32 fullOneOrThree(const Operands& o, Index x, Index y, int c) {
  const Index w = o.f.width(), h = o.f.height(), kw = o.g.width(), kh = o.g.height();
  const auto product = [&](Index r, Index column) {
    const Index at = x - column;
    return at >= 0 && at < w ? o.g(column, y - r, c) * o.f(at, r, c) : 0.0f;
  };
  const auto pass = [&](f32 v, Index r, Index first, int n, bool stores) {
    f32 t[8];
    for (int j = 0; j < n; ++j) t[j] = product(r, first + j);
    return fullPass(stores, v, t, n);
  };
  const Index low = std::max<Index>(0, y - kh + 1), high = std::min<Index>(h - 1, y);
  f32 v = 0;
  for (Index r = low; r <= high; ++r) {
    if (kw < 8) v = pass(v, r, 0, int(kw), r == 0);
    for (Index b = 0; b < kw / 8; ++b) v = pass(v, r, 8 * b, 8, r == 0 && b == 0);
  }
  if (kw >= 8 && kw % 8 != 0)
    for (Index r = low; r <= high; ++r) v = pass(v, r, kw / 8 * 8, int(kw % 8), false);
  return v;
}

/// The valid shape of three channels: the items of every row offset, then the last kernel
/// columns of every row offset, each item added to the running value.
f32 validThree(const Operands& o, Index x, Index y, int c) {
  const Index kw = o.g.width(), kh = o.g.height();
  const auto product = [&](Index v, Index u) {
    return o.f(x + u, y + v, c) * o.g(kw - 1 - u, kh - 1 - v, c);
  };
  f32 a = 0;
  bool first = true;
  const auto run = [&](Index v, Index from, int w) {
    for (const auto& item : itemsOf(w)) {
      const f32 value = item.size() == 1 ? product(v, from + item[0])
                                         : product(v, from + item[0]) + product(v, from + item[1]);
      a = first ? value : a + value;
      first = false;
    }
  };
  for (Index v = 0; v < kh; ++v) {
    if (kw < 8) run(v, 0, int(kw));
    for (Index b = 0; b < kw / 8; ++b) run(v, 8 * b, 8);
  }
  if (kw >= 8 && kw % 8 != 0)
    for (Index v = 0; v < kh; ++v) run(v, kw / 8 * 8, int(kw % 8));
  return a;
}

/// The valid shape of four channels: narrow outputs sum each kernel row first; wider ones fold
/// groups of four taps into the value.
f32 validFour(const Operands& o, Index x, Index y, int c, Index dstWidth) {
  const Index kw = o.g.width(), kh = o.g.height();
  f32 d = 0;
  for (Index j = 0; j < kh; ++j) {
    const auto p = [&](Index i) { return o.f(x + i, y + j, c) * o.g(kw - 1 - i, kh - 1 - j, c); };
    if (dstWidth < 8) {
      f32 s = 0;
      for (Index i = 0; i < kw; ++i) s = s + p(i);
      d = s + d;
      continue;
    }
    Index g = 0;
    for (; g + 4 <= kw; g += 4) d = ((p(g + 2) + p(g + 1)) + p(g)) + (p(g + 3) + d);
    const Index rest = kw - g;
    if (rest == 3) d = (p(g + 1) + p(g)) + (p(g + 2) + d);
    if (rest == 2) d = (d + p(g + 1)) + p(g);
    if (rest == 1) d = d + p(g);
  }
  return d;
}

/// The full shape of four channels: kernel rows ascending; images of four pixels and more fold
/// groups of four taps, narrower ones add the taps one at a time.
f32 fullFour(const Operands& o, Index x, Index y, int c) {
  const Index w = o.f.width(), h = o.f.height(), kw = o.g.width(), kh = o.g.height();
  f32 d = 0;
  for (Index j = 0; j < kh; ++j) {
    const Index r = y - j;
    if (r < 0 || r >= h) continue;
    const auto p = [&](Index i) {
      return x - i >= 0 && x - i < w ? o.f(x - i, r, c) * o.g(i, j, c) : 0.0f;
    };
    if (w < 4) {
      for (Index i = 0; i < kw; ++i) d = d + p(i);
      continue;
    }
    for (Index b = 0; b < kw; b += 4) {
      const Index n = std::min<Index>(4, kw - b);
      const f32 head = p(b) + d;
      d = n == 1   ? head
          : n == 2 ? head + p(b + 1)
          : n == 3 ? head + (p(b + 1) + p(b + 2))
                   : head + ((p(b + 1) + p(b + 2)) + p(b + 3));
    }
  }
  return d;
}

TEST(Conv, FloatOrders) {
  struct Case {
    const char* name;
    Conv conv;
    int channels;
    bool valid;
  };
  const Case cases[] = {
      {"zubiConv_32f_C1R full", zubiConv_32f_C1R, 1, false},
      {"zubiConv_32f_C3R full", zubiConv_32f_C3R, 3, false},
      {"zubiConv_32f_C3R valid", zubiConv_32f_C3R, 3, true},
      {"zubiConv_32f_C4R full", zubiConv_32f_C4R, 4, false},
      {"zubiConv_32f_C4R valid", zubiConv_32f_C4R, 4, true},
  };
  const Size kernels[] = {{1, 1},
                          {2, 3},
                          {3, 1},
                          {4, 2},
                          {5, 5},
                          {6, 2},
                          {7, 3},
                          {8, 2},
                          {9, 3},
                          {12, 1},
                          {13, 2},
                          {16, 2},
                          {3, 9},
                          // Taps beyond the table of phase vectors.
                          {16, 11},
                          {3, 70}};
  // {2, 2} makes a row of the full shape shorter than the narrow kernels' head.
  const Size images[] = {{2, 2}, {3, 2}, {16, 3}, {17, 5}, {9, 1}, {40, 6}, {40, 12}};
  for (const Case& c : cases)
    for (const Size k : kernels)
      for (const Size image : images) {
        if (image.width < k.width || (c.valid && image.height < k.height)) continue;
        SCOPED_TRACE(testing::Message() << c.name << " image " << image.width << "x" << image.height
                                        << " kernel " << k.width << "x" << k.height);
        const Shape shape{Roi(image), {.padded = true, .oddBytes = true}};
        Operands o{TestImage<f32>(shape, c.channels), TestImage<f32>(shape.resized(k), c.channels)};
        o.f.generate([](Index, Index, int) { return spread(); });
        o.g.generate([](Index, Index, int) { return spread(); });
        const Size out = c.valid ? Size{image.width - k.width + 1, image.height - k.height + 1}
                                 : Size{image.width + k.width - 1, image.height + k.height - 1};
        TestImage<f32> dst(shape.resized(out), c.channels);
        const ZubAlgType algType = c.valid ? zubAlgShapeValid | zubAlgDirect : zubAlgDirect;
        u8 buffer[64];
        ASSERT_EQ(c.conv(o.f.data(), o.f.step(), o.f.size(), o.g.data(), o.g.step(), o.g.size(),
                         dst.data(), dst.step(), algType, buffer),
                  zubOk);
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int ch) {
          if (c.channels == 4)
            return c.valid ? validFour(o, x, y, ch, out.width) : fullFour(o, x, y, ch);
          return c.valid ? validThree(o, x, y, ch) : fullOneOrThree(o, x, y, ch);
        }));
      }
}

}  // namespace
}  // namespace zub::test

#include "zubip/filter.h"

namespace zub::test {
namespace {

TEST(Conv, LargeKernelRowsAddInAscendingOrder) {
  // Large one-channel 32f kernels over small outputs: the general filter once for each kernel row,
  // the rows' results added to the destination in ascending order.
  const Size image{25, 27}, kernel{15, 15}, out{11, 13};
  const Shape shape{Roi(image)};
  TestImage<f32> f(shape), g(shape.resized(kernel)), dst(shape.resized(out));
  f.generate([](Index, Index, int) { return spread(); });
  g.generate([](Index, Index, int) { return spread(); });
  int size = 0;
  ASSERT_EQ(zubiConvGetBufferSize(f.size(), g.size(), zubType32f, 1, zubAlgShapeValid, &size),
            zubOk);
  std::vector<u8> buffer(size);
  ASSERT_EQ(zubiConv_32f_C1R(f.data(), f.step(), f.size(), g.data(), g.step(), g.size(), dst.data(),
                             dst.step(), zubAlgShapeValid, buffer.data()),
            zubOk);
  std::vector<f32> sum(out.width * out.height, 0.0f), row(out.width * out.height);
  int recordSize = 0, work = 0;
  ASSERT_EQ(
      zubiFilterBorderGetSize({15, 1}, Roi(out), zubType32f, zubType32f, 1, &recordSize, &work),
      zubOk);
  std::vector<u8> record(recordSize), scratch(work);
  const f32 zero = 0;
  for (Index j = 0; j < kernel.height; ++j) {
    f32 taps[15];
    for (Index i = 0; i < 15; ++i) taps[i] = g(14 - i, 14 - j);
    ASSERT_EQ(zubiFilterBorderInit_32f(taps, {15, 1}, zubType32f, 1, zubRoundNearestEven,
                                       reinterpret_cast<ZubFilterBorderSpec*>(record.data())),
              zubOk);
    const f32* from = advanceBytes(f.data(), j * f.step()) + 7;
    ASSERT_EQ(zubiFilterBorder_32f_C1R(
                  from, f.step(), row.data(), int(4 * out.width), Roi(out), zubBorderInMem, &zero,
                  reinterpret_cast<ZubFilterBorderSpec*>(record.data()), scratch.data()),
              zubOk);
    for (Index k = 0; k < out.width * out.height; ++k) sum[k] = row[k] + (j == 0 ? 0.0f : sum[k]);
  }
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) { return sum[y * out.width + x]; }));
}

}  // namespace
}  // namespace zub::test
