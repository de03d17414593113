/* One record shared by several threads, each with a tile and a work buffer of its own. */
#include <pthread.h>
#include <string.h>
#include <zubip.h>

#include "expect.h"

enum { srcWidth = 64, srcHeight = 48, dstWidth = 100, dstHeight = 75, threadCount = 4 };

static uint8_t src[srcHeight][srcWidth], dst[dstHeight][dstWidth], once[dstHeight][dstWidth];

/* guide: tile */
typedef struct Tile {
  const ZubResizeSpec* spec; /* shared, read only */
  ZubRoiPoint offset;        /* the tile's first pixel in the destination */
  ZubRoiSize size;
  ZubResult status;
} Tile;

static void* resizeTile(void* argument) {
  Tile* tile = argument;
  /* The source pixel that the tile starts from, and a work buffer for this tile alone. */
  ZubRoiPoint from;
  int bufferSize;
  zubiResizeGetSrcOffset_8u(tile->spec, tile->offset, &from);
  zubiResizeGetBufferSize_8u(tile->spec, tile->size, 1, &bufferSize);
  uint8_t* buffer = malloc(bufferSize);
  tile->status = zubiResizeCubic_8u_C1R(
      &src[from.y][from.x], srcWidth, &dst[tile->offset.y][tile->offset.x], dstWidth, tile->offset,
      tile->size, zubBorderReplicate, NULL, tile->spec, buffer);
  free(buffer);
  return NULL;
}
/* guide: end */

static ZubResizeSpec* cubicRecord(ZubRoiSize srcSize, ZubRoiSize dstSize, uint8_t** initBuffer) {
  /* guide: record */
  int specSize, initSize;
  zubiResizeGetSize_8u(srcSize, dstSize, zubInterpCubicBC, 0, &specSize, &initSize);
  ZubResizeSpec* spec = malloc(specSize);
  *initBuffer = malloc(initSize);
  zubiResizeCubicInit_8u(srcSize, dstSize, 0.0f, 0.5f, spec, *initBuffer); /* Catmull-Rom */
  /* guide: end */
  return spec;
}

int main(void) {
  for (int y = 0; y < srcHeight; ++y) {
    for (int x = 0; x < srcWidth; ++x) src[y][x] = (uint8_t)((x * 7 + y * y * 3) % 256);
  }
  ZubRoiSize srcSize = {srcWidth, srcHeight}, dstSize = {dstWidth, dstHeight};
  uint8_t* initBuffer;
  ZubResizeSpec* spec = cubicRecord(srcSize, dstSize, &initBuffer);

  /* guide: threads */
  /* Bands of rows, one for each thread; the last takes what is left. */
  Tile tiles[threadCount];
  pthread_t threads[threadCount];
  const int band = dstHeight / threadCount;
  for (int i = 0; i < threadCount; ++i) {
    const int top = i * band, rows = i + 1 < threadCount ? band : dstHeight - top;
    tiles[i] = (Tile){spec, {0, top}, {dstWidth, rows}, zubOk};
    pthread_create(&threads[i], NULL, resizeTile, &tiles[i]);
  }
  for (int i = 0; i < threadCount; ++i) pthread_join(threads[i], NULL);
  /* dst holds the pixels that one call over the whole destination gives */
  /* guide: end */

  for (int i = 0; i < threadCount; ++i) EXPECT(tiles[i].status == zubOk);
  memcpy(once, dst, sizeof dst);
  memset(dst, 0, sizeof dst);
  Tile whole = {spec, {0, 0}, dstSize, zubErrBadArgument};
  resizeTile(&whole);
  EXPECT(whole.status == zubOk);
  EXPECT(memcmp(once, dst, sizeof dst) == 0);
  free(spec);
  free(initBuffer);
  return EXIT_SUCCESS;
}
