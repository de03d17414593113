/*
 * Checks the size queries, the initialisers and the in-memory records of the volume border and
 * median filters. A caller asks a GetSize function for the bytes of a spec and a work buffer, owns
 * that memory, and has Init fill in the record with the taps right behind it. The tests read the
 * record back through `fieldsOf`, so its byte offsets are part of what they pin down. Several
 * failing calls carry more than one error to fix which is reported first, and failures must leave
 * outputs and memory untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "zubip/volume.h"

namespace zub::test {
namespace {

TEST(VolumeFilterRecords, Sizes) {
  struct Case {
    ZubVolSize kernel, region;
    ZubDataType type, taps;
    int spec, buffer;
  };
  // A border spec is an 80-byte record plus its taps: 27 taps of two bytes add 54, the same 27 of
  // four bytes add 108, and a single 8-byte tap gives 88.
  const Case cases[] = {
      {{3, 3, 3}, {10, 8, 6}, zubType8u, zubType16s, 80 + 54, 1248},
      {{3, 3, 3}, {10, 8, 6}, zubType32f, zubType32f, 80 + 108, 4128},
      {{2, 2, 1}, {1, 1, 4}, zubType8u, zubType16s, 88, 160},
      {{1, 1, 1}, {5, 5, 5}, zubType16s, zubType16s, 82, 352},
      {{1, 1, 1}, {1, 1, 1}, zubType64f, zubType64f, 88, 160},
  };
  for (const Case& c : cases) {
    int spec = 0, buffer = 0;
    ASSERT_EQ(zubrFilterBorderGetSize(c.kernel, c.region, c.type, c.taps, 1, &spec, &buffer),
              zubOk);
    EXPECT_EQ(spec, c.spec);
    EXPECT_EQ(buffer, c.buffer);
  }
  int spec = 0, buffer = 0;
  // The median spec has no taps behind it and stays at 80 bytes. Its buffer is 64 bytes larger
  // than the border filter's for the same 8u volume, and 128 larger for 32f.
  ASSERT_EQ(zubrFilterMedianGetSize({3, 3, 3}, {10, 8, 6}, zubType8u, 1, &spec, &buffer), zubOk);
  EXPECT_EQ(spec, 80);
  EXPECT_EQ(buffer, 1312);
  ASSERT_EQ(zubrFilterMedianGetSize({3, 3, 3}, {10, 8, 6}, zubType32f, 1, &spec, &buffer), zubOk);
  EXPECT_EQ(buffer, 4256);
}

TEST(VolumeFilterRecords, SizeErrors) {
  // Starting from -1 lets the checks further down show that no failing call stored a size.
  int spec = -1, buffer = -1;
  int64_t spec64 = -1, buffer64 = -1;
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, 1, 7, 1, nullptr, &buffer),
            zubErrNullPtr);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, 1, 7, 1, &spec, nullptr), zubErrNullPtr);
  // An empty kernel or region comes together with type 77, and the size error is still expected,
  // so extents must be examined before types.
  EXPECT_EQ(zubrFilterBorderGetSize({3, 0, 3}, {4, 4, 4}, 77, 7, 1, &spec, &buffer), zubErrSize);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 0}, 77, 7, 1, &spec, &buffer), zubErrSize);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, 13, 19, 1, &spec, &buffer),
            zubErrDataType);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, 19, 13, 1, &spec, &buffer),
            zubErrDataType);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, 13, 7, 3, &spec, &buffer), zubErrChannel);
  EXPECT_EQ(zubrFilterBorderGetSize({3, 3, 3}, {5000, 5000, 200}, 13, 13, 1, &spec, &buffer),
            zubErrTooBig);
  // The record alone overflows its output, though the buffer fits.
  EXPECT_EQ(zubrFilterBorderGetSize({2000, 2000, 1000}, {1, 1, 1}, 19, 19, 1, &spec, &buffer),
            zubErrTooBig);
  EXPECT_EQ(spec, -1);
  EXPECT_EQ(buffer, -1);
  // The tap count is 2^82, which wraps to 0 in 64-bit arithmetic, so the overflow has to be caught
  // while multiplying and cannot be seen in the product.
  const ZubVolSizeL huge{int64_t{1} << 40, int64_t{1} << 40, 4}, one{1, 1, 1};
  EXPECT_EQ(zubrFilterBorderGetSize_L(huge, one, 19, 19, 1, &spec64, &buffer64), zubErrTooBig);
  EXPECT_EQ(spec64, -1);

  // The size query reports a zero mask extent as a mask error and a negative one as a size error.
  // Init, below, reports zero as a size error and the even extent 4 as a mask error.
  EXPECT_EQ(zubrFilterMedianGetSize({0, 3, 3}, {4, 4, 4}, 1, 1, &spec, &buffer), zubErrMaskSize);
  EXPECT_EQ(zubrFilterMedianGetSize({-1, 3, 3}, {4, 4, 4}, 1, 1, &spec, &buffer), zubErrSize);
  EXPECT_EQ(zubrFilterMedianGetSize({2, 3, 3}, {4, 0, 4}, 1, 1, &spec, &buffer), zubErrSize);
  EXPECT_EQ(zubrFilterMedianGetSize({3, 3, 3}, {4, 4, 4}, 2, 1, &spec, &buffer), zubErrDataType);
  EXPECT_EQ(zubrFilterMedianGetSize({3, 3, 3}, {4, 4, 4}, 1, 2, &spec, &buffer), zubErrChannel);
  alignas(8) uint8_t median[80] = {};
  auto* record = reinterpret_cast<ZubVolMedianSpec*>(median);
  EXPECT_EQ(zubrFilterMedianInit({0, 3, 3}, 1, 1, record), zubErrSize);
  EXPECT_EQ(zubrFilterMedianInit({3, 4, 3}, 1, 1, record), zubErrMaskSize);
  EXPECT_EQ(zubrFilterMedianInit({3, 3, 3}, 2, 1, record), zubErrDataType);
  EXPECT_EQ(zubrFilterMedianInit({3, 3, 3}, 1, 4, record), zubErrChannel);
  EXPECT_EQ(zubrFilterMedianInit({3, 3, 3}, 1, 1, nullptr), zubErrNullPtr);
  for (uint8_t byte : median) EXPECT_EQ(byte, 0);
}

/// The fields of the record, at their places in caller memory.
struct Fields {
  int32_t kind;
  int64_t w, h, d;
  const void *p16, *p32, *p64;
  // The first three are the anchor, (extent - 1) / 2 on each axis: a 4 x 3 x 5 kernel gives 1, 1,
  // 2.
  int32_t ax, ay, az, divisor, flag;
};

// Copies with memcpy because the record may start at an odd address. Each of the last three copies
// fills a run of neighbouring members from the first one's address, so the member order in
// `Fields` must not change.
Fields fieldsOf(const uint8_t* record) {
  Fields f;
  std::memcpy(&f.kind, record, 4);
  std::memcpy(&f.w, record + 8, 24);
  std::memcpy(&f.p16, record + 32, 24);
  std::memcpy(&f.ax, record + 56, 20);
  return f;
}

TEST(VolumeFilterRecords, InitWritesTheRecord) {
  std::vector<uint8_t> memory(1 + 80 + 2 * 4 * 3 * 5);  // misaligned by one
  uint8_t* record = memory.data() + 1;
  auto* spec = reinterpret_cast<ZubVolFilterBorderSpec*>(record);
  std::vector<int16_t> taps(60, 0);
  // Sixty distinct values from -900 to 1283, so a tap that is moved, dropped or loses its sign
  // shows in the memcmp.
  for (size_t t = 0; t < taps.size(); ++t) taps[t] = int16_t(t * 37 - 900);
  ASSERT_EQ(zubrFilterBorderInit_16s(taps.data(), {4, 3, 5}, -1, zubType8u, 1, spec), zubOk);
  Fields f = fieldsOf(record);
  EXPECT_EQ(f.kind, 0);
  EXPECT_EQ(f.w * 100 + f.h * 10 + f.d, 435);
  // The record stores an absolute address into its own memory, so a bytewise copy elsewhere would
  // still point at the old taps.
  EXPECT_EQ(f.p16, record + 80);
  EXPECT_EQ(f.ax * 100 + f.ay * 10 + f.az, 112);
  EXPECT_EQ(f.divisor, -1);
  EXPECT_EQ(f.flag, 0);
  EXPECT_EQ(std::memcmp(record + 80, taps.data(), 120), 0);
  ASSERT_EQ(zubrFilterBorderInit_16s(taps.data(), {4, 3, 5}, -1, zubType16s, 1, spec), zubOk);
  EXPECT_EQ(fieldsOf(record).kind, 1);
}

TEST(VolumeFilterRecords, FlagAndInitErrors) {
  // The 8-bit flag turns at 255 x sum = 2^31 - 2.
  std::vector<uint8_t> memory(80 + 2 * 300);
  auto* spec = reinterpret_cast<ZubVolFilterBorderSpec*>(memory.data());
  struct FlagCase {
    int64_t sum;
    int32_t flag;
  };
  for (FlagCase c : {FlagCase{8421504, 0}, FlagCase{8421505, 1}, FlagCase{-5, 0}}) {
    std::vector<int16_t> kernel(300, 0);
    int64_t left = c.sum;
    // Spreads the sum greedily over the taps: 8421505 takes 257 taps of 32767 and one of 386, and
    // the rest stay 0. At most 300 x 32767 = 9830100 would fit.
    for (int16_t& tap : kernel) {
      tap = int16_t(std::clamp<int64_t>(left, -32768, 32767));
      left -= tap;
    }
    ASSERT_EQ(zubrFilterBorderInit_16s(kernel.data(), {300, 1, 1}, 1, zubType16u, 1, spec), zubOk);
    EXPECT_EQ(fieldsOf(memory.data()).flag, c.flag) << c.sum;
    EXPECT_EQ(fieldsOf(memory.data()).kind, 2);
  }
  // Clears what the successful calls wrote, so that any nonzero byte after the failing ones below
  // is theirs.
  std::fill(memory.begin(), memory.end(), 0);
  const int16_t t16[1] = {1};
  const float t32[1] = {1};
  const double t64[1] = {1};
  EXPECT_EQ(zubrFilterBorderInit_16s(nullptr, {1, 1, 1}, 1, 1, 1, spec), zubErrNullPtr);
  EXPECT_EQ(zubrFilterBorderInit_16s(t16, {1, 1, 1}, 1, 1, 1, nullptr), zubErrNullPtr);
  // The zero divisor is passed in four calls but reported only in the last, once size, type and
  // channel count are right.
  EXPECT_EQ(zubrFilterBorderInit_16s(t16, {1, 0, 1}, 0, 13, 1, spec), zubErrSize);
  EXPECT_EQ(zubrFilterBorderInit_16s(t16, {1, 1, 1}, 0, 13, 1, spec), zubErrDataType);
  EXPECT_EQ(zubrFilterBorderInit_16s(t16, {1, 1, 1}, 0, 1, 2, spec), zubErrChannel);
  EXPECT_EQ(zubrFilterBorderInit_16s(t16, {1, 1, 1}, 0, 1, 1, spec), zubErrDivisor);
  EXPECT_EQ(zubrFilterBorderInit_32f(t32, {1, 1, 1}, 19, 1, spec), zubErrDataType);
  EXPECT_EQ(zubrFilterBorderInit_64f(t64, {1, 1, 1}, 13, 1, spec), zubErrDataType);
  for (uint8_t byte : memory) ASSERT_EQ(byte, 0) << "an error wrote";
  ASSERT_EQ(zubrFilterBorderInit_32f(t32, {1, 1, 1}, 13, 1, spec), zubOk);
  EXPECT_EQ(fieldsOf(memory.data()).kind, 6);
  EXPECT_EQ(fieldsOf(memory.data()).p32, memory.data() + 80);
  const ZubVolSizeL one{1, 1, 1};
  ASSERT_EQ(zubrFilterBorderInit_64f_L(t64, one, 19, 1, spec), zubOk);
  EXPECT_EQ(fieldsOf(memory.data()).kind, 7);
}

}  // namespace
}  // namespace zub::test
