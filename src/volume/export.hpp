// The argument types of the volume exports. The name decides, so one macro serves both twins.
#pragma once

#include "core/export.hpp"
#include "volume/view.hpp"

#define ZUB_VOL_INT(name) std::conditional_t<zub::isLargeForm(#name), int64_t, int>
#define ZUB_VOL_SIZE(name) std::conditional_t<zub::isLargeForm(#name), ZubVolSizeL, ZubVolSize>

namespace zub {
constexpr VolSize volSizeOf(ZubVolSize size) { return size; }
constexpr VolSize volSizeOf(ZubVolSizeL size) { return size; }
}  // namespace zub
