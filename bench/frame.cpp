/*
 * Registers benchmarks for filling and copying full-HD 8-bit images, including packed to planar,
 * planar to packed and masked copies. Multi-channel fills share a helper, because they take their
 * value through a pointer, while the one-channel fill takes a plain number. Source images, plane
 * lists and the mask are prepared before measure is called.
 */
#include "support/harness.hpp"
#include "zubip/copy.h"
#include "zubip/set.h"

namespace zub::bench {
namespace {

void addSet(const std::string& name, double budget, int channels,
            ZubResult (*set)(const u8*, u8*, int, ZubRoiSize)) {
  addCase(name, budget, [=](const Measure& measure) {
    const Frame<u8> dst(channels);
    // Four entries serve the three-channel and the four-channel fill. More channels would need a
    // longer array.
    const u8 value[] = {1, 2, 3, 4};
    measure([&] { return set(value, dst.data(), dst.step(), fullHd); });
  });
}

}  // namespace

void addCases() {
  addCase("zubiCopy_8u_C3R", 2.2, [](const Measure& measure) {
    const auto src = photograph<u8>(3), dst = Frame<u8>(3);
    measure(
        [&] { return zubiCopy_8u_C3R(src.data(), src.step(), dst.data(), dst.step(), fullHd); });
  });

  addCase("zubiSet_8u_C1R", 0.4, [](const Measure& measure) {
    const Frame<u8> dst(1);
    measure([&] { return zubiSet_8u_C1R(7, dst.data(), dst.step(), fullHd); });
  });

  addSet("zubiSet_8u_C3R", 1.2, 3, zubiSet_8u_C3R);
  addSet("zubiSet_8u_C4R", 1.6, 4, zubiSet_8u_C4R);

  addCase("zubiCopy_8u_C3P3R", 3.9, [](const Measure& measure) {
    const auto src = photograph<u8>(3);
    const Frame<u8> red(1), green(1), blue(1);
    u8* const planes[] = {red.data(), green.data(), blue.data()};
    // One step stands for all three planes, so they must be laid out alike. They are, being
    // created with the same type, channel count and size.
    measure([&] { return zubiCopy_8u_C3P3R(src.data(), src.step(), planes, red.step(), fullHd); });
  });

  addCase("zubiCopy_8u_P3C3R", 5.4, [](const Measure& measure) {
    const auto red = photograph<u8>(1), green = photograph<u8>(1), blue = photograph<u8>(1);
    const u8* const planes[] = {red.data(), green.data(), blue.data()};
    const Frame<u8> dst(3);
    measure([&] { return zubiCopy_8u_P3C3R(planes, red.step(), dst.data(), dst.step(), fullHd); });
  });

  addCase("zubiCopy_8u_C1MR, pixels above 127", 1.2, [](const Measure& measure) {
    const auto src = photograph<u8>(1), dst = Frame<u8>(1), mask = Frame<u8>(1);
    // The mask is built here so that its cost stays out of the measurement. A pixel of 127 gives 0
    // and 128 gives 255. Writing through a const Frame works because row still returns writable
    // pixels.
    for (int y = 0; y < fullHd.height; ++y) {
      for (int x = 0; x < fullHd.width; ++x) mask.row(y)[x] = src.row(y)[x] > 127 ? 255 : 0;
    }
    measure([&] {
      return zubiCopy_8u_C1MR(src.data(), src.step(), dst.data(), dst.step(), fullHd, mask.data(),
                              mask.step());
    });
  });
}

}  // namespace zub::bench
