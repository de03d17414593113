/**
 * @file
 * The records, codes and statuses that all families share.
 *
 * **Names.** A function's name is its operation, its element type or types, and its layout:
 * `zubiAdd_8u_C3IRSfs`. `C1`, `C3` and `C4` are interleaved channels; `AC4` is four channels of
 * which the destination keeps its fourth (alpha); `P3` and `P4` are planes. `I` works in place, `M`
 * under a mask, `R` on a region, `V` on a volume, and `Sfs` takes a scale factor. A final `_L`
 * marks the twin with 64-bit steps and sizes.
 *
 * **Images.** An image argument is a pointer to the first pixel of the region and a step: the
 * signed distance in bytes from one row to the next. A destination may overlap a source only where
 * a function says so.
 *
 * **Scale factors.** The exact result is multiplied by 2^-scaleFactor, rounded half to even and
 * saturated to the destination type.
 *
 * **Threads.** The library has no mutable state. Any number of threads may call it at once, as
 * long as each has its own outputs and work buffers.
 *
 * Every code is a plain 32-bit integer with named values, so that flags combine without casts.
 */
#ifndef ZUBIP_TYPES_H
#define ZUBIP_TYPES_H

#include <stdint.h>

/**
 * @def ZUB_API
 * Marks a function that the library exports: visible in the shared object, and exported from or
 * imported into a DLL (`ZUBIP_BUILD` is defined while the library itself is built).
 */
#if !defined(_WIN32)
#define ZUB_API __attribute__((visibility("default")))
#elif defined(ZUBIP_BUILD)
#define ZUB_API __declspec(dllexport)
#else
#define ZUB_API __declspec(dllimport)
#endif

/**
 * @def ZUB_BEGIN_DECLS
 * Opens a header's declarations, which have C linkage when the header is read as C++.
 * @def ZUB_END_DECLS
 * Closes what ZUB_BEGIN_DECLS opened.
 */
#ifdef __cplusplus
#define ZUB_BEGIN_DECLS extern "C" {
#define ZUB_END_DECLS }
#else
#define ZUB_BEGIN_DECLS
#define ZUB_END_DECLS
#endif

/**
 * The status of a call. An error is negative and leaves the outputs untouched; a warning is
 * positive and comes with the result. The first check that fails decides.
 */
typedef int32_t ZubResult;
enum {
  /** Success. */
  zubOk = 0,
  /** Nothing to do; nothing is written. */
  zubWarnNoOperation = 1,
  /** A zero divisor was met; such elements get a defined value. */
  zubWarnDivByZero = 2,
  /** The square root of a negative value was asked for. */
  zubWarnSqrtNegative = 3,
  /** The logarithm of zero was asked for. */
  zubWarnLnZero = 7,
  /** The logarithm of a negative value was asked for. */
  zubWarnLnNegative = 8,
  /** An exponential overflowed. */
  zubWarnOverflow = 12,
  /** An exponential underflowed. */
  zubWarnUnderflow = 17,
  /** A function was evaluated at a pole (internal). */
  zubWarnSingularity = 18,
  /** A function was evaluated outside its domain (internal). */
  zubWarnDomain = 19,
  /** Coefficients were fitted from the first three corners. */
  zubWarnNotParallelogram = 28,
  /** The source region lies outside the source image; nothing is written. */
  zubWarnRoiOutsideSource = 29,
  /** The mapped source misses the destination; nothing is written. */
  zubWarnNoIntersection = 30,
  /** An odd size where pairs of pixels share chroma; the size is still computed. */
  zubWarnOddSize = 35,
  /** An even centre weight; the weight minus one is used. */
  zubWarnEvenWeight = 39,
  /** The source volume of interest lies outside the volume; nothing is written. */
  zubWarnVoiOutsideSource = 40,
  /** Antialiasing requested where it does not apply; sizes are computed without it. */
  zubWarnAntialiasingIgnored = 46,
  /** A tile or size beyond the specification's destination was clipped and the part inside
     processed. */
  zubWarnSizeAdjusted = 48,
  /** The accurate flag is not supported on this path; the specification is built without it. */
  zubWarnAccurateModeIgnored = 52,

  /** An argument outside its accepted set where no more specific code exists. */
  zubErrBadArgument = -5,
  /** A width, height, depth or length below 1, or a geometry that cannot hold. */
  zubErrSize = -6,
  /** A lower bound above an upper bound, or levels not strictly increasing. */
  zubErrRangeOrder = -7,
  /** A required pointer is null. */
  zubErrNullPtr = -8,
  /** The aligned work buffer is unusable. */
  zubErrBuffer = -9,
  /** A constant divisor of zero. */
  zubErrDivByZero = -10,
  /** A numeric argument outside its range (offsets, angles, bit sizes). */
  zubErrOutOfRange = -11,
  /** The upper bound of a value range is not above the lower one. */
  zubErrScaleRange = -12,
  /** The specification or state is not of the kind the function needs. */
  zubErrSpecMismatch = -13,
  /** A mode, option or combination of arguments that the function does not support. */
  zubErrMode = -14,
  /** A step below 1 or too small for the row. */
  zubErrStep = -16,
  /** An FFT order out of range. */
  zubErrFftOrder = -17,
  /** An FFT normalisation flag not in {1, 2, 4, 8}. */
  zubErrFftFlag = -18,
  /** An upper threshold below the lower one. */
  zubErrThresholdOrder = -19,
  /** The zeroth moment is too small to normalise. */
  zubErrMomentZero = -21,
  /** A mirror axis not supported. */
  zubErrMirrorAxis = -22,
  /** An interpolation not supported. */
  zubErrInterpolation = -23,
  /** A resize factor not positive. */
  zubErrResizeFactor = -24,
  /** A mask size not supported. */
  zubErrMaskSize = -33,
  /** An anchor outside the mask. */
  zubErrAnchor = -34,
  /** A negative tolerance. */
  zubErrEpsilon = -36,
  /** A step smaller than the row length. */
  zubErrStepTooSmall = -37,
  /** A channel index, channel code or channel count outside the accepted set of a specification. */
  zubErrChannel = -47,
  /** A parameter that must not be zero. */
  zubErrZeroParameter = -49,
  /** An alpha-composition type not supported. */
  zubErrAlphaType = -50,
  /** A zero filter or convolution divisor. */
  zubErrDivisor = -51,
  /** A number of channels not supported. */
  zubErrNumChannels = -53,
  /** Degenerate transform coefficients. */
  zubErrCoefficients = -56,
  /** A rectangle too small or outside the source. */
  zubErrRect = -57,
  /** A degenerate or non-convex quadrilateral. */
  zubErrQuad = -58,
  /** A data type not supported. */
  zubErrDataType = -59,
  /** A channel-order entry out of range. */
  zubErrChannelOrder = -60,
  /** Fewer than two look-up levels. */
  zubErrLutLevels = -106,
  /** Fewer than two histogram levels. */
  zubErrHistLevels = -107,
  /** A step that is not a multiple of the element size. */
  zubErrStepAlign = -108,
  /** A noise level outside [0, 1). */
  zubErrNoiseLevel = -125,
  /** The quality-index denominator is below the float epsilon; the result is written as NaN. */
  zubErrQualityIndex = -210,
  /** A weight not positive. */
  zubErrWeight = -211,
  /** A decimation fraction not supported. */
  zubErrDecimation = -212,
  /** A rounding mode not supported. */
  zubErrRoundMode = -213,
  /** A border type not supported. */
  zubErrBorder = -225,
  /** An odd destination offset where pixel pairs share chroma. */
  zubErrOffsetAlign = -227,
  /** An algorithm-type word not supported. */
  zubErrAlgType = -228,
  /** A warp direction not supported. */
  zubErrDirection = -231,
  /** A size, or a size computed from the arguments, beyond what the interface supports. */
  zubErrTooBig = -232,
  /** A warp transform kind not supported. */
  zubErrTransformKind = -233
};

/** A complex element, `32fc`. */
typedef struct ZubComplex32f {
  /** @{ */
  /** The real and the imaginary part. */
  float re, im;
  /** @} */
} ZubComplex32f;

/** A complex element, `32sc`. */
typedef struct ZubComplex32s {
  /** @{ */
  /** The real and the imaginary part. */
  int32_t re, im;
  /** @} */
} ZubComplex32s;

/** The size of a region in pixels. */
typedef struct ZubRoiSize {
  /** @{ */
  /** The number of columns and of rows. */
  int32_t width, height;
  /** @} */
} ZubRoiSize;

/** The size of a region, for the `_L` forms. */
typedef struct ZubRoiSizeL {
  /** @{ */
  /** The number of columns and of rows. */
  int64_t width, height;
  /** @} */
} ZubRoiSizeL;

/** The position of a pixel. */
typedef struct ZubRoiPoint {
  /** @{ */
  /** The column and the row, counted from 0. */
  int32_t x, y;
  /** @} */
} ZubRoiPoint;

/** The position of a pixel, for the `_L` forms. */
typedef struct ZubRoiPointL {
  /** @{ */
  /** The column and the row, counted from 0. */
  int64_t x, y;
  /** @} */
} ZubRoiPointL;

/** A rectangle: its first pixel and its size. */
typedef struct ZubRoiRect {
  /** @{ */
  /** The first column and row, and the number of columns and of rows. */
  int32_t x, y, width, height;
  /** @} */
} ZubRoiRect;

/** A rectangle, for the `_L` forms. */
typedef struct ZubRoiRectL {
  /** @{ */
  /** The first column and row, and the number of columns and of rows. */
  int64_t x, y, width, height;
  /** @} */
} ZubRoiRectL;

/** The size of a volume in voxels. */
typedef struct ZubVolSize {
  /** @{ */
  /** The number of columns, of rows and of planes. */
  int32_t width, height, depth;
  /** @} */
} ZubVolSize;

/** The size of a volume, for the `_L` forms. */
typedef struct ZubVolSizeL {
  /** @{ */
  /** The number of columns, of rows and of planes. */
  int64_t width, height, depth;
  /** @} */
} ZubVolSizeL;

/** The position of a voxel. */
typedef struct ZubVolPoint {
  /** @{ */
  /** The column, the row and the plane, counted from 0. */
  int32_t x, y, z;
  /** @} */
} ZubVolPoint;

/** A cuboid: its first voxel and its size. */
typedef struct ZubVolCuboid {
  /** @{ */
  /** The first column, row and plane, and the number of columns, of rows and of planes. */
  int32_t x, y, z, width, height, depth;
  /** @} */
} ZubVolCuboid;

/** The build of the library. */
typedef struct ZubLibVersion {
  /** @{ */
  /** The version number, as in major.minor.update, and the revision of the build. */
  int32_t major, minor, update, revision;
  /** @} */
  char variant[4];         /**< The code of the processor variant. */
  const char* name;        /**< The library and the processor that it is built for. */
  const char* versionText; /**< As in "1.0.0 (r0x00000000)". */
  const char* buildDate;   /**< As in "Jan 31 2027". */
} ZubLibVersion;

/** An element type, where it is an argument and not a part of the function's name. */
typedef int32_t ZubDataType;
enum { zubType8u = 1, zubType16u = 5, zubType16s = 7, zubType32f = 13, zubType64f = 19 };

/**
 * What lies beyond a region: one mode, combined with a flag for each side whose pixels are in
 * memory and are to be read from there. With all sides flagged, the mode may be left out.
 */
typedef int32_t ZubBorderType;
enum {
  zubBorderReplicate = 1,    /**< The edge pixel: a a | a b c. */
  zubBorderMirror = 3,       /**< Mirrored about the edge pixel: c b | a b c. */
  zubBorderMirrorRepeat = 4, /**< Mirrored with the edge pixel repeated: b a | a b c. */
  zubBorderConstant = 6,     /**< A value that the caller gives. */
  zubBorderTransparent = 7,  /**< Destination pixels without a source keep their values. */
  zubBorderModeMask = 0x0F,  /**< The bits that hold the mode. */

  zubBorderInMemTop = 0x10,
  zubBorderInMemBottom = 0x20,
  zubBorderInMemLeft = 0x40,
  zubBorderInMemRight = 0x80,
  zubBorderInMem = 0xF0, /**< All four sides of an image. */
  zubBorderInMemFront = 0x1000,
  zubBorderInMemBack = 0x2000,
  zubBorderInMemVolume = 0x30F0 /**< All six sides of a volume. */
};

/** How values between pixels are formed. */
typedef int32_t ZubInterpolation;
enum {
  zubInterpNearest = 1,
  zubInterpLinear = 2,
  zubInterpCubic = 4,        /**< Four-point Lagrange. */
  zubInterpCubicBSpline = 5, /**< B = 1, C = 0. */
  zubInterpCubicBC = 6,      /**< Catmull-Rom, unless the function takes B and C. */
  zubInterpCubicB05C03 = 7,  /**< B = 0.5, C = 0.3. */
  zubInterpSuper = 8,        /**< The mean over the covered area. */
  zubInterpLanczos = 16,
  zubInterpSmoothEdge = -0x7FFFFFFF - 1 /**< A flag (bit 31): blend the edge of the source. */
};

/** The choice between speed and precision. Any value but zubHintAccurate selects the fast path. */
typedef int32_t ZubHint;
enum { zubHintNone = 0, zubHintFast = 1, zubHintAccurate = 2 };

/** How a result is rounded to an integer. */
typedef int32_t ZubRoundMode;
enum {
  zubRoundTowardZero = 0,
  zubRoundNearestEven = 1,
  zubRoundHalfAway = 2, /**< To nearest, with halves away from zero. */
  zubRoundAccurate = 16 /**< A flag of the general filter. */
};

/** A comparison. */
typedef int32_t ZubCompareOp;
enum { zubCmpLess = 0, zubCmpLessEq = 1, zubCmpEq = 2, zubCmpGreaterEq = 3, zubCmpGreater = 4 };

/** The size of a fixed kernel. */
typedef int32_t ZubMaskSize;
enum { zubMask3x3 = 33, zubMask5x5 = 55 };

/** A compositing operation, on straight or on premultiplied colours. */
typedef int32_t ZubAlphaType;
enum {
  zubAlphaOver = 0,
  zubAlphaIn = 1,
  zubAlphaOut = 2,
  zubAlphaAtop = 3,
  zubAlphaXor = 4,
  zubAlphaPlus = 5,
  zubAlphaOverPremul = 6,
  zubAlphaInPremul = 7,
  zubAlphaOutPremul = 8,
  zubAlphaAtopPremul = 9,
  zubAlphaXorPremul = 10,
  zubAlphaPlusPremul = 11
};

/** The axis that an image is flipped about. */
typedef int32_t ZubMirrorAxis;
enum {
  zubAxisHorizontal = 0, /**< The order of the rows is reversed. */
  zubAxisVertical = 1,   /**< Each row is reversed. */
  zubAxisBoth = 2,
  zubAxisDiagonal = 3,    /**< The diagonal through the first pixel. */
  zubAxisAntiDiagonal = 4 /**< The other diagonal. */
};

/** A channel layout, where a function must tell AC4 from C4. */
typedef int32_t ZubChannelCode;
enum { zubChannelsC1 = 1, zubChannelsC3 = 3, zubChannelsC4 = 4, zubChannelsAC4 = 9 };

/** The norm that makes a magnitude of two derivatives. */
typedef int32_t ZubNormType;
enum { zubNormL1 = 2, zubNormL2 = 4 };

/** Which way the coefficients of a warp map. */
typedef int32_t ZubWarpDirection;
enum {
  zubWarpForward = 0, /**< From source to destination. */
  zubWarpBackward = 1 /**< From destination to source. */
};

/** The kind of a warp. */
typedef int32_t ZubWarpTransform;
enum { zubWarpAffine = 0, zubWarpPerspective = 1 };

/** Where a Fourier transform of N values is normalised. */
typedef int32_t ZubFftFlag;
enum { zubFftDivForwardByN = 1, zubFftDivInverseByN = 2, zubFftDivBySqrtN = 4, zubFftNoDiv = 8 };

/** How to convolve or match a template: an algorithm, a normalisation and a shape, combined. */
typedef int32_t ZubAlgType;
enum {
  zubAlgAuto = 0,
  zubAlgDirect = 1,
  zubAlgFft = 2,
  zubAlgMask = 0xFF,

  zubAlgNormNone = 0,
  zubAlgNorm = 0x100,
  zubAlgNormCoefficient = 0x200,
  zubAlgNormMask = 0xFF00,

  zubAlgShapeFull = 0,
  zubAlgShapeValid = 0x10000,
  zubAlgShapeSame = 0x20000,
  zubAlgShapeMask = 0xFF0000
};

#endif
