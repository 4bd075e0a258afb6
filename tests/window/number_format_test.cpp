#include "window/number_format.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace kalto {
namespace {

TEST(NumberFormatOf, TakesTheLocalesOneCharacterPoint) {
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::French, QLocale::France)).decimalSeparator, ',');
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::German, QLocale::Germany)).decimalSeparator, ',');
  EXPECT_EQ(NumberFormatOf(QLocale::c()).decimalSeparator, '.');
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::English, QLocale::UnitedStates)).decimalSeparator, '.');
  // Arabic writes U+066B, beyond one byte: the point stands in.
  EXPECT_EQ(NumberFormatOf(QLocale(QLocale::Arabic, QLocale::Egypt)).decimalSeparator, '.');
}

}  // namespace
}  // namespace kalto
