/* A specification record and a work buffer: query, Init, buffer query, run. */
#include <string.h>
#include <zubip.h>

#include "expect.h"

int main(void) {
  /* guide: resize */
  const uint8_t src[2][2] = {{0, 100}, {0, 100}};
  uint8_t dst[2][4];
  ZubRoiSize srcSize = {2, 2}, dstSize = {4, 2};

  /* 1. The sizes of the record and of the scratch that its Init uses. */
  int specSize, initSize;
  zubiResizeGetSize_8u(srcSize, dstSize, zubInterpLinear, 0, &specSize, &initSize);

  /* 2. The record, built in the caller's memory. It must not be moved afterwards. */
  ZubResizeSpec* spec = malloc(specSize);
  zubiResizeLinearInit_8u(srcSize, dstSize, spec);

  /* 3. The work buffer for a tile, here the whole destination, with one channel. */
  int bufferSize;
  zubiResizeGetBufferSize_8u(spec, dstSize, 1, &bufferSize);
  uint8_t* buffer = malloc(bufferSize);

  /* 4. The run. */
  ZubRoiPoint origin = {0, 0};
  ZubResult status = zubiResizeLinear_8u_C1R(&src[0][0], 2, &dst[0][0], 4, origin, dstSize,
                                             zubBorderReplicate, NULL, spec, buffer);
  /* Each row is 0, 25, 75, 100 */
  free(buffer);
  free(spec);
  /* guide: end */
  EXPECT(initSize >= 0 && specSize > 0 && bufferSize > 0);
  EXPECT(status == zubOk);
  for (int y = 0; y < 2; ++y) EXPECT(memcmp(dst[y], (const uint8_t[]){0, 25, 75, 100}, 4) == 0);
  return EXIT_SUCCESS;
}
