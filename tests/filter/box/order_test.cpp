// Where sums round, the order of the additions is a part of the definition. These are the orders,
// one number at a time.
#include "bordered_exports.hpp"

namespace zub::test {
namespace {

using Line = std::vector<f32>;

// Calls `at` once per index in rising order, which runningSums needs because its callback carries
// state. The elements take the callback's type, so floats are not widened.
template <class At>
auto lineOf(Index length, At at) {
  std::vector<decltype(at(0))> line;
  for (Index i = 0; i < length; ++i) line.push_back(at(i));
  return line;
}

// One channel of floats: sums along the rows, then a running total down each column.

template <class T>
std::vector<T> runningSums(const std::vector<T>& r, Index taps) {
  // `kept` starts as the sum of the first taps - 1 elements. For 12 taps that is element 0, the
  // block 1 to 8, then 10 and 9, downwards.
  T kept = taps == 1 ? 0 : r[0];
  const Index blocksEnd = 1 + (taps - 2) / 8 * 8;
  for (Index i = 1; i < blocksEnd; i += 8) {
    kept += ((r[i] + r[i + 4]) + (r[i + 2] + r[i + 6])) +
            ((r[i + 1] + r[i + 5]) + (r[i + 3] + r[i + 7]));
  }
  for (Index i = taps - 2; i >= blocksEnd; --i) kept += r[i];
  return lineOf(std::ssize(r) - taps + 1, [&](Index x) {
    // The entering element is added before the leaving one is subtracted, and the rounded
    // remainder is carried on.
    const T sum = kept + r[x + taps - 1];
    kept = sum - r[x];
    return sum;
  });
}

Line singleRowSums(const Line& r, Size size, Size mask) {
  const Index w = mask.width, body = w / 4 * 4;
  if (w == 1) return r;
  // Narrow regions and single rows take the plain running sum instead of the four chains below.
  if (size.width < 5 || size.height == 1 || mask.height == 1) return runningSums(r, w);

  const auto p = [&](Index i) { return r[i] + r[i + 1]; };
  const auto u = [&](Index i) { return p(i) + p(i + 2); };
  Line s(size.width);
  for (Index x = 0; x < size.width; ++x) {
    // The first four sums are built from `seed`; later ones, apart from masks of 3, 5 and 7,
    // correct the sum four places back, so rounding errors stay within columns of equal x % 4. For
    // 6 taps at x = 4: s[0] covers 0 to 5, adding 6 and 7 and taking off 0 to 3 leaves 4 to 7, and
    // the pair at 8 completes 4 to 9.
    const Index e = x + body;
    f32 seed = 0;
    for (Index i = x; i < e; i += 4) seed += u(i);
    if (w == 3)
      s[x] = p(x) + r[x + 2];
    else if (w == 5)
      s[x] = (p(x + 2) + r[x + 4]) + p(x);
    else if (w == 7)
      s[x] = (x < 4 ? u(x) : (p(x) + r[x + 2]) + r[x + 3]) + (p(x + 4) + r[x + 6]);
    else if (w % 4 == 0)
      s[x] = x < 4 ? seed : u(e - 4) + (s[x - 4] - u(x - 4));
    else if (w % 4 == 1)
      s[x] = (x < 4 ? seed : (s[x - 4] - u(x - 4)) + (r[e - 3] + p(e - 2))) + r[e];
    else if (w % 4 == 2)
      s[x] = (x < 4 ? seed : (s[x - 4] + p(e - 2)) - u(x - 4)) + p(e);
    else
      s[x] = p(e) + (r[e + 2] + (x < 4 ? seed : (s[x - 4] + r[e - 1]) - u(x - 4)));
  }
  return s;
}

std::vector<f64> doubleRowSums(const std::vector<f64>& r, Size size, Size mask) {
  const Index w = mask.width;
  if (mask.height == 1 || w <= 2) return runningSums(r, w);

  const auto p = [&](Index i) { return r[i] + r[i + 1]; };
  std::vector<f64> s(size.width);
  for (Index x = 0; x < size.width; ++x) {
    // `start` covers all but the last tap. Masks other than 3 and 5 wide form two chains, each sum
    // built on the one two places back: with 4 taps, s[2] is s[0] plus r[4], less r[0] + r[1],
    // plus r[5].
    f64 start = r[x];
    for (Index j = 1; j + 1 <= w - 2; j += 2) start += p(x + j);
    if (w % 2 == 1) start += r[x + w - 2];
    if (w == 3)
      s[x] = p(x) + r[x + 2];
    else if (w == 5)
      s[x] = (p(x) + p(x + 2)) + r[x + 4];
    else
      s[x] = (x < 2 ? start : (s[x - 2] + r[x + w - 2]) - p(x - 2)) + r[x + w - 1];
  }
  return s;
}

/// `src` holds exactly the windows.
template <class T, class RowSums>
TestImage<T> rowsFirst(const TestImage<T>& src, Size size, Size mask, RowSums rowSums, T scale) {
  const auto sums = lineOf(src.height(), [&](Index y) {
    return rowSums(lineOf(src.width(), [&](Index x) { return src(x, y); }), size, mask);
  });
  TestImage<T> results({size});
  for (Index x = 0; x < size.width; ++x) {
    T above = 0;
    for (Index y = 0; y < mask.height - 1; ++y) above += sums[y][x];
    for (Index y = 0; y < size.height; ++y) {
      const T total = above + sums[y + mask.height - 1][x];
      results.set(x, y, 0, total * scale);
      // A mask one row high carries nothing down. Subtracting would pass a NaN on after an
      // infinity, as infinity minus infinity is NaN.
      above = mask.height == 1 ? 0 : total - sums[y][x];
    }
  }
  return results;
}

const Size regions[] = {{1, 3}, {4, 4}, {5, 2}, {23, 1}, {22, 7}};

TEST(BoxOrder, OneChannelOfFloats) {
  for (Size size : regions) {
    for (Index width = 1; width <= 19; ++width) {
      for (Size mask : {Size{width, 1}, {width, 3}}) {
        SCOPED_TRACE(testing::Message() << "mask " << width << 'x' << mask.height);
        const BorderedImage<f32> src({size}, 1, mask, zubBorderInMem);
        const TestImage<f32> dst({size});
        sum32f[0].run(src, dst.view(), mask);
        ASSERT_TRUE(matches(dst, rowsFirst(src.memory(), size, mask, singleRowSums, 1.0f)));

        const f32 scale = 1 / f32(width * mask.height);
        // The means are worked out first because the in-place call overwrites `src`.
        const auto means = rowsFirst(src.memory(), size, mask, singleRowSums, scale);
        box32f[0].run(src, src.view(), mask);
        ASSERT_TRUE(matches(means, src));
      }
    }
  }
}

TEST(BoxOrder, Doubles) {
  sweep(Steps::wholeElements, {std::begin(regions), std::end(regions)}, [](const Shape& shape) {
    if (shape.placement.upsideDown) return;
    for (Size mask :
         {Size{1, 1}, {9, 1}, {1, 2}, {2, 3}, {3, 11}, {4, 2}, {5, 7}, {7, 3}, {10, 4}}) {
      const BorderedImage<f64> src(shape, 1, mask, zubBorderInMem);
      const TestImage<f64> dst(shape);
      const ZubRoiPoint anchor = {int(src.origin().x), int(src.origin().y)};
      ASSERT_EQ(zubiFilterBox_64f_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size(),
                                      Roi(mask), anchor),
                zubOk);
      // Widths 3 and 5 each occur with one height, 11 and 7, which is why those are written out.
      // Dividing in two steps can differ in the last bit from one reciprocal, so another mask of
      // either width needs its own scale.
      const f64 scale = mask.width == 3   ? 1.0 / 3 / 11
                        : mask.width == 5 ? 0.2 / 7
                                          : 1 / f64(mask.width * mask.height);
      ASSERT_TRUE(matches(dst, rowsFirst(src.memory(), dst.size(), mask, doubleRowSums, scale)))
          << "mask width " << mask.width;
    }
  });
}

TEST(BoxOrder, AnInfinityLeavesNaNWhereverTheRunningSumsCarryIt) {
  // The windows of an 8x6 region under a 4x2 mask, with an infinity in row 1, column 1.
  f64 src[7][11] = {};
  src[1][1] = INFINITY;
  f64 dst[6][8];
  ASSERT_EQ(zubiFilterBox_64f_C1R(&src[0][0], sizeof src[0], &dst[0][0], sizeof dst[0], {8, 6},
                                  {4, 2}, {0, 0}),
            zubOk);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Row 1 sums to infinity at x = 0 and 1; at x = 2 and 3 the chains compute infinity minus
      // infinity, and NaN stays from there on. Down the columns, rows 0 and 1 hold the infinity,
      // and taking source row 1 off again leaves NaN below.
      if (x < 2 && y < 2)
        EXPECT_EQ(dst[y][x], INFINITY) << x << ", " << y;
      else
        EXPECT_TRUE(std::isnan(dst[y][x])) << x << ", " << y;
    }
  }
}

// Everything else: running sums down the columns, then a running sum along each row of those.

enum class Order { plain, fours, foursThenDown, plainFoursThenDown, eights, twelves };

f32 firstSum(const Line& t, Index count, Order order) {
  f32 s = 0;
  Index i = 0;
  if (order == Order::fours || order == Order::foursThenDown) {
    for (; i + 4 <= count; i += 4) s = t[i + 3] + ((t[i + 2] + t[i + 1]) + (t[i] + s));
  } else if (order == Order::plainFoursThenDown) {
    for (; i < count / 4 * 4; ++i) s += t[i];
  } else if (order == Order::eights) {
    for (; i + 8 <= count; i += 8) {
      s = ((((s + t[i]) + t[i + 3]) + t[i + 5]) + t[i + 7]) +
          (((t[i + 1] + t[i + 2]) + t[i + 4]) + t[i + 6]);
    }
  } else if (order == Order::twelves) {
    // Twelve separate chains, joined lane by lane; 283 taps fill them with 276 elements and leave
    // 7 for the loop at the end.
    f32 chain[12] = {};
    for (; i < count / 12 * 12; ++i) chain[i % 12] += t[i];
    const auto lane = [&](int l) { return (chain[l] + chain[l + 4]) + chain[l + 8]; };
    s = (lane(1) + lane(3)) + (lane(0) + lane(2));
  }
  const bool upwards = order == Order::plain || order == Order::fours || order == Order::twelves;
  // Leftovers run up or down. After one block of eight out of 11, the downward orders add 10, 9,
  // 8.
  for (Index j = i; j < count; ++j) s += t[upwards ? j : count - 1 - (j - i)];
  return s;
}

/// The row pass of one 16-bit channel, which remembers each quad as it entered.
Line sumsByQuads(Line c, Index width, Index taps) {
  if (taps == 1) return c;
  // `tails` reads up to k + 2 and the entering quad up to k + 3, past the end for the last
  // columns. The padding reaches only values that are not used.
  c.resize(c.size() + 4);
  const Index rest = taps % 4, body = taps - rest;
  const auto pair = [&](Index i) { return c[i] + c[i + 1]; };
  const auto quad = [&](Index i) {
    // With one tap left over, a quad leaves out its first element, which `tails` adds to the sum.
    // With three left over, quads that enter later are grouped differently from the initial ones,
    // and each is subtracted in the grouping it was added in.
    if (rest == 1) return c[i + 1] + pair(i + 2);
    return rest == 3 && i >= body ? c[i + 3] + (pair(i) + c[i + 2]) : pair(i) + pair(i + 2);
  };
  f32 lanes[4] = {};
  for (Index i = 0; i < body; ++i) lanes[i % 4] += rest == 1 ? quad(i) + c[i] : quad(i);
  return lineOf(width, [&](Index x) {
    f32& v = lanes[x % 4];
    const Index k = x + body;
    const f32 tails[] = {0, c[k], pair(k), pair(k) + c[k + 2]};
    const f32 sum = v + tails[rest];
    // Here the sum itself carries on, its single tail element completing the next quad. With two
    // or three left over the tail would be counted twice, so `v` goes on without it.
    if (rest < 2)
      v = quad(k) + (sum - (rest == 1 ? c[x] + quad(x) : quad(x)));
    else
      v = (quad(k) + v) - quad(x);
    return sum;
  });
}

template <class T, class Out>
Line rowOfSums(const BorderedExport<T, Out>& f, const Line& c, Index width, Index taps,
               int channel) {
  if (sizeof(T) == 2 && f.channels().count == 1) return sumsByQuads(c, width, taps);
  const bool differenceFirst =
      f.isMean() ? isFloat<T> || f.isAnyOf({"8u_C1R", "8u_C4R", "8u_AC4R", "16s_C3R"})
                 : f.isAnyOf({"8u32s_C1R", "8u32s_C4R", "8u32s_AC4R"});
  Order order = differenceFirst || f.isAnyOf({"8u_C3R"}) ? Order::plain : Order::foursThenDown;
  if (f.isAnyOf({"8u32s_C1R"})) order = Order::twelves;
  if (!f.isMean() && !differenceFirst && channel == 2 && f.channels().colours == 3) {
    order = Order::plainFoursThenDown;
  }

  Line sums = {firstSum(c, taps, order)};
  for (Index x = 0; x + 1 < width; ++x) {
    // The two groupings round apart: at a sum of 2^24 with 1 entering and 1 leaving, the first
    // keeps 16777216 and the second gives 16777215.
    sums.push_back(differenceFirst ? sums[x] + (c[x + taps] - c[x])
                                   : (sums[x] + c[x + taps]) - c[x]);
  }
  return sums;
}

template <class T, class Out>
void expectColumnsFirst(const BorderedExport<T, Out>& f, Size size, Size mask) {
  BorderedImage<T> src({size}, f.channels().count, mask, zubBorderInMem);
  TestImage<T>& in = src.memory();
  if constexpr (!isFloat<T>) {
    // Values near the top make the sums pass 2^24: 603 rows of at least 28672 do so in a single
    // column, and 283x281 bytes of at least 224 do so over the whole mask.
    in.generate([](Index, Index, int) { return highestOf<T> - randomInt(0, highestOf<T> / 8); });
  }
  TestImage<Out> expected({size}, f.channels().count);
  const TestImage<Out> dst = expected;
  f.run(src, dst.view(), mask);

  Order down = Order::plain;
  if (sizeof(T) == 2 && (!f.isMean() || f.isAnyOf({"16s_C3R"}))) down = Order::fours;
  // Must follow the line above: "32f_C1R" also matches the one-channel 16-bit sums, which then
  // change from fours to eights.
  if (f.isAnyOf({"16u_C1R", "16s_C1R", "32f_C1R", "32s_C1R"})) down = Order::eights;
  const f32 bias = biasOf(f);
  for (int c = 0; c < f.channels().colours; ++c) {
    Line columns = lineOf(in.width(), [&](Index x) {
      const Line terms = lineOf(mask.height, [&](Index y) { return in(x, y, c) + bias; });
      return firstSum(terms, mask.height, down);
    });
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; y > 0 && x < in.width(); ++x) {
        // The bias cancels in the difference, so it is added only to the terms of the first
        // window.
        columns[x] += f32(in(x, y - 1 + mask.height, c) - in(x, y - 1, c));
      }
      const Line sums = rowOfSums(f, columns, size.width, mask.width, c);
      for (Index x = 0; x < size.width; ++x) expected.set(x, y, c, finished(f, sums[x], mask));
    }
  }
  EXPECT_TRUE(matches(dst, expected)) << f.name << ", mask " << mask.width << 'x' << mask.height;
}

TEST(BoxOrder, ColumnsFirst) {
  forEachBorderedExport([]<class T, class Out>(const BorderedExport<T, Out>& f) {
    if constexpr (isOneOf<T, u8>) {
      expectColumnsFirst(f, {9, 3}, {283, 281});
    } else if (sizeof(T) == 2 || f.channels().count > 1) {
      // These widths give every remainder of four, both with and without whole quads before it for
      // 1, 2 and 3.
      for (Index width : {1, 2, 3, 8, 9, 10, 11}) {
        expectColumnsFirst(f, {width + 10, 3}, {width, isFloat<T> ? 6 : 603});
      }
    }
  });
}

}  // namespace
}  // namespace zub::test
