// The palettes against the plain look-up, and their checks.
#include "zubip/lut.h"

#include "support/test_image.hpp"

namespace zub::test {
namespace {

// Gives exports of different element types one byte-based signature, so that one loop can test
// them all. The constructor overload is chosen by the type of the export's table argument: a
// single table or an array of tables.
struct PaletteExport {
  std::string_view name;
  // The sizes are those of one element, not of a pixel. Where colours is below channels, the
  // channels from colours on must keep their old contents.
  int channels, colours, inBytes, outBytes;
  /// Images as bytes; tables[c] is palette c.
  std::function<ZubResult(Source<u8>, Image<u8>, Roi, const void* const* tables, int bits)> call;

  // One-channel exports take their table directly, so only tables[0] is used. The 24-bit exports
  // write through byte pointers, where sizeof(Out) would give 1, hence the explicit 3 in the list.
  template <class In, class Out>
  PaletteExport(const char* name,
                ZubResult (*f)(const In*, int, Out*, int, ZubRoiSize, const Out*, int),
                int outBytes = sizeof(Out))
      : name(name), channels(1), colours(1), inBytes(sizeof(In)), outBytes(outBytes) {
    call = [f](Source<u8> src, Image<u8> dst, Roi roi, const void* const* tables, int bits) {
      return f(reinterpret_cast<const In*>(src.data), int(src.step),
               reinterpret_cast<Out*>(dst.data), int(dst.step), roi,
               static_cast<const Out*>(tables[0]), bits);
    };
  }

  template <class T>
  PaletteExport(const char* name,
                ZubResult (*f)(const T*, int, T*, int, ZubRoiSize, const T* const*, int))
      : name(name), inBytes(sizeof(T)), outBytes(sizeof(T)) {
    // The three- and four-channel exports share one signature, so only the name can tell their
    // layouts apart.
    const Channels layout = channelsOf(name);
    channels = layout.count, colours = layout.colours;
    call = [f](Source<u8> src, Image<u8> dst, Roi roi, const void* const* tables, int bits) {
      return f(reinterpret_cast<const T*>(src.data), int(src.step), reinterpret_cast<T*>(dst.data),
               int(dst.step), roi, reinterpret_cast<const T* const*>(tables), bits);
    };
  }
};

const std::vector<PaletteExport> palettes = {
    {NAMED(zubiLUTPalette_8u_C1R)},        {NAMED(zubiLUTPalette_8u_C3R)},
    {NAMED(zubiLUTPalette_8u_C4R)},        {NAMED(zubiLUTPalette_8u_AC4R)},
    {NAMED(zubiLUTPalette_16u_C1R)},       {NAMED(zubiLUTPalette_16u_C3R)},
    {NAMED(zubiLUTPalette_16u_C4R)},       {NAMED(zubiLUTPalette_16u_AC4R)},
    {NAMED(zubiLUTPalette_8u32u_C1R)},     {NAMED(zubiLUTPalette_16u32u_C1R)},
    {NAMED(zubiLUTPalette_16u8u_C1R)},     {NAMED(zubiLUTPalette_8u24u_C1R), 3},
    {NAMED(zubiLUTPalette_16u24u_C1R), 3},
};

// Bytes not copied stay zero, so on a little-endian machine the bytes 34 12 (hex) read as 0x1234.
// memcpy also allows any alignment; bytes must not exceed 8.
u64 readBytes(const u8* at, int bytes) {
  u64 value = 0;
  std::memcpy(&value, at, bytes);
  return value;
}

TEST(Palette, MatchesTheLookUp) {
  for (const PaletteExport& f : palettes) {
    for (int bits : {1, 4, 8 * f.inBytes}) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << bits << " bits");
      std::vector<std::vector<u8>> tables(4);
      for (auto& table : tables) {
        // Exactly 2^bits entries: 4 bits with 3-byte entries make 48 bytes.
        table.resize((Index{1} << bits) * f.outBytes);
        for (u8& byte : table) byte = u8(randomBits());
      }
      // Taken only after the resizes, which may move the data.
      const void* pointers[4] = {tables[0].data(), tables[1].data(), tables[2].data(),
                                 tables[3].data()};
      sweep(Steps::positive, [&](const Shape& shape) {
        // The images are one channel of bytes, so widths count elements times element size.
        const Index elements = shape.size.width * f.channels;
        const TestImage<u8> src(shape.resized({elements * f.inBytes, shape.size.height}));
        const TestImage<u8> before(shape.resized({elements * f.outBytes, shape.size.height}));
        const TestImage<u8> dst = before;
        ASSERT_EQ(f.call(src.view(), dst.view(), shape.size, pointers, bits), zubOk);
        // Here x is a byte position. With 3-byte entries, byte 7 belongs to element 2 and is byte
        // 1 of its entry.
        EXPECT_TRUE(matches(dst, [&](Index x, Index y, int) {
          const Index element = x / f.outBytes;
          const int c = int(element % f.channels);
          if (c >= f.colours) return before(x, y);
          // Only the low bits select an entry; higher source bits are ignored.
          const u64 index =
              readBytes(src.address(element * f.inBytes, y), f.inBytes) & ((u64{1} << bits) - 1);
          return tables[c][index * f.outBytes + x % f.outBytes];
        }));
      });
    }
  }
}

TEST(Palette, ChecksArgumentsInOrder) {
  for (const PaletteExport& f : palettes) {
    SCOPED_TRACE(f.name);
    const Roi roi = {3, 2};
    const TestImage<u8> src({{3 * f.channels * f.inBytes, 2}});
    const TestImage<u8> dst({{3 * f.channels * f.outBytes, 2}}), before = dst;
    // Room for 65536 entries of 4 bytes, the largest case.
    std::vector<u8> table(4 << 16);
    const void* tables[4] = {table.data(), table.data(), table.data(), table.data()};
    const void* missing[4] = {table.data(), nullptr, table.data(), table.data()};
    const Source<u8> s = src.view();
    const Image<u8> d = dst.view();
    const bool many = f.channels > 1;
    EXPECT_EQ(f.call({nullptr, s.step}, d, roi, tables, 1), zubErrNullPtr);
    // Most calls here carry a second, later fault as well, which shows which check comes first.
    EXPECT_EQ(f.call(s, {nullptr, d.step}, {0, 2}, tables, 1), zubErrNullPtr);
    EXPECT_EQ(f.call(s, d, {0, 2}, missing, 1), zubErrSize);
    if (many) {
      EXPECT_EQ(f.call(s, d, roi, missing, 0), zubErrNullPtr);
    }
    // Zero, negative and one past the element's width, so 9 or 17.
    for (int bits : {0, -1, 8 * f.inBytes + 1}) {
      EXPECT_EQ(f.call(s, {d.data, 1}, roi, tables, bits), zubErrOutOfRange);
    }
    EXPECT_EQ(f.call({s.data, s.step - 1}, d, roi, tables, 1), zubErrStep);
    EXPECT_EQ(f.call(s, {d.data, d.step - 1}, roi, tables, 1), zubErrStep);
    EXPECT_TRUE(matches(dst, before));
  }
  // The row length is formed in 64 bits.
  u8 pixel = 0;
  const u32 entry = 1;
  // 2^30 entries of 4 bytes make 2^32, which would wrap to 0 in 32 bits and let the step of 4
  // pass. The source step is large enough, so the destination's must be refused, before any pixel
  // is touched.
  EXPECT_EQ(zubiLUTPalette_8u32u_C1R(&pixel, INT32_MAX, reinterpret_cast<u32*>(&pixel), 4,
                                     {1 << 30, 1}, &entry, 1),
            zubErrStep);
}

TEST(Palette, GivesKnownValues) {
  u8 palette24[3 * 16] = {};
  // Entry 5 starts at byte 5 * 3 = 15.
  palette24[15] = 0x11, palette24[16] = 0x22, palette24[17] = 0x33;
  const u8 source[2] = {5, 0x37};
  u8 out[6] = {};
  ASSERT_EQ(zubiLUTPalette_8u24u_C1R(source, 2, out, 6, {1, 1}, palette24, 4), zubOk);
  EXPECT_EQ(out[0], 0x11);
  EXPECT_EQ(out[1], 0x22);
  EXPECT_EQ(out[2], 0x33);
  u8 palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = u8(i + 1);
  // The low 4 bits of 0x37 are 7, and entry 7 holds 8.
  ASSERT_EQ(zubiLUTPalette_8u_C1R(source + 1, 1, out, 1, {1, 1}, palette, 4), zubOk);
  EXPECT_EQ(out[0], 8);
}

}  // namespace
}  // namespace zub::test
