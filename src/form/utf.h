#pragma once
// The form's texts are UTF-8; the entry rules and the front ends' boxes
// hold UTF-16.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalto::form {

// The character whose UTF-8 sequence starts at `text[at]`, and the
// sequence's length; a byte that starts no whole sequence in its shortest
// form, of a character that is no surrogate and at most U+10FFFF, is
// invalid and its own length 1.
//   ("é", 0) -> U+00E9, 2    ("\xE2\x80", 0) -> invalid, 1
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 1;
  bool valid = false;
};
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);

// Each invalid byte, and a lone surrogate, becomes U+FFFD.
//   "Grèce" <-> u"Grèce"
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

// One character's UTF-8 sequence (a surrogate becomes U+FFFD).
//   U+2212 -> "\xE2\x88\x92"
std::string Utf8Of(char32_t code);

}  // namespace kalto::form
