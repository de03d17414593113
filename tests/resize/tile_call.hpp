// One call of a resize export on a destination tile, whatever its signature, so that the tests of
// every resize keep their exports in one table.
#pragma once

#include <functional>
#include <string_view>

#include "core/element.hpp"
#include "resize/tile_offset.hpp"
#include "support/sweep.hpp"
#include "zubip/resize.h"

namespace zub::test {

/// The arguments of a tile: the exports without a border ignore `border`, and those with one get
/// no border values.
struct TileCall {
  Source<u8> src;
  Image<u8> dst;
  Offset offset;
  Roi size;
  ZubBorderType border;
  const ZubResizeSpec* spec;
  u8* buffer;
};

/// The bytes of a pixel pointer and its row step, for a TileCall.
template <class T>
auto bytesAt(T* pixels, Index step) {
  return asBytes(Image<T>{pixels, step});
}

struct TileOperation {
  std::string_view name;
  ZubDataType type;
  int channels;
  bool large;  ///< the `_L` form, with 64-bit steps and sizes
  std::function<ZubResult(const TileCall&)> call;

  template <class T, class Int, class... Rest>
  TileOperation(const char* name, ZubResult (*f)(const T*, Int, T*, Int, Rest...))
      : name(name), type(dataTypeOf<T>), channels(channelsOf(name).count), large(sizeof(Int) == 8) {
    call = [f](const TileCall& x) {
      const auto with = [&](auto... border) {
        return f(x.src.as<T>().data, Int(x.src.step), x.dst.as<T>().data, Int(x.dst.step), x.offset,
                 x.size, border..., x.spec, x.buffer);
      };
      if constexpr (sizeof...(Rest) == 4)
        return with();
      else
        return with(x.border, nullptr);
    };
  }
};

}  // namespace zub::test
