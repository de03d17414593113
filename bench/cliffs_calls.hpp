// The calls of the cliff scan: each export's arguments, made from the names and types of its
// parameters, and the timing of the call. The table of exports is split over several files, so
// that its hundreds of signatures build in parallel; each includes this.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <regex>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/photograph.hpp"
#include "zubip.h"

namespace zub::bench {

constexpr double secondsForEachExport = 0.02;
constexpr int leastRepeats = 3, mostRepeats = 200;
constexpr double cliffRatio = 3;

constexpr int margin = 16;      ///< Pixels around every image, for borders that are in memory.
constexpr int borderWidth = 8;  ///< The border that the border copies add on each side.
constexpr Index bufferBytes = Index{1} << 27;  ///< Enough for the work buffer of any export here.
constexpr int tableEntries = (1 << 16) + 16;   ///< Enough for a table indexed by any 16-bit value.
constexpr Index outputBytes = 4096;            ///< For the values that a reduction writes.

struct Parameter {
  std::string type, name;  ///< "const uint8_t*" and "pSrc"; an array gets "[]" in its type.
};

inline std::vector<Parameter> parametersOf(const std::string& text) {
  static const std::regex last(R"(^(.*?)\s*\b(\w+)\s*(\[\w*\])?$)");
  std::vector<Parameter> parameters;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string one =
        std::regex_replace(text.substr(start, end - start), std::regex(R"(^\s+|\s+$)"), "");
    std::smatch m;
    if (std::regex_match(one, m, last))
      parameters.push_back({m[1].str() + (m[3].matched ? "[]" : ""), m[2].str()});
    start = end + 1;
  }
  return parameters;
}

inline bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// The first word of a type that is not a qualifier.
inline std::string baseType(const std::string& type) {
  static const std::regex word(R"(\b(?!const\b)(\w+))");
  std::smatch m;
  return std::regex_search(type, m, word) ? m[1].str() : type;
}

/// The layout of an export, from its name: `C3C1R` reads three channels and writes one.
struct Layout {
  int sourceChannels = 1, destinationChannels = 1, planes = 4;

  explicit Layout(const std::string& name) {
    const std::string suffix = name.substr(name.rfind('_') + 1);
    static const std::regex token(R"(AC4|C[1-4]|P[34])");
    std::vector<std::string> tokens;
    for (auto i = std::sregex_iterator(suffix.begin(), suffix.end(), token);
         i != std::sregex_iterator(); ++i)
      tokens.push_back(i->str());
    if (tokens.empty()) return;
    const auto channels = [](const std::string& t) { return t[0] == 'P' ? 1 : t.back() - '0'; };
    sourceChannels = channels(tokens.front());
    destinationChannels = channels(tokens.back());
    for (const std::string& t : tokens)
      if (t[0] == 'P') planes = t[1] - '0';
  }
};

/// The scene's values for every image, made once: sceneValue() is too slow to call for each.
class Pattern {
 public:
  Pattern(Index width, Index height) : width_(width * 4), values_(width_ * height) {
    for (Index y = 0; y < height; ++y)
      for (Index i = 0; i < width_; ++i)
        values_[y * width_ + i] = u8(sceneValue(int(i / 4), int(y), int(i % 4), 0));
  }
  int operator()(Index i, Index y) const { return values_[y * width_ + i]; }

 private:
  Index width_;
  std::vector<u8> values_;
};

template <class T>
inline constexpr bool isElement =
    isOneOf<std::remove_const_t<T>, u8, s8, u16, s16, u32, s32, f32, f64>;

/// The arguments of one call, and the memory that they point to.
class Call {
 public:
  Call(const std::string& name, std::vector<Parameter> parameters, Size region,
       const Pattern& pattern)
      : name_(name),
        layout_(name),
        parameters_(std::move(parameters)),
        region_(region),
        pattern_(pattern) {
    for (const Parameter& p : parameters_)
      if (p.name == "topBorderHeight") bordered_ = true;
    transposes_ = name.starts_with("zubiTranspose_");
  }

  /// The argument for parameter i, of type A. Kept out of line: it serves hundreds of signatures.
  template <class A>
  [[gnu::noinline]] A make(size_t i) {
    const Parameter& p = parameters_[i];
    const std::string next = i + 1 < parameters_.size() ? parameters_[i + 1].name : "";
    if constexpr (std::is_pointer_v<A>) {
      using P = std::remove_pointer_t<A>;
      if constexpr (std::is_pointer_v<P>) {
        using T = std::remove_const_t<std::remove_pointer_t<P>>;
        if constexpr (isElement<T>) {
          auto* pointers = storage<std::remove_const_t<P>>(8);
          if (endsWith(next, "Step")) {
            for (int k = 0; k < layout_.planes; ++k)
              pointers[k] = image<T>(1, !std::is_const_v<std::remove_pointer_t<P>>);
            return pointers;
          }
          if (p.name == "pTable") {
            for (int k = 0; k < 4; ++k) pointers[k] = const_cast<T*>(table<T>());
            return pointers;
          }
          if (p.name == "pHist") {
            for (int k = 0; k < 4; ++k) pointers[k] = storage<T>(outputBytes / sizeof(T));
            return pointers;
          }
        }
        return unknown<A>(p);
      } else if constexpr (isElement<P>) {
        using T = std::remove_const_t<P>;
        if (endsWith(next, "Step"))
          return image<T>(
              !std::is_const_v<P> ? layout_.destinationChannels : layout_.sourceChannels,
              !std::is_const_v<P>);
        if constexpr (std::is_const_v<P>) {
          if (p.name == "pTable") return table<T>();
          if (p.name == "dstOrder") return filled<T>({2, 1, 0, 3});
          if (p.name == "nLevels" || p.name.starts_with("pLevels") || p.name == "pValues")
            return unknown<A>(p);
          return filled<T>(repeated(T(constantFor(p.name))));
        } else {
          if (p.name == "pBuffer") return reinterpret_cast<A>(buffer());
          if (p.name == "pBufferSize" || p.name == "pSpecSize" || p.name == "pSize")
            return unknown<A>(p);
          return storage<T>(outputBytes / sizeof(T));
        }
      } else if constexpr (std::is_same_v<P, const ZubLutSpec>) {
        return lutSpec(p);
      } else if constexpr (std::is_same_v<P, const ZubHistogramSpec>) {
        return histogramSpec(p);
      } else if constexpr (std::is_same_v<P, ZubMomentState>) {
        int bytes = 0;
        if (zubiMomentGetStateSize_64f(zubHintNone, &bytes) != zubOk) return unknown<A>(p);
        auto* state = reinterpret_cast<ZubMomentState*>(storage<u8>(bytes));
        return zubiMomentInit_64f(state, zubHintNone) == zubOk ? state : unknown<A>(p);
      } else {
        return unknown<A>(p);
      }
    } else if constexpr (std::is_same_v<A, ZubRoiSize>) {
      if (p.name == "roiSize" || p.name == "srcRoiSize" || p.name == "srcSize")
        return {int(region_.width), int(region_.height)};
      if (p.name == "dstRoiSize") {
        const Size d = destinationSize();
        return {int(d.width), int(d.height)};
      }
      if (p.name == "maskSize" || p.name == "kernelSize") return {3, 3};
      if (p.name == "blockSize") return {16, 16};
      return unknown<A>(p);
    } else if constexpr (std::is_same_v<A, ZubRoiPoint>) {
      if (p.name == "anchor") return {1, 1};
      return unknown<A>(p);
    } else if constexpr (std::is_integral_v<A> || std::is_floating_point_v<A>) {
      if (endsWith(p.name, "Step")) return A(lastStep_);
      const std::string type = baseType(p.type);
      if (type == "ZubBorderType") return A(zubBorderReplicate);
      if (type == "ZubCompareOp") return A(zubCmpLess);
      if (type == "ZubRoundMode") return A(zubRoundNearestEven);
      if (type == "ZubHint") return A(zubHintNone);
      if (type == "ZubAlphaType") return A(zubAlphaOver);
      if (type == "ZubMirrorAxis") return A(zubAxisHorizontal);
      if (type == "ZubMaskSize") return A(zubMask3x3);
      if (type == "ZubNormType") return A(zubNormL1);
      if (type == "ZubFraction") return A(0);
      if (type.starts_with("Zub")) return unknown<A>(p);
      if (p.name == "scaleFactor") return A(0);
      if (p.name == "shift") return A(1);
      if (p.name == "topBorderHeight" || p.name == "leftBorderWidth") return A(borderWidth);
      if (p.name == "maskSize") return A(3);
      if (p.name == "anchor") return A(1);
      if (p.name == "nBitSize") return A(8);
      if (p.name == "flags") return A(0);
      if (type == "int" && !p.name.starts_with("alpha") && p.name != "value") return unknown<A>(p);
      return A(constantFor(p.name));
    } else {
      return unknown<A>(p);
    }
  }

  const std::string& missing() const { return missing_; }
  Index destinationBytes() const { return destinationBytes_; }
  Index sourceBytes() const { return sourceBytes_; }

 private:
  Size destinationSize() const {
    if (!bordered_) return region_;
    return {region_.width + 2 * borderWidth, region_.height + 2 * borderWidth};
  }

  static double constantFor(const std::string& name) {
    if (name.starts_with("threshold")) return 100;
    if (name == "lowerBound" || name == "vMin") return 50;
    if (name == "upperBound" || name == "vMax") return 200;
    if (name.starts_with("alpha")) return 128;
    if (name == "aVal") return 1.5;
    if (name == "mVal" || name == "eps") return 2;
    return 3;
  }

  template <class T>
  static std::vector<T> repeated(T value) {
    return std::vector<T>(16, value);
  }

  template <class A>
  A unknown(const Parameter& p) {
    if (missing_.empty()) missing_ = p.type + " " + p.name;
    return A{};
  }

  template <class T>
  T* storage(Index count) {
    blocks_.push_back(std::make_unique<Block>(count * Index(sizeof(T))));
    return blocks_.back()->as<T>();
  }

  template <class T>
  const T* filled(std::vector<T> values) {
    T* data = storage<T>(Index(values.size()));
    std::copy(values.begin(), values.end(), data);
    return data;
  }

  template <class T>
  const T* table() {
    T* data = storage<T>(tableEntries);
    for (int i = 0; i < tableEntries; ++i) data[i] = T(pattern_(i % 4096, i / 4096));
    return data;
  }

  /// A linear table of five levels for each channel, of the export's type and layout.
  const ZubLutSpec* lutSpec(const Parameter& p) {
    constexpr int levelCount = 5;
    static const s32 levels[levelCount] = {0, 64, 128, 192, 256}, values[] = {0, 50, 100, 200, 255};
    static const f32 floatLevels[levelCount] = {0, 64, 128, 192, 256},
                     floatValues[] = {0, 50, 100, 200, 255};
    const int nLevels[4] = {levelCount, levelCount, levelCount, levelCount};
    const s32* levelsOf[4] = {levels, levels, levels, levels};
    const s32* valuesOf[4] = {values, values, values, values};
    const f32* floatLevelsOf[4] = {floatLevels, floatLevels, floatLevels, floatLevels};
    const f32* floatValuesOf[4] = {floatValues, floatValues, floatValues, floatValues};
    const ZubChannelCode channels = name_.ends_with("AC4R") || name_.ends_with("AC4IR")
                                        ? zubChannelsAC4
                                        : layout_.sourceChannels;
    const ZubDataType type = dataTypeOfName();
    const ZubRoiSize roi = {int(region_.width), int(region_.height)};
    int bytes = 0;
    if (zubiLUT_GetSize(zubInterpLinear, type, channels, roi, nLevels, &bytes) != zubOk)
      return unknown<const ZubLutSpec*>(p);
    auto* spec = reinterpret_cast<ZubLutSpec*>(storage<u8>(bytes));
    ZubResult status = zubErrBadArgument;
    if (type == zubType8u)
      status = zubiLUT_Init_8u(zubInterpLinear, channels, roi, valuesOf, levelsOf, nLevels, spec);
    else if (type == zubType16u)
      status = zubiLUT_Init_16u(zubInterpLinear, channels, roi, valuesOf, levelsOf, nLevels, spec);
    else if (type == zubType16s)
      status = zubiLUT_Init_16s(zubInterpLinear, channels, roi, valuesOf, levelsOf, nLevels, spec);
    else
      status = zubiLUT_Init_32f(zubInterpLinear, channels, roi, floatValuesOf, floatLevelsOf,
                                nLevels, spec);
    return status == zubOk ? spec : unknown<const ZubLutSpec*>(p);
  }

  /// Sixteen even bins from 0 to 256 in each channel.
  const ZubHistogramSpec* histogramSpec(const Parameter& p) {
    const int channels = layout_.sourceChannels, levels[4] = {17, 17, 17, 17};
    const f32 lower[4] = {0, 0, 0, 0}, upper[4] = {256, 256, 256, 256};
    const ZubDataType type = dataTypeOfName();
    int bytes = 0, bufferBytes = 0;
    if (zubiHistogramGetBufferSize(type, {int(region_.width), int(region_.height)}, levels,
                                   channels, 1, &bytes, &bufferBytes) != zubOk)
      return unknown<const ZubHistogramSpec*>(p);
    auto* spec = reinterpret_cast<ZubHistogramSpec*>(storage<u8>(bytes));
    if (zubiHistogramUniformInit(type, lower, upper, levels, channels, spec) != zubOk)
      return unknown<const ZubHistogramSpec*>(p);
    return spec;
  }

  /// The type of the first element of the name: 16u of zubiLUT_16u_C1R.
  ZubDataType dataTypeOfName() const {
    const size_t at = name_.find('_') + 1;
    const std::string types = name_.substr(at, name_.find('_', at) - at);
    return types.starts_with("8u")    ? zubType8u
           : types.starts_with("16u") ? zubType16u
           : types.starts_with("16s") ? zubType16s
                                      : zubType32f;
  }

  u8* buffer() {
    if (!buffer_) buffer_ = std::make_unique<Block>(bufferBytes);
    return buffer_->data();
  }

  /// An image of the scene with a margin all round; the pointer is to its first pixel inside.
  template <class T>
  T* image(int channels, bool written) {
    Size inside = destinationSize();
    // A transpose writes its region turned on its side.
    if (written && transposes_) inside = {inside.height, inside.width};
    const Index rowElements = (inside.width + 2 * margin) * channels,
                rows = inside.height + 2 * margin;
    const Index step = roundUp(rowElements * Index(sizeof(T)), 64);
    u8* base = storage<u8>(step * rows);
    for (Index y = 0; y < rows; ++y) {
      T* row = reinterpret_cast<T*>(base + y * step);
      for (Index i = 0; i < rowElements; ++i) row[i] = T(pattern_(i, y));
    }
    lastStep_ = step;
    const Size counted = written ? destinationSize() : region_;
    (written ? destinationBytes_ : sourceBytes_) +=
        counted.width * counted.height * channels * Index(sizeof(T));
    return reinterpret_cast<T*>(base + margin * step + margin * channels * Index(sizeof(T)));
  }

  std::string name_;
  Layout layout_;
  std::vector<Parameter> parameters_;
  Size region_;
  const Pattern& pattern_;
  bool bordered_ = false, transposes_ = false;
  Index lastStep_ = 0, destinationBytes_ = 0, sourceBytes_ = 0;
  std::string missing_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::unique_ptr<Block> buffer_;
};

struct Outcome {
  ZubResult status = zubOk;
  std::string missing;            ///< The first argument that could not be made.
  double nanosecondsPerByte = 0;  ///< Of the images read and written.
  double nanosecondsPerDestinationByte = 0;
};

/// Calls f once, then times it for the least of several repeats, for each byte that it moves.
template <class F>
Outcome timed(F f, Index sourceBytes, Index destinationBytes) {
  Outcome outcome;
  outcome.status = f();
  if (outcome.status < zubOk) return outcome;
  double least = INFINITY, spent = 0;
  for (int i = 0; i < mostRepeats && (i < leastRepeats || spent < secondsForEachExport); ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    least = std::min(least, seconds);
    spent += seconds;
  }
  const double nanoseconds = least * 1e9;
  outcome.nanosecondsPerByte = nanoseconds / double(sourceBytes + destinationBytes);
  if (destinationBytes != 0)
    outcome.nanosecondsPerDestinationByte = nanoseconds / double(destinationBytes);
  return outcome;
}

/// An export of the table, its type erased so that the table is plain data: a table of thousands
/// of std::function and std::string members makes one initialiser too large to compile quickly.
/// The signature comes back in `measure`, which is made once for each signature, not for each
/// export.
using AnyExport = void (*)();

struct Export {
  const char *family, *name;
  AnyExport f;
  Outcome (*measure)(AnyExport, Call&);
  const char* parameters;

  template <class... A>
  Export(const char* family, const char* name, ZubResult (*f)(A...), const char* parameters)
      : family(family),
        name(name),
        f(reinterpret_cast<AnyExport>(f)),
        measure(&measureAs<A...>),
        parameters(parameters) {}

  Outcome run(Size region, const Pattern& pattern) const {
    Call call(name, parametersOf(parameters), region, pattern);
    return measure(f, call);
  }

  template <class... A>
  static Outcome measureAs(AnyExport f, Call& call) {
    return measureWith(reinterpret_cast<ZubResult (*)(A...)>(f), call,
                       std::index_sequence_for<A...>{});
  }

  template <class... A, size_t... I>
  static Outcome measureWith(ZubResult (*f)(A...), Call& call, std::index_sequence<I...>) {
    // A braced list makes the arguments in order, so that each step follows its image.
    const Bound<A...> bound{f, {call.template make<A>(I)...}};
    Outcome outcome;
    if (!call.missing().empty()) {
      outcome.missing = call.missing();
      return outcome;
    }
    return timed(BoundCall{&Bound<A...>::call, &bound}, call.sourceBytes(),
                 call.destinationBytes());
  }

  /// An export with its arguments.
  template <class... A>
  struct Bound {
    ZubResult (*f)(A...);
    std::tuple<A...> arguments;

    static ZubResult call(const void* bound) {
      const Bound& b = *static_cast<const Bound*>(bound);
      return std::apply(b.f, b.arguments);
    }
  };

  /// The call that the timing loop repeats: one loop serves every signature.
  struct BoundCall {
    ZubResult (*call)(const void*);
    const void* bound;
    ZubResult operator()() const { return call(bound); }
  };
};

/// One part of the table of exports, in the headers' order; the parts follow each other.
using ExportPart = std::span<const Export> (*)();

}  // namespace zub::bench
