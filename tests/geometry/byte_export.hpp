// An export that only moves bits, called on images of bytes.
#pragma once

#include "support/test_image.hpp"

namespace zub::test {

/// `Extra` is what the family's exports take after the size.
template <class... Extra>
struct ByteExport {
  std::string_view name;
  int elementBytes;
  bool inPlace;  ///< Then the source is ignored.
  std::function<ZubResult(Source<u8>, Image<u8>, Roi, Extra...)> call;

  template <class T>
  ByteExport(const char* name, ZubResult (*f)(const T*, int, T*, int, ZubRoiSize, Extra...))
      : name(name), elementBytes(bytesOf<T>), inPlace(false) {
    call = [f](Source<u8> src, Image<u8> dst, Roi roi, Extra... extra) {
      return f(src.as<T>().data, int(src.step), dst.as<T>().data, int(dst.step), roi, extra...);
    };
  }

  template <class T>
  ByteExport(const char* name, ZubResult (*f)(T*, int, ZubRoiSize, Extra...))
      : name(name), elementBytes(bytesOf<T>), inPlace(true) {
    call = [f](Source<u8>, Image<u8> dst, Roi roi, Extra... extra) {
      return f(dst.as<T>().data, int(dst.step), roi, extra...);
    };
  }

  int pixelBytes() const { return channelsOf(name).count * elementBytes; }
  int colourBytes() const { return channelsOf(name).colours * elementBytes; }
};

}  // namespace zub::test
