#pragma once
// A painted rectangle or rounded rectangle, filled and outlined in black
// along its outermost pixels: 1 px at 1x, the scale's whole device pixels
// on a dense screen. A rounded rectangle's corners follow
// an ellipse whose width and height are a quarter of its smaller side,
// rounded down; all four corners are the same, pixel for pixel, mirrored.

#include <QColor>
#include <QWidget>

namespace kalto {

class Shape : public QWidget {
  Q_OBJECT

 public:
  enum class Figure { Rectangle, RoundRect };
  Shape(Figure figure, const QColor& fill, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Figure figure_;
  QColor fill_;
};

}  // namespace kalto
