// What a convolution driver is given, and the direct drivers that live in their own files.
#pragma once

#include "correlation/convolution/plan.hpp"

namespace zub::convolution {

/// The operands after the swap, the destination, the buffer and the scaling of integer sums.
template <class T>
struct Job {
  Plan plan;
  Image<const T> image, kernel;
  Image<T> dst;
  u8* buffer;
  f32 invDivisor;
};

/// The direct 32f sums of every layout and shape, each in its fixed order of additions.
template <int channels>
void sumFloat(const Job<f32>& job);

/// The direct 16s sums of every path but the general filter's, with float cells in each path's
/// order of additions.
template <int channels>
void sumShort(const Job<s16>& job);

/// The direct 8u sums of exact 32-bit cells, rounded halves up or in the caller's mode; with
/// `floatRows` each kernel row's sum joins a float total in turn.
template <int channels>
void sumBytes(const Job<u8>& job, bool halvesUp, bool floatRows);

/// The one-channel valid 8u sums over pairs of reversed taps: a shift for a divisor that is a
/// power of two, else a float factor. Declines (false) for kernels under 3 columns wide and
/// outputs under 16 columns.
bool sumTapPairs(const Job<u8>& job);

}  // namespace zub::convolution
