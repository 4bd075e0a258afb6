#pragma once
// A painted rectangle or rounded rectangle, filled and outlined along its
// outermost pixels, its outline, corners and line width as form/drawing.h
// has them; all four corners are the same, pixel for pixel, mirrored.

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
