#include "form/list_keys.h"

#include <algorithm>

namespace kalto::form {

int ListKeyRow(ListKey key, int selected, int rows, int pageRows) {
  const int last = rows - 1;
  const int page = std::max(1, pageRows - 1);
  int row = 0;
  switch (key) {
    case ListKey::Up: row = selected - 1; break;  // from none (-1), the first row too
    case ListKey::Down: row = selected + 1; break;
    case ListKey::Home: row = 0; break;
    case ListKey::End: row = last; break;
    case ListKey::PageUp: row = selected - page; break;
    case ListKey::PageDown: row = std::max(0, selected) + page; break;
  }
  return std::clamp(row, 0, last);
}

}  // namespace kalto::form
