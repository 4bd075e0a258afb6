/*
 * Escapes byte by byte; the bytes are compared unsigned, so those of UTF-8 from 0x80 up pass
 * through unchanged.
 */
#include "web/json.h"

#include <cstdio>

namespace kalto::web {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace kalto::web
