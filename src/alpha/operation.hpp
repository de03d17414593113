// The twelve compositing operations, apart from any arithmetic.
//
// Throughout this folder a and b are a channel of the first and second source, and alphaA and
// alphaB their alphas. Every operation is a * shareOfA + b * shareOfB on premultiplied colours; the
// straight types first multiply each colour by its own alpha.
#pragma once

#include "core/checks.hpp"
#include "core/planes.hpp"
#include "core/simd.hpp"

namespace zub::alpha {

enum class Op { over, in, out, atop, exclusiveOr, plus };

template <Op operation, bool isPremultiplied>
struct Type {
  static constexpr Op op = operation;
  static constexpr bool premultiplied = isPremultiplied;
  /// In and out keep nothing of B.
  static constexpr bool usesB = op != Op::in && op != Op::out;
};

/// The last of the four planes of an AP4 image.
inline constexpr int alphaPlane = 3;

/// The two forms of an export's image argument.
template <class T>
using PixelPointer = T*;
template <class T>
using PlanePointers = T* const*;

/// The checks of both compositing families.
template <class... Images>
ZubResult check(Size roi, ZubAlphaType type, Images... images) {
  if (anyNull(images...)) return zubErrNullPtr;
  if (isBadSize(roi)) return zubErrSize;
  return type >= zubAlphaOver && type <= zubAlphaPlusPremul ? zubOk : zubErrAlphaType;
}

/// Calls body(Type) for a valid code.
template <class Body>
ZubResult withType(ZubAlphaType type, Body body) {
  [&]<int... code>(std::integer_sequence<int, code...>) {
    constexpr int operations = zubAlphaOverPremul;
    ((type == code ? void(body(Type<Op(code % operations), code >= operations>{})) : void()), ...);
  }
  (std::make_integer_sequence<int, zubAlphaPlusPremul + 1>{});
  return zubOk;
}

/// The alpha of full opacity.
template <class T>
inline constexpr T opaque = isFloat<T> ? T(1) : highestOf<T>;

/// How much of A the second source lets through, where `full` stands for all of it.
template <Op op, class V>
ZUB_INLINE V shareOfA(V alphaB, V full) {
  if constexpr (op == Op::in || op == Op::atop)
    return alphaB;
  else if constexpr (op == Op::out || op == Op::exclusiveOr)
    return full - alphaB;
  else
    return full;
}

/// Gives each lane of whole four-channel pixels the alpha of its pixel.
template <class T>
ZUB_INLINE Vec<T> ownAlpha(Vec<T> pixels) {
  return rearrange<1>(Vecs<T, 1>{pixels}, [](int at) { return at | 3; })[0];
}

/// A formula for straight colours gives the composite alpha when the colours are full.
template <class T>
ZUB_INLINE Vec<T> withFullAlpha(Vec<T> pixels) {
  static_assert(std::is_unsigned_v<T>);
  return pixels | alphaLanes<T>();
}

}  // namespace zub::alpha
