/**
 * @file
 * zubIP: image and volume primitives for x86-64 with SSE4.2.
 *
 * This header includes every family. zubip/types.h describes the conventions that they share.
 */
#ifndef ZUBIP_H
#define ZUBIP_H

#include "zubip/types.h"

#include "zubip/add.h"
#include "zubip/alpha.h"
#include "zubip/bilateral.h"
#include "zubip/border.h"
#include "zubip/box.h"
#include "zubip/compare.h"
#include "zubip/convert.h"
#include "zubip/convolution.h"
#include "zubip/copy.h"
#include "zubip/dct.h"
#include "zubip/decimate.h"
#include "zubip/deconvolution.h"
#include "zubip/div.h"
#include "zubip/dot.h"
#include "zubip/elementary.h"
#include "zubip/extrema.h"
#include "zubip/feature.h"
#include "zubip/filter.h"
#include "zubip/filter_fixed.h"
#include "zubip/fourier.h"
#include "zubip/geometry.h"
#include "zubip/ils.h"
#include "zubip/logic.h"
#include "zubip/lut.h"
#include "zubip/matching.h"
#include "zubip/memory.h"
#include "zubip/mul.h"
#include "zubip/norm.h"
#include "zubip/rank.h"
#include "zubip/remap.h"
#include "zubip/resize.h"
#include "zubip/resize_antialias.h"
#include "zubip/resize_filter.h"
#include "zubip/resize_yuv.h"
#include "zubip/scale.h"
#include "zubip/set.h"
#include "zubip/spectrum.h"
#include "zubip/stats.h"
#include "zubip/sub.h"
#include "zubip/synthetic.h"
#include "zubip/threshold.h"
#include "zubip/volume.h"
#include "zubip/warp.h"
#include "zubip/warp_bilinear.h"
#include "zubip/warp_geometry.h"
#include "zubip/warp_perspective.h"
#include "zubip/wavelet.h"
#include "zubip/wiener.h"
#include "zubip/window.h"

#endif
