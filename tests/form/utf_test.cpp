#include "form/utf.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(Utf, BothWaysAndInvalidSequencesAsReplacementCharacters) {
  struct Case {
    std::string_view utf8;
    std::u16string_view utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"Gr\xC3\xA8"
       "ce",
       u"Gr\u00E8ce"},
      {"12,5\xE2\x80\x8B", u"12,5\u200B"},  // three bytes
      {"\xF0\x9F\x92\xB6", u"\U0001F4B6"},  // a surrogate pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf8(c.utf16), c.utf8) << c.utf8;
  }
  // One character from its code point, of each length; a surrogate alone.
  EXPECT_EQ(Utf8Of(U'e'), "e");
  EXPECT_EQ(Utf8Of(U'\u00E8'), "\xC3\xA8");
  EXPECT_EQ(Utf8Of(U'\u2212'), "\xE2\x88\x92");
  EXPECT_EQ(Utf8Of(U'\U0001F4B6'), "\xF0\x9F\x92\xB6");
  EXPECT_EQ(Utf8Of(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16("a\xE2\x80"
                  "b"),
            u"a\uFFFD\uFFFDb");  // a cut sequence: each byte
  EXPECT_EQ(Utf16("\xFF"), u"\uFFFD");
  EXPECT_EQ(Utf8(u"a\xD800"
                 "b"),
            "a\xEF\xBF\xBD"
            "b");  // a lone surrogate
  // Malformed sequences: each byte of them one replacement character.
  const struct {
    std::string_view utf8, why;
  } malformed[] = {
      {"\xC0\xAE", "an overlong '.'"},
      {"\xE0\x80\xAE", "an overlong '.' in three bytes"},
      {"\xF0\x80\x80\xAE", "an overlong '.' in four bytes"},
      {"\xED\xA0\x80", "an encoded surrogate"},
      {"\xF4\x90\x80\x80", "U+110000"},
      {"\xF7\xBF\xBF\xBF", "U+1FFFFF"},
  };
  for (const auto& m : malformed) {
    EXPECT_EQ(Utf16(m.utf8), std::u16string(m.utf8.size(), u'\uFFFD')) << m.why;
    EXPECT_FALSE(DecodeUtf8(m.utf8, 0).valid) << m.why;
  }
  EXPECT_EQ(Utf16("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");  // the last character
  const Utf8Character e = DecodeUtf8("\xC3\xA9", 0);
  EXPECT_TRUE(e.valid);
  EXPECT_EQ(e.code, U'\u00E9');
  EXPECT_EQ(e.length, 2U);
}

}  // namespace
}  // namespace kalto::form
