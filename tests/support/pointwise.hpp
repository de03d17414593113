// The sweep of the arithmetic shapes: two images or an image and a constant, in place or not, with
// a scale factor or without. An export's type and name tell which it is.
#pragma once

#include "support/test_image.hpp"

namespace zub::test {

/// Channel values as an export takes them: the first by value, or the array.
template <class Value, class T>
Value asValue(const T* values) {
  if constexpr (std::is_pointer_v<Value>)
    return values;
  else
    return loadElement(values);
}

template <class T>
struct BinaryExport {
  /// In place, `b` is ignored if it is an image and `a` if `b` is a constant: `dst` stands for it.
  struct Arguments {
    Source<T> a, b;  ///< The channel values of a constant are at b.data.
    Image<T> dst;
    Roi roi;
    int scaleFactor = 0;
  };

  std::string_view name;
  Channels channels;
  bool takesConstant = false, inPlace = false;
  std::function<ZubResult(const Arguments&)> call;

  template <class Int, class RoiSize, class... Scale>
  BinaryExport(const char* name,
               ZubResult (*f)(const T*, Int, const T*, Int, T*, Int, RoiSize, Scale...))
      : name(name), channels(channelsOf(name)) {
    call = [f](const Arguments& x) {
      return f(x.a.data, x.a.step, x.b.data, x.b.step, x.dst.data, x.dst.step, x.roi,
               Scale(x.scaleFactor)...);
    };
  }

  template <class Int, class RoiSize, class... Scale>
  BinaryExport(const char* name, ZubResult (*f)(const T*, Int, T*, Int, RoiSize, Scale...))
      : name(name), channels(channelsOf(name)), inPlace(true) {
    call = [f](const Arguments& x) {
      return f(x.a.data, x.a.step, x.dst.data, x.dst.step, x.roi, Scale(x.scaleFactor)...);
    };
  }

  template <class Value, class Int, class RoiSize, class... Scale>
  BinaryExport(const char* name, ZubResult (*f)(const T*, Int, Value, T*, Int, RoiSize, Scale...))
      : name(name), channels(channelsOf(name)), takesConstant(true) {
    call = [f](const Arguments& x) {
      return f(x.a.data, x.a.step, asValue<Value>(x.b.data), x.dst.data, x.dst.step, x.roi,
               Scale(x.scaleFactor)...);
    };
  }

  template <class Value, class Int, class RoiSize, class... Scale>
  BinaryExport(const char* name, ZubResult (*f)(Value, T*, Int, RoiSize, Scale...))
      : name(name), channels(channelsOf(name)), takesConstant(true), inPlace(true) {
    call = [f](const Arguments& x) {
      return f(asValue<Value>(x.b.data), x.dst.data, x.dst.step, x.roi, Scale(x.scaleFactor)...);
    };
  }

  /// Sweeps the export against definition(a, b), where a is the first image and b the second image
  /// or the constant. The call must succeed, possibly with a warning.
  void expectDefinition(Steps steps, int scaleFactor,
                        const std::function<T(T a, T b)>& definition) const;

  /// Each null pointer gives zubErrNullPtr and each empty size zubErrSize, with nothing written.
  void expectPointerAndSizeChecks() const;

  /// The status when the destination is null and the size is `roi`: which check comes first.
  ZubResult statusWithNullDestination(Roi roi) const;
};

}  // namespace zub::test
