// When to write past the cache.
#pragma once

#include "core/view.hpp"
#include "zubcore/cpuid.hpp"

namespace zub {

inline constexpr int cacheLineBytes = 64;

/// The library's one streaming threshold: whether touching `bytes.height` rows of `bytes.width`
/// bytes would evict so much of the cache that streaming stores are better. Whoever streams calls
/// storeFence() before returning.
bool shouldStream(Size bytes);

/// Whether this processor is of the vendor that the build trusts. By default every vendor is.
bool ownCpuCheckVendor();

/// The largest cache among the descriptors of CPUID leaf 2, in bytes; 0 if none is known.
Index largestDescribedCache(CpuidRegisters descriptors);

}  // namespace zub
