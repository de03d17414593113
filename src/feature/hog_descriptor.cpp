// The second stage of a HOG call: from votes to normalised block histograms.
#include <algorithm>

#include "core/simd.hpp"
#include "feature/hog.hpp"
#include "vector/scalar.hpp"

namespace zub::hog {
namespace {

/// One vector of four cells for each bin.
struct Histogram {
  Vec<f32> bins[mostBins];
};

/// Neighbouring pixels vote for the same bins, and each addition waits for the one before it.
/// Filling several blocks at once hides that wait and keeps each block's order of additions.
constexpr int blocksAtOnce = 6;

void accumulate(Histogram (&histograms)[blocksAtOnce], Votes votes,
                const Index (&starts)[blocksAtOnce], Index rowLength, int side,
                const f32* weights) {
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column, weights += cellsPerBlock) {
      const Vec<f32> cells = load(weights);
      unrolled<blocksAtOnce>([&](int block) {
        const Votes pixel = votes.from(starts[block] + row * rowLength + column);
        const u32 bins = loadElement(pixel.bins);
        histograms[block].bins[bins & 0xFFFF] += cells * splat<f32>(loadElement(pixel.lower));
        histograms[block].bins[bins >> 16] += cells * splat<f32>(loadElement(pixel.upper));
      });
    }
  }
}

Vec<f32> inverseNorm(const Histogram& histogram, int binCount) {
  constexpr f32 epsilon = std::numeric_limits<f32>::epsilon();
  Vec<f32> squares = zeros<f32>();
  for (int bin = 0; bin < binCount; ++bin) squares += histogram.bins[bin] * histogram.bins[bin];
  return splat<f32>(1 / ownSqrt_32f(sumOfLanes(squares) + epsilon + epsilon));
}

/// Normalises, clips and normalises again, and stores the block cell by cell.
void owniHOGNormalizeBlock_32f(f32* dst, Histogram& histogram, int binCount, f32 clipThreshold) {
  const Vec<f32> first = inverseNorm(histogram, binCount);
  for (int bin = 0; bin < binCount; ++bin) {
    histogram.bins[bin] = min(histogram.bins[bin] * first, splat<f32>(clipThreshold));
  }
  const Vec<f32> second = inverseNorm(histogram, binCount);
  for (int bin = 0; bin < binCount; ++bin) {
    f32 cells[cellsPerBlock];
    store(cells, histogram.bins[bin] * second);
    for (int cell = 0; cell < cellsPerBlock; ++cell)
      storeElement(dst + cell * binCount + bin, cells[cell]);
  }
}

}  // namespace

void owniHOGWindow_32f(f32* dst, Votes votes, Index rowLength, const ZubHOGSpec* spec) {
  const Header header = headerOf(spec);
  const ZubHOGConfig& config = header.config;
  const Size blocks = blocksIn(config.windowSize, config);
  const Index count = blocks.width * blocks.height;

  for (Index first = 0; first < count; first += blocksAtOnce) {
    Histogram histograms[blocksAtOnce] = {};
    Point places[blocksAtOnce];
    Index starts[blocksAtOnce];
    for (int i = 0; i < blocksAtOnce; ++i) {
      const Index block = std::min(first + i, count - 1);  // spare turns repeat the last block
      places[i] = {block % blocks.width, block / blocks.width};
      starts[i] = (places[i].y * rowLength + places[i].x) * config.blockStride;
    }
    accumulate(histograms, votes, starts, rowLength, config.blockSize, cellWeightsOf(spec));
    for (int i = 0; i < blocksAtOnce && first + i < count; ++i) {
      const Index rank =
          config.columnMajorBlocks ? places[i].x * blocks.height + places[i].y : first + i;
      owniHOGNormalizeBlock_32f(dst + rank * header.blockHistogramLength, histograms[i],
                                config.binCount, config.clipThreshold);
    }
  }
}

}  // namespace zub::hog
