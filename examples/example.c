/*
 * Blurs a picture with a box filter.
 *
 *   example [picture]
 *
 * The picture is a binary PGM or PPM file of 8 bits a sample; without one, a pattern is made up.
 * The result is written to example.pgm or example.ppm in the current folder.
 */
#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zubip.h>

/* The limit on header numbers keeps int arithmetic in range: the parser forms at most 10 * 1000000
   + 9, and a row of three channels takes at most 3000000 bytes. */
enum { maskSide = 9, largestHeaderNumber = 1000000 };

/* Passed by value, so copies share one pixel block, which must be freed once with zubiFree. step
   is the distance between rows in bytes and can exceed width * channels. */
typedef struct Picture {
  ZubRoiSize size;
  int channels, white, step;
  uint8_t* pixels;
} Picture;

/* Does not return, so callers go on without a check of their own and leave open files and memory
   to the end of the process. */
static void fail(const char* subject, const char* problem) {
  fprintf(stderr, "%s: %s\n", subject, problem);
  exit(EXIT_FAILURE);
}

/* Warnings end the program as errors do, since anything but zubOk is refused. */
static void expectOk(const char* function, ZubResult status) {
  if (status == zubOk) return;
  fprintf(stderr, "%s: status %d\n", function, (int)status);
  exit(EXIT_FAILURE);
}

/* The one-channel allocator serves both layouts because a sample is one byte: a colour row of 320
   pixels is asked for as 960 columns. */
static Picture newPicture(ZubRoiSize size, int channels, int white) {
  Picture picture = {size, channels, white, 0, NULL};
  picture.pixels = zubiMalloc_8u_C1(size.width * channels, size.height, &picture.step);
  if (!picture.pixels) fail("picture", "too large to allocate");
  return picture;
}

static uint8_t* rowOf(Picture picture, int y) { return picture.pixels + (size_t)y * picture.step; }

/* Reads a number and the one blank after it. Returns 0 if there is none, or if it is too large. */
static int readHeaderNumber(FILE* file) {
  int c = fgetc(file), number = 0;
  /* A # opens a comment and a line end closes it; that line end is then skipped as an ordinary
     blank. */
  for (int inComment = 0; c != EOF && (inComment || c == '#' || isspace(c)); c = fgetc(file)) {
    inComment = c == '#' || (inComment && c != '\n' && c != '\r');
  }
  for (; isdigit(c); c = fgetc(file)) {
    number = 10 * number + (c - '0');
    if (number > largestHeaderNumber) return 0;
  }
  /* The blank has been consumed and nothing after it, which matters after the maximum value: the
     next byte is already the first pixel. */
  return isspace(c) ? number : 0;
}

static Picture readPicture(const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) fail(path, strerror(errno));

  const int kind = fgetc(file) == 'P' ? fgetc(file) : EOF;
  if (kind != '5' && kind != '6') fail(path, "not a binary PGM or PPM file");
  ZubRoiSize size;
  size.width = readHeaderNumber(file);
  size.height = readHeaderNumber(file);
  const int white = readHeaderNumber(file);
  if (!size.width || !size.height || !white) fail(path, "bad width, height or maximum value");
  if (white > UINT8_MAX) fail(path, "more than 8 bits a sample");

  const Picture picture = newPicture(size, kind == '5' ? 1 : 3, white);
  for (int y = 0; y < size.height; ++y) {
    /* Reads row by row because the file has no padding between rows, while step may add some. The
       item is one pixel, so the count is compared with the width. */
    if (fread(rowOf(picture, y), picture.channels, size.width, file) != (size_t)size.width) {
      fail(path, "the file ends before its last pixel");
    }
  }
  fclose(file);
  return picture;
}

static void writePicture(Picture picture, const char* path) {
  FILE* file = fopen(path, "wb");
  if (!file) fail(path, strerror(errno));
  fprintf(file, "P%d\n%d %d\n%d\n", picture.channels == 1 ? 5 : 6, picture.size.width,
          picture.size.height, picture.white);
  for (int y = 0; y < picture.size.height; ++y) {
    fwrite(rowOf(picture, y), picture.channels, picture.size.width, file);
  }
  /* fclose flushes what is still buffered, so a full disk may show only there. */
  if (ferror(file) || fclose(file) != 0) fail(path, "could not be written");
}

/* A chequerboard whose squares have a size of their own in each colour. */
static Picture makePattern(void) {
  const ZubRoiSize size = {320, 320};
  const Picture picture = newPicture(size, 3, UINT8_MAX);
  for (int y = 0; y < size.height; ++y) {
    for (int i = 0; i < size.width * 3; ++i) {
      /* The shift comes after the remainder, so the sides are 20, 40 and 80. At x = 50, y = 0 the
         quotients are 2, 1 and 0, giving 30, 230, 30. */
      const int x = i / 3, side = 20 << i % 3;
      rowOf(picture, y)[i] = (x / side + y / side) % 2 ? 230 : 30;
    }
  }
  return picture;
}

/* The usual course of a request: ask for the buffer's size, allocate it, call. */
static Picture blur(Picture src) {
  const ZubRoiSize mask = {maskSide, maskSide};
  int bufferSize;
  expectOk("zubiFilterBoxBorderGetBufferSize",
           zubiFilterBoxBorderGetBufferSize(src.size, mask, zubType8u, src.channels, &bufferSize));
  uint8_t* buffer = malloc(bufferSize);
  if (!buffer) fail("work buffer", "too large to allocate");

  /* The filter reads neighbours of each pixel, so the result goes to a picture of its own, with
     the same maximum value for the header. */
  const Picture dst = newPicture(src.size, src.channels, src.white);
  const ZubResult status =
      src.channels == 1 ? zubiFilterBoxBorder_8u_C1R(src.pixels, src.step, dst.pixels, dst.step,
                                                     src.size, mask, zubBorderMirror, NULL, buffer)
                        : zubiFilterBoxBorder_8u_C3R(src.pixels, src.step, dst.pixels, dst.step,
                                                     src.size, mask, zubBorderMirror, NULL, buffer);
  expectOk("zubiFilterBoxBorder", status);
  free(buffer);
  return dst;
}

int main(int argc, char** argv) {
  if (argc > 2) fail("usage", "example [binary PGM or PPM file]");
  const Picture picture = argc == 2 ? readPicture(argv[1]) : makePattern();
  const Picture blurred = blur(picture);

  const char* path = blurred.channels == 1 ? "example.pgm" : "example.ppm";
  writePicture(blurred, path);
  printf("%s wrote %s\n", zubiGetLibVersion()->name, path);
  zubiFree(picture.pixels);
  zubiFree(blurred.pixels);
  return EXIT_SUCCESS;
}
