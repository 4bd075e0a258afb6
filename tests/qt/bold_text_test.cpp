// Bold text, as the labels draw it, at the screen's scale (run with
// QT_SCALE_FACTOR set, or not): heavier than regular text by a third at
// least, as wide as the layout has the bold titles, and never running two
// letters together that regular text keeps apart.

#include <QPainter>
#include <vector>

#include "qt/form_label.h"
#include "window_fixture.h"

namespace kalto {
namespace {

using BoldTextTest = tests::WindowTest;

// `text` as a label in `font` draws it, white on black, in device pixels.
QImage Drawn(const QFont& font, const QString& text, qreal ratio) {
  FormLabel label(FormLabel::Sizing::Auto);
  label.setFont(font);
  QPalette white = label.palette();
  white.setColor(QPalette::WindowText, Qt::white);
  label.setPalette(white);
  label.showText(text);
  QImage image((QSizeF(label.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  label.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// The ink of `text` as a label in `font` draws it.
double Ink(const QFont& font, const QString& text, qreal ratio) {
  const QImage image = Drawn(font, text, ratio);
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) / 255.0;
  }
  return ink;
}

TEST_F(BoldTextTest, BoldIsHeavierByAThirdAtLeast) {
  const qreal ratio = window->devicePixelRatioF();
  for (const char* name : {"Label1", "LabelDevise", "LabelPays", "LabelResultat1"}) {
    QFont bold = control<QLabel>(name)->font();
    ASSERT_TRUE(bold.bold()) << name;
    QFont regular = bold;
    regular.setBold(false);
    const QString sample = "Francs  >  Euros 0123456789";
    EXPECT_GE(Ink(bold, sample, ratio), 1.35 * Ink(regular, sample, ratio)) << name << " at " << ratio;
  }
}

// For each letter of `text` as a label in `font` draws it, whether its ink
// touches the next letter's (pixels at least half inked, side by side or
// corner to corner). A letter's ink is what it adds to the text before it.
std::vector<bool> Touching(const QFont& font, const QString& text, qreal ratio) {
  QList<QImage> prefixes;
  for (qsizetype n = 0; n <= text.size(); ++n) prefixes.push_back(Drawn(font, text.left(n), ratio));
  const auto inked = [](const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) >= 128;
  };
  const auto own = [&](qsizetype letter, int x, int y) {
    return inked(prefixes[letter + 1], x, y) && !inked(prefixes[letter], x, y);
  };
  std::vector<bool> touching;
  for (qsizetype letter = 0; letter + 1 < text.size(); ++letter) {
    const QImage& drawn = prefixes[letter + 2];
    bool touches = false;
    for (int y = 0; y < drawn.height() && !touches; ++y) {
      for (int x = 0; x < drawn.width() && !touches; ++x) {
        if (!own(letter + 1, x, y)) continue;
        for (int dy = -1; dy <= 1 && !touches; ++dy) {
          for (int dx = -1; dx <= 1 && !touches; ++dx) touches = own(letter, x + dx, y + dy);
        }
      }
    }
    touching.push_back(touches);
  }
  return touching;
}

// Bold never runs letters together: "rn" stays two letters, not an "m".
TEST_F(BoldTextTest, NoLettersTouchInBoldThatAreApartInRegular) {
  const qreal ratio = window->devicePixelRatioF();
  for (const char* name : {"LabelDevise", "LabelResultat1"}) {
    QFont bold = control<QLabel>(name)->font();
    QFont regular = bold;
    regular.setBold(false);
    for (const QString text : {"Tarnovelle", "Francs  >  Euros", "Pays-Bas Luxembourg", "Allemagne", "1955,83"}) {
      const std::vector<bool> inBold = Touching(bold, text, ratio), inRegular = Touching(regular, text, ratio);
      for (std::size_t i = 0; i < inBold.size(); ++i) {
        EXPECT_TRUE(!inBold[i] || inRegular[i])
            << name << ": \"" << text.mid(static_cast<qsizetype>(i), 2).toStdString() << "\" of \""
            << text.toStdString() << "\" at " << ratio;
      }
    }
  }
}

// The bold titles take the widths the layout stores for them: a bold face's.
TEST_F(BoldTextTest, BoldTitlesAreAsWideAsTheLayoutHasThem) {
  for (const char* name : {"LabelDevise", "LabelEuro"}) EXPECT_NEAR(rectOf(name).width(), 89, 2) << name;
}

}  // namespace
}  // namespace kalto
