/* The floor kalto-convert is measured against: the barest converter C
   allows, one amount a line read with fgets and strtod, divided by the
   franc's rate and written with printf. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  char line[256];
  while (fgets(line, sizeof line, stdin)) printf("%.2f Euros\n", strtod(line, NULL) / 6.55957);
  return 0;
}
