#include "conversion/converter.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/exceptions.h"

namespace kalto {
namespace {

// Records what the converter does to the window.
class FakeView : public ConverterView {
 public:
  std::string BoxText(Box box) const override { return box == Box::Devise ? devise : euro; }
  void SetLabelText(Label label, const std::string& text) override {
    labels[label] = text;
    writes.push_back(label);
  }
  int SelectedPosition() const override { return selected; }
  void ApplyBackground() override { ++backgroundCalls; }

  std::string devise, euro;
  int selected = -1;
  std::map<Label, std::string> labels;
  std::vector<Label> writes;
  int backgroundCalls = 0;
};

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(',');
    converter.FormCreate();
  }
  void TearDown() override { SetDecimalSeparator('.'); }

  void Select(int position) {
    view.selected = position;
    converter.TreeView1Change();
  }

  FakeView view;
  Converter converter{view};
};

TEST_F(ConverterTest, StartsAtFranceWithoutTouchingAnyLabel) {
  EXPECT_EQ(converter.Taux, 6.55957);
  EXPECT_EQ(converter.Monnaie, "Francs");
  EXPECT_TRUE(view.writes.empty());
  view.devise = "1000";
  converter.EditDeviseChange();
  EXPECT_EQ(view.labels[Label::Resultat1], "152,45 Euros");
}

TEST_F(ConverterTest, WorkedConversions) {
  struct Case {
    int row;
    Box box;
    std::string text;
    const char* result;
  };
  const Case cases[] = {
      {0, Box::Devise, "1000", "152,45 Euros"},
      {0, Box::Euro, "100", "655,96 Francs"},
      {0, Box::Euro, "12,", "78,71 Francs"},
      {0, Box::Devise, ",", "0,00 Euros"},
      {0, Box::Devise, "0", "0,00 Euros"},
      {0, Box::Devise, "", "0"},
      {0, Box::Euro, "", "0"},
      {0, Box::Devise, "10000000000000000", "1524490172374103,75 Euros"},
      {0, Box::Euro, "1E18", "6,55957E18 Francs"},
      {1, Box::Euro, "1,5", "2,93 Deutshe Mark"},
      {1, Box::Euro, "1", "1,96 Deutshe Mark"},
      {3, Box::Devise, "1000", "6,01 Euros"},
      {3, Box::Euro, "1000", "166386,00 Pesetas"},
      {3, Box::Euro, "62,5", "10399,13 Pesetas"},
      {3, Box::Euro, "-62,5", "-10399,13 Pesetas"},
      {6, Box::Euro, "0,5", "20,17 Francs Belge"},
      {8, Box::Devise, "100", "126,97 Euros"},
      {9, Box::Euro, "1", "40,34 Francs Luxembourg"},
      {10, Box::Devise, "1", "0,00 Euros"},
      {10, Box::Devise, "-1", "0,00 Euros"},
      {10, Box::Devise, "100", "0,05 Euros"},
      {10, Box::Euro, "1", "1936,27 Lire Italienne"},
      {11, Box::Euro, "1", "333,37 Drachme"},
      {11, Box::Euro, "12,5", "4167,13 Drachme"},
      {2, Box::Euro, "1", "2,20 Florin Néerlandais"},
      // A separator, 400 zeros and a 1 underflows to zero without a failure.
      {0, Box::Devise, "," + std::string(400, '0') + "1", "0,00 Euros"},
  };
  for (const auto& c : cases) {
    const Currency& row = kCurrencies[static_cast<std::size_t>(c.row)];
    const std::string result = c.box == Box::Devise
                                   ? CurrencyToEuroText(c.text, row.rate)
                                   : EuroToCurrencyText(c.text, row.rate, row.name);
    EXPECT_EQ(result, c.result) << "row " << c.row << ": " << c.text;
  }
}

TEST_F(ConverterTest, TypingDigitByDigit) {
  const char* expected[] = {"0,15 Euros", "1,52 Euros", "15,24 Euros", "152,45 Euros"};
  for (const char* result : expected) {
    view.devise += view.devise.empty() ? "1" : "0";
    converter.EditDeviseChange();
    EXPECT_EQ(view.labels[Label::Resultat1], result);
  }
  view.devise.clear();
  converter.EditDeviseChange();
  EXPECT_EQ(view.labels[Label::Resultat1], "0");
}

TEST_F(ConverterTest, OverflowAtEachRounding) {
  const std::string r18 = "18" + std::string(307, '0');  // 1.8e308: the amount itself
  const std::string r17 = "17" + std::string(307, '0');  // 1.7e308: only its quotient at row 8
  const std::string r1 = "1" + std::string(305, '0');    // 1e305: its product at row 10
  const Currency& france = kCurrencies[0];
  const Currency& ireland = kCurrencies[8];
  const Currency& italy = kCurrencies[10];

  EXPECT_THROW(CurrencyToEuroText(r18, france.rate), EOverflow);
  EXPECT_THROW(EuroToCurrencyText(r18, ireland.rate, ireland.name), EOverflow);
  EXPECT_NO_THROW(CurrencyToEuroText(r17, france.rate));
  EXPECT_THROW(CurrencyToEuroText(r17, ireland.rate), EOverflow);
  EXPECT_THROW(EuroToCurrencyText(r1, italy.rate, italy.name), EOverflow);
  EXPECT_NO_THROW(EuroToCurrencyText(r1, france.rate, france.name));
  EXPECT_THROW(CurrencyToEuroText("1E400", france.rate), EOverflow);
  try {
    CurrencyToEuroText(r18, france.rate);
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

TEST_F(ConverterTest, RateLinesOfEveryRow) {
  const char* expected[] = {
      "1 Euros  =  6,55957 Francs",           "1 Euros  =  1,95583 Deutshe Mark",
      "1 Euros  =  2,20371 Florin Néerlandais", "1 Euros  =  166,386 Pesetas",
      "1 Euros  =  200,482 Escudo",           "1 Euros  =  13,7603 Shilling",
      "1 Euros  =  40,3399 Francs Belge",     "1 Euros  =  5,94573 Mark Finlandais",
      "1 Euros  =  0,787564 Livre Irlandaise", "1 Euros  =  40,3399 Francs Luxembourg",
      "1 Euros  =  1936,27 Lire Italienne",   "1 Euros  =  333,37 Drachme",
  };
  for (int row = 0; row < kCurrencyCount; ++row) {
    Select(row);
    EXPECT_EQ(view.labels[Label::Taux], expected[row]) << row;
  }
}

TEST_F(ConverterTest, SelectionRewritesTheFiveLabelsInOrder) {
  Select(6);
  Select(9);
  EXPECT_EQ(converter.Taux, 40.3399);
  EXPECT_EQ(converter.Monnaie, "Francs Luxembourg");
  EXPECT_EQ(view.labels[Label::Pays], "Luxembourg");
  EXPECT_EQ(view.labels[Label::Devise], "Francs Luxembourg  >  Euros");
  EXPECT_EQ(view.labels[Label::Euro], "Euros  >  Francs Luxembourg");
  EXPECT_EQ(view.labels[Label::Monnaie], "Francs Luxembourg");
  Select(11);
  EXPECT_EQ(view.labels[Label::Pays], "Grèce");
  view.writes.clear();
  Select(3);
  // Both boxes empty: both conversions run, euro first.
  const std::vector<Label> order = {Label::Pays,  Label::Devise,    Label::Euro,     Label::Monnaie,
                                    Label::Taux,  Label::Resultat2, Label::Resultat1};
  EXPECT_EQ(view.writes, order);
  EXPECT_EQ(view.labels[Label::Resultat1], "0");
  EXPECT_EQ(view.labels[Label::Resultat2], "0");
}

TEST_F(ConverterTest, SelectionOutsideTheTableKeepsTheState) {
  Select(3);
  for (int position : {-1, 12}) {
    view.writes.clear();
    Select(position);
    EXPECT_EQ(converter.Monnaie, "Pesetas");
    EXPECT_EQ(view.labels[Label::Pays], "Espagne");
    EXPECT_EQ(view.writes.front(), Label::Devise);  // no country written
    EXPECT_EQ(view.labels[Label::Taux], "1 Euros  =  166,386 Pesetas");
  }
}

TEST_F(ConverterTest, ABoxHoldingExactlyZeroStopsTheRefresh) {
  view.devise = "1000";
  converter.EditDeviseChange();
  view.euro = "0";
  Select(3);
  EXPECT_EQ(view.labels[Label::Resultat1], "152,45 Euros");  // the old rate's result
  EXPECT_EQ(view.labels.count(Label::Resultat2), 0U);
  for (const char* notExactlyZero : {"00", "0,", ",0"}) {
    view.euro = notExactlyZero;
    Select(0);
    EXPECT_EQ(view.labels[Label::Resultat1], "152,45 Euros");
    EXPECT_EQ(view.labels[Label::Resultat2], "0,00 Francs");
    Select(3);
    EXPECT_EQ(view.labels[Label::Resultat1], "6,01 Euros");
  }
}

TEST_F(ConverterTest, AFailingEuroBoxEndsTheSelectionBeforeTheCurrencyBox) {
  view.devise = "1000";
  converter.EditDeviseChange();
  view.euro = "12a";
  const int backgroundBefore = view.backgroundCalls;
  try {
    Select(3);
    FAIL() << "no failure";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12a' is not a valid floating point value");
  }
  EXPECT_EQ(view.labels[Label::Pays], "Espagne");
  EXPECT_EQ(view.labels[Label::Taux], "1 Euros  =  166,386 Pesetas");
  EXPECT_EQ(view.labels[Label::Resultat1], "152,45 Euros");  // not converted again
  EXPECT_EQ(view.backgroundCalls, backgroundBefore);
}

TEST_F(ConverterTest, AFailingCurrencyBoxLeavesTheEuroResultUpToDate) {
  view.euro = "100";
  view.devise = "1,2,3";
  EXPECT_THROW(Select(3), EConvertError);
  EXPECT_EQ(view.labels[Label::Resultat2], "16638,60 Pesetas");
  EXPECT_EQ(view.labels.count(Label::Resultat1), 0U);
  EXPECT_EQ(view.backgroundCalls, 1);  // applied before the box is read
}

TEST_F(ConverterTest, BackgroundComesFirstOnEveryCurrencyConversion) {
  for (const char* text : {"", "1", "x"}) {
    view.devise = text;
    const int before = view.backgroundCalls;
    try {
      converter.EditDeviseChange();
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(view.backgroundCalls, before + 1) << text;
  }
  view.euro = "5";
  converter.EditEuroChange();
  EXPECT_EQ(view.backgroundCalls, 3);
}

}  // namespace
}  // namespace kalto
