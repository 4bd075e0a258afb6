#include "form/texts.h"

namespace kalto::form {

std::string TextTooLongMessage(std::size_t length, std::size_t limit) {
  return "The text is too long for an amount: " + std::to_string(length) + " characters, at most " +
         std::to_string(limit);
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace kalto::form
