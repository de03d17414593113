/* Borders, and pixels beyond a region that are read from memory. */
#include <string.h>
#include <zubip.h>

#include "expect.h"

enum { width = 8, height = 4 };

/* guide: box */
/* The 3 x 3 mean of a region, with a work buffer of the size that the query gives. */
static ZubResult boxMean(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                         ZubRoiSize size, ZubBorderType border, uint8_t borderValue) {
  const ZubRoiSize mask = {3, 3};
  int bufferSize;
  ZubResult status = zubiFilterBoxBorderGetBufferSize(size, mask, zubType8u, 1, &bufferSize);
  if (status != zubOk) return status;
  uint8_t* buffer = malloc(bufferSize);
  if (!buffer) return zubErrTooBig;
  status = zubiFilterBoxBorder_8u_C1R(src, srcStep, dst, dstStep, size, mask, border, &borderValue,
                                      buffer);
  free(buffer);
  return status;
}
/* guide: end */

static void constantBorder(void) {
  /* guide: constant */
  uint8_t grey[height][width], mean[height][width];
  memset(grey, 90, sizeof grey);
  ZubRoiSize size = {width, height};
  boxMean(&grey[0][0], width, &mean[0][0], width, size, zubBorderConstant, 0);
  /* A corner's window holds 4 pixels of 90 and 5 of the border's 0: mean[0][0] is 40. Along the
     top, mean[0][1] is 60; inside, mean[1][1] is 90. */
  /* guide: end */
  EXPECT(mean[0][0] == 40 && mean[0][1] == 60 && mean[1][1] == 90);
  EXPECT(mean[height - 1][width - 1] == 40);
}

static void borderInMemory(void) {
  uint8_t image[height][width];
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image[y][x] = (uint8_t)(x * x * 3 + y * 20);
  }
  /* guide: inmem */
  uint8_t whole[height][width], right[height][width / 2];
  ZubRoiSize size = {width, height}, half = {width / 2, height};
  boxMean(&image[0][0], width, &whole[0][0], width, size, zubBorderReplicate, 0);

  /* The right half alone. Left of it lie real pixels, which the filter reads; beyond the other
     sides the edge pixels repeat, as for the whole image. */
  boxMean(&image[0][width / 2], width, &right[0][0], width / 2, half,
          zubBorderReplicate | zubBorderInMemLeft, 0);
  /* right holds the same values as the right half of whole */
  /* guide: end */
  for (int y = 0; y < height; ++y) EXPECT(memcmp(right[y], &whole[y][width / 2], width / 2) == 0);

  /* Without the flag, the half's own edge repeats, and its first column differs. */
  boxMean(&image[0][width / 2], width, &right[0][0], width / 2, half, zubBorderReplicate, 0);
  EXPECT(right[1][0] != whole[1][width / 2]);
}

int main(void) {
  constantBorder();
  borderInMemory();
  return EXIT_SUCCESS;
}
