/*
 * Checks which typed characters FilterKeystroke hands back and which it turns into '\0', given the
 * text already in the box. Each test runs with the comma and with the point as separator.
 */
#include "conversion/keystroke_filter.h"

#include <gtest/gtest.h>

#include "separator.h"

namespace kalto {
namespace {

using tests::SeparatorTest;

class KeystrokeFilterTest : public SeparatorTest {};
INSTANTIATE_TEST_SUITE_P(Separators, KeystrokeFilterTest, ::testing::Values(',', '.'), tests::SeparatorName);

TEST_P(KeystrokeFilterTest, PassesDigitsBackspaceAndOneSeparator) {
  const char separator = GetParam();
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_EQ(FilterKeystroke(digit, "007", format()), digit);
  EXPECT_EQ(FilterKeystroke('\b', Local("1,5"), format()), '\b');
  EXPECT_EQ(FilterKeystroke(separator, "", format()), separator);  // first character
  EXPECT_EQ(FilterKeystroke(separator, "12", format()), separator);
  // A separator already in the text blocks a second one wherever it stands: between digits, alone
  // or at the end.
  EXPECT_EQ(FilterKeystroke(separator, Local("1,5"), format()), '\0');
  EXPECT_EQ(FilterKeystroke(separator, Local(","), format()), '\0');
  EXPECT_EQ(FilterKeystroke(separator, Local("12,"), format()), '\0');
}

TEST_P(KeystrokeFilterTest, DropsEverythingElse) {
  const char other = GetParam() == ',' ? '.' : ',';
  // The counter is an int because a char could not reach 256 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    const char key = static_cast<char>(code);
    const bool allowed = (key >= '0' && key <= '9') || key == '\b' || key == GetParam();
    if (!allowed) {
      EXPECT_EQ(FilterKeystroke(key, "1", format()), '\0') << code;
    }
  }
  EXPECT_EQ(FilterKeystroke(other, "1", format()), '\0');
}

}  // namespace
}  // namespace kalto
