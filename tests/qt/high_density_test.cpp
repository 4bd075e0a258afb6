// The window on a dense screen (run with QT_SCALE_FACTOR set): the pictures
// are the ones drawn at 2x or 3x, shown as drawn at 2 and 3 and scaled down
// smoothly in between, never a small picture scaled up pixel by pixel.

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <set>

#include "window_fixture.h"

namespace kalto {
namespace {

using HighDensityTest = tests::WindowTest;

TEST_F(HighDensityTest, PicturesAreDrawnForTheScreensDensity) {
  const qreal ratio = window->devicePixelRatioF();
  ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR above 1";
  QTest::keyClick(edit("EditDevise"), '1');  // the background shows
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.size(), QSize(qRound(390 * ratio), qRound(307 * ratio)));

  // The lettering of the background: a picture doubled pixel by pixel has
  // every 2 x 2 block of one colour.
  const auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
  int blocks = 0, uniform = 0;
  for (int y = device(15); y + 1 < device(70); y += 2) {
    for (int x = device(30); x + 1 < device(370); x += 2) {
      const QRgb c = shot.pixel(x, y);
      ++blocks;
      uniform += shot.pixel(x + 1, y) == c && shot.pixel(x, y + 1) == c && shot.pixel(x + 1, y + 1) == c;
    }
  }
  EXPECT_LT(uniform, blocks * 9 / 10) << uniform << " of " << blocks << " blocks are one colour";

  // The close disc: red in its middle, its silver never shown.
  const QRect disc(device(371), device(5), device(14), device(14));
  std::set<QRgb> colours;
  for (int y = disc.top(); y <= disc.bottom(); ++y) {
    for (int x = disc.left(); x <= disc.right(); ++x) colours.insert(shot.pixel(x, y));
  }
  EXPECT_TRUE(colours.count(qRgb(255, 0, 0)));
  EXPECT_FALSE(colours.count(qRgb(192, 192, 192)));
}

}  // namespace
}  // namespace kalto
