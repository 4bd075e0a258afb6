/*
 * Tests the currency converter without a window: a fake view supplies the two box texts and the
 * selected row, and records the label writes and background calls that come back. A test sets the
 * view's fields first and then calls the converter, which reads them during that call. The worked
 * conversions and overflow checks skip the view and call the text functions directly with a row of
 * the currency table. Expected results use a comma as the decimal separator.
 */
#include "conversion/converter.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/currency_table.h"
#include "conversion/exceptions.h"

namespace kalto {
namespace {

// Records what the converter does to the window.
class FakeView : public ConverterView {
 public:
  std::string AmountText(AmountBox box) const override { return box == AmountBox::Currency ? currency : euro; }
  // The map keeps the last text of each label, while the list keeps each write in order, repeats
  // included, so a test can tell a rewritten label from one that kept its old text.
  void Show(Display display, const std::string& text) override {
    shown[display] = text;
    writes.push_back(display);
  }
  int SelectedCountry() const override { return selected; }
  void ApplyBackground() override { ++backgroundCalls; }

  std::string currency, euro;
  // -1 lies outside the table, so nothing counts as selected until a test sets a row.
  int selected = -1;
  std::map<Display, std::string> shown;
  std::vector<Display> writes;
  int backgroundCalls = 0;
};

const NumberFormat kComma{','};

// GoogleTest builds a new fixture for each test, so no box text, selection or recorded write
// carries over.
class ConverterTest : public ::testing::Test {
 protected:
  // The position has to be set first, because the converter asks the view for it during the call.
  // A failure in SelectCountry passes through to the test.
  void Select(int position) {
    view.selected = position;
    converter.SelectCountry();
  }

  // The view is declared before the converter that works through it, so it is built first and
  // destroyed last.
  FakeView view;
  Converter converter{view, kComma};
};

// No row is selected here, so the results show the starting rate: 1000 / 6,55957 = 152,449, shown
// as 152,45.
TEST_F(ConverterTest, StartsAtFranceWithoutWritingAnything) {
  EXPECT_TRUE(view.writes.empty());
  view.currency = "1000";
  converter.ConvertCurrencyAmount();
  EXPECT_EQ(view.shown[Display::EuroResult], "152,45 Euros");
  view.euro = "1";
  converter.ConvertEuroAmount();
  EXPECT_EQ(view.shown[Display::CurrencyResult], "6,56 Francs");
}

TEST_F(ConverterTest, WorkedConversions) {
  struct Case {
    int row;
    AmountBox box;
    std::string text;
    const char* result;
  };
  // Half a cent rounds away from zero in both signs: 62,5 x 166,386 = 10399,125 gives 10399,13,
  // and -62,5 gives -10399,13. A result that rounds to zero loses its minus sign, as -1 at row 10
  // shows. Empty text gives a bare "0" without a unit, whereas "0" and "," give "0,00 Euros".
  const Case cases[] = {
      {0, AmountBox::Currency, "1000", "152,45 Euros"},
      {0, AmountBox::Euro, "100", "655,96 Francs"},
      {0, AmountBox::Euro, "12,", "78,71 Francs"},
      {0, AmountBox::Currency, ",", "0,00 Euros"},
      {0, AmountBox::Currency, "0", "0,00 Euros"},
      {0, AmountBox::Currency, "", "0"},
      {0, AmountBox::Euro, "", "0"},
      {0, AmountBox::Currency, "10000000000000000", "1524490172374103,75 Euros"},
      {0, AmountBox::Euro, "1E18", "6,55957E18 Francs"},
      {1, AmountBox::Euro, "1,5", "2,93 Deutshe Mark"},
      {1, AmountBox::Euro, "1", "1,96 Deutshe Mark"},
      {3, AmountBox::Currency, "1000", "6,01 Euros"},
      {3, AmountBox::Euro, "1000", "166386,00 Pesetas"},
      {3, AmountBox::Euro, "62,5", "10399,13 Pesetas"},
      {3, AmountBox::Euro, "-62,5", "-10399,13 Pesetas"},
      {6, AmountBox::Euro, "0,5", "20,17 Francs Belge"},
      {8, AmountBox::Currency, "100", "126,97 Euros"},
      {9, AmountBox::Euro, "1", "40,34 Francs Luxembourg"},
      {10, AmountBox::Currency, "1", "0,00 Euros"},
      {10, AmountBox::Currency, "-1", "0,00 Euros"},
      {10, AmountBox::Currency, "100", "0,05 Euros"},
      {10, AmountBox::Euro, "1", "1936,27 Lire Italienne"},
      {11, AmountBox::Euro, "1", "333,37 Drachme"},
      {11, AmountBox::Euro, "12,5", "4167,13 Drachme"},
      {2, AmountBox::Euro, "1", "2,20 Florin Néerlandais"},
      // A separator, 400 zeros and a 1 underflows to zero without a failure.
      {0, AmountBox::Currency, "," + std::string(400, '0') + "1", "0,00 Euros"},
  };
  for (const auto& c : cases) {
    const Currency& row = kCurrencies[static_cast<std::size_t>(c.row)];
    // Only the euro direction takes the row's name, since its result ends in that currency's unit.
    const std::string result = c.box == AmountBox::Currency ? CurrencyToEuroText(c.text, row.rate, kComma)
                                                            : EuroToCurrencyText(c.text, row.rate, row.name, kComma);
    EXPECT_EQ(result, c.result) << "row " << c.row << ": " << c.text;
  }
}

TEST_F(ConverterTest, TypingDigitByDigit) {
  const char* expected[] = {"0,15 Euros", "1,52 Euros", "15,24 Euros", "152,45 Euros"};
  for (const char* result : expected) {
    // The box grows through 1, 10, 100 and 1000, with one conversion after each character, as the
    // window does when its text changes.
    view.currency += view.currency.empty() ? "1" : "0";
    converter.ConvertCurrencyAmount();
    EXPECT_EQ(view.shown[Display::EuroResult], result);
  }
  view.currency.clear();
  converter.ConvertCurrencyAmount();
  EXPECT_EQ(view.shown[Display::EuroResult], "0");
}

// The limit is that of a double, about 1,797E308.
TEST_F(ConverterTest, OverflowAtEachRounding) {
  const std::string r18 = "18" + std::string(307, '0');  // 1.8e308: the amount itself
  const std::string r17 = "17" + std::string(307, '0');  // 1.7e308: only its quotient at row 8
  const std::string r1 = "1" + std::string(305, '0');    // 1e305: its product at row 10
  const Currency& france = kCurrencies[0];
  const Currency& ireland = kCurrencies[8];
  const Currency& italy = kCurrencies[10];

  EXPECT_THROW(CurrencyToEuroText(r18, france.rate, kComma), EOverflow);
  // The product, 1,8E308 x 0,787564 = 1,42E308, would fit, so this failure comes from the amount
  // itself.
  EXPECT_THROW(EuroToCurrencyText(r18, ireland.rate, ireland.name, kComma), EOverflow);
  EXPECT_NO_THROW(CurrencyToEuroText(r17, france.rate, kComma));
  // 1,7E308 / 0,787564 is about 2,16E308, too large, while the same amount divided by 6,55957
  // fits.
  EXPECT_THROW(CurrencyToEuroText(r17, ireland.rate, kComma), EOverflow);
  // 1E305 x 1936,27 is about 1,94E308, past the limit; at France's rate the product stays near
  // 6,56E305.
  EXPECT_THROW(EuroToCurrencyText(r1, italy.rate, italy.name, kComma), EOverflow);
  EXPECT_NO_THROW(EuroToCurrencyText(r1, france.rate, france.name, kComma));
  EXPECT_THROW(CurrencyToEuroText("1E400", france.rate, kComma), EOverflow);
  try {
    CurrencyToEuroText(r18, france.rate, kComma);
    FAIL() << "no overflow";
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

TEST_F(ConverterTest, RateLinesOfEveryRow) {
  const char* expected[] = {
      "1 Euros  =  6,55957 Francs",
      "1 Euros  =  1,95583 Deutshe Mark",
      "1 Euros  =  2,20371 Florin Néerlandais",
      "1 Euros  =  166,386 Pesetas",
      "1 Euros  =  200,482 Escudo",
      "1 Euros  =  13,7603 Shilling",
      "1 Euros  =  40,3399 Francs Belge",
      "1 Euros  =  5,94573 Mark Finlandais",
      "1 Euros  =  0,787564 Livre Irlandaise",
      "1 Euros  =  40,3399 Francs Luxembourg",
      "1 Euros  =  1936,27 Lire Italienne",
      "1 Euros  =  333,37 Drachme",
  };
  // The expected array needs a line for each table row, in table order, or this loop reads past
  // its end.
  for (int row = 0; row < kCurrencyCount; ++row) {
    Select(row);
    EXPECT_EQ(view.shown[Display::RateLine], expected[row]) << row;
  }
}

// Rows 6 and 9 share the rate 40,3399, so only the names can show that the second selection took
// effect.
TEST_F(ConverterTest, SelectionRewritesTheFiveLabelsInOrder) {
  Select(6);
  Select(9);
  EXPECT_EQ(view.shown[Display::Country], "Luxembourg");
  EXPECT_EQ(view.shown[Display::CurrencyTitle], "Francs Luxembourg  >  Euros");
  EXPECT_EQ(view.shown[Display::EuroTitle], "Euros  >  Francs Luxembourg");
  EXPECT_EQ(view.shown[Display::CurrencyUnit], "Francs Luxembourg");
  Select(11);
  EXPECT_EQ(view.shown[Display::Country], "Grèce");
  // Clearing here limits the order check to the writes of the next selection.
  view.writes.clear();
  Select(3);
  // Both boxes empty: both conversions run, euro first.
  const std::vector<Display> order = {Display::Country,      Display::CurrencyTitle, Display::EuroTitle,
                                      Display::CurrencyUnit, Display::RateLine,      Display::CurrencyResult,
                                      Display::EuroResult};
  EXPECT_EQ(view.writes, order);
  EXPECT_EQ(view.shown[Display::EuroResult], "0");
  EXPECT_EQ(view.shown[Display::CurrencyResult], "0");
}

TEST_F(ConverterTest, SelectionOutsideTheTableKeepsTheState) {
  Select(3);
  // These are the positions just outside the valid range, 0 to 11.
  for (int position : {-1, 12}) {
    view.writes.clear();
    Select(position);
    EXPECT_EQ(view.shown[Display::CurrencyTitle], "Pesetas  >  Euros");
    EXPECT_EQ(view.shown[Display::Country], "Espagne");
    // The country text alone could be left from the first selection; the first recorded write
    // shows that it was skipped.
    EXPECT_EQ(view.writes.front(), Display::CurrencyTitle);  // no country written
    EXPECT_EQ(view.shown[Display::RateLine], "1 Euros  =  166,386 Pesetas");
  }
}

// A box holding exactly "0" once stopped the refresh, leaving the other
// result in the old currency under the new currency's labels.
TEST_F(ConverterTest, ASelectionRefreshesBothResultsWhateverTheBoxesHold) {
  view.currency = "1000";
  converter.ConvertCurrencyAmount();
  for (const char* euro : {"0", "00", "0,", ",0", ""}) {
    view.euro = euro;
    Select(3);
    EXPECT_EQ(view.shown[Display::EuroResult], "6,01 Euros") << euro;
    EXPECT_EQ(view.shown[Display::CurrencyResult], *euro == '\0' ? "0" : "0,00 Pesetas") << euro;
    // Going back to France puts 152,45 in the label, so the next round's 6,01 must be newly
    // computed.
    Select(0);
    EXPECT_EQ(view.shown[Display::EuroResult], "152,45 Euros") << euro;
  }
}

// After a selection no result stays at the old rate: a failing box shows
// none, the other box converts at the new rate, the first failure leaves.
TEST_F(ConverterTest, AFailingBoxShowsNoResultAndTheOtherFollowsTheNewRate) {
  view.currency = "1000";
  converter.ConvertCurrencyAmount();
  view.euro = "12a";
  try {
    Select(3);
    FAIL() << "no failure";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12a' is not a valid floating point value");
  }
  // The labels are checked after the throw: a failing box doesn't stop the selection from being
  // shown.
  EXPECT_EQ(view.shown[Display::Country], "Espagne");
  EXPECT_EQ(view.shown[Display::RateLine], "1 Euros  =  166,386 Pesetas");
  EXPECT_EQ(view.shown[Display::CurrencyResult], "");
  EXPECT_EQ(view.shown[Display::EuroResult], "6,01 Euros");

  view.euro = "100";
  view.currency = "1,2,3";
  EXPECT_THROW(Select(4), EConvertError);
  // 100 x 200,482 = 20048,20: this time the euro box converts and the currency box, with its two
  // separators, fails.
  EXPECT_EQ(view.shown[Display::CurrencyResult], "20048,20 Escudo");
  EXPECT_EQ(view.shown[Display::EuroResult], "");

  // Both fail: the euro box's failure, the first, is the one reported.
  view.euro = "1E5000";
  // The currency box still holds "1,2,3", so the text quoted in the message tells which failure
  // came out. 1E5000 is beyond even an extended value and is refused as text, unlike 1E400, which
  // overflows.
  try {
    Select(0);
    FAIL() << "no failure";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1E5000' is not a valid floating point value");
  }
  EXPECT_EQ(view.shown[Display::CurrencyResult], "");
  EXPECT_EQ(view.shown[Display::EuroResult], "");
}

TEST_F(ConverterTest, BackgroundComesFirstOnEveryCurrencyConversion) {
  view.currency = "";
  converter.ConvertCurrencyAmount();
  view.currency = "1";
  converter.ConvertCurrencyAmount();
  view.currency = "x";
  EXPECT_THROW(converter.ConvertCurrencyAmount(), EConvertError);
  // The count includes the empty text and the failing "x", so the background is applied before the
  // text is refused.
  EXPECT_EQ(view.backgroundCalls, 3);
  view.euro = "5";
  converter.ConvertEuroAmount();
  EXPECT_EQ(view.backgroundCalls, 3);  // the euro conversion never applies it
}

}  // namespace
}  // namespace kalto
