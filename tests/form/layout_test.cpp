#include "form/layout.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

// The rate line's start text is written with a comma and shows the user's
// mark from the start; no other start text holds a number.
TEST(StartText, TheRateLineFollowsTheMark) {
  EXPECT_EQ(StartText(ControlOf(ControlId::LabelTaux), NumberFormat{'.'}), "1 Euros  =  6.55957 Francs");
  EXPECT_EQ(StartText(ControlOf(ControlId::LabelTaux), NumberFormat{','}), "1 Euros  =  6,55957 Francs");
  EXPECT_EQ(StartText(ControlOf(ControlId::LabelPays), NumberFormat{'.'}), "France");
}

}  // namespace
}  // namespace kalto::form
