#pragma once
// What the page and the browser tests read: JSON, written by hand.

#include <string>
#include <string_view>

namespace kalto::web {

// A JSON string of UTF-8 text: quotes, backslashes and control characters
// escaped, the rest as it is.
//   "a\"b\n" -> "\"a\\\"b\\u000a\""
std::string JsonString(std::string_view text);

}  // namespace kalto::web
