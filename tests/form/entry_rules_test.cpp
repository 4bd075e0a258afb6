/*
 * Checks the rules that decide what a key, a shortcut or a piece of text does to an amount box, by
 * plain calls with no window. TypedKey judges a single key; when it drops one, DroppedKeyHint
 * words the reason, and DropPlaceOf with DroppedKeyHintStays settles how long that reason stays in
 * sight. InsertText handles whole pieces, and the type held in its outcome tells whether the text
 * changed, stayed or was refused. The tests share two constant formats and two small helpers but
 * no changing state, so their order does not matter.
 */
#include "form/entry_rules.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "form/texts.h"

namespace kalto::form {
namespace {

const NumberFormat kComma{','};
const NumberFormat kPoint{'.'};

// Cuts each UTF-16 unit down to one char, so characters beyond ASCII come out garbled. That is
// enough here, as it only feeds failure messages.
std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

// No selection: the caret at the end of `box`.
Selection AtEnd(const std::u16string& box) { return {box.size(), 0}; }

// The keypad's decimal key counts as the separator before the rule of one separator applies: under
// a comma, '.' from the keypad gives ',' in "12" but nothing in "1,2".
TEST(TypedKey, TheFilterDecidesAndTheKeypadTypesTheSeparator) {
  struct Case {
    char32_t key;
    KeyKind kind;
    std::u16string box;
    NumberFormat format;
    // Empty when the key is dropped. A backspace is taken and comes back as itself, so callers
    // must treat '\b' as an erasure and not as text.
    std::optional<char16_t> taken;
  };
  const Case cases[] = {
      {'5', KeyKind::Main, u"12", kComma, u'5'},
      {',', KeyKind::Main, u"12", kComma, u','},
      {'.', KeyKind::Main, u"12", kComma, std::nullopt},  // the other mark: dropped
      {',', KeyKind::Main, u"12", kPoint, std::nullopt},
      {',', KeyKind::Main, u"1,2", kComma, std::nullopt},  // one separator
      {'.', KeyKind::KeypadDecimal, u"12", kComma, u','},  // the keypad means the separator
      {',', KeyKind::KeypadDecimal, u"12", kPoint, u'.'},
      {'.', KeyKind::KeypadDecimal, u"1,2", kComma, std::nullopt},
      {'\b', KeyKind::Main, u"12", kComma, u'\b'},
      {U'é', KeyKind::Main, u"", kComma, std::nullopt},
      {U'\u066B', KeyKind::Main, u"", kComma, std::nullopt},  // Arabic decimal separator
      {0x16, KeyKind::Main, u"", kComma, std::nullopt},       // Ctrl+V
      {',', KeyKind::Main, u"\u00e912", kComma, u','},        // a character beyond ASCII is no separator
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedKey(c.key, c.kind, c.box, AtEnd(c.box), c.format), c.taken)
        << static_cast<unsigned>(c.key) << " in " << Narrow(c.box);
  }
}

// A key replaces the selection: the filter judges the text that will be,
// so a separator typed over the selected separator is taken ("12,5" all
// selected by Tab, then ",5", is 0,5, not 5).
TEST(TypedKey, JudgesTheTextOnceTheKeyHasReplacedTheSelection) {
  struct Case {
    char32_t key;
    std::u16string box;
    // A start and a length, not a start and an end: {2, 2} in "12,5" covers ",5".
    Selection selection;
    NumberFormat format;
    std::optional<char16_t> taken;
  };
  // In the clamped cases, {3, 99} reaches only the "5", so the ',' at index 2 stays and a second
  // one is dropped; {99, 99} selects nothing and leaves the ',' as well.
  const Case cases[] = {
      {',', u"12,5", {0, 4}, kComma, u','},           // the whole text, as Tab selects it
      {',', u"12,5", {2, 2}, kComma, u','},           // ",5" selected
      {'.', u"12.5", {2, 1}, kPoint, u'.'},           // the separator alone
      {',', u"12,5", {0, 2}, kComma, std::nullopt},   // the separator stays
      {',', u"12,5", {4, 0}, kComma, std::nullopt},   // no selection
      {'.', u"12,5", {0, 4}, kComma, std::nullopt},   // the other mark, all the same
      {',', u"12,5", {3, 99}, kComma, std::nullopt},  // kept within the text
      {',', u"12,5", {99, 99}, kComma, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedKey(c.key, KeyKind::Main, c.box, c.selection, c.format), c.taken)
        << static_cast<char>(c.key) << " over " << c.selection.start << "+" << c.selection.length << " of "
        << Narrow(c.box);
  }
}

// Every character that shows, typed and dropped, says why; a key taken
// and control characters say nothing.
TEST(DroppedKeyHint, ForEveryPrintableCharacterDropped) {
  const auto hint = [](char32_t key, const std::u16string& box, const NumberFormat& format,
                       KeyKind kind = KeyKind::Main) { return DroppedKeyHint(key, kind, box, AtEnd(box), format); };
  EXPECT_EQ(hint('.', u"12", kComma), "The decimal separator is ','.");
  EXPECT_EQ(hint(',', u"1000", kPoint), "The decimal separator is '.'.");
  // The wrong mark is explained before the second separator: '.' is not the separator here, so the
  // hint names the right mark although the amount has its ',' already.
  EXPECT_EQ(hint('.', u"1,2", kComma), "The decimal separator is ','.");
  EXPECT_EQ(hint('-', u"", kComma), "A sign cannot be typed: '-' was dropped.");
  EXPECT_EQ(hint('+', u"5", kPoint), "A sign cannot be typed: '+' was dropped.");
  EXPECT_EQ(hint(',', u"1,2", kComma), "A second ',' cannot be typed: the amount has one already.");
  EXPECT_EQ(hint('.', u"1.000", kPoint), "A second '.' cannot be typed: the amount has one already.");
  EXPECT_EQ(hint(U'\u2212', u"", kComma), "A sign cannot be typed: '\u2212' was dropped.");
  EXPECT_EQ(hint(U'\u2013', u"", kPoint), "A sign cannot be typed: '\u2013' was dropped.");
  EXPECT_EQ(hint('a', u"", kComma), "'a' cannot be typed: an amount takes digits and one ','.");
  EXPECT_EQ(hint('(', u"", kPoint), "'(' cannot be typed: an amount takes digits and one '.'.");
  EXPECT_EQ(hint(U'\u066B', u"1", kComma), "'\u066B' cannot be typed: an amount takes digits and one ','.");
  EXPECT_EQ(hint(U'\U0001F600', u"", kComma), "'\U0001F600' cannot be typed: an amount takes digits and one ','.");
  // A no-break space would look like an ordinary blank between the quotes, so the hint gives its
  // code point instead.
  EXPECT_EQ(hint(U'\u00A0', u"", kComma), "'<U+00A0>' cannot be typed: an amount takes digits and one ','.");
  EXPECT_EQ(hint('5', u"", kComma), std::nullopt);  // taken
  // The backspace is taken and the others are dropped, but none has a hint. U+0085 shows that
  // control characters beyond ASCII are covered too.
  for (const char32_t control : {U'\b', U'\x1b', U'\x16', U'\x7f', U'\u0085'}) {
    EXPECT_EQ(hint(control, u"12", kComma), std::nullopt) << static_cast<unsigned>(control);
  }
  // Taken as ',' and so not dropped, though the key itself carries a '.'.
  EXPECT_EQ(hint('.', u"", kComma, KeyKind::KeypadDecimal), std::nullopt);
  EXPECT_EQ(DroppedKeyHint(',', KeyKind::Main, u"1,2", {1, 2}, kComma), std::nullopt);  // taken over the selection
}

// A place is the text before and after the selection at the time of the drop. The hint stays while
// the box still begins with the one and ends with the other, whatever was typed between: for "125"
// with the caret at 2 these are "12" and "5", so "1205" keeps the hint and "12" loses it.
TEST(DroppedKeyHintStays, WhileTheBoxHoldsWhatTheDropLeftTypedOnAtItsPlace) {
  const DropPlace afterNineteen = DropPlaceOf(u"19", {2, 0});  // "19", then a dropped ','
  EXPECT_TRUE(DroppedKeyHintStays(afterNineteen, u"19"));
  EXPECT_TRUE(DroppedKeyHintStays(afterNineteen, u"1999"));
  EXPECT_FALSE(DroppedKeyHintStays(afterNineteen, u"1"));     // erased back past it
  EXPECT_FALSE(DroppedKeyHintStays(afterNineteen, u"2999"));  // edited before it
  EXPECT_FALSE(DroppedKeyHintStays(afterNineteen, u""));
  const DropPlace inSelection = DropPlaceOf(u"12,5", {2, 2});  // ",5" selected, a '.' dropped
  EXPECT_TRUE(DroppedKeyHintStays(inSelection, u"127"));
  const DropPlace beforeFive = DropPlaceOf(u"125", {2, 0});
  EXPECT_TRUE(DroppedKeyHintStays(beforeFive, u"1205"));
  EXPECT_FALSE(DroppedKeyHintStays(beforeFive, u"12"));  // edited after it
  const DropPlace first = DropPlaceOf(u"5", {0, 0});     // a sign dropped before "5"
  EXPECT_TRUE(DroppedKeyHintStays(first, u"25"));
  EXPECT_FALSE(DroppedKeyHintStays(first, u"6"));
  // The kept parts are "1" and "1". The box "1" begins and ends with them, but one character
  // cannot serve as both, so the length must be compared too.
  EXPECT_FALSE(DroppedKeyHintStays(DropPlaceOf(u"11", {1, 0}), u"1"));  // shorter than what is kept
}

// A control code is the letter's place in the alphabet: 0x03 is Ctrl+C and 0x1A, the 26th, is
// Ctrl+Z. The second argument is Shift, which turns Undo into Redo.
TEST(ShortcutOf, TheEditingShortcutsAndNothingElse) {
  EXPECT_EQ(ShortcutOf(0x03, false), Shortcut::Copy);
  EXPECT_EQ(ShortcutOf(0x18, false), Shortcut::Cut);
  EXPECT_EQ(ShortcutOf(0x16, false), Shortcut::Paste);
  EXPECT_EQ(ShortcutOf(0x01, false), Shortcut::SelectAll);
  EXPECT_EQ(ShortcutOf(0x1A, false), Shortcut::Undo);
  EXPECT_EQ(ShortcutOf(0x1A, true), Shortcut::Redo);   // Ctrl+Shift+Z, as the menu names it
  EXPECT_EQ(ShortcutOf(0x19, false), Shortcut::Redo);  // Ctrl+Y
  // U+0116 has the low byte 0x16, so it would pass for Ctrl+V if the key were cut down to a byte
  // before the comparison.
  for (const char32_t other : {U'\b', U'\r', U'\x1b', U'v', U'5', U',', U'\u0116'}) {
    EXPECT_EQ(ShortcutOf(other, false), Shortcut::None) << static_cast<unsigned>(other);
  }
}

TEST(InsertText, OnePieceUpToItsFirstLineBreakInPlaceOfTheSelection) {
  struct Case {
    std::u16string box;
    Selection selection;
    std::u16string incoming;
    TextSource source;
    // `inserted` is the part of the piece that went in, `text` the whole box afterwards.
    std::u16string inserted, text;
  };
  // In "1000" with {1, 2} selected, "5\rmore" is cut to "5" and goes between "1" and the last "0":
  // "150". An input method's piece is filtered character by character: of "3,4,5 x" the second
  // ',', the blank and the 'x' are dropped, which leaves "3,45". In "5,\b6" the '\b' is dropped as
  // well and erases nothing.
  const Case cases[] = {
      {u"1", {1, 0}, u"2\n3", TextSource::Paste, u"2", u"12"},
      {u"1000", {0, 4}, u"12\r\n", TextSource::Paste, u"12", u"12"},
      {u"1000", {1, 2}, u"5\rmore", TextSource::Drop, u"5", u"150"},
      {u"7", {0, 1}, u"", TextSource::AssistiveTechnology, u"", u""},                   // a tool empties the box
      {u"", {}, u"<b>1,2,3</b>", TextSource::Paste, u"<b>1,2,3</b>", u"<b>1,2,3</b>"},  // not filtered
      {u"", {}, u"3,4,5 x", TextSource::InputMethod, u"3,45", u"3,45"},                 // filtered as typed
      {u"1,", {2, 0}, u"5,\b6", TextSource::InputMethod, u"56", u"1,56"},
      {u"12,5", {2, 2}, u",75", TextSource::InputMethod, u",75", u"12,75"},  // over the selected separator
      {u"1,5", {0, 0}, u"2,", TextSource::InputMethod, u"2", u"21,5"},       // the one outside the selection stays
      {u"12", {9, 9}, u"3", TextSource::Paste, u"3", u"123"},                // a selection past the end is clamped
      {u"", {}, u"12\n34", TextSource::AssistiveTechnology, u"12", u"12"},
  };
  for (const Case& c : cases) {
    const auto outcome = InsertText(c.box, c.selection, c.incoming, c.source, kComma);
    // An assertion, because std::get below throws if the outcome holds another type.
    ASSERT_TRUE(std::holds_alternative<Insertion>(outcome)) << Narrow(c.incoming);
    EXPECT_EQ(std::get<Insertion>(outcome).inserted, c.inserted) << Narrow(c.incoming);
    EXPECT_EQ(std::get<Insertion>(outcome).text, c.text) << Narrow(c.incoming);
  }
}

TEST(InsertText, AnInputMethodsFirstDroppedCharacterHasItsHint) {
  const auto hint = [](const std::u16string& box, Selection selection, const std::u16string& commit,
                       const NumberFormat& format) {
    // There is one hint for each piece, about the first character dropped: "3,4,5 x" loses three,
    // and the hint speaks of the ','.
    return std::get<Insertion>(InsertText(box, selection, commit, TextSource::InputMethod, format)).hint;
  };
  EXPECT_EQ(hint(u"", {}, u"3,4,5 x", kComma), "A second ',' cannot be typed: the amount has one already.");
  EXPECT_EQ(hint(u"1", {1, 0}, u".5", kComma), "The decimal separator is ','.");  // ibus's '.' under a comma
  EXPECT_EQ(hint(u"", {}, u"\u22125", kPoint), "A sign cannot be typed: '\u2212' was dropped.");
  EXPECT_EQ(hint(u"12,5", {2, 2}, u",7", kComma), std::nullopt);  // the separator over the selected one
}

// The cut at the first line break leaves "\n12" empty, and an empty piece must not erase the
// selected "12". Assistive technology is not among these sources, since an empty text from it does
// empty the box, as the table above shows.
TEST(InsertText, APieceThatBringsNothingChangesNothing) {
  for (const auto& [incoming, source] :
       {std::pair{u"", TextSource::Paste}, std::pair{u"\n12", TextSource::Paste}, std::pair{u"\r\n", TextSource::Drop},
        std::pair{u"", TextSource::PrimarySelection}}) {
    EXPECT_TRUE(std::holds_alternative<Unchanged>(InsertText(u"12", {0, 2}, incoming, source, kComma)))
        << Narrow(incoming);
  }
}

TEST(InsertText, RefusesWholeWhatWouldMakeTheBoxTooLong) {
  // Leaves room for exactly four more characters.
  const std::u16string full(kMaxAmountLength - 4, u'0');
  // The line break cuts the piece before its length is judged, so "1234" fits and fills the box to
  // the limit.
  const auto fits = InsertText(full, {full.size(), 0}, u"1234\n5", TextSource::Paste, kComma);
  ASSERT_TRUE(std::holds_alternative<Insertion>(fits));
  EXPECT_EQ(std::get<Insertion>(fits).text.size(), kMaxAmountLength);

  // One character over the limit refuses the whole piece; nothing is shortened to fit. The message
  // counts the piece's own 5 characters, not the length the box would have had.
  const auto oneMore = InsertText(full, {0, 0}, u"12345", TextSource::Paste, kComma);
  ASSERT_TRUE(std::holds_alternative<Refusal>(oneMore));
  EXPECT_EQ(std::get<Refusal>(oneMore).message, "The text is too long for an amount: 5 characters, at most 32767");
  // Replacing a selection frees its room.
  EXPECT_TRUE(std::holds_alternative<Insertion>(InsertText(full, {0, 1}, u"12345", TextSource::Drop, kComma)));
  // Too long even for an empty box, so no selection could make room for it.
  const auto huge = InsertText(u"", {}, std::u16string(40000, u'9'), TextSource::Drop, kComma);
  ASSERT_TRUE(std::holds_alternative<Refusal>(huge));
  EXPECT_EQ(std::get<Refusal>(huge).message, TextTooLongMessage(40000, kMaxAmountLength));
}

}  // namespace
}  // namespace kalto::form
