/*
 * Checks one level of a two-dimensional wavelet transform, forward into four half-size bands and
 * inverse back to one image, against direct double-precision sums over the filter taps. Each run
 * asks for the two block sizes, initialises a specification from a low-pass and a high-pass
 * filter, and passes that specification with a work buffer to the transform, in that order.
 * Sources carry just the border that the filters reach, surrounded by NaN, so a read too far shows
 * up in the result. Other tests cover an exact round trip, the queried sizes, and the refusal of
 * bad arguments and of specifications made for another transform.
 */
#include "zubip/wavelet.h"

#include <climits>
#include <cstring>

#include "support/test_image.hpp"

namespace zub::test {
namespace {

// The anchor is the index of the tap that falls on the output position; valid values run from 0 to
// length - 1.
struct Filter {
  std::vector<f32> taps;
  int anchor;
  int length() const { return int(taps.size()); }
};

Filter randomFilter(int length, int anchor) {
  Filter f{{}, anchor};
  for (int k = 0; k < length; ++k) f.taps.push_back(f32(randomReal(-1, 1)));
  return f;
}

/// An image whose pixel (x, y) is data at (x - left, y - top): the reach of a transform, with a
/// ring of NaNs around it that no sum may touch.
struct Bordered {
  // The same left and right borders serve for top and bottom. The extra 2 in each dimension is the
  // NaN ring, one pixel on each side, which is why data pixel (0, 0) sits at (left + 1, top + 1).
  Bordered(Placement placement, Index width, Index height, Index left, Index right, int channels)
      : left(left),
        top(left),
        image(Shape{{width + left + right + 2, height + left + right + 2}, placement}, channels) {
    image.generate([&](Index x, Index y, int) {
      const bool ring = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
      return ring ? NAN : f32(randomReal(-100, 100));
    });
  }
  f32* origin() const { return image.address(left + 1, top + 1); }
  f64 at(Index x, Index y, int c) const { return image(x + left + 1, y + top + 1, c); }
  Index left, top;
  TestImage<f32> image;
};

struct Layout {
  int channels;
  decltype(zubiWTFwdInit_32f_C1R)*forwardInit, *inverseInit;
  decltype(zubiWTFwd_32f_C1R)* forward;
  decltype(zubiWTInv_32f_C1R)* inverse;
};

// The one-channel and three-channel functions have the same signatures, so one set of pointer
// types covers both rows.
const Layout layouts[] = {
    {1, zubiWTFwdInit_32f_C1R, zubiWTInvInit_32f_C1R, zubiWTFwd_32f_C1R, zubiWTInv_32f_C1R},
    {3, zubiWTFwdInit_32f_C3R, zubiWTInvInit_32f_C3R, zubiWTFwd_32f_C3R, zubiWTInv_32f_C3R},
};

struct Pair {
  Filter low, high;
};

std::vector<Pair> filterPairs() {
  std::vector<Pair> pairs;
  // Each row gives low length, low anchor, high length and high anchor. They include anchors at
  // both ends of a filter, and pairs whose two filters differ in length or reach, so that neither
  // filter alone fixes the border.
  for (const auto& [ll, al, lh, ah] : std::vector<std::array<int, 4>>{{2, 0, 2, 0},
                                                                      {2, 1, 2, 1},
                                                                      {2, 0, 2, 1},
                                                                      {3, 1, 3, 2},
                                                                      {4, 0, 5, 4},
                                                                      {5, 2, 6, 3},
                                                                      {7, 3, 6, 5},
                                                                      {9, 4, 7, 3},
                                                                      {6, 0, 3, 0}}) {
    // The taps are drawn anew on each call, so two tests do not share filters.
    pairs.push_back({randomFilter(ll, al), randomFilter(lh, ah)});
  }
  return pairs;
}

/// A block of exactly the queried size at an odd address.
struct Spec {
  Spec(int size) : block(size, Edge::back) {}
  GuardedBuffer block;
};

TEST(Wavelet, ForwardAgreesWithTheDefinition) {
  for (const Layout& layout : layouts) {
    for (const Pair& pair : filterPairs()) {
      const Filter &low = pair.low, &high = pair.high;
      SCOPED_TRACE(testing::Message() << layout.channels << " channels, " << low.length() << "/"
                                      << low.anchor << " " << high.length() << "/" << high.anchor);
      int specSize, bufSize;
      ASSERT_EQ(zubiWTFwdGetSize_32f(layout.channels, low.length(), low.anchor, high.length(),
                                     high.anchor, &specSize, &bufSize),
                zubOk);
      const GuardedBuffer spec(specSize, Edge::back), buffer(bufSize, Edge::back);
      ASSERT_EQ(layout.forwardInit(spec.data(), low.taps.data(), low.length(), low.anchor,
                                   high.taps.data(), high.length(), high.anchor),
                zubOk);
      // An output at i reads source positions 2i + anchor - k for each tap k. The lowest is anchor
      // - length + 1, which is this many pixels before the image.
      const Index left = std::max(low.length() - low.anchor, high.length() - high.anchor) - 1;
      // The highest position read is 2(w - 1) + anchor, or anchor - 1 pixels past the last column
      // 2w - 1. With both anchors 0 this is -1: the last source column and row are not read at
      // all, and the NaN ring takes their place.
      const Index right = std::max(low.anchor, high.anchor) - 1;
      sweep(Steps::positive, {{1, 1}, {3, 2}, {2, 5}, {257, 2}}, [&](const Shape& shape) {
        const Index w = shape.size.width, h = shape.size.height;
        // shape is the size of one band, so the source is twice as large in both directions.
        const Bordered src(shape.placement, 2 * w, 2 * h, left, right, layout.channels);
        std::vector<TestImage<f32>> bands;
        for (int b = 0; b < 4; ++b) bands.emplace_back(shape, layout.channels);
        ASSERT_EQ(layout.forward(src.origin(), src.image.step(), bands[0].data(), bands[0].step(),
                                 bands[1].data(), bands[1].step(), bands[2].data(), bands[2].step(),
                                 bands[3].data(), bands[3].step(), shape.size, spec.data(),
                                 buffer.data()),
                  zubOk);
        // The low bit of b picks the filter down the columns and the next bit the one along the
        // rows. Band 1 is low-pass both ways, band 2 is high-pass down, band 3 high-pass along and
        // band 4 high-pass both ways.
        for (int b = 0; b < 4; ++b) {
          const Filter& down = b % 2 == 0 ? low : high;
          const Filter& along = b < 2 ? low : high;
          EXPECT_TRUE(matchesWithin(2e-3, bands[b],
                                    [&](Index i, Index j, int c) {
                                      // The full two-dimensional convolution is summed in double
                                      // precision, so the tolerance is left to the transform's own
                                      // rounding.
                                      f64 sum = 0;
                                      for (int m = 0; m < down.length(); ++m) {
                                        for (int k = 0; k < along.length(); ++k) {
                                          sum += f64(down.taps[m]) * along.taps[k] *
                                                 src.at(2 * i + along.anchor - k,
                                                        2 * j + down.anchor - m, c);
                                        }
                                      }
                                      return sum;
                                    }))
              << "band " << b + 1;
        }
      });
    }
  }
}

TEST(Wavelet, InverseAgreesWithTheDefinition) {
  // The last pair reaches too far for the two output rows of a subband row to share the room of
  // one work row. Its taps are small, so that the sums stay within the tolerance.
  std::vector<Pair> pairs = filterPairs();
  pairs.push_back({randomFilter(520, 1), randomFilter(3, 2)});
  for (f32& tap : pairs.back().low.taps) tap /= 64;
  for (const Layout& layout : layouts) {
    for (const Pair& pair : pairs) {
      const Filter &low = pair.low, &high = pair.high;
      SCOPED_TRACE(testing::Message() << layout.channels << " channels, " << low.length() << "/"
                                      << low.anchor << " " << high.length() << "/" << high.anchor);
      int specSize, bufSize;
      ASSERT_EQ(zubiWTInvGetSize_32f(layout.channels, low.length(), low.anchor, high.length(),
                                     high.anchor, &specSize, &bufSize),
                zubOk);
      const GuardedBuffer spec(specSize, Edge::front, 3), buffer(bufSize, Edge::front, 1);
      ASSERT_EQ(layout.inverseInit(spec.data(), low.taps.data(), low.length(), low.anchor,
                                   high.taps.data(), high.length(), high.anchor),
                zubOk);
      // How many band rows or columns are needed before the first one. Output 0 reaches back to
      // anchor - length + 1 in doubled coordinates, and just the even positions hold samples. With
      // length 7 and anchor 3 that is -3, so the furthest sample is at -2, band index -1, and lag
      // is 1.
      const auto lag = [](const Filter& f) { return (f.length() - f.anchor - 1) / 2; };
      // How many are needed past the end. The last output 2n - 1 reaches up to 2n - 1 + anchor;
      // with anchor 3 that is 2n + 2, band index n + 1, two past the last, and lead is 2.
      const auto lead = [](const Filter& f) { return (f.anchor + 1) / 2; };
      // The direct sum takes up to 520 times 520 terms for each output value with the long filter,
      // so that pair runs on one small size.
      const bool isLong = low.length() > 100;
      const std::vector<Size> sizes =
          isLong ? std::vector<Size>{{3, 2}} : std::vector<Size>{{1, 1}, {3, 2}, {2, 5}, {257, 2}};
      sweep(Steps::positive, sizes, [&](const Shape& shape) {
        const Index w = shape.size.width, h = shape.size.height;
        // Bands 1 and 3 go down the columns with the low-pass filter, 1 and 2 along the rows.
        std::vector<std::unique_ptr<Bordered>> bands;
        // The four bands need different borders, because each combines the filters in its own way.
        // Each therefore gets its own image, with NaN wherever its own pair of filters does not
        // reach.
        for (int b = 0; b < 4; ++b) {
          const Filter& down = b % 2 == 0 ? low : high;
          const Filter& along = b < 2 ? low : high;
          // The reach differs by axis: a square of the larger one, with NaN where it is not read.
          const Index border = std::max(lag(down), lag(along));
          const Index after = std::max(lead(down), lead(along));
          auto band =
              std::make_unique<Bordered>(shape.placement, w, h, border, after, layout.channels);
          for (Index y = -border; y < h + after; ++y) {
            for (Index x = -border; x < w + after; ++x) {
              const bool read =
                  x >= -lag(along) && x < w + lead(along) && y >= -lag(down) && y < h + lead(down);
              if (!read) {
                for (int c = 0; c < layout.channels; ++c)
                  band->image.set(x + border + 1, y + border + 1, c, NAN);
              }
            }
          }
          bands.push_back(std::move(band));
        }
        const TestImage<f32> dst(shape.resized({2 * w, 2 * h}), layout.channels);
        ASSERT_EQ(layout.inverse(bands[0]->origin(), bands[0]->image.step(), bands[1]->origin(),
                                 bands[1]->image.step(), bands[2]->origin(), bands[2]->image.step(),
                                 bands[3]->origin(), bands[3]->image.step(), shape.size, dst.data(),
                                 dst.step(), spec.data(), buffer.data()),
                  zubOk);
        EXPECT_TRUE(matchesWithin(2e-3, dst, [&](Index x, Index y, int c) {
          f64 sum = 0;
          for (int b = 0; b < 4; ++b) {
            const Filter& down = b % 2 == 0 ? low : high;
            const Filter& along = b < 2 ? low : high;
            for (int m = 0; m < down.length(); ++m) {
              for (int k = 0; k < along.length(); ++k) {
                const Index r = y + down.anchor - m, s = x + along.anchor - k;
                // The bands are spread to every second position with zeros between, so odd
                // positions add nothing. Testing the remainder first also makes the division exact
                // for negative r and s, where it would otherwise round towards zero and pick the
                // wrong sample.
                if (r % 2 == 0 && s % 2 == 0) {
                  sum += f64(down.taps[m]) * along.taps[k] * bands[b]->at(s / 2, r / 2, c);
                }
              }
            }
          }
          return sum;
        }));
      });
    }
  }
}

// The analysis halves sums and differences, and the synthesis adds them up again. For neighbours 3
// and 8 the low band gets 5.5 and the high band (8 - 3) / 2 = 2.5; the inverse gives 5.5 - 2.5 = 3
// and 5.5 + 2.5 = 8.
TEST(Wavelet, HaarFiltersReconstructExactly) {
  const f32 analysisLow[] = {0.5f, 0.5f}, analysisHigh[] = {0.5f, -0.5f};
  const f32 synthesisLow[] = {1, 1}, synthesisHigh[] = {-1, 1};
  for (const Layout& layout : layouts) {
    int specSize, bufSize;
    // With length 2, anchor 1 forward and anchor 0 inverse keep every read inside the images:
    // output i uses source pixels 2i and 2i + 1, and the inverse needs no band border. Other
    // anchors would need bordered images here.
    ASSERT_EQ(zubiWTFwdGetSize_32f(layout.channels, 2, 1, 2, 1, &specSize, &bufSize), zubOk);
    const GuardedBuffer fspec(specSize), fbuffer(bufSize);
    ASSERT_EQ(layout.forwardInit(fspec.data(), analysisLow, 2, 1, analysisHigh, 2, 1), zubOk);
    ASSERT_EQ(zubiWTInvGetSize_32f(layout.channels, 2, 0, 2, 0, &specSize, &bufSize), zubOk);
    const GuardedBuffer ispec(specSize), ibuffer(bufSize);
    ASSERT_EQ(layout.inverseInit(ispec.data(), synthesisLow, 2, 0, synthesisHigh, 2, 0), zubOk);
    sweep(Steps::positive, {{1, 1}, {6, 3}, {513, 2}}, [&](const Shape& shape) {
      TestImage<f32> src(shape.resized({2 * shape.size.width, 2 * shape.size.height}),
                         layout.channels);
      // Small integers keep the halves and quarters of the transform exact in single precision, so
      // the round trip is compared without a tolerance.
      src.generate([](Index, Index, int) { return f32(randomInt(-50, 50)); });
      std::vector<TestImage<f32>> bands;
      for (int b = 0; b < 4; ++b) bands.emplace_back(shape, layout.channels);
      ASSERT_EQ(
          layout.forward(src.data(), src.step(), bands[0].data(), bands[0].step(), bands[1].data(),
                         bands[1].step(), bands[2].data(), bands[2].step(), bands[3].data(),
                         bands[3].step(), shape.size, fspec.data(), fbuffer.data()),
          zubOk);
      const TestImage<f32> back(shape.resized(src.size()), layout.channels);
      ASSERT_EQ(layout.inverse(bands[0].data(), bands[0].step(), bands[1].data(), bands[1].step(),
                               bands[2].data(), bands[2].step(), bands[3].data(), bands[3].step(),
                               shape.size, back.data(), back.step(), ispec.data(), ibuffer.data()),
                zubOk);
      EXPECT_TRUE(matches(back, src));
    });
  }
}

// The expected sizes are fixed numbers, so a change to the layout of a specification or work
// buffer shows up here.
TEST(Wavelet, Sizes) {
  const struct {
    int channels;
    decltype(zubiWTFwdGetSize_32f)* query;
    int spec, buffer;
  } cases[] = {{1, zubiWTFwdGetSize_32f, 352, 4112},
               {3, zubiWTFwdGetSize_32f, 320, 12304},
               {1, zubiWTInvGetSize_32f, 512, 2064},
               {3, zubiWTInvGetSize_32f, 560, 6160}};
  for (const auto& c : cases) {
    int spec = 0, buffer = 0;
    ASSERT_EQ(c.query(c.channels, 2, 0, 2, 0, &spec, &buffer), zubOk);
    EXPECT_EQ(spec, c.spec);
    EXPECT_EQ(buffer, c.buffer);
    // The next calls combine faults to pin the order: a null result pointer comes before the
    // channel count, and a filter of fewer than two taps before its anchor.
    EXPECT_EQ(c.query(4, 2, 0, 2, 0, &spec, &buffer), zubErrNumChannels);
    EXPECT_EQ(c.query(4, 2, 0, 2, 0, &spec, nullptr), zubErrNullPtr);
    EXPECT_EQ(c.query(c.channels, 1, 5, 2, 0, &spec, &buffer), zubErrSize);
    // An anchor equal to the length is already outside the filter.
    EXPECT_EQ(c.query(c.channels, 2, 2, 2, 0, &spec, &buffer), zubErrAnchor);
    EXPECT_EQ(c.query(c.channels, 2, 0, 2, -1, &spec, &buffer), zubErrAnchor);
    EXPECT_EQ(c.query(c.channels, 2, 1, 2, 0, &spec, &buffer), zubOk);
    // Sizes that would wrap are refused.
    EXPECT_EQ(c.query(c.channels, INT_MAX / 8, 0, 2, 0, &spec, &buffer), zubErrTooBig);
    EXPECT_EQ(c.query(c.channels, INT_MAX, INT_MAX - 1, 2, 0, &spec, &buffer), zubErrTooBig);
    // The widest left reach beside the largest anchor passes the 32-bit range by itself.
    EXPECT_EQ(c.query(c.channels, INT_MAX, 0, INT_MAX, INT_MAX - 1, &spec, &buffer), zubErrTooBig);
    // The accepted query with anchor 1 gives the same specification size as anchor 0, and the
    // refused ones after it leave the value alone.
    EXPECT_EQ(spec, c.spec);
  }
}

TEST(Wavelet, BadArguments) {
  const f32 taps[2] = {1, 1};
  for (auto* init : {zubiWTFwdInit_32f_C1R, zubiWTFwdInit_32f_C3R, zubiWTInvInit_32f_C1R,
                     zubiWTInvInit_32f_C3R}) {
    u8 block[16] = {};
    EXPECT_EQ(init(nullptr, taps, 2, 0, taps, 2, 0), zubErrNullPtr);
    // The high-pass filter is faulty in two ways here and in the next call: null comes before
    // length, and length before anchor.
    EXPECT_EQ(init(block, taps, 2, 0, nullptr, 1, 0), zubErrNullPtr);
    EXPECT_EQ(init(block, taps, 2, 0, taps, 1, 9), zubErrSize);
    EXPECT_EQ(init(block, taps, 2, 2, taps, 2, 0), zubErrAnchor);
    // The array holds two taps, so the length has to be refused before the taps are read.
    EXPECT_EQ(init(block, taps, INT_MAX / 4, 0, taps, 2, 0), zubErrTooBig);
    // A refused initialisation writes nothing to the block.
    for (const u8 b : block) EXPECT_EQ(b, 0);
  }
  // Blocks large enough for every direction and layout.
  int specSize = 0, bufSize = 0;
  for (const int channels : {1, 3}) {
    for (auto* query : {zubiWTFwdGetSize_32f, zubiWTInvGetSize_32f}) {
      int spec, buffer;
      ASSERT_EQ(query(channels, 2, 1, 2, 1, &spec, &buffer), zubOk);
      specSize = std::max(specSize, spec);
      bufSize = std::max(bufSize, buffer);
    }
  }
  // The extra byte makes room for using the block from data() + 1, one byte past its start.
  std::vector<u8> spec(specSize + 1), buffer(bufSize);
  // One array stands in for every source, band and destination, as these calls are judged by their
  // result codes alone. With two taps and anchor 1 the inverse also reads one band row and column
  // past a 1 by 1 band, which still lies inside the array.
  f32 image[64] = {};
  // Each specification is refused by the three transforms it was not made for.
  const auto forwardC1 = [&](const u8* s, f32* p) {
    return zubiWTFwd_32f_C1R(image, 8, p, 8, image, 8, image, 8, image, 8, {1, 1}, s,
                             buffer.data());
  };
  const auto forwardC3 = [&](const u8* s, f32* p) {
    return zubiWTFwd_32f_C3R(image, 8, p, 8, image, 8, image, 8, image, 8, {1, 1}, s,
                             buffer.data());
  };
  const auto inverseC1 = [&](const u8* s, f32* p) {
    return zubiWTInv_32f_C1R(image, 8, image, 8, image, 8, image, 8, {1, 1}, p, 8, s,
                             buffer.data());
  };
  const auto inverseC3 = [&](const u8* s, f32* p) {
    return zubiWTInv_32f_C3R(image, 8, image, 8, image, 8, image, 8, {1, 1}, p, 8, s,
                             buffer.data());
  };
  const std::function<ZubResult(const u8*, f32*)> transforms[] = {forwardC1, forwardC3, inverseC1,
                                                                  inverseC3};
  // The order must match transforms, since the loop below takes equal indices as belonging
  // together.
  decltype(zubiWTFwdInit_32f_C1R)* inits[] = {zubiWTFwdInit_32f_C1R, zubiWTFwdInit_32f_C3R,
                                              zubiWTInvInit_32f_C1R, zubiWTInvInit_32f_C3R};
  for (int made = 0; made < 4; ++made) {
    // Each round writes its specification over the one from the round before.
    ASSERT_EQ(inits[made](spec.data() + 1, taps, 2, 1, taps, 2, 1), zubOk);
    for (int used = 0; used < 4; ++used) {
      EXPECT_EQ(transforms[used](spec.data() + 1, image),
                made == used ? zubOk : zubErrSpecMismatch);
    }
    // Only the one-channel analysis tests the images before the specification.
    const ZubResult nullImage = transforms[made == 0 ? 1 : 0](spec.data() + 1, nullptr);
    EXPECT_EQ(nullImage, made == 0 ? zubErrSpecMismatch : zubErrNullPtr);
    EXPECT_EQ(transforms[made](spec.data() + 1, nullptr), zubErrNullPtr);
    EXPECT_EQ(transforms[made](nullptr, image), zubErrNullPtr);
  }
  ASSERT_EQ(zubiWTFwdInit_32f_C1R(spec.data(), taps, 2, 1, taps, 2, 1), zubOk);
  EXPECT_EQ(zubiWTFwd_32f_C1R(image, 8, image, 8, image, 8, image, 8, image, 8, {0, 1}, spec.data(),
                              buffer.data()),
            zubErrSize);
  EXPECT_EQ(zubiWTFwd_32f_C1R(image, 8, image, 8, image, 8, image, 8, image, 0, {1, 1}, spec.data(),
                              buffer.data()),
            zubErrStep);
  // A source step of 1 byte is shorter than a row and is still accepted, whereas a step of 0 is
  // refused.
  EXPECT_EQ(zubiWTFwd_32f_C1R(image, 1, image, 8, image, 8, image, 8, image, 8, {1, 1}, spec.data(),
                              buffer.data()),
            zubOk);
  EXPECT_EQ(zubiWTFwd_32f_C1R(image, 8, image, 8, image, 8, image, 8, image, 8, {1, 1}, spec.data(),
                              nullptr),
            zubErrNullPtr);
  // The block now holds an inverse specification, so the forward calls above must not be moved
  // below this point.
  ASSERT_EQ(zubiWTInvInit_32f_C1R(spec.data(), taps, 2, 1, taps, 2, 1), zubOk);
  EXPECT_EQ(zubiWTInv_32f_C1R(image, 8, image, 8, image, 8, image, 8, {1, 0}, image, 8, spec.data(),
                              buffer.data()),
            zubErrSize);
  EXPECT_EQ(zubiWTInv_32f_C1R(image, 8, image, 8, image, 8, image, 8, {1, 1}, image, 0, spec.data(),
                              buffer.data()),
            zubErrStep);
}

}  // namespace
}  // namespace zub::test
