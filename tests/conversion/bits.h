#pragma once
// An extended value's bits as the tests write them, "SEEE:MMMMMMMMMMMMMMMM":
// the sign and exponent, then the significand, in hexadecimal.

#include <cstdint>
#include <cstdio>
#include <string>

#include "conversion/extended.h"

namespace kalto::tests {

inline std::string Bits(Extended value) {
  char text[24];
  std::snprintf(text, sizeof text, "%04X:%016llX", value.SignAndExponent(),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

// The value whose bits `text` writes as Bits does.
inline Extended FromBitsText(const std::string& text) {
  return Extended::FromBits(static_cast<std::uint16_t>(std::stoul(text.substr(0, 4), nullptr, 16)),
                            std::stoull(text.substr(5), nullptr, 16));
}

}  // namespace kalto::tests
