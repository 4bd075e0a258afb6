#pragma once
// The close disc in the window's top-right corner: a picture drawn at its
// natural size with one transparent colour, the colour of its bottom-left
// pixel. The whole square is the control, transparent pixels included.

#include <QPixmap>
#include <QWidget>

namespace kalto {

class ClosePicture : public QWidget {
 public:
  ClosePicture(QWidget* parent, const QString& resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

// The picture with every pixel of its bottom-left pixel's colour made fully
// transparent.
QImage WithTransparentColour(const QImage& picture);

}  // namespace kalto
