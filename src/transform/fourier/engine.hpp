// One-dimensional Fourier transforms of any length, complex and real: the interface for other
// families. Only the size queries check anything.
//
// Query the sizes, build a Plan in a block of `spec` bytes, then transform any number of times with
// a buffer of `work` bytes. Blocks and data may lie at any address, a block of size 0 may be null,
// and the destination may be the source. A plan cannot be moved, and is never written again.
#pragma once

#include "core/element.hpp"

namespace zub::fourier {

enum class Domain { complex, real };

/// Forward transforms sum x[j] exp(-2 pi i j k / N), inverse ones use the positive exponent.
enum class Direction { forward, inverse };

/// The N floats of a real sequence's spectrum X. For odd N the two orders are the same.
enum class RealOrder {
  pack,     ///< X[0], Re X[1], Im X[1], ..., and for even N last X[N/2].
  halfCplx  ///< X[0], for even N X[N/2], then Re X[1], Im X[1], ...
};

/// Byte counts. Each that is not 0 includes the slack for aligning its block.
struct Sizes {
  Index spec = 0, init = 0, work = 0;
};

struct Plan;

/// The sizes for 2^order values. Fails with zubErrFftOrder or zubErrFftFlag, and writes nothing.
ZubResult ownsFFTGetSize(Domain domain, int order, ZubFftFlag flag, Sizes& sizes);

/// The sizes for any length. Fails with zubErrSize, zubErrFftFlag or zubErrFftOrder.
ZubResult ownsDFTGetSize(Domain domain, Index length, ZubFftFlag flag, Sizes& sizes);

/// Build a plan for arguments that the matching query accepted. `init` is scratch for this call.
const Plan* ownsFFTInit(Domain domain, int order, ZubFftFlag flag, void* spec, void* init);
const Plan* ownsDFTInit(Domain domain, Index length, ZubFftFlag flag, void* spec, void* init);

/// Transforms interleaved complex values, with a complex plan from either Init.
void transformComplex(const Plan& plan, Direction direction, const f32* src, f32* dst, void* work);

/// From real values to their spectrum, or back, with a real plan from either Init.
void transformReal(const Plan& plan, Direction direction, const f32* src, f32* dst, void* work,
                   RealOrder order = RealOrder::pack);

}  // namespace zub::fourier
