#pragma once
// Where a key moves the country list's selection: every front end's rule
// while nothing is selected, and the whole rule for a list that is not the
// system's own (the browser page's).

namespace kalto::form {

enum class ListKey { Up, Down, Home, End, PageUp, PageDown };

// The row `key` selects in a list of `rows` rows that shows `pageRows` at
// a time, `selected` being the selected row or -1 for none: one row up or
// down, the first or the last, a page less one up or down; never past
// either end. With nothing selected the first key selects the first row,
// End the last.
//   Down, none of 12 -> 0    PageDown, none -> 0    Up, 0 -> 0    PageDown, 3 of 12, 5 shown -> 7
int ListKeyRow(ListKey key, int selected, int rows, int pageRows);

}  // namespace kalto::form
