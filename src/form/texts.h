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
// The caption of the box for a failure before the window exists.
inline constexpr std::string_view kApplicationErrorCaption = "Application Error";

// A paste or drop refused whole because the box would grow past `limit`.
//   (40000, 32767) -> "The text is too long for an amount: 40000 characters, at most 32767"
std::string TextTooLongMessage(std::size_t length, std::size_t limit);

// The error box's text for a failure's message: the message, plus "." when
// its last byte is above "." (a letter, a digit, any byte of a character
// beyond ASCII). Bytes are compared unsigned.
//   "'12a' is not a valid floating point value" -> "... value."
//   "Done." -> "Done."    "(1)" -> "(1)"    "" -> ""
std::string ErrorBoxText(std::string_view message);

}  // namespace kalto::form
