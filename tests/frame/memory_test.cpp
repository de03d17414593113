/*
 * Checks the version record and holds the image allocators to one rule: an image starts on a
 * 64-byte boundary and its step is the row length rounded up to a multiple of 64. A table wraps
 * the allocators in a common call, so that one test covers the pixel types and both widths of
 * step, and further tests pin the padding and the overflow limits with numbers. Images go back
 * through zubiFree, which has to accept null as well.
 */
#include "zubip/memory.h"

#include <cstdio>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

TEST(Version, IsOneRecordWhoseTextAgreesWithItsNumbers) {
  const ZubLibVersion* version = zubiGetLibVersion();
  // The same address on a second call shows that the record is shared, so callers have nothing to
  // free.
  EXPECT_EQ(version, zubiGetLibVersion());
  EXPECT_EQ(sizeof *version, 48);
  EXPECT_STREQ(version->name, "zubIP SSE4.2 (q5)");
  EXPECT_STREQ(version->variant, "q5");
  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d (r0x%08x)", version->major, version->minor,
                version->update, version->revision);
  EXPECT_STREQ(version->versionText, text);
}

struct Allocator {
  const char* name;
  int pixelBytes;
  std::function<void*(int width, int height, Index& step)> call;

  // T and Int are deduced from the function's signature, so int and 64-bit steps both end up in an
  // Index. The pixel size comes from the name: for zubiMalloc_16s_C3 it is 3 * 2 = 6 bytes.
  template <class T, class Int>
  Allocator(const char* name, T* (*f)(Int, Int, Int*))
      : name(name), pixelBytes(channelsOf(name).count * bytesOf<T>) {
    call = [f](int width, int height, Index& step) {
      // Starts at a value no good step has, so an allocator that leaves the step unwritten fails
      // the test.
      Int reported = -1;
      T* image = f(width, height, &reported);
      step = reported;
      return image;
    };
  }
};

const Allocator allocators[] = {
    {NAMED(zubiMalloc_16s_AC4)},    {NAMED(zubiMalloc_16s_AC4_L)},  {NAMED(zubiMalloc_16s_C1)},
    {NAMED(zubiMalloc_16s_C1_L)},   {NAMED(zubiMalloc_16s_C2)},     {NAMED(zubiMalloc_16s_C2_L)},
    {NAMED(zubiMalloc_16s_C3)},     {NAMED(zubiMalloc_16s_C3_L)},   {NAMED(zubiMalloc_16s_C4)},
    {NAMED(zubiMalloc_16s_C4_L)},   {NAMED(zubiMalloc_16u_AC4)},    {NAMED(zubiMalloc_16u_AC4_L)},
    {NAMED(zubiMalloc_16u_C1)},     {NAMED(zubiMalloc_16u_C1_L)},   {NAMED(zubiMalloc_16u_C2)},
    {NAMED(zubiMalloc_16u_C2_L)},   {NAMED(zubiMalloc_16u_C3)},     {NAMED(zubiMalloc_16u_C3_L)},
    {NAMED(zubiMalloc_16u_C4)},     {NAMED(zubiMalloc_16u_C4_L)},   {NAMED(zubiMalloc_32f_AC4)},
    {NAMED(zubiMalloc_32f_AC4_L)},  {NAMED(zubiMalloc_32f_C1)},     {NAMED(zubiMalloc_32f_C1_L)},
    {NAMED(zubiMalloc_32f_C2)},     {NAMED(zubiMalloc_32f_C2_L)},   {NAMED(zubiMalloc_32f_C3)},
    {NAMED(zubiMalloc_32f_C3_L)},   {NAMED(zubiMalloc_32f_C4)},     {NAMED(zubiMalloc_32f_C4_L)},
    {NAMED(zubiMalloc_32fc_AC4)},   {NAMED(zubiMalloc_32fc_AC4_L)}, {NAMED(zubiMalloc_32fc_C1)},
    {NAMED(zubiMalloc_32fc_C1_L)},  {NAMED(zubiMalloc_32fc_C2)},    {NAMED(zubiMalloc_32fc_C2_L)},
    {NAMED(zubiMalloc_32fc_C3)},    {NAMED(zubiMalloc_32fc_C3_L)},  {NAMED(zubiMalloc_32fc_C4)},
    {NAMED(zubiMalloc_32fc_C4_L)},  {NAMED(zubiMalloc_32s_AC4)},    {NAMED(zubiMalloc_32s_AC4_L)},
    {NAMED(zubiMalloc_32s_C1)},     {NAMED(zubiMalloc_32s_C1_L)},   {NAMED(zubiMalloc_32s_C2)},
    {NAMED(zubiMalloc_32s_C2_L)},   {NAMED(zubiMalloc_32s_C3)},     {NAMED(zubiMalloc_32s_C3_L)},
    {NAMED(zubiMalloc_32s_C4)},     {NAMED(zubiMalloc_32s_C4_L)},   {NAMED(zubiMalloc_32sc_AC4)},
    {NAMED(zubiMalloc_32sc_AC4_L)}, {NAMED(zubiMalloc_32sc_C1)},    {NAMED(zubiMalloc_32sc_C1_L)},
    {NAMED(zubiMalloc_32sc_C2)},    {NAMED(zubiMalloc_32sc_C2_L)},  {NAMED(zubiMalloc_32sc_C3)},
    {NAMED(zubiMalloc_32sc_C3_L)},  {NAMED(zubiMalloc_32sc_C4)},    {NAMED(zubiMalloc_32sc_C4_L)},
    {NAMED(zubiMalloc_8u_AC4)},     {NAMED(zubiMalloc_8u_AC4_L)},   {NAMED(zubiMalloc_8u_C1)},
    {NAMED(zubiMalloc_8u_C1_L)},    {NAMED(zubiMalloc_8u_C2)},      {NAMED(zubiMalloc_8u_C2_L)},
    {NAMED(zubiMalloc_8u_C3)},      {NAMED(zubiMalloc_8u_C3_L)},    {NAMED(zubiMalloc_8u_C4)},
    {NAMED(zubiMalloc_8u_C4_L)},
};

TEST(Malloc, AlignsEveryRow) {
  for (const Allocator& allocator : allocators) {
    SCOPED_TRACE(allocator.name);
    Index step;
    void* image = allocator.call(65, 3, step);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image) % 64, 0);
    // A row takes 65 * pixelBytes, which is pixelBytes more than a multiple of 64. With pixels of
    // 1 to 32 bytes it therefore rounds up to the next line: 128 for 8u_C1, 2112 for 32fc_C4.
    EXPECT_EQ(step, 64 * allocator.pixelBytes + 64);
    // Writes the padding too, since whole steps must be usable in each row, the last included.
    std::memset(image, 0, 3 * step);
    zubiFree(image);
  }
  zubiFree(nullptr);
}

TEST(Malloc, PadsRowsToWholeLines) {
  int step = 0;
  for (auto [width, expected] : {std::pair{1, 64}, {64, 64}, {65, 128}}) {
    u8* image = zubiMalloc_8u_C1(width, 1, &step);
    EXPECT_NE(image, nullptr);
    EXPECT_EQ(step, expected) << width;
    zubiFree(image);
  }
  zubiFree(zubiMalloc_8u_C3(22, 5, &step));
  EXPECT_EQ(step, 128);
  zubiFree(zubiMalloc_32fc_C4(3, 2, &step));
  EXPECT_EQ(step, 128);
  s64 longStep = 0;
  // Each row has 2^28 * 8 = 2^31 bytes, one more than an int holds. Only the step is checked, so
  // the test doesn't depend on the memory being available.
  zubiFree(zubiMalloc_16s_C4_L(268435456, 1, &longStep));
  EXPECT_EQ(longStep, s64{1} << 31);
}

TEST(Malloc, ReportsTheStepOnlyIfTheRowIsPossible) {
  const struct {
    int width, height, step;
  } refused[] = {
      {0, 1, 0}, {1, -1, 0}, {1 << 29, 1, 0}, {(1 << 29) - 15, 1, 0}, {1 << 28, 2, 1 << 30}};
  for (const auto& request : refused) {
    int step = -1;
    EXPECT_EQ(zubiMalloc_8u_C4(request.width, request.height, &step), nullptr);
    EXPECT_EQ(step, request.step) << request.width << "x" << request.height;
  }

  s64 step = -1;
  // The row length fits 64 bits, but rounding it up to 64 would give 2^63.
  EXPECT_EQ(zubiMalloc_8u_C1_L(INT64_MAX - 62, 1, &step), nullptr);
  EXPECT_EQ(step, 0);
  EXPECT_EQ(zubiMalloc_8u_C1_L(s64{1} << 62, 2, &step), nullptr);
  EXPECT_EQ(step, s64{1} << 62);
  EXPECT_EQ(zubiMalloc_8u_C1(1, 1, nullptr), nullptr);
}

}  // namespace
}  // namespace zub::test
