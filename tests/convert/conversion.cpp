/*
 * Runs a conversion function on random or chosen values and compares each result with a definition
 * computed in Exact. Every call passes through one wrapper that installs the requested
 * floating-point control word and restores the caller's afterwards. The expected values are worked
 * out before the call, because source and destination may share memory. The remaining methods vary
 * shapes and options, or check which error a bad argument gives.
 */
#include "convert/conversion.hpp"

namespace zub::test {
namespace {

/// Ties and their neighbours, the limits of the integers, the ends of the floats, and NaNs.
Exact randomFloat(const ElementType& type) {
  // 0x1.FFFFFEp-2 is the float just below 0.5 and the next entry the double just below it. Adding
  // 0.5 to the former in float gives 1, so rounding by adding a half and truncating would fail on
  // it.
  static const Exact special[] = {0,
                                  0.5,
                                  0x1.FFFFFEp-2,
                                  0x1.FFFFFFFFFFFFFp-2,
                                  127.5,
                                  128.5,
                                  255.5,
                                  32767.5,
                                  65535.5,
                                  0x1p23 + 1,
                                  0x1p31 - 128,
                                  0x1p31,
                                  0x1p32 - 256,
                                  0x1p32,
                                  0x1p-149,
                                  0x1p-1074,
                                  infinity,
                                  notANumber};
  const auto magnitude = [&]() -> Exact {
    switch (randomInt(0, 4)) {
      case 0: return special[randomInt(0, std::size(special) - 1)];
      case 1: return randomInt(0, 1200) / 4.0;
      case 2: return std::ldexp(randomReal(1, 2), randomInt(-3, 34));
      // Spreads magnitudes evenly over powers of two, from 1/8 past the 32-bit integer range.
      case 3: return std::ldexp(Exact(randomReal(0, 1)) * type.highest, -randomInt(0, 280));
      default: return randomReal(0, 2);
    }
  };
  // Only a draw of -1 gives a negative sign; 0 counts as positive.
  return std::copysign(magnitude(), Exact(randomInt(-1, 2)));
}

/// Some integers end in a one and then zeros, which makes them ties of some shift.
void writeRandom(const ElementType& type, u8* address) {
  if (type.isFloat) return type.write(address, randomFloat(type));
  u32 bits = type.bytes == 4 ? randomValue<s32>() : randomValue<s16>();
  // 5 shifted left by 2 is 20, and 20 / 8 = 2.5 is a tie for a right shift by 3.
  if (randomInt(0, 3) == 0) bits = (bits | 1) << randomInt(0, 8 * type.bytes - 1);
  std::memcpy(address, &bits, type.bytes);
}

// NaNs match whatever their payload, but 0.0 and -0.0 differ.
bool sameValue(Exact a, Exact b) {
  return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

ZubResult Conversion::call(Source<u8> src, Image<u8> dst, Roi roi, const Options& options) const {
  const u32 caller = ownGetFPControl();
  ownRestoreFPControl(options.fpControl);
  const ZubResult status = call_(function_, src, dst, roi, options);
  const u32 after = ownGetFPControl();
  // Restored before the expectation, so the test framework runs under the caller's settings.
  ownRestoreFPControl(caller);

  // For integer destinations, zubiScale_ aside, the call must also leave the invalid flag as it
  // found it.
  const bool keepsFlag = !to.isFloat && !is("zubiScale_");
  const u32 kept = mxcsr::allControls | (keepsFlag ? mxcsr::invalidFlag : 0);
  EXPECT_EQ(after & kept, options.fpControl & kept) << name;
  return status;
}

Exact Conversion::of(Exact value, const Options& options) const {
  u8 src[4 * sizeof(f64)] = {}, dst[4 * sizeof(f64)] = {};
  // An in-place function never sees src, so the value goes where it will be read.
  from.write(inPlace() ? dst : src, value);
  EXPECT_EQ(call({src, 1}, {dst, 1}, {1, 1}, options), zubOk) << name;
  return to.read(dst);
}

void Conversion::expectOn(const Shape& shape, bool sharedMemory, const Options& options,
                          const Definition& definition) const {
  const Channels channels = channelsOf(name);
  const Size values = {shape.size.width * channels.count, shape.size.height};
  const GuardedRows srcRows({values.width * from.bytes, values.height}, shape.placement,
                            from.bytes);
  const GuardedRows dstRows({values.width * to.bytes, values.height}, shape.placement, to.bytes);
  const Image<u8> src = srcRows.view(), dst = sharedMemory ? src : dstRows.view();

  std::vector<Exact> sources, expected;
  for (Index y = 0; y < values.height; ++y) {
    for (Index i = 0; i < values.width; ++i) {
      writeRandom(to, dstRows.view().row(y) + i * to.bytes);
      writeRandom(from, src.row(y) + i * from.bytes);
      sources.push_back(from.read(src.row(y) + i * from.bytes));

      u8 result[sizeof(f64)];
      // Written and read back so that the expected value is what the destination type can hold.
      to.write(result, definition(sources.back()));
      const bool isAlpha = i % channels.count >= channels.colours;
      expected.push_back(to.read(isAlpha ? dst.row(y) + i * to.bytes : result));
    }
  }

  ASSERT_EQ(call(src, dst, shape.size, options), zubOk) << name;
  // Values are numbered across rows: with 12 per row, 30 is row 2, value 6.
  for (Index at = 0; at < values.width * values.height; ++at) {
    const Exact actual = to.read(dst.row(at / values.width) + at % values.width * to.bytes);
    if (sameValue(actual, expected[at])) continue;
    FAIL() << name << ", mode " << options.mode << ", scale factor " << options.scaleFactor
           << ", factor " << options.factor << ": value " << at << " is " << sources[at]
           << " and gives " << actual << ", not " << expected[at];
  }
}

void Conversion::expectSweep(Steps steps, const Options& options,
                             const Definition& definition) const {
  sweep(steps, [&](const Shape& shape) { expectOn(shape, inPlace(), options, definition); });
}

void Conversion::expectValues(const Options& options, const Definition& definition) const {
  const Shape row = {{333, 1}};
  expectOn(row, inPlace(), options, definition);
  // Output no wider than its input cannot overtake it. From 1 to 4 bytes, the first result would
  // overwrite the next three sources.
  if (to.bytes <= from.bytes && !is("AC4")) expectOn(row, true, options, definition);
}

void Conversion::expectChecks(Steps steps, const Options& options, bool widthFirst) const {
  SCOPED_TRACE(name);
  const std::vector<u8> junk(4 * sizeof(f64), 0x3C);
  std::vector<u8> in(junk.size()), out = junk;
  const Image<u8> src = {in.data(), 1}, dst = {out.data(), 1}, none = {};

  // The zero height is wrong too, so the null pointer must be reported first.
  EXPECT_EQ(call(src, none, {1, 0}, options), zubErrNullPtr);
  EXPECT_EQ(call(src, none, {0, 1}, options), widthFirst ? zubErrSize : zubErrNullPtr);
  EXPECT_EQ(call(src, {dst.data, 0}, {-1, 1}, options), zubErrSize);
  EXPECT_EQ(call(src, {dst.data, 0}, {1, 0}, options), zubErrSize);
  if (!inPlace()) {
    EXPECT_EQ(call(none, dst, {1, 1}, options), zubErrNullPtr);
  }
  EXPECT_EQ(out, junk);

  // Where any step is allowed, the calls below succeed and write, so out is compared with junk
  // only when they are refused.
  const ZubResult forBadStep = steps == Steps::any ? zubOk : zubErrStep;
  EXPECT_EQ(call(src, {dst.data, 0}, {1, 1}, options), forBadStep);
  if (!inPlace()) {
    EXPECT_EQ(call({src.data, -1}, dst, {1, 1}, options), forBadStep);
  }
  EXPECT_TRUE(forBadStep == zubOk || out == junk);
}

const Conversion& find(const std::vector<Conversion>& table, std::string_view part) {
  const auto found = std::ranges::find_if(table, [&](const auto& row) { return row.is(part); });
  // If nothing matches, the index equals the table size and at() throws.
  return table.at(found - table.begin());
}

}  // namespace zub::test
