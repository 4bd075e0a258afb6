#pragma once
// How numbers are read and written, passed by value to every reader and
// writer of decimal text: nothing in the core reads the process locale.

namespace kalto {

// The separator between the integer part and the decimals: one byte, "."
// unless the user's locale says otherwise.
struct NumberFormat {
  char decimalSeparator = '.';
};

}  // namespace kalto
