// The configuration of the HOG descriptor, its record and its size queries.
#include "core/checks.hpp"
#include "feature/hog.hpp"
#include "vector/scalar.hpp"

namespace zub::hog {
namespace {

// These limits, with mostBins, bound the rest: a block is 4 to 32 pixels wide, and the bins fit
// the fixed array of a histogram.
constexpr int smallestCell = 2, largestCell = 16, fewestBins = 2;
constexpr int recordSlack = 16;

// A 64 x 128 window with blocks of 16, a stride of 8 and 9 bins has 7 * 15 blocks of 36 values:
// 3780. The stride must already be known to be positive, as blocksIn() divides by it.
CheckedSize descriptorLength(const ZubHOGConfig& config) {
  const Size blocks = blocksIn(config.windowSize, config);
  return CheckedSize(blocks.width) * blocks.height * (cellsPerBlock * config.binCount);
}

// The order matters: the cell is checked before it divides the stride, and the stride before it
// divides the window.
ZubResult owniHOGCheckConfig(const ZubHOGConfig& config) {
  const int cell = config.cellSize, block = config.blockSize, stride = config.blockStride;
  if (cell < smallestCell || cell > largestCell || block != cellsPerSide * cell) return zubErrMode;
  if (stride < 1 || stride % cell != 0) return zubErrMode;
  if (config.binCount < fewestBins || config.binCount > mostBins) return zubErrMode;
  // Written as negations so that NaN is refused along with zero and negative values.
  if (!(config.sigma > 0) || !(config.clipThreshold > 0)) return zubErrMode;
  for (int side : {config.windowSize.width, config.windowSize.height}) {
    // Blocks must end exactly at the window's edge; trimmed() depends on this too.
    if (side < block || (side - block) % stride != 0) return zubErrSize;
  }
  // The length in bytes must fit an int, which also makes the length fit the header's s32 field.
  return (descriptorLength(config) * bytesOf<f32>).fits<int>() ? zubOk : zubErrTooBig;
}

/// A pixel's weight for the top-left cell: a tent over that cell times a bell over the block.
f32 firstCellWeight(int row, int column, const ZubHOGConfig& config) {
  // Beyond the centre of the next cell the tent would be negative.
  const int reach = config.blockSize - config.cellSize / 2;
  // With cells of 8 the reach is 12: the tent is 0.0625 at pixel 11 and would be -0.0625 at pixel
  // 12.
  if (row >= reach || column >= reach) return 0;

  const auto tent = [&](int at) {
    return 1 - __builtin_fabsf((f32(at) + 0.5f) / f32(config.cellSize) - 0.5f);
  };
  // The half makes distances symmetric about the centre of an even-sided block: -7.5 to 7.5 for 16
  // pixels. The mirroring in writeCellWeights() needs that symmetry.
  const auto squareFromCentre = [&](int at) {
    const f32 distance = f32(at - config.blockSize / 2) + 0.5f;
    return distance * distance;
  };
  const f32 falloff = 1 / (config.sigma * config.sigma * 2);
  const f32 bell = ownExp_32f(-(squareFromCentre(row) + squareFromCentre(column)) * falloff);
  return bell * (tent(row) * tent(column));
}

// Computes the top-left cell only and mirrors it into the other three, in the lane order of
// cellsPerBlock. Zeros are stored as well, since the record's memory starts out undefined. With
// cells of 8, the weight of row 0, column 11 also goes to (15, 11), (0, 4) and (15, 4).
void writeCellWeights(f32* weights, const ZubHOGConfig& config) {
  const int last = config.blockSize - 1;
  const auto pixel = [&](int row, int column) {
    return weights + (row * config.blockSize + column) * cellsPerBlock;
  };
  for (int row = 0; row <= last; ++row) {
    for (int column = 0; column <= last; ++column) {
      const f32 weight = firstCellWeight(row, column, config);
      storeElement(pixel(row, column), weight);
      storeElement(pixel(last - row, column) + 1, weight);
      storeElement(pixel(row, last - column) + 2, weight);
      storeElement(pixel(last - row, last - column) + 3, weight);
    }
  }
}

}  // namespace
}  // namespace zub::hog

using namespace zub;
using namespace zub::hog;

ZubResult zubiHOGGetSize(const ZubHOGConfig* pConfig, int* pSpecSize) {
  if (anyNull(pSpecSize, pConfig)) return zubErrNullPtr;
  if (ZubResult status = owniHOGCheckConfig(*pConfig)) return status;
  // At most 32 * 32 * 4 = 4096 weights, so plain int arithmetic cannot overflow here.
  const int weights = pConfig->blockSize * pConfig->blockSize * cellsPerBlock;
  return reportSize(bytesOf<Header> + weights * bytesOf<f32> + recordSlack, pSpecSize);
}

ZubResult zubiHOGInit(const ZubHOGConfig* pConfig, ZubHOGSpec* pSpec) {
  if (anyNull(pConfig, pSpec)) return zubErrNullPtr;
  // The check, the header and the weights all use this one copy, so writing the record cannot
  // change the values midway.
  const ZubHOGConfig config = *pConfig;
  if (ZubResult status = owniHOGCheckConfig(config)) return status;
  storeElement(reinterpret_cast<Header*>(pSpec),
               {Header::validIdentifier, config, cellsPerSide, cellsPerSide,
                cellsPerBlock * config.binCount, s32(descriptorLength(config).value())});
  writeCellWeights(const_cast<f32*>(cellWeightsOf(pSpec)), config);
  return zubOk;
}

ZubResult zubiHOGGetDescriptorSize(const ZubHOGSpec* pSpec, int* pDescriptorSize) {
  if (anyNull(pSpec, pDescriptorSize)) return zubErrNullPtr;
  if (!isRecord(pSpec)) return zubErrSpecMismatch;
  // Bytes for a single window; a call with several locations needs room for one such descriptor
  // for each window that fits.
  return reportSize(CheckedSize(headerOf(pSpec).descriptorLength) * bytesOf<f32>, pDescriptorSize);
}

ZubResult zubiHOGGetBufferSize(const ZubHOGSpec* pSpec, ZubRoiSize roiSize, int* pBufferSize) {
  if (anyNull(pSpec, pBufferSize)) return zubErrNullPtr;
  if (!isRecord(pSpec)) return zubErrSpecMismatch;
  if (!holdsWindow(roiSize, headerOf(pSpec).config)) return zubErrSize;
  // Measured for the untrimmed region at 12 bytes a pixel, the same formula that the compute call
  // uses: 640 x 480 needs 3686400 bytes.
  return reportSize(Votes::bytesFor(roiSize), pBufferSize);
}
