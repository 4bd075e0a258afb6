#include "form/decimal_mark.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(NumberFormatOfMark, OneAsciiCharacterOrThePoint) {
  EXPECT_EQ(NumberFormatOfMark(",").decimalSeparator, ',');
  EXPECT_EQ(NumberFormatOfMark(".").decimalSeparator, '.');
  EXPECT_EQ(NumberFormatOfMark("\xD9\xAB").decimalSeparator, '.');  // U+066B, as glibc's ps_AF writes it
  EXPECT_EQ(NumberFormatOfMark("\xAB").decimalSeparator, '.');
  EXPECT_EQ(NumberFormatOfMark("").decimalSeparator, '.');
}

// The C library's reading of the environment, in the order it takes it.
class SystemNumberFormatTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LC_TIME", "LC_MESSAGES"}) unsetenv(name);
    std::setlocale(LC_ALL, "C");
  }
  static char Mark(const char* all, const char* numeric, const char* lang) {
    const std::pair<const char*, const char*> variables[] = {{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}};
    for (const auto& [name, value] : variables) {
      if (value != nullptr) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
    TakeUsersLocale();  // as the programs' main does at start
    return SystemNumberFormat().decimalSeparator;
  }
};

TEST_F(SystemNumberFormatTest, TheCLibrarysMarkForTheUsersLocale) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "needs locales-all (scripts/install-deps.sh test)";
  struct Case {
    const char* all;
    const char* numeric;
    const char* lang;
    char mark;
  };
  const Case cases[] = {
      {"fr_FR.UTF-8", nullptr, nullptr, ','},       {"oc_FR.UTF-8", nullptr, nullptr, ','},  // Qt's tables say "."
      {"wa_BE.UTF-8", nullptr, nullptr, ','},       {"fr_CH.UTF-8", nullptr, nullptr, '.'},  // Qt's tables say ","
      {"en_US.UTF-8", nullptr, nullptr, '.'},       {"de_XX.UTF-8", nullptr, nullptr, '.'},  // no such locale: C
      {"ps_AF.UTF-8", nullptr, nullptr, '.'},                                                // U+066B
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','}, {"C", "de_DE.UTF-8", nullptr, '.'},  // LC_ALL overrides LC_NUMERIC
      {nullptr, nullptr, "it_IT.UTF-8", ','},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mark(c.all, c.numeric, c.lang), c.mark)
        << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// A category naming a locale that is not installed makes
// setlocale(LC_ALL, "") change nothing; the numeric one is still taken.
TEST_F(SystemNumberFormatTest, ALocaleMissingForAnotherCategoryLeavesTheMark) {
  for (const char* other : {"LC_TIME", "LC_MESSAGES"}) {
    setenv(other, "xx_XX.UTF-8", 1);
    EXPECT_EQ(Mark(nullptr, nullptr, "de_DE.UTF-8"), ',') << other;
    EXPECT_EQ(Mark(nullptr, "fr_FR.UTF-8", "en_US.UTF-8"), ',') << other;
    EXPECT_EQ(Mark(nullptr, "xx_XX.UTF-8", "it_IT.UTF-8"), ',') << other;  // the next one that exists
    unsetenv(other);
  }
  EXPECT_EQ(Mark("xx_XX.UTF-8", "de_DE.UTF-8", nullptr), ',');  // LC_ALL missing: LC_NUMERIC
}

}  // namespace
}  // namespace kalto::form
