#pragma once
// Amounts as ledgers write them: with a thousands mark, read with
// --thousands and told apart from plain amounts without it, and accounting
// negatives, read with --accounting.

#include <optional>
#include <string>
#include <string_view>

namespace kalto::convert {

// The thousands marks --thousands takes: ".", ",", "'", or " ", which
// stands for every space a ledger groups with (the blank, the no-break
// space U+00A0, the narrow one U+202F, the thin one U+2009).
bool IsThousandsMark(std::string_view mark);

// `amount` without its thousands marks, checked: marks only between the
// integer part's digits, a first group of one to three digits, every other
// group of three. Nothing when a mark is out of place. An amount without a
// mark is returned as it is. With "." as mark (and "," as separator):
//   "1.234,56" -> "1234,56"   "-12.345.678" -> "-12345678"   "12,5" -> "12,5"
//   "1.23.456", "1234.567", ".123", "1,234.5" -> nothing
std::optional<std::string> Ungrouped(std::string_view amount, std::string_view mark);

// Whether an amount read without --thousands may be a grouped number read
// wrongly: its separator followed by exactly three digits, more decimals
// than the currency's unit has ("4.500" lire, "12.345" francs; not
// "7.5345" kuna).
bool LooksGrouped(std::string_view amount, char separator, int unitDecimals);

// An accounting negative as a signed amount: "(12,50)" and "12,50-" ->
// "-12,50", blanks around kept; any other amount as it is.
std::string WithAccountingSign(std::string_view amount);

}  // namespace kalto::convert
