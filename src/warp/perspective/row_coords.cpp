/*
 * Generates the source positions along a row of a perspective map by multiplying running
 * numerators by reciprocals of running denominators. The PerspectiveRows constructor lays out two
 * planes in the work buffer and evaluates the terms at the first row; perspectiveRowCoords fills
 * the planes from those terms, which must be those of the current row when it is called.
 */
#include "warp/perspective/row_coords.hpp"

#include <cstdint>

namespace zub::warp {
namespace {

ZUB_INLINE __m128d loadPair(const LanePair& pair) { return _mm_load_pd(pair.lane); }
ZUB_INLINE __m128d lowOf(__m128d v) { return _mm_unpacklo_pd(v, v); }
ZUB_INLINE __m128d highOf(__m128d v) { return _mm_unpackhi_pd(v, v); }

}  // namespace

void perspectiveRowCoords(s32 x0, s32 x1, const LanePair& numBase, const LanePair& numStep,
                          const LanePair& denBase, const LanePair& denStep, f64* rows,
                          f64* columns) {
  if (x1 < x0) return;
  const Index count = Index{x1} - x0 + 1;
  const __m128d s = loadPair(numStep), t = loadPair(denStep), start = _mm_set1_pd(f64(x0));
  const __m128d one = _mm_set1_pd(1.0);
  // The numerators of four consecutive pixels as (row, column) pairs, regrouped into the rows and
  // the columns of two pairs of pixels; the denominators of the same two pairs.
  const __m128d n0 = _mm_add_pd(_mm_mul_pd(start, s), loadPair(numBase));
  const __m128d n1 = _mm_add_pd(s, n0);
  const __m128d s2 = _mm_add_pd(s, s), s4 = _mm_add_pd(s2, s2);
  const __m128d n2 = _mm_add_pd(s2, n0), n3 = _mm_add_pd(s2, n1);
  __m128d row01 = _mm_unpacklo_pd(n0, n1), column01 = _mm_unpackhi_pd(n0, n1);
  __m128d row23 = _mm_unpacklo_pd(n2, n3), column23 = _mm_unpackhi_pd(n2, n3);
  const __m128d rowStep2 = lowOf(s2), columnStep2 = highOf(s2);
  const __m128d rowStep4 = lowOf(s4), columnStep4 = highOf(s4);
  __m128d d0 = _mm_add_pd(_mm_mul_pd(start, t), loadPair(denBase));
  const __m128d t2 = _mm_add_pd(t, t), t4 = _mm_add_pd(t2, t2);
  __m128d d2 = _mm_add_pd(t2, d0);

  // Advances d0 and d2 as well, so the reciprocals must be taken from them before it runs. The
  // stores are aligned ones, hence k has to be even.
  const auto block = [&](Index k, __m128d r01, __m128d r23) __attribute__((always_inline)) {
    _mm_store_pd(rows + k, _mm_mul_pd(row01, r01));
    _mm_store_pd(rows + k + 2, _mm_mul_pd(row23, r23));
    _mm_store_pd(columns + k, _mm_mul_pd(column01, r01));
    _mm_store_pd(columns + k + 2, _mm_mul_pd(column23, r23));
    row01 = _mm_add_pd(row01, rowStep4), row23 = _mm_add_pd(row23, rowStep4);
    column01 = _mm_add_pd(column01, columnStep4), column23 = _mm_add_pd(column23, columnStep4);
    d0 = _mm_add_pd(d0, t4), d2 = _mm_add_pd(d2, t4);
  };

  Index k = 0;
  if (count >= 5) {
    block(0, _mm_div_pd(one, d0), _mm_div_pd(one, d2));
    k = 4;
  }
  // Subtracting one holds back the last one to four pixels: a count of 12 gives 8 and leaves four,
  // 13 gives 12 and leaves one.
  const Index shared = 4 * ((count - 1) / 4);
  for (; k < shared; k += 4) {
    // With denominators 2 and 4, q is 0.125, so 4 q is 1/2 and 2 q is 1/4: two reciprocals from
    // one division.
    const __m128d q = _mm_div_pd(one, _mm_mul_pd(d0, d2));
    block(k, _mm_mul_pd(d2, q), _mm_mul_pd(d0, q));
  }
  for (; count - k >= 2; k += 2) {
    const __m128d r = _mm_div_pd(one, d0);
    _mm_store_pd(rows + k, _mm_mul_pd(row01, r));
    _mm_store_pd(columns + k, _mm_mul_pd(column01, r));
    row01 = _mm_add_pd(row01, rowStep2), column01 = _mm_add_pd(column01, columnStep2);
    d0 = _mm_add_pd(d0, t2);
  }
  // The scalar stores leave the double after the run untouched.
  if (k < count) {
    const __m128d r = _mm_div_sd(one, d0);
    _mm_store_sd(rows + k, _mm_mul_sd(row01, r));
    _mm_store_sd(columns + k, _mm_mul_sd(column01, r));
  }
}

// Rounding the buffer up to 32 bytes can take 31 bytes on top of the two planes. A plane is an
// even number of doubles, so the second one meets the 16-byte alignment of the stores too.
PerspectiveRows::PerspectiveRows(const TileJob& job, Index firstRow, f64 bias)
    : rows_(reinterpret_cast<f64*>((reinterpret_cast<std::uintptr_t>(job.buffer) + 31) &
                                   ~std::uintptr_t{31})),
      columns_(rows_ + planeOf(job.columns.count())),
      bias_(bias) {
  const f64* const c = job.coeffs;
  const f64 y = f64(firstRow);
  // Lane 0 belongs to the source row, so the second line of coefficients comes before the first.
  numBase_ = {{c[4] * y + c[5], c[1] * y + c[2]}};
  numStep_ = {{c[3], c[0]}};
  const f64 den = c[7] * y + c[8];
  denBase_ = {{den, den + c[6]}};
  denStep_ = {{c[6], c[6]}};
  numRowStep_ = {{c[4], c[1]}};
  denRowStep_ = c[7];
  // The spare pairs past a span are read by the last chunk of a run, and must hold numbers.
  const Index doubles = 2 * planeOf(job.columns.count());
  // One loop clears both planes because they lie back to back.
  for (Index i = 0; i < doubles; ++i) rows_[i] = 0;
}

}  // namespace zub::warp
