/*
 * Allocates a three-channel 8-bit image, fills it with grey, adds a constant per channel in place
 * and turns the check of its first pixel into the exit code.
 */
#include <zubip.h>

int main(void) {
  ZubRoiSize size = {640, 480};
  int step;
  uint8_t* image = zubiMalloc_8u_C3(size.width, size.height, &step);
  if (!image) return 1;

  const uint8_t grey[3] = {128, 128, 128}, warmer[3] = {30, 10, 0};
  zubiSet_8u_C3R(grey, image, step, size);
  ZubResult status = zubiAddC_8u_C3IRSfs(warmer, image, step, size, 0); /* zubOk */

  /* Every pixel is now 158, 138, 128. */
  int warm = image[0] == 158 && image[1] == 138 && image[2] == 128;

  zubiFree(image);
  return status == zubOk && warm ? 0 : 1;
}
