// Fuzzes the converter core with arbitrary bytes (libFuzzer). The first byte
// picks the decimal separator; the rest is the text. Checks, for any input:
// - TextToNumber gives a value or EConvertError, never anything else;
// - the renderings of a finite value read back through TextToNumber, to the
//   value itself within the precision rendered;
// - both conversions, at every row, give a text or EConvertError/EOverflow;
// - the keystroke filter, fed the bytes as keystrokes, never lets a second
//   separator or any character but digits and the separator into the box.
// A broken check aborts, which libFuzzer reports with the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"
#include "conversion/keystroke_filter.h"

namespace {

using kalto::Extended;

[[noreturn]] void Broken(const char* what, std::string_view text) {
  std::fprintf(stderr, "broken: %s (input of %zu bytes)\n", what, text.size());
  std::abort();
}

// `rendered` must read back to within `tolerance` of `value`.
void CheckReadsBack(const std::string& rendered, Extended value, Extended tolerance, const kalto::NumberFormat& format,
                    std::string_view input) {
  Extended again;
  try {
    again = kalto::TextToNumber(rendered, format);
  } catch (const kalto::EConvertError&) {
    Broken("a rendering does not read back", input);
  }
  if ((again - value).Abs() > tolerance) Broken("a rendering reads back as another value", input);
}

// Returns whether the text is a number.
bool CheckText(std::string_view text, const kalto::NumberFormat& format) {
  Extended value;
  try {
    value = kalto::TextToNumber(text, format);
  } catch (const kalto::EConvertError&) {
    return false;
  }
  if (!value.IsFinite()) Broken("TextToNumber gave a value that is not finite", text);
  const Extended magnitude = value.Abs();
  // 15 significant digits; a subnormal extended value renders as zero.
  const Extended digits15 = Extended::FromDouble(1e-14), digits17 = Extended::FromDouble(1e-17);
  CheckReadsBack(kalto::NumberToText(value, format), value,
                 value.IsZeroOrSubnormal() ? magnitude : magnitude * digits15, format, text);
  // Two decimals, on an 18-digit expansion.
  if (magnitude < Extended::FromDouble(1e17)) {
    CheckReadsBack(kalto::NumberToFixedText(value, 2, format), value,
                   Extended::FromDouble(0.005) + magnitude * digits17, format, text);
  }
  return true;
}

void CheckConversions(std::string_view text, std::size_t rows, const kalto::NumberFormat& format) {
  for (std::size_t i = 0; i < rows; ++i) {
    const kalto::Currency& row = kalto::kCurrencies[i];
    for (int direction = 0; direction < 2; ++direction) {
      try {
        const std::string result = direction == 0 ? kalto::CurrencyToEuroText(text, row.rate, format)
                                                  : kalto::EuroToCurrencyText(text, row.rate, row.name, format);
        if (result.empty()) Broken("a conversion gave no text", text);
      } catch (const kalto::EConvertError&) {
      } catch (const kalto::EOverflow&) {
      }
    }
  }
}

void CheckFilter(std::string_view keys, const kalto::NumberFormat& format) {
  const char separator = format.decimalSeparator;
  std::string box;
  for (const char key : keys) {
    const char passed = kalto::FilterKeystroke(key, box, format);
    if (passed == '\b') {
      if (!box.empty()) box.pop_back();
    } else if (passed != '\0') {
      box += passed;
    }
  }
  int separators = 0;
  for (const char c : box) {
    if (c == separator)
      ++separators;
    else if (c < '0' || c > '9')
      Broken("the filter let in a character that is no digit", keys);
  }
  if (separators > 1) Broken("the filter let in a second separator", keys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const kalto::NumberFormat format{(data[0] & 1) != 0 ? ',' : '.'};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Text that is no number fails the same way at every row: one row will do.
  const bool number = CheckText(text, format);
  CheckConversions(text, number || text.empty() ? kalto::kCurrencies.size() : 1, format);
  CheckFilter(text, format);
  return 0;
}
