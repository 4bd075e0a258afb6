// The window on a dense screen (run with QT_SCALE_FACTOR set): the pictures
// are the ones drawn at 2x or 3x, shown as drawn at 2 and 3 and scaled down
// smoothly in between, never a small picture scaled up pixel by pixel.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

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

// The runs of `ink` met crossing `line` (device pixels) from its start to
// its end, and what lies just outside the first and the last.
struct Crossing {
  int firstRun = 0, lastRun = 0;
  QRgb before = 0, after = 0;
};

Crossing Cross(const QImage& shot, QPoint from, QPoint step, int length, QRgb ink) {
  std::vector<QRgb> pixels;
  for (int i = 0; i < length; ++i) pixels.push_back(shot.pixel(from + step * i));
  Crossing crossing;
  std::size_t first = 0;
  while (first < pixels.size() && pixels[first] != ink) ++first;
  std::size_t end = first;
  while (end < pixels.size() && pixels[end] == ink) ++end;
  crossing.firstRun = static_cast<int>(end - first);
  crossing.before = first > 0 ? pixels[first - 1] : 0;
  std::size_t last = pixels.size();
  while (last > 0 && pixels[last - 1] != ink) --last;
  std::size_t start = last;
  while (start > 0 && pixels[start - 1] == ink) --start;
  crossing.lastRun = static_cast<int>(last - start);
  crossing.after = last < pixels.size() ? pixels[last] : 0;
  return crossing;
}

// Each framed control shows its four border lines at any scale, each the
// same whole number of device pixels; the boxes and the list have the
// window's maroon right outside them (no sliver of their fill).
TEST_F(HighDensityTest, FramesHaveFourEqualLines) {
  const qreal ratio = window->devicePixelRatioF();
  const QImage shot = window->grab().toImage();
  const int width = std::max(1, static_cast<int>(std::lround(ratio)));
  const QRgb maroon = qRgb(84, 41, 41);
  const struct {
    const char* name;
    bool onMaroon;
  } frames[] = {{"EditDevise", true}, {"EditEuro", true}, {"TreeView1", true}, {"Shape5", false}, {"Shape6", false}};
  for (const auto& frame : frames) {
    const QRect box = rectOf(frame.name);
    const auto device = [ratio](qreal logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const int middleY = device(box.center().y()), middleX = device(box.center().x());
    const Crossing across =
        Cross(shot, {device(box.left()) - 2, middleY}, {1, 0}, device(box.width()) + 4, qRgb(0, 0, 0));
    const Crossing down =
        Cross(shot, {middleX, device(box.top()) - 2}, {0, 1}, device(box.height()) + 4, qRgb(0, 0, 0));
    EXPECT_EQ(across.firstRun, width) << frame.name << ": left";
    EXPECT_EQ(across.lastRun, width) << frame.name << ": right";
    EXPECT_EQ(down.firstRun, width) << frame.name << ": top";
    EXPECT_EQ(down.lastRun, width) << frame.name << ": bottom";
    if (!frame.onMaroon) continue;
    for (const QRgb outside : {across.before, across.after, down.before, down.after}) {
      EXPECT_EQ(outside, maroon) << frame.name << ": " << std::hex << outside;
    }
  }
}

// The list's dotted line is as wide as its frame: 3 device pixels at 3x,
// not a hairline.
TEST_F(HighDensityTest, TreeLinesAreAsWideAsTheFrame) {
  const qreal ratio = window->devicePixelRatioF();
  const QImage shot = window->grab().toImage();
  const int width = std::max(1, static_cast<int>(std::lround(ratio)));
  const QRect list = rectOf("TreeView1");
  const auto device = [ratio](qreal logical) { return static_cast<int>(std::lround(logical * ratio)); };
  std::map<int, int> runs;  // the width met across the vertical line, and how often
  for (int y = device(list.top() + 20); y < device(list.bottom() - 20); ++y) {
    const Crossing across = Cross(shot, {device(list.left()) + width, y}, {1, 0}, device(12), qRgb(128, 128, 128));
    if (across.firstRun > 0) ++runs[across.firstRun];
  }
  ASSERT_FALSE(runs.empty());
  const auto most = std::max_element(runs.begin(), runs.end(), [](auto a, auto b) { return a.second < b.second; });
  EXPECT_EQ(most->first, width);
}

}  // namespace
}  // namespace kalto
