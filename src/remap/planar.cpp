// Planar images: the row walk and the one-channel samplers, run over each plane in turn.
#include "remap/rows.hpp"

namespace zub::remap {

template <class T>
void remapPlanes(int method, const T* const* src, T* const* dst, int planes, const Job<T>& shape) {
  for (int p = 0; p < planes; ++p) {
    Job<T> job = shape;
    job.src = src[p], job.dst = dst[p];
    switch (method) {
      case zubInterpNearest: remapNearest<T, 1, 1>(job, false); break;
      case zubInterpLinear: remapLinearPlane(job); break;
      default: remapLagrange<T, 1, 1>(job, false);
    }
  }
}

template void remapPlanes<u8>(int, const u8* const*, u8* const*, int, const Job<u8>&);
template void remapPlanes<u16>(int, const u16* const*, u16* const*, int, const Job<u16>&);
template void remapPlanes<f32>(int, const f32* const*, f32* const*, int, const Job<f32>&);

}  // namespace zub::remap
