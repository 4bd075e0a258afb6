#include "form/texts.h"

#include <string>

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(ErrorBoxText, AddsAFullStopAfterALastByteAboveTheFullStop) {
  const std::pair<const char*, const char*> cases[] = {
      {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
      {"Floating point overflow", "Floating point overflow."},
      {"ends in 7", "ends in 7."},
      {"ends in é", "ends in é."},  // beyond ASCII counts as greater
      {"Done.", "Done."},
      {"blank ", "blank "},
      {"(paren)", "(paren)"},
      {"'quote'", "'quote'"},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

// What prints as nothing or as a blank, other than the ordinary space, is
// named, so that the quoted text shows what was really pasted.
TEST(ErrorBoxText, NamesCharactersThatPrintAsNothingOrABlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"'12,5\u200B' x", "'12,5<U+200B>' x."},              // zero-width space
      {"'12\u00A0500' x", "'12<U+00A0>500' x."},            // no-break space
      {"'1\u202F000' x", "'1<U+202F>000' x."},              // narrow no-break space
      {"'\t1 2\r' x", "'<U+0009>1 2<U+000D>' x."},          // a tab; the ordinary space stays
      {"'\u202E123\uFEFF' x", "'<U+202E>123<U+FEFF>' x."},  // right-to-left override, byte order mark
      {"'\u00AD\u2060\u3000' x", "'<U+00AD><U+2060><U+3000>' x."},
      {"'\U000E0041' x", "'<U+E0041>' x."},  // a tag character: more than four digits
      {"'é€\u0661' x", "'é€\u0661' x."},     // visible characters stay
      {"'12\xFF' x", "'12\xFF' x."},         // a byte of no character stays
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown) << message;
  EXPECT_EQ(ErrorBoxText(std::string("'1\0002' x", 7)), "'1<U+0000>2' x.");
}

TEST(CopiedAmount, IsTheResultWithoutItsUnit) {
  EXPECT_EQ(CopiedAmount("7642980,48 Lire Italienne"), "7642980,48");
  EXPECT_EQ(CopiedAmount("6,55957E18 Francs"), "6,55957E18");
  EXPECT_EQ(CopiedAmount("-10399,13 Pesetas"), "-10399,13");
  EXPECT_EQ(CopiedAmount("0"), "0");
}

// A message too long for a box keeps both ends in lines that fit, and a
// note says where the amount's first stray character is, whatever it is.
TEST(DisplayedErrorText, ShortensALongMessageAndNamesItsFirstStrayCharacter) {
  const auto conversion = [](const std::string& amount) {
    return "'" + amount + "' is not a valid floating point value";
  };
  const std::string sevens(500, '7');
  struct Case {
    std::string message;
    std::size_t strayAt;  // a byte of the amount in quotes
    std::string note;
  };
  const std::size_t none = std::string::npos;
  const Case cases[] = {
      {conversion(sevens + "x" + sevens), 500,
       "(Shortened: the amount has 1001 characters; the first that is no part of a number is 'x', at position 501.)"},
      {conversion(sevens + "\u200B" + sevens), 500,
       "(Shortened: the amount has 1001 characters; the first that is no part of a number is '<U+200B>', at "
       "position 501.)"},
      {conversion(sevens + ",5E+3 -" + sevens), 505,
       "(Shortened: the amount has 1007 characters; the first that is no part of a number is ' ', at position "
       "506.)"},
      {conversion(std::string(1'000'000, '7')), none, "(Shortened: the amount has 1000000 characters.)"},
      {conversion("é" + sevens + sevens), 0,
       "(Shortened: the amount has 1001 characters; the first that is no part of a number is 'é', at position 1.)"},
      {conversion("é" + sevens + "." + sevens), 502,  // a byte after the two of 'é'
       "(Shortened: the amount has 1002 characters; the first that is no part of a number is '.', at position "
       "502.)"},
  };
  for (const Case& c : cases) {
    const std::string text = DisplayedErrorText(c.message, c.strayAt);
    EXPECT_TRUE(text.ends_with("' is not a valid floating point value.\n" + c.note)) << text.substr(text.size() - 200);
    EXPECT_TRUE(text.starts_with(c.message.substr(0, 40))) << text.substr(0, 80);
    EXPECT_NE(text.find(" \u2026 "), std::string::npos);
    EXPECT_LT(text.size(), 1100u);
  }
  EXPECT_EQ(DisplayedErrorText(conversion("12a")), "'12a' is not a valid floating point value.");
  EXPECT_EQ(DisplayedErrorText(std::string(61, '7')), std::string(60, '7') + "\n7.");
}

}  // namespace
}  // namespace kalto::form
