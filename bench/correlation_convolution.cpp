/*
 * Registers convolution benchmarks with small synthetic kernels over full-HD photographs. One
 * helper builds the kernel and another asks the library for the scratch size and allocates it,
 * both before measure is called. The shape flag passed to the size query has to match the one
 * passed to the convolution, and the full shape also needs a larger destination.
 */
#include <vector>

#include "support/harness.hpp"
#include "zubip/convolution.h"

namespace {

using namespace zub;
using namespace zub::bench;

/// A kernel of values 1 to 7.
template <class T>
Frame<T> kernelOf(int side, int channels) {
  Frame<T> kernel(channels, {side, side});
  // Rows lie step bytes apart, so the row address is a byte offset, while x counts elements across
  // all channels. At x = 2, y = 1 the value is 1 + 11 % 7 = 5.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side * channels; ++x)
      advanceBytes(kernel.data(), y * kernel.step())[x] = T(1 + (x * 3 + y * 5) % 7);
  return kernel;
}

std::vector<u8> bufferFor(ZubRoiSize image, int side, ZubDataType type, int channels,
                          ZubAlgType algType) {
  int size = 0;
  zubiConvGetBufferSize(image, {side, side}, type, channels, algType, &size);
  return std::vector<u8>(size);
}

}  // namespace

void zub::bench::addCases() {
  addCase("zubiConv_8u_C1R 5x5 valid", 40, [](const Measure& measure) {
    const auto src = photograph<u8>(1), kernel = kernelOf<u8>(5, 1);
    const auto dst = Frame<u8>(1);
    auto buffer = bufferFor(fullHd, 5, zubType8u, 1, zubAlgShapeValid);
    measure([&] {
      return zubiConv_8u_C1R(src.data(), src.step(), fullHd, kernel.data(), kernel.step(), {5, 5},
                             dst.data(), dst.step(), 100, zubAlgShapeValid, buffer.data());
    });
  });
  addCase("zubiConv_32f_C3R 5x5 full", 95, [](const Measure& measure) {
    const auto src = photograph<f32>(3), kernel = kernelOf<f32>(5, 3);
    // A full convolution grows by side - 1 in both directions, so a 5x5 kernel turns 1920x1080
    // into 1924x1084. The 4 must follow the kernel side.
    const auto dst = Frame<f32>(3, {fullHd.width + 4, fullHd.height + 4});
    auto buffer = bufferFor(fullHd, 5, zubType32f, 3, 0);
    measure([&] {
      return zubiConv_32f_C3R(src.data(), src.step(), fullHd, kernel.data(), kernel.step(), {5, 5},
                              dst.data(), dst.step(), 0, buffer.data());
    });
  });
  addCase("zubiConv_32f_C1R 31x31 valid", 360, [](const Measure& measure) {
    const auto src = photograph<f32>(1), kernel = kernelOf<f32>(31, 1);
    // The valid shape shrinks to 1890x1050 for a 31x31 kernel, so a full-HD destination has room
    // to spare.
    const auto dst = Frame<f32>(1);
    auto buffer = bufferFor(fullHd, 31, zubType32f, 1, zubAlgShapeValid);
    measure([&] {
      return zubiConv_32f_C1R(src.data(), src.step(), fullHd, kernel.data(), kernel.step(),
                              {31, 31}, dst.data(), dst.step(), zubAlgShapeValid, buffer.data());
    });
  });
}
