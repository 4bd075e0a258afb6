#include "conversion/keystroke_filter.h"

#include "conversion/decimal_text.h"

namespace kalto {

char FilterKeystroke(char key, std::string_view boxText) {
  const char separator = DecimalSeparator();
  if (key == separator) return boxText.find(separator) == std::string_view::npos ? key : '\0';
  if (key == '\b' || (key >= '0' && key <= '9')) return key;
  return '\0';
}

}  // namespace kalto
