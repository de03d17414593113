// Powers of two that are longer than their work buffer. After a bit reversal in place, each residue
// class is a contiguous leaf; passes that look their twiddles up in a quadrant join the leaves.
#include "transform/fourier/butterflies.hpp"
#include "transform/fourier/plan.hpp"

namespace zub::fourier {
namespace {

constexpr Index reverseBits(Index index, int bits) {
  u32 v = __builtin_bswap32(u32(index));
  v = (v & 0x0F0F0F0F) << 4 | (v >> 4 & 0x0F0F0F0F);
  v = (v & 0x33333333) << 2 | (v >> 2 & 0x33333333);
  v = (v & 0x55555555) << 1 | (v >> 1 & 0x55555555);
  return v >> (32 - bits);
}

/// Works tile by tile, so that both ends of the exchanges use whole cache lines. src may be dst.
void permuteBitReversed(const f32* src, f32* dst, int order) {
  constexpr int tileBits = 3, tileSide = 1 << tileBits;
  const auto* const from = reinterpret_cast<const u64*>(src);
  auto* const to = reinterpret_cast<u64*>(dst);
  const Index rowLength = Index{1} << (order - tileBits);
  for (Index tile = 0; tile < rowLength; tile += tileSide) {
    for (int cell = 0; cell < tileSide * tileSide; ++cell) {
      const Index i = cell / tileSide * rowLength + tile + cell % tileSide;
      const Index partner = reverseBits(i, order);
      if (partner < i) continue;
      const u64 own = loadElement(from + i), other = loadElement(from + partner);
      storeElement(to + i, other);
      storeElement(to + partner, own);
    }
  }
}

/// The roots of the plan's circle at the steps first, first + stride and so on.
Quad rootsAt(const Plan& plan, Index first, Index stride) {
  f32 split[quadFloats];
  for (int l = 0; l < quadLanes; ++l) {
    const f32c root = rootFromOctant(first + l * stride, plan.circle, [&](Index j) {
      return f32c{plan.cosines[j / 8], plan.sines[j / 8]};
    });
    split[l] = root.re;
    split[quadLanes + l] = root.im;
  }
  return loadSplit(split);
}

/// Joins transforms of length `span` that lie in bit-reversed order. Returns the new span.
template <int radix>
Index joinPass(const Plan& plan, Direction direction, Index span, Index length, f32* data) {
  const Index step = plan.circle / (radix * span);
  for (Index position = 0; position < span; position += quadLanes) {
    Legs<radix> twiddles;
    for (int j = 1; j < radix; ++j) twiddles[j] = rootsAt(plan, j * position * step, j * step);
    for (Index at = position; at < length; at += radix * span) {
      const auto loadLeg = [&](int j) {
        const Index row = reverseBits(j, orderOf(radix));
        return oriented(loadInterleaved(data + 2 * (at + row * span)), direction);
      };
      const auto storeBin = [&](int k, Quad value) {
        storeInterleaved(data + 2 * (at + k * span), oriented(value, direction));
      };
      FixedRadix<radix>{}(
          loadLeg, [&](Quad leg, int j) { return leg * twiddles[j]; }, storeBin);
    }
  }
  return radix * span;
}

void transformBitReversed(const Plan& plan, Finish finish, int order, f32* data, f32* work) {
  if (order < firstLargeOrder) {
    permuteBitReversed(data, work, order);
    return runComplex(*plan.inner, finish, work, data, work);
  }
  const Index length = Index{1} << order;
  Index span = length >> columnBits(order);
  for (Index at = 0; at < length; at += span) {
    transformBitReversed(plan, finish, orderOf(span), data + 2 * at, work);
  }
  while (length / span > 16) span = joinPass<8>(plan, finish.direction, span, length, data);
  while (span < length) span = joinPass<4>(plan, finish.direction, span, length, data);
}

}  // namespace

void runLarge(const Plan& plan, Finish finish, const f32* src, f32* dst, f32* work) {
  permuteBitReversed(src, dst, orderOf(plan.length));
  transformBitReversed(plan, finish, orderOf(plan.length), dst, work);
}

}  // namespace zub::fourier
