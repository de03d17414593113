/*
 * Checks the alpha compositing and premultiplying exports of six element types against one
 * definition in real numbers. A Compositor hides an export's signature behind the common argument
 * set Call, and a Layer supplies interleaved or planar pixels in the form the export takes.
 * expectDefinition compares results on generated images with composite() within a tolerance;
 * expectKnown pins exact results, many so near a half that the tolerance would admit either
 * neighbour; expectChecks covers the order of the argument checks. An export joins the sweeps by
 * being listed in the vector of its element type.
 */
#include "support/test_image.hpp"
#include "zubip/alpha.h"

namespace zub::test {
namespace {

// The element value that stands for an alpha of 1. It is the divisor that brings alphas into the
// range of composite().
template <class T>
constexpr long double full = isFloat<T> ? 1 : highestOf<T>;

/// An image as an export takes it: its pixels, or its four planes.
template <class T>
struct Argument {
  // An interleaved image sets the first pointer alone and leaves the others null.
  T* planes[4] = {};
  int step = 0;

  // The parameter type of the export picks the conversion: a pixel pointer gets the first plane,
  // an array of pointers gets all four. This lets one call expression serve both layouts.
  operator T*() const { return planes[0]; }
  operator T* const*() const { return planes; }
};

// The arguments of the widest signature. Narrower exports are given a subset, so a field may go
// unused in a call.
template <class T>
struct Call {
  Argument<T> a, b, dst;
  T alphaA, alphaB;
  Roi roi;
  ZubAlphaType type;
};

/// Any compositing or premultiplying export. Premultiplying is "in" against an opaque image.
template <class T>
struct Compositor {
  // Must stay the first member: the flags below are initialised in order of declaration, and has()
  // reads the name for them. The channel count in turn reads planar.
  std::string_view name;
  bool planar = has("AP4"), inPlace = has("IR"), constant = has("C_"),
       premultiplies = has("Premul");
  int channels = planar ? 4 : has("AC1") ? 1 : channelsOf(name).count;
  std::function<ZubResult(const Call<T>&)> call;

  bool has(std::string_view part) const { return name.find(part) != name.npos; }

  // Chooses the argument list at compile time from the number and types of the export's
  // parameters, so a table entry needs no more than its name and function.
  template <class... Parameters>
  Compositor(const char* name, ZubResult (*f)(Parameters...)) : name(name) {
    call = [f](const Call<T>& x) {
      const auto &a = x.a, &b = x.b, &d = x.dst;
      constexpr int count = sizeof...(Parameters);
      using Last = std::tuple_element_t<count - 1, std::tuple<Parameters...>>;
      // Ten parameters are two sources and a destination with constant alphas. Eight are
      // ambiguous: three pointers mean two sources without constants, two mean an in-place form
      // with constants. Six are ambiguous as well, and there a final ZubAlphaType tells in-place
      // compositing from premultiplying by a constant. The tests for these must come before the
      // plain counts, or the wrong list would be chosen.
      if constexpr (count == 10)
        return f(a, a.step, x.alphaA, b, b.step, x.alphaB, d, d.step, x.roi, x.type);
      else if constexpr (count == 8 && (std::is_pointer_v<Parameters> + ...) == 3)
        return f(a, a.step, b, b.step, d, d.step, x.roi, x.type);
      else if constexpr (count == 8)
        return f(a, a.step, x.alphaA, d, d.step, x.alphaB, x.roi, x.type);
      else if constexpr (isOneOf<Last, ZubAlphaType>)
        return f(a, a.step, d, d.step, x.roi, x.type);
      else if constexpr (count == 6)
        return f(a, a.step, x.alphaA, d, d.step, x.roi);
      else if constexpr (count == 5)
        return f(a, a.step, d, d.step, x.roi);
      else if constexpr (count == 4)
        return f(x.alphaA, d, d.step, x.roi);
      else
        return f(d, d.step, x.roi);
    };
  }
};

const std::vector<Compositor<u8>> compositors8u = {
    {NAMED(zubiAlphaComp_8u_AC1R)},     {NAMED(zubiAlphaComp_8u_AC4R)},
    {NAMED(zubiAlphaComp_8u_AC4IR)},    {NAMED(zubiAlphaComp_8u_AP4R)},
    {NAMED(zubiAlphaComp_8u_AP4IR)},    {NAMED(zubiAlphaCompC_8u_C1R)},
    {NAMED(zubiAlphaCompC_8u_C1IR)},    {NAMED(zubiAlphaCompC_8u_C3R)},
    {NAMED(zubiAlphaCompC_8u_C3IR)},    {NAMED(zubiAlphaCompC_8u_C4R)},
    {NAMED(zubiAlphaCompC_8u_C4IR)},    {NAMED(zubiAlphaCompC_8u_AC4R)},
    {NAMED(zubiAlphaCompC_8u_AC4IR)},   {NAMED(zubiAlphaCompC_8u_AP4R)},
    {NAMED(zubiAlphaCompC_8u_AP4IR)},   {NAMED(zubiAlphaPremul_8u_AC4R)},
    {NAMED(zubiAlphaPremul_8u_AC4IR)},  {NAMED(zubiAlphaPremul_8u_AP4R)},
    {NAMED(zubiAlphaPremul_8u_AP4IR)},  {NAMED(zubiAlphaPremulC_8u_C1R)},
    {NAMED(zubiAlphaPremulC_8u_C1IR)},  {NAMED(zubiAlphaPremulC_8u_C3R)},
    {NAMED(zubiAlphaPremulC_8u_C3IR)},  {NAMED(zubiAlphaPremulC_8u_C4R)},
    {NAMED(zubiAlphaPremulC_8u_C4IR)},  {NAMED(zubiAlphaPremulC_8u_AC4R)},
    {NAMED(zubiAlphaPremulC_8u_AC4IR)}, {NAMED(zubiAlphaPremulC_8u_AP4R)},
    {NAMED(zubiAlphaPremulC_8u_AP4IR)},
};

const std::vector<Compositor<u16>> compositors16u = {
    {NAMED(zubiAlphaComp_16u_AC1R)},     {NAMED(zubiAlphaComp_16u_AC4R)},
    {NAMED(zubiAlphaComp_16u_AC4IR)},    {NAMED(zubiAlphaComp_16u_AP4R)},
    {NAMED(zubiAlphaComp_16u_AP4IR)},    {NAMED(zubiAlphaCompC_16u_C1R)},
    {NAMED(zubiAlphaCompC_16u_C1IR)},    {NAMED(zubiAlphaCompC_16u_C3R)},
    {NAMED(zubiAlphaCompC_16u_C3IR)},    {NAMED(zubiAlphaCompC_16u_C4R)},
    {NAMED(zubiAlphaCompC_16u_C4IR)},    {NAMED(zubiAlphaCompC_16u_AC4R)},
    {NAMED(zubiAlphaCompC_16u_AC4IR)},   {NAMED(zubiAlphaCompC_16u_AP4R)},
    {NAMED(zubiAlphaCompC_16u_AP4IR)},   {NAMED(zubiAlphaPremul_16u_AC4R)},
    {NAMED(zubiAlphaPremul_16u_AC4IR)},  {NAMED(zubiAlphaPremul_16u_AP4R)},
    {NAMED(zubiAlphaPremul_16u_AP4IR)},  {NAMED(zubiAlphaPremulC_16u_C1R)},
    {NAMED(zubiAlphaPremulC_16u_C1IR)},  {NAMED(zubiAlphaPremulC_16u_C3R)},
    {NAMED(zubiAlphaPremulC_16u_C3IR)},  {NAMED(zubiAlphaPremulC_16u_C4R)},
    {NAMED(zubiAlphaPremulC_16u_C4IR)},  {NAMED(zubiAlphaPremulC_16u_AC4R)},
    {NAMED(zubiAlphaPremulC_16u_AC4IR)}, {NAMED(zubiAlphaPremulC_16u_AP4R)},
    {NAMED(zubiAlphaPremulC_16u_AP4IR)},
};

const std::vector<Compositor<s16>> compositors16s = {
    {NAMED(zubiAlphaComp_16s_AC1R)},  {NAMED(zubiAlphaComp_16s_AC4R)},
    {NAMED(zubiAlphaComp_16s_AC4IR)}, {NAMED(zubiAlphaCompC_16s_C1R)},
    {NAMED(zubiAlphaCompC_16s_C1IR)},
};

const std::vector<Compositor<u32>> compositors32u = {
    {NAMED(zubiAlphaComp_32u_AC1R)},  {NAMED(zubiAlphaComp_32u_AC4R)},
    {NAMED(zubiAlphaComp_32u_AC4IR)}, {NAMED(zubiAlphaCompC_32u_C1R)},
    {NAMED(zubiAlphaCompC_32u_C1IR)},
};

const std::vector<Compositor<s32>> compositors32s = {
    {NAMED(zubiAlphaComp_32s_AC1R)},  {NAMED(zubiAlphaComp_32s_AC4R)},
    {NAMED(zubiAlphaComp_32s_AC4IR)}, {NAMED(zubiAlphaCompC_32s_C1R)},
    {NAMED(zubiAlphaCompC_32s_C1IR)},
};

const std::vector<Compositor<f32>> compositors32f = {
    {NAMED(zubiAlphaComp_32f_AC1R)},  {NAMED(zubiAlphaComp_32f_AC4R)},
    {NAMED(zubiAlphaComp_32f_AC4IR)}, {NAMED(zubiAlphaCompC_32f_C1R)},
    {NAMED(zubiAlphaCompC_32f_C1IR)},
};

/// An interleaved image, or planes as bands of one image.
template <class T>
struct Layer {
  // This and the height are declared before the image because its initialiser reads both.
  bool planar;
  Index height;
  TestImage<T> image;

  Layer(const Compositor<T>& f, const Shape& shape)
      : planar(f.planar),
        height(shape.size.height),
        image(planar ? shape.resized({shape.size.width, 4 * height}) : shape,
              planar ? 1 : f.channels) {}

  T* address(Index x, Index y, int c) const {
    // Planes lie one below the other: with a height of 5, row 1 of channel 2 is row 11 of the
    // image. All planes thus share one step, and a single comparison of the image covers the four
    // of them.
    return planar ? image.address(x, c * height + y) : image.address(x, y, c);
  }
  T operator()(Index x, Index y, int c) const { return loadElement(address(x, y, c)); }

  operator Argument<T>() const {
    Argument<T> argument{.step = image.step()};
    for (int c = 0; c < (planar ? 4 : 1); ++c) argument.planes[c] = address(0, 0, c);
    return argument;
  }
};

template <class T>
T randomAlpha() {
  // For signed types the mask clears the sign bit, so -1 becomes the highest value and the lowest
  // becomes 0; unsigned values pass unchanged. Alphas therefore stay within 0 to 1 once divided by
  // full.
  if constexpr (isFloat<T>)
    return T(randomReal(0, 1));
  else
    return randomValue<T>() & highestOf<T>;
}

/// The operations on real numbers, with alphas from 0 to 1.
long double composite(ZubAlphaType type, long double a, long double alphaA, long double b,
                      long double alphaB) {
  // The plain types are the premultiplied ones with each colour first multiplied by its own alpha,
  // so this recurses once with the shifted type. "Over" with 0.3 at alpha 0.6 on 0.7 at alpha 0.2
  // becomes 0.18 and 0.14, then 0.18 + 0.14 * 0.4 = 0.236.
  if (type < zubAlphaOverPremul) {
    return composite(type + zubAlphaOverPremul, a * alphaA, alphaA, b * alphaB, alphaB);
  }
  switch (type) {
    case zubAlphaOverPremul: return a + b * (1 - alphaA);
    case zubAlphaInPremul: return a * alphaB;
    case zubAlphaOutPremul: return a * (1 - alphaB);
    case zubAlphaAtopPremul: return a * alphaB + b * (1 - alphaA);
    case zubAlphaXorPremul: return a * (1 - alphaB) + b * (1 - alphaA);
    // The two "plus" types end here. Their sum can pass the top of the range, and the caller
    // clamps it.
    default: return a + b;
  }
}

template <class T>
void expectDefinition(const Compositor<T>& f, ZubAlphaType type, const Shape& shape) {
  Layer<T> a(f, shape), b(f, shape), dst(f, shape);
  // AC4 and AP4 names mark the fourth channel as alpha. C4 treats it as one more colour, and AC1
  // has nothing but alpha.
  const bool hasAlpha = f.has("_A") && !f.has("AC1");
  for (Layer<T>* layer : {&a, &b, &dst}) {
    layer->image.generate([&](Index x, Index y, int c) {
      // Planar images have a single channel, so there alpha is recognised by its rows, the last
      // quarter of the stack.
      const bool isAlpha = f.planar ? y >= 3 * layer->height : c == f.channels - 1;
      // Floats are all kept within 0 to 1. Integer elements are redrawn only where the export will
      // read them as alpha; other elements keep what the image already held, negative values
      // included.
      return isFloat<T> || (isAlpha && !f.constant) ? randomAlpha<T>() : layer->image(x, y, c);
    });
  }
  // Taken before the call, because in-place exports overwrite one of their inputs and because some
  // forms must leave the destination's alpha as it was.
  const Layer<T> before = dst;
  // Premultiplying in place reads its one source from the destination, while compositing in place
  // reads the second image from there. A mix-up would go unseen in symmetric types such as "plus"
  // but not in "over".
  const Layer<T>& first = f.inPlace && f.premultiplies ? before : a;
  const Layer<T>& second = f.inPlace ? before : b;
  const T alpha1 = randomAlpha<T>(), alpha2 = randomAlpha<T>();
  ASSERT_EQ(f.call({a, b, dst, alpha1, alpha2, shape.size, type}), zubOk);

  const auto expectedAt = [&](Index x, Index y, int c) -> long double {
    // The comparison walks the stacked image, so the row is split back into a plane and a row
    // within it: with a height of 5, row 11 is row 1 of plane 2.
    if (f.planar) c = int(y / dst.height), y %= dst.height;
    const long double alphaA = f.constant ? alpha1 : first(x, y, f.channels - 1);
    const long double alphaB = f.constant ? alpha2 : second(x, y, f.channels - 1);
    const bool isAlpha = (hasAlpha && c == 3) || f.has("AC1");
    // Alpha is not multiplied by itself: a pixel's own alpha is carried over, and a constant alpha
    // is written into the alpha channel.
    if (f.premultiplies) return isAlpha ? alphaA : first(x, y, c) * alphaA / full<T>;
    // Compositing with constant alphas writes colours only, unlike premultiplying with one.
    if (isAlpha && f.constant) return before(x, y, c);
    // An alpha channel goes in as the "colour" but must not be scaled by itself, so the plain type
    // is replaced by its premultiplied twin. "Over" then gives alphaA + alphaB * (1 - alphaA).
    const ZubAlphaType used =
        isAlpha && type < zubAlphaOverPremul ? type + zubAlphaOverPremul : type;
    return composite(used, first(x, y, c), alphaA / full<T>, second(x, y, c), alphaB / full<T>);
  };
  // No evaluation errs by more than a fiftieth before it rounds; the exact ones do not err.
  const bool exact = isOneOf<T, u8, u16> && (f.premultiplies || type >= zubAlphaPlus);
  // At 0.5 any correct rounding passes, and an exact half may go either way. At 0.52 a value of
  // 136.502 may come out as 136 as well as 137.
  const long double tolerance = isFloat<T> ? 3e-7 : exact ? 0.5 : 0.52;
  EXPECT_TRUE(matchesBy(dst.image, expectedAt, [&](T actual, long double expected) {
    // The definition is unbounded, so it is clamped to the element's range first: in 8u a sum of
    // 300 is expected as 255.
    return std::abs(actual - std::clamp<long double>(expected, lowestOf<T>, highestOf<T>)) <=
           tolerance;
  }));
}

template <class T>
void expectDefinitions(const std::vector<Compositor<T>>& compositors) {
  for (const auto& f : compositors) {
    // Premultiplying takes no type, so one pass is enough for it.
    for (ZubAlphaType type = 0; type <= (f.premultiplies ? 0 : zubAlphaPlusPremul); ++type) {
      SCOPED_TRACE(testing::Message() << f.name << ", type " << type);
      sweep(Steps::any, [&](const Shape& shape) { expectDefinition(f, type, shape); });
    }
  }
}

TEST(Composite, Matches8u) { expectDefinitions(compositors8u); }
TEST(Composite, Matches16u) { expectDefinitions(compositors16u); }
TEST(Composite, Matches16s) { expectDefinitions(compositors16s); }
TEST(Composite, Matches32u) { expectDefinitions(compositors32u); }
TEST(Composite, Matches32s) { expectDefinitions(compositors32s); }
TEST(Composite, Matches32f) { expectDefinitions(compositors32f); }

template <class T>
void expectChecks(const std::vector<Compositor<T>>& compositors) {
  for (const auto& f : compositors) {
    SCOPED_TRACE(f.name);
    // The destination starts as a copy of the source, which lets the last check show that the
    // refused calls wrote nothing.
    const Layer<T> src(f, {{2, 2}}), dst = src;
    Argument<T> broken = dst;
    // For planes the last pointer is the null one, so a check of the first plane alone would not
    // pass.
    broken.planes[f.planar ? 3 : 0] = nullptr;
    // Width 0 and type 99 are wrong too, so this places the null check ahead of both; the calls
    // with valid pointers then place the size ahead of the type.
    EXPECT_EQ(f.call({src, src, broken, 1, 1, {0, 2}, 99}), zubErrNullPtr);
    // Premultiplying in place has no source argument that could be null.
    if (!(f.inPlace && f.premultiplies)) {
      EXPECT_EQ(f.call({broken, src, dst, 1, 1, {0, 2}, 99}), zubErrNullPtr);
    }
    EXPECT_EQ(f.call({src, src, dst, 1, 1, {0, 2}, 99}), zubErrSize);
    EXPECT_EQ(f.call({src, src, dst, 1, 1, {2, -1}, 99}), zubErrSize);
    if (f.premultiplies) continue;
    if (!f.inPlace) {
      // "In" uses no colour of the second image, yet its pointer is still required. Size and type
      // are valid here, so this does not settle their order against this check.
      EXPECT_EQ(f.call({src, broken, dst, 1, 1, {2, 2}, zubAlphaIn}), zubErrNullPtr);
    }
    EXPECT_EQ(f.call({src, src, dst, 1, 1, {2, 2}, 12}), zubErrAlphaType);
    EXPECT_EQ(f.call({src, src, dst, 1, 1, {2, 2}, -1}), zubErrAlphaType);
    EXPECT_TRUE(matches(dst.image, src.image));
  }
}

TEST(Composite, ChecksArgumentsInOrder) {
  expectChecks(compositors8u);
  expectChecks(compositors16u);
  expectChecks(compositors16s);
  expectChecks(compositors32u);
  expectChecks(compositors32s);
  expectChecks(compositors32f);
}

/// A row of equal pixels, and what one channel of the result holds along it.
template <class T>
struct Known {
  std::string_view name;
  ZubAlphaType type;
  T a, alphaA, b, alphaB;
  // The length sets the width of the row, so a case can show at which element the rounding
  // changes.
  std::vector<T> results;
  int channel = 0;
};

template <class T>
void expectKnown(const std::vector<Compositor<T>>& compositors,
                 const std::vector<Known<T>>& cases) {
  for (const Known<T>& known : cases) {
    // Each case must name an export of the given vector, for the result of the search is used
    // directly.
    const auto& f = *std::ranges::find(compositors, known.name, &Compositor<T>::name);
    const Shape shape{{Index(known.results.size()), 1}};
    const Layer<T> a(f, shape), b(f, shape), dst(f, shape);
    for (Index x = 0; x < shape.size.width; ++x) {
      for (int c = 0; c < f.channels; ++c) {
        // With constant alphas every channel gets the colour. In an AC1 image the one channel is
        // alpha, so the colours of such a case are ignored.
        const bool isAlpha = !f.constant && c == f.channels - 1;
        *a.address(x, 0, c) = isAlpha ? known.alphaA : known.a;
        *b.address(x, 0, c) = isAlpha ? known.alphaB : known.b;
      }
    }
    // The destination is not filled with the second image, so an in-place export would blend
    // against other pixels; the cases name none.
    ASSERT_EQ(f.call({a, b, dst, known.alphaA, known.alphaB, shape.size, known.type}), zubOk);
    std::vector<T> results;
    for (Index x = 0; x < shape.size.width; ++x) results.push_back(dst(x, 0, known.channel));
    EXPECT_EQ(results, known.results) << known.name << ", type " << known.type;
  }
}

// In the first case 152 * 229 / 255 = 136.502: the first four elements give 137 and the fifth
// gives 136. Likewise the alpha 224 * 37 / 255 = 32.502 is 32 in AC4 but 33 in planes. A change of
// block size or of the order of operations shows up here though expectDefinition would still pass.
TEST(Composite, NearHalvesDependOnLayoutAndPlaceIn8u) {
  expectKnown<u8>(
      compositors8u,
      {
          {"zubiAlphaComp_8u_AP4R", zubAlphaOver, 0, 0, 152, 229, {137, 137, 137, 137, 136}},
          {"zubiAlphaComp_8u_AP4R", zubAlphaIn, 41, 61, 0, 13, {0, 0, 0, 0, 1, 1, 1}},
          {"zubiAlphaComp_8u_AP4R", zubAlphaOut, 254, 127, 0, 0, {127, 127, 127, 127, 126}},
          {"zubiAlphaComp_8u_AP4R", zubAlphaXor, 206, 1, 180, 91, {64, 64, 64, 64, 65}},
          {"zubiAlphaComp_8u_AC4R", zubAlphaXor, 206, 1, 180, 91, {64, 64, 64, 64, 64}},
          {"zubiAlphaComp_8u_AC4R", zubAlphaIn, 0, 224, 0, 37, {32}, 3},
          {"zubiAlphaComp_8u_AP4R", zubAlphaIn, 0, 224, 0, 37, {33}, 3},
          {"zubiAlphaCompC_8u_C1R", zubAlphaOver, 89, 236, 242, 16, {84, 84, 84, 84, 83}},
          {"zubiAlphaCompC_8u_C1R", zubAlphaOver, 128, 1, 255, 255, {255, 255, 255, 255, 254}},
          {"zubiAlphaCompC_8u_C3R", zubAlphaAtop, 2, 1, 129, 128, {64, 65}, 1},
          {"zubiAlphaCompC_8u_AC4R", zubAlphaAtop, 2, 1, 129, 128, {64}},
      });
}

TEST(Composite, PremultipliesEveryByteByEveryConstantAlpha) {
  const Shape shape{{256, 1}};
  TestImage<u8> src(shape), dst(shape);
  src.generate([](Index x, Index, int) { return x; });
  for (int alpha = 0; alpha < 256; ++alpha) {
    ASSERT_EQ(zubiAlphaPremulC_8u_C1R(src.data(), src.step(), u8(alpha), dst.data(), dst.step(),
                                      shape.size),
              zubOk);
    // This is x * alpha / 255 rounded to nearest in integers: 200 and 128 give (51200 + 255) / 510
    // = 100. No product falls on an exact half, since 2 * x * alpha is even and an odd multiple of
    // 255 is odd.
    ASSERT_TRUE(matches(dst, [&](Index x, Index, int) { return (2 * x * alpha + 255) / 510; }))
        << "alpha " << alpha;
  }
}

TEST(CompositeDeathTest, DoesNotSkipARowWhoseElementsOverflowAnInt) {
  // Running into the guard page shows that the row was begun, without the memory for all of it.
  const GuardedBuffer start(4096);
  // Four channels make 2^31 elements, one more than an int holds. A count that wrapped to a
  // negative number would end the loop at once, and the process would survive.
  constexpr ZubRoiSize wide = {1 << 29, 1};
  EXPECT_DEATH(zubiAlphaPremulC_8u_C4IR(77, start.data(), 0, wide), "");
  EXPECT_DEATH(
      zubiAlphaCompC_8u_C4IR(start.data(), 0, 77, start.data(), 0, 255, wide, zubAlphaOver), "");
}

TEST(Composite, NearHalvesDependOnLayoutAndPlaceIn16u) {
  // The true value of the "over" cases is about 33105.497, so both neighbours are within tolerance
  // and the position in the row decides.
  constexpr u16 up = 33106, down = 33105;
  // The alpha cases of "xor" are as close: 256 - 2 * 128 * 128 / 65535 is just under 255.5, which
  // interleaved pixels turn into 256 and a lone alpha image into 255.
  expectKnown<u16>(
      compositors16u,
      {
          {"zubiAlphaComp_16u_AP4R",
           zubAlphaOver,
           32935,
           54783,
           60360,
           36887,
           {up, up, up, up, down}},
          {"zubiAlphaComp_16u_AC4R",
           zubAlphaOver,
           32935,
           54783,
           60360,
           36887,
           {up, up, down, down, up, up, up}},
          {"zubiAlphaComp_16u_AC4R", zubAlphaOut, 43177, 57520, 22613, 37616, {16145}},
          {"zubiAlphaComp_16u_AP4R",
           zubAlphaOut,
           43177,
           57520,
           22613,
           37616,
           {16144, 16144, 16144, 16144}},
          {"zubiAlphaComp_16u_AC4R", zubAlphaXor, 0, 128, 0, 128, {256, 256, 256, 256}, 3},
          {"zubiAlphaComp_16u_AC1R", zubAlphaXor, 0, 128, 0, 128, {255}},
          {"zubiAlphaCompC_16u_C1R",
           zubAlphaIn,
           59000,
           26000,
           0,
           26000,
           {9286, 9286, 9286, 9286, 9287}},
          {"zubiAlphaCompC_16u_C4R", zubAlphaOut, 60000, 15000, 0, 30000, {7446}},
          {"zubiAlphaCompC_16u_AC4R", zubAlphaOut, 60000, 15000, 0, 30000, {7447}},
      });
}

TEST(Composite, PlanarAtopAlternatesItsEvaluationsIn16u) {
  constexpr u16 inFloats = 37434, inIntegers = 37435;
  std::vector<u16> results(45, inFloats);
  // Elements 8 to 15 and 24 to 31 take the second value, and so does the last, element 44. The
  // exact result is about 37434.50, so the two evaluations land on different sides.
  for (int first : {8, 24}) std::fill_n(results.begin() + first, 8, inIntegers);
  results.back() = inIntegers;
  expectKnown<u16>(compositors16u,
                   {{"zubiAlphaComp_16u_AP4R", zubAlphaAtop, 57803, 61022, 10686, 44966, results}});
}

TEST(Composite, LastBitsOfTheSignedAndWideTypes) {
  // The first two cases compute the same alpha, about 26253.5007, yet the plain and premultiplied
  // types round it apart. The last two use negative constant alphas, which randomAlpha does not
  // produce, so expectDefinition does not reach them.
  expectKnown<s16>(
      compositors16s,
      {
          {"zubiAlphaComp_16s_AC4R", zubAlphaOver, 0, 1813, 0, 25872, {26253}, 3},
          {"zubiAlphaComp_16s_AC4R", zubAlphaOverPremul, 0, 1813, 0, 25872, {26254}, 3},
          {"zubiAlphaComp_16s_AC4R", zubAlphaIn, 0, 16983, 0, 19376, {10042}, 3},
          {"zubiAlphaComp_16s_AC4R", zubAlphaOut, 0, 8547, 0, 784, {8342}, 3},
          {"zubiAlphaComp_16s_AC1R", zubAlphaXor, 0, 7, 0, 17556, {17556}},
          {"zubiAlphaCompC_16s_C1R", zubAlphaOver, 3490, 18587, 18547, 21571, {7264}},
          {"zubiAlphaCompC_16s_C1R", zubAlphaIn, -26950, 14094, 0, 28390, {-10044}},
          {"zubiAlphaCompC_16s_C1R", zubAlphaXor, -23556, 31289, 24754, 5110, {-18812}},
          {"zubiAlphaCompC_16s_C1R", zubAlphaOver, 32767, -32768, 32767, -32768, {32767}},
          {"zubiAlphaCompC_16s_C1R", zubAlphaOverPremul, 0, -32768, -32768, 0, {32767}},
      });
  // Two alphas of 2^30 under "xor" come to a hair less than 2^30 - 0.5 and so round down. In the
  // third case -3 * 2^30 / (2^31 - 1) lies just beyond -1.5 and gives -2.
  expectKnown<s32>(
      compositors32s,
      {
          {"zubiAlphaComp_32s_AC1R", zubAlphaXor, 0, 1 << 30, 0, 1 << 30, {(1 << 30) - 1}},
          {"zubiAlphaComp_32s_AC1R", zubAlphaPlus, 0, INT32_MIN, 0, -1, {INT32_MIN}},
          {"zubiAlphaCompC_32s_C1R", zubAlphaInPremul, -3, 0, 0, 1 << 30, {-2}},
          {"zubiAlphaCompC_32s_C1R",
           zubAlphaOver,
           INT32_MAX,
           INT32_MIN,
           INT32_MAX,
           INT32_MIN,
           {INT32_MIN}},
      });
  // INT32_MAX / (2^32 - 1) is slightly below a half and still gives 1, while one less gives 0;
  // exact rounding would give 0 for both.
  expectKnown<u32>(
      compositors32u,
      {
          {"zubiAlphaComp_32u_AC1R", zubAlphaXor, 0, 1u << 31, 0, 1u << 31, {1u << 31}},
          {"zubiAlphaComp_32u_AC4R", zubAlphaInPremul, INT32_MAX, 0, 0, 1, {1}},
          {"zubiAlphaComp_32u_AC4R", zubAlphaInPremul, INT32_MAX - 1, 0, 0, 1, {0}},
      });
}

// The first two cases have the same alphas and differ by one unit in the last place, so the
// alpha-only and interleaved forms must keep their separate evaluations.
TEST(Composite, DoubleStepsShowInTheLastBitOf32f) {
  expectKnown<f32>(
      compositors32f,
      {
          {"zubiAlphaComp_32f_AC1R", zubAlphaOver, 0, 0.50626904f, 0, 0.92382979f, {0.96239239f}},
          {"zubiAlphaComp_32f_AC4R",
           zubAlphaOver,
           0,
           0.50626904f,
           0,
           0.92382979f,
           {0.96239245f},
           3},
          {"zubiAlphaComp_32f_AC4R", zubAlphaOver, 0, 0.39605823f, 1, 0.15497227f, {0.093594223f}},
      });
  // Indexed by type, one entry for each. Bit patterns leave no doubt about the last bit, which
  // expectKnown compares exactly.
  const u32 bits[] = {0x3E71A9FC, 0x3D1374BD, 0x3E1374BD, 0x3DBC6A7F, 0x3E4CCCCD, 0x3EA3D70A,
                      0x3F147AE1, 0x3D75C290, 0x3E75C290, 0x3EAE147A, 0x3F051EB8, 0x3F800000};
  for (ZubAlphaType type = 0; type <= zubAlphaPlusPremul; ++type) {
    expectKnown<f32>(compositors32f, {{"zubiAlphaCompC_32f_C1R",
                                       type,
                                       0.3f,
                                       0.6f,
                                       0.7f,
                                       0.2f,
                                       {std::bit_cast<f32>(bits[type])}}});
  }
}

}  // namespace
}  // namespace zub::test
