/*
 * Registers FFT and DFT cases through one template that fits real and complex transforms alike.
 * The template asks for the sizes, allocates three blocks, initialises the spec and then times the
 * transform on a photograph. The size query and the initialiser receive the same extent and flags,
 * so the blocks fit what is written into them.
 */
#include "support/harness.hpp"
#include "zubip/fourier.h"

namespace zub::bench {
namespace {

/// `extent` is the size of a DFT, or the two orders of an FFT.
template <class T, class Spec, class GetSize, class Init, class... Extent>
void addTransform(const char* name, double budget, ZubRoiSize size, int floats,
                  ZubResult (*transform)(const T*, int, T*, int, const Spec*, u8*), GetSize getSize,
                  Init init, Extent... extent) {
  addCase(name, budget, [=](const Measure& measure) {
    int specSize, initSize, workSize;
    getSize(extent..., zubFftNoDiv, zubHintNone, &specSize, &initSize, &workSize);
    const Block spec(specSize), scratch(initSize), work(workSize);
    init(extent..., zubFftNoDiv, zubHintNone, spec.as<Spec>(), scratch.data());
    // `floats` is the number of f32 values per element: 1 for real input, 2 for complex, where the
    // casts below read neighbouring channels as one real and imaginary pair.
    const auto src = photograph<f32>(floats, size), dst = Frame<f32>(floats, size);
    measure([&] {
      return transform(reinterpret_cast<T*>(src.data()), src.step(),
                       reinterpret_cast<T*>(dst.data()), dst.step(), spec.as<Spec>(), work.data());
    });
  });
}

}  // namespace

void addCases() {
  constexpr ZubRoiSize vga = {640, 480};
  // FFT orders are exponents of two, and must agree with the size given before them: 10, 10 means
  // 1024x1024, and 6, 6 means 64x64.
  addTransform("zubiFFTFwd_RToPack_32f_C1R 1024x1024", 38, {1024, 1024}, 1,
               zubiFFTFwd_RToPack_32f_C1R, zubiFFTGetSize_R_32f, zubiFFTInit_R_32f, 10, 10);
  addTransform("zubiFFTInv_PackToR_32f_C1R 1024x1024", 34, {1024, 1024}, 1,
               zubiFFTInv_PackToR_32f_C1R, zubiFFTGetSize_R_32f, zubiFFTInit_R_32f, 10, 10);
  addTransform("zubiFFTFwd_CToC_32fc_C1R 512x512", 14, {512, 512}, 2, zubiFFTFwd_CToC_32fc_C1R,
               zubiFFTGetSize_C_32fc, zubiFFTInit_C_32fc, 9, 9);
  addTransform("zubiFFTFwd_RToPack_32f_C1R 64x64", 0.075, {64, 64}, 1, zubiFFTFwd_RToPack_32f_C1R,
               zubiFFTGetSize_R_32f, zubiFFTInit_R_32f, 6, 6);
  addTransform("zubiFFTFwd_RToPack_32f_C1R 32x32", 0.025, {32, 32}, 1, zubiFFTFwd_RToPack_32f_C1R,
               zubiFFTGetSize_R_32f, zubiFFTInit_R_32f, 5, 5);
  addTransform("zubiFFTFwd_CToC_32fc_C1R 1024x1024", 33, {1024, 1024}, 2, zubiFFTFwd_CToC_32fc_C1R,
               zubiFFTGetSize_C_32fc, zubiFFTInit_C_32fc, 10, 10);
  // A DFT takes its size directly, so the same size appears twice: once for the frames and once as
  // the extent handed to the query and initialiser.
  addTransform("zubiDFTFwd_RToPack_32f_C1R", 94, fullHd, 1, zubiDFTFwd_RToPack_32f_C1R,
               zubiDFTGetSize_R_32f, zubiDFTInit_R_32f, fullHd);
  addTransform("zubiDFTFwd_CToC_32fc_C1R 640x480", 18, vga, 2, zubiDFTFwd_CToC_32fc_C1R,
               zubiDFTGetSize_C_32fc, zubiDFTInit_C_32fc, vga);
}

}  // namespace zub::bench
