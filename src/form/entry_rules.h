#pragma once
// What an entry box does with what the user gives it: a typed key, or text
// that arrives in one piece (a paste, a drop, the X primary selection, an
// input method's commit). Texts are UTF-16, as both front ends hold them;
// lengths count UTF-16 code units.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "conversion/number_format.h"

namespace kalto::form {

// Longest text a box holds: far beyond any amount, and short enough that a
// huge paste is laid out at once (10 MB in one line freezes a toolkit for
// seconds). The Windows edit control's own default limit too.
inline constexpr std::size_t kMaxAmountLength = 32767;

enum class KeyKind {
  Main,           // any key that types a character
  KeypadDecimal,  // the keypad's decimal key, whatever mark its layout types
};

// The standard editing shortcuts, which type control characters: Ctrl+C
// (U+0003), Ctrl+X (U+0018), Ctrl+V (U+0016), Ctrl+A (U+0001), Ctrl+Z
// (U+001A), and Ctrl+Shift+Z (U+001A with Shift) or Ctrl+Y (U+0019) to redo,
// as the boxes' menus name them. Each box acts on them as every text box
// does, a paste through the paste rules (InsertText, TextSource::Paste);
// TypedKey drops their characters.
enum class Shortcut { None, Copy, Cut, Paste, SelectAll, Undo, Redo };
//   (0x16, no Shift) -> Paste    (0x1A, no Shift) -> Undo    (0x1A, Shift) -> Redo
//   ('5', no Shift)  -> None     (0x1B (Escape), no Shift) -> None
Shortcut ShortcutOf(char32_t character, bool shift);

// The part of the box's text that a typed key or an incoming text
// replaces: none, at the caret, when nothing is selected.
struct Selection {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The selection, kept within a text of `size` code units.
Selection Within(Selection selection, std::size_t size);

// The character a box takes for a typed key in place of `selection`, or
// nothing when the key is dropped and the box never sees it. The keypad's
// decimal key means the format's separator. Every character passes the
// keystroke filter (conversion/keystroke_filter.h) against the text as it
// will be once the key has replaced the selection, so a separator typed
// over a selection that holds the box's one separator is taken;
// characters beyond ASCII are dropped. With ",":
//   ('5', Main, "12")            -> '5'     ('.', KeypadDecimal, "12") -> ','
//   ('.', Main, "12")            -> none    (',', Main, "1,2")         -> none
//   (',', Main, "12,5" at 0..4)  -> ','     (',', Main, "12,5" at 2..4) -> ','
//   (U+00E9, Main, "")           -> none    ('\b', Main, "12")         -> '\b'
std::optional<char16_t> TypedKey(char32_t character, KeyKind kind, std::u16string_view boxText, Selection selection,
                                 const NumberFormat& format);

// Why a typed key was dropped, so that no amount changes unseen: every
// character that shows, dropped, says so. The other decimal mark (a "."
// typed under a comma locale), which would otherwise make 12.50 into 1250,
// says what the separator is; a second separator (1.000.000 typed under a
// point) that the amount has one; a sign (the minus sign and the dashes
// too), which would make -5 into 5, that signs cannot be typed; any other
// what the box takes. A key taken, the keypad's decimal key and control
// characters (shortcuts, backspace) say nothing. With ",":
//   ('.', Main, "12")  -> "The decimal separator is ','."
//   (',', Main, "1,2") -> "A second ',' cannot be typed: the amount has one already."
//   (U+2212, Main, "") -> "A sign cannot be typed: '−' was dropped."
//   ('a', Main, "")    -> "'a' cannot be typed: an amount takes digits and one ','."
//   ('5', Main, "")    -> none
std::optional<std::string> DroppedKeyHint(char32_t character, KeyKind kind, std::u16string_view boxText,
                                          Selection selection, const NumberFormat& format);

// Where a dropped character left the box: the text before and after the
// caret or selection it met, which the user may go on typing between.
struct DropPlace {
  std::u16string before, after;
};
DropPlace DropPlaceOf(std::u16string_view boxText, Selection selection);

// The dropped character's hint stays, however long the user looks away,
// while the box holds what the drop left, typed on at its place ("19" and a
// dropped "," typed on to "1999"); an edit before or after that place, or
// the box emptied, takes it away, as Escape and the focus leaving do.
bool DroppedKeyHintStays(const DropPlace& place, std::u16string_view boxText);

enum class TextSource {
  Paste,
  Drop,
  PrimarySelection,
  AssistiveTechnology,  // text a screen reader or another assistive tool sets
  InputMethod,
};

struct Insertion {
  std::u16string inserted;  // what takes the selection's place
  std::u16string text;      // the box's whole text afterwards
  // Why an input method's first dropped printable character was dropped
  // (DroppedKeyHint), and the place its hint stands for: after all the
  // commit's text taken.
  std::optional<std::string> hint;
  DropPlace hintPlace;
};
struct Refusal {
  std::string message;  // for the error box (form/texts.h adds the full stop)
};
// A paste, a drop or the primary selection that brings no text: the box
// and its selection stay as they were.
struct Unchanged {};

// Text that arrives in one piece, in place of `selection` of `boxText`:
// - from a paste, a drop, the primary selection or assistive technology it
//   is taken up to its first line break (CR or LF) and not filtered: the
//   conversion reports text that is no number;
// - from an input method each character passes TypedKey as if typed, in
//   order, in place of the selection and after the characters taken before
//   it; the others are dropped (backspace too: a commit inserts), the
//   first printable one with its hint;
// then it is refused whole (TextTooLongMessage with its length) when the box
// would hold more than kMaxAmountLength characters: never cut to fit, which
// could turn one number into another. A paste, drop or primary selection
// that takes nothing (an empty or no text, a line break first) changes
// nothing; assistive technology's empty text empties the selection. With ",":
//   ("1", {1, 0}, "2\n3", Paste)      -> inserted "2", text "12"
//   ("", {}, "3,4,5 x", InputMethod)  -> inserted "3,45", text "3,45",
//                                        hint "A second ',' cannot be typed: ..."
//   ("", {}, 40000 digits, Drop)      -> refused, "... 40000 characters, at most 32767"
//   ("12", {0, 2}, "", Paste)         -> unchanged
std::variant<Insertion, Refusal, Unchanged> InsertText(std::u16string_view boxText, Selection selection,
                                                       std::u16string_view incoming, TextSource source,
                                                       const NumberFormat& format);

}  // namespace kalto::form
