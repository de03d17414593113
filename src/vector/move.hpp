// Copying, clearing, filling and reversing a run of `len` elements of any type, at any address.
//
// The Impl and ByRef forms check nothing. The others answer a null pointer with zubErrNullPtr, and
// then a length below 1 with zubErrSize.
#pragma once

#include "core/checks.hpp"
#include "frame/copy.hpp"
#include "frame/fill.hpp"

namespace zub {

/// The checks of a one-dimensional primitive, and then its work.
template <class Work, class... Pointers>
ZubResult ifValidRun(Work work, Index len, Pointers... pointers) {
  if (anyNull(pointers...)) return zubErrNullPtr;
  if (len < 1) return zubErrSize;
  work();
  return zubOk;
}

template <class T>
T* ownsCopyImpl(const T* src, T* dst, Index len) {
  copyPixels<C1, T>({src, 0}, {dst, 0}, {len, 1});
  return dst;
}

template <class T>
T* ownsSetByRef(const T* value, T* dst, Index len) {
  static_assert(vectorBytes % sizeof(T) == 0);
  Pattern<T> pattern;
  std::fill_n(pattern.elements, pattern.length, loadElement(value));
  owniSet2D(pattern.bytes(), asBytes(Image<T>{dst, 0}), {len * bytesOf<T>, 1});
  return dst;
}

template <class T>
T* ownsSetImpl(std::type_identity_t<T> value, T* dst, Index len) {
  return ownsSetByRef(&value, dst, len);
}

template <class T>
T* ownsZeroImpl(T* dst, Index len) {
  return ownsSetImpl(T{}, dst, len);
}

template <class T>
ZUB_INLINE Vec<T> reversedLanes(Vec<T> v) {
  return rearrange<1>(Vecs<T, 1>{v}, [](int at) { return lanesOf<T> - 1 - at; })[0];
}

/// dst[i] = src[len - 1 - i]. The two are distinct, or the same: both ends are read before either
/// is written.
template <class T>
void ownsFlipImpl(const T* src, T* dst, Index len) {
  const auto* from = reinterpret_cast<const Bits<T>*>(src);
  auto* to = reinterpret_cast<Bits<T>*>(dst);
  Index front = 0;
  for (; len - 2 * front >= lanesOf<T>; front += lanesOf<T>) {
    const Index back = len - front - lanesOf<T>;
    const auto first = load(from + front), last = load(from + back);
    store(to + front, reversedLanes(last));
    store(to + back, reversedLanes(first));
  }
  for (Index back = len - 1 - front; front <= back; ++front, --back) {
    const auto first = loadElement(from + front), last = loadElement(from + back);
    storeElement(to + front, last);
    storeElement(to + back, first);
  }
}

template <class T>
void ownsFlipImpl_I(T* srcDst, Index len) {
  ownsFlipImpl(srcDst, srcDst, len);
}

template <class T>
ZubResult ownsCopy(const T* src, T* dst, Index len) {
  return ifValidRun([&] { ownsCopyImpl(src, dst, len); }, len, src, dst);
}

template <class T>
ZubResult ownsZero(T* dst, Index len) {
  return ifValidRun([&] { ownsZeroImpl(dst, len); }, len, dst);
}

template <class T>
ZubResult ownsSet(std::type_identity_t<T> value, T* dst, Index len) {
  return ifValidRun([&] { ownsSetImpl(value, dst, len); }, len, dst);
}

template <class T>
ZubResult ownsFlip(const T* src, T* dst, Index len) {
  return ifValidRun([&] { ownsFlipImpl(src, dst, len); }, len, src, dst);
}

template <class T>
ZubResult ownsFlip_I(T* srcDst, Index len) {
  return ownsFlip(srcDst, srcDst, len);
}

}  // namespace zub
