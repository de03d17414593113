/*
 * Multiplies two packed spectra term by term, either plainly or with the second one conjugated.
 * The exported functions check their arguments in mulPack(), and multiplyPacked() then lets
 * walkPacked() decide which positions hold real terms, pairs along a column or pairs along a row.
 * Each kind has its own handler, and both kinds of pairs end in the same complex multiply(). Every
 * handler reads its operands before it writes to their position, which lets the destination be one
 * of the sources.
 */
#include "transform/spectrum/product.hpp"

#include "core/checks.hpp"
#include "core/export.hpp"
#include "transform/fourier/strip.hpp"
#include "transform/spectrum/packed_layout.hpp"
#include "zubip/spectrum.h"

namespace zub::spectrum {
namespace {

using fourier::Quad;

template <Product product>
ZUB_INLINE Quad multiply(Quad a, Quad b) {
  // The second form is a times the conjugate of b, so the operands cannot be swapped freely. For a
  // = 1 + 2i and b = 3 + 4i it gives 11 + 2i, and the plain product -5 + 10i.
  if constexpr (product == Product::plain)
    return a * b;
  else
    return {a.re * b.re + a.im * b.im, a.im * b.re - a.re * b.im};
}

template <class Layout, Product product>
void multiplyRowPairs(const f32* a, const f32* b, f32* dst, Index pairs) {
  using Strip = fourier::Strip<Layout>;
  forEachGroup<Strip::pairs>(pairs, [=](Index pair, auto count) {
    // Column 0 belongs to the real columns, so pairs start at column 1. A width of 8 has three
    // pairs in columns 1 to 6, and column 7 is real again.
    const Index at = (2 * pair + 1) * Layout::channels;
    const Quad result = multiply<product>(Strip::load(a + at, count), Strip::load(b + at, count));
    Strip::store(dst + at, result, count);
  });
}

}  // namespace

template <class Layout, Product product>
void multiplyPacked(Source<f32> a, Source<f32> b, Image<f32> dst, Size size) {
  const auto get = [](Source<f32> image, Index x, Index y) {
    return loadFirst<Layout::colours>(image.row(y) + x * Layout::channels);
  };
  const auto put = [&](Index x, Index y, Vec<f32> pixel) {
    storeFirst<Layout::colours>(dst.row(y) + x * Layout::channels, pixel);
  };
  // A real term is its own conjugate, so both products treat it alike.
  const auto realTerm = [&](Point p, Point) { put(p.x, p.y, get(a, p.x, p.y) * get(b, p.x, p.y)); };
  const auto columnPair = [&](Point p, Point) {
    // The parts lie in rows y and y + 1. Both results must exist before the first is stored,
    // because in place that store overwrites an operand of the other.
    const Quad result = multiply<product>({get(a, p.x, p.y), get(a, p.x, p.y + 1)},
                                          {get(b, p.x, p.y), get(b, p.x, p.y + 1)});
    put(p.x, p.y, result.re);
    put(p.x, p.y + 1, result.im);
  };
  walkPacked(size, realTerm, columnPair, [&](Index y) {
    multiplyRowPairs<Layout, product>(a.row(y), b.row(y), dst.row(y), rowPairsOf(size));
  });
}

#define INSTANTIATE(Layout)                                                                      \
  template void multiplyPacked<Layout, Product::plain>(Source<f32>, Source<f32>, Image<f32>,     \
                                                       Size);                                    \
  template void multiplyPacked<Layout, Product::conjugate>(Source<f32>, Source<f32>, Image<f32>, \
                                                           Size);

// The template is defined in this source file, so other files can link only to the layouts listed
// here.
INSTANTIATE(C1)
INSTANTIATE(C3)
INSTANTIATE(C4)
INSTANTIATE(AC4)

namespace {

template <class T, class Layout, Product product = Product::plain>
ZubResult mulPack(Source<T> a, Source<T> b, Image<T> dst, Size roi) {
  // The order of the tests decides which error is reported when several arguments are bad.
  if (anyNull(a, b, dst)) return zubErrNullPtr;
  if (anyStepBelow(1, a, b, dst)) return zubErrStep;
  if (isEmpty(roi)) return zubErrSize;
  multiplyPacked<Layout, product>(a, b, dst, roi);
  return zubOk;
}

// Fixes the third parameter, so that the export macros can use this name with a type and a layout,
// just like mulPack.
template <class T, class Layout>
constexpr auto mulPackConj = mulPack<T, Layout, Product::conjugate>;

}  // namespace
}  // namespace zub::spectrum

using namespace zub;
using namespace zub::spectrum;

ZUB_BINARY(zubiMulPack_32f_C1R, mulPack, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMulPack_32f_C1IR, mulPack, f32, C1)
ZUB_BINARY(zubiMulPack_32f_C3R, mulPack, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMulPack_32f_C3IR, mulPack, f32, C3)
ZUB_BINARY(zubiMulPack_32f_C4R, mulPack, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMulPack_32f_C4IR, mulPack, f32, C4)
ZUB_BINARY(zubiMulPack_32f_AC4R, mulPack, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiMulPack_32f_AC4IR, mulPack, f32, AC4)
ZUB_BINARY(zubiMulPackConj_32f_C1R, mulPackConj, f32, C1)
ZUB_BINARY_IN_PLACE(zubiMulPackConj_32f_C1IR, mulPackConj, f32, C1)
ZUB_BINARY(zubiMulPackConj_32f_C3R, mulPackConj, f32, C3)
ZUB_BINARY_IN_PLACE(zubiMulPackConj_32f_C3IR, mulPackConj, f32, C3)
ZUB_BINARY(zubiMulPackConj_32f_C4R, mulPackConj, f32, C4)
ZUB_BINARY_IN_PLACE(zubiMulPackConj_32f_C4IR, mulPackConj, f32, C4)
ZUB_BINARY(zubiMulPackConj_32f_AC4R, mulPackConj, f32, AC4)
ZUB_BINARY_IN_PLACE(zubiMulPackConj_32f_AC4IR, mulPackConj, f32, AC4)
