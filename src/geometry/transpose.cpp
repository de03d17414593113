#include "geometry/transpose.hpp"

#include <algorithm>

#include "border/pixel_runs.hpp"
#include "core/cache.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "zubip/geometry.h"

namespace zub {
namespace {

/// A square of pixels with one row in each register. Pixels of three bytes are spread to four
/// while they are there.
template <int bytes>
struct Tile {
  static constexpr int laneBytes = std::bit_ceil(u32{bytes});
  static constexpr int side = vectorBytes / laneBytes;
  static constexpr bool isSpread = laneBytes != bytes && side > 1;
  using Lane = UnsignedOfSize<laneBytes>;
  using Rows = Vecs<Lane, side>;

  /// The pixels that must follow a tile's row in the image before the row is loaded as a whole
  /// vector, which costs one load where a row of three-byte pixels takes two and a shift.
  static constexpr Index pixelsPast = (vectorBytes - side * bytes + bytes - 1) / bytes;

  /// The tile at column `x` of an image `width` pixels wide.
  ZUB_INLINE static Rows loadTransposed(Source<u8> src, Index x, Index width) {
    if (isSpread && x + side + pixelsPast <= width) return loadTransposed<true>(src);
    return loadTransposed<false>(src);
  }

  template <bool whole = false>
  ZUB_INLINE static Rows loadTransposed(Source<u8> src) {
    if constexpr (whole) {
      return transposedOf(loadWhole(src));
    } else {
      Whole rows;
      unrolled<side>([&](int y) { rows[y] = loadFirst<side * bytes>(src.row(y)); });
      return transposedOf(rows);
    }
  }

  ZUB_INLINE static void store(Image<u8> dst, const Rows& rows) {
    unrolled<side>([&](int y) { storeFirst<side * bytes>(dst.row(y), packed(rows[y])); });
  }

  /// The rows of a tile as whole vectors, with the bytes that follow each in the image.
  using Whole = Vecs<u8, side>;

  ZUB_INLINE static Whole loadWhole(Source<u8> src) {
    Whole rows;
    unrolled<side>([&](int y) { rows[y] = load(src.row(y)); });
    return rows;
  }

  ZUB_INLINE static Rows transposedOf(const Whole& whole) {
    Rows rows;
    unrolled<side>([&](int y) { rows[y] = spread(whole[y]); });
    if constexpr (side > 1) rows = transposed<Lane>(rows);
    return rows;
  }

  /// Stores each row as a whole vector, which puts back the bytes after it as `old` holds them.
  /// One store does what a row of three-byte pixels otherwise takes two and a shift for.
  ZUB_INLINE static void storeOver(Image<u8> dst, const Rows& rows, const Whole& old) {
    const Vec<u8> inRow = firstLanes<u8>(side * bytes);
    unrolled<side>([&](int y) { zub::store(dst.row(y), select(inRow, packed(rows[y]), old[y])); });
  }

  ZUB_INLINE static Vec<Lane> spread(Vec<u8> row) {
    if constexpr (isSpread) {
      constexpr auto sourceOf = [](int at) { return at / laneBytes * bytes + at % laneBytes; };
      row = rearrange<1>(Vecs<u8, 1>{row}, sourceOf)[0];
    }
    return bitCast<Lane>(row);
  }

  ZUB_INLINE static Vec<u8> packed(Vec<Lane> lanes) {
    Vec<u8> row = bitCast<u8>(lanes);
    if constexpr (isSpread) {
      constexpr auto sourceOf = [](int at) {
        return at < side * bytes ? at / bytes * laneBytes + at % bytes : noLane;
      };
      row = rearrange<1>(Vecs<u8, 1>{row}, sourceOf)[0];
    }
    return row;
  }
};

/// A square of four pixels of twelve bytes, whose rows are three whole vectors. Each row is cut
/// into one vector for each pixel, its three words first; every row of the result is then three
/// shuffles of words away from four such pixels. Single pixels leave most of the work to the loop
/// around them, and a byte shuffle for each source of each vector takes twice the shuffles.
struct WordsTile {
  static constexpr int side = 4, perRow = 3;
  static constexpr bool isSpread = false;
  using Rows = Vecs<f32, side * perRow>;

  /// Words a, b of `low`, then c, d of `high`.
  template <int a, int b, int c, int d>
  ZUB_INLINE static Vec<f32> pick(Vec<f32> low, Vec<f32> high) {
    return _mm_shuffle_ps(low.raw, high.raw, _MM_SHUFFLE(d, c, b, a));
  }

  /// Reads the tile's rows and no further, wherever it lies.
  ZUB_INLINE static Rows loadTransposed(Source<u8> src, Index = 0, Index = 0) {
    // pixels[4r + i] is pixel i of row r.
    Vecs<f32, side * side> pixels;
    unrolled<side>([&](int r) {
      const auto row = loadVecs<perRow>(reinterpret_cast<const f32*>(src.row(r)));
      pixels[4 * r] = row[0];
      pixels[4 * r + 1] = slide<3>(row[0], row[1]);
      pixels[4 * r + 2] = slide<2>(row[1], row[2]);
      pixels[4 * r + 3] = slide<1>(row[2], row[2]);
    });
    Rows rows;
    unrolled<side>([&](int j) {
      const auto from = [&](int r) { return pixels[4 * r + j]; };
      // Word 0 of pixel j of row 1 goes to word 3, over the fourth word of row 0's.
      rows[3 * j] = _mm_insert_ps(from(0).raw, from(1).raw, 0x30);
      rows[3 * j + 1] = pick<1, 2, 0, 1>(from(1), from(2));
      rows[3 * j + 2] = pick<0, 2, 1, 2>(pick<2, 2, 0, 0>(from(2), from(3)), from(3));
    });
    return rows;
  }

  ZUB_INLINE static void store(Image<u8> dst, const Rows& rows) {
    unrolled<side>([&](int j) {
      unrolled<perRow>([&](int k) {
        zub::store(reinterpret_cast<f32*>(dst.row(j)) + k * lanesOf<f32>, rows[3 * j + k]);
      });
    });
  }
};

/// A square of four pixels of six bytes. Each row is loaded as two overlapping vectors, whose
/// pixels are spread to eight bytes, two to a vector; the square is transposed in lanes of eight
/// bytes, and each of its rows packed back into two overlapping vectors. Squares of two pixels
/// leave most of the work to the loop around them.
struct PairsTile {
  static constexpr int bytes = 6, side = 4, laneBytes = 8;
  static constexpr bool isSpread = false;
  static constexpr int secondAt = side * bytes - vectorBytes;
  /// Row j of the transposed square is vectors 2j, at its start, and 2j + 1, at secondAt.
  using Rows = Vecs<u8, 2 * side>;

  /// Reads the tile's rows and no further, wherever it lies.
  ZUB_INLINE static Rows loadTransposed(Source<u8> src, Index = 0, Index = 0) {
    constexpr auto spreadFirst = [](int at) {
      return at % laneBytes < bytes ? at / laneBytes * bytes + at % laneBytes : noLane;
    };
    constexpr auto spreadSecond = [](int at) {
      return at % laneBytes < bytes ? (2 + at / laneBytes) * bytes + at % laneBytes - secondAt
                                    : noLane;
    };
    // Row r as pairs of pixels: 2r holds pixels 0 and 1, 2r + 1 pixels 2 and 3.
    Vecs<u64, 2 * side> pairs;
    unrolled<side>([&](int r) {
      pairs[2 * r] = bitCast<u64>(rearrange<1>(Vecs<u8, 1>{load(src.row(r))}, spreadFirst)[0]);
      pairs[2 * r + 1] =
          bitCast<u64>(rearrange<1>(Vecs<u8, 1>{load(src.row(r) + secondAt)}, spreadSecond)[0]);
    });
    // Row j of the result as pairs: 2j holds pixel j of rows 0 and 1, 2j + 1 of rows 2 and 3.
    Vecs<u64, 2 * side> columns;
    unrolled<2>([&](int half) {
      unrolled<2>([&](int rows) {
        const auto t = transposed<u64>({pairs[4 * rows + half], pairs[4 * rows + 2 + half]});
        columns[2 * (2 * half) + rows] = t[0];
        columns[2 * (2 * half + 1) + rows] = t[1];
      });
    });
    // The first pair packed to the top of a vector and the second to the bottom make the row's
    // 24 bytes from byte 4 on, from which its two vectors are slid out.
    constexpr int gap = vectorBytes - 2 * bytes;
    constexpr auto packedHigh = [](int at) {
      return at < gap ? noLane : (at - gap) / bytes * laneBytes + (at - gap) % bytes;
    };
    constexpr auto packedLow = [](int at) {
      return at < 2 * bytes ? at / bytes * laneBytes + at % bytes : noLane;
    };
    Rows rows;
    unrolled<side>([&](int j) {
      const auto low = rearrange<1>(Vecs<u8, 1>{bitCast<u8>(columns[2 * j])}, packedHigh)[0];
      const auto high = rearrange<1>(Vecs<u8, 1>{bitCast<u8>(columns[2 * j + 1])}, packedLow)[0];
      rows[2 * j] = slide<gap>(low, high);
      rows[2 * j + 1] = slide<gap + secondAt>(low, high);
    });
    return rows;
  }

  ZUB_INLINE static void store(Image<u8> dst, const Rows& rows) {
    unrolled<side>([&](int j) {
      zub::store(dst.row(j), rows[2 * j]);
      zub::store(dst.row(j) + secondAt, rows[2 * j + 1]);
    });
  }
};

/// The square that transposes pixels of `bytes` fastest.
template <int bytes>
using TileOf = std::conditional_t<bytes == 12, WordsTile,
                                  std::conditional_t<bytes == 6, PairsTile, Tile<bytes>>>;

/// The side of a block of tiles whose rows span a cache line or more, and of which a source and a
/// destination fit the first-level cache together.
template <int bytes>
constexpr Index blockSide = std::max(16, cacheLineBytes / int(std::bit_floor(u32{bytes})));

/// A block touches too many rows for the processor to foresee them.
template <int bytes>
ZUB_INLINE void prefetchBlock(Source<u8> image, Size size, Point first) {
  if (first.x >= size.width) return;
  const Index runBytes = std::min(blockSide<bytes>, size.width - first.x) * bytes;
  const Index bottom = std::min(first.y + blockSide<bytes>, size.height);
  for (Index at = 0; at < runBytes; at += cacheLineBytes) {
    for (Index y = first.y; y < bottom; ++y)
      __builtin_prefetch(image.row(y) + first.x * bytes + at);
  }
}

/// Transposes the tiles that start in a block of the source. One that would leave the image is
/// moved back, and overlaps its neighbour.
template <int bytes>
[[gnu::flatten]] void owniTransposeBlock(Source<u8> src, Image<u8> dst, Size size, Point first) {
  constexpr int side = TileOf<bytes>::side;
  const Index right = std::min(first.x + blockSide<bytes>, size.width);
  const Index bottom = std::min(first.y + blockSide<bytes>, size.height);
  for (Index column = first.x; column < right; column += side) {
    const Index x = std::min(column, size.width - side);
    for (Index row = first.y; row < bottom; row += side) {
      const Index y = std::min(row, size.height - side);
      TileOf<bytes>::store(dst.from(y * bytes, x),
                           TileOf<bytes>::loadTransposed(src.from(x * bytes, y), x, size.width));
    }
  }
}

/// Exchanges the tile at (x, y) with its transposed partner at (y, x), for x <= y.
template <int bytes>
ZUB_INLINE void swapTiles(Image<u8> square, Index end, Index x, Index y) {
  using Tile = TileOf<bytes>;
  const Image<u8> below = square.from(x * bytes, y), above = square.from(y * bytes, x);
  if constexpr (Tile::isSpread) {
    if (y + Tile::side + Tile::pixelsPast <= end) {
      // The bytes past the rows of one tile lie in neither tile, or, on the diagonal, in both
      // alike, so each store puts back what was there.
      const auto rowsBelow = Tile::loadWhole(below), rowsAbove = Tile::loadWhole(above);
      Tile::storeOver(below, Tile::transposedOf(rowsAbove), rowsBelow);
      Tile::storeOver(above, Tile::transposedOf(rowsBelow), rowsAbove);
      return;
    }
  }
  const auto fromBelow = Tile::loadTransposed(below);
  Tile::store(below, Tile::loadTransposed(above));
  Tile::store(above, fromBelow);
}

/// Exchanges each tile of a block, up to the diagonal, with its transposed partner. `end` is a
/// whole number of tiles.
template <int bytes>
[[gnu::flatten]] void owniTransposeSwap(Image<u8> square, Index end, Point first) {
  constexpr int side = TileOf<bytes>::side;
  // Where stores reach past a tile's rows, every other tile of a row goes first and the rest
  // after, so that no tile loads bytes that its neighbour's stores still hold on their way to the
  // cache.
  constexpr int passes = TileOf<bytes>::isSpread ? 2 : 1;
  for (Index y = first.y; y < std::min(first.y + blockSide<bytes>, end); y += side) {
    for (int pass = 0; pass < passes; ++pass) {
      for (Index x = first.x + pass * side; x < first.x + blockSide<bytes> && x <= y;
           x += passes * side)
        swapTiles<bytes>(square, end, x, y);
    }
  }
}

template <class T, class Layout>
ZubResult transpose(Source<T> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isEmpty(roi)) return zubErrSize;
  if (src.data == dst.data && src.step == dst.step) {
    if (roi.width != roi.height) return zubErrSize;
    transposeSquare<Layout>(dst, roi.width);
  } else {
    transposePixels<Layout>(src, dst, roi);
  }
  return zubOk;
}

}  // namespace

template <int bytes>
void owniTranspose(Source<u8> src, Image<u8> dst, Size size) {
  if (std::min(size.width, size.height) < TileOf<bytes>::side) {
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; x < size.width; ++x) {
        RawPixel<bytes>::copy(src.row(y) + x * bytes, dst.row(x) + y * bytes);
      }
    }
    return;
  }
  // Blocks are walked down whole columns, then to the right. Each destination row is then written
  // from its start to its end in one sweep, and every line of both images is used whole while it
  // is in the cache; shorter bands leave the destination's rows to be fetched again for each band.
  constexpr Index block = blockSide<bytes>;
  for (Index x = 0; x < size.width; x += block) {
    for (Index y = 0; y < size.height; y += block) {
      const Point next = y + block < size.height ? Point{x, y + block} : Point{x + block, 0};
      prefetchBlock<bytes>(src, size, next);
      prefetchBlock<bytes>(dst, {size.height, size.width}, {next.y, next.x});
      owniTransposeBlock<bytes>(src, dst, size, {x, y});
    }
  }
}

template <int bytes>
void owniTransposeInPlace(Image<u8> square, Index side) {
  const Index tiled = side - side % TileOf<bytes>::side;
  for (Index y = 0; y < tiled; y += blockSide<bytes>) {
    for (Index x = 0; x <= y; x += blockSide<bytes>)
      owniTransposeSwap<bytes>(square, tiled, {x, y});
  }
  for (Index x = 0; x < side; ++x) {
    for (Index y = std::max(tiled, x + 1); y < side; ++y) {
      RawPixel<bytes>::swap(square.row(y) + x * bytes, square.row(x) + y * bytes);
    }
  }
}

#define ZUB_INSTANTIATE_TRANSPOSE(bytes)                           \
  template void owniTranspose<bytes>(Source<u8>, Image<u8>, Size); \
  template void owniTransposeInPlace<bytes>(Image<u8>, Index);

ZUB_INSTANTIATE_TRANSPOSE(1)
ZUB_INSTANTIATE_TRANSPOSE(2)
ZUB_INSTANTIATE_TRANSPOSE(3)
ZUB_INSTANTIATE_TRANSPOSE(4)
ZUB_INSTANTIATE_TRANSPOSE(6)
ZUB_INSTANTIATE_TRANSPOSE(8)
ZUB_INSTANTIATE_TRANSPOSE(12)
ZUB_INSTANTIATE_TRANSPOSE(16)

}  // namespace zub

using namespace zub;

ZUB_UNARY(zubiTranspose_8u_C1R, transpose, u8, C1)
ZUB_UNARY(zubiTranspose_8u_C3R, transpose, u8, C3)
ZUB_UNARY(zubiTranspose_8u_C4R, transpose, u8, C4)
ZUB_UNARY_IN_PLACE(zubiTranspose_8u_C1IR, transpose, u8, C1)
ZUB_UNARY_IN_PLACE(zubiTranspose_8u_C3IR, transpose, u8, C3)
ZUB_UNARY_IN_PLACE(zubiTranspose_8u_C4IR, transpose, u8, C4)

ZUB_UNARY(zubiTranspose_16u_C1R, transpose, u16, C1)
ZUB_UNARY(zubiTranspose_16u_C3R, transpose, u16, C3)
ZUB_UNARY(zubiTranspose_16u_C4R, transpose, u16, C4)
ZUB_UNARY_IN_PLACE(zubiTranspose_16u_C1IR, transpose, u16, C1)
ZUB_UNARY_IN_PLACE(zubiTranspose_16u_C3IR, transpose, u16, C3)
ZUB_UNARY_IN_PLACE(zubiTranspose_16u_C4IR, transpose, u16, C4)

ZUB_UNARY(zubiTranspose_16s_C1R, transpose, s16, C1)
ZUB_UNARY(zubiTranspose_16s_C3R, transpose, s16, C3)
ZUB_UNARY(zubiTranspose_16s_C4R, transpose, s16, C4)
ZUB_UNARY_IN_PLACE(zubiTranspose_16s_C1IR, transpose, s16, C1)
ZUB_UNARY_IN_PLACE(zubiTranspose_16s_C3IR, transpose, s16, C3)
ZUB_UNARY_IN_PLACE(zubiTranspose_16s_C4IR, transpose, s16, C4)

ZUB_UNARY(zubiTranspose_32s_C1R, transpose, s32, C1)
ZUB_UNARY(zubiTranspose_32s_C3R, transpose, s32, C3)
ZUB_UNARY(zubiTranspose_32s_C4R, transpose, s32, C4)
ZUB_UNARY_IN_PLACE(zubiTranspose_32s_C1IR, transpose, s32, C1)
ZUB_UNARY_IN_PLACE(zubiTranspose_32s_C3IR, transpose, s32, C3)
ZUB_UNARY_IN_PLACE(zubiTranspose_32s_C4IR, transpose, s32, C4)

ZUB_UNARY(zubiTranspose_32f_C1R, transpose, f32, C1)
ZUB_UNARY(zubiTranspose_32f_C3R, transpose, f32, C3)
ZUB_UNARY(zubiTranspose_32f_C4R, transpose, f32, C4)
ZUB_UNARY_IN_PLACE(zubiTranspose_32f_C1IR, transpose, f32, C1)
ZUB_UNARY_IN_PLACE(zubiTranspose_32f_C3IR, transpose, f32, C3)
ZUB_UNARY_IN_PLACE(zubiTranspose_32f_C4IR, transpose, f32, C4)

ZUB_UNARY(zubiTranspose_32fc_C1R, transpose, f32c, C1)
