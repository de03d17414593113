// Resizing: the methods of the general record, super-sampling, antialiasing, and 4:2:2 and 4:2:0
// frames.
#include <zubip.h>

#include "families.hpp"
#include "support/memory.hpp"

namespace zub::fuzz {
namespace {

// Signature shared by the nearest and super-sampling calls. It has no border arguments, so tables
// of these functions can't be mixed with the Bordered ones below.
template <class T>
using Plain = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, const ZubResizeSpec*,
                            uint8_t*);
// Signature shared by linear, cubic, Lanczos and antialiased calls: the border type and a pointer
// to the border value come between the tile size and the record.
template <class T>
using Bordered = ZubResult (*)(const T*, int, T*, int, ZubRoiPoint, ZubRoiSize, ZubBorderType,
                               const T*, const ZubResizeSpec*, uint8_t*);

/// The exports of one element type, for 1, 3 and 4 channels.
template <class T>
struct Exports {
  // Reports two sizes through its last arguments: the record's, then that of the work buffer which
  // some of the init functions take.
  ZubResult (*getSize)(ZubRoiSize, ZubRoiSize, ZubInterpolation, uint32_t, int*, int*);
  ZubResult (*bufferSize)(const ZubResizeSpec*, ZubRoiSize, uint32_t, int*);
  ZubResult (*borderSize)(const ZubResizeSpec*, ZubBorderSize*);
  ZubResult (*srcOffset)(const ZubResizeSpec*, ZubRoiPoint, ZubRoiPoint*);
  ZubResult (*nearestInit)(ZubRoiSize, ZubRoiSize, ZubResizeSpec*);
  ZubResult (*linearInit)(ZubRoiSize, ZubRoiSize, ZubResizeSpec*);
  ZubResult (*cubicInit)(ZubRoiSize, ZubRoiSize, float, float, ZubResizeSpec*, uint8_t*);
  ZubResult (*lanczosInit)(ZubRoiSize, ZubRoiSize, uint32_t, ZubResizeSpec*, uint8_t*);
  ZubResult (*superInit)(ZubRoiSize, ZubRoiSize, ZubResizeSpec*);
  // Indexed by layout, not by channel count: 0 is C1, 1 is C3 and 2 is C4.
  Plain<T> nearest[3], super[3];
  Bordered<T> linear[3], cubic[3], lanczos[3], antialiasing[3];
};

// The initialisers are matched to the fields by position. nearestInit, linearInit and superInit
// share one signature, so swapping them here would still compile and would pair a method with the
// wrong record.
const Exports<uint8_t> exports8u = {
    zubiResizeGetSize_8u,
    zubiResizeGetBufferSize_8u,
    zubiResizeGetBorderSize_8u,
    zubiResizeGetSrcOffset_8u,
    zubiResizeNearestInit_8u,
    zubiResizeLinearInit_8u,
    zubiResizeCubicInit_8u,
    zubiResizeLanczosInit_8u,
    zubiResizeSuperInit_8u,
    {zubiResizeNearest_8u_C1R, zubiResizeNearest_8u_C3R, zubiResizeNearest_8u_C4R},
    {zubiResizeSuper_8u_C1R, zubiResizeSuper_8u_C3R, zubiResizeSuper_8u_C4R},
    {zubiResizeLinear_8u_C1R, zubiResizeLinear_8u_C3R, zubiResizeLinear_8u_C4R},
    {zubiResizeCubic_8u_C1R, zubiResizeCubic_8u_C3R, zubiResizeCubic_8u_C4R},
    {zubiResizeLanczos_8u_C1R, zubiResizeLanczos_8u_C3R, zubiResizeLanczos_8u_C4R},
    {zubiResizeAntialiasing_8u_C1R, zubiResizeAntialiasing_8u_C3R, zubiResizeAntialiasing_8u_C4R},
};

const Exports<float> exports32f = {
    zubiResizeGetSize_32f,
    zubiResizeGetBufferSize_32f,
    zubiResizeGetBorderSize_32f,
    zubiResizeGetSrcOffset_32f,
    zubiResizeNearestInit_32f,
    zubiResizeLinearInit_32f,
    zubiResizeCubicInit_32f,
    zubiResizeLanczosInit_32f,
    zubiResizeSuperInit_32f,
    {zubiResizeNearest_32f_C1R, zubiResizeNearest_32f_C3R, zubiResizeNearest_32f_C4R},
    {zubiResizeSuper_32f_C1R, zubiResizeSuper_32f_C3R, zubiResizeSuper_32f_C4R},
    {zubiResizeLinear_32f_C1R, zubiResizeLinear_32f_C3R, zubiResizeLinear_32f_C4R},
    {zubiResizeCubic_32f_C1R, zubiResizeCubic_32f_C3R, zubiResizeCubic_32f_C4R},
    {zubiResizeLanczos_32f_C1R, zubiResizeLanczos_32f_C3R, zubiResizeLanczos_32f_C4R},
    {zubiResizeAntialiasing_32f_C1R, zubiResizeAntialiasing_32f_C3R,
     zubiResizeAntialiasing_32f_C4R},
};

/// The margins that the flagged sides of `border` need.
Margins inMemory(int32_t border, ZubBorderSize size) {
  // Sides whose flag is not set keep the default of Margins. The flags are tested one by one, so a
  // border may have some sides in memory and others made up by the library.
  Margins m;
  if (border & zubBorderInMemLeft) m.left = static_cast<int>(size.left);
  if (border & zubBorderInMemTop) m.top = static_cast<int>(size.top);
  if (border & zubBorderInMemRight) m.right = static_cast<int>(size.right);
  if (border & zubBorderInMemBottom) m.bottom = static_cast<int>(size.bottom);
  return m;
}

// Drives one resize in the order the library needs: sizes, record, init, then the queries that
// read the record, and last the resize itself. The queries come before the images because the
// source margins depend on the reach they report.
template <class T>
void resizeOf(Input& in, const Exports<T>& x, Pixels pixels) {
  // Braced initialisers are evaluated left to right, so width is taken from the input before
  // height, and a saved input always replays the same way.
  ZubRoiSize src{in.length(), in.length()}, dst{in.length(), in.length()};
  int method = in.pick<int>(
      {zubInterpNearest, zubInterpLinear, zubInterpCubicBC, zubInterpLanczos, zubInterpSuper});
  // Antialiasing is on when the draw is 0. It can also be on for nearest and super-sampling, which
  // have no antialiased form here; the size query still sees the flag, and if it accepts, the
  // ordinary init and resize are used.
  uint32_t antialiasing = in.integer(0, 3) == 0 ? 1 : 0;
  int specSize = 0, initSize = 0;
  if (x.getSize(src, dst, method, antialiasing, &specSize, &initSize) != zubOk) return;
  if (!allocatable(specSize) || !allocatable(initSize)) return;
  Block spec = block(in, specSize), init = block(in, initSize);
  // The record lives in the bytes of spec, so spec has to stay alive until the last call that
  // takes record.
  auto* record = reinterpret_cast<ZubResizeSpec*>(spec.data());
  ZubResult status = zubOk;
  // These and the lobe count are drawn whichever method was picked, so the method does not change
  // which draws follow.
  float b = in.real32(), c = in.real32();
  uint32_t lobes = in.pick<uint32_t>({2, 3, 0, 1, 4, 7});
  // The antialiasing inits are called directly because they are not per element type: the same
  // three serve both tables, and only the resize that follows depends on T.
  if (antialiasing != 0 && method == zubInterpLinear)
    status = zubiResizeAntialiasingLinearInit(src, dst, record, init.data());
  else if (antialiasing != 0 && method == zubInterpCubicBC)
    status = zubiResizeAntialiasingCubicInit(src, dst, b, c, record, init.data());
  else if (antialiasing != 0 && method == zubInterpLanczos)
    status = zubiResizeAntialiasingLanczosInit(src, dst, lobes, record, init.data());
  else if (method == zubInterpNearest)
    status = x.nearestInit(src, dst, record);
  else if (method == zubInterpLinear)
    status = x.linearInit(src, dst, record);
  else if (method == zubInterpCubicBC)
    status = x.cubicInit(src, dst, b, c, record, init.data());
  else if (method == zubInterpLanczos)
    status = x.lanczosInit(src, dst, lobes, record, init.data());
  else
    status = x.superInit(src, dst, record);
  // Everything below reads the record, so a refused init ends the run here.
  if (status != zubOk) return;

  int layout = in.integer(0, 2);
  // Layouts 0, 1 and 2 give 1, 3 and 4 channels, the same order as the arrays in Exports.
  int channels = layout == 0 ? 1 : layout + 2;
  // The range goes one step outside the image at both ends: for a width of 10, both -1 and 10 can
  // be drawn although the columns are 0 to 9.
  ZubRoiPoint offset{in.integer(-1, dst.width), in.integer(-1, dst.height)};
  // Each side is either fitted to the destination or drawn freely, so a tile may reach past the
  // edge. The fitted height ignores offset.y: with height 10 and offset.y 3, the tile asks for
  // rows 3 to 12.
  ZubRoiSize tile{in.flag() ? remaining(dst.width, offset.x) : in.length(),
                  in.flag() ? dst.height : in.length()};
  int bufferSize = 0;
  // The work buffer depends on the tile and the channel count, so it can't be sized before both
  // are chosen.
  if (x.bufferSize(record, tile, channels, &bufferSize) != zubOk || !allocatable(bufferSize))
    return;
  ZubRoiPoint srcOffset{0, 0};
  // A refused offset does not end the run. The source falls back to its origin, so the resize call
  // still receives the bad offset and has to deal with it itself.
  if (x.srcOffset(record, offset, &srcOffset) != zubOk) srcOffset = {0, 0};
  ZubBorderSize reach{};
  if (x.borderSize(record, &reach) != zubOk) return;
  int32_t border = in.border({zubBorderReplicate, zubBorderConstant, zubBorderMirror});
  int pixelBytes = channels * static_cast<int>(sizeof(T));
  Image source, target;
  // Only the source gets margins, and just on the sides flagged as in memory, where the resize may
  // read beyond the image.
  if (!image(in, source, src.width, src.height, pixelBytes, sizeof(T), pixels,
             inMemory(border, reach)) ||
      !image(in, target, dst.width, dst.height, pixelBytes, sizeof(T), pixels))
    return;
  Block buffer = block(in, bufferSize);
  // Four zeros cover the widest layout; narrower ones use fewer.
  T borderValue[4] = {};
  // Both pointers address the first pixel of the tile, not of the image, while offset separately
  // tells the call where the tile lies in the destination.
  const T* pSrc = source.at<T>(srcOffset.x, srcOffset.y, pixelBytes);
  T* pDst = target.at<T>(offset.x, offset.y, pixelBytes);
  // The choice must mirror the one made for the init, since the record was filled for that method.
  // The result is dropped: an error status is as good an outcome as success.
  if (antialiasing != 0 && method != zubInterpNearest && method != zubInterpSuper)
    x.antialiasing[layout](pSrc, source.step, pDst, target.step, offset, tile, border, borderValue,
                           record, buffer.data());
  else if (method == zubInterpNearest)
    x.nearest[layout](pSrc, source.step, pDst, target.step, offset, tile, record, buffer.data());
  else if (method == zubInterpSuper)
    x.super[layout](pSrc, source.step, pDst, target.step, offset, tile, record, buffer.data());
  else
    (method == zubInterpLinear    ? x.linear
     : method == zubInterpCubicBC ? x.cubic
                                  : x.lanczos)[layout](pSrc, source.step, pDst, target.step, offset,
                                                       tile, border, borderValue, record,
                                                       buffer.data());
}

// Follows the same steps as resizeOf for packed frames of two bytes per pixel. Neither init takes
// a work buffer, so initSize is received but not used.
void yuv422(Input& in) {
  ZubRoiSize src{in.length(), in.length()}, dst{in.length(), in.length()};
  bool linear = in.flag();
  int specSize = 0, initSize = 0;
  if (zubiResizeYUV422GetSize(src, dst, linear ? zubInterpLinear : zubInterpNearest, 0, &specSize,
                              &initSize) != zubOk ||
      !allocatable(specSize))
    return;
  Block spec = block(in, specSize);
  auto* record = reinterpret_cast<ZubResizeYUV422Spec*>(spec.data());
  if ((linear ? zubiResizeYUV422LinearInit(src, dst, record)
              : zubiResizeYUV422NearestInit(src, dst, record)) != zubOk)
    return;
  // A draw of 1 clears the lowest bit and makes x even, 5 becoming 4 and -1 becoming -2; a draw of
  // 0 leaves x alone. Even columns matter because two neighbouring pixels share their chroma in
  // 4:2:2.
  ZubRoiPoint offset{in.integer(-1, dst.width) & ~in.integer(0, 1), in.integer(-1, dst.height)};
  ZubRoiSize tile{in.length(), in.length()};
  int bufferSize = 0;
  if (zubiResizeYUV422GetBufSize(record, tile, &bufferSize) != zubOk || !allocatable(bufferSize))
    return;
  ZubRoiPoint srcOffset{0, 0};
  if (zubiResizeYUV422GetSrcOffset(record, offset, &srcOffset) != zubOk) srcOffset = {0, 0};
  ZubBorderSize reach{};
  if (zubiResizeYUV422GetBorderSize(record, &reach) != zubOk) return;
  // The source gets margins below only if border equals zubBorderInMem exactly; any other value
  // gets an empty Margins.
  int32_t border = in.flag() ? zubBorderInMem : in.border({zubBorderReplicate});
  Image source, target;
  if (!image(in, source, src.width, src.height, 2, 1, Pixels::bytes,
             border == zubBorderInMem ? inMemory(border, reach) : Margins{}) ||
      !image(in, target, dst.width, dst.height, 2, 1, Pixels::bytes))
    return;
  Block buffer = block(in, bufferSize);
  const uint8_t* pSrc = source.at<uint8_t>(srcOffset.x, srcOffset.y, 2);
  uint8_t* pDst = target.at<uint8_t>(offset.x, offset.y, 2);
  if (linear)
    zubiResizeYUV422Linear_8u_C2R(pSrc, source.step, pDst, target.step, offset, tile, border,
                                  nullptr, record, buffer.data());
  else
    zubiResizeYUV422Nearest_8u_C2R(pSrc, source.step, pDst, target.step, offset, tile, record,
                                   buffer.data());
}

// Same steps again for two planes: luma at one byte per pixel, and chroma at half size in both
// directions with two interleaved bytes per sample.
void yuv420(Input& in) {
  ZubRoiSize src{in.length(), in.length()}, dst{in.length(), in.length()};
  bool lanczos = in.flag();
  int specSize = 0, initSize = 0;
  if (zubiResizeYUV420GetSize(src, dst, lanczos ? zubInterpLanczos : zubInterpSuper, 0, &specSize,
                              &initSize) != zubOk ||
      !allocatable(specSize) || !allocatable(initSize))
    return;
  Block spec = block(in, specSize), init = block(in, initSize);
  auto* record = reinterpret_cast<ZubResizeYUV420Spec*>(spec.data());
  // The lobe count is drawn only on the Lanczos path, so the two methods read the rest of the
  // input from different positions.
  if ((lanczos ? zubiResizeYUV420LanczosInit(src, dst, in.pick<uint32_t>({3, 2, 0}), record,
                                             init.data())
               : zubiResizeYUV420SuperInit(src, dst, record)) != zubOk)
    return;
  // Each axis has its own draw for rounding down to even, since 4:2:0 halves the chroma in height
  // as well as in width.
  ZubRoiPoint offset{in.integer(-1, dst.width) & ~in.integer(0, 1),
                     in.integer(-1, dst.height) & ~in.integer(0, 1)};
  ZubRoiSize tile{in.length(), in.length()};
  int bufferSize = 0;
  if (zubiResizeYUV420GetBufferSize(record, tile, &bufferSize) != zubOk || !allocatable(bufferSize))
    return;
  ZubRoiPoint srcOffset{0, 0};
  if (zubiResizeYUV420GetSrcOffset(record, offset, &srcOffset) != zubOk) srcOffset = {0, 0};
  ZubBorderSize reach{};
  if (zubiResizeYUV420GetBorderSize(record, &reach) != zubOk) return;
  int32_t border = in.flag() ? zubBorderInMem : in.border({zubBorderReplicate});
  // The margins are the same number of samples in either plane.
  Margins luma = border == zubBorderInMem ? inMemory(border, reach) : Margins{};
  Margins chroma = luma;
  Image y, uv, dy, duv;
  // Halves are rounded up so that an odd last row or column still has chroma: 5 rows of luma need
  // 3 of chroma.
  int srcChromaRows = (src.height + 1) / 2, dstChromaRows = (dst.height + 1) / 2;
  if (!image(in, y, src.width, src.height, 1, 1, Pixels::bytes, luma) ||
      !image(in, uv, (src.width + 1) / 2, srcChromaRows, 2, 1, Pixels::bytes, chroma) ||
      !image(in, dy, dst.width, dst.height, 1, 1, Pixels::bytes) ||
      !image(in, duv, (dst.width + 1) / 2, dstChromaRows, 2, 1, Pixels::bytes))
    return;
  Block buffer = block(in, bufferSize);
  const uint8_t* pY = y.at<uint8_t>(srcOffset.x, srcOffset.y, 1);
  // Luma position (6, 4) maps to chroma sample (3, 2). The division truncates towards zero, so an
  // offset of -1 leaves chroma at 0 while luma points at -1.
  const uint8_t* pUV = uv.at<uint8_t>(srcOffset.x / 2, srcOffset.y / 2, 2);
  uint8_t* pDY = dy.at<uint8_t>(offset.x, offset.y, 1);
  uint8_t* pDUV = duv.at<uint8_t>(offset.x / 2, offset.y / 2, 2);
  // One zero for luma and one for each chroma component; only the Lanczos call takes it.
  uint8_t borderValue[3] = {};
  if (lanczos)
    zubiResizeYUV420Lanczos_8u_P2R(pY, y.step, pUV, uv.step, pDY, dy.step, pDUV, duv.step, offset,
                                   tile, border, borderValue, record, buffer.data());
  else
    zubiResizeYUV420Super_8u_P2R(pY, y.step, pUV, uv.step, pDY, dy.step, pDUV, duv.step, offset,
                                 tile, record, buffer.data());
}

}  // namespace

// The table and the kind of pixel must be chosen together, because resizeOf takes T from the table
// and fills its images according to the second argument.
void resize(Input& in) {
  if (in.flag())
    resizeOf(in, exports8u, Pixels::bytes);
  else
    resizeOf(in, exports32f, Pixels::floats);
}

void resizeYuv(Input& in) {
  if (in.flag())
    yuv422(in);
  else
    yuv420(in);
}

}  // namespace zub::fuzz
