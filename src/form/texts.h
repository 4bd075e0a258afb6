#pragma once
// The program's fixed texts, byte for byte (UTF-8), and the rule that turns
// a failure's message into the error box's text. The window's French texts
// and the error box's English messages; the converter's texts are its own
// (conversion/converter.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace kalto::form {

// Hints of the maker's name, the link and the close picture.
inline constexpr std::string_view kSiteHint = "Clickez pour aller sur mon site...";
inline constexpr std::string_view kCloseHint = "Fermer...";

// The result labels' menu entry; "&" marks its access key.
inline constexpr std::string_view kCopyAction = "&Copy";

// What assistive technology reads: the list's and the close picture's
// names, and the descriptions of the labels that change.
inline constexpr std::string_view kCountryListName = "Pays";
inline constexpr std::string_view kCloseName = "Fermer";
inline constexpr std::string_view kCountryDescription = "Pays choisi";
inline constexpr std::string_view kRateDescription = "Taux de conversion";
inline constexpr std::string_view kEuroResultDescription = "Résultat en euros";
inline constexpr std::string_view kCurrencyResultDescription = "Résultat en monnaie nationale";

// Failures of the window itself.
inline constexpr std::string_view kBackgroundMissing = "Resource FOND not found";
inline constexpr std::string_view kBackgroundInvalid = "Bitmap image is not valid";
// The window or one of its controls could not be made (Windows).
inline constexpr std::string_view kWindowNotCreated = "The window could not be created";
// The caption of the box for a failure before the window exists.
inline constexpr std::string_view kApplicationErrorCaption = "Application Error";

// A paste or drop refused whole because the box would grow past `limit`.
//   (40000, 32767) -> "The text is too long for an amount: 40000 characters, at most 32767"
std::string TextTooLongMessage(std::size_t length, std::size_t limit);

// What copying a result puts on the clipboard: its amount as shown,
// without the unit.
//   "7642980,48 Lire Italienne" -> "7642980,48"    "6,55957E18 Francs" -> "6,55957E18"    "0" -> "0"
std::string CopiedAmount(std::string_view resultText);

// The hint shown when the other decimal mark was typed and dropped.
//   ',' -> "The decimal separator is ','."
std::string DecimalSeparatorHint(char separator);

// The hint shown when a sign was typed and dropped (`sign` in UTF-8: the
// minus sign and the dashes count).
//   "-" -> "A sign cannot be typed: '-' was dropped."
std::string SignHint(std::string_view sign);

// The hint shown when the separator was typed into an amount that has it.
//   ',' -> "A second ',' cannot be typed: the amount has one already."
std::string SecondSeparatorHint(char separator);

// The hint shown when any other character was typed and dropped (UTF-8; a
// blank or an invisible one written as <U+XXXX>, as in the error box).
//   ("e", ',') -> "'e' cannot be typed: an amount takes digits and one ','."
std::string RefusedKeyHint(std::string_view character, char separator);

// The error box's text for a failure's message (UTF-8): the message, plus
// "." when its last byte is above "." (a letter, a digit, any byte of a
// character beyond ASCII; bytes compared unsigned); then every character
// that prints as nothing or as a blank, other than the ordinary space
// (control characters, tabs, no-break and other spaces, zero-width and
// other invisible format characters), written as <U+XXXX> (upper-case hex,
// at least four digits), so that a pasted "12,5" with a zero-width space
// does not read as a valid number in the message.
//   "'12a' is not a valid floating point value" -> "... value."
//   "Done." -> "Done."    "(1)" -> "(1)"    "" -> ""
//   "'12,5\u200B' is not ..." -> "'12,5<U+200B>' is not ... value."
std::string ErrorBoxText(std::string_view message);

// The error box's text as a message box lays it out at once, on any
// screen: ErrorBoxText's, but a message longer than 2 * kKeptEnds + 1
// characters keeps its first and last kKeptEnds characters joined by
// " … ", and a line after it says so: how many characters the amount in
// quotes has and, given `strayAt` (the byte of that amount where it stops
// being a number, EConvertError::StrayAt), that character with its
// position, so that the user can find it in the text pasted. Runs of more
// than kLineLength characters without a blank are broken into lines.
//   ("'7...7x7...7' is not a valid floating point value", 500) (1001 characters in quotes)
//     -> "'777...\n777 … 777...\n777' is not a valid floating point value.\n(Shortened: the amount
//         has 1001 characters; the first that is no part of a number is 'x', at position 501.)"
inline constexpr std::size_t kKeptEnds = 400;
inline constexpr std::size_t kLineLength = 60;
std::string DisplayedErrorText(std::string_view message, std::size_t strayAt = std::string_view::npos);

}  // namespace kalto::form
