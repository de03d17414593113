// The palettes: the low bits of each value index a table that the caller passes.
#include "core/checked_size.hpp"
#include "core/checks.hpp"
#include "core/pointwise.hpp"
#include "lut/gather.hpp"
#include "zubip/lut.h"

namespace zub::lut {
namespace {

/// A packed entry of three bytes.
struct u24 {
  u8 bytes[3];
};
// Callers pass packed bytes cast to this type, so entry n must start at byte 3n and every address
// must be a valid one for it.
static_assert(sizeof(u24) == 3 && alignof(u24) == 1);

// Steps are in bytes and rows are measured over all channels, mapped or not: ten pixels of three
// u16 channels need 60 bytes, so a step of 59 is short and 60 passes.
template <class In, class Out, int channels>
bool isStepShort(Source<In> src, Image<Out> dst, Size roi) {
  // In 64 bits, so that no row length wraps past a short step.
  return src.step < (CheckedSize(roi.width) * Index(channels * sizeof(In))).value() ||
         dst.step < (CheckedSize(roi.width) * Index(channels * sizeof(Out))).value();
}

// The bounds keep the shift in `run` below 32 and its mask within the bits of `In`.
template <class In>
constexpr bool isBitSizeOutOfRange(int bitSize) {
  return bitSize < 1 || bitSize > bitsOf<In>;
}

/// Palettes of bytes that fit a register: one shuffle a palette for sixteen values.
inline constexpr int largestShuffledBits = 4;

// Holds one palette per register and the index mask in every lane. Nothing is initialised here, so
// `run` must fill all of it before the kernel is applied.
template <int colours>
struct ShuffledPalettes {
  Vec<u8> palettes[colours], mask;

  /// `channel` holds the channel of each lane.
  Vec<u8> operator()(Vec<u8> v, Vec<u8> channel) const {
    // With at most four bits in the mask, each index is 0 to 15 and so names a byte of the
    // register.
    const Vec<u8> index = v & mask;
    // Palette 0 answers for every lane first, and the loop then replaces the lanes that belong to
    // channels 1 and up. With one colour the loop is empty and `channel` plays no part.
    Vec<u8> out = shuffleBytes(palettes[0], index);
    for (int c = 1; c < colours; ++c) {
      out = select(equal(channel, splat<u8>(u8(c))), shuffleBytes(palettes[c], index), out);
    }
    return out;
  }
};

// Expects arguments that have passed the checks of `onePalette` or `palettes`; it tests nothing
// itself.
template <class In, class Out, int channels, int colours>
void run(Source<In> src, Image<Out> dst, Size roi, const Out* const* tables, int bitSize) {
  // For bitSize 3 the mask is 8 - 1 = 7, so the value 13 looks up entry 13 & 7 = 5. Higher bits
  // are dropped, not reported, and no pixel can index past the table's 1 << bitSize entries.
  const Bits<In> mask = Bits<In>((u32{1} << bitSize) - 1);
  if constexpr (isOneOf<In, u8> && isOneOf<Out, u8>) {
    // Four bits mean sixteen entries, just one register; five would need 32, so larger palettes go
    // through `gather`.
    if (bitSize <= largestShuffledBits) {
      using Layout = Interleaved<channels, colours>;
      ShuffledPalettes<colours> kernel;
      // Only the entries that an index can reach are read.
      for (int c = 0; c < colours; ++c)
        kernel.palettes[c] = load(loadElement(tables + c), mask + 1);
      kernel.mask = splat<u8>(mask);
      const u8 channelOf[4] = {0, 1, 2, 3};
      mapPixels<Layout>(roi, dst, kernel, src, patternOf<Layout>(channelOf));
      return;
    }
  }
  gather<channels, colours>(src, dst, roi, tables, [=](In v) { return Bits<In>(v) & mask; });
}

// The order of the checks decides which error is returned when several apply, and nothing is
// written until all have passed.
template <class In, class Out>
ZubResult onePalette(Source<In> src, Image<Out> dst, Size roi, const Out* table, int bitSize) {
  if (anyNull(src, dst, table)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  if (isBitSizeOutOfRange<In>(bitSize)) return zubErrOutOfRange;
  if (isStepShort<In, Out, 1>(src, dst, roi)) return zubErrStep;
  // The address of the single pointer serves as a table array of length one, so both entry forms
  // share `run`.
  run<In, Out, 1, 1>(src, dst, roi, &table, bitSize);
  return zubOk;
}

template <class T, class Layout>
ZubResult palettes(Source<T> src, Image<T> dst, Size roi, const T* const* tables, int bitSize) {
  if (anyNull(src, dst, tables)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // Only as many pointers as the layout has colours are read, so an unmapped channel needs no
  // table. This comes after the size check: a bad size is reported ahead of a null table.
  for (int c = 0; c < Layout::colours; ++c) {
    if (isNull(loadElement(tables + c))) return zubErrNullPtr;
  }
  if (isBitSizeOutOfRange<T>(bitSize)) return zubErrOutOfRange;
  if (isStepShort<T, T, Layout::channels>(src, dst, roi)) return zubErrStep;
  run<T, T, Layout::channels, Layout::colours>(src, dst, roi, tables, bitSize);
  return zubOk;
}

}  // namespace
}  // namespace zub::lut

using namespace zub;
using namespace zub::lut;

#define ZUB_PALETTE(name, In, Out)                                                           \
  extern "C" ZubResult name(const In* pSrc, int srcStep, Out* pDst, int dstStep,             \
                            ZubRoiSize roiSize, const Out* pTable, int nBitSize) {           \
    return onePalette<In, Out>({pSrc, srcStep}, {pDst, dstStep}, roiSize, pTable, nBitSize); \
  }
// Table and destination are bytes to the caller but three-byte entries inside, so the table holds
// 3 << nBitSize bytes while dstStep still counts bytes. `Out` is not u8 here, so even small
// palettes take `gather`.
#define ZUB_PALETTE_24(name, In)                                                                  \
  extern "C" ZubResult name(const In* pSrc, int srcStep, uint8_t* pDst, int dstStep,              \
                            ZubRoiSize roiSize, const uint8_t* pTable, int nBitSize) {            \
    return onePalette<In, u24>({pSrc, srcStep}, {reinterpret_cast<u24*>(pDst), dstStep}, roiSize, \
                               reinterpret_cast<const u24*>(pTable), nBitSize);                   \
  }
#define ZUB_PALETTES(name, T, Layout)                                                             \
  extern "C" ZubResult name(const T* pSrc, int srcStep, T* pDst, int dstStep, ZubRoiSize roiSize, \
                            const T* const pTable[], int nBitSize) {                              \
    return palettes<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, pTable, nBitSize);      \
  }

// The input type sets the largest nBitSize and the output type is that of the table's entries:
// 16u8u takes up to 16 bits and reads a table of bytes.
ZUB_PALETTE(zubiLUTPalette_8u_C1R, u8, u8)
ZUB_PALETTES(zubiLUTPalette_8u_C3R, u8, C3)
ZUB_PALETTES(zubiLUTPalette_8u_C4R, u8, C4)
ZUB_PALETTES(zubiLUTPalette_8u_AC4R, u8, AC4)
ZUB_PALETTE(zubiLUTPalette_16u_C1R, u16, u16)
ZUB_PALETTES(zubiLUTPalette_16u_C3R, u16, C3)
ZUB_PALETTES(zubiLUTPalette_16u_C4R, u16, C4)
ZUB_PALETTES(zubiLUTPalette_16u_AC4R, u16, AC4)
ZUB_PALETTE(zubiLUTPalette_8u32u_C1R, u8, u32)
ZUB_PALETTE(zubiLUTPalette_16u32u_C1R, u16, u32)
ZUB_PALETTE(zubiLUTPalette_16u8u_C1R, u16, u8)
ZUB_PALETTE_24(zubiLUTPalette_8u24u_C1R, u8)
ZUB_PALETTE_24(zubiLUTPalette_16u24u_C1R, u16)
