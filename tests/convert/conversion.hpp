// A conversion with its types erased, and the checks that all conversions go through.
#pragma once

#include "core/fp_control.hpp"
#include "support/test_image.hpp"

namespace zub::test {

/// Holds every value of every element type.
using Exact = long double;

inline constexpr f64 infinity = std::numeric_limits<f64>::infinity();
inline constexpr f64 notANumber = std::numeric_limits<f64>::quiet_NaN();

struct ElementType {
  int bytes;
  bool isFloat;
  Exact lowest, highest;
  Exact (*read)(const u8* address);
  void (*write)(u8* address, Exact value);

  Exact saturated(Exact value) const { return std::clamp(value, lowest, highest); }
};

template <class T>
inline constexpr ElementType elementType = {
    bytesOf<T>,
    isFloat<T>,
    lowestOf<T>,
    highestOf<T>,
    [](const u8* address) -> Exact { return loadElement(reinterpret_cast<const T*>(address)); },
    [](u8* address, Exact value) { storeElement(reinterpret_cast<T*>(address), T(value)); }};

/// Whatever follows the images in a call. Each export takes those that it has.
struct Options {
  int mode = 0;  ///< The rounding mode or the hint.
  int scaleFactor = 0;
  f64 factor = 2, addend = 0;
  f32 low = 0, high = 1;
  u32 fpControl = mxcsr::powerOn;  ///< The caller's, which must come back.
};

/// The value that a source value converts to, before it is stored in the destination's type.
using Definition = std::function<Exact(Exact)>;

class Conversion {
 public:
  template <class From, class To, class... Rest>
  Conversion(const char* name, ZubResult (*f)(const From*, int, To*, int, ZubRoiSize, Rest...))
      : Conversion(name, f, elementType<From>, elementType<To>) {
    call_ = [](AnyFunction any, Source<u8> src, Image<u8> dst, Roi roi, const Options& options) {
      const auto with = [&](auto... rest) {
        return reinterpret_cast<decltype(f)>(any)(src.as<From>().data, src.step, dst.as<To>().data,
                                                  dst.step, roi, rest...);
      };
      if constexpr (sizeof...(Rest) == 0)
        return with();
      else if constexpr (sizeof...(Rest) == 1)
        return with(options.mode);
      else if constexpr (isOneOf<f32, Rest...>)
        return with(options.low, options.high);
      else
        return with(options.mode, options.scaleFactor);
    };
  }

  template <class From, class To>
  Conversion(const char* name,
             ZubResult (*f)(const From*, int, f64, f64, To*, int, ZubRoiSize, ZubHint))
      : Conversion(name, f, elementType<From>, elementType<To>) {
    call_ = [](AnyFunction any, Source<u8> src, Image<u8> dst, Roi roi, const Options& options) {
      return reinterpret_cast<decltype(f)>(any)(src.as<From>().data, src.step, options.factor,
                                                options.addend, dst.as<To>().data, dst.step, roi,
                                                options.mode);
    };
  }

  template <class T>
  Conversion(const char* name, ZubResult (*f)(T*, int, f64, f64, ZubRoiSize, ZubHint))
      : Conversion(name, f, elementType<T>, elementType<T>) {
    call_ = [](AnyFunction any, Source<u8>, Image<u8> dst, Roi roi, const Options& options) {
      return reinterpret_cast<decltype(f)>(any)(dst.as<T>().data, dst.step, options.factor,
                                                options.addend, roi, options.mode);
    };
  }

  Conversion(const char* name, ZubResult (*f)(f32*, int, ZubRoiSize, ZubRoundMode, int))
      : Conversion(name, f, elementType<f32>, elementType<u32>) {
    call_ = [](AnyFunction any, Source<u8>, Image<u8> dst, Roi roi, const Options& options) {
      return reinterpret_cast<decltype(f)>(any)(dst.as<f32>().data, dst.step, roi, options.mode,
                                                options.scaleFactor);
    };
  }

  std::string_view name;
  ElementType from, to;

  /// Whether the name contains `part`.
  bool is(std::string_view part) const { return name.find(part) != name.npos; }
  bool inPlace() const { return is("C1IR"); }

  /// In place, `src` is ignored. Expects the control bits of MXCSR to come back.
  ZubResult call(Source<u8> src, Image<u8> dst, Roi roi, const Options& options) const;

  /// The result for one value.
  Exact of(Exact value, const Options& options = {}) const;

  /// On many sizes and placements.
  void expectSweep(Steps steps, const Options& options, const Definition& definition) const;

  /// On one long row, and in place too if the destination's type is no wider.
  void expectValues(const Options& options, const Definition& definition) const;

  /// Null pointers, then empty sizes, then steps if they must be positive; nothing is written.
  void expectChecks(Steps steps, const Options& options = {}, bool widthFirst = false) const;

 private:
  using AnyFunction = void (*)();

  template <class Function>
  Conversion(const char* name, Function* function, const ElementType& from, const ElementType& to)
      : name(name), from(from), to(to), function_(reinterpret_cast<AnyFunction>(function)) {}

  void expectOn(const Shape& shape, bool sharedMemory, const Options& options,
                const Definition& definition) const;

  AnyFunction function_;
  ZubResult (*call_)(AnyFunction, Source<u8>, Image<u8>, Roi, const Options&);
};

/// The row of a table whose name contains `part`.
const Conversion& find(const std::vector<Conversion>& table, std::string_view part);

}  // namespace zub::test
