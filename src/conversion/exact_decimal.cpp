/*
 * Does schoolbook arithmetic on strings of decimal digits, so size is bounded by memory and not by
 * an integer type. Inputs must have no leading zeros, and zero must be the empty string; results
 * keep that form, so they can be passed straight on to the next operation.
 */
#include "conversion/exact_decimal.h"

#include <algorithm>

namespace kalto::exact {
namespace {

// Adds one to the magnitude, in place.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  // Reached when every digit was a 9, or when there was none: "999" becomes "1000" and "" becomes
  // "1".
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string Trimmed(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

std::string Times(std::string_view digits, std::uint32_t factor) {
  if (digits.empty() || factor == 0) return {};
  // A 32-bit factor has at most ten digits, so the product needs at most ten places more than
  // `digits`.
  std::string product(digits.size() + 10, '0');
  std::uint64_t carry = 0;
  std::size_t out = product.size();
  for (std::size_t i = digits.size(); i-- > 0;) {
    carry += static_cast<std::uint64_t>(digits[i] - '0') * factor;
    product[--out] = static_cast<char>('0' + carry % 10);
    carry /= 10;
  }
  while (carry > 0) {
    product[--out] = static_cast<char>('0' + carry % 10);
    carry /= 10;
  }
  return product.substr(out);
}

Quotient DividedBy(std::string_view digits, std::uint32_t divisor) {
  Quotient quotient;
  quotient.digits.reserve(digits.size());
  std::uint64_t rest = 0;
  for (const char digit : digits) {
    rest = rest * 10 + static_cast<std::uint64_t>(digit - '0');
    // The rest is below the divisor before each step, so this is a single digit. For "1000" by 8
    // the steps give 0, 1, 2 and 5, and the leading 0 is skipped.
    const std::uint64_t next = rest / divisor;
    if (next != 0 || !quotient.digits.empty()) quotient.digits += static_cast<char>('0' + next);
    rest %= divisor;
  }
  quotient.remainder = static_cast<std::uint32_t>(rest);
  return quotient;
}

std::string Plus(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  std::string sum(a.size() + 1, '0');
  int carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int digit = a[a.size() - 1 - i] - '0' + carry;
    if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
    carry = digit / 10;
    sum[sum.size() - 1 - i] = static_cast<char>('0' + digit % 10);
  }
  sum[0] = static_cast<char>('0' + carry);
  return Trimmed(sum);
}

// The loop runs over the digits of `a` alone and drops a final borrow, so `a` must be at least
// `b`.
std::string Minus(std::string_view a, std::string_view b) {
  std::string difference(a);
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int digit = a[a.size() - 1 - i] - '0' - borrow;
    if (i < b.size()) digit -= b[b.size() - 1 - i] - '0';
    borrow = digit < 0 ? 1 : 0;
    difference[a.size() - 1 - i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return Trimmed(difference);
}

int Compare(std::string_view a, std::string_view b) {
  // Without leading zeros the longer number is the larger; at equal length, text order is numeric
  // order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

std::string RoundedOff(std::string_view digits, std::size_t count) {
  if (count == 0) return std::string(digits);
  // With more places dropped than there are digits, the value is below a tenth and rounds to zero.
  // With equally many, the first digit decides: ("50", 2) gives "1", ("49", 2) gives "".
  if (count > digits.size()) return {};
  std::string kept(digits.substr(0, digits.size() - count));
  if (digits[digits.size() - count] >= '5') Increment(kept);
  return kept;
}

std::string Shifted(std::string_view digits, std::size_t count) {
  if (digits.empty()) return {};
  std::string shifted(digits);
  shifted.append(count, '0');
  return shifted;
}

}  // namespace kalto::exact
