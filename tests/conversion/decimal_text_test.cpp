#include "conversion/decimal_text.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "conversion/exceptions.h"
#include "separator.h"

namespace kalto {
namespace {

using tests::SeparatorTest;

class DecimalTextTest : public SeparatorTest {};
INSTANTIATE_TEST_SUITE_P(Separators, DecimalTextTest, ::testing::Values(',', '.'), tests::SeparatorName);

// The extended value nearest to numerator / denominator.
Extended Ratio(std::int64_t numerator, std::int64_t denominator = 1) {
  return Extended::FromInteger(numerator) / Extended::FromInteger(denominator);
}

struct ReadCase {
  const char* text;  // "," stands for the separator under test
  Extended value;
};

TEST_P(DecimalTextTest, ReadsEveryShapeOfTheGrammar) {
  const ReadCase cases[] = {
      {"12,5", Ratio(25, 2)},
      {" 12,5 ", Ratio(25, 2)},  // blanks around
      {"+12,5", Ratio(25, 2)},
      {"0012,500", Ratio(25, 2)},  // leading and trailing zeros
      {"-,5", Ratio(-1, 2)},
      {",", Ratio(0)},  // a lone separator is zero
      {"5,", Ratio(5)},
      {"1,5E3", Ratio(1500)},
      {"1,5e+3", Ratio(1500)},
      {"1e-2", Ratio(1, 100)},
      {"1E", Ratio(1)},  // exponent without digits counts as 0
      {"1E+", Ratio(1)},
      {"1e0000000000000000002", Ratio(100)},      // leading zeros never stop the exponent
      {"1E-4999", Ratio(0)},                      // underflow is no failure
      {"9223372036854775807", Ratio(INT64_MAX)},  // past 2^63 the digits are read in extended
      {"92233720368547758071", Ratio(INT64_MAX) * Ratio(10) + Ratio(1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(Local(c.text), format()), c.value) << c.text;
  }
}

TEST_P(DecimalTextTest, KeepsTheSignOfNegativeZero) {
  EXPECT_TRUE(TextToNumber("-0", format()).IsNegative());
  EXPECT_FALSE(TextToNumber("0", format()).IsNegative());
}

TEST_P(DecimalTextTest, ReadsValuesBeyondTheDoubleRange) {
  const Extended value = TextToNumber("1E600", format());
  EXPECT_EQ(value.BinaryExponent(), 1993);  // 10^600 is about 2^1993.2
}

TEST_P(DecimalTextTest, ScaleOfMinus5120OrLessIsZero) {
  // A separator, 5200 zeros and a 1: the scale is -5201.
  EXPECT_TRUE(TextToNumber(Local("," + std::string(5200, '0') + "1"), format()).IsZero());
  // A separator, 400 zeros and a 1 is tiny but not zero in extended.
  const Extended tiny = TextToNumber(Local("," + std::string(400, '0') + "1"), format());
  EXPECT_FALSE(tiny.IsZero());
  EXPECT_EQ(tiny.BinaryExponent(), -1333);  // 10^-401 is about 2^-1332.1
}

TEST_P(DecimalTextTest, RejectsTextThatIsNoNumberWithItselfInTheMessage) {
  const std::string rejected[] = {
      "",
      " ",
      "+",
      "-",
      "--1",
      "+-1",
      "E5",
      "12a",
      "a12",
      "1 000",
      "12,5,3",
      "1 E1",
      "- 1",
      "\t1",
      "1\n",
      "1E5000",                       // the exponent stops at 500; "0" is left over
      "1E4999",                       // beyond the largest extended value
      "1" + std::string(5000, '0'),   // the digits alone pass that range
      "0," + std::string(4940, '9'),  // fraction digits count too
      std::string("1\0", 2),          // embedded NUL
      "\xff\xfe",                     // not text at all
  };
  for (const auto& raw : rejected) {
    const std::string text = Local(raw);
    try {
      TextToNumber(text, format());
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

// Where the text stops being a number: its first stray character's byte.
TEST_P(DecimalTextTest, NamesWhereTheShapeBreaks) {
  const std::string other = GetParam() == ',' ? "." : ",";
  struct Case {
    std::string text;
    std::size_t strayAt;
  };
  const std::size_t none = EConvertError::kNoStray;
  const Case cases[] = {
      {"12a", 2},
      {Local("1,000,000"), 5},
      {"12" + other + "5", 2},
      {"5-3", 1},
      {"--1", 1},
      {"1E5E3", 3},
      {"E5", 0},
      {"1 000", 1},
      {"12   a", 2},
      {" x", 1},
      {"Ã©"
       "1",
       0},
      {"", none},
      {"-", none},
      {"1E5000", none},
      {"1E4999", none},
  };
  for (const Case& c : cases) {
    try {
      TextToNumber(c.text, format());
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.StrayAt(), c.strayAt) << c.text;
    }
  }
}

TEST_P(DecimalTextTest, RejectsTheOtherSeparator) {
  const std::string other = GetParam() == ',' ? "1.5" : "1,5";
  EXPECT_THROW(TextToNumber(other, format()), EConvertError);
}

TEST_P(DecimalTextTest, LeavesTheCallersFloatingPointFlagsAlone) {
  std::feclearexcept(FE_ALL_EXCEPT);
  TextToNumber("1E-4999", format());                              // underflows inside
  EXPECT_THROW(TextToNumber("1E4999", format()), EConvertError);  // overflows inside
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

  // WebAssembly has no floating-point flags to keep.
#ifdef FE_INEXACT
  std::feraiseexcept(FE_INEXACT);
  TextToNumber("1E-4999", format());
  EXPECT_NE(std::fetestexcept(FE_INEXACT), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

struct RenderCase {
  Extended value;
  const char* text;  // "," stands for the separator under test
};

Extended E(double value) { return Extended::FromDouble(value); }
const Extended kInfinity = Extended::Infinity();
const Extended kNaN = Extended::FromBits(0x7FFF, 0xC000000000000000);

TEST_P(DecimalTextTest, GeneralRendering) {
  const RenderCase cases[] = {
      {E(0.0), "0"},
      {E(-0.0), "0"},
      {E(1e15), "1E15"},
      {E(999999999999999.0), "999999999999999"},
      {E(1e-4), "0,0001"},
      {E(1e-5), "1E-5"},
      {E(1.5e20), "1,5E20"},
      {E(-1.2345e-10), "-1,2345E-10"},
      {E(2.0 / 3.0), "0,666666666666667"},
      {E(123456789012345.6), "123456789012346"},
      {E(99999999999999.99), "100000000000000"},  // the carry runs past the first digit
      {E(1936270.0), "1936270"},
      {E(DBL_MAX), "1,79769313486232E308"},
      {E(0x1p-681), "9,96719495109757E-206"},  // exponent estimate one too high
      {E(0x1p-877), "9,9241610332961E-265"},
      {kInfinity, "INF"},
      {-kInfinity, "-INF"},
      {kNaN, "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value, format()), Local(c.text)) << c.text;
  }
}

TEST_P(DecimalTextTest, PatternWithTwoDecimalsRoundsHalfAwayFromZero) {
  const RenderCase cases[] = {
      {E(0.0), "0,00"},
      {E(-0.0), "0,00"},
      {E(0.004), "0,00"},
      {E(-0.004), "0,00"},  // rounds to zero and loses its sign
      {E(0.005), "0,01"},
      {E(-0.005), "-0,01"},
      {E(0.05), "0,05"},
      {E(0.5), "0,50"},
      {E(152.449), "152,45"},
      {E(1000.0), "1000,00"},  // no thousand separator
      {E(9.999), "10,00"},
      {E(2.675), "2,67"},          // held as 2.67499999999999982...
      {E(10399.125), "10399,13"},  // an exact half goes away from zero
      {E(-10399.125), "-10399,13"},
      {E(0.5 * 40.3399), "20,17"},
      {E(1524490172374103.75), "1524490172374103,75"},
      {E(1e17 * 6.55957), "655957000000000000,00"},  // 18 integer digits
      {E(1e18 * 6.55957), "6,55957E18"},             // 10^18 or more: general rendering
      {kInfinity, "INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToFixedText(c.value, 2, format()), Local(c.text)) << c.text;
  }
}

TEST_P(DecimalTextTest, OtherNumbersOfDecimals) {
  EXPECT_EQ(NumberToFixedText(E(152.5), 0, format()), "153");
  EXPECT_EQ(NumberToFixedText(E(152.449), 1, format()), Local("152,4"));
  EXPECT_EQ(NumberToFixedText(E(0.0005), 3, format()), Local("0,001"));
  // The last decimal of the smallest subnormal's neighbourhood fits the bound.
  EXPECT_EQ(NumberToFixedText(E(1e-60), kMaxFixedDecimals, format()), Local("0," + std::string(59, '0') + "10000"));
  for (const int outside : {-1, kMaxFixedDecimals + 1, INT_MAX, INT_MIN}) {
    EXPECT_THROW(NumberToFixedText(E(152.5), outside, format()), std::out_of_range) << outside;
  }
}

}  // namespace
}  // namespace kalto
