/* Regions, steps and the 64-bit forms. */
#include <stddef.h>
#include <string.h>
#include <zubip.h>

#include "expect.h"

/* guide: address */
/* The address of pixel (x, y) of an image of 16u pixels with `channels` channels. */
static uint16_t* pixelAt(uint16_t* image, int step, int x, int y, int channels) {
  return (uint16_t*)((uint8_t*)image + (ptrdiff_t)y * step) + (ptrdiff_t)x * channels;
}
/* guide: end */

static void fillPart(void) {
  /* guide: region */
  ZubRoiSize whole = {8, 6};
  int step;
  uint8_t* image = zubiMalloc_8u_C1(whole.width, whole.height, &step); /* step: 64 */
  zubiSet_8u_C1R(0, image, step, whole);

  /* The region of 3 by 2 pixels whose first pixel is in column 2 of row 1. */
  ZubRoiSize part = {3, 2};
  zubiSet_8u_C1R(9, image + 1 * step + 2, step, part);
  /* guide: end */

  EXPECT(step == 64);
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      const int inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT(image[y * step + x] == (inside ? 9 : 0));
    }
  }
  zubiFree(image);
}

static void flipRows(void) {
  /* guide: flip */
  uint8_t rows[3][4] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}}, flipped[3][4];
  ZubRoiSize size = {4, 3};
  /* Read from the last row up: the step is negative. */
  zubiCopy_8u_C1R(&rows[2][0], -4, &flipped[0][0], 4, size);
  /* flipped holds the rows 3, 2, 1 */
  /* guide: end */
  for (int y = 0; y < 3; ++y) EXPECT(memcmp(flipped[y], rows[2 - y], 4) == 0);
}

static void longForm(void) {
  /* guide: long */
  int64_t step;
  uint8_t* image = zubiMalloc_8u_C1_L(100000, 2, &step);
  ZubRoiSizeL size = {100000, 2};
  ZubResult status = zubiCopy_8u_C1R_L(image, step, image, step, size); /* onto itself */
  /* guide: end */
  EXPECT(status == zubOk && step >= 100000 && step % 64 == 0);
  zubiFree(image);
}

int main(void) {
  int step;
  uint16_t* image = zubiMalloc_16u_C3(5, 4, &step);
  EXPECT(image && step % 64 == 0);
  const uint16_t white[3] = {65535, 65535, 65535};
  zubiSet_16u_C3R(white, pixelAt(image, step, 3, 2, 3), step, (ZubRoiSize){1, 1});
  EXPECT(*((uint16_t*)((uint8_t*)image + 2 * step) + 9) == 65535);
  zubiFree(image);

  fillPart();
  flipRows();
  longForm();
  return EXIT_SUCCESS;
}
