// Bold text, as the labels draw it, at the screen's scale (run with
// QT_SCALE_FACTOR set, or not): heavier than regular text by a third at
// least, and as wide as the layout has the bold titles.

#include <QPainter>

#include "qt/form_label.h"
#include "window_fixture.h"

namespace kalto {
namespace {

using BoldTextTest = tests::WindowTest;

// The ink of `text` as a label in `font` draws it, white on black, in
// device pixels.
double Ink(const QFont& font, const QString& text, qreal ratio) {
  FormLabel label(FormLabel::Sizing::Auto);
  label.setFont(font);
  QPalette white = label.palette();
  white.setColor(QPalette::WindowText, Qt::white);
  label.setPalette(white);
  label.setText(text);
  QImage image((QSizeF(label.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  label.render(&image, {}, {}, QWidget::DrawChildren);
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

// The bold titles take the widths the layout stores for them: a bold face's.
TEST_F(BoldTextTest, BoldTitlesAreAsWideAsTheLayoutHasThem) {
  for (const char* name : {"LabelDevise", "LabelEuro"}) EXPECT_NEAR(rectOf(name).width(), 89, 2) << name;
}

}  // namespace
}  // namespace kalto
