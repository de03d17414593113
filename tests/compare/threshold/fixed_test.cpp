// The fixed thresholds against their definitions, their checks, and their NaN rules.
#include <cmath>

#include "support/test_image.hpp"
#include "zubip/threshold.h"

namespace zub::test {
namespace {

// Wraps threshold functions of many signatures in one callable record and runs them against a
// scalar model of each rule. The signature of a listed function picks the constructor, which sets
// the rule, whether a comparison code is taken and whether the call works in place; the name
// supplies the channels and the default side. The tables, one per element type, feed two checks:
// results over a sweep of shapes with random parameters, and the precedence of error codes when
// arguments are bad. Separate tests pin down NaN, signed zero and infinity bit for bit, and
// compare both call forms on a larger image.
enum class Kind { clamp, replace, outside };

/// Any fixed threshold. A side-less export takes the code of the call; the others ignore it.
template <class T>
struct FixedExport {
  // One argument set fits every signature; the wrapped call picks the fields its function takes
  // and drops the rest.
  struct Arguments {
    Source<T> src;
    Image<T> dst;
    Roi roi;
    // Each points to one value per channel. A function with scalar parameters reads only the first
    // element, so a one-channel call still needs a valid pointer here.
    const T *threshold, *value, *upper, *upperValue;  ///< For outside: lower, lower value, ...
    ZubCompareOp code = zubCmpGreater;
  };

  // A view, not a copy, so the text given to the constructor must outlive the entry.
  std::string_view name;
  Channels channels;
  Kind kind;
  bool takesCode, inPlace = false;
  ZubCompareOp side = zubCmpGreater;  ///< Of an export without a code.
  std::function<ZubResult(const Arguments&)> call;

  // V is deduced from the function's own parameter type. An array parameter receives the pointer
  // unchanged, null included, so null checks can be tested; a scalar one receives the first
  // element, or zero for null, because a scalar cannot express a missing value.
  template <class V>
  static V pass(const T* values) {
    // The choice must be made at compile time: the two branches return different types, and only
    // one of them converts to V.
    if constexpr (std::is_pointer_v<V>)
      return values;
    else
      return values ? *values : T{};
  }

  // The other constructors delegate here and then set only the call, so everything derived from
  // the name is computed in one place.
  FixedExport(std::string_view name, Kind kind, bool takesCode, bool inPlace)
      : name(name), channels(channelsOf(name)), kind(kind), takesCode(takesCode), inPlace(inPlace) {
    // The trailing underscore matters: "_LTValGTVal_" contains neither pattern, so a two-sided
    // export keeps the greater side. Its rule ignores the side, but the definition loop uses it to
    // run such an export exactly once.
    if (name.find("_LT_") != name.npos || name.find("_LTVal_") != name.npos) side = zubCmpLess;
  }

// The leading const T* or T* separates out-of-place from in-place signatures during overload
// resolution. T is fixed by the class and only V is deduced, so a function of another element type
// matches no constructor.
#define IMAGES const T*, int, T*, int, ZubRoiSize
#define IMAGE T*, int, ZubRoiSize
// Expects the lambda parameter to be called x, as does the in-place form, which leaves out the
// source altogether. A bad source pointer or step therefore never reaches an in-place function.
#define OUT x.src.data, int(x.src.step), x.dst.data, int(x.dst.step), x.roi
#define IN x.dst.data, int(x.dst.step), x.roi
  // A single V followed by a code makes a clamp: there is no separate replacement value, so the
  // threshold itself is what gets written.
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGES, V, ZubCompareOp))
      : FixedExport(n, Kind::clamp, true, false) {
    call = [f](const Arguments& x) { return f(OUT, pass<V>(x.threshold), x.code); };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGE, V, ZubCompareOp))
      : FixedExport(n, Kind::clamp, true, true) {
    call = [f](const Arguments& x) { return f(IN, pass<V>(x.threshold), x.code); };
  }
  // Without a code parameter x.code is dropped, and the side found in the name decides what result
  // is expected.
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGES, V))
      : FixedExport(n, Kind::clamp, false, false) {
    call = [f](const Arguments& x) { return f(OUT, pass<V>(x.threshold)); };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGE, V)) : FixedExport(n, Kind::clamp, false, true) {
    call = [f](const Arguments& x) { return f(IN, pass<V>(x.threshold)); };
  }
  // The second V is the replacement value, which is what tells this rule from a clamp.
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGES, V, V, ZubCompareOp))
      : FixedExport(n, Kind::replace, true, false) {
    call = [f](const Arguments& x) {
      return f(OUT, pass<V>(x.threshold), pass<V>(x.value), x.code);
    };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGE, V, V, ZubCompareOp))
      : FixedExport(n, Kind::replace, true, true) {
    call = [f](const Arguments& x) {
      return f(IN, pass<V>(x.threshold), pass<V>(x.value), x.code);
    };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGES, V, V))
      : FixedExport(n, Kind::replace, false, false) {
    call = [f](const Arguments& x) { return f(OUT, pass<V>(x.threshold), pass<V>(x.value)); };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGE, V, V))
      : FixedExport(n, Kind::replace, false, true) {
    call = [f](const Arguments& x) { return f(IN, pass<V>(x.threshold), pass<V>(x.value)); };
  }
  // Four values mean two thresholds, each followed by its replacement, in the order lower, lower
  // value, upper, upper value.
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGES, V, V, V, V))
      : FixedExport(n, Kind::outside, false, false) {
    call = [f](const Arguments& x) {
      return f(OUT, pass<V>(x.threshold), pass<V>(x.value), pass<V>(x.upper),
               pass<V>(x.upperValue));
    };
  }
  template <class V>
  FixedExport(const char* n, ZubResult (*f)(IMAGE, V, V, V, V))
      : FixedExport(n, Kind::outside, false, true) {
    call = [f](const Arguments& x) {
      return f(IN, pass<V>(x.threshold), pass<V>(x.value), pass<V>(x.upper), pass<V>(x.upperValue));
    };
  }
#undef IMAGES
#undef IMAGE
#undef OUT
#undef IN

  // The model asks here instead of reading the code, so a code passed to an export that cannot
  // receive it has no influence on the expected result.
  ZubCompareOp sideOf(ZubCompareOp code) const { return takesCode ? code : side; }
};

/// The plainest statement of each rule, in ordered comparisons.
template <class T>
T definition(const FixedExport<T>& f, ZubCompareOp code, T v, T t, T r, T upper, T upperValue) {
  // Anything but the greater code counts as less, so callers must pass one of the two valid codes.
  const bool greater = f.sideOf(code) == zubCmpGreater;
  switch (f.kind) {
    // The comparison is written so that a false result picks the threshold. On the greater side
    // with t = 100, v = 200 gives 100 and v = 50 stays 50; NaN and an equal v both fail v < t and
    // give t.
    case Kind::clamp: return greater ? (v < t ? v : t) : (v > t ? v : t);
    // The sides are not mirror images. NaN fails both comparisons, which keeps v on the greater
    // side but selects r on the less side. A v equal to t is kept on both.
    case Kind::replace: return greater ? (t < v ? r : v) : (t <= v ? v : r);
    case Kind::outside:
      // For ordered thresholds the two tests cannot both apply, since a v above upper is also
      // above lower. The order of the tests shows only when the lower threshold is NaN.
      if (v > upper) return upperValue;
      return t <= v ? v : r;
  }
  // Reached only if kind holds none of the three enumerators.
  return v;
}

// An entry states nothing but the function; its signature and name settle the rest, so a new
// export needs just one more line. Only the GTVal and LTVal groups have C4 forms beside the AC4
// ones.
const std::vector<FixedExport<u8>> fixed8u = {
    {NAMED(zubiThreshold_8u_C1R)},
    {NAMED(zubiThreshold_8u_C1IR)},
    {NAMED(zubiThreshold_8u_C3R)},
    {NAMED(zubiThreshold_8u_C3IR)},
    {NAMED(zubiThreshold_8u_AC4R)},
    {NAMED(zubiThreshold_8u_AC4IR)},
    {NAMED(zubiThreshold_GT_8u_C1R)},
    {NAMED(zubiThreshold_GT_8u_C1IR)},
    {NAMED(zubiThreshold_GT_8u_C3R)},
    {NAMED(zubiThreshold_GT_8u_C3IR)},
    {NAMED(zubiThreshold_GT_8u_AC4R)},
    {NAMED(zubiThreshold_GT_8u_AC4IR)},
    {NAMED(zubiThreshold_LT_8u_C1R)},
    {NAMED(zubiThreshold_LT_8u_C1IR)},
    {NAMED(zubiThreshold_LT_8u_C3R)},
    {NAMED(zubiThreshold_LT_8u_C3IR)},
    {NAMED(zubiThreshold_LT_8u_AC4R)},
    {NAMED(zubiThreshold_LT_8u_AC4IR)},
    {NAMED(zubiThreshold_Val_8u_C1R)},
    {NAMED(zubiThreshold_Val_8u_C1IR)},
    {NAMED(zubiThreshold_Val_8u_C3R)},
    {NAMED(zubiThreshold_Val_8u_C3IR)},
    {NAMED(zubiThreshold_Val_8u_AC4R)},
    {NAMED(zubiThreshold_Val_8u_AC4IR)},
    {NAMED(zubiThreshold_GTVal_8u_C1R)},
    {NAMED(zubiThreshold_GTVal_8u_C1IR)},
    {NAMED(zubiThreshold_GTVal_8u_C3R)},
    {NAMED(zubiThreshold_GTVal_8u_C3IR)},
    {NAMED(zubiThreshold_GTVal_8u_C4R)},
    {NAMED(zubiThreshold_GTVal_8u_C4IR)},
    {NAMED(zubiThreshold_GTVal_8u_AC4R)},
    {NAMED(zubiThreshold_GTVal_8u_AC4IR)},
    {NAMED(zubiThreshold_LTVal_8u_C1R)},
    {NAMED(zubiThreshold_LTVal_8u_C1IR)},
    {NAMED(zubiThreshold_LTVal_8u_C3R)},
    {NAMED(zubiThreshold_LTVal_8u_C3IR)},
    {NAMED(zubiThreshold_LTVal_8u_C4R)},
    {NAMED(zubiThreshold_LTVal_8u_C4IR)},
    {NAMED(zubiThreshold_LTVal_8u_AC4R)},
    {NAMED(zubiThreshold_LTVal_8u_AC4IR)},
    {NAMED(zubiThreshold_LTValGTVal_8u_C1R)},
    {NAMED(zubiThreshold_LTValGTVal_8u_C1IR)},
    {NAMED(zubiThreshold_LTValGTVal_8u_C3R)},
    {NAMED(zubiThreshold_LTValGTVal_8u_C3IR)},
    {NAMED(zubiThreshold_LTValGTVal_8u_AC4R)},
    {NAMED(zubiThreshold_LTValGTVal_8u_AC4IR)},
};

// Holds the same set of forms as the 8u table, with the element type u16 checked by the
// constructors.
const std::vector<FixedExport<u16>> fixed16u = {
    {NAMED(zubiThreshold_16u_C1R)},
    {NAMED(zubiThreshold_16u_C1IR)},
    {NAMED(zubiThreshold_16u_C3R)},
    {NAMED(zubiThreshold_16u_C3IR)},
    {NAMED(zubiThreshold_16u_AC4R)},
    {NAMED(zubiThreshold_16u_AC4IR)},
    {NAMED(zubiThreshold_GT_16u_C1R)},
    {NAMED(zubiThreshold_GT_16u_C1IR)},
    {NAMED(zubiThreshold_GT_16u_C3R)},
    {NAMED(zubiThreshold_GT_16u_C3IR)},
    {NAMED(zubiThreshold_GT_16u_AC4R)},
    {NAMED(zubiThreshold_GT_16u_AC4IR)},
    {NAMED(zubiThreshold_LT_16u_C1R)},
    {NAMED(zubiThreshold_LT_16u_C1IR)},
    {NAMED(zubiThreshold_LT_16u_C3R)},
    {NAMED(zubiThreshold_LT_16u_C3IR)},
    {NAMED(zubiThreshold_LT_16u_AC4R)},
    {NAMED(zubiThreshold_LT_16u_AC4IR)},
    {NAMED(zubiThreshold_Val_16u_C1R)},
    {NAMED(zubiThreshold_Val_16u_C1IR)},
    {NAMED(zubiThreshold_Val_16u_C3R)},
    {NAMED(zubiThreshold_Val_16u_C3IR)},
    {NAMED(zubiThreshold_Val_16u_AC4R)},
    {NAMED(zubiThreshold_Val_16u_AC4IR)},
    {NAMED(zubiThreshold_GTVal_16u_C1R)},
    {NAMED(zubiThreshold_GTVal_16u_C1IR)},
    {NAMED(zubiThreshold_GTVal_16u_C3R)},
    {NAMED(zubiThreshold_GTVal_16u_C3IR)},
    {NAMED(zubiThreshold_GTVal_16u_C4R)},
    {NAMED(zubiThreshold_GTVal_16u_C4IR)},
    {NAMED(zubiThreshold_GTVal_16u_AC4R)},
    {NAMED(zubiThreshold_GTVal_16u_AC4IR)},
    {NAMED(zubiThreshold_LTVal_16u_C1R)},
    {NAMED(zubiThreshold_LTVal_16u_C1IR)},
    {NAMED(zubiThreshold_LTVal_16u_C3R)},
    {NAMED(zubiThreshold_LTVal_16u_C3IR)},
    {NAMED(zubiThreshold_LTVal_16u_C4R)},
    {NAMED(zubiThreshold_LTVal_16u_C4IR)},
    {NAMED(zubiThreshold_LTVal_16u_AC4R)},
    {NAMED(zubiThreshold_LTVal_16u_AC4IR)},
    {NAMED(zubiThreshold_LTValGTVal_16u_C1R)},
    {NAMED(zubiThreshold_LTValGTVal_16u_C1IR)},
    {NAMED(zubiThreshold_LTValGTVal_16u_C3R)},
    {NAMED(zubiThreshold_LTValGTVal_16u_C3IR)},
    {NAMED(zubiThreshold_LTValGTVal_16u_AC4R)},
    {NAMED(zubiThreshold_LTValGTVal_16u_AC4IR)},
};

const std::vector<FixedExport<s16>> fixed16s = {
    {NAMED(zubiThreshold_16s_C1R)},
    {NAMED(zubiThreshold_16s_C1IR)},
    {NAMED(zubiThreshold_16s_C3R)},
    {NAMED(zubiThreshold_16s_C3IR)},
    {NAMED(zubiThreshold_16s_AC4R)},
    {NAMED(zubiThreshold_16s_AC4IR)},
    {NAMED(zubiThreshold_GT_16s_C1R)},
    {NAMED(zubiThreshold_GT_16s_C1IR)},
    {NAMED(zubiThreshold_GT_16s_C3R)},
    {NAMED(zubiThreshold_GT_16s_C3IR)},
    {NAMED(zubiThreshold_GT_16s_AC4R)},
    {NAMED(zubiThreshold_GT_16s_AC4IR)},
    {NAMED(zubiThreshold_LT_16s_C1R)},
    {NAMED(zubiThreshold_LT_16s_C1IR)},
    {NAMED(zubiThreshold_LT_16s_C3R)},
    {NAMED(zubiThreshold_LT_16s_C3IR)},
    {NAMED(zubiThreshold_LT_16s_AC4R)},
    {NAMED(zubiThreshold_LT_16s_AC4IR)},
    {NAMED(zubiThreshold_Val_16s_C1R)},
    {NAMED(zubiThreshold_Val_16s_C1IR)},
    {NAMED(zubiThreshold_Val_16s_C3R)},
    {NAMED(zubiThreshold_Val_16s_C3IR)},
    {NAMED(zubiThreshold_Val_16s_AC4R)},
    {NAMED(zubiThreshold_Val_16s_AC4IR)},
    {NAMED(zubiThreshold_GTVal_16s_C1R)},
    {NAMED(zubiThreshold_GTVal_16s_C1IR)},
    {NAMED(zubiThreshold_GTVal_16s_C3R)},
    {NAMED(zubiThreshold_GTVal_16s_C3IR)},
    {NAMED(zubiThreshold_GTVal_16s_C4R)},
    {NAMED(zubiThreshold_GTVal_16s_C4IR)},
    {NAMED(zubiThreshold_GTVal_16s_AC4R)},
    {NAMED(zubiThreshold_GTVal_16s_AC4IR)},
    {NAMED(zubiThreshold_LTVal_16s_C1R)},
    {NAMED(zubiThreshold_LTVal_16s_C1IR)},
    {NAMED(zubiThreshold_LTVal_16s_C3R)},
    {NAMED(zubiThreshold_LTVal_16s_C3IR)},
    {NAMED(zubiThreshold_LTVal_16s_C4R)},
    {NAMED(zubiThreshold_LTVal_16s_C4IR)},
    {NAMED(zubiThreshold_LTVal_16s_AC4R)},
    {NAMED(zubiThreshold_LTVal_16s_AC4IR)},
    {NAMED(zubiThreshold_LTValGTVal_16s_C1R)},
    {NAMED(zubiThreshold_LTValGTVal_16s_C1IR)},
    {NAMED(zubiThreshold_LTValGTVal_16s_C3R)},
    {NAMED(zubiThreshold_LTValGTVal_16s_C3IR)},
    {NAMED(zubiThreshold_LTValGTVal_16s_AC4R)},
    {NAMED(zubiThreshold_LTValGTVal_16s_AC4IR)},
};

// These entries go through the same model as the integers; the NaN and signed-zero cases are
// spelled out in a test of their own further down.
const std::vector<FixedExport<f32>> fixed32f = {
    {NAMED(zubiThreshold_32f_C1R)},
    {NAMED(zubiThreshold_32f_C1IR)},
    {NAMED(zubiThreshold_32f_C3R)},
    {NAMED(zubiThreshold_32f_C3IR)},
    {NAMED(zubiThreshold_32f_AC4R)},
    {NAMED(zubiThreshold_32f_AC4IR)},
    {NAMED(zubiThreshold_GT_32f_C1R)},
    {NAMED(zubiThreshold_GT_32f_C1IR)},
    {NAMED(zubiThreshold_GT_32f_C3R)},
    {NAMED(zubiThreshold_GT_32f_C3IR)},
    {NAMED(zubiThreshold_GT_32f_AC4R)},
    {NAMED(zubiThreshold_GT_32f_AC4IR)},
    {NAMED(zubiThreshold_LT_32f_C1R)},
    {NAMED(zubiThreshold_LT_32f_C1IR)},
    {NAMED(zubiThreshold_LT_32f_C3R)},
    {NAMED(zubiThreshold_LT_32f_C3IR)},
    {NAMED(zubiThreshold_LT_32f_AC4R)},
    {NAMED(zubiThreshold_LT_32f_AC4IR)},
    {NAMED(zubiThreshold_Val_32f_C1R)},
    {NAMED(zubiThreshold_Val_32f_C1IR)},
    {NAMED(zubiThreshold_Val_32f_C3R)},
    {NAMED(zubiThreshold_Val_32f_C3IR)},
    {NAMED(zubiThreshold_Val_32f_AC4R)},
    {NAMED(zubiThreshold_Val_32f_AC4IR)},
    {NAMED(zubiThreshold_GTVal_32f_C1R)},
    {NAMED(zubiThreshold_GTVal_32f_C1IR)},
    {NAMED(zubiThreshold_GTVal_32f_C3R)},
    {NAMED(zubiThreshold_GTVal_32f_C3IR)},
    {NAMED(zubiThreshold_GTVal_32f_C4R)},
    {NAMED(zubiThreshold_GTVal_32f_C4IR)},
    {NAMED(zubiThreshold_GTVal_32f_AC4R)},
    {NAMED(zubiThreshold_GTVal_32f_AC4IR)},
    {NAMED(zubiThreshold_LTVal_32f_C1R)},
    {NAMED(zubiThreshold_LTVal_32f_C1IR)},
    {NAMED(zubiThreshold_LTVal_32f_C3R)},
    {NAMED(zubiThreshold_LTVal_32f_C3IR)},
    {NAMED(zubiThreshold_LTVal_32f_C4R)},
    {NAMED(zubiThreshold_LTVal_32f_C4IR)},
    {NAMED(zubiThreshold_LTVal_32f_AC4R)},
    {NAMED(zubiThreshold_LTVal_32f_AC4IR)},
    {NAMED(zubiThreshold_LTValGTVal_32f_C1R)},
    {NAMED(zubiThreshold_LTValGTVal_32f_C1IR)},
    {NAMED(zubiThreshold_LTValGTVal_32f_C3R)},
    {NAMED(zubiThreshold_LTValGTVal_32f_C3IR)},
    {NAMED(zubiThreshold_LTValGTVal_32f_AC4R)},
    {NAMED(zubiThreshold_LTValGTVal_32f_AC4IR)},
};

template <class T>
void expectDefinitions(const std::vector<FixedExport<T>>& exports) {
  for (const auto& f : exports) {
    for (ZubCompareOp code : {zubCmpLess, zubCmpGreater}) {
      // An export without a code runs once, on its own side. One with a code runs for both.
      if (!f.takesCode && code != f.side) continue;
      SCOPED_TRACE(testing::Message() << f.name << ", code " << code);
      sweep(Steps::positive, [&](const Shape& shape) {
        // The rows are threshold, value, upper and upper value, the columns are channels. All four
        // columns are filled even if the export has fewer channels.
        T params[4][4];
        for (auto& values : params) {
          for (T& value : values) value = randomValue<T>();
        }
        // A lower threshold above the upper one is refused with zubErrThresholdOrder, so random
        // pairs are sorted per channel: 200 and 50 become 50 and 200. Exports with one threshold
        // ignore the upper row.
        for (int c = 0; c < 4; ++c) {
          if (params[0][c] > params[2][c]) std::swap(params[0][c], params[2][c]);
        }
        const TestImage<T> src(shape, f.channels.count), before(shape, f.channels.count);
        // In place the destination starts as a copy of the source, and src keeps the original
        // pixels from which the expected values are computed.
        const TestImage<T> dst = f.inPlace ? src : before;
        // A failed assertion returns from this lambda only, so it skips the comparison for this
        // shape.
        ASSERT_EQ(f.call({src.view(), dst.view(), shape.size, params[0], params[1], params[2],
                          params[3], code}),
                  zubOk);
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int c) {
          // Channels past the colours must keep what the destination held before the call: the
          // source's own value in place, the old destination value otherwise.
          if (c >= f.channels.colours) return (f.inPlace ? src : before)(x, y, c);
          return definition(f, code, src(x, y, c), params[0][c], params[1][c], params[2][c],
                            params[3][c]);
        }));
      });
    }
  }
}

TEST(FixedThreshold, Matches8u) { expectDefinitions(fixed8u); }
TEST(FixedThreshold, Matches16u) { expectDefinitions(fixed16u); }
TEST(FixedThreshold, Matches16s) { expectDefinitions(fixed16s); }
TEST(FixedThreshold, Matches32f) { expectDefinitions(fixed32f); }

// Several calls break two rules at once, so the status returned shows which check comes first.
// Values are kept small and constant because only the status and an untouched destination matter.
template <class T>
void expectChecks(const std::vector<FixedExport<T>>& exports) {
  for (const auto& f : exports) {
    SCOPED_TRACE(f.name);
    const TestImage<T> src({{3, 2}}, f.channels.count), dst = src;
    // With low as lower and high as upper, 1 and 2 are in order, so the order check does not
    // interfere with the other cases.
    const T low[4] = {1, 1, 1, 1}, high[4] = {2, 2, 2, 2};
    const auto status = [&](Source<T> s, Image<T> d, Roi roi, ZubCompareOp code,
                            const T* threshold = nullptr) {
      const T* t = threshold ? threshold : low;
      return f.call({s, d, roi, t, low, high, high, code});
    };
    // The step stays valid so that the pointer is the only fault in the image.
    const Image<T> nullDst{nullptr, dst.step()};
    // Only multi-channel exports take their values as arrays, and only an array can be null.
    const bool hasArrays = f.channels.count > 1;
    // The code comes first in the replacing exports and last in the clamps.
    const bool codeFirst = f.kind == Kind::replace;
    // Code 1 is invalid as well. A replacing export with a code reports that first; a clamp
    // reports the null image, and exports without a code never see it.
    EXPECT_EQ(status(src.view(), nullDst, src.size(), 1),
              codeFirst && f.takesCode ? zubErrMode : zubErrNullPtr);
    EXPECT_EQ(status(src.view(), dst.view(), {0, 2}, 2),
              codeFirst && f.takesCode ? zubErrMode : zubErrSize);
    // Code 4 is valid, so even the exports that check the code first get as far as the negative
    // height.
    EXPECT_EQ(status(src.view(), dst.view(), {3, -1}, 4), zubErrSize);
    // Both steps are zero because an in-place export sees only the destination's.
    EXPECT_EQ(status({src.data(), 0}, {dst.data(), 0}, src.size(), 0), zubErrStep);
    if (!f.inPlace) {
      EXPECT_EQ(status({src.data(), -1}, dst.view(), src.size(), 0), zubErrStep);
    }
    if (hasArrays && f.kind != Kind::outside) {
      const T* none = nullptr;
      // A clamp also gets the invalid code 3, which proves that the null array is reported before
      // the code. A replacing export needs the valid 0, or its earlier code check would answer
      // with zubErrMode.
      EXPECT_EQ(
          f.call({src.view(), dst.view(), src.size(), none, low, high, high, codeFirst ? 0 : 3}),
          zubErrNullPtr);
      if (f.kind == Kind::replace) {
        EXPECT_EQ(f.call({src.view(), dst.view(), src.size(), low, none, high, high, 0}),
                  zubErrNullPtr);
      }
    }
    if (f.takesCode) {
      // All other arguments are valid here. 0x104 has the valid code 4 in its low byte, so it
      // would slip through if the code were cut down to a byte.
      for (ZubCompareOp code : {1, 2, 3, 5, -1, 0x104}) {
        EXPECT_EQ(status(src.view(), dst.view(), src.size(), code), zubErrMode);
      }
    }
    if (f.kind == Kind::outside) {
      // Lower above upper in channel 0 or, for arrays, only in the last colour.
      T lower[4] = {1, 1, 1, 1};
      // With three colours lower becomes 1, 1, 3, 1 against an upper of 2 everywhere, so a check
      // of the first channel alone would miss it.
      lower[f.channels.colours - 1] = 3;
      EXPECT_EQ(f.call({src.view(), dst.view(), src.size(), lower, low, high, high, 0}),
                zubErrThresholdOrder);
      if (hasArrays) {
        // The thresholds are still out of order, so this shows that null arrays are reported
        // before the order.
        EXPECT_EQ(f.call({src.view(), dst.view(), src.size(), lower, nullptr, high, high, 0}),
                  zubErrNullPtr);
      }
      // Equal thresholds, 2 and 2, are accepted. This call succeeds and writes to dst, which is
      // why the comparison with src is left to the other kinds.
      EXPECT_EQ(f.call({src.view(), dst.view(), src.size(), high, low, high, high, 0}), zubOk);
    } else {
      // Every call made for these kinds was refused, and a refused call must leave the destination
      // as it was.
      EXPECT_TRUE(matches(dst, src));
    }
  }
}

TEST(FixedThreshold, ChecksArgumentsInOrder) {
  expectChecks(fixed8u);
  expectChecks(fixed16u);
  expectChecks(fixed16s);
  expectChecks(fixed32f);
}

constexpr f32 nan = std::numeric_limits<f32>::quiet_NaN();
constexpr f32 inf = std::numeric_limits<f32>::infinity();

TEST(FixedThreshold, FloatsFollowOrderedComparisons) {
  // Besides the special values, 1 and 2 are present because they serve as thresholds below, which
  // tests values exactly equal to a limit.
  const std::vector<f32> pixels = {nan, -0.0f, 0.0f, 5, inf, -inf, 1, 2};
  const TestImage<f32> src({{8, 1}}, 1, pixels);
  // Returns bit patterns, since a float comparison would treat NaN as unequal to itself and -0.0
  // as equal to 0.0.
  const auto run = [&](auto f, auto... arguments) {
    TestImage<f32> dst({{8, 1}});
    EXPECT_EQ(f(src.data(), src.step(), dst.data(), dst.step(), src.size(), arguments...), zubOk);
    std::vector<Bits<f32>> bits;
    for (Index x = 0; x < 8; ++x) bits.push_back(std::bit_cast<Bits<f32>>(dst(x, 0)));
    return bits;
  };
  const auto bitsOf = [](std::vector<f32> values) {
    std::vector<Bits<f32>> bits;
    for (f32 v : values) bits.push_back(std::bit_cast<Bits<f32>>(v));
    return bits;
  };
  // Clamps turn NaN into the threshold on both sides; an equal value takes the threshold's sign.
  EXPECT_EQ(run(zubiThreshold_GT_32f_C1R, 0.0f), bitsOf({0, 0, 0, 0, 0, -inf, 0, 0}));
  // 0.0 is not greater than -0.0, so it takes the threshold and gains its sign bit.
  EXPECT_EQ(run(zubiThreshold_LT_32f_C1R, -0.0f),
            bitsOf({-0.0f, -0.0f, -0.0f, 5, inf, -0.0f, 1, 2}));
  EXPECT_EQ(run(zubiThreshold_32f_C1R, 1.0f, zubCmpGreater), run(zubiThreshold_GT_32f_C1R, 1.0f));
  // The less side replaces NaN, the greater side keeps it; an equal value keeps its bits.
  EXPECT_EQ(run(zubiThreshold_LTVal_32f_C1R, 0.0f, 7.0f), bitsOf({7, -0.0f, 0, 5, inf, 7, 1, 2}));
  // 5, inf, 1 and 2 exceed 0 and become 7, while -0.0 does not and keeps its sign.
  EXPECT_EQ(run(zubiThreshold_GTVal_32f_C1R, 0.0f, 7.0f),
            bitsOf({nan, -0.0f, 0, 7, 7, -inf, 7, 7}));
  EXPECT_EQ(run(zubiThreshold_Val_32f_C1R, 0.0f, 7.0f, zubCmpLess),
            run(zubiThreshold_LTVal_32f_C1R, 0.0f, 7.0f));
  // A NaN threshold: every value on the less side, none on the greater.
  EXPECT_EQ(run(zubiThreshold_LTVal_32f_C1R, nan, 7.0f), bitsOf({7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(run(zubiThreshold_GTVal_32f_C1R, nan, 7.0f), bitsOf(pixels));
  // Two-sided: NaN becomes the lower value; with a NaN lower threshold, the upper value still wins
  // above the upper threshold; with a NaN upper one, nothing becomes the upper value.
  EXPECT_EQ(run(zubiThreshold_LTValGTVal_32f_C1R, 1.0f, -1.0f, 2.0f, 9.0f),
            bitsOf({-1, -1, -1, 9, 9, -1, 1, 2}));
  // The call must also return zubOk, so the order check may refuse only when lower > upper holds.
  // Refusing whenever lower <= upper fails would reject a NaN.
  EXPECT_EQ(run(zubiThreshold_LTValGTVal_32f_C1R, nan, -1.0f, 2.0f, 9.0f),
            bitsOf({-1, -1, -1, 9, 9, -1, -1, -1}));
  EXPECT_EQ(run(zubiThreshold_LTValGTVal_32f_C1R, 1.0f, -1.0f, nan, 9.0f),
            bitsOf({-1, -1, -1, 5, inf, -1, 1, 2}));
}

TEST(FixedThreshold, LargeImagesGetTheSameResultsInPlaceAndOut) {
  const TestImage<u16> src({{512, 512}}), dst({{512, 512}});
  // Copied because the in-place call overwrites its input, while src is needed again for the
  // expected values.
  TestImage<u16> image = src;
  ASSERT_EQ(zubiThreshold_LTValGTVal_16u_C1R(src.data(), src.step(), dst.data(), dst.step(),
                                             src.size(), 100, 1, 60000, 2),
            zubOk);
  ASSERT_EQ(
      zubiThreshold_LTValGTVal_16u_C1IR(image.data(), image.step(), image.size(), 100, 1, 60000, 2),
      zubOk);
  EXPECT_TRUE(matches(dst, image));
  // Agreement between the two calls alone would also hold if both were wrong in the same way, so
  // the result is checked against the rule too.
  EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
    const u16 v = src(x, y);
    // The limits themselves are kept: 99 becomes 1 and 100 stays, 60000 stays and 60001 becomes 2.
    return v < 100 ? 1 : v > 60000 ? 2 : v;
  }));
}

}  // namespace
}  // namespace zub::test
