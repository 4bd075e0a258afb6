/*
 * Converts between UTF-8 and UTF-16 one character at a time, putting U+FFFD in place of malformed
 * input rather than failing. Utf16 walks its input with DecodeUtf8, which judges one sequence and
 * says how far to move. Utf8 and Utf8Of replace surrogates first, then share AppendUtf8, which
 * checks nothing itself.
 */
#include "form/utf.h"

namespace kalto::form {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // `at` must be below text.size(): this byte is read before the length check.
  const unsigned char first = byte(at);
  const std::size_t length = first < 0x80 ? 1 : first >> 5 == 6 ? 2 : first >> 4 == 14 ? 3 : first >> 3 == 30 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {};
  // Masks off the lead byte's length marker: 0x1F is kept for two bytes, 0x0F for three, 0x07 for
  // four.
  auto code = static_cast<char32_t>(length == 1 ? first : first & (0x7Fu >> length));
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(at + i) >> 6 != 2) return {};
    code = code << 6 | static_cast<char32_t>(byte(at + i) & 0x3F);
  }
  // No overlong form (the "." of "\xC0\xAE"), no surrogate, nothing past U+10FFFF.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return {};
  return {code, length, true};
}

std::u16string Utf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, at);
    // An invalid result has length 1, so the loop still advances and tries the next byte as a
    // start.
    at += c.length;
    if (!c.valid) {
      out += u'\uFFFD';
    } else if (c.code >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((c.code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c.code);
    }
  }
  return out;
}

std::string Utf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      // ++i consumes the low half too, or the next round would take it for a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8Of(char32_t code) {
  std::string out;
  AppendUtf8(out, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
  return out;
}

}  // namespace kalto::form
