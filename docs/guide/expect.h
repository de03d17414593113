/* What the guide's programs use to check that the library did as the guide says. */
#ifndef ZUBIP_GUIDE_EXPECT_H
#define ZUBIP_GUIDE_EXPECT_H

#include <stdio.h>
#include <stdlib.h>

/* Reports a claim of the guide that does not hold, and fails the program. */
#define EXPECT(claim)                                                      \
  do {                                                                     \
    if (!(claim)) {                                                        \
      fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #claim); \
      exit(EXIT_FAILURE);                                                  \
    }                                                                      \
  } while (0)

#endif
