/*
 * Tests the exported image transforms, FFT and DFT, complex and real, both between two images and
 * in place. Kind picks the matching size query and Init, Blocks runs them and keeps the
 * specification and work buffer, and Transform hides the differing pixel and specification types
 * behind two common calls. Most tests walk the one table of transforms. Results are compared with
 * the direct sums or with a second run whose memory layout differs, and the last tests fix which
 * status wins when several arguments are bad.
 */
#include "definition.hpp"
#include "support/test_image.hpp"
#include "zubip/fourier.h"

namespace zub::test {
namespace {

using Bytes = std::array<int, 3>;

/// One of the four kinds of specification. The extent of an FFT is its two orders.
struct Kind {
  bool isFft, isComplex;

  // The sizes go straight into the caller's array, so after a failure it shows which of them the
  // export had already written.
  ZubResult getSize(Roi extent, ZubFftFlag flag, Bytes& bytes) const {
    auto& [spec, init, work] = bytes;
    if (!isFft) {
      return (isComplex ? zubiDFTGetSize_C_32fc : zubiDFTGetSize_R_32f)(extent, flag, 0, &spec,
                                                                        &init, &work);
    }
    return (isComplex ? zubiFFTGetSize_C_32fc : zubiFFTGetSize_R_32f)(extent.width, extent.height,
                                                                      flag, 0, &spec, &init, &work);
  }

  // The specification comes as void* and is cast to the type that belongs to this kind, so one
  // block can serve all four.
  ZubResult init(Roi extent, ZubFftFlag flag, void* spec, u8* buffer) const {
    const int x = extent.width, y = extent.height;
    if (isFft && isComplex)
      return zubiFFTInit_C_32fc(x, y, flag, 0, static_cast<ZubFFT2DSpec_C_32fc*>(spec), buffer);
    if (isFft)
      return zubiFFTInit_R_32f(x, y, flag, 0, static_cast<ZubFFT2DSpec_R_32f*>(spec), buffer);
    if (isComplex)
      return zubiDFTInit_C_32fc(extent, flag, 0, static_cast<ZubDFT2DSpec_C_32fc*>(spec), buffer);
    return zubiDFTInit_R_32f(extent, flag, 0, static_cast<ZubDFT2DSpec_R_32f*>(spec), buffer);
  }
};

constexpr Kind complexFft = {true, true}, realFft = {true, false};
constexpr Kind complexDft = {false, true}, realDft = {false, false};

struct Blocks {
  // The order of these members matters: the query in the initialiser of status fills bytes, and
  // the buffers declared after it are sized from them.
  Bytes bytes;
  ZubResult status;
  GuardedBuffer spec, work;

  Blocks(Kind kind, Roi extent, ZubFftFlag flag)
      : status(kind.getSize(extent, flag, bytes)),
        spec(bytes[0], Edge::front, 1),
        work(bytes[2], Edge::front, 1) {
    // Needed during Init only, so it is released with the constructor. Where its size is zero,
    // Init gets a null pointer and must accept it.
    const GuardedBuffer init(bytes[1], Edge::front, 1);
    EXPECT_EQ(status, zubOk);
    EXPECT_EQ(kind.init(extent, flag, spec.data(), bytes[1] ? init.data() : nullptr), zubOk);
  }
};

/// An export and its twin that works in place. A complex image is one of two channels.
struct Transform {
  std::string_view name;
  Kind kind;
  bool inverse;
  Channels channels;
  std::function<ZubResult(Image<f32> src, Image<f32> dst, const void* spec, u8* work)> call;
  std::function<ZubResult(Image<f32> image, const void* spec, u8* work)> callInPlace;

  // T and Spec are deduced from both function pointers, so an export cannot be paired with a twin
  // of another type. The rest is read from the name: in zubiDFTInv_PackToR_32f_C3R characters 7 to
  // 9 are "Inv" and the ending gives the channels. Complex exports are called C1 but are seen as
  // two channels of floats, so they do not use the ending.
  template <class T, class Spec>
  Transform(std::string_view name, ZubResult (*f)(const T*, int, T*, int, const Spec*, u8*),
            ZubResult (*inPlace)(T*, int, const Spec*, u8*))
      : name(name),
        kind{name.starts_with("zubiFFT"), isOneOf<T, f32c>},
        inverse(name.substr(7, 3) == "Inv"),
        channels(kind.isComplex ? Channels{2, 2} : channelsOf(name)) {
    // The images arrive as floats and are viewed as T again only here. The steps pass through
    // unchanged because they count bytes, not pixels.
    call = [f](Image<f32> src, Image<f32> dst, const void* spec, u8* work) {
      return f(src.as<T>().data, src.step, dst.as<T>().data, dst.step,
               static_cast<const Spec*>(spec), work);
    };
    callInPlace = [inPlace](Image<f32> image, const void* spec, u8* work) {
      return inPlace(image.as<T>().data, image.step, static_cast<const Spec*>(spec), work);
    };
  }
};

// A new entry needs a name of the same form, since kind, direction and channels are taken from it,
// and its in-place twin second.
const std::vector<Transform> transforms = {
    {NAMED(zubiFFTFwd_CToC_32fc_C1R), zubiFFTFwd_CToC_32fc_C1IR},
    {NAMED(zubiFFTInv_CToC_32fc_C1R), zubiFFTInv_CToC_32fc_C1IR},
    {NAMED(zubiFFTFwd_RToPack_32f_C1R), zubiFFTFwd_RToPack_32f_C1IR},
    {NAMED(zubiFFTFwd_RToPack_32f_C3R), zubiFFTFwd_RToPack_32f_C3IR},
    {NAMED(zubiFFTFwd_RToPack_32f_C4R), zubiFFTFwd_RToPack_32f_C4IR},
    {NAMED(zubiFFTFwd_RToPack_32f_AC4R), zubiFFTFwd_RToPack_32f_AC4IR},
    {NAMED(zubiFFTInv_PackToR_32f_C1R), zubiFFTInv_PackToR_32f_C1IR},
    {NAMED(zubiFFTInv_PackToR_32f_C3R), zubiFFTInv_PackToR_32f_C3IR},
    {NAMED(zubiFFTInv_PackToR_32f_C4R), zubiFFTInv_PackToR_32f_C4IR},
    {NAMED(zubiFFTInv_PackToR_32f_AC4R), zubiFFTInv_PackToR_32f_AC4IR},
    {NAMED(zubiDFTFwd_CToC_32fc_C1R), zubiDFTFwd_CToC_32fc_C1IR},
    {NAMED(zubiDFTInv_CToC_32fc_C1R), zubiDFTInv_CToC_32fc_C1IR},
    {NAMED(zubiDFTFwd_RToPack_32f_C1R), zubiDFTFwd_RToPack_32f_C1IR},
    {NAMED(zubiDFTFwd_RToPack_32f_C3R), zubiDFTFwd_RToPack_32f_C3IR},
    {NAMED(zubiDFTFwd_RToPack_32f_C4R), zubiDFTFwd_RToPack_32f_C4IR},
    {NAMED(zubiDFTFwd_RToPack_32f_AC4R), zubiDFTFwd_RToPack_32f_AC4IR},
    {NAMED(zubiDFTInv_PackToR_32f_C1R), zubiDFTInv_PackToR_32f_C1IR},
    {NAMED(zubiDFTInv_PackToR_32f_C3R), zubiDFTInv_PackToR_32f_C3IR},
    {NAMED(zubiDFTInv_PackToR_32f_C4R), zubiDFTInv_PackToR_32f_C4IR},
    {NAMED(zubiDFTInv_PackToR_32f_AC4R), zubiDFTInv_PackToR_32f_AC4IR},
};

/// The exact transform of each channel: of the complex image, or from the real one to the packed.
std::function<f64(Index, Index, int)> definitionOf(const Transform& transform,
                                                   const TestImage<f32>& image, f64 scale) {
  const Size size = image.size();
  const bool isComplex = transform.kind.isComplex;
  std::vector<std::vector<Complex>> spectra;
  for (int c = 0; c < (isComplex ? 1 : image.channels()); ++c) {
    std::vector<Complex> values;
    for (Index y = 0; y < size.height; ++y) {
      for (Index x = 0; x < size.width; ++x) {
        // Scaling the input instead of the result is the same for a linear transform and is done
        // once per pixel.
        values.emplace_back(image(x, y, c) * scale, isComplex ? image(x, y, 1) * scale : 0);
      }
    }
    // For real images the sums are always the forward ones, even for an inverse export. Its test
    // uses them to make a packed input.
    spectra.push_back(fourierSums(values, size, isComplex && transform.inverse));
  }
  // Captured by value, so that the function can outlive the spectra and the image it was made
  // from.
  return [=](Index x, Index y, int c) {
    if (!isComplex) return packedAt(spectra[c], size, x, y);
    const Complex value = spectra[0][y * size.width + x];
    return c == 0 ? value.real() : value.imag();
  };
}

void expectDefinition(const Transform& transform, const Shape& shape) {
  const Size size = shape.size;
  const Index area = size.width * size.height;
  // The exponents of the two sides, which is what the FFT calls take: 4 x 128 becomes {2, 7}.
  const Size orders = {std::countr_zero(u64(size.width)), std::countr_zero(u64(size.height))};
  const ZubFftFlag flag = 1 << randomInt(0, 3);
  const Blocks blocks(transform.kind, transform.kind.isFft ? orders : size, flag);
  const f64 scale = scaleOf(flag, transform.inverse, area);

  TestImage<f32> src(shape, transform.channels.count), dst(shape, transform.channels.count);
  // Both copies must be taken here: src may be replaced below by a spectrum, and dst is about to
  // be written.
  const TestImage<f32> image = src, before = dst;
  auto expected = definitionOf(transform, image, scale);
  // A packed inverse needs the spectrum of a real image as input, so src becomes the forward
  // transform of image, divided by sqrt(area). The unscaled inverse multiplies by area in total,
  // which leaves image times sqrt(area), then times the scale of the flag. With division by the
  // square root that is image itself.
  if (transform.inverse && !transform.kind.isComplex) {
    src.generate(definitionOf(transform, image, 1 / std::sqrt(area)));
    expected = [&](Index x, Index y, int c) { return image(x, y, c) * scale * std::sqrt(area); };
  }
  // Channels past the colours are not transformed, so they are expected to keep whatever the
  // destination held.
  const auto isAlpha = [&](int c) { return c >= transform.channels.colours; };

  ASSERT_EQ(transform.call(src.view(), dst.view(), blocks.spec.data(), blocks.work.data()), zubOk);
  // Sums over the area grow about with its square root, and the tolerance follows, together with
  // the scale.
  ASSERT_TRUE(matchesWithin(2e-3 * std::sqrt(area) * scale, dst, [&](Index x, Index y, int c) {
    return isAlpha(c) ? before(x, y, c) : expected(x, y, c);
  }));

  // Copied from src and not from image, since src is what the first call read. In place the alpha
  // to be kept is that of src, while the other channels must match dst exactly.
  TestImage<f32> both = src;
  ASSERT_EQ(transform.callInPlace(both.view(), blocks.spec.data(), blocks.work.data()), zubOk);
  ASSERT_TRUE(
      matches(both, [&](Index x, Index y, int c) { return (isAlpha(c) ? src : dst)(x, y, c); }));
}

TEST(FourierImage, MatchesTheDefinition) {
  const std::vector<Size> powers = {{1, 1}, {1, 8}, {8, 1}, {2, 2}, {4, 128}, {32, 16}, {64, 2}};
  const std::vector<Size> others = {{1, 1},  {1, 5},   {6, 1},  {3, 3},
                                    {19, 6}, {30, 17}, {5, 53}, {4, 90}};
  for (const Transform& transform : transforms) {
    SCOPED_TRACE(transform.name);
    sweep(Steps::positive, transform.kind.isFft ? powers : others,
          [&](const Shape& shape) { expectDefinition(transform, shape); });
  }
}

TEST(FourierImage, ColumnsOfEveryRadix) {
  const Transform transform = {NAMED(zubiDFTFwd_CToC_32fc_C1R), zubiDFTFwd_CToC_32fc_C1IR};
  // With two pixels in a row the columns do nearly all the work, so each height exercises its own
  // radices there.
  for (Index height = 1; height <= 68; ++height) expectDefinition(transform, {{2, height}});
  for (Index height : {143, 169, 192, 289}) expectDefinition(transform, {{2, height}});
}

TEST(FourierImage, RowsOnCacheLinesGiveTheSameValues) {
  // Rows that start on cache lines take another way through the columns.
  const auto run = [](const Transform& t, Roi size, Index offset, bool inPlace) {
    // For width 256 the step is 1088 = 17 * 64 bytes, so every row starts on a cache line if the
    // first one does.
    const Index width = size.width, height = size.height, step = 4 * width + 64;
    const Blocks blocks(
        t.kind,
        t.kind.isFft ? Roi{std::countr_zero(u64(width)), std::countr_zero(u64(height))} : size,
        zubFftDivInverseByN);
    // The 64 spare bytes make room for moving the first row up to a cache line.
    const GuardedBuffer src(step * height + 64), dst(step * height + 64);
    const auto at = [&](const GuardedBuffer& buffer) {
      // The negated address modulo 64 is the distance to the next cache line: address 100 gives 28
      // and leads to 128. The offset then moves all rows by whole floats.
      u8* const line = buffer.data() + (-reinterpret_cast<std::uintptr_t>(buffer.data()) & 63);
      return Image<f32>{reinterpret_cast<f32*>(line) + offset, step};
    };
    for (Index y = 0; y < height; ++y) {
      for (Index x = 0; x < width; ++x) at(src).row(y)[x] = f32(std::sin(0.37 * x + 1.3 * y));
    }
    const Image<f32> out = inPlace ? at(src) : at(dst);
    EXPECT_EQ(t.call(at(src), out, blocks.spec.data(), blocks.work.data()), zubOk);
    std::vector<f32> values;
    // Only the pixels are collected, not the padding, so runs with different layouts can be
    // compared directly.
    for (Index y = 0; y < height; ++y) values.insert(values.end(), out.row(y), out.row(y) + width);
    return values;
  };
  for (const Transform& t : transforms) {
    if (t.kind.isComplex || t.channels.count != 1) continue;
    SCOPED_TRACE(t.name);
    // Smaller images do not turn their rows.
    for (const Roi size : t.kind.isFft ? std::vector<Roi>{{256, 256}, {2048, 32}}
                                       : std::vector<Roi>{{290, 227}, {1029, 64}}) {
      for (const bool inPlace : {false, true}) {
        // Offset 0 puts the first row on a cache line and offset 1 puts it four bytes after one.
        // The input is the same formula in both runs.
        const auto aligned = run(t, size, 0, inPlace);
        EXPECT_EQ(aligned, run(t, size, 1, inPlace)) << size.width << "x" << size.height;
      }
    }
  }
}

TEST(FourierImage, RowsInOneCacheSetGiveTheSameValues) {
  // Rows a multiple of 4096 bytes apart take another way through the columns, for every layout,
  // with groups of whole strips followed by single ones.
  const auto run = [](const Transform& t, Roi size, Index step, bool inPlace) {
    const Index floats = size.width * t.channels.count, height = size.height;
    const Blocks blocks(
        t.kind,
        t.kind.isFft ? Roi{std::countr_zero(u64(size.width)), std::countr_zero(u64(height))} : size,
        zubFftDivBySqrtN);
    const GuardedBuffer src(step * height + 64), dst(step * height + 64);
    const auto at = [&](const GuardedBuffer& buffer) {
      u8* const page = buffer.data() + (-reinterpret_cast<std::uintptr_t>(buffer.data()) & 63);
      return Image<f32>{reinterpret_cast<f32*>(page), step};
    };
    for (Index y = 0; y < height; ++y) {
      for (Index x = 0; x < floats; ++x) {
        at(src).row(y)[x] = f32(std::sin(0.37 * x + 1.3 * y));
        // A known filling is needed because alpha is left alone: without it the two runs would
        // differ in bytes that no transform wrote.
        at(dst).row(y)[x] = -1;
      }
    }
    const Image<f32> out = inPlace ? at(src) : at(dst);
    EXPECT_EQ(t.call(at(src), out, blocks.spec.data(), blocks.work.data()), zubOk);
    std::vector<f32> values;
    for (Index y = 0; y < height; ++y) values.insert(values.end(), out.row(y), out.row(y) + floats);
    return values;
  };
  for (const Transform& t : transforms) {
    SCOPED_TRACE(t.name);
    // As everywhere, the true size in pixels. The run turns it into orders for the FFT.
    const Roi size = t.kind.isFft ? Roi{32, 16} : t.kind.isComplex ? Roi{13, 20} : Roi{30, 9};
    for (const bool inPlace : {false, true}) {
      // With a step of 8192 all rows have the same offset within 4096 bytes. The extra 64 moves
      // each row on by one cache line but keeps its alignment, so only the cache sets change.
      EXPECT_EQ(run(t, size, 8192, inPlace), run(t, size, 4096 + 64, inPlace));
    }
  }
}

TEST(FourierImage, TransformsCheckInOrder) {
  for (const Transform& t : transforms) {
    SCOPED_TRACE(t.name);
    // The extent {1, 1} means a 2 x 2 image for the FFT and a single pixel for the DFT. The other
    // specification differs in just that kind and shares the pixel type.
    const Blocks own(t.kind, {1, 1}, 8), other({!t.kind.isFft, t.kind.isComplex}, {1, 1}, 8);
    f32 pixels[16];
    // Two rows of 32 bytes fill the array and are enough for two pixels of four channels each.
    const Image<f32> good = {pixels, 32}, null = {nullptr, 0}, noStep = {pixels, 0};
    EXPECT_EQ(t.call(good, good, nullptr, own.work.data()), zubErrNullPtr);
    // Most of these calls have several bad arguments, and the status shows which check comes
    // first: the specification, then the image pointers, then the steps, and the work buffer last.
    EXPECT_EQ(t.call(null, null, other.spec.data(), nullptr), zubErrSpecMismatch);
    EXPECT_EQ(t.call(noStep, null, own.spec.data(), nullptr), zubErrNullPtr);
    EXPECT_EQ(t.call(good, noStep, own.spec.data(), nullptr), zubErrStep);
    EXPECT_EQ(t.call(good, good, own.spec.data(), nullptr), zubErrNullPtr);

    // This has to be the last step, because a failed Init spoils a specification that was good
    // before, and the transform then refuses it.
    ASSERT_EQ(t.kind.init({1, 1}, 3, own.spec.data(), nullptr), zubErrFftFlag);
    EXPECT_EQ(t.call(good, good, own.spec.data(), own.work.data()), zubErrSpecMismatch);
  }
}

TEST(FourierImage, QueriesAndInitsAgreeOnStatuses) {
  constexpr Bytes untouched = {-1, -1, -1};
  const struct {
    Kind kind;
    Roi extent;
    ZubFftFlag flag;
    ZubResult status;
    // What the query leaves in the array. After some failures the first sizes have already been
    // written and only the work size is still -1.
    Bytes bytes;
  } cases[] = {
      {complexFft, {0, 0}, 1, zubOk, {448, 0, 128}},
      {complexFft, {3, 3}, 2, zubOk, {448, 0, 576}},
      {realFft, {3, 3}, 4, zubOk, {704, 0, 576}},
      {complexDft, {1, 1}, 8, zubOk, {960, 0, 128}},
      {realDft, {34, 17}, 8, zubOk, {3840, 960, 1408}},
      {complexFft, {31, 0}, 3, zubErrFftOrder, untouched},
      {complexFft, {29, 0}, 3, zubErrFftFlag, untouched},
      {complexFft, {29, 0}, 1, zubErrFftOrder, untouched},
      {realFft, {0, 29}, 1, zubErrFftOrder, untouched},
      {realFft, {29, 0}, 1, zubErrTooBig, untouched},
      {complexFft, {0, 25}, 1, zubErrTooBig, untouched},
      {realDft, {1, 3 << 24}, 1, zubErrTooBig, untouched},
      {realDft, {0, 1}, 3, zubErrSize, untouched},
      {complexDft, {1, 1}, 3, zubErrFftFlag, {64, 0, -1}},
      {complexDft, {17, 0x8000001}, 1, zubErrSize, {1216, 256, -1}},
  };
  // Large enough for every case that succeeds; the greatest needs 3840 and 960 bytes.
  const GuardedBuffer spec(4096), init(1024);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Bytes bytes = untouched;
    EXPECT_EQ(c.kind.getSize(c.extent, c.flag, bytes), c.status);
    EXPECT_EQ(bytes, c.bytes);
    // Init must repeat the checks of the query and reach the same status on its own.
    EXPECT_EQ(c.kind.init(c.extent, c.flag, spec.data(), init.data()), c.status);
  }
  int size;
  // In the query a null pointer wins over a bad order, but in the FFT Init below the bad order
  // wins over the null specification.
  EXPECT_EQ(zubiFFTGetSize_C_32fc(31, 0, 1, 0, &size, nullptr, &size), zubErrNullPtr);
  EXPECT_EQ(complexFft.init({31, 0}, 1, nullptr, nullptr), zubErrFftOrder);
  // The DFT Init does it the other way round and reports the null specification before the empty
  // size.
  EXPECT_EQ(complexDft.init({0, 0}, 1, nullptr, nullptr), zubErrNullPtr);
  // These extents need an initialisation buffer, so leaving it out is an error, unlike for the
  // small ones.
  EXPECT_EQ(realFft.init({0, 11}, 1, spec.data(), nullptr), zubErrNullPtr);
  EXPECT_EQ(realDft.init({1, 17}, 1, spec.data(), nullptr), zubErrNullPtr);
}

}  // namespace
}  // namespace zub::test
