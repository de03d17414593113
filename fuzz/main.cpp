// One fuzz target for every family that keeps a record or takes a work buffer. The first byte
// chooses the family; the rest are its arguments and pixels.
#include <cstddef>
#include <cstdint>

#include "families.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zub::fuzz;
  constexpr void (*families[])(Input&) = {
      resize,        resizeYuv, warpAffine,    warpPerspective, warpBilinear,    remap,
      generalFilter, boxFilter, fixedFilter,   rankFilter,      bilateralFilter, wienerFilter,
      correlation,   fourier,   dctAndWavelet, statistics,      volume,
  };
  if (size == 0) return 0;
  Input in(data + 1, size - 1);
  families[data[0] % std::size(families)](in);
  return 0;
}
