// Prints what the converter core makes of generated inputs, so that the
// output of builds for different CPUs can be compared byte for byte:
//   digits_driver [INPUTS [FIRST COUNT]]   (default 1000000, every block)
// Each input is read, rendered both ways, and converted at every row in
// both directions, under "," for even inputs and "." for odd ones. The
// inputs follow the kinds users give: typed amounts (up to 9 integer
// digits and 2 decimals), long typed amounts (up to 22 + 22 digits),
// pasted amounts with an exponent, and renderings of arbitrary doubles.
// Every 10000 inputs it prints one line with a 64-bit FNV-1a digest of
// everything produced for them, then the first input's texts in full;
// with FIRST and COUNT, only for COUNT blocks from block FIRST (the ones
// before are drawn, not converted), so that slices can run side by side.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bits.h"
#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"

namespace {

using kalto::Extended;

class Digest {
 public:
  void Add(const std::string& text) {
    for (const char c : text) Byte(static_cast<unsigned char>(c));
    Byte(0);  // keeps "1" "23" apart from "12" "3"
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Byte(unsigned char c) { hash_ = (hash_ ^ c) * 0x100000001b3; }
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

std::string Digits(std::mt19937_64& random, std::uint64_t count) {
  std::string text;
  for (std::uint64_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}

// One input of the kind `kind`, written with `separator`. Every draw from
// `random` is a statement of its own: the order in which the operands of
// one expression are evaluated is the compiler's choice.
std::string Input(std::mt19937_64& random, unsigned kind, char separator) {
  const auto draw = [&](std::uint64_t below) { return random() % below; };
  std::string text;
  switch (kind) {
    case 0: text = Digits(random, 1 + draw(9)) + separator; return text + Digits(random, draw(3));
    case 1: text = Digits(random, 1 + draw(22)) + separator; return text + Digits(random, draw(23));
    case 2:
      if (draw(4) == 0) text = "-";
      text += Digits(random, 1 + draw(6)) + separator;
      text += Digits(random, draw(8));
      text += draw(2) != 0 ? "E" : "e";
      if (draw(2) != 0) text += draw(2) != 0 ? '-' : '+';
      return text + std::to_string(draw(420));
    default: {
      const std::uint64_t bits = random();
      double value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return kalto::NumberToText(Extended::FromDouble(value), kalto::NumberFormat{separator});
    }
  }
}

// Everything the core makes of one input, one text after another.
template <typename Sink>
void Run(const std::string& input, const kalto::NumberFormat& format, Sink&& sink) {
  sink(input);
  try {
    const Extended value = kalto::TextToNumber(input, format);
    sink(kalto::tests::Bits(value));
    sink(kalto::NumberToText(value, format));
    sink(kalto::NumberToFixedText(value, 2, format));
  } catch (const kalto::EConvertError& failure) {
    sink(failure.Message());
  }
  for (const kalto::Currency& row : kalto::kCurrencies) {
    for (int direction = 0; direction < 2; ++direction) {
      try {
        sink(direction == 0 ? kalto::CurrencyToEuroText(input, row.rate, format)
                            : kalto::EuroToCurrencyText(input, row.rate, row.name, format));
      } catch (const kalto::Exception& failure) {
        sink(failure.Message());
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long inputs = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  constexpr long kBlock = 10'000;
  const long firstBlock = argc > 3 ? std::atol(argv[2]) : 0;
  const long endBlock = argc > 3 ? firstBlock + std::atol(argv[3]) : (inputs + kBlock - 1) / kBlock;
  std::mt19937_64 random(20260101);  // the engine's output is fixed by the standard
  for (long start = 0; start < inputs && start < endBlock * kBlock; start += kBlock) {
    const bool shown = start >= firstBlock * kBlock;
    Digest digest;
    std::string first;
    for (long i = start; i < inputs && i < start + kBlock; ++i) {
      const kalto::NumberFormat format{i % 2 == 0 ? ',' : '.'};
      const std::string input = Input(random, static_cast<unsigned>(i % 4), format.decimalSeparator);
      if (!shown) continue;
      Run(input, format, [&](const std::string& text) {
        digest.Add(text);
        if (i == start) first += text + " | ";
      });
    }
    if (shown) std::printf("%ld %016llx %s\n", start, static_cast<unsigned long long>(digest.value()), first.c_str());
  }
  return 0;
}
