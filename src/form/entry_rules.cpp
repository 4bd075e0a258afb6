#include "form/entry_rules.h"

#include <algorithm>

#include "conversion/keystroke_filter.h"
#include "form/texts.h"

namespace kalto::form {
namespace {

// The box's text as the keystroke filter reads it: one byte per character,
// 0x80 for anything beyond ASCII (which is never the separator).
std::string FilterBytes(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  std::transform(text.begin(), text.end(), bytes.begin(),
                 [](char16_t c) { return static_cast<char>(c < 0x80 ? c : 0x80); });
  return bytes;
}

}  // namespace

std::optional<char16_t> TypedKey(char32_t character, KeyKind kind, std::u16string_view boxText,
                                 const NumberFormat& format) {
  if (kind == KeyKind::KeypadDecimal) character = static_cast<unsigned char>(format.decimalSeparator);
  const char key = static_cast<char>(character < 0x80 ? character : 0x80);
  if (FilterKeystroke(key, FilterBytes(boxText), format) == '\0') return std::nullopt;
  return static_cast<char16_t>(character);
}

std::optional<std::string> DroppedKeyHint(char32_t character, KeyKind kind, std::u16string_view boxText,
                                          const NumberFormat& format) {
  const char other = format.decimalSeparator == ',' ? '.' : ',';
  if (kind != KeyKind::Main || character != static_cast<unsigned char>(other)) return std::nullopt;
  if (TypedKey(character, kind, boxText, format)) return std::nullopt;
  return DecimalSeparatorHint(format.decimalSeparator);
}

std::variant<Insertion, Refusal> InsertText(std::u16string_view boxText, Selection selection,
                                            std::u16string_view incoming, TextSource source,
                                            const NumberFormat& format) {
  selection.start = std::min(selection.start, boxText.size());
  selection.length = std::min(selection.length, boxText.size() - selection.start);
  std::u16string inserted;
  if (source == TextSource::InputMethod) {
    const std::u16string before(boxText);
    for (const char16_t c : incoming) {
      if (c == u'\b') continue;
      if (const auto taken = TypedKey(c, KeyKind::Main, before + inserted, format)) inserted += *taken;
    }
  } else {
    inserted = incoming.substr(0, incoming.find_first_of(u"\r\n"));
  }
  if (boxText.size() - selection.length + inserted.size() > kMaxAmountLength) {
    return Refusal{TextTooLongMessage(inserted.size(), kMaxAmountLength)};
  }
  std::u16string text(boxText);
  text.replace(selection.start, selection.length, inserted);
  return Insertion{std::move(inserted), std::move(text)};
}

}  // namespace kalto::form
