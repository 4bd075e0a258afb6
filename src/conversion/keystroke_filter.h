#pragma once
// The keystroke filter of the two entry boxes: only what can make a decimal
// amount gets in.

#include <string_view>

#include "conversion/number_format.h"

namespace kalto {

// Returns `key` when the box may take it, or '\0' to drop the keystroke.
// Passes backspace ('\b'), the digits and the format's decimal separator,
// the separator only while `boxText` holds none yet, wherever it stands in
// the text. Everything else is dropped: other punctuation, letters, blanks,
// control characters and every byte >= 128. With "," as separator:
//   ('5', "12")  -> '5'      (',', "12")  -> ','
//   (',', "1,2") -> '\0'     ('\x16', "") -> '\0' (Ctrl+V)
char FilterKeystroke(char key, std::string_view boxText, const NumberFormat& format);

}  // namespace kalto
