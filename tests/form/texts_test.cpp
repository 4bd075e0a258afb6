#include "form/texts.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(ErrorBoxText, AddsAFullStopAfterALastByteAboveTheFullStop) {
  const std::pair<const char*, const char*> cases[] = {
      {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
      {"Floating point overflow", "Floating point overflow."},
      {"ends in 7", "ends in 7."},
      {"ends in é", "ends in é."},  // beyond ASCII counts as greater
      {"Done.", "Done."},
      {"blank ", "blank "},
      {"(paren)", "(paren)"},
      {"'quote'", "'quote'"},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

}  // namespace
}  // namespace kalto::form
