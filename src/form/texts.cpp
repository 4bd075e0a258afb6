/*
 * Builds the hint and error texts. On its way to the error box a long message first loses its
 * middle, then ErrorBoxText adds the full stop and spells out invisible characters, and
 * BrokenLines splits long unbroken runs last. The shortening counts whole characters as DecodeUtf8
 * delimits them, while a stray position comes in as a byte offset and is matched to its character
 * by pointer distance.
 */
#include "form/texts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
  // Bounds are inclusive. U+0020 lies just past the first range, so ordinary spaces are left as
  // they are.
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
    // Invalid bytes are copied unchanged, since they have no code point to name.
    if (c.valid && PrintsAsNothingOrBlank(c.code)) {
      // Room for the longest name: six hex digits give 10 characters and the terminating NUL.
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

// The message's code points, each with its UTF-8 sequence.
std::vector<std::string_view> Characters(std::string_view text) {
  // The views point into text, so it must outlive them; ShortenedNote and DisplayedErrorText
  // subtract data pointers to get byte offsets.
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = DecodeUtf8(text, at).length;
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

// What the note of a shortened message says of the amount in quotes of a
// conversion's message (the whole message when it has none), and of its
// character at byte `strayAt`.
std::string ShortenedNote(std::string_view message, std::size_t strayAt) {
  constexpr std::string_view kTail = "' is not a valid floating point value";
  std::string_view amount = message;
  // kTail starts with the closing quote, and the size test demands an opening quote besides, so
  // the subtraction cannot wrap. "'12a' is not a valid floating point value" leaves "12a".
  if (message.size() >= kTail.size() + 1 && message.front() == '\'' && message.ends_with(kTail)) {
    amount = message.substr(1, message.size() - kTail.size() - 1);
  }
  const std::vector<std::string_view> characters = Characters(amount);
  std::string note = "(Shortened: the amount has " + std::to_string(characters.size()) + " characters";
  // An offset of npos, or one inside a multi-byte character, matches nothing, and the note then
  // gives only the count.
  const auto stray = std::find_if(characters.begin(), characters.end(), [&](std::string_view character) {
    return static_cast<std::size_t>(character.data() - amount.data()) == strayAt;
  });
  if (stray != characters.end()) {
    note += "; the first that is no part of a number is '" + Visible(*stray) + "', at position " +
            std::to_string(stray - characters.begin() + 1);
  }
  return note + ".)";
}

// Breaks runs of more than kLineLength characters without a blank.
std::string BrokenLines(std::string_view text) {
  std::string out;
  std::size_t run = 0;
  for (const std::string_view character : Characters(text)) {
    if (character == " " || character == "\n") {
      run = 0;
    } else if (++run > kLineLength) {
      // The 61st character of a run opens the new line and counts as its first, hence 1 and not 0.
      out += '\n';
      run = 1;
    }
    out += character;
  }
  return out;
}

}  // namespace

std::string TextTooLongMessage(std::size_t length, std::size_t limit) {
  return "The text is too long for an amount: " + std::to_string(length) + " characters, at most " +
         std::to_string(limit);
}

std::string CopiedAmount(std::string_view resultText) {
  // Without a blank, find gives npos and substr keeps the whole text.
  return std::string(resultText.substr(0, resultText.find(' ')));
}

std::string DecimalSeparatorHint(char separator) {
  return std::string("The decimal separator is '") + separator + "'.";
}

std::string SignHint(std::string_view sign) {
  return "A sign cannot be typed: '" + std::string(sign) + "' was dropped.";
}

std::string SecondSeparatorHint(char separator) {
  return std::string("A second '") + separator + "' cannot be typed: the amount has one already.";
}

std::string RefusedKeyHint(std::string_view character, char separator) {
  return "'" + Visible(character) + "' cannot be typed: an amount takes digits and one '" + separator + "'.";
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Judged on the raw last byte, before Visible rewrites it: a message ending in a zero-width
  // space gets its stop and ends in "<U+200B>.".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return Visible(text);
}

std::string DisplayedErrorText(std::string_view message, std::size_t strayAt) {
  const std::vector<std::string_view> characters = Characters(message);
  // Up to 801 characters are shown whole; 802 is the first length shortened, losing its two middle
  // characters.
  if (characters.size() <= 2 * kKeptEnds + 1) return BrokenLines(ErrorBoxText(message));
  // Where the head's last character ends and the tail's first begins.
  const auto offset = [&](std::size_t character) {
    return static_cast<std::size_t>(characters[character].data() - message.data());
  };
  // Both cuts fall on character boundaries, so no UTF-8 sequence is split.
  const std::string kept = ErrorBoxText(std::string(message.substr(0, offset(kKeptEnds))) + " \u2026 " +
                                        std::string(message.substr(offset(characters.size() - kKeptEnds))));
  // The note is made from the full message, because strayAt counts bytes of the uncut amount, and
  // is added after the line breaking so that it stays on one line.
  return BrokenLines(kept) + "\n" + ShortenedNote(message, strayAt);
}

}  // namespace kalto::form
