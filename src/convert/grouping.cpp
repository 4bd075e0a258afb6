#include "convert/grouping.h"

namespace kalto::convert {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view kSpaces[] = {" ", "\u00A0", "\u202F", "\u2009"};

// The length of the mark that starts `text`, 0 for none.
std::size_t MarkAt(std::string_view text, std::string_view mark) {
  if (mark == " ") {
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) return space.size();
    }
    return 0;
  }
  return text.starts_with(mark) ? mark.size() : 0;
}

}  // namespace

bool IsThousandsMark(std::string_view mark) { return mark == "." || mark == "," || mark == "'" || mark == " "; }

// Whether `text` holds the mark anywhere.
bool HoldsMark(std::string_view text, std::string_view mark) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (MarkAt(text.substr(i), mark) > 0) return true;
  }
  return false;
}

std::optional<std::string> Ungrouped(std::string_view amount, std::string_view mark) {
  // Before the first digit: blanks and a sign, which a number may have.
  const std::size_t first = std::min(amount.find_first_of("0123456789"), amount.size());
  const std::size_t lead = amount.find_first_not_of(' ');
  if (HoldsMark(amount.substr(lead == std::string_view::npos ? 0 : lead, first - std::min(first, lead)), mark)) {
    return std::nullopt;
  }
  std::string out(amount.substr(0, first));
  // The integer part: digits, and marks between them.
  std::size_t i = first, group = 0;
  bool grouped = false;
  while (i < amount.size()) {
    if (IsDigit(amount[i])) {
      out += amount[i++];
      ++group;
      continue;
    }
    const std::size_t length = MarkAt(amount.substr(i), mark);
    if (length == 0 || i + length >= amount.size() || !IsDigit(amount[i + length])) break;
    if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
    grouped = true;
    group = 0;
    i += length;
  }
  if (grouped && group != 3) return std::nullopt;
  // After it, to the trailing blanks, no mark: one among the decimals, or
  // not followed by a digit, is out of place.
  const std::string_view rest = amount.substr(i);
  if (HoldsMark(rest.substr(0, rest.find_last_not_of(' ') + 1), mark)) return std::nullopt;
  out += rest;
  return out;
}

bool LooksGrouped(std::string_view amount, char separator, int unitDecimals) {
  const std::size_t at = amount.find(separator);
  if (at == std::string_view::npos || at == 0 || !IsDigit(amount[at - 1])) return false;
  std::size_t decimals = 0;
  while (at + 1 + decimals < amount.size() && IsDigit(amount[at + 1 + decimals])) ++decimals;
  return decimals == 3 && unitDecimals < 3;
}

std::string WithAccountingSign(std::string_view amount) {
  const std::size_t first = amount.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(amount);
  const std::size_t last = amount.find_last_not_of(' ');
  const std::string_view core = amount.substr(first, last - first + 1);
  std::string_view magnitude;
  if (core.size() > 2 && core.front() == '(' && core.back() == ')') {
    magnitude = core.substr(1, core.size() - 2);
  } else if (core.size() > 1 && core.back() == '-' && IsDigit(core[core.size() - 2])) {
    magnitude = core.substr(0, core.size() - 1);
  } else {
    return std::string(amount);
  }
  if (magnitude.front() == '-' || magnitude.front() == '+') return std::string(amount);  // two signs: as it is
  return std::string(amount.substr(0, first)) + "-" + std::string(magnitude) + std::string(amount.substr(last + 1));
}

}  // namespace kalto::convert
