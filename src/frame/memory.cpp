// Image allocation: the only place where the library asks for memory.
#include "zubip/memory.h"

#include "core/checked_size.hpp"
#include "core/export.hpp"
#include "zubcore.h"

namespace zub {
namespace {

// Steps are multiples of this many bytes, so every row has the same alignment, up to 64 bytes, as
// the first.
constexpr Index rowAlignment = 64;

/// The step and the block's size must both fit Int.
template <class Int>
void* allocateImage(Int width, Int height, int pixelBytes, Int* pStep) {
  // Without a place for the step the caller could not address the rows, so nothing is allocated.
  // The step is cleared before the other checks, so that a bad size leaves 0 there.
  if (!pStep) return nullptr;
  *pStep = 0;
  if (width < 1 || height < 1) return nullptr;

  // The width is converted before the multiplication, so the product is formed in CheckedSize and
  // not in Int, where it could overflow. A hundred pixels of three bytes take 300 bytes, rounded
  // up to a step of 320.
  const CheckedSize step = (CheckedSize(width) * pixelBytes).roundedUp(rowAlignment);
  if (reportSize(step, pStep) != zubOk) return nullptr;

  Int size;
  // A step that fits does not mean that the block does. With int, 100000 by 100000 single bytes
  // have a step of 100032 but need 10003200000 bytes. The step has been reported by then, so
  // callers must judge success by the returned pointer and not by the step.
  if (reportSize(step * height, &size) != zubOk) return nullptr;
  // Int also chooses the allocator, so a size is never narrowed on its way there.
  if constexpr (isOneOf<Int, int>)
    return zubMalloc(size);
  else
    return zubMalloc_L(size);
}

}  // namespace
}  // namespace zub

using namespace zub;

// Serves both allocators above, so a caller need not remember which form of the function gave the
// block.
void zubiFree(void* pImage) { zubFree(pImage); }

// ZUB_INT derives the integer type from the function's name, which is all that differs between an
// entry and its _L twin. The width, the height and the step must share that type, or Int cannot be
// deduced.
#define ZUB_MALLOC(name, T, Layout)                                                             \
  extern "C" T* name(ZUB_INT(name) width, ZUB_INT(name) height, ZUB_INT(name) * pStep) {        \
    return static_cast<T*>(allocateImage(width, height, Layout::channels * bytesOf<T>, pStep)); \
  }

// The pixel size counts channels and not colours, so the AC4 images have room for their alpha.
ZUB_MALLOC(zubiMalloc_8u_C1, u8, C1)
ZUB_MALLOC(zubiMalloc_8u_C1_L, u8, C1)
ZUB_MALLOC(zubiMalloc_8u_C2, u8, C2)
ZUB_MALLOC(zubiMalloc_8u_C2_L, u8, C2)
ZUB_MALLOC(zubiMalloc_8u_C3, u8, C3)
ZUB_MALLOC(zubiMalloc_8u_C3_L, u8, C3)
ZUB_MALLOC(zubiMalloc_8u_C4, u8, C4)
ZUB_MALLOC(zubiMalloc_8u_C4_L, u8, C4)
ZUB_MALLOC(zubiMalloc_8u_AC4, u8, AC4)
ZUB_MALLOC(zubiMalloc_8u_AC4_L, u8, AC4)

ZUB_MALLOC(zubiMalloc_16u_C1, u16, C1)
ZUB_MALLOC(zubiMalloc_16u_C1_L, u16, C1)
ZUB_MALLOC(zubiMalloc_16u_C2, u16, C2)
ZUB_MALLOC(zubiMalloc_16u_C2_L, u16, C2)
ZUB_MALLOC(zubiMalloc_16u_C3, u16, C3)
ZUB_MALLOC(zubiMalloc_16u_C3_L, u16, C3)
ZUB_MALLOC(zubiMalloc_16u_C4, u16, C4)
ZUB_MALLOC(zubiMalloc_16u_C4_L, u16, C4)
ZUB_MALLOC(zubiMalloc_16u_AC4, u16, AC4)
ZUB_MALLOC(zubiMalloc_16u_AC4_L, u16, AC4)

ZUB_MALLOC(zubiMalloc_16s_C1, s16, C1)
ZUB_MALLOC(zubiMalloc_16s_C1_L, s16, C1)
ZUB_MALLOC(zubiMalloc_16s_C2, s16, C2)
ZUB_MALLOC(zubiMalloc_16s_C2_L, s16, C2)
ZUB_MALLOC(zubiMalloc_16s_C3, s16, C3)
ZUB_MALLOC(zubiMalloc_16s_C3_L, s16, C3)
ZUB_MALLOC(zubiMalloc_16s_C4, s16, C4)
ZUB_MALLOC(zubiMalloc_16s_C4_L, s16, C4)
ZUB_MALLOC(zubiMalloc_16s_AC4, s16, AC4)
ZUB_MALLOC(zubiMalloc_16s_AC4_L, s16, AC4)

ZUB_MALLOC(zubiMalloc_32s_C1, s32, C1)
ZUB_MALLOC(zubiMalloc_32s_C1_L, s32, C1)
ZUB_MALLOC(zubiMalloc_32s_C2, s32, C2)
ZUB_MALLOC(zubiMalloc_32s_C2_L, s32, C2)
ZUB_MALLOC(zubiMalloc_32s_C3, s32, C3)
ZUB_MALLOC(zubiMalloc_32s_C3_L, s32, C3)
ZUB_MALLOC(zubiMalloc_32s_C4, s32, C4)
ZUB_MALLOC(zubiMalloc_32s_C4_L, s32, C4)
ZUB_MALLOC(zubiMalloc_32s_AC4, s32, AC4)
ZUB_MALLOC(zubiMalloc_32s_AC4_L, s32, AC4)

ZUB_MALLOC(zubiMalloc_32f_C1, f32, C1)
ZUB_MALLOC(zubiMalloc_32f_C1_L, f32, C1)
ZUB_MALLOC(zubiMalloc_32f_C2, f32, C2)
ZUB_MALLOC(zubiMalloc_32f_C2_L, f32, C2)
ZUB_MALLOC(zubiMalloc_32f_C3, f32, C3)
ZUB_MALLOC(zubiMalloc_32f_C3_L, f32, C3)
ZUB_MALLOC(zubiMalloc_32f_C4, f32, C4)
ZUB_MALLOC(zubiMalloc_32f_C4_L, f32, C4)
ZUB_MALLOC(zubiMalloc_32f_AC4, f32, AC4)
ZUB_MALLOC(zubiMalloc_32f_AC4_L, f32, AC4)

ZUB_MALLOC(zubiMalloc_32sc_C1, s32c, C1)
ZUB_MALLOC(zubiMalloc_32sc_C1_L, s32c, C1)
ZUB_MALLOC(zubiMalloc_32sc_C2, s32c, C2)
ZUB_MALLOC(zubiMalloc_32sc_C2_L, s32c, C2)
ZUB_MALLOC(zubiMalloc_32sc_C3, s32c, C3)
ZUB_MALLOC(zubiMalloc_32sc_C3_L, s32c, C3)
ZUB_MALLOC(zubiMalloc_32sc_C4, s32c, C4)
ZUB_MALLOC(zubiMalloc_32sc_C4_L, s32c, C4)
ZUB_MALLOC(zubiMalloc_32sc_AC4, s32c, AC4)
ZUB_MALLOC(zubiMalloc_32sc_AC4_L, s32c, AC4)

ZUB_MALLOC(zubiMalloc_32fc_C1, f32c, C1)
ZUB_MALLOC(zubiMalloc_32fc_C1_L, f32c, C1)
ZUB_MALLOC(zubiMalloc_32fc_C2, f32c, C2)
ZUB_MALLOC(zubiMalloc_32fc_C2_L, f32c, C2)
ZUB_MALLOC(zubiMalloc_32fc_C3, f32c, C3)
ZUB_MALLOC(zubiMalloc_32fc_C3_L, f32c, C3)
ZUB_MALLOC(zubiMalloc_32fc_C4, f32c, C4)
ZUB_MALLOC(zubiMalloc_32fc_C4_L, f32c, C4)
ZUB_MALLOC(zubiMalloc_32fc_AC4, f32c, AC4)
ZUB_MALLOC(zubiMalloc_32fc_AC4_L, f32c, AC4)
