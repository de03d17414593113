// The sums and means that other families call, besides the exported ones: those of the colour
// channels of four-channel images whose fourth channel is alpha.
#pragma once

#include "core/view.hpp"

namespace zub {

/// As zubiSum_32f_C3R() and zubiMean_32f_C3R(), over the first three of four channels.
ZubResult owniSum_32f_AC4R(const f32* src, int srcStep, ZubRoiSize roi, f64 sum[3], ZubHint hint);
ZubResult owniMean_32f_AC4R(const f32* src, int srcStep, ZubRoiSize roi, f64 mean[3], ZubHint hint);

/// As the C3 sums and means of the type, over the first three of four channels.
ZubResult owniSum_8u_AC4R(const u8* src, int srcStep, ZubRoiSize roi, f64 sum[3]);
ZubResult owniSum_16u_AC4R(const u16* src, int srcStep, ZubRoiSize roi, f64 sum[3]);
ZubResult owniMean_8u_AC4R(const u8* src, int srcStep, ZubRoiSize roi, f64 mean[3]);
ZubResult owniMean_16u_AC4R(const u16* src, int srcStep, ZubRoiSize roi, f64 mean[3]);

/// The exact sums of the first three channels, without checks: the region is not empty.
void owniSumImpl_8u_AC4R(const u8* src, int srcStep, u32 width, u32 height, f64 sum[3]);

}  // namespace zub
