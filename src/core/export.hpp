// The signature shapes that several families export. A shape that one family has alone is defined
// in that family's exports file, from the same pieces.
//
// An export only wraps its arguments into views and calls body<T, Layout>. Write it at global
// scope, after its declaration: a definition that differs from the header does not compile.
#pragma once

#include <string_view>

#include "core/view.hpp"

namespace zub {

consteval bool isLargeForm(std::string_view name) { return name.ends_with("_L"); }

/// A constant operand travels by value for one channel, and as an array for more.
template <class T, class Layout>
using ValueArgument = std::conditional_t<Layout::channels == 1, T, const T*>;

/// The channel values of such an argument, which must outlive the result.
template <class T>
constexpr auto valuesOf(const T& argument) {
  if constexpr (std::is_pointer_v<T>)
    return argument;
  else
    return &argument;
}

}  // namespace zub

/// The types of an export's steps and size. Its name decides, so one macro serves both twins.
#define ZUB_INT(name) std::conditional_t<zub::isLargeForm(#name), int64_t, int>
#define ZUB_SIZE(name) std::conditional_t<zub::isLargeForm(#name), ZubRoiSizeL, ZubRoiSize>
#define ZUB_VALUE(T, Layout) zub::ValueArgument<T, Layout>

// body(src, dst, roi), and a scale factor in the _SFS shapes. In place, src is dst.

#define ZUB_UNARY(name, body, T, Layout)                                                          \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_SIZE(name) roiSize) {                                             \
    return body<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize);                            \
  }

#define ZUB_UNARY_SFS(name, body, T, Layout)                                                      \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pDst, ZUB_INT(name) dstStep, \
                            ZUB_SIZE(name) roiSize, int scaleFactor) {                            \
    return body<T, Layout>({pSrc, srcStep}, {pDst, dstStep}, roiSize, scaleFactor);               \
  }

#define ZUB_UNARY_IN_PLACE(name, body, T, Layout)                                           \
  extern "C" ZubResult name(T* pSrcDst, ZUB_INT(name) srcDstStep, ZUB_SIZE(name) roiSize) { \
    return body<T, Layout>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize);          \
  }

#define ZUB_UNARY_IN_PLACE_SFS(name, body, T, Layout)                                           \
  extern "C" ZubResult name(T* pSrcDst, ZUB_INT(name) srcDstStep, ZUB_SIZE(name) roiSize,       \
                            int scaleFactor) {                                                  \
    return body<T, Layout>({pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, scaleFactor); \
  }

// body(src1, src2, dst, roi), and a scale factor in the _SFS shapes. In place, src2 is dst.

#define ZUB_BINARY(name, body, T, Layout)                                                   \
  extern "C" ZubResult name(const T* pSrc1, ZUB_INT(name) src1Step, const T* pSrc2,         \
                            ZUB_INT(name) src2Step, T* pDst, ZUB_INT(name) dstStep,         \
                            ZUB_SIZE(name) roiSize) {                                       \
    return body<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize); \
  }

#define ZUB_BINARY_SFS(name, body, T, Layout)                                              \
  extern "C" ZubResult name(const T* pSrc1, ZUB_INT(name) src1Step, const T* pSrc2,        \
                            ZUB_INT(name) src2Step, T* pDst, ZUB_INT(name) dstStep,        \
                            ZUB_SIZE(name) roiSize, int scaleFactor) {                     \
    return body<T, Layout>({pSrc1, src1Step}, {pSrc2, src2Step}, {pDst, dstStep}, roiSize, \
                           scaleFactor);                                                   \
  }

#define ZUB_BINARY_IN_PLACE(name, body, T, Layout)                                        \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pSrcDst,             \
                            ZUB_INT(name) srcDstStep, ZUB_SIZE(name) roiSize) {           \
    return body<T, Layout>({pSrc, srcStep}, {pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, \
                           roiSize);                                                      \
  }

#define ZUB_BINARY_IN_PLACE_SFS(name, body, T, Layout)                                             \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, T* pSrcDst,                      \
                            ZUB_INT(name) srcDstStep, ZUB_SIZE(name) roiSize, int scaleFactor) {   \
    return body<T, Layout>({pSrc, srcStep}, {pSrcDst, srcDstStep}, {pSrcDst, srcDstStep}, roiSize, \
                           scaleFactor);                                                           \
  }

// body(src, values, dst, roi), and a scale factor in the _SFS shapes. In place, src is dst.

#define ZUB_CONSTANT(name, body, T, Layout)                                                   \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, ZUB_VALUE(T, Layout) value, \
                            T* pDst, ZUB_INT(name) dstStep, ZUB_SIZE(name) roiSize) {         \
    return body<T, Layout>({pSrc, srcStep}, zub::valuesOf(value), {pDst, dstStep}, roiSize);  \
  }

#define ZUB_CONSTANT_SFS(name, body, T, Layout)                                               \
  extern "C" ZubResult name(const T* pSrc, ZUB_INT(name) srcStep, ZUB_VALUE(T, Layout) value, \
                            T* pDst, ZUB_INT(name) dstStep, ZUB_SIZE(name) roiSize,           \
                            int scaleFactor) {                                                \
    return body<T, Layout>({pSrc, srcStep}, zub::valuesOf(value), {pDst, dstStep}, roiSize,   \
                           scaleFactor);                                                      \
  }

#define ZUB_CONSTANT_IN_PLACE(name, body, T, Layout)                                           \
  extern "C" ZubResult name(ZUB_VALUE(T, Layout) value, T* pSrcDst, ZUB_INT(name) srcDstStep,  \
                            ZUB_SIZE(name) roiSize) {                                          \
    return body<T, Layout>({pSrcDst, srcDstStep}, zub::valuesOf(value), {pSrcDst, srcDstStep}, \
                           roiSize);                                                           \
  }

#define ZUB_CONSTANT_IN_PLACE_SFS(name, body, T, Layout)                                       \
  extern "C" ZubResult name(ZUB_VALUE(T, Layout) value, T* pSrcDst, ZUB_INT(name) srcDstStep,  \
                            ZUB_SIZE(name) roiSize, int scaleFactor) {                         \
    return body<T, Layout>({pSrcDst, srcDstStep}, zub::valuesOf(value), {pSrcDst, srcDstStep}, \
                           roiSize, scaleFactor);                                              \
  }
