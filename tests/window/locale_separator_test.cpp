#include "window/locale_separator.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace kalto {
namespace {

TEST(DecimalSeparatorOf, TakesTheLocalesOneCharacterPoint) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::French, QLocale::France)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  // Arabic writes U+066B, beyond one byte: the point stands in.
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}

}  // namespace
}  // namespace kalto
