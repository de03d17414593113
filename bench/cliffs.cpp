// The cliff scan. Every export of the pixel-wise families runs on one moderate image and is timed
// for each byte of the images that it reads and writes. Each is then set beside
// the fastest variant of its operation: a variant several times slower than its siblings, without
// a reason in its arithmetic, is a path that lost its vector code.
//
// The exports and the names of their parameters come from the headers (see CMakeLists.txt), and
// each argument is made from its type and its name: an image and its step, a region, a constant, a
// border, a work buffer. An export whose arguments cannot be made so, or whose call fails, is
// listed as skipped.
//
// With --records it times instead the families that need a specification record or a work buffer
// sized for their parameters: the resizes (also their `_L` forms, their hinted 8u records and the
// shifted super-sampling), the warps, the remaps, the general bordered filter, the bordered median,
// box, minimum and maximum filters and the bilateral filters.
//
//   cliffs_bench [--records] [regular expression of names] [width height]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cliffs_calls.hpp"
#include "cliffs_exports.hpp"
#include "support/photograph.hpp"
#include "zubip.h"

namespace zub::bench {
namespace {

/// The operation: the name up to its types, and whether it works in place, for a border copy in
/// place writes only the border.
std::string operationOf(const std::string& name) {
  const std::string layout = name.substr(name.rfind('_') + 1);
  const bool inPlace = std::regex_search(layout, std::regex("[0-9]I"));
  return name.substr(0, name.find('_')) + (inPlace ? " in place" : "");
}

/// The element types: `16u` of zubiAdd_16u_C1RSfs, `64f8u` of zubiConvert_64f8u_C1RSfs.
std::string typesOf(const std::string& full) {
  // An `_L` form has the types of its 32-bit twin.
  const std::string name = std::regex_replace(full, std::regex("_L\\b"), "");
  // For zubiAdd_16u_C1RSfs the underscores are at 7 and 11, so 11 - 7 - 1 = 3 characters from
  // position 8 give 16u. With one underscore, or none, both searches return the same position and
  // the variant goes into the group of the empty type.
  const size_t first = name.find('_'), last = name.rfind('_');
  return first == last ? "" : name.substr(first + 1, last - first - 1);
}

// One row of the report. The ratios stay 0 until printTable fills them, and remain so for a
// variant that was skipped.
struct Timed {
  std::string name;
  Outcome outcome;
  double ratio = 0;        ///< To the fastest variant of the operation.
  double layoutRatio = 0;  ///< To the fastest of the same element types.
};

// Works in two passes, since a ratio needs the minima over the whole operation: the first finds
// the fastest time overall and for each element type, the second divides by them and prints. Times
// of 0.10 and 0.30 for 8u and 0.20 for 32f give ratios 1, 3 and 2, and ratios within types 1, 3
// and 1. Cliffs and skipped variants are appended to lists that the caller shares between
// operations.
void printTable(std::vector<Timed>& variants, std::vector<Timed>& cliffs,
                std::vector<Timed>& skipped) {
  double fastest = INFINITY;
  std::map<std::string, double> fastestOfTypes;
  for (const Timed& t : variants) {
    const double time = t.outcome.nanosecondsPerByte;
    // A time of 0 means that nothing was timed. Let into the minimum, it would make the divisor 0
    // and the other ratios infinite.
    if (time == 0) continue;
    fastest = std::min(fastest, time);
    auto [where, added] = fastestOfTypes.try_emplace(typesOf(t.name), time);
    if (!added) where->second = std::min(where->second, time);
  }
  for (Timed& t : variants) {
    const Outcome& o = t.outcome;
    if (o.nanosecondsPerByte == 0) {
      skipped.push_back(t);
      continue;
    }
    // This variant took part in the first pass, so fastest is finite and the entry for its types
    // exists.
    t.ratio = o.nanosecondsPerByte / fastest;
    t.layoutRatio = o.nanosecondsPerByte / fastestOfTypes[typesOf(t.name)];
    const bool cliff = t.ratio > cliffRatio;
    std::printf("  %-44s %9.4f %9.4f %7.2f %7.2f%s\n", t.name.c_str(), o.nanosecondsPerByte,
                o.nanosecondsPerDestinationByte, t.ratio, t.layoutRatio, cliff ? "  CLIFF" : "");
    if (cliff) cliffs.push_back(t);
  }
}

/// The variants of each operation, in the order in which they were first met.
class Operations {
 public:
  // Groups outcomes by key while keeping first-met order: list holds the groups and where_ maps a
  // key to its index in list. Indices stay valid as the vector grows, where pointers to its
  // elements would not.
  void add(const std::string& key, const std::string& name, const Outcome& outcome) {
    if (!where_.contains(key)) {
      where_[key] = list.size();
      list.push_back({key, {}});
    }
    list[where_[key]].second.push_back({name, outcome});
  }

  std::vector<std::pair<std::string, std::vector<Timed>>> list;

 private:
  std::map<std::string, size_t> where_;
};

// Prints a table for each operation, then the cliffs of all operations together and the skipped
// variants with their reasons. printTable computes the ratios and collects both lists, so the
// tables must be printed before the cliffs can be sorted.
int report(Operations& operations, Size region) {
  std::printf(
      "On %lldx%lld: nanoseconds for each byte read and written, and for each byte "
      "written;\nthe ratio of the first to the fastest variant of the operation, and to "
      "the fastest of the same types.\n",
      static_cast<long long>(region.width), static_cast<long long>(region.height));
  std::vector<Timed> cliffs, skipped;
  for (auto& [key, variants] : operations.list) {
    std::printf("\n%s\n", key.c_str());
    printTable(variants, cliffs, skipped);
  }

  std::sort(cliffs.begin(), cliffs.end(), [](auto& a, auto& b) { return a.ratio > b.ratio; });
  std::printf(
      "\nVariants over %gx the fastest of their operation (ratio, ratio within types): %zu\n",
      cliffRatio, cliffs.size());
  for (const Timed& t : cliffs)
    std::printf("  %-44s %7.2f %7.2f\n", t.name.c_str(), t.ratio, t.layoutRatio);
  std::printf("\nSkipped: %zu\n", skipped.size());
  for (const Timed& t : skipped) {
    if (!t.outcome.missing.empty())
      std::printf("  %-44s cannot make %s\n", t.name.c_str(), t.outcome.missing.c_str());
    else
      std::printf("  %-44s status %d\n", t.name.c_str(), t.outcome.status);
  }
  // Cliffs do not change the result, which main returns as the exit status of the program.
  return 0;
}

// Runs the exports of the pixel-wise families whose names contain a match for filter, and reports
// on them. The arguments are made inside e.run, from the region and a pattern that the exports
// share.
int scan(const std::regex& filter, Size region) {
  // Square, so that it also covers the images of a transpose, which are turned on their side.
  const Index side = std::max(region.width, region.height) + 2 * (margin + borderWidth);
  const Pattern pattern(side, side);
  Operations operations;  // in the headers' order
  for (const ExportPart part : exportParts)
    for (const Export& e : part()) {
      if (!std::regex_search(e.name, filter)) continue;
      // Progress goes to stderr, so that redirected output holds the report alone. The carriage
      // return rewrites one line, and padding to 60 columns covers the rest of a longer name
      // before it.
      std::fprintf(stderr, "\r%-60s", e.name);
      operations.add(std::string(e.family) + ": " + operationOf(e.name), e.name,
                     e.run(region, pattern));
    }
  std::fprintf(stderr, "\r%-60s\r", "");
  return report(operations, region);
}

// The families that need a specification record. Each variant makes its record, its work buffer
// and its images once, outside the timing, then times the call alone. A resize maps 512 pixels to
// 384, a warp turns the image a little about its centre, a remap reads along a gentle curve, and a
// filter keeps the size of the image.

template <class T>
inline constexpr ZubDataType dataTypeOf = std::is_same_v<T, u8>    ? zubType8u
                                          : std::is_same_v<T, u16> ? zubType16u
                                          : std::is_same_v<T, s16> ? zubType16s
                                          : std::is_same_v<T, f32> ? zubType32f
                                                                   : zubType64f;

/// The memory of one variant: its record, buffers and images, each counted as read or written.
class Workspace {
 public:
  // Keeps a reference to the pattern, which must outlive the workspace.
  Workspace(Size region, const Pattern& pattern) : region(region), pattern_(pattern) {}

  // Gives memory that lives as long as the workspace. Each block is held through a unique_ptr, so
  // pointers handed out earlier survive the growth of blocks_. At least one byte is asked for,
  // because a query may answer 0 for a buffer that is not needed.
  u8* bytes(Index count) {
    blocks_.push_back(std::make_unique<Block>(std::max<Index>(count, 1)));
    return blocks_.back()->data();
  }

  /// An image of the scene, with a margin all round for borders that are in memory.
  template <class T>
  T* image(Size size, int channels, bool written, int* step) {
    // rowElements counts channels rather than pixels and includes the margins on both sides. The
    // stride is a multiple of 64 bytes and so of the element size, which lets a row be indexed as
    // an array of T.
    const Index rowElements = (size.width + 2 * margin) * channels, rows = size.height + 2 * margin;
    const Index stride = roundUp(rowElements * Index(sizeof(T)), 64);
    u8* base = bytes(stride * rows);
    // The margins are filled too, since a border in memory reads them, and so is an image that
    // will be written, whose memory is therefore touched before the timing.
    for (Index y = 0; y < rows; ++y)
      for (Index i = 0; i < rowElements; ++i)
        reinterpret_cast<T*>(base + y * stride)[i] = T(pattern_(i, y));
    *step = int(stride);
    (written ? destinationBytes : sourceBytes) +=
        size.width * size.height * channels * Index(sizeof(T));
    // The first pixel of the image proper, margin rows down and margin pixels in, so a filter can
    // read that far outside it. The byte counts above leave the margins out: a 512x512 C3 image of
    // u8 adds 512 * 512 * 3 = 786432 bytes.
    return reinterpret_cast<T*>(base + margin * stride + margin * channels * Index(sizeof(T)));
  }

  template <class F>
  Outcome time(F f) const {
    // The counts are read at this moment, so the images have to be made, and the maps of a remap
    // added, before the call.
    return timed(f, sourceBytes, destinationBytes);
  }

  const Size region;
  Index sourceBytes = 0, destinationBytes = 0;

 private:
  const Pattern& pattern_;
  std::vector<std::unique_ptr<Block>> blocks_;
};

const char* interpolationName(int method) {
  switch (method) {
    case zubInterpNearest: return "nearest";
    case zubInterpLinear: return "linear";
    case zubInterpCubic: return "cubic";
    case zubInterpCubicBC: return "Catmull-Rom";
    case zubInterpLanczos: return "Lanczos";
    default: return "super-sampling";
  }
}

ZubRoiSize roiOf(Size s) { return {int(s.width), int(s.height)}; }

// One row of the record scan: operation is the group in which it is compared, name its label and
// what the filter is matched against. run holds the work back until the row is selected, so
// building the table allocates no images.
struct RecordVariant {
  std::string operation, name;
  std::function<Outcome(Workspace&)> run;
};

// The rows of a table of exports: one for each layout of each type.
#define ZUB_LAYOUTS(add, stem, t, ...)                                          \
  add(#stem "_" #t "_C1R", 1, stem##_##t##_C1R __VA_OPT__(, ) __VA_ARGS__),     \
      add(#stem "_" #t "_C3R", 3, stem##_##t##_C3R __VA_OPT__(, ) __VA_ARGS__), \
      add(#stem "_" #t "_C4R", 4, stem##_##t##_C4R __VA_OPT__(, ) __VA_ARGS__)
// An empty list of extra arguments is allowed: passing it on leaves a trailing comma here, and
// __VA_OPT__ drops its own comma when nothing follows. As an example, resize, zubiResizeLinear, 8u
// and zubInterpLinear give resize("zubiResizeLinear_8u_C1R", 1, zubiResizeLinear_8u_C1R,
// zubInterpLinear) as the first row.
#define ZUB_LAYOUTS_AC4(add, stem, t, ...) \
  ZUB_LAYOUTS(add, stem, t, __VA_ARGS__),  \
      add(#stem "_" #t "_AC4R", 4, stem##_##t##_AC4R __VA_OPT__(, ) __VA_ARGS__)
#define ZUB_LAYOUTS_L(add, stem, t, ...)                                            \
  add(#stem "_" #t "_C1R_L", 1, stem##_##t##_C1R_L __VA_OPT__(, ) __VA_ARGS__),     \
      add(#stem "_" #t "_C3R_L", 3, stem##_##t##_C3R_L __VA_OPT__(, ) __VA_ARGS__), \
      add(#stem "_" #t "_C4R_L", 4, stem##_##t##_C4R_L __VA_OPT__(, ) __VA_ARGS__)
// The same over the types, for any of the layout lists above.
#define ZUB_INTEGER_TYPES_OF(layouts, add, stem, ...)                        \
  layouts(add, stem, 8u, __VA_ARGS__), layouts(add, stem, 16u, __VA_ARGS__), \
      layouts(add, stem, 16s, __VA_ARGS__)
// Each list extends the one before it: four types are the three integer types and 32f, five add
// 64f. layouts is the name of a macro, which is expanded once its own argument list follows it.
#define ZUB_FOUR_TYPES_OF(layouts, add, stem, ...) \
  ZUB_INTEGER_TYPES_OF(layouts, add, stem, __VA_ARGS__), layouts(add, stem, 32f, __VA_ARGS__)
#define ZUB_FIVE_TYPES_OF(layouts, add, stem, ...) \
  ZUB_FOUR_TYPES_OF(layouts, add, stem, __VA_ARGS__), layouts(add, stem, 64f, __VA_ARGS__)
#define ZUB_INTEGER_TYPES(add, stem, ...) ZUB_INTEGER_TYPES_OF(ZUB_LAYOUTS, add, stem, __VA_ARGS__)
#define ZUB_FOUR_TYPES(add, stem, ...) ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS, add, stem, __VA_ARGS__)
#define ZUB_FIVE_TYPES(add, stem, ...) ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS, add, stem, __VA_ARGS__)

// The resize queries and Inits of each type; 64f has only the linear record.
#define ZUB_RESIZE_CALLS(t, T)                                                                  \
  template <>                                                                                   \
  struct ResizeCalls<T> {                                                                       \
    static constexpr auto query = zubiResizeGetSize_##t;                                        \
    static constexpr auto bufferQuery = zubiResizeGetBufferSize_##t;                            \
    static ZubResult init(ZubInterpolation method, ZubRoiSize source, ZubRoiSize destination,   \
                          ZubResizeSpec* spec, u8* initBuffer) {                                \
      switch (method) {                                                                         \
        case zubInterpNearest: return zubiResizeNearestInit_##t(source, destination, spec);     \
        case zubInterpLinear: return zubiResizeLinearInit_##t(source, destination, spec);       \
        case zubInterpCubicBC:                                                                  \
          return zubiResizeCubicInit_##t(source, destination, 0, 0.5f, spec, initBuffer);       \
        case zubInterpLanczos:                                                                  \
          return zubiResizeLanczosInit_##t(source, destination, 3, spec, initBuffer);           \
        default: return zubiResizeSuperInit_##t(source, destination, spec);                     \
      }                                                                                         \
    }                                                                                           \
    static ZubResult shiftInit(ZubRoiSize source, ZubRoiSize destination, double dx, double dy, \
                               int channels, ZubResizeSpec* spec) {                             \
      const T borderValue[4] = {};                                                              \
      return zubiResizeSuperShiftInit_##t(source, destination, dx, dy, zubBorderTransparent,    \
                                          borderValue, 0, channels, spec);                      \
    }                                                                                           \
  };

// Declared without a body, so a resize of a type that has no specialisation below does not
// compile. The declaration has to precede the specialisations.
template <class T>
struct ResizeCalls;
// In these four the cubic takes 0 and 0.5f for B and C, which is the Catmull-Rom curve, and a
// method without a case of its own gets the super-sampling Init.
ZUB_RESIZE_CALLS(8u, u8)
ZUB_RESIZE_CALLS(16u, u16)
ZUB_RESIZE_CALLS(16s, s16)
ZUB_RESIZE_CALLS(32f, f32)
template <>
struct ResizeCalls<f64> {
  static constexpr auto query = zubiResizeGetSize_64f;
  static constexpr auto bufferQuery = zubiResizeGetBufferSize_64f;
  static ZubResult init(ZubInterpolation, ZubRoiSize source, ZubRoiSize destination,
                        ZubResizeSpec* spec, u8*) {
    return zubiResizeLinearInit_64f(source, destination, spec);
  }
  // Needed so that resizeRecord compiles for f64, as it names shiftInit whatever the record; the
  // table has no shifted 64f row.
  static ZubResult shiftInit(ZubRoiSize, ZubRoiSize, double, double, int, ZubResizeSpec*) {
    return zubErrDataType;
  }
};

/// How a resize variant makes its record: with the plain Inits, with the `_L` Inits for the `_L`
/// operations, with the 8u `_L` Init and a hint, or with the shift Init of super-sampling.
enum class ResizeRecord { plain, wide, fast, accurate, shifted };

/// The record and work buffer of a resize, made as `record` says; a null record if that failed.
template <class T>
std::pair<ZubResizeSpec*, u8*> resizeRecord(Workspace& w, ResizeRecord record,
                                            ZubInterpolation method, Size source, Size destination,
                                            int channels, Outcome& failed) {
  using Calls = ResizeCalls<T>;
  // Two paths follow. Plain and shifted records use the queries with int sizes from ResizeCalls;
  // the others use the _L queries with 64-bit sizes and the type as an argument. Both go from size
  // query to Init to buffer query and stop at the first status below zubOk. A status above it does
  // not stop them, and failed carries the last one back.
  const ZubRoiSizeL sourceL = {source.width, source.height},
                    destinationL = {destination.width, destination.height};
  constexpr ZubDataType type = dataTypeOf<T>;
  ZubResizeSpec* spec = nullptr;
  if (record == ResizeRecord::plain || record == ResizeRecord::shifted) {
    int specBytes = 0, initBytes = 0, bufferBytes = 0;
    failed.status =
        Calls::query(roiOf(source), roiOf(destination), method, 0, &specBytes, &initBytes);
    if (failed.status < zubOk) return {};
    spec = reinterpret_cast<ZubResizeSpec*>(w.bytes(specBytes));
    if (record == ResizeRecord::plain)
      failed.status =
          Calls::init(method, roiOf(source), roiOf(destination), spec, w.bytes(initBytes));
    else  // a quarter of a column right and half a row down, the uncovered edge left as it was
      failed.status =
          Calls::shiftInit(roiOf(source), roiOf(destination), 0.25, 0.5, channels, spec);
    if (failed.status < zubOk) return {};
    // The buffer query reads the finished record, so it cannot be moved before the Init.
    failed.status = Calls::bufferQuery(spec, roiOf(destination), channels, &bufferBytes);
    if (failed.status < zubOk) return {};
    return {spec, w.bytes(bufferBytes)};
  }
  int64_t specBytes = 0, initBytes = 0, bufferBytes = 0;
  failed.status =
      zubiResizeGetSize_L(sourceL, destinationL, type, method, 0, &specBytes, &initBytes);
  if (failed.status < zubOk) return {};
  spec = reinterpret_cast<ZubResizeSpec*>(w.bytes(specBytes));
  u8* initBuffer = w.bytes(initBytes);
  // Matters for fast and accurate alone; wide leaves it unused. The hinted Inits are the _8u_L
  // ones and take no type, so those two records belong with T = u8, as in the table.
  const ZubHint hint = record == ResizeRecord::fast ? zubHintFast : zubHintAccurate;
  switch (method) {
    case zubInterpNearest:
      failed.status = zubiResizeNearestInit_L(sourceL, destinationL, type, spec);
      break;
    case zubInterpLinear:
      failed.status = record == ResizeRecord::wide
                          ? zubiResizeLinearInit_L(sourceL, destinationL, type, spec)
                          : zubiResizeLinearInit_8u_L(sourceL, destinationL, hint, spec);
      break;
    case zubInterpCubicBC:
      failed.status =
          record == ResizeRecord::wide
              ? zubiResizeCubicInit_L(sourceL, destinationL, type, 0, 0.5f, spec, initBuffer)
              : zubiResizeCubicInit_8u_L(sourceL, destinationL, 0, 0.5f, hint, spec, initBuffer);
      break;
    case zubInterpLanczos:
      failed.status =
          record == ResizeRecord::wide
              ? zubiResizeLanczosInit_L(sourceL, destinationL, type, 3, spec, initBuffer)
              : zubiResizeLanczosInit_8u_L(sourceL, destinationL, 3, hint, spec, initBuffer);
      break;
    default: failed.status = zubiResizeSuperInit_L(sourceL, destinationL, type, spec);
  }
  if (failed.status < zubOk) return {};
  failed.status = zubiResizeGetBufferSize_L(spec, destinationL, channels, &bufferBytes);
  if (failed.status < zubOk) return {};
  return {spec, w.bytes(bufferBytes)};
}

// The suffix keeps apart rows that time the same export with different records, such as
// zubiResizeSuper_8u_C1R with a plain and with a shifted one. Plain and wide need none, as the
// export's own _L tells them apart.
const char* recordName(ResizeRecord record) {
  switch (record) {
    case ResizeRecord::fast: return ", fast";
    case ResizeRecord::accurate: return ", accurate";
    case ResizeRecord::shifted: return ", shifted";
    default: return "";
  }
}

// T, the step type S and the remaining parameters A are deduced from the export, so one template
// serves the int and 64-bit forms, with and without a border. The result describes the variant;
// the record, buffer and images are made when run is called.
template <class T, class S, class... A>
RecordVariant resize(const char* name, int channels, ZubResult (*run)(const T*, S, A...),
                     ZubInterpolation method, ResizeRecord record = ResizeRecord::plain) {
  // The `_L` operations take 64-bit steps, and only the records of the `_L` Inits.
  constexpr bool wide = std::is_same_v<S, int64_t>;
  // The table leaves record out for ordinary _L rows, and the default plain would give them a
  // record of the int Inits.
  if (wide && record == ResizeRecord::plain) record = ResizeRecord::wide;
  return {
      std::string("zubiResize, ") + interpolationName(method),
      name + std::string(recordName(record)), [=](Workspace& w) {
        // Multiplying first leaves the rounding to the end: 514 * 3 / 4 is 385, where 514 / 4 * 3
        // would be 384.
        const Size source = w.region, destination = {source.width * 3 / 4, source.height * 3 / 4};
        Outcome failed;
        // Plain names rather than a structured binding, which the timed lambda could not capture
        // on every compiler that builds this.
        const auto made = resizeRecord<T>(w, record, method, source, destination, channels, failed);
        ZubResizeSpec* const spec = made.first;
        u8* const buffer = made.second;
        if (!spec) return failed;
        int sourceStep = 0, destinationStep = 0;
        const T* from = w.image<T>(source, channels, false, &sourceStep);
        T* to = w.image<T>(destination, channels, true, &destinationStep);
        const T borderValue[4] = {};
        // A holds the parameters after the first pointer and step. With a border there are eight:
        // destination, its step, offset, size, border type, border value, record and buffer;
        // without one there are six. The choice must be made by if constexpr, as a call with the
        // wrong number of arguments would not compile even in a branch that is not taken.
        return w.time([&] {
          if constexpr (wide) {
            const ZubRoiSizeL tile = {destination.width, destination.height};
            if constexpr (sizeof...(A) == 8)  // with a border
              return run(from, sourceStep, to, destinationStep, {0, 0}, tile, zubBorderReplicate,
                         borderValue, spec, buffer);
            else
              return run(from, sourceStep, to, destinationStep, {0, 0}, tile, spec, buffer);
          } else if constexpr (sizeof...(A) == 8) {
            return run(from, sourceStep, to, destinationStep, {0, 0}, roiOf(destination),
                       zubBorderReplicate, borderValue, spec, buffer);
          } else {
            return run(from, sourceStep, to, destinationStep, {0, 0}, roiOf(destination), spec,
                       buffer);
          }
        });
      }};
}

/// A turn of five degrees about the centre of the image, and for the perspective a slight tilt.
struct Turn {
  double affine[2][3], perspective[3][3];

  explicit Turn(Size size) {
    const double c = std::cos(0.0873), s = std::sin(0.0873), x = double(size.width) / 2,
                 y = double(size.height) / 2;
    // The last column keeps the centre in place: the first row gives c * x - s * y + (x - c * x +
    // s * y) = x, and the second gives y likewise. At 512x512 the centre is (256, 256) and the
    // offsets are about 23.3 and -21.3.
    const double rows[2][3] = {{c, -s, x - c * x + s * y}, {s, c, y - s * x - c * y}};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) affine[i][j] = perspective[i][j] = rows[i][j];
    // The divisor of a point is 1e-5 * x + 2e-5 * y + 1, so at (512, 512) it is 1.01536: the far
    // corner is drawn in by about 1.5 percent against the affine turn.
    perspective[2][0] = 1e-5;
    perspective[2][1] = 2e-5;
    perspective[2][2] = 1;
  }
};

// One template for both families of warps, as their operations are called with the same arguments.
// The flag perspective picks the query, the Inits and the matrix, and has to match run. T is
// deduced from the export, and the type that the record is made for follows from it.
template <class T, class... A>
RecordVariant warp(const char* name, int channels, ZubResult (*run)(const T*, A...),
                   ZubInterpolation method, bool perspective) {
  const std::string operation = perspective ? "zubiWarpPerspective, " : "zubiWarpAffine, ";
  return {operation + interpolationName(method), name, [=](Workspace& w) {
            const Size size = w.region;
            const Turn turn(size);
            const ZubRoiRect whole = {0, 0, int(size.width), int(size.height)};
            const ZubDataType type = dataTypeOf<T>;
            const double borderValue[4] = {};
            constexpr auto forward = zubWarpForward;
            constexpr auto border = zubBorderReplicate;
            int specBytes = 0, initBytes = 0, bufferBytes = 0;
            Outcome failed;
            // The query and the Init below must describe the same warp: sizes, type, matrix,
            // direction and border are repeated, and method has to lead to the matching Init.
            failed.status =
                perspective
                    ? zubiWarpPerspectiveGetSize(roiOf(size), whole, roiOf(size), type,
                                                 turn.perspective, method, forward, border,
                                                 &specBytes, &initBytes)
                    : zubiWarpAffineGetSize(roiOf(size), roiOf(size), type, turn.affine, method,
                                            forward, border, &specBytes, &initBytes);
            if (failed.status < zubOk) return failed;
            auto* spec = reinterpret_cast<ZubWarpSpec*>(w.bytes(specBytes));
            u8* initBuffer = w.bytes(initBytes);
            // Nearest and linear have Inits of their own, and whatever else is passed goes to the
            // cubic one, which alone takes B and C and the initBuffer.
            if (perspective) {
              if (method == zubInterpNearest)
                failed.status = zubiWarpPerspectiveNearestInit(
                    roiOf(size), whole, roiOf(size), type, turn.perspective, forward, channels,
                    border, borderValue, 0, spec);
              else if (method == zubInterpLinear)
                failed.status = zubiWarpPerspectiveLinearInit(roiOf(size), whole, roiOf(size), type,
                                                              turn.perspective, forward, channels,
                                                              border, borderValue, 0, spec);
              else
                failed.status = zubiWarpPerspectiveCubicInit(
                    roiOf(size), whole, roiOf(size), type, turn.perspective, forward, channels, 0,
                    0.5, border, borderValue, 0, spec, initBuffer);
            } else {
              if (method == zubInterpNearest)
                failed.status =
                    zubiWarpAffineNearestInit(roiOf(size), roiOf(size), type, turn.affine, forward,
                                              channels, border, borderValue, 0, spec);
              else if (method == zubInterpLinear)
                failed.status =
                    zubiWarpAffineLinearInit(roiOf(size), roiOf(size), type, turn.affine, forward,
                                             channels, border, borderValue, 0, spec);
              else
                failed.status = zubiWarpAffineCubicInit(roiOf(size), roiOf(size), type, turn.affine,
                                                        forward, channels, 0, 0.5, border,
                                                        borderValue, 0, spec, initBuffer);
            }
            if (failed.status < zubOk) return failed;
            failed.status = zubiWarpGetBufferSize(spec, roiOf(size), &bufferBytes);
            if (failed.status < zubOk) return failed;
            u8* buffer = w.bytes(bufferBytes);
            int sourceStep = 0, destinationStep = 0;
            const T* from = w.image<T>(size, channels, false, &sourceStep);
            T* to = w.image<T>(size, channels, true, &destinationStep);
            return w.time([&] {
              return run(from, sourceStep, to, destinationStep, {0, 0}, roiOf(size), spec, buffer);
            });
          }};
}

/// The maps read along a gentle curve, inside the source but for a few pixels at its edges.
template <class T, class M, class... A>
RecordVariant remap(const char* name, int channels,
                    ZubResult (*run)(const T*, ZubRoiSize, int, ZubRoiRect, const M*, A...),
                    int method) {
  // The method goes into the name as well, because the same export is listed once for each of five
  // interpolations and the rows would otherwise look alike.
  return {std::string("zubiRemap, ") + interpolationName(method),
          std::string(name) + ", " + interpolationName(method), [=](Workspace& w) {
            const Size size = w.region;
            const Index mapStep = roundUp(size.width * Index(sizeof(M)), 64);
            auto* xMap = reinterpret_cast<M*>(w.bytes(mapStep * size.height));
            auto* yMap = reinterpret_cast<M*>(w.bytes(mapStep * size.height));
            for (Index y = 0; y < size.height; ++y)
              for (Index x = 0; x < size.width; ++x) {
                // The factor 0.95 keeps the far edges inside: at x = 511 the map reaches at most
                // 485.45 + 4 = 489.45. Near x = 0 the sine can take it down to about -4, outside
                // the source; the same holds for y with the cosine.
                xMap[y * mapStep / Index(sizeof(M)) + x] =
                    M(0.95 * double(x) + 4 * std::sin(0.02 * double(y)));
                yMap[y * mapStep / Index(sizeof(M)) + x] =
                    M(0.95 * double(y) + 4 * std::cos(0.02 * double(x)));
              }
            // Both maps hold one element for each pixel and count as read: 4-byte elements at
            // 512x512 add 2 * 512 * 512 * 4 = 2097152 bytes.
            w.sourceBytes += 2 * size.width * size.height * Index(sizeof(M));
            int sourceStep = 0, destinationStep = 0;
            const T* from = w.image<T>(size, channels, false, &sourceStep);
            T* to = w.image<T>(size, channels, true, &destinationStep);
            const ZubRoiRect whole = {0, 0, int(size.width), int(size.height)};
            return w.time([&] {
              return run(from, roiOf(size), sourceStep, whole, xMap, int(mapStep), yMap,
                         int(mapStep), to, destinationStep, roiOf(size), method);
            });
          }};
}

/// A 5x5 kernel of 16-bit taps with their divisor, of float taps or of double taps.
template <class K>
ZubResult filterInit(ZubDataType type, int channels, ZubFilterBorderSpec* spec) {
  constexpr ZubRoiSize kernelSize = {5, 5};
  K kernel[25];
  // A tap is 1 plus column times row modulo 3, so it is 1, 2 or 3: i = 7 is column 2 of row 1 and
  // gives 3. Row 0 is 1 1 1 1 1 and row 1 is 1 2 3 1 2, so the kernel is not the product of a row
  // and a column. The taps sum to 38, which with the divisor 40 gives the 16s kernel a gain of
  // 0.95; the other two have no divisor and a gain of 38.
  for (int i = 0; i < 25; ++i) kernel[i] = K(1 + (i % 5) * (i / 5) % 3);
  if constexpr (std::is_same_v<K, s16>)
    return zubiFilterBorderInit_16s(kernel, kernelSize, 40, type, channels, ZubRoundMode(1), spec);
  else if constexpr (std::is_same_v<K, f32>)
    return zubiFilterBorderInit_32f(kernel, kernelSize, type, channels, ZubRoundMode(1), spec);
  else
    return zubiFilterBorderInit_64f(kernel, kernelSize, type, channels, ZubRoundMode(1), spec);
}

// K cannot be deduced from the export, so it comes first and is given by the caller. The three tap
// types share one operation and are compared with each other; the suffix in the name tells their
// rows apart.
template <class K, class T, class... A>
RecordVariant filterBorder(const char* name, int channels, ZubResult (*run)(const T*, A...)) {
  const std::string taps = std::is_same_v<K, s16>   ? ", 16s taps"
                           : std::is_same_v<K, f32> ? ", 32f taps"
                                                    : ", 64f taps";
  return {"zubiFilterBorder", name + taps, [=](Workspace& w) {
            const Size size = w.region;
            int specBytes = 0, bufferBytes = 0;
            Outcome failed;
            // Unlike for the resizes and warps, one query gives the sizes of both the record and
            // the work buffer, before the record exists.
            failed.status =
                zubiFilterBorderGetSize({5, 5}, roiOf(size), dataTypeOf<T>, dataTypeOf<K>, channels,
                                        &specBytes, &bufferBytes);
            if (failed.status < zubOk) return failed;
            auto* spec = reinterpret_cast<ZubFilterBorderSpec*>(w.bytes(specBytes));
            failed.status = filterInit<K>(dataTypeOf<T>, channels, spec);
            if (failed.status < zubOk) return failed;
            u8* buffer = w.bytes(bufferBytes);
            int sourceStep = 0, destinationStep = 0;
            const T* from = w.image<T>(size, channels, false, &sourceStep);
            T* to = w.image<T>(size, channels, true, &destinationStep);
            const T borderValue[4] = {};
            return w.time([&] {
              return run(from, sourceStep, to, destinationStep, roiOf(size), zubBorderReplicate,
                         borderValue, spec, buffer);
            });
          }};
}

// Fixes K and leaves the rest to deduction, so that its add can stand as the add of the layout
// macros, which pass a name, a channel count and an export.
template <class K>
struct Taps {
  template <class... A>
  static RecordVariant add(A... a) {
    return filterBorder<K>(a...);
  }
};

/// The bordered rank and box filters over a square mask, with the work buffer that their query
/// gives for it. A constant border would read `borderValue`: one element, or one for each channel.
template <class T, class V>
RecordVariant masked(const char* name, int channels,
                     ZubResult (*run)(const T*, int, T*, int, ZubRoiSize, ZubRoiSize, ZubBorderType,
                                      V, u8*),
                     ZubResult (*query)(ZubRoiSize, ZubRoiSize, ZubDataType, int, int*), int mask) {
  // The part before the first underscore, with the mask added, is the operation:
  // zubiFilterBoxBorder_8u_C1R with mask 9 goes under zubiFilterBoxBorder, 9x9.
  const std::string stem = std::string(name).substr(0, std::string(name).find('_'));
  const std::string side = std::to_string(mask);
  return {stem + ", " + side + "x" + side, name, [=](Workspace& w) {
            const Size size = w.region;
            const ZubRoiSize maskSize = {mask, mask};
            int bufferBytes = 0;
            Outcome failed;
            failed.status = query(roiOf(size), maskSize, dataTypeOf<T>, channels, &bufferBytes);
            if (failed.status < zubOk) return failed;
            u8* buffer = w.bytes(bufferBytes);
            int sourceStep = 0, destinationStep = 0;
            const T* from = w.image<T>(size, channels, false, &sourceStep);
            T* to = w.image<T>(size, channels, true, &destinationStep);
            const T borderValue[4] = {};
            return w.time([&] {
              // V is deduced from the export: a pointer gets the array of four, a plain value gets
              // a single zero. Either just fills the parameter, as the border here is replicated.
              if constexpr (std::is_pointer_v<V>)
                return run(from, sourceStep, to, destinationStep, roiOf(size), maskSize,
                           zubBorderReplicate, borderValue, buffer);
              else
                return run(from, sourceStep, to, destinationStep, roiOf(size), maskSize,
                           zubBorderReplicate, T{}, buffer);
            });
          }};
}

/// The bilateral filters: the disc of radius 2 or the 5x5 square, with the sigmas of the speed
/// table, 900 for the values and 4 for the positions.
template <class T, class S>
RecordVariant bilateral(const char* name, int channels,
                        ZubResult (*run)(const T*, int, T*, int, ZubRoiSize, ZubBorderType,
                                         const T*, const S*, u8*)) {
  // The type of the record in the signature of run tells the two families apart, so the caller
  // need not say which is meant.
  constexpr bool disc = std::is_same_v<S, ZubFilterBilateralBorderSpec>;
  constexpr int extent = disc ? 2 : 5;  // the radius of the disc, the side of the square
  const std::string operation =
      disc ? "zubiFilterBilateralBorder, radius 2" : "zubiFilterBilateral, 5x5";
  return {operation, name, [=](Workspace& w) {
            const Size size = w.region;
            int specBytes = 0, bufferBytes = 0;
            Outcome failed;
            if constexpr (disc)
              failed.status = zubiFilterBilateralBorderGetBufferSize(
                  zubFilterBilateralGauss, roiOf(size), extent, dataTypeOf<T>, channels, zubNormL1,
                  &specBytes, &bufferBytes);
            else
              failed.status = zubiFilterBilateralGetBufferSize(zubFilterBilateralGauss, roiOf(size),
                                                               extent, dataTypeOf<T>, channels,
                                                               zubNormL1, &specBytes, &bufferBytes);
            if (failed.status < zubOk) return failed;
            auto* spec = reinterpret_cast<S*>(w.bytes(specBytes));
            // The choice is made at compile time, because S is a different type in each family and
            // the other Init would not accept a pointer to it.
            if constexpr (disc)
              failed.status =
                  zubiFilterBilateralBorderInit(zubFilterBilateralGauss, roiOf(size), extent,
                                                dataTypeOf<T>, channels, zubNormL1, 900, 4, spec);
            else
              failed.status =
                  zubiFilterBilateralInit(zubFilterBilateralGauss, roiOf(size), extent,
                                          dataTypeOf<T>, channels, zubNormL1, 900, 4, spec);
            if (failed.status < zubOk) return failed;
            u8* buffer = w.bytes(bufferBytes);
            int sourceStep = 0, destinationStep = 0;
            const T* from = w.image<T>(size, channels, false, &sourceStep);
            T* to = w.image<T>(size, channels, true, &destinationStep);
            const T borderValue[4] = {};
            return w.time([&] {
              return run(from, sourceStep, to, destinationStep, roiOf(size), zubBorderReplicate,
                         borderValue, spec, buffer);
            });
          }};
}

const std::vector<RecordVariant>& recordVariants() {
  // Built on the first call and kept for the life of the program. The order of the rows decides
  // the order of the groups in the report. Rows of one interpolation share a group wherever they
  // stand, so the _L, hinted and shifted resizes are compared with the plain ones.
  static const std::vector<RecordVariant> table = {
      ZUB_FOUR_TYPES(resize, zubiResizeNearest, zubInterpNearest),
      ZUB_FIVE_TYPES(resize, zubiResizeLinear, zubInterpLinear),
      ZUB_FOUR_TYPES(resize, zubiResizeCubic, zubInterpCubicBC),
      ZUB_FOUR_TYPES(resize, zubiResizeLanczos, zubInterpLanczos),
      ZUB_FOUR_TYPES(resize, zubiResizeSuper, zubInterpSuper),
      ZUB_FOUR_TYPES(resize, zubiResizeSuper, zubInterpSuper, ResizeRecord::shifted),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_L, resize, zubiResizeNearest, zubInterpNearest),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_L, resize, zubiResizeLinear, zubInterpLinear),
      ZUB_LAYOUTS_L(resize, zubiResizeLinear, 8u, zubInterpLinear, ResizeRecord::accurate),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_L, resize, zubiResizeCubic, zubInterpCubicBC),
      ZUB_LAYOUTS_L(resize, zubiResizeCubic, 8u, zubInterpCubicBC, ResizeRecord::fast),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_L, resize, zubiResizeLanczos, zubInterpLanczos),
      ZUB_LAYOUTS_L(resize, zubiResizeLanczos, 8u, zubInterpLanczos, ResizeRecord::fast),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_L, resize, zubiResizeSuper, zubInterpSuper),
      ZUB_FIVE_TYPES(warp, zubiWarpAffineNearest, zubInterpNearest, false),
      ZUB_FIVE_TYPES(warp, zubiWarpAffineLinear, zubInterpLinear, false),
      ZUB_FIVE_TYPES(warp, zubiWarpAffineCubic, zubInterpCubicBC, false),
      ZUB_FOUR_TYPES(warp, zubiWarpPerspectiveNearest, zubInterpNearest, true),
      ZUB_FOUR_TYPES(warp, zubiWarpPerspectiveLinear, zubInterpLinear, true),
      ZUB_FOUR_TYPES(warp, zubiWarpPerspectiveCubic, zubInterpCubicBC, true),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_AC4, remap, zubiRemap, zubInterpNearest),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_AC4, remap, zubiRemap, zubInterpLinear),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_AC4, remap, zubiRemap, zubInterpCubic),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_AC4, remap, zubiRemap, zubInterpCubicBC),
      ZUB_FIVE_TYPES_OF(ZUB_LAYOUTS_AC4, remap, zubiRemap, zubInterpLanczos),
      ZUB_INTEGER_TYPES(Taps<s16>::add, zubiFilterBorder),
      ZUB_FOUR_TYPES(Taps<f32>::add, zubiFilterBorder),
      Taps<f64>::add("zubiFilterBorder_64f_C1R", 1, zubiFilterBorder_64f_C1R),
      ZUB_INTEGER_TYPES_OF(ZUB_LAYOUTS_AC4, masked, zubiFilterMedianBorder,
                           zubiFilterMedianBorderGetBufferSize, 5),
      masked("zubiFilterMedianBorder_32f_C1R", 1, zubiFilterMedianBorder_32f_C1R,
             zubiFilterMedianBorderGetBufferSize, 5),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_AC4, masked, zubiFilterBoxBorder,
                        zubiFilterBoxBorderGetBufferSize, 9),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_AC4, masked, zubiFilterMinBorder,
                        zubiFilterMinBorderGetBufferSize, 5),
      ZUB_FOUR_TYPES_OF(ZUB_LAYOUTS_AC4, masked, zubiFilterMaxBorder,
                        zubiFilterMaxBorderGetBufferSize, 5),
      bilateral("zubiFilterBilateralBorder_8u_C1R", 1, zubiFilterBilateralBorder_8u_C1R),
      bilateral("zubiFilterBilateralBorder_8u_C3R", 3, zubiFilterBilateralBorder_8u_C3R),
      bilateral("zubiFilterBilateralBorder_32f_C1R", 1, zubiFilterBilateralBorder_32f_C1R),
      bilateral("zubiFilterBilateralBorder_32f_C3R", 3, zubiFilterBilateralBorder_32f_C3R),
      bilateral("zubiFilterBilateral_8u_C1R", 1, zubiFilterBilateral_8u_C1R),
      bilateral("zubiFilterBilateral_8u_C3R", 3, zubiFilterBilateral_8u_C3R),
      bilateral("zubiFilterBilateral_32f_C1R", 1, zubiFilterBilateral_32f_C1R),
      bilateral("zubiFilterBilateral_32f_C3R", 3, zubiFilterBilateral_32f_C3R),
      bilateral("zubiFilterBilateral_64f_C1R", 1, zubiFilterBilateral_64f_C1R),
      bilateral("zubiFilterBilateral_64f_C3R", 3, zubiFilterBilateral_64f_C3R),
  };
  return table;
}

// The counterpart of scan for the table of records. The filter is matched against the label, so it
// can also pick a suffix such as shifted or Lanczos.
int scanRecords(const std::regex& filter, Size region) {
  // The images keep the proportions of the region here, so unlike in scan the pattern need not be
  // square.
  const Pattern pattern(region.width + 2 * (margin + borderWidth),
                        region.height + 2 * (margin + borderWidth));
  Operations operations;
  for (const RecordVariant& v : recordVariants()) {
    if (!std::regex_search(v.name, filter)) continue;
    std::fprintf(stderr, "\r%-60s", v.name.c_str());
    // A new workspace for each variant starts the byte counts at 0, and its memory is freed before
    // the next one. Reused, it would divide the time by the bytes of earlier variants as well.
    Workspace workspace(region, pattern);
    operations.add(v.operation, v.name, v.run(workspace));
  }
  std::fprintf(stderr, "\r%-60s\r", "");
  return report(operations, region);
}

}  // namespace
}  // namespace zub::bench

int main(int argc, char** argv) {
  const bool records = argc > 1 && std::string(argv[1]) == "--records";
  // Dropping the flag puts the remaining arguments in the same places in both modes: --records
  // Resize 256 128 leaves argc at 4, with Resize in argv[1] and 256 in argv[2].
  if (records) --argc, ++argv;
  const std::regex filter(argc > 1 ? argv[1] : ".");
  zub::Size region = {512, 512};
  // The size is taken when both numbers are there; a width alone is ignored and 512x512 stays.
  if (argc > 3) region = {std::atoll(argv[2]), std::atoll(argv[3])};
  return records ? zub::bench::scanRecords(filter, region) : zub::bench::scan(filter, region);
}
