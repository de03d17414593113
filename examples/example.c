/* Mixes three coloured lights, and writes the picture to example.ppm. */
#include <stdio.h>
#include <zubip.h>

int main(void) {
  const ZubRoiSize size = {320, 320}, square = {160, 160};
  const ZubRoiPoint corners[3] = {{30, 30}, {130, 60}, {70, 130}};
  const uint8_t dusk[3] = {20, 20, 30}, lights[3][3] = {{220, 0, 0}, {0, 220, 0}, {0, 0, 220}};

  int step;
  uint8_t* image = zubiMalloc_8u_C3(size.width, size.height, &step);
  ZubResult status = zubiSet_8u_C3R(dusk, image, step, size);
  for (int i = 0; i < 3 && status == zubOk; ++i) {
    uint8_t* region = image + corners[i].y * step + corners[i].x * 3;
    status = zubiAddC_8u_C3IRSfs(lights[i], region, step, square, 0);
  }

  FILE* file = status == zubOk ? fopen("example.ppm", "wb") : NULL;
  if (!file) {
    fprintf(stderr, "Could not make example.ppm (status %d)\n", status);
    return 1;
  }
  fprintf(file, "P6\n%d %d\n255\n", size.width, size.height);
  for (int y = 0; y < size.height; ++y) fwrite(image + y * step, 3, size.width, file);
  zubiFree(image);
  printf("%s wrote example.ppm\n", zubiGetLibVersion()->name);
  return fclose(file) != 0;
}
