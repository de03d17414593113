/*
 * Checks the volume filters with borders bit for bit against a slow reference. prepareFilter asks
 * for the sizes, allocates the record and work buffer and fills the record; the filter under test
 * then runs with both. The reference fetches each window voxel through Neighbourhood, which
 * applies the border rules, and filteredVoxel sums and rounds in the same arithmetic. The other
 * tests compare short with long forms and unusual steps with plain ones, and check known results
 * and error codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "test_volume.hpp"
#include "zubip/volume.h"

namespace zub::test {
namespace {

// Source and destination steps are in bytes, plane before row. The pointer after the border type
// is the constant for voxels outside, and the last argument is the work buffer.
template <class T, class Spec>
using Filter = ZubResult (*)(const T*, int64_t, int64_t, T*, int64_t, int64_t, ZubVolSizeL,
                             ZubBorderType, const T*, const Spec*, uint8_t*);
template <class T, class Spec>
using ShortFilter = ZubResult (*)(const T*, int, int, T*, int, int, ZubVolSize, ZubBorderType,
                                  const T*, const Spec*, uint8_t*);

constexpr ZubBorderType replicate = zubBorderReplicate, mirror = zubBorderMirror,
                        constant = zubBorderConstant;

/// Where an index outside [0, n) reads, on an axis whose sides may be in memory `before` voxels
/// before and `after` voxels after the region.
Index placeOnAxis(Index c, Index n, ZubBorderType mode, Index before, Index after, bool& outside) {
  // The readable range in region coordinates. With n = 4, before = 1 and after = 0 it runs from -1
  // to 3, and the border rule starts beyond that and not at the region's edge.
  const Index low = -before, high = n - 1 + after;
  outside = false;
  if (c >= low && c <= high) return c;
  if (mode == constant) {
    // The 0 returned is no position; the caller must test the flag and use the constant instead.
    outside = true;
    return 0;
  }
  // A range of one voxel has nothing to mirror, and its period of 0 would make the remainder below
  // divide by zero.
  if (mode == replicate || high == low) return std::clamp(c, low, high);
  // Mirroring does not repeat the edge voxel. For a range of 0 to 3 the period is 6: index 4 reads
  // 2, and index -1 becomes 5 and reads 6 - 5 = 1.
  const Index period = 2 * (high - low);
  Index r = (c - low) % period;
  // The remainder of a negative number is negative or zero in C++.
  if (r < 0) r += period;
  return low + (r <= high - low ? r : period - r);
}

/// The voxels that the windows of a region read, as the border type makes them. `region` starts
/// at (`margin`, `margin`, `margin`) inside `src`, whose margins are in memory.
template <class T>
struct Neighbourhood {
  // Held by reference, so the volume must outlive this object.
  const TestVolume<T>& src;
  Index margin;
  VolSize region, kernel;
  ZubBorderType type;
  T value;

  // Takes region coordinates, which may lie outside the region on any side, and resolves each axis
  // by itself.
  T at(Index x, Index y, Index z) const {
    // Voxels that the window reaches before its centre; the next array holds those after it. An
    // even size reaches one further after: size 4 gives 1 before and 2 after.
    const Index a[3] = {(kernel.width - 1) / 2, (kernel.height - 1) / 2, (kernel.depth - 1) / 2};
    const Index b[3] = {kernel.width - 1 - a[0], kernel.height - 1 - a[1], kernel.depth - 1 - a[2]};
    // The bits of the border type that put a side in memory, as {before, after} for x, y and z.
    // Together they make 0x30F0.
    const ZubBorderType sides[3][2] = {{0x40, 0x80}, {0x10, 0x20}, {0x1000, 0x2000}};
    const Index c[3] = {x, y, z}, n[3] = {region.width, region.height, region.depth};
    Index p[3];
    for (int axis = 0; axis < 3; ++axis) {
      // With all sides in memory the range covers the whole window, so placeOnAxis returns the
      // index unchanged and the mode, 0 for this type, does not matter.
      const bool all = type == 0x30F0;
      const Index before = all || (type & sides[axis][0]) ? a[axis] : 0;
      const Index after = all || (type & sides[axis][1]) ? b[axis] : 0;
      bool outside;
      // The low four bits hold the mode, and the side bits have already gone into `before` and
      // `after`.
      p[axis] = placeOnAxis(c[axis], n[axis], type & 0xF, before, after, outside);
      // Being outside on one axis is enough, whatever the other two say.
      if (outside) return value;
    }
    return src.at(p[0] + margin, p[1] + margin, p[2] + margin);
  }

  // Visits the window with x fastest, then y, then z, and starts at the lowest coordinates. Tap 0
  // therefore weighs the first voxel, and the kernel is not flipped. Floating-point sums depend on
  // this order.
  template <class Visit>
  void window(Index x, Index y, Index z, Visit visit) const {
    const Index ax = (kernel.width - 1) / 2, ay = (kernel.height - 1) / 2,
                az = (kernel.depth - 1) / 2;
    for (Index l = 0; l < kernel.depth; ++l)
      for (Index j = 0; j < kernel.height; ++j)
        for (Index i = 0; i < kernel.width; ++i) visit(at(x - ax + i, y - ay + j, z - az + l));
  }
};

template <class T, class F>
T nearestSaturated(F value) {
  if constexpr (std::is_floating_point_v<T>) {
    return T(value);
  } else {
    // This has to come first: a NaN passes through the clamp, and its conversion to an integer is
    // undefined.
    if (value != value) return std::numeric_limits<T>::lowest();
    // Clamping before the conversion keeps the value in the range of T. In the default rounding
    // mode nearbyint sends ties to the even number, so 2.5 gives 2 and 3.5 gives 4.
    return T(std::nearbyint(
        std::clamp(value, F(std::numeric_limits<T>::lowest()), F(std::numeric_limits<T>::max()))));
  }
}

// The type of the taps in a record: 16-bit integers with a divisor, float, or double.
enum class Taps { integer, single, wide };

/// A filter record and a work buffer of the sizes that the queries give, in guarded memory.
struct Prepared {
  std::unique_ptr<GuardedBuffer> spec, buffer;
};

// Whatever is not listed counts as 64f, so a new voxel type needs a line of its own here.
template <class T>
constexpr ZubDataType typeOf = std::is_same_v<T, uint8_t>    ? zubType8u
                               : std::is_same_v<T, uint16_t> ? zubType16u
                               : std::is_same_v<T, int16_t>  ? zubType16s
                               : std::is_same_v<T, float>    ? zubType32f
                                                             : zubType64f;

// Runs the steps that must precede a filter call: query the sizes, allocate, fill the record.
// `recordType` can differ from T so that a test can make a record for other data; the size query
// still uses T.
template <class T>
Prepared prepareFilter(Taps taps, const std::vector<double>& kernel, VolSize k, VolSize region,
                       int divisor, ZubDataType recordType = typeOf<T>) {
  const ZubDataType tapType = taps == Taps::integer  ? zubType16s
                              : taps == Taps::single ? zubType32f
                                                     : zubType64f;
  const ZubVolSizeL kl{k.width, k.height, k.depth}, rl{region.width, region.height, region.depth};
  int64_t specSize = 0, bufferSize = 0;
  // EXPECT is used because ASSERT needs a function that returns void.
  EXPECT_EQ(zubrFilterBorderGetSize_L(kl, rl, typeOf<T>, tapType, 1, &specSize, &bufferSize),
            zubOk);
  Prepared p{std::make_unique<GuardedBuffer>(specSize),
             std::make_unique<GuardedBuffer>(bufferSize)};
  auto* spec = p.spec->as<ZubVolFilterBorderSpec>();
  if (taps == Taps::integer) {
    // The kernel is kept in doubles and converted here. These copies end with the branch, before
    // the filter runs.
    std::vector<int16_t> values(kernel.begin(), kernel.end());
    EXPECT_EQ(zubrFilterBorderInit_16s_L(values.data(), kl, divisor, recordType, 1, spec), zubOk);
  } else if (taps == Taps::single) {
    std::vector<float> values(kernel.begin(), kernel.end());
    EXPECT_EQ(zubrFilterBorderInit_32f_L(values.data(), kl, recordType, 1, spec), zubOk);
  } else {
    EXPECT_EQ(zubrFilterBorderInit_64f_L(kernel.data(), kl, recordType, 1, spec), zubOk);
  }
  return p;
}

/// The definition: the weighted sum in tap order, or the exact integer sum and its scaling.
template <class T>
T filteredVoxel(const Neighbourhood<T>& n, Taps taps, const std::vector<double>& kernel,
                int divisor, Index x, Index y, Index z) {
  // Counts through the kernel as window() visits the voxels, so the two orders must agree.
  size_t t = 0;
  if (taps == Taps::integer) {
    // The sum needs 64 bits: 125 taps of -32768 on voxels of 65535 come to about -2.7 * 10^11.
    s64 sum = 0, tapSum = 0;
    for (double k : kernel) tapSum += s64(k);
    n.window(x, y, z, [&](T v) { sum += s64(kernel[t++]) * s64(v); });
    // Float and double scaling can round differently, so the choice must follow the one in the
    // filter. The switch comes between tap sums of 8421504 and 8421505, since 255 times these is
    // 2147483520 and 2147483775. Multiplying by the reciprocal, in place of a division, is part of
    // the definition too.
    if (std::is_same_v<T, uint8_t> && 255 * tapSum <= 2147483646)
      return nearestSaturated<T>(float(sum) * float(1.0 / divisor));
    return nearestSaturated<T>(double(sum) * (1.0 / divisor));
  }
  if (taps == Taps::single) {
    // The sum stays in float, because a wider one would round differently and fail the bitwise
    // comparison.
    float sum = 0;
    n.window(x, y, z, [&](T v) { sum += float(v) * float(kernel[t++]); });
    return nearestSaturated<T>(sum);
  }
  double sum = 0;
  n.window(x, y, z, [&](T v) { sum += double(v) * kernel[t++]; });
  return nearestSaturated<T>(sum);
}

struct Shape {
  VolSize region, kernel;
};

// The last two are wide enough for face slabs around an interior read in place, with rows of
// whole groups and a last group that overlaps the one before it.
const Shape shapes[] = {
    {{10, 8, 6}, {3, 3, 3}}, {{3, 5, 5}, {3, 3, 3}},  {{1, 1, 4}, {2, 2, 1}},
    {{33, 2, 3}, {4, 3, 1}}, {{6, 4, 5}, {1, 1, 1}},  {{7, 5, 9}, {5, 2, 3}},
    {{2, 3, 1}, {5, 5, 5}},  {{17, 3, 2}, {1, 3, 2}}, {{70, 6, 5}, {3, 3, 3}},
    {{45, 5, 4}, {4, 2, 3}},
};
// Beside the plain modes: all sides in memory, a mode with the extra bit 0x0100 that the reference
// ignores, then types with some sides in memory. 0x1011 has the low sides of y and z there, and
// 0x20E3 both sides of x and the high sides of y and z. The last type joins a mode with all six
// side bits.
const ZubBorderType borderTypes[] = {replicate, mirror, constant,      0x30F0,
                                     0x0101,    0x1011, 0x20A3 | 0x40, 0x30F6};

/// Runs a filter of `shapes` under every border type against the definition. With the sides in
/// memory, the region lies inside a larger source.
template <class T, class Spec, class Prepare, class Expect>
void sweepFilter(Filter<T, Spec> filter, Prepare prepare, Expect expect, T value) {
  for (const Shape& shape : shapes)
    for (ZubBorderType type : borderTypes) {
      // The largest kernel has 5 taps on an axis and reaches 2 voxels each way, so 5 is ample for
      // the sides in memory.
      const Index margin = 5;
      TestVolume<T> src({shape.region.width + 2 * margin, shape.region.height + 2 * margin,
                         shape.region.depth + 2 * margin});
      if constexpr (std::is_floating_point_v<T>)
        src.randomise(-100, 100);
      else
        src.randomise();
      TestVolume<T> dst(shape.region, 1, 3);
      // `prepare` has to run before `expect`, which may use the kernel that it made.
      Prepared p = prepare(shape);
      // The view starts at the region's first voxel, with the margins at negative offsets and past
      // the end. They hold random data, so a filter that reads them where the border type says not
      // to is likely to give a wrong voxel.
      const auto s = src.view().from(margin, margin, margin);
      const ZubVolSizeL size{shape.region.width, shape.region.height, shape.region.depth};
      ASSERT_EQ(filter(s.data, s.planeStep, s.rowStep, dst.data(), dst.planeStep, dst.rowStep, size,
                       type, &value, p.spec->as<Spec>(), p.buffer->data()),
                zubOk);
      const Neighbourhood<T> n{src, margin, shape.region, shape.kernel, type, value};
      // The unary plus in the message prints 8-bit voxels as numbers and not as characters.
      for (Index z = 0; z < size.depth; ++z)
        for (Index y = 0; y < size.height; ++y)
          for (Index x = 0; x < size.width; ++x)
            ASSERT_TRUE(sameBits(dst.at(x, y, z), expect(n, x, y, z)))
                << "voxel " << x << ' ' << y << ' ' << z << " of " << size.width << 'x'
                << size.height << 'x' << size.depth << ", border " << type << ": "
                << +dst.at(x, y, z) << " for " << +expect(n, x, y, z);
    }
}

// Taps that are not whole are rounded to float first, so that a float record and the reference
// hold exactly the same values.
std::vector<double> randomKernel(VolSize k, double low, double high, bool integral) {
  std::vector<double> kernel(size_t(k.width * k.height * k.depth));
  for (double& tap : kernel)
    tap = integral ? double(randomInt(s64(low), s64(high))) : double(float(randomReal(low, high)));
  return kernel;
}

template <class T>
void sweepLinear(Filter<T, ZubVolFilterBorderSpec> filter, Taps taps, double low, double high,
                 int divisor) {
  // Shared by the two lambdas: the first fills it for each run, and the second reads it for each
  // voxel of that run.
  std::vector<double> kernel;
  sweepFilter<T, ZubVolFilterBorderSpec>(
      filter,
      [&](const Shape& shape) {
        kernel = randomKernel(shape.kernel, low, high, taps == Taps::integer);
        return prepareFilter<T>(taps, kernel, shape.kernel, shape.region, divisor);
      },
      [&](const Neighbourhood<T>& n, Index x, Index y, Index z) {
        return filteredVoxel(n, taps, kernel, divisor, x, y, z);
      },
      T(3));
}

TEST(VolumeFilterBorder, IntegerTapsMatchDefinition) {
  // The taps have both signs, so sums can fall below 0 and saturate.
  sweepLinear<uint8_t>(zubrFilterBorder_8u_C1V_L, Taps::integer, -20, 60, 37);
  sweepLinear<uint8_t>(zubrFilterBorder_8u_C1V_L, Taps::integer, 20000, 32767, -5);  // flag set
  // Taps over the full 16-bit range make sums far beyond the voxel type, even after division by
  // 1000.
  sweepLinear<int16_t>(zubrFilterBorder_16s_C1V_L, Taps::integer, -32768, 32767, 1000);
  sweepLinear<uint16_t>(zubrFilterBorder_16u_C1V_L, Taps::integer, -100, 100, 3);
  // A divisor of 70000 does not fit in 16 bits.
  sweepLinear<uint16_t>(zubrFilterBorder_16u_C1V_L, Taps::integer, -32768, 32767, 70000);
}

TEST(VolumeFilterBorder, FloatTapsMatchDefinition) {
  sweepLinear<uint8_t>(zubrFilterBorder_8u_C1V_L, Taps::single, -0.3, 0.5, 1);
  sweepLinear<int16_t>(zubrFilterBorder_16s_C1V_L, Taps::single, -2, 2, 1);
  sweepLinear<uint16_t>(zubrFilterBorder_16u_C1V_L, Taps::single, -0.5, 1, 1);
  sweepLinear<float>(zubrFilterBorder_32f_C1V_L, Taps::single, -2, 2, 1);
  // Voxels of 64f go with double taps, and the other types here with float taps.
  sweepLinear<double>(zubrFilterBorder_64f_C1V_L, Taps::wide, -2, 2, 1);
}

/// One window of `values` along x under `kernel`, the region one voxel wide.
template <class T, class Tap>
T filterOne(const std::vector<T>& values, const std::vector<double>& kernel, Taps taps,
            int divisor) {
  // `values` needs one voxel for each tap, as the window covers the whole row.
  const VolSize k{Index(kernel.size()), 1, 1}, region{1, 1, 1};
  TestVolume<T> src({Index(values.size()), 1, 1}), dst(region);
  std::copy(values.begin(), values.end(), src.data());
  Prepared p = prepareFilter<T>(taps, kernel, k, region, divisor);
  const ZubVolSizeL size{1, 1, 1};
  // The window's centre, so that its first tap falls on values[0]. Two taps give offset 0, and 300
  // taps give 149.
  const auto* first = src.data() + (kernel.size() - 1) / 2;
  ZubResult status;
  // The region is one voxel, so the steps of 64 lead to no other row or plane. With border type
  // 0x30F0 no voxel is made up, and the constant may be null.
  if constexpr (std::is_same_v<T, uint8_t>)
    status = zubrFilterBorder_8u_C1V_L(first, 64, 64, dst.data(), 64, 64, size, 0x30F0, nullptr,
                                       p.spec->as<ZubVolFilterBorderSpec>(), p.buffer->data());
  else if constexpr (std::is_same_v<T, int16_t>)
    status = zubrFilterBorder_16s_C1V_L(first, 64, 64, dst.data(), 64, 64, size, 0x30F0, nullptr,
                                        p.spec->as<ZubVolFilterBorderSpec>(), p.buffer->data());
  else
    status = zubrFilterBorder_32f_C1V_L(first, 64, 64, dst.data(), 64, 64, size, 0x30F0, nullptr,
                                        p.spec->as<ZubVolFilterBorderSpec>(), p.buffer->data());
  EXPECT_EQ(status, zubOk);
  return dst.at(0, 0, 0);
}

TEST(VolumeFilterBorder, KnownValues) {
  using V8 = std::vector<uint8_t>;
  EXPECT_EQ((filterOne<uint8_t, int16_t>(V8{2, 3}, {1, 1}, Taps::integer, 2)), 2);  // 2.5
  EXPECT_EQ((filterOne<uint8_t, int16_t>(V8{3, 4}, {1, 1}, Taps::integer, 2)), 4);  // 3.5
  EXPECT_EQ((filterOne<uint8_t, int16_t>(V8{1, 2}, {1, 1}, Taps::integer, 3)), 1);
  // Float taps round ties to even as well: 2.5 gives 2 and, below, 1.5 gives 2.
  EXPECT_EQ((filterOne<uint8_t, float>(V8{2, 3}, {0.5, 0.5}, Taps::single, 1)), 2);
  EXPECT_EQ((filterOne<uint8_t, float>(V8{1, 2}, {0.5, 0.5}, Taps::single, 1)), 2);
  // The pair sum of two products of -32768 is 2^31, which a 32-bit lane would wrap.
  EXPECT_EQ((filterOne<int16_t, int16_t>({-32768, -32768}, {-32768, -32768}, Taps::integer, 1)),
            32767);
  // Negative taps with the flag clear: the true sum is far below -2^31 and must not wrap.
  const std::vector<uint8_t> bright(300, 255);
  // The sum is 300 * 255 * -32768 = -2506752000. Wrapped to 32 bits it would be 1788215296, and
  // the two results below would change places.
  const std::vector<double> negative(300, -32768);
  EXPECT_EQ((filterOne<uint8_t, int16_t>(bright, negative, Taps::integer, -1)), 255);
  EXPECT_EQ((filterOne<uint8_t, int16_t>(bright, negative, Taps::integer, 1)), 0);
  // The same on the positive side: 2506675500 would wrap to a negative number and give 0.
  const std::vector<double> positive(300, 32767);
  EXPECT_EQ((filterOne<uint8_t, int16_t>(bright, positive, Taps::integer, 1)), 255);
  // Taps add in their order, so the 1 is lost against 1e8.
  EXPECT_EQ((filterOne<float, float>({1, 1, 1}, {1e8, 1, -1e8}, Taps::single, 1)), 0.0f);
}

/// The 32-bit form of a filter gives the bytes of its 64-bit form.
template <class T>
void shortFormMatches(ShortFilter<T, ZubVolFilterBorderSpec> shortForm,
                      Filter<T, ZubVolFilterBorderSpec> longForm, Taps taps) {
  const VolSize region{7, 5, 4};
  const std::vector<double> kernel = randomKernel({3, 3, 3}, -3, 3, taps == Taps::integer);
  TestVolume<T> src(region), a(region), b(region);
  src.randomise(0, 60);
  // One record and one buffer serve both forms in turn, so the calls differ only in their argument
  // types.
  const Prepared p = prepareFilter<T>(taps, kernel, {3, 3, 3}, region, 1);
  const auto* spec = p.spec->as<ZubVolFilterBorderSpec>();
  const T value = T(3);
  ASSERT_EQ(shortForm(src.data(), int(src.planeStep), int(src.rowStep), a.data(), int(a.planeStep),
                      int(a.rowStep), {7, 5, 4}, constant, &value, spec, p.buffer->data()),
            zubOk);
  ASSERT_EQ(longForm(src.data(), src.planeStep, src.rowStep, b.data(), b.planeStep, b.rowStep,
                     ZubVolSizeL{7, 5, 4}, constant, &value, spec, p.buffer->data()),
            zubOk);
  for (Index z = 0; z < region.depth; ++z)
    for (Index y = 0; y < region.height; ++y)
      for (Index x = 0; x < region.width; ++x)
        ASSERT_TRUE(sameBits(a.at(x, y, z), b.at(x, y, z))) << x << ' ' << y << ' ' << z;
}

TEST(VolumeFilterBorder, ShortFormsMatchLongForms) {
  shortFormMatches<uint8_t>(zubrFilterBorder_8u_C1V, zubrFilterBorder_8u_C1V_L, Taps::integer);
  shortFormMatches<int16_t>(zubrFilterBorder_16s_C1V, zubrFilterBorder_16s_C1V_L, Taps::integer);
  shortFormMatches<uint16_t>(zubrFilterBorder_16u_C1V, zubrFilterBorder_16u_C1V_L, Taps::integer);
  shortFormMatches<float>(zubrFilterBorder_32f_C1V, zubrFilterBorder_32f_C1V_L, Taps::single);
  shortFormMatches<double>(zubrFilterBorder_64f_C1V, zubrFilterBorder_64f_C1V_L, Taps::wide);
}

TEST(VolumeFilterBorder, RecordKindChoosesTheOperation) {
  // A float-tap record made for 8u data serves 16s data as one made for 16s does.
  const std::vector<double> kernel = randomKernel({3, 3, 3}, -1, 1, false);
  const VolSize region{6, 5, 4};
  TestVolume<int16_t> src(region), a(region), b(region);
  src.randomise();
  // The first pass fills `a` from the record made for 8u, and the second fills `b` from the one
  // made for 16s.
  for (auto* dst : {&a, &b}) {
    // The work buffer is still sized for the 16s data that is filtered, since only the record is
    // given another type.
    Prepared p = prepareFilter<int16_t>(Taps::single, kernel, {3, 3, 3}, region, 1,
                                        dst == &a ? zubType8u : zubType16s);
    const int16_t value = 0;
    ASSERT_EQ(
        zubrFilterBorder_16s_C1V(src.data(), int(src.planeStep), int(src.rowStep), dst->data(),
                                 int(dst->planeStep), int(dst->rowStep), {6, 5, 4}, mirror, &value,
                                 p.spec->as<ZubVolFilterBorderSpec>(), p.buffer->data()),
        zubOk);
  }
  for (Index z = 0; z < 4; ++z)
    for (Index y = 0; y < 5; ++y)
      for (Index x = 0; x < 6; ++x) ASSERT_EQ(a.at(x, y, z), b.at(x, y, z));
}

TEST(VolumeFilterBorder, OddByteSteps) {
  // Steps at odd bytes put the caller's voxels off their alignment; kernels too large for paired
  // sums in 32 bits read them one by one. The voxels are those of whole-element steps.
  const auto check = [&]<class T>(Filter<T, ZubVolFilterBorderSpec> filter, double low,
                                  double high) {
    const VolSize region{40, 12, 10}, k{9, 9, 7};
    const std::vector<double> kernel = randomKernel(k, low, high, true);
    Prepared p = prepareFilter<T>(Taps::integer, kernel, k, region, 3);
    TestVolume<T> src(region), dst(region);
    const ByteVolume<T> oddSrc(region, 3, 1), oddDst(region, 1, 3);
    src.randomise();
    // The two layouts differ in their steps, so the voxels are copied one by one.
    for (Index z = 0; z < region.depth; ++z)
      for (Index y = 0; y < region.height; ++y)
        for (Index x = 0; x < region.width; ++x) oddSrc.set(x, y, z, src.at(x, y, z));
    const ZubVolSizeL size{region.width, region.height, region.depth};
    const auto* spec = p.spec->as<ZubVolFilterBorderSpec>();
    const T value = 0;
    for (ZubBorderType type : {replicate, mirror}) {
      // The run on whole-element steps is the reference for the run on odd ones, with the same
      // record and buffer.
      ASSERT_EQ(filter(src.data(), src.planeStep, src.rowStep, dst.data(), dst.planeStep,
                       dst.rowStep, size, type, &value, spec, p.buffer->data()),
                zubOk);
      ASSERT_EQ(
          filter(oddSrc.data(), oddSrc.planeStep, oddSrc.rowStep, oddDst.data(), oddDst.planeStep,
                 oddDst.rowStep, size, type, &value, spec, p.buffer->data()),
          zubOk);
      for (Index z = 0; z < region.depth; ++z)
        for (Index y = 0; y < region.height; ++y)
          for (Index x = 0; x < region.width; ++x)
            ASSERT_EQ(oddDst.get(x, y, z), dst.at(x, y, z)) << x << ' ' << y << ' ' << z;
    }
  };
  // Small taps here and full-range taps in the next call, over 9 * 9 * 7 = 567 taps, so that both
  // ways of summing are run.
  check(zubrFilterBorder_16s_C1V_L, -100, 100);
  check(zubrFilterBorder_16u_C1V_L, -32768, 32767);
}

TEST(VolumeFilterBorder, BordersAnyAcceptedSteps) {
  // The rows of all planes interleaved: the plane step is below the row step.
  const VolSize region{5, 4, 3};
  const std::vector<double> kernel = randomKernel({3, 3, 3}, -3, 9, true);
  TestVolume<int16_t> plain(region);
  plain.randomise();
  std::vector<int16_t> interleaved(size_t(region.width * region.height * region.depth));
  // Row 0 of each plane comes first, then row 1 of each: the plane step is 10 bytes and the row
  // step 30. Voxel (2, 1, 1) is element (1 * 3 + 1) * 5 + 2 = 22, at byte 30 + 10 + 4 = 44.
  const Index planeStep = 2 * region.width, rowStep = planeStep * region.depth;
  for (Index z = 0; z < region.depth; ++z)
    for (Index y = 0; y < region.height; ++y)
      for (Index x = 0; x < region.width; ++x)
        interleaved[size_t((y * region.depth + z) * region.width + x)] = plain.at(x, y, z);
  for (ZubBorderType type : {replicate, constant, mirror}) {
    TestVolume<int16_t> a(region), b(region);
    const int16_t value = -7;
    const ZubVolSizeL size{region.width, region.height, region.depth};
    Prepared p = prepareFilter<int16_t>(Taps::integer, kernel, {3, 3, 3}, region, 5);
    const auto* spec = p.spec->as<ZubVolFilterBorderSpec>();
    // Both runs write to plain destinations, so that a difference can only come from the layout of
    // the source.
    ASSERT_EQ(zubrFilterBorder_16s_C1V_L(plain.data(), plain.planeStep, plain.rowStep, a.data(),
                                         a.planeStep, a.rowStep, size, type, &value, spec,
                                         p.buffer->data()),
              zubOk);
    ASSERT_EQ(
        zubrFilterBorder_16s_C1V_L(interleaved.data(), planeStep, rowStep, b.data(), b.planeStep,
                                   b.rowStep, size, type, &value, spec, p.buffer->data()),
        zubOk);
    for (Index z = 0; z < region.depth; ++z)
      for (Index y = 0; y < region.height; ++y)
        for (Index x = 0; x < region.width; ++x)
          ASSERT_EQ(a.at(x, y, z), b.at(x, y, z)) << "border " << type;
  }
}

TEST(VolumeFilterBorder, BadArguments) {
  const VolSize region{4, 4, 4};
  Prepared p =
      prepareFilter<uint8_t>(Taps::integer, std::vector<double>(27, 1), {3, 3, 3}, region, 27);
  // The same kernel and divisor made for 16s data, so it differs from the first record only in the
  // data type.
  Prepared other =
      prepareFilter<int16_t>(Taps::integer, std::vector<double>(27, 1), {3, 3, 3}, region, 27);
  // Storage for a record of another filter, aligned for the cast below.
  alignas(8) uint8_t median[80];
  ASSERT_EQ(
      zubrFilterMedianInit({3, 3, 3}, zubType8u, 1, reinterpret_cast<ZubVolMedianSpec*>(median)),
      zubOk);
  uint8_t src[64] = {}, dst[64] = {};
  const uint8_t value = 0;
  const auto* spec = p.spec->as<ZubVolFilterBorderSpec>();
  const auto* foreign = other.spec->as<ZubVolFilterBorderSpec>();
  uint8_t* buffer = p.buffer->data();
  // The call fixes the destination steps at 16 and 4, so the cases vary only those of the source.
  struct Case {
    const char* what;
    const uint8_t* s;
    uint8_t* d;
    const ZubVolFilterBorderSpec* spec;
    uint8_t* buffer;
    int srcPlane, srcRow;
    ZubVolSize size;
    ZubBorderType type;
    const uint8_t* value;
    ZubResult expected;
  };
  // Cases with two mistakes pin the order: a step of 0 is reported before a width of 0, and a
  // height of 0 before a missing constant. 0x00F0 has no mode and leaves the z sides out, so it is
  // refused, while 0x30F0 is accepted elsewhere. The type 0x30F6 needs its constant even though no
  // voxel lies outside.
  const Case cases[] = {
      {"null source",
       nullptr,
       dst,
       spec,
       buffer,
       16,
       4,
       {4, 4, 4},
       replicate,
       &value,
       zubErrNullPtr},
      {"null destination",
       src,
       nullptr,
       spec,
       buffer,
       16,
       4,
       {4, 4, 4},
       replicate,
       &value,
       zubErrNullPtr},
      {"null record",
       src,
       dst,
       nullptr,
       buffer,
       16,
       4,
       {4, 4, 4},
       replicate,
       &value,
       zubErrNullPtr},
      {"null buffer", src, dst, spec, nullptr, 16, 4, {4, 4, 4}, replicate, &value, zubErrNullPtr},
      {"row step 0", src, dst, spec, buffer, 16, 0, {0, 4, 4}, replicate, &value, zubErrStep},
      {"height 0, no value",
       src,
       dst,
       spec,
       buffer,
       16,
       4,
       {4, 0, 4},
       constant,
       nullptr,
       zubErrSize},
      {"depth 0", src, dst, spec, buffer, 16, 4, {4, 4, 0}, replicate, &value, zubErrSize},
      {"no mode", src, dst, spec, buffer, 16, 4, {4, 4, 4}, 0x00F0, &value, zubErrBorder},
      {"front only", src, dst, spec, buffer, 16, 4, {4, 4, 4}, 0x1000, &value, zubErrBorder},
      {"resize mirror", src, dst, spec, buffer, 16, 4, {4, 4, 4}, 4, &value, zubErrBorder},
      {"constant without value",
       src,
       dst,
       spec,
       buffer,
       16,
       4,
       {4, 4, 4},
       0x30F6,
       nullptr,
       zubErrNullPtr},
      {"record of 16s data",
       src,
       dst,
       foreign,
       buffer,
       16,
       4,
       {4, 4, 4},
       replicate,
       &value,
       zubErrSpecMismatch},
      {"median record",
       src,
       dst,
       reinterpret_cast<const ZubVolFilterBorderSpec*>(median),
       buffer,
       16,
       4,
       {4, 4, 4},
       replicate,
       &value,
       zubErrSpecMismatch},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zubrFilterBorder_8u_C1V(c.s, c.srcPlane, c.srcRow, c.d, 16, 4, c.size, c.type,
                                      c.value, c.spec, c.buffer),
              c.expected)
        << c.what;
  for (uint8_t byte : dst) ASSERT_EQ(byte, 0) << "an error wrote";
  // The mismatch is caught the other way round too, when a linear record is given to the median
  // filter.
  EXPECT_EQ(zubrFilterMedian_8u_C1V(src, 16, 4, dst, 16, 4, {4, 4, 4}, replicate, &value,
                                    reinterpret_cast<const ZubVolMedianSpec*>(spec), buffer),
            zubErrSpecMismatch);
  // The refusal must come before any voxel is touched: 4x4x4 floats take 256 bytes, and these
  // arrays have 64.
  EXPECT_EQ(zubrFilterBorder_32f_C1V(reinterpret_cast<const float*>(src), 64, 16,
                                     reinterpret_cast<float*>(dst), 64, 16, {4, 4, 4}, 0x30F0,
                                     nullptr, spec, buffer),
            zubErrSpecMismatch);
}

}  // namespace
}  // namespace zub::test
