// Products of packed spectra, for the exports and for other families. Nothing here checks.
#pragma once

#include "core/view.hpp"

namespace zub::spectrum {

enum class Product { plain, conjugate };

/// dst = a b, or a conj(b), for C1, C3, C4 and AC4. dst may be either source, or both.
template <class Layout, Product product = Product::plain>
void multiplyPacked(Source<f32> a, Source<f32> b, Image<f32> dst, Size size);

}  // namespace zub::spectrum
