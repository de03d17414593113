// Several threads that share one record, each with its own tile of the destination and its own
// work buffer, give the pixels of the same calls made in turn, and leave the record as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "support/guarded_buffer.hpp"
#include "support/random.hpp"
#include "support/sweep.hpp"
#include "zubip.h"

namespace zub::test {
namespace {

using Bytes = std::vector<u8>;

// Positions and sizes count pixels, not channels or bytes. The callers multiply by the channel
// count themselves when they turn a tile into a pointer.
struct Tile {
  int x, y, width, height;
  ZubRoiPoint offset() const { return {x, y}; }
  ZubRoiSize size() const { return {width, height}; }
};

/// A grid of tiles of unequal sizes over a destination.
std::vector<Tile> tilesOf(ZubRoiSize dst, int columns, int rows) {
  std::vector<Tile> tiles;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The edges come from integer division, so tiles differ when the count does not divide
      // evenly: a width of 71 in 3 columns is cut at 0, 23, 47 and 71, which gives widths of 23,
      // 24 and 24.
      const int x = dst.width * c / columns, y = dst.height * r / rows;
      // The far edge uses the same expression as the near edge of the next tile, so tiles meet
      // without gap or overlap. With an overlap two threads would write the same pixels.
      tiles.push_back({x, y, dst.width * (c + 1) / columns - x, dst.height * (r + 1) / rows - y});
    }
  }
  return tiles;
}

/// One call for each tile of a destination, all on one record.
struct TiledWork {
  // Bytes in the whole destination that the tiles share, with its rows packed.
  std::size_t dstBytes;
  std::vector<Index> bufferSizes;  ///< One for each tile, as queried.
  // `dst` is the start of the whole destination, so the callee finds its own part from the index.
  // Several threads call this at the same time, so it may only read what it captured.
  std::function<ZubResult(std::size_t tile, u8* dst, u8* buffer)> run;
};

// Floats are drawn from -1 to 1, other types from randomValue. The callers fill their images
// before a thread starts, so the workers only read them.
template <class T>
std::vector<T> randomImage(std::size_t elements) {
  std::vector<T> image(elements);
  for (T& value : image) value = isFloat<T> ? T(randomReal(-1, 1)) : randomValue<T>();
  return image;
}

/// Runs the tiles in turn, each with a buffer of its own, then all at once, each on a thread and
/// with a fresh buffer, and expects the same statuses and bytes, and the record unchanged. Buffers
/// have exactly their queried sizes, against a guard page.
void expectSameAsInTurn(const TiledWork& work, const Bytes& record) {
  const std::size_t tiles = work.bufferSizes.size();
  // Both destinations start as zeros, so a pixel that neither run writes still compares equal.
  Bytes inTurn(work.dstBytes, 0), atOnce(work.dstBytes, 0);
  // Each run has one element per tile and each thread writes its own, so the statuses need no
  // lock.
  std::vector<ZubResult> turnStatuses(tiles), onceStatuses(tiles);
  for (std::size_t i = 0; i < tiles; ++i) {
    const GuardedBuffer buffer(work.bufferSizes[i]);
    turnStatuses[i] = work.run(i, inTurn.data(), buffer.data());
    // Statuses above zubOk pass too, and the threaded run must then repeat them. A failure returns
    // from here, before there is a thread that would need joining.
    ASSERT_GE(turnStatuses[i], zubOk) << "tile " << i;
  }
  // A separate copy, taken before the first thread starts, since the operations reach `record`
  // itself through a pointer into it.
  const Bytes before = record;

  // The buffers are made before the threads, so allocation takes no part in the concurrent
  // section. The pointers keep each buffer in place while the vector grows.
  std::vector<std::unique_ptr<GuardedBuffer>> buffers;
  for (Index size : work.bufferSizes) buffers.push_back(std::make_unique<GuardedBuffer>(size));
  // The count must equal the number of threads. Each one counts down and blocks until the last has
  // arrived, so that early threads do not finish before later ones exist; a larger count would
  // block them forever.
  std::latch start(static_cast<std::ptrdiff_t>(tiles));
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < tiles; ++i) {
    // The index is captured by value because the loop changes it while threads run. The rest is
    // captured by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      // The status is stored, not asserted here, so that the checks run on the test's own thread
      // after the join.
      onceStatuses[i] = work.run(i, atOnce.data(), buffers[i]->data());
    });
  }
  // Joining comes before the checks for two reasons: it makes the threads' writes visible here,
  // and destroying a thread that is still joinable ends the program.
  for (std::thread& thread : threads) thread.join();

  // Two untouched destinations would also be equal, so this keeps the comparison below from
  // passing without any work done.
  EXPECT_FALSE(std::all_of(inTurn.begin(), inTurn.end(), [](u8 byte) { return byte == 0; }))
      << "no tile wrote anything";
  EXPECT_EQ(onceStatuses, turnStatuses);
  // The comparison is wrapped in EXPECT_TRUE so that a failure prints the message and not the
  // contents of two images.
  EXPECT_TRUE(atOnce == inTurn) << "the tiles differ when they run at once";
  EXPECT_TRUE(record == before) << "a run wrote to the record";
}

// Resizing.

template <class T>
using ResizeOperation = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize,
                                      ZubBorderType, const T*, const ZubResizeSpec*, u8*);

// The primary template has no definition, so an element type without a specialisation below fails
// to compile.
template <class T>
struct ResizeQueries;
template <>
struct ResizeQueries<u8> {
  // These are function pointers known at compile time, which lets one test body call the 8-bit or
  // the float entry points under the same names.
  static constexpr auto size = zubiResizeGetSize_8u;
  static constexpr auto bufferSize = zubiResizeGetBufferSize_8u;
  static constexpr auto srcOffset = zubiResizeGetSrcOffset_8u;
  static constexpr auto linearInit = zubiResizeLinearInit_8u;
  static constexpr auto lanczosInit = zubiResizeLanczosInit_8u;
};
template <>
struct ResizeQueries<f32> {
  static constexpr auto size = zubiResizeGetSize_32f;
  static constexpr auto bufferSize = zubiResizeGetBufferSize_32f;
  static constexpr auto srcOffset = zubiResizeGetSrcOffset_32f;
  static constexpr auto linearInit = zubiResizeLinearInit_32f;
  static constexpr auto lanczosInit = zubiResizeLanczosInit_32f;
};

// The calls depend on each other in this order: the size query gives the length of the record, the
// init fills it, and the buffer and source offset queries then read it. The operation comes last.
template <class T>
void expectResizeTiles(const char* name, ResizeOperation<T> operation, int channels,
                       ZubInterpolation method, ZubRoiSize src, ZubRoiSize dst) {
  SCOPED_TRACE(name);
  using Queries = ResizeQueries<T>;
  int specSize = 0, initSize = 0;
  ASSERT_EQ(Queries::size(src, dst, method, 0, &specSize, &initSize), zubOk);
  // The extra byte keeps init.data() a usable pointer when the query reports an init size of zero,
  // as an empty vector may return null.
  Bytes record(static_cast<std::size_t>(specSize)), init(static_cast<std::size_t>(initSize) + 1);
  // A view into `record`, so the vector must not be resized from here on.
  auto* spec = reinterpret_cast<ZubResizeSpec*>(record.data());
  // The record must be built by the init that belongs to the method. Only the Lanczos one takes
  // the temporary init memory.
  ASSERT_EQ(method == zubInterpLinear ? Queries::linearInit(src, dst, spec)
                                      : Queries::lanczosInit(src, dst, 3, spec, init.data()),
            zubOk);

  // The units differ: srcRow counts elements and dstRow counts bytes. For three float channels, a
  // source width of 53 gives 159 elements and a destination width of 71 gives 852 bytes.
  const std::size_t srcRow = std::size_t(src.width) * channels,
                    dstRow = sizeof(T) * dst.width * channels;
  const std::vector<T> source = randomImage<T>(srcRow * src.height);
  const std::vector<Tile> tiles = tilesOf(dst, 3, 2);
  TiledWork work{dstRow * dst.height, {}, {}};
  for (const Tile& tile : tiles) {
    int size = 0;
    // Asked for every tile, because the tiles differ in size and each buffer is allocated to
    // exactly the answer.
    ASSERT_EQ(Queries::bufferSize(spec, tile.size(), channels, &size), zubOk);
    work.bufferSizes.push_back(size);
  }
  // The captured locals live until expectSameAsInTurn returns, and by then all threads have been
  // joined.
  work.run = [&](std::size_t i, u8* dstBytes, u8* buffer) {
    const Tile& tile = tiles[i];
    ZubRoiPoint from{};
    // The source pointer has to move along with the tile, and the record tells by how much. A
    // failed query is returned as the status of this tile, so it fails the status checks of the
    // caller.
    const ZubResult found = Queries::srcOffset(spec, tile.offset(), &from);
    if (found != zubOk) return found;
    // Rows are stepped in bytes before the cast and columns in elements after it. With 852-byte
    // rows and three channels, the tile at (23, 14) starts 11928 bytes plus 69 floats in.
    T* to = reinterpret_cast<T*>(dstBytes + tile.y * dstRow) + std::size_t(tile.x) * channels;
    return operation(source.data() + from.y * srcRow + std::size_t(from.x) * channels,
                     int(srcRow * sizeof(T)), to, int(dstRow), tile.offset(), tile.size(),
                     zubBorderReplicate, nullptr, spec, buffer);
  };
  expectSameAsInTurn(work, record);
}

TEST(Threads, ResizeTilesShareTheirRecord) {
  // Going from 53x41 to 71x29 widens the image and lowers its height, while 37x23 to 71x29
  // enlarges both. The record therefore covers both directions of scaling.
  const ZubRoiSize up{37, 23}, down{53, 41}, dst{71, 29};
  expectResizeTiles<u8>(NAMED(zubiResizeLinear_8u_C1R), 1, zubInterpLinear, down, dst);
  expectResizeTiles<u8>(NAMED(zubiResizeLinear_8u_C4R), 4, zubInterpLinear, up, dst);
  expectResizeTiles<f32>(NAMED(zubiResizeLinear_32f_C3R), 3, zubInterpLinear, down, dst);
  expectResizeTiles<u8>(NAMED(zubiResizeLanczos_8u_C1R), 1, zubInterpLanczos, up, dst);
  expectResizeTiles<u8>(NAMED(zubiResizeLanczos_8u_C3R), 3, zubInterpLanczos, down, dst);
  expectResizeTiles<f32>(NAMED(zubiResizeLanczos_32f_C1R), 1, zubInterpLanczos, down, dst);
  expectResizeTiles<f32>(NAMED(zubiResizeLanczos_32f_C4R), 4, zubInterpLanczos, up, dst);
}

// Warping.

template <class T>
using WarpOperation = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize,
                                    const ZubWarpSpec*, u8*);

// `perspective` selects the matrix as well as the family of size and init calls. The operation
// passed along with a recipe must belong to the same family and method.
struct WarpRecipe {
  bool perspective;
  ZubInterpolation method;
  ZubBorderType border;
};

// Any type other than the three tested ends at the last return, so a new element type needs a line
// of its own here.
template <class T>
ZubDataType typeOf() {
  if constexpr (std::is_same_v<T, u8>) return zubType8u;
  if constexpr (std::is_same_v<T, u16>) return zubType16u;
  if constexpr (std::is_same_v<T, s16>) return zubType16s;
  return zubType32f;
}

template <class T>
void expectWarpTiles(const char* name, WarpOperation<T> operation, int channels, WarpRecipe r) {
  SCOPED_TRACE(name);
  const ZubRoiSize src{45, 38}, dst{67, 51};
  const double affine[2][3] = {{1.1, 0.35, -3.5}, {-0.3, 1.05, 7.25}};
  // The bottom row gives the divisor. It is 1 at the source origin and 0.002 * 44 + 0.0015 * 37 +
  // 1 = 1.1435 at the last source pixel, so it stays positive over the whole image.
  const double projective[3][3] = {{1.0, 0.2, -2.5}, {-0.15, 0.9, 4.0}, {0.002, 0.0015, 1.0}};
  // Four entries, enough for the largest channel count used below.
  const double borderValue[4] = {7, 11, 13, 17};
  const ZubRoiRect whole{0, 0, src.width, src.height};
  const ZubDataType type = typeOf<T>();

  int specSize = 0, initSize = 0;
  // The matrix, method, direction and border given here must be those given to the init in
  // `build`, because the record is allocated from this answer.
  ASSERT_EQ(r.perspective
                ? zubiWarpPerspectiveGetSize(src, whole, dst, type, projective, r.method,
                                             zubWarpForward, r.border, &specSize, &initSize)
                : zubiWarpAffineGetSize(src, dst, type, affine, r.method, zubWarpForward, r.border,
                                        &specSize, &initSize),
            zubOk);
  Bytes record(static_cast<std::size_t>(specSize)), init(static_cast<std::size_t>(initSize) + 1);
  auto* spec = reinterpret_cast<ZubWarpSpec*>(record.data());
  // A lambda gathers the six init calls into one status, which is asserted once after it. `b` and
  // `c` reach only the cubic calls, which are also the only ones that take the init memory.
  const auto build = [&] {
    const double b = 0, c = 0.5;
    if (r.perspective) {
      switch (r.method) {
        case zubInterpNearest:
          return zubiWarpPerspectiveNearestInit(src, whole, dst, type, projective, zubWarpForward,
                                                channels, r.border, borderValue, 0, spec);
        case zubInterpLinear:
          return zubiWarpPerspectiveLinearInit(src, whole, dst, type, projective, zubWarpForward,
                                               channels, r.border, borderValue, 0, spec);
        // Every method other than nearest and linear ends up here, so a new method would be built
        // as cubic unless it gets its own case.
        default:
          return zubiWarpPerspectiveCubicInit(src, whole, dst, type, projective, zubWarpForward,
                                              channels, b, c, r.border, borderValue, 0, spec,
                                              init.data());
      }
    }
    switch (r.method) {
      case zubInterpNearest:
        return zubiWarpAffineNearestInit(src, dst, type, affine, zubWarpForward, channels, r.border,
                                         borderValue, 0, spec);
      case zubInterpLinear:
        return zubiWarpAffineLinearInit(src, dst, type, affine, zubWarpForward, channels, r.border,
                                        borderValue, 0, spec);
      default:
        return zubiWarpAffineCubicInit(src, dst, type, affine, zubWarpForward, channels, b, c,
                                       r.border, borderValue, 0, spec, init.data());
    }
  };
  ASSERT_EQ(build(), zubOk);

  const std::size_t srcRow = std::size_t(src.width) * channels,
                    dstRow = sizeof(T) * dst.width * channels;
  const std::vector<T> source = randomImage<T>(srcRow * src.height);
  // Two columns and three rows: the width of 67 splits into 33 and 34, the height of 51 into three
  // times 17.
  const std::vector<Tile> tiles = tilesOf(dst, 2, 3);
  TiledWork work{dstRow * dst.height, {}, {}};
  for (const Tile& tile : tiles) {
    int size = 0;
    // This query takes the finished record, so it has to follow the init. The channel count is not
    // passed again, as the init already received it.
    ASSERT_EQ(zubiWarpGetBufferSize(spec, tile.size(), &size), zubOk);
    work.bufferSizes.push_back(size);
  }
  work.run = [&](std::size_t i, u8* dstBytes, u8* buffer) {
    const Tile& tile = tiles[i];
    T* to = reinterpret_cast<T*>(dstBytes + tile.y * dstRow) + std::size_t(tile.x) * channels;
    // Unlike in the resize test, the source pointer stays at the start of the image for every
    // tile. Only the destination pointer moves, and the offset tells the operation which part it
    // computes.
    return operation(source.data(), int(srcRow * sizeof(T)), to, int(dstRow), tile.offset(),
                     tile.size(), spec, buffer);
  };
  expectSameAsInTurn(work, record);
}

TEST(Threads, WarpTilesShareTheirRecord) {
  // Between them the recipes cover both families with all three methods, and the calls below cover
  // all four element types.
  const WarpRecipe affineNearest{false, zubInterpNearest, zubBorderReplicate},
      affineLinear{false, zubInterpLinear, zubBorderConstant},
      affineCubic{false, zubInterpCubicBC, zubBorderReplicate},
      perspectiveNearest{true, zubInterpNearest, zubBorderTransparent},
      perspectiveLinear{true, zubInterpLinear, zubBorderConstant},
      perspectiveCubic{true, zubInterpCubicBC, zubBorderReplicate};
  expectWarpTiles<u8>(NAMED(zubiWarpAffineLinear_8u_C1R), 1, affineLinear);
  expectWarpTiles<f32>(NAMED(zubiWarpAffineLinear_32f_C3R), 3, affineLinear);
  expectWarpTiles<u16>(NAMED(zubiWarpAffineNearest_16u_C4R), 4, affineNearest);
  expectWarpTiles<f32>(NAMED(zubiWarpAffineCubic_32f_C1R), 1, affineCubic);
  expectWarpTiles<u8>(NAMED(zubiWarpAffineCubic_8u_C3R), 3, affineCubic);
  expectWarpTiles<u8>(NAMED(zubiWarpPerspectiveLinear_8u_C1R), 1, perspectiveLinear);
  expectWarpTiles<s16>(NAMED(zubiWarpPerspectiveLinear_16s_C3R), 3, perspectiveLinear);
  expectWarpTiles<u8>(NAMED(zubiWarpPerspectiveNearest_8u_C4R), 4, perspectiveNearest);
  expectWarpTiles<f32>(NAMED(zubiWarpPerspectiveCubic_32f_C1R), 1, perspectiveCubic);
}

// The general filter.

template <class T>
using FilterOperation = ZubResult (*)(const T*, int, T*, int, ZubRoiSize, ZubBorderType, const T*,
                                      const ZubFilterBorderSpec*, u8*);

/// Each tile reads its neighbours' source pixels from memory, and borders only the image's edges.
template <class T>
void expectFilterTiles(const char* name, FilterOperation<T> operation, int channels,
                       bool integerKernel) {
  SCOPED_TRACE(name);
  const ZubRoiSize image{59, 43}, kernelSize{5, 3};
  const ZubDataType type = typeOf<T>(), kernelType = integerKernel ? zubType16s : zubType32f;
  const std::vector<Tile> tiles = tilesOf(image, 3, 2);

  int specSize = 0, bufferSize = 0;
  // The record is sized for the whole image and built once. The work buffers are queried again for
  // each tile further down.
  ASSERT_EQ(zubiFilterBorderGetSize(kernelSize, image, type, kernelType, channels, &specSize,
                                    &bufferSize),
            zubOk);
  Bytes record(static_cast<std::size_t>(specSize));
  auto* spec = reinterpret_cast<ZubFilterBorderSpec*>(record.data());
  // The taps add up to 37 (7 + 23 + 7 by rows), so dividing by 37 keeps the mean brightness. Read
  // backwards the list is the same, so turning the kernel by half a turn changes nothing.
  const s16 taps16[15] = {1, -2, 3, 4, 1, 2, 5, 9, 5, 2, 1, 4, 3, -2, 1};
  f32 taps32[15];
  // The same kernel as the integer one, with the divisor already applied to each tap.
  for (int i = 0; i < 15; ++i) taps32[i] = f32(taps16[i]) / 37;
  ASSERT_EQ(integerKernel
                ? zubiFilterBorderInit_16s(taps16, kernelSize, 37, type, channels, 1, spec)
                : zubiFilterBorderInit_32f(taps32, kernelSize, type, channels, 1, spec),
            zubOk);

  const std::size_t row = std::size_t(image.width) * channels;
  const std::vector<T> source = randomImage<T>(row * image.height);
  TiledWork work{row * sizeof(T) * image.height, {}, {}};
  for (const Tile& tile : tiles) {
    int spec2 = 0, size = 0;
    // Repeated for each tile for the sake of its buffer size. The tiles still run on the one
    // record built above.
    ASSERT_EQ(
        zubiFilterBorderGetSize(kernelSize, tile.size(), type, kernelType, channels, &spec2, &size),
        zubOk);
    work.bufferSizes.push_back(size);
  }
  work.run = [&](std::size_t i, u8* dstBytes, u8* buffer) {
    const Tile& tile = tiles[i];
    // Kept as an int because flags are combined into it; it is cast back to the enum for the call.
    int border = zubBorderReplicate;
    // A side that touches another tile is marked as lying in memory, so that its pixels are read
    // and not replicated. The top middle tile, 20x21 at (19, 0), gets left, right and bottom but
    // not top.
    if (tile.x > 0) border |= zubBorderInMemLeft;
    if (tile.y > 0) border |= zubBorderInMemTop;
    if (tile.x + tile.width < image.width) border |= zubBorderInMemRight;
    if (tile.y + tile.height < image.height) border |= zubBorderInMemBottom;
    // Source and destination have the same size and row length, so one element offset serves both.
    const std::size_t at = tile.y * row + std::size_t(tile.x) * channels;
    return operation(source.data() + at, int(row * sizeof(T)), reinterpret_cast<T*>(dstBytes) + at,
                     int(row * sizeof(T)), tile.size(), ZubBorderType(border), nullptr, spec,
                     buffer);
  };
  expectSameAsInTurn(work, record);
}

TEST(Threads, FilterTilesShareTheirRecord) {
  // The last argument chooses between the 16-bit and the float kernel; the 8-bit images run with
  // both.
  expectFilterTiles<u8>(NAMED(zubiFilterBorder_8u_C1R), 1, true);
  expectFilterTiles<u8>(NAMED(zubiFilterBorder_8u_C3R), 3, false);
  expectFilterTiles<s16>(NAMED(zubiFilterBorder_16s_C1R), 1, true);
  expectFilterTiles<u16>(NAMED(zubiFilterBorder_16u_C4R), 4, false);
  expectFilterTiles<f32>(NAMED(zubiFilterBorder_32f_C1R), 1, false);
  expectFilterTiles<f32>(NAMED(zubiFilterBorder_32f_C3R), 3, false);
}

// Fourier transforms: each thread transforms an image of its own on the shared record.

/// `transform(src, dst, record, buffer)` on images of `elements` floats each.
void expectTransformsShareTheirRecord(
    const char* name, std::size_t elements, int specSize, int initSize, int workSize,
    const std::function<ZubResult(u8* record, u8* init)>& build,
    const std::function<ZubResult(const f32*, f32*, const u8*, u8*)>& transform) {
  SCOPED_TRACE(name);
  // Each image takes the place of a tile, so six threads run at once.
  constexpr std::size_t images = 6;
  Bytes record(static_cast<std::size_t>(specSize)), init(static_cast<std::size_t>(initSize) + 1);
  ASSERT_EQ(build(record.data(), init.data()), zubOk);
  const std::vector<f32> sources = randomImage<f32>(elements * images);
  // All images have the same size, so one work size holds for every buffer.
  TiledWork work{elements * sizeof(f32) * images, std::vector<Index>(images, workSize), {}};
  work.run = [&](std::size_t i, u8* dstBytes, u8* buffer) {
    // Image i starts i * elements floats into both arrays, which keeps the threads' outputs apart.
    return transform(sources.data() + i * elements, reinterpret_cast<f32*>(dstBytes) + i * elements,
                     record.data(), buffer);
  };
  expectSameAsInTurn(work, record);
}

TEST(Threads, FourierTransformsShareTheirRecord) {
  const int flag = zubFftDivInverseByN;
  // Each block below overwrites these three with its own query and passes them on by value.
  int spec = 0, init = 0, work = 0;
  {
    // The step is in bytes: 32 pixels of 3 floats make 384. The helper wants floats, so it gets
    // 384 / 4 = 96 per row times 16 rows, which is 1536.
    const int orderX = 5, orderY = 4, channels = 3, step = (1 << orderX) * channels * 4;
    ASSERT_EQ(zubiFFTGetSize_R_32f(orderX, orderY, flag, zubHintNone, &spec, &init, &work), zubOk);
    expectTransformsShareTheirRecord(
        "zubiFFTFwd_RToPack_32f_C3R", std::size_t(step / 4) << orderY, spec, init, work,
        [&](u8* record, u8* memory) {
          return zubiFFTInit_R_32f(orderX, orderY, flag, zubHintNone,
                                   reinterpret_cast<ZubFFT2DSpec_R_32f*>(record), memory);
        },
        [&](const f32* src, f32* dst, const u8* record, u8* buffer) {
          return zubiFFTFwd_RToPack_32f_C3R(
              src, step, dst, step, reinterpret_cast<const ZubFFT2DSpec_R_32f*>(record), buffer);
        });
  }
  {
    // A complex value is two floats, hence 8 bytes per pixel and a step of 128. The image holds 2
    // << 10 = 2048 floats, or 16 * 64 complex values.
    const int orderX = 4, orderY = 6, step = (1 << orderX) * 8;
    ASSERT_EQ(zubiFFTGetSize_C_32fc(orderX, orderY, flag, zubHintNone, &spec, &init, &work), zubOk);
    expectTransformsShareTheirRecord(
        "zubiFFTInv_CToC_32fc_C1R", std::size_t(2) << (orderX + orderY), spec, init, work,
        [&](u8* record, u8* memory) {
          return zubiFFTInit_C_32fc(orderX, orderY, flag, zubHintNone,
                                    reinterpret_cast<ZubFFT2DSpec_C_32fc*>(record), memory);
        },
        [&](const f32* src, f32* dst, const u8* record, u8* buffer) {
          return zubiFFTInv_CToC_32fc_C1R(reinterpret_cast<const ZubComplex32f*>(src), step,
                                          reinterpret_cast<ZubComplex32f*>(dst), step,
                                          reinterpret_cast<const ZubFFT2DSpec_C_32fc*>(record),
                                          buffer);
        });
  }
  {
    // Neither side is a power of two, so this size cannot be given as a pair of orders like the
    // two above. An image has 30 * 18 = 540 floats.
    const ZubRoiSize size{30, 18};
    const int step = size.width * 4;
    ASSERT_EQ(zubiDFTGetSize_R_32f(size, flag, zubHintNone, &spec, &init, &work), zubOk);
    expectTransformsShareTheirRecord(
        "zubiDFTFwd_RToPack_32f_C1R", std::size_t(size.width) * size.height, spec, init, work,
        [&](u8* record, u8* memory) {
          return zubiDFTInit_R_32f(size, flag, zubHintNone,
                                   reinterpret_cast<ZubDFT2DSpec_R_32f*>(record), memory);
        },
        [&](const f32* src, f32* dst, const u8* record, u8* buffer) {
          return zubiDFTFwd_RToPack_32f_C1R(
              src, step, dst, step, reinterpret_cast<const ZubDFT2DSpec_R_32f*>(record), buffer);
        });
  }
}

}  // namespace
}  // namespace zub::test
