/*
 * Checks how a key moves the selected row of a list, given the row count and the rows in sight,
 * with no list widget; -1 stands for no selection.
 */
#include "form/list_keys.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

// Twelve countries, five rows in sight.
TEST(ListKeyRow, OneRowAPageOrAnEndNeverPastEitherEnd) {
  struct Case {
    ListKey key;
    int selected, expected;
  };
  // A page is one row less than those in sight: PageDown from 3 gives 3 + 4 = 7, and from 9 the 13
  // is held at 11.
  const Case cases[] = {
      {ListKey::Down, -1, 0},  {ListKey::Up, -1, 0},       {ListKey::Home, -1, 0},  // nothing selected yet
      {ListKey::End, -1, 11},  {ListKey::PageDown, -1, 0}, {ListKey::PageUp, -1, 0},   {ListKey::Down, 3, 4},
      {ListKey::Up, 3, 2},     {ListKey::Up, 0, 0},  // the ends hold
      {ListKey::Down, 11, 11}, {ListKey::PageDown, 3, 7},  {ListKey::PageDown, 9, 11}, {ListKey::PageUp, 7, 3},
      {ListKey::PageUp, 2, 0}, {ListKey::Home, 6, 0},      {ListKey::End, 6, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListKeyRow(c.key, c.selected, 12, 5), c.expected)
        << "key " << static_cast<int>(c.key) << " from " << c.selected;
  }
  EXPECT_EQ(ListKeyRow(ListKey::PageDown, 0, 12, 1), 1) << "a list showing one row still moves by one";
}

}  // namespace
}  // namespace kalto::form
