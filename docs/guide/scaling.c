/* Scale factors, and rounding to integers. */
#include <string.h>
#include <zubip.h>

#include "expect.h"

/* The scale factor divides the exact sum by a power of two before rounding and saturation, so a
   negative factor multiplies. */
static void scaleFactors(void) {
  /* guide: sfs */
  const uint8_t a[4] = {1, 2, 3, 250}, b[4] = {2, 3, 4, 250};
  uint8_t sum[4];
  ZubRoiSize row = {4, 1};
  /* 1 + 2 halves to 1.5 and 2 + 3 halves to 2.5; both give 2 because ties go to the even
     neighbour. */
  zubiAdd_8u_C1RSfs(a, 4, b, 4, sum, 4, row, 1);  /* (a + b) / 2: 2, 2, 4, 250 */
  /* The last sum, 500, doubles to 1000 and saturates at 255. */
  zubiAdd_8u_C1RSfs(a, 4, b, 4, sum, 4, row, -1); /* (a + b) * 2: 6, 10, 14, 255 */
  /* guide: end */
  EXPECT(memcmp(sum, (const uint8_t[]){6, 10, 14, 255}, 4) == 0);
  /* sum now holds the doubled values, so the halving runs again to be checked. */
  zubiAdd_8u_C1RSfs(a, 4, b, 4, sum, 4, row, 1);
  EXPECT(memcmp(sum, (const uint8_t[]){2, 2, 4, 250}, 4) == 0);
  zubiAdd_8u_C1RSfs(a, 4, b, 4, sum, 4, row, 0);
  EXPECT(memcmp(sum, (const uint8_t[]){3, 5, 7, 255}, 4) == 0);
}

static void roundModes(void) {
  /* guide: round */
  const float values[5] = {0.5f, 1.5f, 2.5f, -3.0f, 300.0f};
  uint8_t even[5], away[5], truncated[5];
  ZubRoiSize row = {5, 1};
  /* Steps are in bytes: 20 for a row of five floats, 5 for the result. */
  zubiConvert_32f8u_C1R(values, sizeof values, even, 5, row, zubRoundNearestEven);
  zubiConvert_32f8u_C1R(values, sizeof values, away, 5, row, zubRoundHalfAway);
  zubiConvert_32f8u_C1R(values, sizeof values, truncated, 5, row, zubRoundTowardZero);
  /* even: 0, 2, 2, 0, 255   away: 1, 2, 3, 0, 255   truncated: 0, 1, 2, 0, 255 */
  /* guide: end */
  EXPECT(memcmp(even, (const uint8_t[]){0, 2, 2, 0, 255}, 5) == 0);
  EXPECT(memcmp(away, (const uint8_t[]){1, 2, 3, 0, 255}, 5) == 0);
  EXPECT(memcmp(truncated, (const uint8_t[]){0, 1, 2, 0, 255}, 5) == 0);
}

int main(void) {
  scaleFactors();
  roundModes();
  return EXIT_SUCCESS;
}
