// Prints the layout as the page receives it (comma separator), for the
// browser tests to compare the page against.

#include <cstdio>

#include "web/layout_json.h"

int main() {
  std::puts(kalto::web::LayoutJson(kalto::NumberFormat{','}).c_str());
  return 0;
}
