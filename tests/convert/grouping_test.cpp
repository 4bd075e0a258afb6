#include "convert/grouping.h"

#include <gtest/gtest.h>

namespace kalto::convert {
namespace {

TEST(Ungrouped, TakesTheMarksOutOfAWellGroupedIntegerPart) {
  struct Case {
    const char* amount;
    const char* mark;
    std::optional<std::string> ungrouped;
  };
  const Case cases[] = {
      {"1.234,56", ".", "1234,56"},
      {"-12.345.678", ".", "-12345678"},
      {" 4.500 ", ".", " 4500 "},
      {"12,5", ".", "12,5"},
      {"1'234'567.5", "'", "1234567.5"},
      {"9\u00A0818,12", " ", "9818,12"},  // a French statement's no-break space
      {"-1\u202F000 000", " ", "-1000000"},
      {"1,234E3", ",", "1234E3"},
      {"1.23.456", ".", std::nullopt},  // a group of two
      {"1234.567", ".", std::nullopt},  // a first group of four
      {"1.2345", ".", std::nullopt},
      {".123", ".", std::nullopt},
      {"1,234.5", ".", std::nullopt},  // a mark among the decimals
      {"12.", ".", std::nullopt},
      {"1 000", ".", "1 000"},  // not this mark: left to the reader, which refuses it
  };
  for (const Case& c : cases) EXPECT_EQ(Ungrouped(c.amount, c.mark), c.ungrouped) << c.amount;
}

TEST(LooksGrouped, ThreeDigitsAfterTheSeparatorBeyondTheUnit) {
  EXPECT_TRUE(LooksGrouped("4.500", '.', 0));  // lire
  EXPECT_FALSE(LooksGrouped("4.5", '.', 0));
  EXPECT_TRUE(LooksGrouped("12.345", '.', 2));  // francs
  EXPECT_FALSE(LooksGrouped("12.34", '.', 2));
  EXPECT_FALSE(LooksGrouped("7.5345", '.', 2));  // a rate's digits, no group
  EXPECT_FALSE(LooksGrouped("1000", '.', 0));
  EXPECT_FALSE(LooksGrouped(".500", '.', 0));  // no integer part: no group before it
}

TEST(WithAccountingSign, ParenthesesAndATrailingMinusAreNegatives) {
  EXPECT_EQ(WithAccountingSign("(12,50)"), "-12,50");
  EXPECT_EQ(WithAccountingSign(" 12,50- "), " -12,50 ");
  EXPECT_EQ(WithAccountingSign("(1.234,56)"), "-1.234,56");
  EXPECT_EQ(WithAccountingSign("12,50"), "12,50");
  EXPECT_EQ(WithAccountingSign("(-5)"), "(-5)");  // left to the reader, which refuses it
  EXPECT_EQ(WithAccountingSign("-"), "-");
  EXPECT_EQ(WithAccountingSign("()"), "()");
}

}  // namespace
}  // namespace kalto::convert
