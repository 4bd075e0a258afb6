#pragma once
// A painted rectangle or rounded rectangle, filled and outlined by a 1 px
// black pen along its outermost pixels. A rounded rectangle's corners follow
// an ellipse whose width and height are a quarter of its smaller side.

#include <QColor>
#include <QWidget>

namespace kalto {

class Shape : public QWidget {
 public:
  enum class Figure { Rectangle, RoundRect };
  Shape(QWidget* parent, Figure figure, const QColor& fill);

  // Width and height of the corners' ellipse: 0 for square corners.
  int CornerSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Figure figure_;
  QColor fill_;
};

}  // namespace kalto
