#include "conversion/decimal_text.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "conversion/exceptions.h"
#include "separator.h"

namespace kalto {
namespace {

using tests::SeparatorTest;

class DecimalTextTest : public SeparatorTest {};
INSTANTIATE_TEST_SUITE_P(Separators, DecimalTextTest, ::testing::Values(',', '.'), tests::SeparatorName);

struct ReadCase {
  const char* text;  // "," stands for the separator under test
  Extended value;
};

TEST_P(DecimalTextTest, ReadsEveryShapeOfTheGrammar) {
  const ReadCase cases[] = {
      {"12,5", 12.5L},  {" 12,5 ", 12.5L},    // blanks around
      {"+12,5", 12.5L}, {"0012,500", 12.5L},  // leading and trailing zeros
      {"-,5", -0.5L},   {",", 0},             // a lone separator is zero
      {"5,", 5},        {"1,5E3", 1500},
      {"1,5e+3", 1500}, {"1e-2", 0.01L},
      {"1E", 1},                                         // exponent without digits counts as 0
      {"1E+", 1},       {"1e0000000000000000002", 100},  // leading zeros never stop the exponent
      {"1E-4999", 0},                                    // underflow is no failure
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(Local(c.text), format()), c.value) << c.text;
  }
}

TEST_P(DecimalTextTest, KeepsTheSignOfNegativeZero) {
  EXPECT_TRUE(std::signbit(TextToNumber("-0", format())));
  EXPECT_FALSE(std::signbit(TextToNumber("0", format())));
}

TEST_P(DecimalTextTest, ReadsValuesBeyondTheDoubleRange) {
  const Extended value = TextToNumber("1E600", format());
  EXPECT_NEAR(static_cast<double>(value / 1e600L), 1.0, 1e-18);
}

TEST_P(DecimalTextTest, ScaleOfMinus5120OrLessIsZero) {
  // A separator, 5200 zeros and a 1: the scale is -5201.
  EXPECT_EQ(TextToNumber(Local("," + std::string(5200, '0') + "1"), format()), 0);
  // A separator, 400 zeros and a 1 is tiny but not zero in extended.
  const Extended tiny = TextToNumber(Local("," + std::string(400, '0') + "1"), format());
  EXPECT_GT(tiny, 0);
  EXPECT_LT(tiny, 1e-400L);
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

TEST_P(DecimalTextTest, RejectsTheOtherSeparator) {
  const std::string other = GetParam() == ',' ? "1.5" : "1,5";
  EXPECT_THROW(TextToNumber(other, format()), EConvertError);
}

TEST_P(DecimalTextTest, AgreesWithCorrectRoundingWhereTheReadingIsExact) {
  // Up to 19 digits and a scale of at most 27 take a single rounding, so
  // the C library's correctly rounded strtold is an independent oracle.
  const char* texts[] = {
      "123.456",  "0.1",   "1e27", "9007199254740993", "3.14159265358979323", "123456789012345678e-10", "6.55957",
      "0.787564", "1e-27", "42e-3"};
  for (const std::string text : texts) {
    std::string local = text;
    std::replace(local.begin(), local.end(), '.', GetParam());
    EXPECT_EQ(TextToNumber(local, format()), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST_P(DecimalTextTest, LeavesTheCallersFloatingPointFlagsAlone) {
  std::feclearexcept(FE_ALL_EXCEPT);
  TextToNumber("1E-4999", format());                              // underflows inside
  EXPECT_THROW(TextToNumber("1E4999", format()), EConvertError);  // overflows inside
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

  std::feraiseexcept(FE_INEXACT);
  TextToNumber("1E-4999", format());
  EXPECT_NE(std::fetestexcept(FE_INEXACT), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

struct RenderCase {
  Extended value;
  const char* text;  // "," stands for the separator under test
};

TEST_P(DecimalTextTest, GeneralRendering) {
  const RenderCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {1e-4, "0,0001"},
      {1e-5, "1E-5"},
      {1.5e20, "1,5E20"},
      {-1.2345e-10, "-1,2345E-10"},
      {2.0 / 3.0, "0,666666666666667"},
      {123456789012345.6, "123456789012346"},
      {99999999999999.99, "100000000000000"},  // the carry runs past the first digit
      {1936270.0, "1936270"},
      {DBL_MAX, "1,79769313486232E308"},
      {0x1p-681, "9,96719495109757E-206"},  // exponent estimate one too high
      {0x1p-877, "9,9241610332961E-265"},
      {std::numeric_limits<Extended>::infinity(), "INF"},
      {-std::numeric_limits<Extended>::infinity(), "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value, format()), Local(c.text)) << static_cast<double>(c.value);
  }
}

TEST_P(DecimalTextTest, PatternWithTwoDecimalsRoundsHalfAwayFromZero) {
  const RenderCase cases[] = {
      {0.0L, "0,00"},
      {-0.0L, "0,00"},
      {0.004, "0,00"},
      {-0.004, "0,00"},  // rounds to zero and loses its sign
      {0.005, "0,01"},
      {-0.005, "-0,01"},
      {0.05, "0,05"},
      {0.5, "0,50"},
      {152.449, "152,45"},
      {1000.0, "1000,00"},  // no thousand separator
      {9.999, "10,00"},
      {2.675, "2,67"},          // held as 2.67499999999999982...
      {10399.125, "10399,13"},  // an exact half goes away from zero
      {-10399.125, "-10399,13"},
      {0.5 * 40.3399, "20,17"},
      {1524490172374103.75, "1524490172374103,75"},
      {1e17 * 6.55957, "655957000000000000,00"},  // 18 integer digits
      {1e18 * 6.55957, "6,55957E18"},             // 10^18 or more: general rendering
      {std::numeric_limits<Extended>::infinity(), "INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToFixedText(c.value, 2, format()), Local(c.text)) << static_cast<double>(c.value);
  }
}

TEST_P(DecimalTextTest, OtherNumbersOfDecimals) {
  EXPECT_EQ(NumberToFixedText(152.5, 0, format()), "153");
  EXPECT_EQ(NumberToFixedText(152.449, 1, format()), Local("152,4"));
  EXPECT_EQ(NumberToFixedText(0.0005, 3, format()), Local("0,001"));
  EXPECT_EQ(NumberToFixedText(152.5, -1, format()), "153");  // counts as none
}

}  // namespace
}  // namespace kalto
