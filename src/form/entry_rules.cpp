/*
 * Decides what an entry box does with keys and incoming text, without keeping state: callers pass
 * the box's text and selection and apply the answer. TypedKey asks the keystroke filter about the
 * text left once the selection is gone, and DroppedKeyHint asks TypedKey again before it explains
 * a refusal. InsertText sends an input method's characters through both, one by one, and takes
 * text from other sources as it stands up to a line break.
 */
#include "form/entry_rules.h"

#include <algorithm>

#include "conversion/keystroke_filter.h"
#include "form/texts.h"
#include "form/utf.h"

namespace kalto::form {
namespace {

// A character that shows as something: neither a control character (the
// shortcuts, backspace, Escape), nor half of a surrogate pair.
bool Printable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) && c <= 0x10FFFF;
}

// Plus, minus, and what else a keyboard or an input method types for a
// minus: the minus sign, the figure and en dashes, the small and the
// full-width signs.
bool IsSign(char32_t c) {
  switch (c) {
    case '-':
    case '+':
    case 0x2212:
    case 0x2012:
    case 0x2013:
    case 0xFE62:
    case 0xFE63:
    case 0xFF0B:
    case 0xFF0D: return true;
    default: return false;
  }
}

// The box's text as the keystroke filter reads it: one byte per character,
// 0x80 for anything beyond ASCII (which is never the separator).
std::string FilterBytes(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  std::transform(text.begin(), text.end(), bytes.begin(),
                 [](char16_t c) { return static_cast<char>(c < 0x80 ? c : 0x80); });
  return bytes;
}

// The box's text without what the selection holds.
std::u16string Unselected(std::u16string_view boxText, Selection selection) {
  // The start must lie within the text, or erase throws.
  selection = Within(selection, boxText.size());
  std::u16string rest(boxText);
  rest.erase(selection.start, selection.length);
  return rest;
}

}  // namespace

Selection Within(Selection selection, std::size_t size) {
  // The start is bounded first, then the length by what is left, so their sum never passes the
  // size. In a text of 5, {3, 9} becomes {3, 2} and {8, 1} becomes {5, 0}.
  selection.start = std::min(selection.start, size);
  selection.length = std::min(selection.length, size - selection.start);
  return selection;
}

Shortcut ShortcutOf(char32_t character, bool shift) {
  switch (character) {
    case 0x03: return Shortcut::Copy;
    case 0x18: return Shortcut::Cut;
    case 0x16: return Shortcut::Paste;
    case 0x01: return Shortcut::SelectAll;
    case 0x1A: return shift ? Shortcut::Redo : Shortcut::Undo;
    case 0x19: return Shortcut::Redo;
    default: return Shortcut::None;
  }
}

std::optional<char16_t> TypedKey(char32_t character, KeyKind kind, std::u16string_view boxText, Selection selection,
                                 const NumberFormat& format) {
  // Replaced before the filter, so the keypad's key is also dropped when the amount already has a
  // separator. The cast keeps a negative char from becoming a huge code.
  if (kind == KeyKind::KeypadDecimal) character = static_cast<unsigned char>(format.decimalSeparator);
  const char key = static_cast<char>(character < 0x80 ? character : 0x80);
  if (FilterKeystroke(key, FilterBytes(Unselected(boxText, selection)), format) == '\0') return std::nullopt;
  return static_cast<char16_t>(character);
}

std::optional<std::string> DroppedKeyHint(char32_t character, KeyKind kind, std::u16string_view boxText,
                                          Selection selection, const NumberFormat& format) {
  if (kind != KeyKind::Main || !Printable(character) || TypedKey(character, kind, boxText, selection, format)) {
    return std::nullopt;
  }
  const char separator = format.decimalSeparator;
  const char other = separator == ',' ? '.' : ',';
  // The marks are tested before the general refusal, which would otherwise hide the more exact
  // reasons.
  if (character == static_cast<unsigned char>(other)) return DecimalSeparatorHint(separator);
  if (character == static_cast<unsigned char>(separator)) return SecondSeparatorHint(separator);
  if (IsSign(character)) return SignHint(Utf8Of(character));
  return RefusedKeyHint(Utf8Of(character), separator);
}

DropPlace DropPlaceOf(std::u16string_view boxText, Selection selection) {
  selection = Within(selection, boxText.size());
  return {std::u16string(boxText.substr(0, selection.start)),
          std::u16string(boxText.substr(selection.start + selection.length))};
}

bool DroppedKeyHintStays(const DropPlace& place, std::u16string_view boxText) {
  // The length test keeps the two parts from sharing characters: with "12" before and "2" after, a
  // box holding "12" matches both ends but is too short.
  return !boxText.empty() && boxText.size() >= place.before.size() + place.after.size() &&
         boxText.starts_with(place.before) && boxText.ends_with(place.after);
}

std::variant<Insertion, Refusal, Unchanged> InsertText(std::u16string_view boxText, Selection selection,
                                                       std::u16string_view incoming, TextSource source,
                                                       const NumberFormat& format) {
  selection = Within(selection, boxText.size());
  std::u16string inserted;
  std::optional<std::string> hint;
  if (source == TextSource::InputMethod) {
    const std::u16string rest = Unselected(boxText, selection);
    for (const char16_t c : incoming) {
      // TypedKey would take a backspace, and it would then be inserted as text.
      if (c == u'\b') continue;
      // Each character meets the text with the earlier ones already in place: in "3,4,5" the
      // second comma is tested against "3,4" and dropped.
      std::u16string now = rest;
      now.insert(selection.start, inserted);
      const Selection at{selection.start + inserted.size(), 0};
      if (const auto taken = TypedKey(c, KeyKind::Main, now, at, format)) {
        inserted += *taken;
      } else if (!hint) {
        // A dropped control character gives no hint, so the place stays open for the first
        // printable one.
        hint = DroppedKeyHint(c, KeyKind::Main, now, at, format);
      }
    }
  } else {
    inserted = incoming.substr(0, incoming.find_first_of(u"\r\n"));
    if (inserted.empty() && source != TextSource::AssistiveTechnology) return Unchanged{};
  }
  // The selection was bounded above, so the subtraction cannot wrap. Exactly kMaxAmountLength is
  // still accepted.
  if (boxText.size() - selection.length + inserted.size() > kMaxAmountLength) {
    return Refusal{TextTooLongMessage(inserted.size(), kMaxAmountLength)};
  }
  std::u16string text(boxText);
  text.replace(selection.start, selection.length, inserted);
  Insertion insertion{std::move(inserted), std::move(text), std::move(hint), {}};
  if (insertion.hint) {
    // Reads the moved text from the insertion, since the local strings have been given away. The
    // place is the caret after all the text taken, even if the drop came earlier in the commit.
    insertion.hintPlace = DropPlaceOf(insertion.text, {selection.start + insertion.inserted.size(), 0});
  }
  return insertion;
}

}  // namespace kalto::form
