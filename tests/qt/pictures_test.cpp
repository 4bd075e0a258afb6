#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <set>
#include <tuple>

#include "qt/close_button.h"

namespace kalto {
namespace {

std::set<QRgb> Colours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

TEST(Pictures, BackgroundIsA16ShadeBrownPanelOnePixelLargerThanTheWindow) {
  const QImage fond(":/FOND");
  ASSERT_FALSE(fond.isNull());
  EXPECT_EQ(fond.size(), QSize(391, 308));
  EXPECT_EQ(fond.format(), QImage::Format_Indexed8);
  EXPECT_EQ(fond.colorCount(), 16);
  EXPECT_EQ(fond.color(0), qRgb(16, 7, 8));
  EXPECT_EQ(fond.color(15), qRgb(247, 241, 234));
  for (const QRgb colour : fond.colorTable()) {
    EXPECT_GE(qRed(colour), qGreen(colour));  // browns: red over green over blue
    EXPECT_GE(qGreen(colour) + 2, qBlue(colour));
  }
  // Light bevel on the top and left, dark on the bottom and right.
  EXPECT_GT(qGray(fond.pixel(1, 150)), qGray(fond.pixel(385, 150)) + 100);
  EXPECT_GT(qGray(fond.pixel(200, 1)), qGray(fond.pixel(200, 303)) + 100);
}

TEST(Pictures, CloseDiscIsRedOnASilverSurroundThatDisappears) {
  const QImage disc(":/close");
  ASSERT_FALSE(disc.isNull());
  EXPECT_EQ(disc.size(), QSize(14, 14));
  const std::set<QRgb> expected = {qRgb(192, 192, 192), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 255)};
  EXPECT_EQ(Colours(disc), expected);
  EXPECT_EQ(disc.pixel(0, 13), qRgb(192, 192, 192));  // the transparent colour
  for (int i = 0; i < 14; ++i) {                      // top and bottom rows, rightmost column
    EXPECT_EQ(disc.pixel(i, 0), qRgb(192, 192, 192));
    EXPECT_EQ(disc.pixel(i, 13), qRgb(192, 192, 192));
    EXPECT_EQ(disc.pixel(13, i), qRgb(192, 192, 192));
  }

  // Drawn by the close button over the maroon surface, the silver is gone.
  const QColor maroon(84, 41, 41);
  CloseButton button(":/close");
  QImage shown(button.size(), QImage::Format_RGB32);
  shown.fill(maroon);
  button.render(&shown, {}, {}, QWidget::DrawChildren);  // no background of its own
  int transparent = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 14; ++x) {
      const bool silver = disc.pixel(x, y) == qRgb(192, 192, 192);
      EXPECT_EQ(shown.pixelColor(x, y), silver ? maroon : disc.pixelColor(x, y)) << x << "," << y;
      transparent += silver;
    }
  }
  EXPECT_GT(transparent, 40);
}

// A picture whose four corners differ: only its bottom-left colour goes,
// wherever it lies.
TEST(Pictures, TheCloseButtonLeavesOutTheBottomLeftColour) {
  const QImage picture(KALTO_FOUR_CORNERS);
  ASSERT_EQ(picture.size(), QSize(6, 6));
  const QColor maroon(84, 41, 41);
  CloseButton button(KALTO_FOUR_CORNERS);
  QImage shown(button.size(), QImage::Format_RGB32);
  shown.fill(maroon);
  button.render(&shown, {}, {}, QWidget::DrawChildren);
  const QRgb key = picture.pixel(0, 5);
  int transparent = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool left = picture.pixel(x, y) == key;
      EXPECT_EQ(shown.pixelColor(x, y), left ? maroon : picture.pixelColor(x, y)) << x << "," << y;
      transparent += left;
    }
  }
  EXPECT_EQ(transparent, 3);
}

TEST(Pictures, IconIsA32PixelSixteenColourBanknoteOnATransparentGround) {
  const QImage icon(":/MAINICON");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(32, 32));
  std::set<QRgb> opaque;
  for (const QRgb colour : Colours(icon)) {
    if (qAlpha(colour) == 255)
      opaque.insert(colour);
    else
      EXPECT_EQ(qAlpha(colour), 0);
  }
  EXPECT_LE(opaque.size(), 16U);
  EXPECT_TRUE(opaque.count(qRgb(0, 128, 0)));  // the green note
  EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
  EXPECT_FALSE(QIcon(":/MAINICON").isNull());
}

// Each picture the window shows is drawn again at twice and three times its
// size, in the same colours.
TEST(Pictures, EachWindowPictureIsDrawnAt2xAnd3x) {
  const std::pair<const char*, int> pictures[] = {{":/FOND", 16}, {":/close", 4}, {":/MAINICON", 17}};
  for (const auto& [name, colours] : pictures) {
    const QImage once(name);
    for (const int times : {2, 3}) {
      const QString larger = QString(name) + QString("@%1x").arg(times);
      const QImage drawn(larger);
      ASSERT_FALSE(drawn.isNull()) << larger.toStdString();
      EXPECT_EQ(drawn.size(), once.size() * times) << larger.toStdString();
      EXPECT_LE(Colours(drawn).size(), static_cast<std::size_t>(colours)) << larger.toStdString();
      EXPECT_EQ(drawn.pixel(0, drawn.height() - 1), once.pixel(0, once.height() - 1)) << larger.toStdString();
    }
  }
}

}  // namespace
}  // namespace kalto
