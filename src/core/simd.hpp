// The SIMD vocabulary: typed 16-byte vectors and operations with plain names.
#pragma once

#include "core/simd/arithmetic.hpp"
#include "core/simd/compare.hpp"
#include "core/simd/convert.hpp"
#include "core/simd/memory.hpp"
#include "core/simd/shuffle.hpp"
#include "core/simd/vec.hpp"
