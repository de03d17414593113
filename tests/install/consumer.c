/*
 * Allocates two rows, sets them to 40, adds 2 in place and returns zero only if the last pixel is
 * 42.
 */
#include <stdio.h>
#include <zubip.h>

int main(void) {
  const ZubRoiSize size = {100, 2};
  int step;
  uint8_t* image = zubiMalloc_8u_C1(size.width, size.height, &step);
  const int works = zubiSet_8u_C1R(40, image, step, size) == zubOk &&
                    zubiAddC_8u_C1IRSfs(2, image, step, size, 0) == zubOk && image[step + 99] == 42;
  zubiFree(image);
  printf("%s %s\n", zubiGetLibVersion()->name, works ? "works" : "does not work");
  return !works;
}
