// Weighted sums of rows. The order of the additions is a part of their definition.
#include "arith/checks.hpp"
#include "core/pointwise.hpp"
#include "vector/arithmetic.hpp"
#include "zubip/dot.h"

namespace zub::arith {
namespace {

// Keeps the running sum in dst itself between steps, in the precision of T. A later row that
// overlaps dst would thus be read after it had changed. The object only borrows its pointers.
template <class T>
class WeightedRows {
 public:
  WeightedRows(const T* const* rows, const T* weights, T* dst, Index width)
      : rows_(rows), weights_(weights), dst_(dst), width_(width) {}

  // Needs at least one row. Eight rows are taken as 3 + 3 + 1 + 1, two rows as 1 + 1; another
  // split would round differently.
  void sum(int count) const {
    int done = count < 3 ? setToFirstRow() : setToFirstThreeRows();
    for (; count - done >= 3; done += 3) addThreeRows(done);
    for (; done < count; ++done) addRow(done);
  }

 private:
  using V = Vec<T>;

  /// The kernel that weights and adds three rows.
  auto threeTerms(int first) const {
    // The weights are loaded once, when the kernel is made, and not for each vector.
    return [u = weight(first), v = weight(first + 1), w = weight(first + 2)](V a, V b, V c) {
      return (a * u + b * v) + c * w;
    };
  }

  V weight(int row) const { return splat<T>(loadElement(weights_ + row)); }

  /// A weight of 1 copies the row's bits, and one of 0 gives +0 whatever the row holds.
  int setToFirstRow() const {
    if constexpr (isOneOf<T, f32>)
      ownsMulC_32f(rows_[0], loadElement(weights_), dst_, width_);
    else
      ownsMulC_64f(rows_[0], loadElement(weights_), dst_, width_);
    return 1;
  }

  int setToFirstThreeRows() const {
    // Overwrites dst without reading it, so its old contents do not matter.
    mapRow(width_, dst_, threeTerms(0), rows_[0], rows_[1], rows_[2]);
    return 3;
  }

  void addThreeRows(int first) const {
    // The three terms are added to each other first, and only then to the sum.
    const auto kernel = [terms = threeTerms(first)](V a, V b, V c, V sum) {
      return terms(a, b, c) + sum;
    };
    mapRow(width_, dst_, kernel, rows_[first], rows_[first + 1], rows_[first + 2], dst_);
  }

  void addRow(int row) const {
    const auto kernel = [w = weight(row)](V v, V sum) { return sum + v * w; };
    mapRow(width_, dst_, kernel, rows_[row], dst_);
  }

  const T* const* rows_;
  const T* weights_;
  T* dst_;
  Index width_;
};

// The row count is checked as the height of a region.
template <class T>
ZubResult dotProdCol(const T* const* rows, const T* weights, int count, T* dst, int width) {
  if (const ZubResult error = checkPointersSize({width, count}, rows, weights, dst)) return error;
  // All row pointers are tested before dst is touched, so a null one leaves it unchanged.
  if (std::count(rows, rows + count, nullptr) != 0) return zubErrNullPtr;
  WeightedRows<T>(rows, weights, dst, width).sum(count);
  return zubOk;
}

}  // namespace
}  // namespace zub::arith

using namespace zub;
using namespace zub::arith;

// pVec holds one weight for each of the vecLen rows.
extern "C" ZubResult zubiDotProdCol_32f_L2(const float* const ppSrcRow[], const float* pVec,
                                           int vecLen, float* pDst, int width) {
  return dotProdCol(ppSrcRow, pVec, vecLen, pDst, width);
}

extern "C" ZubResult zubiDotProdCol_64f_L2(const double* const ppSrcRow[], const double* pVec,
                                           int vecLen, double* pDst, int width) {
  return dotProdCol(ppSrcRow, pVec, vecLen, pDst, width);
}
