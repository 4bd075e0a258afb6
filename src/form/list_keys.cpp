/*
 * Computes the target row of a key press, then clamps it into the list in one place.
 */
#include "form/list_keys.h"

#include <algorithm>

namespace kalto::form {

int ListKeyRow(ListKey key, int selected, int rows, int pageRows) {
  const int last = rows - 1;
  if (selected < 0) return key == ListKey::End ? last : 0;
  // A page step keeps one row in view, and still moves by one when pageRows is 1 or less.
  const int page = std::max(1, pageRows - 1);
  int row = 0;
  switch (key) {
    case ListKey::Up: row = selected - 1; break;
    case ListKey::Down: row = selected + 1; break;
    case ListKey::Home: row = 0; break;
    case ListKey::End: row = last; break;
    case ListKey::PageUp: row = selected - page; break;
    case ListKey::PageDown: row = selected + page; break;
  }
  return std::clamp(row, 0, last);
}

}  // namespace kalto::form
