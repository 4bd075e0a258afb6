/*
 * Feeds fixed QLocale values to NumberFormatOfLocale and compares the decimal separator it
 * derives, so the result does not hang on the desktop's own locale: a comma for French and German,
 * a point for C and US English.
 */
#include "qt/locale_number_format.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace kalto {
namespace {

TEST(NumberFormatOfLocale, TakesTheLocalesOneCharacterPoint) {
  EXPECT_EQ(NumberFormatOfLocale(QLocale(QLocale::French, QLocale::France)).decimalSeparator, ',');
  EXPECT_EQ(NumberFormatOfLocale(QLocale(QLocale::German, QLocale::Germany)).decimalSeparator, ',');
  EXPECT_EQ(NumberFormatOfLocale(QLocale::c()).decimalSeparator, '.');
  EXPECT_EQ(NumberFormatOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)).decimalSeparator, '.');
  // Arabic writes U+066B, beyond one byte: the point stands in.
  EXPECT_EQ(NumberFormatOfLocale(QLocale(QLocale::Arabic, QLocale::Egypt)).decimalSeparator, '.');
}

}  // namespace
}  // namespace kalto
