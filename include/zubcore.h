/**
 * @file
 * zubcore, the companion of zubIP: aligned memory and facts about the processor.
 */
#ifndef ZUBCORE_H
#define ZUBCORE_H

#include "zubip/types.h"

/**
 * @def ZUBCORE_API
 * Marks a function that zubcore exports, as ZUB_API does for zubIP.
 */
#if !defined(_WIN32)
#define ZUBCORE_API __attribute__((visibility("default")))
#elif defined(ZUBCORE_BUILD)
#define ZUBCORE_API __declspec(dllexport)
#else
#define ZUBCORE_API __declspec(dllimport)
#endif

ZUB_BEGIN_DECLS

/**
 * @name Aligned memory
 * @{
 */
/**
 * zubMalloc() returns a block of `size` bytes that starts on a multiple of 64, or null when `size`
 * is below 1 or the memory cannot be had. zubFree() releases such a block, and accepts null.
 */
ZUBCORE_API void* zubMalloc(int size);
ZUBCORE_API void* zubMalloc_L(int64_t size);
ZUBCORE_API void zubFree(void* pBlock);
/** @} */

/**
 * @name Cache geometry
 * @{
 */
/**
 * Write the size of the largest data cache, or of a cache line, in bytes.
 *
 * @retval zubErrNullPtr `pSize` is null.
 * @retval zubErrMode    The processor does not describe its caches; the cache size is written as 0.
 *                       The line size is always known.
 */
ZUBCORE_API ZubResult zubGetMaxCacheSizeB(int* pSize);
ZUBCORE_API ZubResult zub_get_cache_line_size(int* pSize);
/** @} */

/**
 * Returns 1 when the processor has every feature in `mask`, else 0. The feature word is that of
 * CPUID leaf 1, with ECX in its low half and EDX in its high half.
 */
ZUBCORE_API int ownGetFeature(uint64_t mask);

ZUB_END_DECLS

#endif
