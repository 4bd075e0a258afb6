#include "form/texts.h"

#include <cstdio>

#include "form/utf.h"

namespace kalto::form {
namespace {

// Characters that print as nothing or as a blank: controls, the spaces
// other than U+0020, line and paragraph separators, and Unicode's default
// ignorable code points.
bool PrintsAsNothingOrBlank(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kInvisible[] = {
      {0x0000, 0x001F}, {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160},
      {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F}, {0x205F, 0x206F},
      {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
      {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  for (const Range& range : kInvisible) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

std::string Visible(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = DecodeUtf8(text, at);
    if (c.valid && PrintsAsNothingOrBlank(c.code)) {
      char name[16];
      std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(c.code));
      out += name;
    } else {
      out.append(text.substr(at, c.length));
    }
    at += c.length;
  }
  return out;
}

}  // namespace

std::string TextTooLongMessage(std::size_t length, std::size_t limit) {
  return "The text is too long for an amount: " + std::to_string(length) + " characters, at most " +
         std::to_string(limit);
}

std::string CopiedAmount(std::string_view resultText) {
  return std::string(resultText.substr(0, resultText.find(' ')));
}

std::string DecimalSeparatorHint(char separator) {
  return std::string("The decimal separator is '") + separator + "'.";
}

std::string SignHint(char sign) { return std::string("A sign cannot be typed: '") + sign + "' was dropped."; }

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return Visible(text);
}

}  // namespace kalto::form
