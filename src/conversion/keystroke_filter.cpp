/*
 * Lets through or drops one typed character, consulting the box's present text for the separator
 * alone.
 */
#include "conversion/keystroke_filter.h"

namespace kalto {

char FilterKeystroke(char key, std::string_view boxText, const NumberFormat& format) {
  const char separator = format.decimalSeparator;
  if (key == separator) return boxText.find(separator) == std::string_view::npos ? key : '\0';
  if (key == '\b' || (key >= '0' && key <= '9')) return key;
  return '\0';
}

}  // namespace kalto
