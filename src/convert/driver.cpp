#include "convert/driver.hpp"

#include "core/rows.hpp"

namespace zub::conversion {
namespace {

/// Fills a block with copies of one value of `bytes` bytes.
void repeatValue(const u8* value, int bytes, u8* block) {
  const auto byteIndex = vecOf<u8>(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const Vec<u8> copies = shuffleBytes(load(value, bytes), byteIndex & splat<u8>(u8(bytes - 1)));
  for (int i = 0; i < bytes; ++i) store(block + i * vectorBytes, copies);
}

/// Less than a block, by way of a whole one. Its spare lanes repeat a value of the row, so they
/// raise no floating-point exception that the row does not raise.
void convertPart(const BlockLoop& loop, const u8* src, u8* dst, Index count) {
  u8 in[sizeof(Block<f64>)], out[sizeof(Block<f64>)];
  repeatValue(src, loop.srcBytes, in);
  copyElements(src, in, count * loop.srcBytes);
  if (loop.keepsAlpha) copyElements(dst, out, count * loop.dstBytes);
  loop.run(loop.kernel, in, out, 1);
  copyElements(out, dst, count * loop.dstBytes);
}

/// Whether a result may land on a source value that comes later. Narrowing in place is safe.
bool overtakesSource(const BlockLoop& loop, const u8* src, const u8* dst, Index count) {
  const auto lead =
      Index(reinterpret_cast<std::uintptr_t>(dst) - reinterpret_cast<std::uintptr_t>(src));
  const bool overlaps = lead < count * loop.srcBytes && -lead < count * loop.dstBytes;
  return overlaps && (lead > 0 || loop.dstBytes > loop.srcBytes);
}

void convertSingly(const BlockLoop& loop, const u8* src, u8* dst, Index count) {
  const int unit = loop.keepsAlpha ? AC4::channels : 1;
  for (Index at = 0; at < count; at += unit) {
    convertPart(loop, src + at * loop.srcBytes, dst + at * loop.dstBytes, unit);
  }
}

void convertRow(const BlockLoop& loop, const u8* src, u8* dst, Index count) {
  if (overtakesSource(loop, src, dst, count)) return convertSingly(loop, src, dst, count);

  const Index blocks = count / blockLength, done = blocks * blockLength;
  loop.run(loop.kernel, src, dst, blocks);
  if (done < count) {
    convertPart(loop, src + done * loop.srcBytes, dst + done * loop.dstBytes, count - done);
  }
}

}  // namespace

void convertRows(const BlockLoop& loop, Source<u8> src, Image<u8> dst, Size values) {
  forEachRow(
      values, [&](Index count, const u8* from, u8* to) { convertRow(loop, from, to, count); },
      Pixels{src, loop.srcBytes}, Pixels{dst, loop.dstBytes});
}

}  // namespace zub::conversion
