// The core against a table made by an exact rational model of the same
// rules (reference/make_reference_table.py), not by this code: reading,
// both renderings and both conversions at every row, and the conversions by
// the euro's legal method (a second table), under "," and under "." (the
// table's texts with the two marks swapped). Built and run on every CPU the
// test command covers.
//   reference_table_test [TABLE...]   (default: the two tables in the source tree)

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bits.h"
#include "conversion/converter.h"
#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"
#include "conversion/legal_conversion.h"
#include "separator.h"

namespace kalto {
namespace {

std::vector<std::string> g_tablePaths = {KALTO_REFERENCE_TABLE, KALTO_LEGAL_TABLE};

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns(1);
  for (const char c : line) {
    if (c == '\t') {
      columns.emplace_back();
    } else {
      columns.back() += c;
    }
  }
  return columns;
}

using tests::Bits;
using tests::FromBitsText;

// What the core makes of one row's input: the text the table expects.
template <typename Function>
std::string Outcome(Function function) {
  try {
    return function();
  } catch (const Exception& failure) {
    return "error: " + failure.Message();
  }
}

class ReferenceTableTest : public tests::SeparatorTest {
 protected:
  // A text of the table under the separator tested: under ".", the two
  // marks change places, so that "1.5" stays a number with the other mark.
  std::string Local(std::string text) const {
    if (GetParam() == '.') {
      for (char& c : text) c = c == ',' ? '.' : c == '.' ? ',' : c;
    }
    return text;
  }
};

TEST_P(ReferenceTableTest, EveryRowAsTheModelGivesIt) {
  std::map<std::string, int> rows, differences;
  std::string line;
  for (const std::string& path : g_tablePaths) {
    std::ifstream table(path, std::ios::binary);
    ASSERT_TRUE(table) << "cannot read " << path;
    while (std::getline(table, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> c = Columns(line);
      ASSERT_GE(c.size(), 4U) << line;
      const std::string& kind = c[0];
      std::string mine, expected;
      if (kind == "read") {
        expected = c[2];
        mine = Outcome([&] { return Bits(TextToNumber(Local(c[1]), format())); });
        if (mine.rfind("error", 0) == 0) mine = "error";
      } else if (kind == "general" || kind == "fixed2") {
        expected = Local(c[2]);
        mine = kind == "general" ? NumberToText(FromBitsText(c[1]), format())
                                 : NumberToFixedText(FromBitsText(c[1]), 2, format());
      } else if (kind == "euro" || kind == "currency") {
        ASSERT_GE(c.size(), 5U) << line;
        const Currency& row = kAllCurrencies.at(std::stoul(c[1]));
        expected = Local(c[3]);
        mine = Outcome([&] {
          return kind == "euro" ? CurrencyToEuroText(Local(c[2]), row.rate, format())
                                : EuroToCurrencyText(Local(c[2]), row.rate, row.name, format());
        });
      } else if (kind == "legal-euro" || kind == "legal-currency") {
        const Currency& row = kAllCurrencies.at(std::stoul(c[1]));
        expected = Local(c[3]);
        mine = Outcome([&] {
          return kind == "legal-euro" ? LegalCurrencyToEuroText(Local(c[2]), row, format())
                                      : LegalEuroToCurrencyText(Local(c[2]), row, format());
        });
      } else if (kind == "legal-euro-at" || kind == "legal-currency-at") {
        ASSERT_GE(c.size(), 5U) << line;
        const Currency& row = kAllCurrencies.at(std::stoul(c[1]));
        const int decimals = std::stoi(c[2]);
        expected = Local(c[4]);
        mine = Outcome([&] {
          return kind == "legal-euro-at" ? LegalCurrencyToEuroText(Local(c[3]), row, format(), decimals)
                                         : LegalEuroToCurrencyText(Local(c[3]), row, format(), decimals);
        });
      } else if (kind == "cross") {
        ASSERT_GE(c.size(), 7U) << line;
        expected = Local(c[5]);
        mine = Outcome([&] {
          return CrossConversionText(Local(c[4]), kAllCurrencies.at(std::stoul(c[1])),
                                     kAllCurrencies.at(std::stoul(c[2])), std::stoi(c[3]), format());
        });
      } else if (kind == "spreadsheet") {
        ASSERT_GE(c.size(), 8U) << line;
        const auto currency = [](const std::string& row) {
          return row == "EUR" ? nullptr : &kAllCurrencies.at(std::stoul(row));
        };
        const std::optional<int> euroDecimals = c[3] == "-" ? std::nullopt : std::optional<int>(std::stoi(c[3]));
        expected = Local(c[6]);
        mine = Outcome([&] {
          return SpreadsheetConversionText(Local(c[5]), currency(c[1]), currency(c[2]), euroDecimals, c[4] == "1",
                                           format());
        });
      } else {
        FAIL() << "unknown row: " << line.substr(0, 80);
      }
      ++rows[kind];
      if (mine != expected && ++differences[kind] <= 5) {
        ADD_FAILURE() << line.substr(0, 200) << "\n  gives " << mine.substr(0, 200);
      }
    }
  }
  for (const auto& [kind, count] : rows) {
    std::printf("%s: %d rows, %d differences\n", kind.c_str(), count, differences[kind]);
  }
  // A table that lost its rows would pass every row it has left.
  EXPECT_GE(rows["read"], 1000);
  EXPECT_GE(rows["general"], 2000);
  EXPECT_GE(rows["fixed2"], 2000);
  EXPECT_GE(rows["euro"] + rows["currency"], 3000);
  EXPECT_GE(rows["legal-euro"] + rows["legal-currency"], 2900);  // the later nine currencies too
  EXPECT_GE(rows["cross"], 2900);
  EXPECT_GE(rows["legal-euro-at"] + rows["legal-currency-at"], 600);
  EXPECT_GE(rows["spreadsheet"], 1500);
}

INSTANTIATE_TEST_SUITE_P(Separators, ReferenceTableTest, ::testing::Values(',', '.'), tests::SeparatorName);

}  // namespace
}  // namespace kalto

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) kalto::g_tablePaths.assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
