/* Errors, warnings and success. */
#include <string.h>
#include <zubip.h>

#include "expect.h"

int main(void) {
  /* guide: error */
  const uint8_t a[4] = {10, 20, 30, 40}, b[4] = {1, 2, 3, 4};
  uint8_t sum[4] = {7, 7, 7, 7};
  ZubRoiSize empty = {0, 1};
  ZubResult status = zubiAdd_8u_C1RSfs(a, 4, b, 4, sum, 4, empty, 0);
  /* status is zubErrSize, and sum is still 7, 7, 7, 7 */
  /* guide: end */
  EXPECT(status == zubErrSize && status < zubOk);
  EXPECT(sum[0] == 7 && sum[1] == 7 && sum[2] == 7 && sum[3] == 7);

  /* guide: warning */
  const uint8_t divisor[4] = {2, 0, 0, 3}, dividend[4] = {10, 0, 9, 200};
  uint8_t quotient[4];
  ZubRoiSize row = {4, 1};
  status = zubiDiv_8u_C1RSfs(divisor, 4, dividend, 4, quotient, 4, row, 0);
  /* status is zubWarnDivByZero; quotient is 5, 0, 255, 67 */
  /* guide: end */
  EXPECT(status == zubWarnDivByZero && status > zubOk);
  EXPECT(memcmp(quotient, (const uint8_t[]){5, 0, 255, 67}, 4) == 0);

  /* guide: order */
  status = zubiAdd_8u_C1RSfs(NULL, 4, b, 4, sum, 4, empty, 0);
  /* zubErrNullPtr: the null pointer is tested before the size */
  /* guide: end */
  EXPECT(status == zubErrNullPtr);
  uint8_t pixels[3] = {0};
  EXPECT(zubiAdd_8u_C3RSfs(NULL, 3, pixels, 3, pixels, 3, empty, 0) == zubErrSize);
  return EXIT_SUCCESS;
}
