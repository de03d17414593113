// The DCT of one line of floats, of any length: the engine under the image DCT.
//
// Query the sizes, build a LineSpec with Init, then transform any number of lines. The source and
// the destination may be the same, since each path reads its whole input before it writes, and
// they may lie at any address: they are touched only through unaligned accesses.
#pragma once

#include "core/checked_size.hpp"
#include "transform/fourier/engine.hpp"

namespace zub::dct {

enum class Direction { forward, inverse };

constexpr u32 lineIdentifier(Direction direction) {
  return direction == Direction::forward ? 23 : 24;
}

/// How a length is transformed.
enum class LengthClass {
  fixed,   ///< 1, 2, 4 and 8: butterflies with the normalisation in their constants.
  direct,  ///< Below 36 and no power of two: sums over a table of cosines.
  power,   ///< Powers of two from 16: one real FFT.
  chirp    ///< The rest: a chirp-z DFT of half the length (or of all of an odd one).
};

LengthClass classOf(Index length);

struct LineSpec {
  u32 id;
  s32 length;
  s32 hint;      ///< Kept, and never read.
  s32 workSize;  ///< Bytes of 64-byte-aligned work buffer.
  u32 reserved;
  f32 scale0, scale1;  ///< 1 / sqrt(N) and sqrt(2) / sqrt(N), for the direct class.
  LengthClass lengthClass;
  s32 chirpLength;  ///< L, the power of two of the chirp-z convolution.
  const f32* cosines;
  const f32c* twiddles;
  const f32c* split;
  const f32c* chirp;
  const f32c* filterSpectrum;
  const fourier::Plan* fft;
};

/// The record and the table area before it start this far apart.
constexpr Index lineRecordBytes = 128;
constexpr Index lineAlignment = 64;

struct LineSizes {
  CheckedSize spec, init, work;
};

/// Fails with zubErrSize for a length below 1 or above the longest of its class.
ZubResult ownsDCTGetSize_32f(Index length, LineSizes& sizes);

/// Builds the record at pMemSpec rounded up to 64 and returns it through *spec. Fails with
/// zubErrSize, or zubErrNullPtr for a missing initialisation buffer; the record then has no
/// identifier and *spec is not written.
ZubResult ownsDCTInit_32f(Direction direction, const LineSpec** spec, Index length, int hint,
                          u8* pMemSpec, u8* pMemInit);

/// Transforms spec.length values, with the checks of the line interface: zubErrNullPtr for a
/// null spec, src or dst, zubErrSpecMismatch for the other direction, and zubErrNullPtr for a
/// null buffer where one is needed. The work buffer is rounded up to 64 here.
ZubResult ownsDCTFwd_32f(const f32* src, f32* dst, const LineSpec* spec, u8* buffer);
ZubResult ownsDCTInv_32f(const f32* src, f32* dst, const LineSpec* spec, u8* buffer);

/// The same without checks, for callers that made them.
void ownsDCTRun_32f(const LineSpec& spec, const f32* src, f32* dst, u8* buffer);

// The classes' own steps.
void ownsDCTCosTable_32f(Index length, f32* table);
void ownsDCTFwdDirect_32f(const f32* src, f32* dst, Index length, const f32* table, f32* work);
void ownsDCTInvDirect_32f(const f32* src, f32* dst, Index length, const f32* table);

void ownsDCTInitPow2_32f(Direction direction, LineSpec& spec, u8* tables, u8* init);
void ownsDCTFwdPow2_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work);
void ownsDCTInvPow2_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work);

/// M, the length of the complex DFT, and L, the power of two at least 2M - 1.
struct ChirpLengths {
  Index complex, convolution;
  int order;
};
ChirpLengths chirpLengthsOf(Index length);
void ownsDCTInitChirp_32f(Direction direction, LineSpec& spec, u8* tables, u8* init);
void ownsDCTFwdChirp_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work);
void ownsDCTInvChirp_32f(const LineSpec& spec, const f32* src, f32* dst, f32* work);

}  // namespace zub::dct
