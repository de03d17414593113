/*
 * Copies images row by row, either with plain moves or with streaming instructions that bypass the
 * cache. The managed entry point takes the choice from its flags, while owniCopy2D_8u asks
 * shouldStream; both reach owniCopyRow_8u unless loads are streamed as well. Streamed rows are cut
 * at cache lines and need a fence after the last one. The typed entry points check their arguments
 * and hand over to copyPixels for their layout.
 */
#include "frame/copy.hpp"

#include "core/arena.hpp"
#include "core/cache.hpp"
#include "core/checks.hpp"
#include "core/export.hpp"
#include "zubip/copy.h"

namespace zub {
namespace {

// Vectors per cache line: a line of 64 bytes, for instance, takes four of 16.
constexpr int lineVectors = cacheLineBytes / vectorBytes;

/// Streaming works on whole cache lines, so a run is cut where `aligned`, the side that streams,
/// reaches one. `copyVector` moves the lines; the ends are copied plainly.
template <class CopyVector>
void copyByLines(const u8* src, u8* dst, Index bytes, const u8* aligned, CopyVector copyVector) {
  // The minimum covers runs that end before the first boundary. With 200 bytes and a boundary 10
  // bytes ahead, 10 are moved plainly, two 64-byte lines follow, and the last 62 are moved
  // plainly.
  Index at = std::min(bytes, bytesToAlignment(aligned, cacheLineBytes));
  std::memmove(dst, src, at);
  for (; at <= bytes - cacheLineBytes; at += cacheLineBytes) {
    unrolled<lineVectors>(
        [&](int i) { copyVector(src + at + i * vectorBytes, dst + at + i * vectorBytes); });
  }
  std::memmove(dst + at, src + at, bytes - at);
}

void owniCopyManaged_8u(Source<u8> src, Image<u8> dst, Size size, bool stream) {
  const auto copyRow = [&](Index bytes, const u8* from, u8* to) {
    owniCopyRow_8u(from, to, bytes, stream);
  };
  forEachRow(size, copyRow, Pixels{src, 1}, Pixels{dst, 1});
  // Streaming stores are weakly ordered, so the fence makes them visible before any later store.
  // One after the last row is enough.
  if (stream) storeFence();
}

void owniCopyManagedStreamLoad_8u(Source<u8> src, Image<u8> dst, Size size, bool streamStores) {
  const auto copyRow = [&](Index bytes, const u8* from, u8* to) {
    // Streaming loads need an aligned source, so the lines follow `from`. The destination is then
    // aligned only if it is offset from a vector boundary by the same amount; otherwise it gets
    // ordinary stores. This is tested for each row, since the two steps may differ.
    const bool alignedAlike =
        bytesToAlignment(from, vectorBytes) == bytesToAlignment(to, vectorBytes);
    copyByLines(from, to, bytes, from, [&](const u8* in, u8* out) {
      // The cast only satisfies the intrinsic's parameter type; the source is not written.
      const Vec<u8> v = _mm_stream_load_si128(reinterpret_cast<__m128i*>(const_cast<u8*>(in)));
      if (streamStores && alignedAlike)
        storeStreaming(out, v);
      else
        store(out, v);
    });
  };
  forEachRow(size, copyRow, Pixels{src, 1}, Pixels{dst, 1});
  // A full fence, as loads as well as stores may have been streamed.
  _mm_mfence();
}

template <class T, class Layout>
ZubResult owniCopy(Source<T> src, Image<T> dst, Size roi) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  return copyPixels<Layout>(src, dst, roi);
}

ZubResult copyManaged(Source<u8> src, Image<u8> dst, Size roi, int flags) {
  if (anyNull(src, dst)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  // The two flags are independent, and other bits are ignored. Streaming stores combined with
  // streaming loads is a request that depends on alignment.
  const bool streamStores = flags & zubCopyStreamStores;
  if (flags & zubCopyStreamLoads)
    owniCopyManagedStreamLoad_8u(src, dst, roi, streamStores);
  else
    owniCopyManaged_8u(src, dst, roi, streamStores);
  return zubOk;
}

}  // namespace

// Lines are aligned on the destination, because streaming stores require it. There is no fence
// here: a caller that passes `stream` has to issue one after its last row, as owniCopyManaged_8u
// does.
void owniCopyRow_8u(const u8* src, u8* dst, Index bytes, bool stream) {
  if (stream) {
    copyByLines(src, dst, bytes, dst, [](const u8* in, u8* out) { storeStreaming(out, load(in)); });
  } else {
    std::memmove(dst, src, bytes);  // not memcpy: an image may be copied onto itself
  }
}

void owniCopy2D_8u(Source<u8> src, Image<u8> dst, Size size) {
  owniCopyManaged_8u(src, dst, size, shouldStream(size));
}

}  // namespace zub

using namespace zub;

ZubResult zubiCopyManaged_8u_C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                 ZubRoiSize roiSize, int flags) {
  return copyManaged({pSrc, srcStep}, {pDst, dstStep}, roiSize, flags);
}

// Each _L name takes the same implementation, type and layout as its plain twin.
ZUB_UNARY(zubiCopy_8u_C1R, owniCopy, u8, C1)
ZUB_UNARY(zubiCopy_8u_C1R_L, owniCopy, u8, C1)
ZUB_UNARY(zubiCopy_8u_C3R, owniCopy, u8, C3)
ZUB_UNARY(zubiCopy_8u_C3R_L, owniCopy, u8, C3)
ZUB_UNARY(zubiCopy_8u_C4R, owniCopy, u8, C4)
ZUB_UNARY(zubiCopy_8u_C4R_L, owniCopy, u8, C4)
ZUB_UNARY(zubiCopy_8u_AC4R, owniCopy, u8, AC4)
ZUB_UNARY(zubiCopy_8u_AC4R_L, owniCopy, u8, AC4)

ZUB_UNARY(zubiCopy_16u_C1R, owniCopy, u16, C1)
ZUB_UNARY(zubiCopy_16u_C1R_L, owniCopy, u16, C1)
ZUB_UNARY(zubiCopy_16u_C3R, owniCopy, u16, C3)
ZUB_UNARY(zubiCopy_16u_C3R_L, owniCopy, u16, C3)
ZUB_UNARY(zubiCopy_16u_C4R, owniCopy, u16, C4)
ZUB_UNARY(zubiCopy_16u_C4R_L, owniCopy, u16, C4)
ZUB_UNARY(zubiCopy_16u_AC4R, owniCopy, u16, AC4)
ZUB_UNARY(zubiCopy_16u_AC4R_L, owniCopy, u16, AC4)

ZUB_UNARY(zubiCopy_16s_C1R, owniCopy, s16, C1)
ZUB_UNARY(zubiCopy_16s_C1R_L, owniCopy, s16, C1)
ZUB_UNARY(zubiCopy_16s_C3R, owniCopy, s16, C3)
ZUB_UNARY(zubiCopy_16s_C3R_L, owniCopy, s16, C3)
ZUB_UNARY(zubiCopy_16s_C4R, owniCopy, s16, C4)
ZUB_UNARY(zubiCopy_16s_C4R_L, owniCopy, s16, C4)
ZUB_UNARY(zubiCopy_16s_AC4R, owniCopy, s16, AC4)
ZUB_UNARY(zubiCopy_16s_AC4R_L, owniCopy, s16, AC4)

ZUB_UNARY(zubiCopy_32s_C1R, owniCopy, s32, C1)
ZUB_UNARY(zubiCopy_32s_C1R_L, owniCopy, s32, C1)
ZUB_UNARY(zubiCopy_32s_C3R, owniCopy, s32, C3)
ZUB_UNARY(zubiCopy_32s_C3R_L, owniCopy, s32, C3)
ZUB_UNARY(zubiCopy_32s_C4R, owniCopy, s32, C4)
ZUB_UNARY(zubiCopy_32s_C4R_L, owniCopy, s32, C4)
ZUB_UNARY(zubiCopy_32s_AC4R, owniCopy, s32, AC4)
ZUB_UNARY(zubiCopy_32s_AC4R_L, owniCopy, s32, AC4)

ZUB_UNARY(zubiCopy_32f_C1R, owniCopy, f32, C1)
ZUB_UNARY(zubiCopy_32f_C1R_L, owniCopy, f32, C1)
ZUB_UNARY(zubiCopy_32f_C3R, owniCopy, f32, C3)
ZUB_UNARY(zubiCopy_32f_C3R_L, owniCopy, f32, C3)
ZUB_UNARY(zubiCopy_32f_C4R, owniCopy, f32, C4)
ZUB_UNARY(zubiCopy_32f_C4R_L, owniCopy, f32, C4)
ZUB_UNARY(zubiCopy_32f_AC4R, owniCopy, f32, AC4)
ZUB_UNARY(zubiCopy_32f_AC4R_L, owniCopy, f32, AC4)
